#pragma once

// Running a save where the disk cannot take it: in a child process under a file-size limit, or
// on a small tmpfs filled to its last block.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs body in a forked child whose files may not grow past limit bytes (SIGXFSZ ignored, so a
// write past it fails with EFBIG). Returns 0 when body returned true, 1 when false, -1 when the
// child did not exit normally (also when it ran past two minutes, so that a test that waits
// for a question nobody asks in the child does not hang the suite).
inline int runWithFileSizeLimit(const std::function<bool()>& body, rlim_t limit)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::alarm(120);
        const rlimit rl{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &rl);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A small tmpfs mounted on a temporary folder (root only), unmounted again on destruction.
class SmallTmpfs
{
public:
    explicit SmallTmpfs(int kibibytes = 256)
    {
        if (::geteuid() != 0 || !m_dir.isValid()) {
            m_reason = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0700";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData())
            != 0) {
            m_reason = QStringLiteral("mounting a tmpfs is not allowed here");
            return;
        }
        m_mounted = true;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString path() const { return m_dir.path(); }

    // Takes every free block with one filler file (unbuffered writes until the file system
    // refuses), so that the next block anyone asks for is refused.
    bool fill()
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'f');
        while (filler.write(byte) == 1) {
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    QString m_reason;
    bool m_mounted = false;
};
