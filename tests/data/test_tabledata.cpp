/*
 * Drives TableData's loading and saving against real files, plain and gzip. A typical case writes
 * known bytes, loads them through loadAndWait(), checks the outcome, size signal and cell text,
 * then saves and compares what is on disk. init() gives each case a fresh folder, and cleanup()
 * fails the case if files stay behind in the redirected temp folder, so initTestCase() has to set
 * up that redirection first. The failure cases share one rule: a load or save that fails must
 * leave the bytes on disk as they were.
 */
#include "support/TableDataHelpers.h"

#include "support/SaveFaults.h"
#include "core/GzipUtils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace testing;

namespace {

// A table file of about `bytes` bytes of 16-byte LF records, plain or gzip.
bool writeTableFile(const QString& file, bool gzip, int bytes)
{
    // One record is 4 + 6 + 6 = 16 bytes. The loop stops at the first size that reaches the
    // request, so 100 gives 7 records (112 bytes) while 12 * 1024 gives exactly 768. The number is
    // padded to six digits, so the record length holds up to row 999999.
    QByteArray content;
    for (int r = 0; content.size() < bytes; ++r)
        content += "row " + QByteArray::number(r).rightJustified(6, '0') + ",text\n";
    return gzip ? writeGzip(file, content) : writeAll(file, content);
}

} // namespace

