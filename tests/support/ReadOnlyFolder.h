#pragma once

// A folder that refuses every change, also to the superuser: a small tmpfs remounted
// read-only once the test has put its files in (root), or a folder without write permission
// (other users). Files are added before lock().

#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

class ReadOnlyFolder
{
public:
    ReadOnlyFolder()
    {
        if (!m_dir.isValid()) {
            m_reason = QStringLiteral("no temporary folder");
            return;
        }
        if (::geteuid() != 0)
            return;
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=1024k,mode=0755")
            != 0) {
            m_reason = QStringLiteral("mounting a tmpfs is not allowed here");
            return;
        }
        m_mounted = true;
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
        else if (m_dir.isValid())
            ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Empty when the folder can be made read-only; else why not (for QSKIP).
    QString reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    bool addFile(const QString& name, const QByteArray& bytes) { return writeFile(filePath(name), bytes); }

    // From here on nothing in the folder can be created, changed, renamed or removed.
    bool lock()
    {
        if (m_mounted)
            return ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                           MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
                   == 0;
        return ::chmod(QFile::encodeName(m_dir.path()).constData(), 0555) == 0;
    }

private:
    QTemporaryDir m_dir;
    QString m_reason;
    bool m_mounted = false;
};

} // namespace support
