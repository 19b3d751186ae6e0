#include "core/TableFileWriter.h"

#include "core/FilePaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The six random characters of a staging name, as mkstemp makes them.
QString randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix(6, Qt::Uninitialized);
    for (QChar& c : suffix)
        c = QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return suffix;
}

} // namespace

// What callers that write to a QIODevice write through: every write goes to write(), so a
// failure ends the whole file as any other does.
class TableFileWriter::Device : public QIODevice
{
public:
    explicit Device(TableFileWriter& writer)
        : m_writer(writer)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_writer.write(data, length))
            return length;
        setErrorString(m_writer.errorString());
        return -1;
    }

private:
    TableFileWriter& m_writer;
};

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
    m_written = 0;
    m_writtenBack = 0;
    m_error.clear();
    // A symbolic link stays a link: the file it leads to is the one replaced.
    QFileInfo info(targetPath);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    if (info.isSymLink())
        info.setFile(targetPath); // a loop of links: the name itself
    m_final = info.absoluteFilePath();
    // A file without any write permission bit is read-only also for a user whom the system would
    // let replace it anyway (root).
    const bool readOnly = !info.isWritable()
                          || !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                                     | QFileDevice::WriteOther));
    const bool special = info.exists() && !info.isFile() && !info.isDir();
    if (info.exists() && (readOnly || info.isDir() || (staged && special)))
        return fail(QStringLiteral("Target '%1' is not a writable file.").arg(targetPath));
    if (!special) {
        if (openStaging(m_final, info.exists()))
            return true;
        // The direct route writes in place only into a folder that refuses new files.
        if (staged || !info.exists() || QFileInfo(info.absolutePath()).isWritable())
            return false;
        m_failed = false;
        m_error.clear();
    }
    m_file = std::make_unique<QFile>(m_final);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(m_file->errorString());
        m_file.reset();
        return false;
    }
    return true;
}

bool TableFileWriter::openStaging(const QString& finalPath, bool replacing)
{
    const QFileInfo final(finalPath);
    const QDir folder = final.absoluteDir();
    // Room for the dot and the six random characters within one file name.
    const QString stem = cutFileName(final.fileName(), fileNameByteLimit(folder.path()) - 7);
    // A new file gets what the umask leaves of read and write for all, as any new file does; a
    // replacement only the owner's access until it has the old file's permissions.
    const QFileDevice::Permissions created =
        replacing ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder.filePath(stem + QLatin1Char('.') + randomSuffix());
        auto file = std::make_unique<QFile>(path);
        // NewOnly is O_EXCL: a file or link planted at the name is never opened.
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly, created)) {
            if (replacing)
                file->setPermissions(final.permissions());
            m_file = std::move(file);
            m_staging = path;
            return true;
        }
        const QFileInfo clash(path);
        if (!clash.exists() && !clash.isSymLink())
            return fail(QStringLiteral("Failed to create a staging file for '%1': %2").arg(finalPath, file->errorString()));
    }
    return fail(QStringLiteral("Failed to create a staging file for '%1'.").arg(finalPath));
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
    m_written += length;
    // Every finished stretch: the disk writes it while the next ones are made.
    if (m_written - m_writtenBack >= kWriteBackStretch)
        return writeBackUpTo(m_written / kWriteBackStretch * kWriteBackStretch);
    return true;
}

// Starts writing [m_writtenBack, end) to the disk, end on a page boundary: a page still being
// filled would be written twice. Nothing is checked here: the system keeps an error of this
// write-back for the sync before the rename to report (without a wait, sync_file_range does not
// take it), and a file that cannot take it (a pipe, a device) is synced or not there.
bool TableFileWriter::writeBackUpTo(qint64 end)
{
    // What the file's buffer holds reaches the system first.
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        return fail(m_file->errorString());
    if (end > m_writtenBack) {
        ::sync_file_range(m_file->handle(), m_writtenBack, end - m_writtenBack, SYNC_FILE_RANGE_WRITE);
        m_writtenBack = end;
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
        CharVec replaced;
        if (m_firstBytesFilter && m_firstBytesFilter(std::string_view(bytes, std::size_t(length)), replaced))
            return writeAll(replaced.data(), qint64(replaced.size()));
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

QIODevice* TableFileWriter::device()
{
    if (!m_device)
        m_device = std::make_unique<Device>(*this);
    return m_device.get();
}

bool TableFileWriter::writeFile(const QString& targetPath, const QByteArray& bytes, QString* error)
{
    return writeFile(
        targetPath, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, error);
}

bool TableFileWriter::writeFile(const QString& targetPath, const std::function<bool(QIODevice&)>& write,
                                QString* error)
{
    TableFileWriter writer;
    const bool ok = writer.open(targetPath, true) && write(*writer.device()) && writer.commit();
    if (!ok && error)
        *error = writer.errorString().isEmpty() ? QStringLiteral("Failed to write '%1'.").arg(targetPath)
                                                : writer.errorString();
    return ok;
}

// Small files sit wholly in the device's buffer until here, so this is where a full disk or a
// size limit shows; nothing is renamed unless both the flush and the sync succeeded.
bool TableFileWriter::flushAndSync()
{
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError)
        return fail(m_file->errorString());
    // EINVAL: a pipe or device written in place, which has nothing to sync.
    if (::fdatasync(m_file->handle()) != 0 && errno != EINVAL)
        return fail(QStringLiteral("Failed to sync '%1': %2").arg(m_target, systemError()));
    return true;
}

bool TableFileWriter::startWriteBack()
{
    if (m_failed || !m_file)
        return false;
    static const qint64 page = std::max<qint64>(::sysconf(_SC_PAGESIZE), 1);
    return writeBackUpTo(m_written / page * page);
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
    m_file->close();
    if (ok && m_file->error() != QFileDevice::NoError)
        ok = fail(m_file->errorString());
    // rename(2) puts the new file in the old one's place in one step; QFile::rename would
    // refuse an existing target.
    if (ok && !m_staging.isEmpty()
        && std::rename(QFile::encodeName(m_staging).constData(), QFile::encodeName(m_final).constData()) != 0)
        ok = fail(QStringLiteral("Failed to replace '%1': %2").arg(m_final, systemError()));
    if (!ok)
        discard();
    m_device.reset();
    m_file.reset();
    m_staging.clear();
    return ok;
}

void TableFileWriter::cancel()
{
    if (!m_file)
        return;
    discard();
    m_device.reset();
    m_file.reset();
    m_staging.clear();
}

// The staging file goes; a target written in place is only closed.
void TableFileWriter::discard()
{
    m_file->close();
    if (!m_staging.isEmpty())
        QFile::remove(m_staging);
}
