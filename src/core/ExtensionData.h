#pragma once

#include <QMetaType>
#include <QString>

#include <vector>

// The file parameters used for files of one extension: one row of the
// file-extension preferences. Delimiters are kept in their stored text form
// ("tab", "space", "Unit Separator", "(none)", "(auto)" or the character).
// A plain value, copied freely and passed in signals.
struct ExtensionData
{
    QString extension;       // without a leading "."
    QString delimiter;       // used when opening
    QString saveDelimiter;   // used when saving
    int lineEnding = 0;      // LineEndingType
    int encoding = 0;        // EncodingType
    int parsingStandard = 0; // ParsingStandard

    ExtensionData() = default;
    ExtensionData(QString extension, QString delimiter, QString saveDelimiter, int lineEnding, int encoding,
                  int parsingStandard)
        : extension(std::move(extension)),
          delimiter(std::move(delimiter)),
          saveDelimiter(std::move(saveDelimiter)),
          lineEnding(lineEnding),
          encoding(encoding),
          parsingStandard(parsingStandard)
    {
    }

    bool operator==(const ExtensionData&) const = default;
};

using ExtensionDataVec = std::vector<ExtensionData>;

Q_DECLARE_METATYPE(ExtensionData)
Q_DECLARE_METATYPE(ExtensionDataVec)

// Registers ExtensionData and ExtensionDataVec under these names for queued signals.
void registerExtensionDataMetaTypes();
