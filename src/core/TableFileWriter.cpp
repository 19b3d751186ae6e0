#include "core/TableFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

TableFileWriter::TableFileWriter() = default;

TableFileWriter::~TableFileWriter() { cancel(); }

bool TableFileWriter::fail(const QString& message)
{
    if (!m_failed)
        m_error = message;
    m_failed = true;
    return false;
}

bool TableFileWriter::open(const QString& targetPath, bool staged)
{
    cancel();
    m_target = targetPath;
    m_failed = false;
    m_wroteAny = false;
    m_synced = false;
    m_error.clear();
    const QFileInfo info(targetPath);
    // A file without any write permission bit is read-only also for a user whom the system would
    // let replace it anyway (root).
    const bool readOnly = !info.isWritable()
                          || !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                                     | QFileDevice::WriteOther));
    const bool special = info.exists() && !info.isFile() && !info.isDir();
    if (info.exists() && (readOnly || info.isDir() || (staged && special)))
        return fail(QStringLiteral("Target '%1' is not a writable file.").arg(targetPath));
    if (special) {
        m_file = std::make_unique<QFile>(targetPath);
        m_saveFile = false;
    } else {
        auto file = std::make_unique<QSaveFile>(targetPath);
        file->setDirectWriteFallback(!staged);
        m_file = std::move(file);
        m_saveFile = true;
    }
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(m_file->errorString());
        m_file.reset();
        return false;
    }
    return true;
}

bool TableFileWriter::writeAll(const char* bytes, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 n = m_file->write(bytes + done, length - done);
        if (n <= 0)
            return fail(m_file->errorString());
        done += n;
    }
    return true;
}

bool TableFileWriter::write(const char* bytes, qint64 length)
{
    if (m_failed || !m_file)
        return false;
    m_synced = false;
    if (!m_wroteAny && length > 0) {
        m_wroteAny = true;
        if (m_firstBytesFilter) {
            CharVec first(bytes, std::size_t(length));
            m_firstBytesFilter(first);
            return writeAll(first.data(), qint64(first.size()));
        }
    }
    return writeAll(bytes, length);
}

bool TableFileWriter::copyFrom(const QString& sourcePath)
{
    if (m_failed || !m_file)
        return false;
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Failed to open '%1': %2").arg(sourcePath, in.errorString()));
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n == 0)
            return true;
        if (n < 0)
            return fail(QStringLiteral("Failed to read '%1': %2").arg(sourcePath, in.errorString()));
        if (!write(buffer.constData(), n))
            return false;
    }
}

// Small files sit wholly in the device's buffer until here, so this is where a full disk or a
// size limit shows. QSaveFile::commit() would rename even after its own flush failed.
bool TableFileWriter::flushAndSync()
{
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        return fail(m_file->errorString());
    // EINVAL: a pipe or device written in place, which has nothing to sync.
    if (::fdatasync(m_file->handle()) != 0 && errno != EINVAL)
        return fail(QStringLiteral("Failed to sync '%1': %2").arg(m_target, QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

bool TableFileWriter::startWriteBack()
{
    if (m_failed || !m_file)
        return false;
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        return fail(m_file->errorString());
    // Only a hint: a file that cannot take it (a pipe, a device) is synced or not at commit.
    ::sync_file_range(m_file->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

bool TableFileWriter::sync()
{
    if (m_failed || !m_file)
        return false;
    if (!flushAndSync())
        return false;
    m_synced = true;
    return true;
}

bool TableFileWriter::commit()
{
    if (!m_file)
        return false;
    bool ok = !m_failed && (m_synced || flushAndSync());
    if (m_saveFile) {
        auto* file = static_cast<QSaveFile*>(m_file.get());
        if (!ok)
            file->cancelWriting();
        if (!file->commit() && ok)
            ok = fail(file->errorString());
    } else {
        m_file->close();
        if (ok && m_file->error() != QFileDevice::NoError)
            ok = fail(m_file->errorString());
    }
    m_file.reset();
    return ok;
}

void TableFileWriter::cancel()
{
    if (!m_file)
        return;
    if (m_saveFile)
        static_cast<QSaveFile*>(m_file.get())->cancelWriting();
    // A QSaveFile destroyed without commit removes its staging file.
    m_file.reset();
}