// QTest pairs each test slot with the slot of the same name ending in _data and runs init(), the
// test and cleanup() once for each row it adds.
class TestTableData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;  // the process's temp folder during the tests
    // Lives until the next init() assigns a new folder, which deletes this one together with the
    // files a test left in it.
    std::unique_ptr<QTemporaryDir> m_work; // the table files of one test
    QString path(const QString& name) const { return m_work->filePath(name); }
    QStringList tempLeftovers() const { return entries(m_tmp.path()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // QDir::tempPath() reads TMPDIR, so this must be set before a test creates temporary
        // files. The comparison after it proves that Qt took the value; otherwise cleanup() would
        // watch the wrong folder.
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QCOMPARE(QDir::tempPath(), QDir(m_tmp.path()).absolutePath());
    }
    void init()
    {
        m_work = std::make_unique<QTemporaryDir>();
        QVERIFY(m_work->isValid());
    }
    // Runs after failed cases as well, and puts the names of the leftover files into the failure
    // message.
    void cleanup()
    {
        QVERIFY2(tempLeftovers().isEmpty(), qPrintable(tempLeftovers().join(QLatin1Char(' '))));
    }

    void loadsThreadedAndDirect_data()
    {
        // The two columns are crossed, so both stores are filled once by a direct and once by a
        // threaded load.
        QTest::addColumn<bool>("threaded");
        QTest::addColumn<int>("readOnlyMode");
        QTest::newRow("direct, memory") << false << 0;
        QTest::newRow("threaded, memory") << true << 0;
        QTest::newRow("direct, read-only") << false << 1;
        QTest::newRow("threaded, read-only") << true << 1;
    }
    void loadsThreadedAndDirect()
    {
        QFETCH(bool, threaded);
        QFETCH(int, readOnlyMode);
        const QString file = path(QStringLiteral("plain.csv"));
        // The quoted comma makes this 2 rows of 3 cells; a reader that ignored the quotes would
        // find four cells in the second row.
        QVERIFY(writeAll(file, "a,b,c\r\n1,\"x,y\",3\r\n"));
        TableData table;
        table.setLineEnding(0);
        // The spy has to exist before the load, since it records only signals sent after its
        // creation.
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        QVERIFY(loadAndWait(table, file, threaded, readOnlyMode));
        QCOMPARE(int(table.lastLoadOutcome()), int(LoadOutcome::Ok));
        QCOMPARE(int(table.getReadOnlyMode()), readOnlyMode);
        QCOMPARE(sizes.count(), 1);
        // The arguments are raw rows, raw columns, model rows and model columns. Nothing is
        // hidden, so both pairs are 2 and 3.
        QCOMPARE(sizes.at(0), (QVariantList{2, 3, 2, 3}));
        QCOMPARE(cellText(table, 1, 1), QStringLiteral("x,y"));
        // A threaded load must also hand over a store that belongs to the table's own thread, as a
        // QObject's events run in the thread it lives in.
        QCOMPARE(table.container()->thread(), table.thread());
        QVERIFY(!table.isLoading());
    }

    void failedLoadEndsAndRefusesSave()
    {
        // A folder cannot be read as a table.
        const QString folder = path(QStringLiteral("folder.csv"));
        QVERIFY(QDir().mkpath(folder));
        TableData table;
        table.setLineEnding(1);
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        // loadAndWait() answers true here although the load fails: it tells that the load ended,
        // and lastLoadOutcome() tells how.
        QVERIFY(loadAndWait(table, folder, true));
        QCOMPARE(int(table.lastLoadOutcome()), int(LoadOutcome::Failed));
        QCOMPARE(sizes.at(0), (QVariantList{0, 0, 0, 0}));
        // After a failed load the table is empty, so a save would put nothing in place of what is
        // on disk.
        QVERIFY(!table.save(true, false));
        QVERIFY(QFileInfo(folder).isDir());
    }

    void unreadableFileIsNotSavedOver()
    {
        if (::geteuid() == 0)
            QSKIP("file permissions do not stop the superuser from reading");
        const QString file = path(QStringLiteral("locked.csv"));
        QVERIFY(writeAll(file, "secret,data\n"));
        // Write permission stays and read permission goes. The load fails, yet the file could
        // still be written, so the refusal in save() is what keeps its content.
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        TableData table;
        table.setLineEnding(1);
        QVERIFY(loadAndWait(table, file, true));
        QCOMPARE(int(table.lastLoadOutcome()), int(LoadOutcome::Failed));
        QVERIFY(!table.save(true, false));
        // Reading must be allowed again before readAll() can compare the bytes.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readAll(file), QByteArray("secret,data\n"));
        // Saving elsewhere still works and lifts the refusal.
        QVERIFY(table.saveAs(path(QStringLiteral("elsewhere.csv")), true, false));
    }

    void gzipLoadAndSaveInPlace_data()
    {
        // viaBackup is passed on to save(); staleBackup puts a foreign .bak file beside the table
        // before the save.
        QTest::addColumn<bool>("viaBackup");
        QTest::addColumn<bool>("staleBackup");
        QTest::newRow("direct") << false << false;
        QTest::newRow("backup") << true << false;
        QTest::newRow("backup over a stale .bak") << true << true;
    }
    void gzipLoadAndSaveInPlace()
    {
        QFETCH(bool, viaBackup);
        QFETCH(bool, staleBackup);
        const QString gz = path(QStringLiteral("data.csv.gz"));
        QVERIFY(writeGzip(gz, "id,name\n1,Ann\n2,\"B, b\"\n"));
        if (staleBackup)
            QVERIFY(writeAll(gz + QLatin1String(".bak"), "stale"));
        // The replaced file keeps its permissions.
        QVERIFY(QFile::setPermissions(gz, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        TableData table;
        table.setLineEnding(1);
        QVERIFY(loadAndWait(table, gz, true));
        QCOMPARE(table.getFilePath(), gz);
        QCOMPARE(cellText(table, 2, 1), QStringLiteral("B, b"));
        QVERIFY(table.save(viaBackup, false));
        QCOMPARE(readGzip(gz), QByteArray("id,name\n1,Ann\n2,\"B, b\"\n"));
        QVERIFY(QFile::permissions(gz) & QFile::ReadGroup);
        // The exact listing proves that the save leaves no helper file of its own and does not
        // remove a .bak that was there before.
        QStringList expected{QStringLiteral("data.csv.gz")};
        if (staleBackup)
            expected.append(QStringLiteral("data.csv.gz.bak"));
        QCOMPARE(entries(m_work->path()), expected);
        QFile::remove(gz);
        QFile::remove(gz + QLatin1String(".bak"));
    }

    void saveAsGzipFromPlain()
    {
        const QString plain = path(QStringLiteral("plain2.csv"));
        const QString gz = path(QStringLiteral("x.gz"));
        QVERIFY(writeAll(plain, "a;b\n"));
        TableData table;
        table.setLineEnding(1);
        // The separator is given as ';', so the line loads as two cells and the save has to write
        // the same separator again.
        QVERIFY(loadAndWait(table, plain, false, 0, QStringLiteral(";")));
        QSignalSpy started(&table, &TableData::saveStartedSignal);
        QSignalSpy finished(&table, &TableData::saveFinishedSignal);
        QVERIFY(table.saveAs(gz, true, false));
        // The start signal still names the file that was loaded and the finish signal names the
        // new one, as saveAs() changes the table's path between the two.
        QCOMPARE(started.at(0).at(0).toString(), plain);
        QCOMPARE(finished.at(0).at(0).toString(), gz);
        QCOMPARE(table.getFilePath(), gz);
        QCOMPARE(readGzip(gz), QByteArray("a;b\n"));
        QFile::remove(plain);
        QFile::remove(gz);
    }

    // The content decides and not the name: a file ending in .gz without gzip data is read as
    // plain text.
    void gzipNamedPlainTextLoadsAsText()
    {
        const QString gz = path(QStringLiteral("notgzip.csv.gz"));
        QVERIFY(writeAll(gz, "p,q\n"));
        TableData table;
        table.setLineEnding(1);
        QVERIFY(loadAndWait(table, gz, true));
        QCOMPARE(int(table.lastLoadOutcome()), int(LoadOutcome::Ok));
        QCOMPARE(cellText(table, 0, 1), QStringLiteral("q"));
        QFile::remove(gz);
    }

    void damagedGzipFailsAndIsNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray good;
        {
            // The good file is only a source of bytes, so it is deleted once they are read.
            const QString tmp = path(QStringLiteral("good.gz"));
            QVERIFY(writeGzip(tmp, QByteArray(100000, 'x') + "\n"));
            good = readAll(tmp);
            QFile::remove(tmp);
        }
        // Half of the stream still starts with a valid gzip header, so the damage shows only when
        // the data ends too early.
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QByteArray corrupt = good;
        // The first and last 20 bytes stay whole, which keeps the ten-byte gzip header and the
        // eight-byte trailer. XOR with a nonzero value changes each byte it touches, so the damage
        // is certain to lie in the middle.
        for (int i = 20; i < corrupt.size() - 20; i += 7)
            corrupt[i] = char(corrupt[i] ^ 0x5A);
        QTest::newRow("corrupt") << corrupt;
    }
    void damagedGzipFailsAndIsNeverOverwritten()
    {
        QFETCH(QByteArray, bytes);
        const QString gz = path(QStringLiteral("damaged.csv.gz"));
        QVERIFY(writeAll(gz, bytes));
        TableData table;
        table.setLineEnding(1);
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        QVERIFY(loadAndWait(table, gz, true));
        QCOMPARE(int(table.lastLoadOutcome()), int(LoadOutcome::Failed));
        QVERIFY2(table.lastLoadError().startsWith(QLatin1String("Failed")), qPrintable(table.lastLoadError()));
        QCOMPARE(sizes.at(0), (QVariantList{0, 0, 0, 0}));
        QCOMPARE(table.getFilePath(), gz);
        // Both save routes must refuse, since either one would replace a damaged but perhaps
        // recoverable file with an empty table.
        QVERIFY(!table.save(true, false));
        QVERIFY(!table.save(false, false));
        QCOMPARE(readAll(gz), bytes);
        QFile::remove(gz);
    }

    void saveFaultsKeepTheFile_data()
    {
        QTest::addColumn<int>("readOnlyMode");
        QTest::addColumn<bool>("viaBackup");
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("limit");
        // Gives 2 * 2 * 2 * 3 = 24 rows. Each limit is at most half of the table's size, for
        // example 6 KiB against 12 KiB.
        for (int readOnlyMode : {0, 1})
            for (bool viaBackup : {true, false})
                for (bool gzip : {false, true})
                    for (auto [bytes, limit] : {std::pair{100, 50}, {12 * 1024, 6 * 1024}, {40 * 1024, 16 * 1024}})
                        QTest::addRow("%s, %s, %s, %d bytes", readOnlyMode ? "read-only" : "memory",
                                      viaBackup ? "staged" : "direct", gzip ? "gzip" : "plain", bytes)
                            << readOnlyMode << viaBackup << gzip << bytes << limit;
    }
    // Under a file size limit every save route answers false and leaves the file as it was; the
    // tables below 16 KiB fail only in the flush at commit. The save writes CR LF, the file has LF.
    void saveFaultsKeepTheFile()
    {
        QFETCH(int, readOnlyMode);
        QFETCH(bool, viaBackup);
        QFETCH(bool, gzip);
        QFETCH(int, bytes);
        QFETCH(int, limit);
        const QString file = path(gzip ? QStringLiteral("t.csv.gz") : QStringLiteral("t.csv"));
        QVERIFY(writeTableFile(file, gzip, bytes));
        const QByteArray original = readAll(file);
        // A failed load also returns false and would look like a failed save. The run without a
        // limit further down rules that out, because there the same lambda has to succeed.
        const auto save = [&] {
            TableData table;
            table.setLineEnding(1);
            if (!loadAndWait(table, file, false, readOnlyMode))
                return false;
            // Switching to CR LF makes the output differ from the file and grow from 16 to 17
            // bytes a record, so an unwanted write cannot go unnoticed.
            table.setLineEnding(0);
            return table.save(viaBackup, false);
        };
        // The result 1 stands for a lambda that answered false, 0 for one that answered true.
        QCOMPARE(runWithFileSizeLimit(save, rlim_t(limit)), 1);
        QCOMPARE(readAll(file), original);
        QCOMPARE(entries(m_work->path()), QStringList{QFileInfo(file).fileName()});
        QCOMPARE(runWithFileSizeLimit(save, RLIM_INFINITY), 0);
        QVERIFY((gzip ? readGzip(file) : readAll(file)).startsWith("row 000000,text\r\n"));
    }

    // Reuses the 24 rows; the limit column is simply not fetched, since here the full file system
    // sets the bound.
    void fullDiskKeepsTheFile_data() { saveFaultsKeepTheFile_data(); }
    // The same on a file system filled to its last block (the temporary files stay outside).
    void fullDiskKeepsTheFile()
    {
        QFETCH(int, readOnlyMode);
        QFETCH(bool, viaBackup);
        QFETCH(bool, gzip);
        QFETCH(int, bytes);
        SmallTmpfs fs;
        // Without a mounted file system there is nothing to fill, so the case is skipped with the
        // reason instead of failing.
        if (!fs.mounted())
            QSKIP(qPrintable(fs.reason()));
        const QString file = fs.filePath(gzip ? QStringLiteral("t.csv.gz") : QStringLiteral("t.csv"));
        QVERIFY(writeTableFile(file, gzip, bytes));
        const QByteArray original = readAll(file);
        // The order matters: the table is written while there is room, and the rest is filled
        // before the save.
        QVERIFY(fs.fill());
        TableData table;
        table.setLineEnding(1);
        QVERIFY(loadAndWait(table, file, false, readOnlyMode));
        table.setLineEnding(0);
        QVERIFY(!table.save(viaBackup, false));
        QCOMPARE(readAll(file), original);
        QCOMPARE(entries(fs.path()), (QStringList{QStringLiteral(".filler"), QFileInfo(file).fileName()}));
    }

    void userBackupSurvivesSave()
    {
        const QString file = path(QStringLiteral("keep.csv"));
        QVERIFY(writeAll(file, "1,2\n"));
        // The user's own .bak must keep its content even though the save is asked to go through a
        // backup.
        QVERIFY(writeAll(file + QLatin1String(".bak"), "mine"));
        TableData table;
        table.setLineEnding(1);
        QVERIFY(loadAndWait(table, file, false));
        QVERIFY(table.save(true, false));
        QCOMPARE(readAll(file + QLatin1String(".bak")), QByteArray("mine"));
        QCOMPARE(entries(m_work->path()), (QStringList{QStringLiteral("keep.csv"), QStringLiteral("keep.csv.bak")}));
        QFile::remove(file);
        QFile::remove(file + QLatin1String(".bak"));
    }

    void setDelimitersTakesFirstCharacters()
    {
        TableData table;
        // An empty text gives delimiter 0 and a longer one counts by its first character, so ";x"
        // gives ';'.
        table.setDelimiters(QString(), QStringLiteral("\t"));
        QCOMPARE(int(table.format().delimiter), 0);
        QCOMPARE(table.format().saveDelimiter, '\t');
        table.setDelimiters(QStringLiteral(";x"), QStringLiteral("|y"));
        QCOMPARE(table.format().delimiter, ';');
        QCOMPARE(table.format().saveDelimiter, '|');
    }

    // The format is held by TableData and handed to each new store; the mark is the one the
    // last load found, and a parameter changed during a threaded load reaches the store after it.
    void formatReachesEachStore_data()
    {
        QTest::addColumn<int>("readOnlyMode");
        QTest::newRow("memory") << 0;
        QTest::newRow("read-only") << 1;
    }
    void formatReachesEachStore()
    {
        QFETCH(int, readOnlyMode);
        // The literal is split because 'a' is a hex digit and would otherwise be read as part of
        // the last escape.
        QVERIFY(writeAll(path("mark.csv"), "\xEF\xBB\xBF" "a;b\n"));
        // 4 << 20 bytes are 262,144 records, which gives the threaded load real work while the
        // line ending changes.
        QVERIFY(writeTableFile(path("big.csv"), false, 4 << 20));
        TableData table;
        table.setLineEnding(LineEndingType::LF);
        table.setSaveWithTrailingDelimiters(false);
        QVERIFY(loadAndWait(table, path("mark.csv"), false, readOnlyMode, QStringLiteral(";"), 0,
                            ParsingStandard::ALL_QUOTES));
        const FileFormat& held = table.format();
        QCOMPARE(held.byteOrderMark, CharVec("\xEF\xBB\xBF", 3));
        QCOMPARE(held.delimiter, ';');
        QCOMPARE(held.parsingStandard, ParsingStandard::ALL_QUOTES);
        const FileFormat& stored = table.container()->format();
        QCOMPARE(stored.byteOrderMark, held.byteOrderMark);
        QCOMPARE(stored.lineEnding, LineEndingType::LF);
        QVERIFY(!stored.saveWithTrailingDelimiters);
        QCOMPARE(stored.parsingStandard, ParsingStandard::ALL_QUOTES);

        QSignalSpy finished(&table, &TableData::loadFinishedSignal);
        table.load(support::loadRequest(path("big.csv"), true, readOnlyMode == 1));
        // Set after load() was called and before its end is awaited; the finished store must carry
        // this value and not the one from the start.
        table.setLineEnding(LineEndingType::RECORD_SEPARATOR);
        QVERIFY(finished.wait(30000));
        // The second file has no mark, so the one found in the first must be gone from the table
        // and from the new store. The separator is back to ',' in the same way.
        QVERIFY(!table.format().hasByteOrderMark());
        QVERIFY(!table.container()->format().hasByteOrderMark());
        QCOMPARE(table.container()->format().lineEnding, LineEndingType::RECORD_SEPARATOR);
        QCOMPARE(table.container()->format().delimiter, ',');
    }

    void reencodingRewritesCellBytes()
    {
        const QString file = path(QStringLiteral("accent.csv"));
        QVERIFY(writeAll(file, "caf\xC3\xA9\n"));
        TableData table;
        table.setLineEnding(1);
        QVERIFY(loadAndWait(table, file, false));
        // The accented letter takes two bytes in UTF-8 and one in ISO 8859-1, so the cell shrinks
        // from 5 to 4 bytes while its text stays equal.
        QCOMPARE(table.container()->getCell(0, 0, false).size(), std::size_t(5));
        table.setEncoding(EncodingType::ISO_8859_1, true);
        QCOMPARE(table.container()->getCell(0, 0, false).size(), std::size_t(4));
        QCOMPARE(cellText(table, 0, 0), QStringLiteral("caf\u00e9"));
        QVERIFY(table.save(true, false));
        QCOMPARE(readAll(file), QByteArray("caf\xE9\n"));
        QFile::remove(file);
    }
};

QTEST_GUILESS_MAIN(TestTableData)
#include "test_tabledata.moc"
