#pragma once

#include "data/LoadRequest.h"

namespace support {

// The request of a file read with delimiter (for reading and saving), UTF-8 and RFC 4180.
inline LoadRequest loadRequest(const QString& path, bool threaded = false, bool readOnly = false, char delimiter = ',')
{
    LoadRequest request;
    request.filePath = path;
    request.threaded = threaded;
    request.mode = readOnly ? ReadOnlyMode::ReadOnly : ReadOnlyMode::Editable;
    request.format.delimiter = delimiter;
    request.format.saveDelimiter = delimiter;
    return request;
}

} // namespace support
