/*
 * Checks path identity, the write probe, and copying and moving files, mostly by what is left on
 * disk afterwards. A test fills a fresh folder with small files of distinct content, makes the
 * call, then compares the result code and reads source and target back, so a lost or half-written
 * file shows up even when the code looks right. Tests on special folders first skip if the folder
 * gives a reason, then add their files, and only then lock or arm it, since a locked folder takes
 * no new files.
 */
#include "core/FileTransfer.h"

#include "support/Files.h"
#include "support/ReadOnlyFolder.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using support::readFile;
using support::writeFile;

class TestFileTransfer : public QObject
{
    Q_OBJECT

private slots:
    void sameFile_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << "a.csv" << true;
        QTest::newRow("dot segment") << "./a.csv" << true;
        QTest::newRow("parent segment") << "sub/../a.csv" << true;
        QTest::newRow("linked folder") << "link/a.csv" << true;
        QTest::newRow("other file") << "b.csv" << false;
        QTest::newRow("missing file") << "c.csv" << false;
        // Expects a file system that tells upper from lower case; elsewhere both names would reach
        // a.csv.
        QTest::newRow("other case") << "A.csv" << false;
    }
    void sameFile()
    {
        QFETCH(QString, other);
        QFETCH(bool, same);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.csv"), "1\n"));
        QVERIFY(writeFile(dir.filePath("b.csv"), "2\n"));
        // The folder has to exist for "sub/../a.csv" to resolve on disk.
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        // The link points back at its own folder, so link/a.csv is a second path to a.csv.
        QVERIFY(QFile::link(dir.path(), dir.filePath("link")));
        // The rows hold relative paths, which resolve against the current folder. That setting
        // belongs to the whole process, so a test using relative paths must set it for itself.
        QDir::setCurrent(dir.path());
        QCOMPARE(isSameFile(dir.filePath("a.csv"), other), same);
        // The answer must not depend on which path comes first.
        QCOMPARE(isSameFile(other, dir.filePath("a.csv")), same);
    }

    void missingPathsCompareByFolder()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::link(dir.path(), dir.filePath("link")));
        // Neither file exists, so only the folder and the name can decide: the link leads to the
        // same folder, while "nowhere" is no folder at all. Two null paths do not count as the
        // same file.
        QVERIFY(isSameFile(dir.filePath("new.csv"), dir.filePath("link/new.csv")));
        QVERIFY(!isSameFile(dir.filePath("new.csv"), dir.filePath("nowhere/new.csv")));
        QVERIFY(!isSameFile(QString(), QString()));
    }

    // The probe answers without creating a missing file or touching an existing one.
    void writeProbeCreatesNothing()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath("typo.csv");
        QVERIFY(!isFileWritable(missing));
        QVERIFY(!QFile::exists(missing));

        const QString existing = dir.filePath("a.csv");
        QVERIFY(writeFile(existing, "x,y\n"));
        QVERIFY(isFileWritable(existing));
        QCOMPARE(readFile(existing), QByteArray("x,y\n"));

        // Taking away the write permission must turn the answer for the same file from true to
        // false.
        QVERIFY(QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QVERIFY(!isFileWritable(existing));
        // A folder is refused even though files can be created in it, because the probe is about
        // files.
        QVERIFY(!isFileWritable(dir.path()));
    }

    void writeProbeOnReadOnlyFileSystem()
    {
        support::ReadOnlyFolder folder;
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        // The file must go in before lock(), and its own content plays no part: the refusal has to
        // come from the folder's state.
        QVERIFY(folder.addFile("a.csv", "1\n"));
        QVERIFY(folder.lock());
        QVERIFY(!isFileWritable(folder.filePath("a.csv")));
    }

    void copyReplacesTarget()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.csv"), "new\n"));
        QVERIFY(writeFile(dir.filePath("b.csv"), "old\n"));
        QCOMPARE(copyFileSafely(dir.filePath("a.csv"), dir.filePath("b.csv")), TransferResult::Done);
        QCOMPARE(readFile(dir.filePath("b.csv")), QByteArray("new\n"));
        QCOMPARE(readFile(dir.filePath("a.csv")), QByteArray("new\n"));
        // Just the two files may remain; a helper file left behind under a visible name would make
        // it three.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    void copyOntoItselfTouchesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.csv"), "keep\n"));
        QDir::setCurrent(dir.path());
        // The two paths differ as text but name one file. SameFile is a result apart from Done and
        // Failed, and the content check shows that the file was not emptied by opening it as its
        // own target.
        QCOMPARE(copyFileSafely(dir.filePath("a.csv"), "./a.csv"), TransferResult::SameFile);
        QCOMPARE(moveFileSafely(dir.filePath("a.csv"), "./a.csv"), TransferResult::SameFile);
        QCOMPARE(readFile(dir.filePath("a.csv")), QByteArray("keep\n"));
    }

    void missingSource()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("b.csv"), "old\n"));
        // A missing source has to be noticed before the target is replaced, or b.csv would lose
        // its old content.
        QCOMPARE(copyFileSafely(dir.filePath("a.csv"), dir.filePath("b.csv")), TransferResult::SourceMissing);
        QCOMPARE(moveFileSafely(dir.filePath("a.csv"), dir.filePath("b.csv")), TransferResult::SourceMissing);
        QCOMPARE(readFile(dir.filePath("b.csv")), QByteArray("old\n"));
    }

    // A copy (and a move from another file system) onto a target that cannot be written whole
    // fails, and the target and the source stay as they were.
    void transferOnFaultyDevicesKeepsBoth_data() { support::addWriteFaultRows(); }

    void transferOnFaultyDevicesKeepsBoth()
    {
        QFETCH(support::WriteFault, fault);
        support::FaultyFolder folder(fault);
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        QVERIFY(folder.addFile("b.csv", "old\n"));
        QVERIFY(folder.arm());
        QTemporaryDir dir;
        // At 3000 bytes the source is much longer than the 4-byte target, so a partly written
        // target could not pass for the old one.
        const QByteArray source = QByteArray(3000, 'n');
        QVERIFY(writeFile(dir.filePath("a.csv"), source));
        // The copy goes through run() on the armed folder, and the lambda reduces its result to
        // whether it ended as Done; 1 is the expected answer for a copy that did not.
        QCOMPARE(folder.run([&] {
            return copyFileSafely(dir.filePath("a.csv"), folder.filePath("b.csv")) == TransferResult::Done;
        }),
                 1);
        // A move within one file system renames and needs no room.
        if (fault != support::WriteFault::FileSizeLimit)
            QCOMPARE(moveFileSafely(dir.filePath("a.csv"), folder.filePath("b.csv")), TransferResult::Failed);
        QCOMPARE(readFile(folder.filePath("b.csv")), QByteArray("old\n"));
        QCOMPARE(readFile(dir.filePath("a.csv")), source);
        // The exact list also rules out a partly written helper file left beside the target.
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("b.csv")});
    }

    // A copy into a folder that refuses new files fails before the target is touched.
    void copyIntoReadOnlyFolderKeepsTarget()
    {
        support::ReadOnlyFolder folder;
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        QVERIFY(folder.addFile("b.csv", "old\n"));
        QVERIFY(folder.lock());
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.csv"), "new\n"));
        QString error;
        QCOMPARE(copyFileSafely(dir.filePath("a.csv"), folder.filePath("b.csv"), &error), TransferResult::Failed);
        // A failed transfer must explain itself through the optional last argument; the wording is
        // left open.
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(folder.filePath("b.csv")), QByteArray("old\n"));
        QCOMPARE(moveFileSafely(dir.filePath("a.csv"), folder.filePath("b.csv")), TransferResult::Failed);
        QCOMPARE(readFile(folder.filePath("b.csv")), QByteArray("old\n"));
        QCOMPARE(readFile(dir.filePath("a.csv")), QByteArray("new\n"));
    }

    // The source of a move out of a folder that cannot let it go stays, and so does the target.
    void moveOutOfReadOnlyFolderKeepsBoth()
    {
        support::ReadOnlyFolder folder;
        if (!folder.reason().isEmpty())
            QSKIP(qPrintable(folder.reason()));
        QVERIFY(folder.addFile("a.csv", "new\n"));
        QVERIFY(folder.lock());
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.csv"), "old\n"));
        // The target folder is writable here, so the target could be replaced before the source
        // proves impossible to remove. The checks below catch a move that stops halfway like that.
        QCOMPARE(moveFileSafely(folder.filePath("a.csv"), dir.filePath("a.csv")), TransferResult::Failed);
        QCOMPARE(readFile(folder.filePath("a.csv")), QByteArray("new\n"));
        QCOMPARE(readFile(dir.filePath("a.csv")), QByteArray("old\n"));
    }

    void moveReplacesTarget()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("to"));
        QVERIFY(writeFile(dir.filePath("a.csv"), "new\n"));
        QVERIFY(writeFile(dir.filePath("to/a.csv"), "old\n"));
        // QFile::rename alone refuses an existing target, so replacing to/a.csv takes more than
        // that call.
        QCOMPARE(moveFileSafely(dir.filePath("a.csv"), dir.filePath("to/a.csv")), TransferResult::Done);
        QVERIFY(!QFile::exists(dir.filePath("a.csv")));
        QCOMPARE(readFile(dir.filePath("to/a.csv")), QByteArray("new\n"));
    }

    // Across file systems the move copies, then removes the source.
    void moveAcrossFileSystems()
    {
        support::ReadOnlyFolder other; // a tmpfs of its own, left writable
        // Without root the folder is not relied on to be a file system of its own, and a plain
        // rename might then do the move, leaving the copying path untested.
        if (!other.reason().isEmpty() || ::geteuid() != 0)
            QSKIP("needs a second file system");
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.csv"), "moved\n"));
        QVERIFY(other.addFile("a.csv", "old\n"));
        QCOMPARE(moveFileSafely(dir.filePath("a.csv"), other.filePath("a.csv")), TransferResult::Done);
        QVERIFY(!QFile::exists(dir.filePath("a.csv")));
        QCOMPARE(readFile(other.filePath("a.csv")), QByteArray("moved\n"));
    }
};

// The class with Q_OBJECT sits in a .cpp file, so the generated .moc has to be included after it
// for the meta-object code to be built.
QTEST_MAIN(TestFileTransfer)
#include "test_file_transfer.moc"
