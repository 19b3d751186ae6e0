#pragma once

// Table files past the size whose loads run on a thread: a plain one, and a gzip one that is
// small on disk but inflates past that size (the one case where the file's size and the bytes a
// load reads disagree).

#include "core/GzipUtils.h"
#include "document/DocumentManager.h"
#include "support/Files.h"

#include <QFile>
#include <QString>

namespace support {

// Rows of ten fields "r<row>c<col>" padded to 100 bytes, past kThreadedLoadBytes in all.
inline bool writeLargeTable(const QString& path, qint64* rows = nullptr)
{
    const qint64 count = DocumentManager::kThreadedLoadBytes / 100 + 1000;
    QByteArray bytes;
    bytes.reserve(count * 100);
    for (qint64 r = 0; r < count; ++r) {
        QByteArray line;
        for (int c = 0; c < 10; ++c) {
            if (c)
                line += ',';
            line += "r" + QByteArray::number(r) + "c" + QByteArray::number(c);
        }
        line = line.leftJustified(99, ' ') + '\n';
        bytes += line;
    }
    if (rows)
        *rows = count;
    return writeFile(path, bytes);
}

// The same table, gzip-compressed.
inline bool writeLargeGzipTable(const QString& gz_path, qint64* rows = nullptr)
{
    const QString plain = gz_path + QStringLiteral(".plain");
    const bool ok = writeLargeTable(plain, rows) && gzipCompressFile(plain, gz_path);
    QFile::remove(plain);
    return ok;
}

} // namespace support
