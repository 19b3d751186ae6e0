#pragma once

// Whole files as bytes, for tests that compare what was written byte for byte. The names
// forward to the shared helpers in Files.h.

#include "support/Files.h"

// The file's bytes; empty when it cannot be read.
inline QByteArray readFileBytes(const QString& path)
{
    return support::readFile(path);
}

// Replaces the file's contents; false when not all bytes were written.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    return support::writeFile(path, bytes);
}
