// Replacing a file through TableFileWriter: nothing short or empty ever takes the target's place.
#include "core/TableFileWriter.h"

#include "support/Files.h"
#include "support/SaveFaults.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using support::readFile;
using support::writeFile;

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray contentOfSize(int size)
{
    QByteArray out;
    while (out.size() < size)
        out += "row " + QByteArray::number(out.size()) + ",cell\n";
    return out.left(size);
}

// Writes content in pieces of at most 1000 bytes, as the stores do with their record blocks
// when a table is small: every piece stays in the device's buffer.
bool writeInPieces(const QString& target, bool staged, const QByteArray& content)
{
    TableFileWriter writer;
    if (!writer.open(target, staged))
        return false;
    for (qsizetype at = 0; at < content.size(); at += 1000)
        if (!writer.write(content.constData() + at, std::min<qsizetype>(1000, content.size() - at)))
            return false;
    return writer.commit();
}

// The dirty pages of a range of an open file (cachestat(2), Linux 6.5 and later); none where
// the system cannot tell.
std::optional<quint64> dirtyPages(int fd, quint64 offset, quint64 length)
{
    struct Range {
        quint64 offset, length;
    } range{offset, length};
    struct Stat {
        quint64 cached, dirty, writeback, evicted, recentlyEvicted;
    } stat{};
    constexpr long kCachestat = 451; // the same number on every architecture
    if (::syscall(kCachestat, fd, &range, &stat, 0) != 0)
        return std::nullopt;
    return stat.dirty;
}

} // namespace

class TestTableFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void replacesTarget_data();
    void replacesTarget();
    void fileSizeLimitKeepsTarget_data();
    void fileSizeLimitKeepsTarget();
    void fullFileSystemKeepsTarget_data();
    void fullFileSystemKeepsTarget();
    void finishedStretchesGoToTheDisk();
    void refusals();
    void firstBytesFilter();
    void copyFrom();
    void longNames_data();
    void longNames();
    void symbolicLinkStaysALink();
    void wholeFileForms();
    void wholeFileFormsKeepTarget_data();
    void wholeFileFormsKeepTarget();
};

void TestTableFileWriter::replacesTarget_data()
{
    QTest::addColumn<bool>("staged");
    QTest::newRow("staged") << true;
    QTest::newRow("direct") << false;
}

void TestTableFileWriter::replacesTarget()
{
    QFETCH(bool, staged);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(target, "old contents that are longer\n"));
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(target, permissions));
    QVERIFY(writeInPieces(target, staged, "new\n"));
    QCOMPARE(readFile(target), QByteArray("new\n"));
    QCOMPARE(QFileInfo(target).permissions() & 0x7077, permissions & 0x7077);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("t.csv")});
    // A new file.
    QVERIFY(writeInPieces(dir.filePath(QStringLiteral("n.csv")), staged, "fresh\n"));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("n.csv"))), QByteArray("fresh\n"));
}

void TestTableFileWriter::fileSizeLimitKeepsTarget_data()
{
    QTest::addColumn<bool>("staged");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("limit");
    for (bool staged : {true, false}) {
        const char* route = staged ? "staged" : "direct";
        // Below the 16 KiB write buffer the bytes reach the disk only in the flush at commit.
        QTest::addRow("%s, 100 bytes, nothing fits", route) << staged << 100 << 0;
        QTest::addRow("%s, 100 bytes, 50 fit", route) << staged << 100 << 50;
        QTest::addRow("%s, 12 KiB, 6 KiB fit", route) << staged << 12 * 1024 << 6 * 1024;
        QTest::addRow("%s, 40 KiB, 20 KiB fit", route) << staged << 40 * 1024 << 20 * 1024;
        // The first stretch went to the disk before the write fails half-way through the second.
        const int stretch = int(TableFileWriter::kWriteBackStretch);
        QTest::addRow("%s, 2.5 stretches, 1.5 fit", route) << staged << 5 * stretch / 2 << 3 * stretch / 2;
    }
}

