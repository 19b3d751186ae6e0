#include "core/TableFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

TableFileWriter::TableFileWriter() = default;

TableFileWriter::~TableFileWriter() { cancel(); }

bool TableFileWriter::open(const QString& targetPath, bool staged)
{
    cancel();
    m_target = targetPath;
    m_staged = staged;
    m_failed = false;
    m_error.clear();
    const QFileInfo info(targetPath);
    // A file without any write permission bit is read-only also for a user whom the system would
    // let replace it anyway (root).
    const bool readOnly = !info.isWritable()
                          || !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                                     | QFileDevice::WriteOther));
    if (staged && info.exists() && (!info.isFile() || readOnly)) {
        m_failed = true;
        m_error = QStringLiteral("Target '%1' is not a writable file.").arg(targetPath);
        return false;
    }
    if (staged) {
        auto file = std::make_unique<QSaveFile>(targetPath);
        file->setDirectWriteFallback(false);
        m_file = std::move(file);
    } else {
        m_file = std::make_unique<QFile>(targetPath);
    }
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_failed = true;
        m_error = m_file->errorString();
        m_file.reset();
        return false;
    }
    return true;
}

bool TableFileWriter::write(const char* bytes, qint64 length)
{
    if (m_failed || !m_file)
        return false;
    qint64 done = 0;
    while (done < length) {
        const qint64 n = m_file->write(bytes + done, length - done);
        if (n <= 0) {
            m_failed = true;
            m_error = m_file->errorString();
            return false;
        }
        done += n;
    }
    return true;
}

bool TableFileWriter::commit()
{
    if (!m_file)
        return false;
    bool ok = !m_failed;
    if (m_staged) {
        auto* file = static_cast<QSaveFile*>(m_file.get());
        if (!ok)
            file->cancelWriting();
        const bool committed = file->commit();
        if (ok && !committed) {
            m_error = file->errorString();
            ok = false;
        }
    } else {
        auto* file = static_cast<QFile*>(m_file.get());
        if (ok && !file->flush()) {
            m_error = file->errorString();
            ok = false;
        }
        file->close();
        if (ok && file->error() != QFileDevice::NoError) {
            m_error = file->errorString();
            ok = false;
        }
    }
    m_file.reset();
    m_failed = !ok;
    return ok;
}

void TableFileWriter::cancel()
{
    if (!m_file)
        return;
    if (m_staged)
        static_cast<QSaveFile*>(m_file.get())->cancelWriting();
    // A QSaveFile destroyed without commit removes its staging file.
    m_file.reset();
}
