// labels: perf
#include "support/TableDataHelpers.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QWaitCondition>
#include <QtTest>

using namespace testing;

// Loads of a generated 100 MB file: cancelling, and destroying the table while it loads.
class TestTableDataLarge : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    // Holds the generated input apart from m_tmp, so that m_tmp can be expected to be empty once a
    // table is gone.
    QTemporaryDir m_work;
    QString m_file;

private slots:
    void initTestCase()
    {
        // Set before a table exists, because Qt's temporary file classes take their default
        // directory from TMPDIR on Unix.
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        m_file = m_work.filePath(QStringLiteral("large.csv"));
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray block;
        for (int i = 0; i < 10000; ++i)
            block += QByteArray::number(i) + ",\"some, quoted\",text " + QByteArray::number(i * 7) + ",42.5\r\n";
        // Whole blocks are appended, so the file ends at or just above the limit and never in the
        // middle of a row.
        while (f.size() < 100 * 1024 * 1024)
            QVERIFY(f.write(block) == block.size());
    }

    void cancelEndsTheLoadWithAnEmptyTable()
    {
        // Cancelled as soon as the interface hears of the start, while the 100 MB load runs.
        QMutex mutex;
        QWaitCondition wait;
        // Declared after the mutex and the condition, so it is destroyed before them and its
        // pointers to both stay valid for its whole life.
        TableData table;
        table.setLineEnding(0);
        table.setMutexAndWaitCondition(&mutex, &wait);
        QSignalSpy finished(&table, &TableData::loadFinishedSignal);
        QSignalSpy sizes(&table, &TableData::tableSizeChangedSignal);
        connect(&table, &TableData::startProgressUpdateSignal, &table, [&] { QVERIFY(table.cancelLoad()); });
        connect(&table, &TableData::loadProgressUpdateSignal, &table, [&] { wait.wakeAll(); });
        table.load(support::loadRequest(m_file, true));
        QVERIFY(finished.wait(60000));
        QCOMPARE(int(table.lastLoadOutcome()), int(LoadOutcome::Cancelled));
        QCOMPARE(sizes.at(0), (QVariantList{0, 0, 0, 0}));
        // With the load over there is nothing left to cancel, so the same call that returned true
        // during the load must now return false. Saving is refused as well after a cancelled load.
        QVERIFY(!table.cancelLoad());
        QVERIFY(!table.save(true, false));
    }

    void destroyingWhileLoadingIsSafe_data()
    {
        QTest::addColumn<int>("readOnlyMode");
        QTest::newRow("memory") << 0;
        QTest::newRow("read-only") << 1;
    }
    void destroyingWhileLoadingIsSafe()
    {
        QFETCH(int, readOnlyMode);
        // Taken before the load, to prove that dropping the table halfway leaves the source file's
        // bytes alone in both modes.
        const QByteArray before = QCryptographicHash::hash(readAll(m_file), QCryptographicHash::Md5);
        {
            TableData table;
            table.setLineEnding(0);
            table.load(support::loadRequest(m_file, true, readOnlyMode == 1));
            // Runs the event loop briefly so the load can get under way; the end of the scope then
            // destroys the table without waiting for a finished signal.
            QTest::qWait(10);
        }
        QCOMPARE(QCryptographicHash::hash(readAll(m_file), QCryptographicHash::Md5), before);
        QVERIFY(entries(m_tmp.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTableDataLarge)
#include "test_tabledata_large.moc"