void TestTableFileWriter::fileSizeLimitKeepsTarget()
{
    QFETCH(bool, staged);
    QFETCH(int, size);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("t.csv"));
    const QByteArray original = "the original table, 43 bytes long, a,b,c\n";
    QVERIFY(writeFile(target, original));
    const QByteArray content = contentOfSize(size);

    QCOMPARE(runWithFileSizeLimit([&] { return writeInPieces(target, staged, content); }, rlim_t(limit)), 1);
    QCOMPARE(readFile(target), original);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("t.csv")});
    // The same write succeeds without the limit.
    QCOMPARE(runWithFileSizeLimit([&] { return writeInPieces(target, staged, content); }, RLIM_INFINITY), 0);
    QCOMPARE(readFile(target), content);
}

void TestTableFileWriter::fullFileSystemKeepsTarget_data()
{
    QTest::addColumn<bool>("staged");
    QTest::addColumn<int>("size");
    for (bool staged : {true, false})
        for (int size : {100, 12 * 1024, 40 * 1024})
            QTest::addRow("%s, %d bytes", staged ? "staged" : "direct", size) << staged << size;
}

void TestTableFileWriter::fullFileSystemKeepsTarget()
{
    QFETCH(bool, staged);
    QFETCH(int, size);
    SmallTmpfs fs;
    if (!fs.mounted())
        QSKIP(qPrintable(fs.reason()));
    const QString target = fs.filePath(QStringLiteral("t.csv"));
    const QByteArray original = "the original table, 43 bytes long, a,b,c\n";
    QVERIFY(writeFile(target, original));
    QVERIFY(fs.fill());

    QVERIFY(!writeInPieces(target, staged, contentOfSize(size)));
    QCOMPARE(readFile(target), original);
    QCOMPARE(entries(fs.path()), (QStringList{QStringLiteral(".filler"), QStringLiteral("t.csv")}));
}

// A write leaves dirty pages that the sync before the rename would write all at once; the
// writer has the disk write each finished stretch while the next one is made.
void TestTableFileWriter::finishedStretchesGoToTheDisk()
{
    // Beside the build, on a disk: a tmpfs has no disk to write to.
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("writeback-XXXXXX")));
    QVERIFY(dir.isValid());
    struct statfs fs {};
    constexpr decltype(fs.f_type) kTmpfs = 0x01021994;
    if (::statfs(QFile::encodeName(dir.path()).constData(), &fs) != 0 || fs.f_type == kTmpfs)
        QSKIP("the build folder is not on a disk");
    const QString target = dir.filePath(QStringLiteral("t.csv"));
    QVERIFY(writeFile(target, "old\n"));
    const qint64 stretch = TableFileWriter::kWriteBackStretch;
    const QByteArray content = contentOfSize(int(2 * stretch + stretch / 2));

    TableFileWriter writer;
    QVERIFY(writer.open(target, false));
    // In pieces that end anywhere in a page, as records do.
    for (qsizetype at = 0; at < content.size(); at += 100000)
        QVERIFY(writer.write(content.constData() + at, std::min<qsizetype>(100000, content.size() - at)));
    QStringList names = entries(dir.path());
    names.removeAll(QStringLiteral("t.csv"));
    QCOMPARE(names.size(), 1);
    QFile staged(dir.filePath(names.first()));
    QVERIFY(staged.open(QIODevice::ReadOnly));
    const std::optional<quint64> dirty = dirtyPages(staged.handle(), 0, quint64(2 * stretch));
    if (!dirty)
        QSKIP("the system does not tell a file's dirty pages");
    QCOMPARE(*dirty, quint64(0));
    QVERIFY(writer.commit());
    QCOMPARE(readFile(target), content);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("t.csv")});
}

