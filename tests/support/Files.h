#pragma once

// File and byte helpers shared by the tests of every folder.

#include "core/CharVec.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace support {

// Replaces the file's contents; false unless every byte was written and flushed.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// The whole file; empty when it cannot be read.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline CharVec toCharVec(const QByteArray& bytes)
{
    return CharVec(bytes.constData(), std::size_t(bytes.size()));
}
inline QByteArray toQByteArray(const CharVec& bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

} // namespace support
