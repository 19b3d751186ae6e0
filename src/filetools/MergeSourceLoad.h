#pragma once

#include "core/FileParameters.h"
#include "data/LoadRequest.h"

#include <QString>

// The load of a merge source within the call: editable store, the file's read parameters, at
// most rowLimit rows.
inline LoadRequest mergeSourceLoad(const QString& path, const QString& delimiter, EncodingType encoding,
                                   ParsingStandard parsingStandard, int rowLimit)
{
    LoadRequest request;
    request.filePath = path;
    request.format.delimiter = delimiterByte(delimiter);
    request.format.saveDelimiter = request.format.delimiter;
    request.format.encoding = encoding;
    request.format.parsingStandard = parsingStandard;
    request.mode = ReadOnlyMode::Editable;
    request.threaded = false;
    request.rowLimit = rowLimit;
    return request;
}