void TestTableFileWriter::refusals()
{
    QTemporaryDir dir;
    // A folder in the target's place, on both routes.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder/inner")));
    QVERIFY(!writeInPieces(dir.filePath(QStringLiteral("folder")), true, "x\n"));
    QVERIFY(!writeInPieces(dir.filePath(QStringLiteral("folder")), false, "x\n"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder/inner"))).isDir());
    // A file without any write permission, also for root.
    const QString readOnly = dir.filePath(QStringLiteral("r.csv"));
    QVERIFY(writeFile(readOnly, "old\n"));
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    QVERIFY(!writeInPieces(readOnly, true, "new\n"));
    QVERIFY(!writeInPieces(readOnly, false, "new\n"));
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(readFile(readOnly), QByteArray("old\n"));
    // A missing folder.
    QVERIFY(!writeInPieces(dir.filePath(QStringLiteral("missing/t.csv")), false, "x\n"));
    QCOMPARE(entries(dir.path()), (QStringList{QStringLiteral("folder"), QStringLiteral("r.csv")}));
}

void TestTableFileWriter::firstBytesFilter()
{
    // The filter sees the first write's bytes only; kept ones are written as they were.
    for (const bool replace : {true, false}) {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("t.csv"));
        TableFileWriter writer;
        QVERIFY(writer.open(target, true));
        QByteArray seen;
        writer.setFirstBytesFilter([&seen, replace](std::string_view first, CharVec& replaced) {
            seen.append(first.data(), qsizetype(first.size()));
            replaced.append(first.data(), first.size());
            replaced.append("!", 1);
            return replace;
        });
        QVERIFY(writer.write("ab", 2));
        QVERIFY(writer.write("cd", 2));
        QVERIFY(writer.commit());
        QCOMPARE(seen, QByteArray("ab"));
        QCOMPARE(readFile(target), QByteArray(replace ? "ab!cd" : "abcd"));
    }
}

void TestTableFileWriter::copyFrom()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("s.bin"));
    QByteArray bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += char(i * 7);
    QVERIFY(writeFile(source, bytes));
    TableFileWriter writer;
    QVERIFY(writer.open(dir.filePath(QStringLiteral("t.bin")), true));
    QVERIFY(writer.copyFrom(source));
    QVERIFY(writer.commit());
    QCOMPARE(readFile(dir.filePath(QStringLiteral("t.bin"))), bytes);

    QVERIFY(writer.open(dir.filePath(QStringLiteral("u.bin")), true));
    QVERIFY(!writer.copyFrom(dir.filePath(QStringLiteral("missing.bin"))));
    QVERIFY(!writer.commit());
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("u.bin"))));
}

// Names up to the file system's 255 bytes: the staging file beside the target has a name of its
// own that fits, whatever the target's length.
void TestTableFileWriter::longNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    const QString twoByte = QString(125, QChar(0xE9)) + QStringLiteral("a.csv"); // 255 bytes of UTF-8
    const QString fourByte = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(62) + QStringLiteral("a.csv");
    for (bool existing : {false, true}) {
        const char* state = existing ? "replaced" : "new";
        QTest::addRow("248 bytes, %s", state) << QString(244, QLatin1Char('a')) + QStringLiteral(".csv") << existing;
        QTest::addRow("249 bytes, %s", state) << QString(245, QLatin1Char('a')) + QStringLiteral(".csv") << existing;
        QTest::addRow("255 bytes, %s", state) << QString(251, QLatin1Char('a')) + QStringLiteral(".csv") << existing;
        QTest::addRow("255 bytes of two-byte characters, %s", state) << twoByte << existing;
        QTest::addRow("253 bytes of four-byte characters, %s", state) << fourByte << existing;
    }
}

