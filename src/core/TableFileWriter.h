#pragma once

#include "core/CharVec.h"

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

class QByteArray;
class QFile;
class QIODevice;

// Writes a file through a staging file beside it that is renamed over the target in one step
// once everything was written, flushed and synced. Every write, the flush, the device's error
// state and the sync are checked before the rename; after any failure nothing more is written,
// the staging file is removed and commit() returns false, leaving the target as it was.
//
// The staging file is "<name>.XXXXXX" in the folder of the file replaced (a symbolic link's
// final target), created anew with owner-only access and given the old file's permissions;
// the name is cut where the whole would not fit the file system's limit. Every file the
// program writes goes through here: a library that writes files itself (images, PDF) writes
// into memory or a temporary file first.
class TableFileWriter
{
public:
    TableFileWriter();
    ~TableFileWriter(); // cancels an uncommitted write
    TableFileWriter(const TableFileWriter&) = delete;
    TableFileWriter& operator=(const TableFileWriter&) = delete;

    // staged: always replace through a staging file; an existing target that is not a writable
    // regular file is refused. Not staged (the direct route): stages as well, but writes in place
    // where no staging file can replace the target: an existing target that is not a regular
    // file (a pipe or device), or a folder that refuses new files. Only then can a failed write
    // leave the target damaged; the failure is still reported.
    bool open(const QString& targetPath, bool staged);
    bool write(const char* bytes, qint64 length);
    // Writes the whole contents of another file.
    bool copyFrom(const QString& sourcePath);
    // A write-only device over write(), for code that writes to a QIODevice; valid until the
    // writer is committed, cancelled or opened again.
    QIODevice* device();
    bool commit();
    void cancel();

    // A whole file in one call: opened staged, given the bytes (or what write puts on the
    // device), committed. On failure the reason goes to error and the old file stays.
    static bool writeFile(const QString& targetPath, const QByteArray& bytes, QString* error = nullptr);
    static bool writeFile(const QString& targetPath, const std::function<bool(QIODevice&)>& write,
                          QString* error = nullptr);

    // write() hands each finished stretch of this many bytes to the disk without waiting, so
    // that the sync before the rename finds little left to do: the disk writes the stretches
    // while the rest is made. A failed write-back shows in that sync, as any other failure.
    static constexpr qint64 kWriteBackStretch = qint64(8) << 20;

    // For writers of many files that make them durable side by side. startWriteBack() hands the
    // whole pages written since its last call to the disk at once, without waiting. sync()
    // flushes and syncs now, as commit() would; a commit() right after it only renames the
    // staging file into place, so the syncs of several files can run on threads of their own
    // before their renames.
    bool startWriteBack();
    bool sync();

    // Lets the caller write other bytes in place of the first ones (at least the first write's
    // bytes): the filter is given them and returns true with what to write instead in
    // `replaced`, or false to keep them. Kept bytes are written as they are, without a copy.
    using FirstBytesFilter = std::function<bool(std::string_view first, CharVec& replaced)>;
    void setFirstBytesFilter(FirstBytesFilter filter) { m_firstBytesFilter = std::move(filter); }

    bool failed() const { return m_failed; }
    QString errorString() const { return m_error; }
    QString targetPath() const { return m_target; }

private:
    class Device;

    bool fail(const QString& message);
    bool openStaging(const QString& finalPath, bool replacing);
    bool writeAll(const char* bytes, qint64 length);
    bool writeBackUpTo(qint64 end);
    bool flushAndSync();
    void discard();

    std::unique_ptr<QFile> m_file; // the staging file, or the target itself when written in place
    std::unique_ptr<Device> m_device;
    FirstBytesFilter m_firstBytesFilter;
    QString m_target;
    QString m_final;   // the file replaced: the target with its symbolic links followed
    QString m_staging; // empty when written in place
    QString m_error;
    qint64 m_written = 0;     // bytes handed to the file
    qint64 m_writtenBack = 0; // the first of them whose write-back was not started yet
    bool m_wroteAny = false;
    bool m_failed = false;
    bool m_synced = false; // sync() succeeded and nothing was written since
};
