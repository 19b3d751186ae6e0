// Replacing a file through TableFileWriter: nothing short or empty ever takes the target's place.
#include "core/TableFileWriter.h"

#include "support/Files.h"
#include "support/SaveFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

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
    void refusals();
    void firstBytesFilter();
    void copyFrom();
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
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("t.csv"));
    TableFileWriter writer;
    QVERIFY(writer.open(target, true));
    writer.setFirstBytesFilter([](CharVec& bytes) { bytes.append("!", 1); });
    QVERIFY(writer.write("ab", 2));
    QVERIFY(writer.write("cd", 2));
    QVERIFY(writer.commit());
    QCOMPARE(readFile(target), QByteArray("ab!cd"));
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

QTEST_GUILESS_MAIN(TestTableFileWriter)
#include "test_tablefilewriter.moc"
