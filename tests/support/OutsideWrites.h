#pragma once

// What other programs do to a watched file.

#include "support/Files.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace windowtest {

// How many editors save: the new contents into a temporary file renamed over the old one.
inline bool replaceByRename(const QString& path, const QByteArray& bytes)
{
    const QString temp = path + QStringLiteral(".part");
    return support::writeFile(temp, bytes)
           && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
}

inline bool appendTo(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::Append) && f.write(bytes) == bytes.size();
}

} // namespace windowtest
