/*
 * Turns a path and the settings into an open request: first the mode, then the parameters, then
 * the request made of both. Where no mode comes back, the caller has to settle the large-file
 * question before a request can be built.
 */
#include "mainwindow/workspace/OpeningRules.h"

#include "core/FileTransfer.h"
#include "document/FileParameterLookup.h"

#include <QFileInfo>

bool isPreferenceFileName(const QString& filepath)
{
    // Matched as case-sensitive text within the whole path: "old/Settings (User).csv.bak" counts
    // too.
    static const char* const names[] = {"Settings (User).csv", "Shortcuts (User).csv", "File Extensions (User).csv"};
    for (const char* name : names) {
        if (filepath.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

std::optional<bool> readOnlyWithoutQuestion(const QString& filepath, const Settings& settings)
{
    // Tested before the size, so that a file that opens read-only anyway raises no question.
    if (settings.getBool(SettingId::ReadOnly) || !isFileWritable(filepath))
        return true;
    if (asksLargeFileQuestion(QFileInfo(filepath).size(), settings.getInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb)))
        return std::nullopt;
    return false;
}

ExtensionData fileOpeningParameters(const ExtensionDataVec& list, const QString& filepath, bool is_preference_file,
                                    const std::optional<QString>& current_path)
{
    if (is_preference_file)
        return ExtensionData(QStringLiteral("csv"), QStringLiteral(","), QStringLiteral(","), LineEndingType::CRLF,
                             EncodingType::UTF8, ParsingStandard::RFC_4180);
    return openingParameters(list, filepath, current_path);
}

OpenRequest openRequestFor(const ExtensionData& params, bool read_only)
{
    OpenRequest request;
    request.extension = params.extension;
    request.load.format = formatOf(params);
    request.load.mode = read_only ? ReadOnlyMode::ReadOnly : ReadOnlyMode::Editable;
    return request;
}
