#pragma once

// One folder for each way a write can fail: a file-size limit, a full file system, a folder
// that refuses every change. A writer's test puts the old file in, arms the fault, runs the
// write through the user's road and checks that the failure was reported and the old file
// left whole:
//
//     void TestX::failedWriteKeepsTheOldFile_data() { support::addWriteFaultRows(); }
//     void TestX::failedWriteKeepsTheOldFile()
//     {
//         QFETCH(support::WriteFault, fault);
//         support::FaultyFolder folder(fault);
//         if (!folder.reason().isEmpty())
//             QSKIP(qPrintable(folder.reason()));
//         QVERIFY(folder.addFile("t.json", old));
//         QVERIFY(folder.arm());
//         QCOMPARE(folder.run([&] { return save(folder.filePath("t.json")); }), 1); // false
//         QCOMPARE(support::readFile(folder.filePath("t.json")), old);
//         QCOMPARE(folder.entries(), QStringList{"t.json"});
//     }

#include "support/Files.h"
#include "support/ReadOnlyFolder.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>

namespace support {

enum class WriteFault { FileSizeLimit, FullFileSystem, ReadOnlyFolder };

} // namespace support

Q_DECLARE_METATYPE(support::WriteFault)

namespace support {

struct NamedWriteFault
{
    const char* name;
    WriteFault fault;
};

inline constexpr NamedWriteFault kWriteFaults[] = {{"file-size limit", WriteFault::FileSizeLimit},
                                                   {"full file system", WriteFault::FullFileSystem},
                                                   {"read-only folder", WriteFault::ReadOnlyFolder}};

// The column "fault" with one row per fault; tests with more columns go through kWriteFaults.
inline void addWriteFaultRows()
{
    QTest::addColumn<WriteFault>("fault");
    for (const NamedWriteFault& f : kWriteFaults)
        QTest::newRow(f.name) << f.fault;
}

class FaultyFolder
{
public:
    // sizeLimit: the bytes a file may grow to under the file-size limit (no new contents fit).
    explicit FaultyFolder(WriteFault fault, rlim_t sizeLimit = 16)
        : m_fault(fault),
          m_sizeLimit(sizeLimit)
    {
        switch (fault) {
        case WriteFault::FileSizeLimit:
            m_dir = std::make_unique<QTemporaryDir>();
            if (!m_dir->isValid())
                m_reason = QStringLiteral("no temporary folder");
            m_path = m_dir->path();
            break;
        case WriteFault::FullFileSystem:
            m_tmpfs = std::make_unique<SmallTmpfs>();
            if (!m_tmpfs->mounted())
                m_reason = m_tmpfs->reason();
            m_path = m_tmpfs->path();
            break;
        case WriteFault::ReadOnlyFolder:
            m_readOnly = std::make_unique<ReadOnlyFolder>();
            m_reason = m_readOnly->reason();
            m_path = m_readOnly->path();
            break;
        }
    }

    // Empty when the fault can be made here; else why not (for QSKIP).
    QString reason() const { return m_reason; }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return QDir(m_path).filePath(name); }
    bool addFile(const QString& name, const QByteArray& bytes) { return writeFile(filePath(name), bytes); }

    // From here on writes into the folder fail (under run() for the file-size limit).
    bool arm()
    {
        switch (m_fault) {
        case WriteFault::FileSizeLimit:
            return true;
        case WriteFault::FullFileSystem:
            return m_tmpfs->fill();
        case WriteFault::ReadOnlyFolder:
            return m_readOnly->lock();
        }
        return false;
    }

    // Runs the write here: 0 when body returned true, 1 when false. The file-size limit holds
    // for the whole process while body runs (SIGXFSZ ignored, so a write past it fails with
    // EFBIG), worker threads included; a child process would lack the threads of the pools.
    int run(const std::function<bool()>& body) const
    {
        if (m_fault != WriteFault::FileSizeLimit)
            return body() ? 0 : 1;
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{m_sizeLimit, old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
        const bool result = body();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        return result ? 0 : 1;
    }

    // The names in the folder (hidden ones too), without the filler of the full file system.
    QStringList entries() const
    {
        QStringList names =
            QDir(m_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    WriteFault m_fault;
    rlim_t m_sizeLimit;
    QString m_path;
    QString m_reason;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SmallTmpfs> m_tmpfs;
    std::unique_ptr<ReadOnlyFolder> m_readOnly;
};

} // namespace support