void TestTableFileWriter::longNames()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QVERIFY(QFile::encodeName(name).size() <= 255);
    QTemporaryDir dir;
    const QString target = dir.filePath(name);
    if (existing) {
        QVERIFY(writeFile(target, "old\n"));
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    for (bool staged : {true, false}) {
        const QByteArray content = staged ? "staged\n" : "direct\n";
        QVERIFY(writeInPieces(target, staged, content));
        QCOMPARE(readFile(target), content);
        QCOMPARE(entries(dir.path()), QStringList{name});
    }
    if (existing)
        QCOMPARE(QFileInfo(target).permissions() & 0x7077, (QFileDevice::ReadOwner | QFileDevice::WriteOwner) & 0x7077);
    // A failed write leaves neither the staging file nor a changed target.
    QCOMPARE(runWithFileSizeLimit([&] { return writeInPieces(target, true, contentOfSize(100)); }, 10), 1);
    QCOMPARE(readFile(target), QByteArray("direct\n"));
    QCOMPARE(entries(dir.path()), QStringList{name});
}

// A target that is a symbolic link: the file it points to is replaced, the link stays.
void TestTableFileWriter::symbolicLinkStaysALink()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString real = dir.filePath(QStringLiteral("real/t.csv"));
    QVERIFY(writeFile(real, "old\n"));
    const QString link = dir.filePath(QStringLiteral("link.csv"));
    QVERIFY(QFile::link(real, link));
    QVERIFY(writeInPieces(link, true, "new\n"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(real), QByteArray("new\n"));
    QCOMPARE(entries(dir.filePath(QStringLiteral("real"))), QStringList{QStringLiteral("t.csv")});
}

// The forms that write a whole small file in one call: bytes, or what a callback puts on the
// writer's device.
void TestTableFileWriter::wholeFileForms()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("t.json"));
    QString error;
    QVERIFY(TableFileWriter::writeFile(target, QByteArray("[1]\n"), &error));
    QCOMPARE(readFile(target), QByteArray("[1]\n"));
    QVERIFY(TableFileWriter::writeFile(
        target, [](QIODevice& device) { return device.write("[2") == 2 && device.write(",3]\n") == 4; }, &error));
    QCOMPARE(readFile(target), QByteArray("[2,3]\n"));
    // A callback that gives up leaves the old file.
    QVERIFY(!TableFileWriter::writeFile(target, [](QIODevice& device) { return device.write("[4") == 2 && false; },
                                        &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readFile(target), QByteArray("[2,3]\n"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("t.json")});
    // A folder in the target's place.
    error.clear();
    QVERIFY(!TableFileWriter::writeFile(dir.path(), QByteArray("x"), &error));
    QVERIFY(!error.isEmpty());
}

void TestTableFileWriter::wholeFileFormsKeepTarget_data()
{
    QTest::addColumn<support::WriteFault>("fault");
    QTest::addColumn<bool>("callback");
    for (const support::NamedWriteFault& f : support::kWriteFaults) {
        QTest::addRow("%s, bytes", f.name) << f.fault << false;
        QTest::addRow("%s, callback", f.name) << f.fault << true;
    }
}

void TestTableFileWriter::wholeFileFormsKeepTarget()
{
    QFETCH(support::WriteFault, fault);
    QFETCH(bool, callback);
    support::FaultyFolder folder(fault);
    if (!folder.reason().isEmpty())
        QSKIP(qPrintable(folder.reason()));
    const QByteArray original = "the original contents\n";
    QVERIFY(folder.addFile(QStringLiteral("t.json"), original));
    QVERIFY(folder.arm());
    const QString target = folder.filePath(QStringLiteral("t.json"));
    const QByteArray content = contentOfSize(3000);
    QCOMPARE(folder.run([&] {
        if (callback)
            return TableFileWriter::writeFile(target, [&](QIODevice& device) { return device.write(content) == content.size(); });
        return TableFileWriter::writeFile(target, content);
    }),
             1);
    QCOMPARE(readFile(target), original);
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("t.json")});
}

QTEST_GUILESS_MAIN(TestTableFileWriter)
#include "test_tablefilewriter.moc"
