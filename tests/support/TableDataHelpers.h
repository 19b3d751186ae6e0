/*
 * Gives the TableData tests their files, plain or gzip, and a load that can be awaited.
 * loadAndWait() hides whether the load runs in a thread, so a test can read cells with cellText()
 * straight after it returns true.
 */
#pragma once

#include "data/TableData.h"
#include "support/Files.h"
#include "support/LoadRequests.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <zlib.h>

namespace testing {

inline constexpr auto& readAll = support::readFile;
inline constexpr auto& writeAll = support::writeFile;

inline bool writeGzip(const QString& path, const QByteArray& bytes)
{
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "wb");
    if (!gz)
        return false;
    const int n = gzwrite(gz, bytes.constData(), unsigned(bytes.size()));
    // gzclose() comes first so that the file is closed even after a short write; it also flushes,
    // so its result counts too.
    return gzclose(gz) == Z_OK && n == bytes.size();
}

// Empty both for an empty file and for one that cannot be opened. zlib passes a file that is not
// gzip through unchanged.
inline QByteArray readGzip(const QString& path)
{
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!gz)
        return QByteArray();
    QByteArray out;
    char buf[4096];
    int n;
    // Ends at 0 (end of data) or -1 (error), keeping what was read before.
    while ((n = gzread(gz, buf, sizeof buf)) > 0)
        out.append(buf, n);
    gzclose(gz);
    return out;
}

// Loads a file and waits for the end of the load, threaded or not.
inline bool loadAndWait(TableData& table, const QString& path, bool threaded, int readOnlyMode = 0,
                        const QString& delimiter = QStringLiteral(","), int encoding = 0, int standard = 0)
{
    // Must exist before load(), because an unthreaded load may signal before that call returns.
    QSignalSpy finished(&table, &TableData::loadFinishedSignal);
    LoadRequest request = support::loadRequest(path, threaded, readOnlyMode == 1, delimiterByte(delimiter));
    request.format.encoding = EncodingType(encoding);
    request.format.parsingStandard = ParsingStandard(standard);
    table.load(request);
    // Waits up to 30 seconds, and only when no signal has come yet; a finished load would
    // otherwise wait for a second one.
    if (finished.isEmpty() && !finished.wait(30000))
        return false;
    return finished.count() == 1;
}

inline QString cellText(TableData& table, int row, int col)
{
    return bytesToString(table.container()->getCell(row, col, false), table.format().encoding, table.textCodec());
}

// Files in a folder, the hidden ones included.
inline QStringList entries(const QString& dir)
{
    // Sorted by name, so the list can be compared with a fixed one.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace testing
