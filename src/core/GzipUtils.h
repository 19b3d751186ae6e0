#pragma once

#include <QString>

struct gzFile_s;

// Whole-file gzip conversion for compressed tables. Each returns false with one message in
// *error (when given); a failure during or after the copy removes the partial output, while a
// failure before the output is opened touches nothing.
bool gzipCompressFile(const QString& inputPath, const QString& outputPath, QString* error = nullptr);
bool gzipDecompressFile(const QString& inputPath, const QString& outputPath, QString* error = nullptr);

// Creates the folder of filePath with any missing parents.
bool ensureParentDirectory(const QString& filePath, QString* error = nullptr);

// True when the suffix is "gz", in any case.
bool isGzipPath(const QString& filePath);

// message, extended by zlib's own error of the handle when it has one; code is the failing
// call's result.
QString gzipErrorText(gzFile_s* file, int code, const QString& message);
