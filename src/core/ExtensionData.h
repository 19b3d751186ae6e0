#pragma once

#include "core/FileParameters.h"

#include <QMetaType>
#include <QString>

#include <vector>

// The file parameters used for one file extension: one row of the user's
// file-extension preferences. A plain value, copied freely and passed in signals.
struct ExtensionData
{
    ExtensionData() = default;
    ExtensionData(QString extension, QString delimiter, QString saveDelimiter,
                  LineEndingType lineEnding, EncodingType encoding, ParsingStandard parsingStandard)
        : extension(std::move(extension)), delimiter(std::move(delimiter)),
          saveDelimiter(std::move(saveDelimiter)), lineEnding(lineEnding), encoding(encoding),
          parsingStandard(parsingStandard)
    {
    }

    bool operator==(const ExtensionData&) const = default;

    QString extension;     // without a leading point
    QString delimiter;     // delimiter text used when opening ("(auto)" detects)
    QString saveDelimiter; // delimiter text used when saving
    LineEndingType lineEnding = CRLF;
    EncodingType encoding = UTF8;
    ParsingStandard parsingStandard = RFC_4180;
};

using ExtensionDataVec = std::vector<ExtensionData>;

Q_DECLARE_METATYPE(ExtensionData)
Q_DECLARE_METATYPE(ExtensionDataVec)

// Registers ExtensionData and ExtensionDataVec under their names for queued signals.
void registerExtensionDataMetaTypes();
