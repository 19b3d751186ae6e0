// Sorting on the TableData worker: the permutation forms of both stores, headers, keys (numbers,
// case folding, dates), stability, cancellation, a large property test, and the in-storage row
// sort with its undo.
#include "support/TableGrid.h"

#include "core/ValueCompare.h"
#include "data/EditableDataContainer.h"
#include "data/ReadOnlyDataContainer.h"
#include "data/TableDataWorker.h"

#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>

using grid::modelText;
using grid::qlist;
using grid::vec;

namespace {

// Two columns: the key and the row's original number, so that orders can be read back.
QByteArray keyedRows(const QStringList& keys)
{
    // Only commas and quotes make a key quoted, so a key must not hold a line break. The key 1,000
    // in row 4 gives the line "1,000",4 and an empty key in row 5 gives ,5.
    QByteArray csv;
    for (int i = 0; i < keys.size(); ++i) {
        const QString key = keys.at(i);
        const bool quote = key.contains(QLatin1Char(',')) || key.contains(QLatin1Char('"'));
        QString cell = key;
        if (quote)
            cell = QLatin1Char('"') + QString(key).replace(QLatin1String("\""), QLatin1String("\"\""))
                   + QLatin1Char('"');
        csv += cell.toUtf8() + ',' + QByteArray::number(i) + '\n';
    }
    return csv;
}

QStringList columnShown(const TableData& table, int col)
{
    QStringList out;
    for (int r = 0; r < table.numModelRows(); ++r)
        out << table.getData(r, col).toString();
    return out;
}

std::vector<int> sortIndexes(TableData& table, int index, SortType type, int headers,
                             DateOrderingType order = MONTH_DAY_YEAR, bool useWorker = true,
                             Axis axis = Axis::Column)
{
    // The vector starts empty, so an empty result means that the sort wrote no order, as for a
    // cancelled request.
    std::vector<int> indexes;
    table.getSortIndexes(&indexes, index, axis, type, headers, order, useWorker);
    return indexes;
}

// Sorts by the column and applies the order, as the table model does.
void sortBy(TableData& table, int col, SortType type, int headers = 0, DateOrderingType order = MONTH_DAY_YEAR)
{
    // A failing QVERIFY returns from this helper alone, with the order not applied; the caller
    // goes on, and its own comparison then sees the table as it was.
    std::vector<int> indexes = sortIndexes(table, col, type, headers, order);
    QVERIFY(!indexes.empty());
    table.setRowOrder(&indexes);
}

bool isPermutation(std::vector<int> v)
{
    // The vector is a copy, so sorting it leaves the caller's order alone. A repeated entry shows
    // up as a mismatch: 0, 0, 2 has 0 at index 1.
    std::sort(v.begin(), v.end());
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] != int(i))
            return false;
    return true;
}

using grid::inverted;

// A worker whose progress throttle is always open, so that the comparator reports every
// 65,536 comparisons. From its second report on it waits (at most 10 s) until another thread
// has set the shared cancel flag, which makes the cancellation land inside the sort.
class ReportingWorker : public TableDataWorker
{
public:
    // Shared ownership lets the test keep the flag and the mutex after the worker has been deleted
    // with its thread.
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
    std::shared_ptr<QMutex> mutex = std::make_shared<QMutex>();
    // Counted in a const method, hence mutable, and read by the test's thread while the worker's
    // thread may still run, hence atomic.
    mutable std::atomic<int> reports{0};
    bool waitForCancel = true;

    ReportingWorker() { setCancelState(flag, mutex); }

protected:
    qint64 msSinceProgressReport() const override
    {
        // The first call returns at once so that the first progress signal goes out, which is what
        // leads the test to set the flag. The second call then finds the flag set or waits for it;
        // the limit of 10 s keeps a lost signal from hanging the test.
        if (++reports > 1 && waitForCancel) {
            QElapsedTimer waited;
            waited.start();
            while (!isCancelled() && waited.elapsed() < 10000)
                QThread::msleep(1);
        }
        return 1000;
    }
};

// A worker that reports on every check and cancels itself at its n-th report, for
// interrupting the in-storage row sort at a chosen step.
class StepCancellingWorker : public TableDataWorker
{
public:
    std::shared_ptr<bool> flag = std::make_shared<bool>(false);
    std::shared_ptr<QMutex> mutex = std::make_shared<QMutex>();
    // The count of checks starts at 0, so -1 never matches and the worker runs without cancelling.
    int cancelAtCheck = -1;
    mutable int checks = 0;

    StepCancellingWorker() { setCancelState(flag, mutex); }

protected:
    qint64 msSinceProgressReport() const override
    {
        // The count is compared before it goes up, so cancelAtCheck 0 sets the flag at the very
        // first check and 2 at the third.
        if (checks++ == cancelAtCheck) {
            QMutexLocker lock(mutex.get());
            *flag = true;
        }
        return 1000;
    }
};

// The mixed keys of the property tests: numbers, leading zeros, digit runs, dates, empty
// cells, underscores, spaces and the comparator's cycle ('1.5.3' < '1.20' < '1.3' < '1.5.3').
QString mixedKey(std::mt19937& rng)
{
    static const QStringList fixed{QStringLiteral("1.5.3"), QStringLiteral("1.20"), QStringLiteral("1.3"),
                                   QString(), QStringLiteral("0"), QStringLiteral("007"), QStringLiteral("00"),
                                   QStringLiteral("-0"), QStringLiteral("a_1"), QStringLiteral(" 5"),
                                   QStringLiteral("Apple"), QStringLiteral("apple"), QStringLiteral("1e3")};
    // Each of the eight shapes is drawn about one time in eight, the default being the eighth. The
    // generator is the caller's, passed by reference, so successive calls go on through its
    // sequence and a fixed seed repeats the list.
    switch (rng() % 8) {
    case 0:
        return fixed.at(int(rng() % fixed.size()));
    case 1:
        return QString::number(int(rng() % 2000) - 1000);
    case 2:
        return QString::number(double(int(rng() % 100000)) / 100.0 - 300.0);
    case 3:
        return QStringLiteral("item %1").arg(rng() % 300);
    case 4:
        return QStringLiteral("v%1.%2.%3").arg(rng() % 3).arg(rng() % 12).arg(rng() % 40);
    case 5:
        // Days stop at 28 so that the date exists in every month, and padding gives month and day
        // two digits: month 3, day 7 and year 25 become 03/07/2025.
        return QStringLiteral("%1/%2/20%3")
            .arg(1 + rng() % 12, 2, 10, QLatin1Char('0'))
            .arg(1 + rng() % 28, 2, 10, QLatin1Char('0'))
            .arg(10 + rng() % 20);
    case 6:
        // Gives 00 to 099, texts with a leading zero that stand beside the plain numbers of the
        // other shapes.
        return QStringLiteral("0%1").arg(rng() % 100);
    default:
        return QStringLiteral("w%1").arg(QChar(char16_t(u'a' + rng() % 26)));
    }
}

// Opens the two workers to the tests.
class SortProbeData : public TableData
{
public:
    using TableData::directWorker;
    using TableData::worker;
};

} // namespace

class TestSort : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(QString::fromLatin1(SortCanceledException().what()),
                 QStringLiteral("Sort operation cancelled by user"));
    }

    // ---- the permutation and its headers ----

    void permutationForms_data()
    {
        // Store 0 is the in-memory table and 1 the read-only one. Their permutations are inverses:
        // in memory entry 0 is 1 because b moves to position 1, read-only entry 0 is 2 because
        // position 0 shows the row of a.
        QTest::addColumn<int>("store");
        QTest::addColumn<bool>("useWorker");
        QTest::addColumn<QList<int>>("expected");
        // Keys b, c, a: shown as the rows now at 2, 0, 1.
        QTest::newRow("in memory: new position of each row") << 0 << true << QList<int>{1, 2, 0};
        QTest::newRow("in memory, without the worker") << 0 << false << QList<int>{1, 2, 0};
        QTest::newRow("read-only: stored row shown at each position") << 1 << true << QList<int>{2, 0, 1};
        QTest::newRow("read-only, without the worker") << 1 << false << QList<int>{2, 0, 1};
    }
    void permutationForms()
    {
        QFETCH(int, store);
        QFETCH(bool, useWorker);
        QFETCH(QList<int>, expected);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, keyedRows({"b", "c", "a"}), store));
        QCOMPARE(qlist(sortIndexes(table, 0, SortType::Ascending, 0, MONTH_DAY_YEAR, useWorker)), expected);
    }

    void headersStay_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("headers");
        QTest::addColumn<QStringList>("shown");
        for (int store : {0, 1}) {
            const char* s = store ? "read-only" : "in memory";
            QTest::addRow("%s: 2 headers of 5", s) << store << QStringList{"z", "y", "c", "a", "b"} << 2
                                                    << QStringList{"z", "y", "a", "b", "c"};
            // With more headers than rows the whole table counts as header, and nothing moves.
            QTest::addRow("%s: 3 headers of 2", s) << store << QStringList{"b", "a"} << 3 << QStringList{"b", "a"};
            QTest::addRow("%s: headers equal to the cells", s)
                << store << QStringList{"b", "a"} << 2 << QStringList{"b", "a"};
        }
    }
    void headersStay()
    {
        QFETCH(int, store);
        QFETCH(QStringList, keys);
        QFETCH(int, headers);
        QFETCH(QStringList, shown);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, keyedRows(keys), store));
        std::vector<int> indexes = sortIndexes(table, 0, SortType::Ascending, headers);
        QCOMPARE(int(indexes.size()), keys.size());
        // A header row maps to itself in both forms of the permutation, so one check serves both
        // stores. The bound stops at the number of rows when there are more headers than rows.
        for (int i = 0; i < std::min(headers, int(keys.size())); ++i)
            QCOMPARE(indexes[std::size_t(i)], i);
        table.setRowOrder(&indexes);
        QCOMPARE(columnShown(table, 0), shown);
    }

    void finishedAnswer_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("size");
        QTest::newRow("in memory") << 0 << 0 << true << 3;
        // The read-only store answers false although all 3 entries are written, and false again
        // for a column past the end, so there the answer alone does not tell success from failure.
        QTest::newRow("read-only answers false even on success") << 1 << 0 << false << 3;
        // The table has two columns, key and row number, so index 2 is the first one past the end.
        QTest::newRow("column past the end reads nothing") << 0 << 2 << false << 0;
        QTest::newRow("negative column reads nothing") << 0 << -1 << false << 0;
        QTest::newRow("read-only column past the end") << 1 << 5 << false << 0;
    }
    void finishedAnswer()
    {
        QFETCH(int, store);
        QFETCH(int, index);
        QFETCH(bool, completed);
        QFETCH(int, size);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, keyedRows({"b", "c", "a"}), store));
        // This worker is called directly in the test's thread, so the signal has arrived by the
        // time the call returns.
        TableDataWorker worker;
        QSignalSpy finished(&worker, &TableDataWorker::getSortIndexesFinishedSignal);
        // Two stale entries are put in first: a size of 0 shows that a refused column clears them,
        // a size of 3 that they are replaced and not added to.
        std::vector<int> indexes{7, 7};
        worker.getSortIndexes(&indexes, index, Axis::Column, SortType::Ascending, 0, MONTH_DAY_YEAR, &table);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), completed);
        QCOMPARE(int(indexes.size()), size);
    }

    // ---- keys ----

    void keyOrder_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("dateOrder");
        QTest::addColumn<QStringList>("shown");
        const int mdy = MONTH_DAY_YEAR;
        QTest::newRow("numbers") << QStringList{"10", "9", "-1", "2.5"} << false << true << mdy
                                 << QStringList{"-1", "2.5", "9", "10"};
        QTest::newRow("numbers, descending") << QStringList{"10", "9", "-1", "2.5"} << true << true << mdy
                                             << QStringList{"10", "9", "2.5", "-1"};
        QTest::newRow("digit runs") << QStringList{"item 10", "item 9", "item 100"} << false << true << mdy
                                    << QStringList{"item 9", "item 10", "item 100"};
        // With case folded, A and a tie, so A, the earlier row, stays ahead; the next data row has
        // them the other way round and keeps that order too.
        QTest::newRow("case folded, stable") << QStringList{"b", "A", "a"} << false << false << mdy
                                             << QStringList{"A", "a", "b"};
        QTest::newRow("case folded keeps the earlier first") << QStringList{"b", "a", "A"} << false << false << mdy
                                                             << QStringList{"a", "A", "b"};
        QTest::newRow("empty cells last ascending") << QStringList{"b", "", "a"} << false << true << mdy
                                                    << QStringList{"a", "b", ""};
        QTest::newRow("empty cells first descending") << QStringList{"b", "", "a"} << true << true << mdy
                                                      << QStringList{"", "b", "a"};
        QTest::newRow("dates, month first") << QStringList{"01/05/2024", "", "12/31/2023"} << false << true << mdy
                                            << QStringList{"12/31/2023", "01/05/2024", ""};
        // Unlike the texts above, where descending order brings the empty cell to the front, a
        // column of dates keeps it at the end in both directions.
        QTest::newRow("dates, descending: empty still last")
            << QStringList{"01/05/2024", "", "12/31/2023"} << true << true << mdy
            << QStringList{"01/05/2024", "12/31/2023", ""};
        // Read day first, these are 5 January 2024, 31 December 2023 and 6 January 2024. Read
        // month first, 31/12/2023 would not be a date at all.
        QTest::newRow("dates, day first") << QStringList{"05/01/2024", "31/12/2023", "06/01/2024"} << false << true
                                          << int(DAY_MONTH_YEAR)
                                          << QStringList{"31/12/2023", "05/01/2024", "06/01/2024"};
        QTest::newRow("dates with month names")
            << QStringList{"Jan 5, 2024", "Dec 31, 2023", "Feb 1, 2023"} << false << true << mdy
            << QStringList{"Feb 1, 2023", "Dec 31, 2023", "Jan 5, 2024"};
        QTest::newRow("ISO dates sort as text") << QStringList{"2024-01-05", "", "2023-12-31"} << false << true
                                                << mdy << QStringList{"2023-12-31", "2024-01-05", ""};
        QTest::newRow("ISO dates descending: empty first")
            << QStringList{"2024-01-05", "", "2023-12-31"} << true << true << mdy
            << QStringList{"", "2024-01-05", "2023-12-31"};
        // A date beside a word is compared by its characters, and the digit 0 comes before the
        // letter a.
        QTest::newRow("a date and a word are texts") << QStringList{"apple", "01/05/2024"} << false << true << mdy
                                                     << QStringList{"01/05/2024", "apple"};
    }
    void keyOrder()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, descending);
        QFETCH(bool, caseSensitive);
        QFETCH(int, dateOrder);
        QFETCH(QStringList, shown);
        for (int store : {0, 1}) {
            TableData table;
            table.setCaseSensitiveSort(caseSensitive);
            QVERIFY(grid::loadText(table, m_dir, keyedRows(keys), store));
            sortBy(table, 0, descending ? SortType::Descending : SortType::Ascending, 0,
                   DateOrderingType(dateOrder));
            QVERIFY2(columnShown(table, 0) == shown, qPrintable(columnShown(table, 0).join('|')));
        }
    }

    void unparsedDatesGoLastAscendingFirstDescending()
    {
        // A day that does not exist has a date shape but no time stamp.
        const QStringList keys{"02/30/2024", "01/05/2024", "", "12/31/2023"};
        for (bool descending : {false, true}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, keyedRows(keys)));
            sortBy(table, 0, descending ? SortType::Descending : SortType::Ascending);
            // The impossible date moves with the direction and the empty cell does not: 02/30/2024
            // comes after the two real dates ascending and before them descending, while the empty
            // cell is last both times.
            const QStringList expected = descending
                                             ? QStringList{"02/30/2024", "01/05/2024", "12/31/2023", ""}
                                             : QStringList{"12/31/2023", "01/05/2024", "02/30/2024", ""};
            QCOMPARE(columnShown(table, 0), expected);
        }
    }

    // ---- stability and several keys ----

    void severalKeys_data()
    {
        QTest::addColumn<int>("store");
        QTest::addColumn<QStringList>("ids");
        // Rows (group, name): b x / a y / b y / a x. Sorting by name, then by group.
        QTest::newRow("in memory: the second sort keeps the first's order among ties")
            << 0 << QStringList{"3", "1", "0", "2"};
        QTest::newRow("read-only: every sort starts from the stored order")
            << 1 << QStringList{"1", "3", "0", "2"};
    }
    void severalKeys()
    {
        QFETCH(int, store);
        QFETCH(QStringList, ids);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "b,x,0\na,y,1\nb,y,2\na,x,3\n", store));
        // By name the rows become 0, 3, 1, 2. In memory the sort by group starts from there and
        // takes 3 before 1 among the a rows; the read-only store starts from 0, 1, 2, 3 and takes
        // 1 before 3.
        sortBy(table, 1, SortType::Ascending);
        sortBy(table, 0, SortType::Ascending);
        QCOMPARE(columnShown(table, 2), ids);
    }

    void stableAmongEqualKeys()
    {
        // Equal keys keep their order in both directions.
        for (int store : {0, 1}) {
            for (bool descending : {false, true}) {
                TableData table;
                QVERIFY(grid::loadText(table, m_dir, keyedRows({"x", "y", "x", "y", "x", "", "y", ""}), store));
                sortBy(table, 0, descending ? SortType::Descending : SortType::Ascending);
                // Descending is not the ascending list read backwards, which would be 7, 5, 6, 3,
                // 1, 4, 2, 0: the groups change places, and inside each the row numbers still go
                // up.
                const QStringList expected = descending ? QStringList{"5", "7", "1", "3", "6", "0", "2", "4"}
                                                        : QStringList{"0", "2", "4", "1", "3", "6", "5", "7"};
                QCOMPARE(columnShown(table, 1), expected);
            }
        }
    }

    // ---- axes and transposition ----

    void byRowReordersColumns()
    {
        for (int store : {0, 1}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, "c,a,b\n3,1,2\n", store));
            // Along the row axis, index 0 names a row: its cells c, a, b are the keys and the
            // permutation moves columns, so 3, 1, 2 below must move along with them.
            std::vector<int> indexes = sortIndexes(table, 0, SortType::Ascending, 0, MONTH_DAY_YEAR, true, Axis::Row);
            table.setColOrder(&indexes);
            QCOMPARE(modelText(table), QStringLiteral("a,b,c|1,2,3"));
        }
    }

    void transposedSortReadsStoredRows()
    {
        for (int store : {0, 1}) {
            TableData table;
            // Shown transposed: rows (c,3) (a,1) (b,2); model column 0 is stored row 0.
            QVERIFY(grid::loadText(table, m_dir, "c,a,b\n3,1,2\n", store));
            table.transpose();
            // The index is that of the shown column. After transposing, its keys are the cells of
            // a stored row, and the permutation goes to setRowOrder although it moves stored
            // columns.
            std::vector<int> indexes = sortIndexes(table, 0, SortType::Ascending, 0);
            table.setRowOrder(&indexes);
            QCOMPARE(modelText(table), QStringLiteral("a,1|b,2|c,3"));
        }
    }

    void readOnlySortFollowsTheColumnOrder()
    {
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, "3,b\n1,c\n2,a\n", 1));
        std::vector<int> columns{1, 0}; // column 0 shown is stored column 1
        table.setColOrder(&columns);
        // Column 0 is counted as shown, so the keys are b, c, a. Taking it as stored column 0
        // would sort by 3, 1, 2 and show c,1 first.
        sortBy(table, 0, SortType::Ascending);
        QCOMPARE(modelText(table), QStringLiteral("a,2|b,3|c,1"));
    }

    // ---- cancellation ----

    void cancelFromAnotherThreadStopsTheSort()
    {
        // Enough rows for a few hundred progress checks.
        QStringList keys;
        std::mt19937 rng(7);
        for (int i = 0; i < 200000; ++i)
            keys << QString::number(rng() % 100000);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, keyedRows(keys)));
        const QString before = modelText(table);

        QThread thread;
        // Created without a parent, as moveToThread requires, and deleted through deleteLater when
        // the thread finishes.
        auto* worker = new ReportingWorker;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        // The first report reaches this thread, which cancels as the progress dialog would.
        const std::shared_ptr<bool> flag = worker->flag;
        const std::shared_ptr<QMutex> mutex = worker->mutex;
        // The connection is made before the sort is requested, so the first report cannot be
        // missed. Queued, with this as context, the slot runs in the test's thread once
        // loop.exec() handles events.
        connect(worker, &Worker::updateProgressSignal, this, [flag, mutex] {
            QMutexLocker lock(mutex.get());
            *flag = true;
        }, Qt::QueuedConnection);
        QEventLoop loop;
        bool finished = false;
        // Starts as true so that the check for false below passes only when the signal has brought
        // that answer.
        bool completed = true;
        connect(worker, &TableDataWorker::getSortIndexesFinishedSignal, &loop, [&](bool answer) {
            finished = true;
            completed = answer;
            loop.quit();
        }, Qt::QueuedConnection);
        // The limit is longer than the 10 s the worker may wait, so the loop ends even if no
        // answer comes, and the check of finished then fails.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        std::vector<int> indexes;
        TableDataWorker* sorter = worker;
        // The call is queued to the worker's thread and returns at once. It holds references to
        // indexes and table, which must outlive the sort; waiting for the thread below sees to
        // that.
        QMetaObject::invokeMethod(worker, [sorter, &indexes, &table] {
            sorter->getSortIndexes(&indexes, 0, Axis::Column, SortType::Ascending, 0, MONTH_DAY_YEAR, &table);
        });
        loop.exec();
        // Read before the thread is stopped, because the worker is deleted when the thread
        // finishes.
        const int reports = worker->reports.load();
        // The thread is stopped before any check, because a failing check returns from the test
        // and would destroy a running QThread, which aborts the program.
        thread.quit();
        thread.wait();

        QVERIFY(finished);
        QCOMPARE(completed, false);
        QVERIFY(*flag);
        // The comparator threw at the first report after the cancel, long before the end.
        QCOMPARE(reports, 2);
        QCOMPARE(modelText(table), before);
    }

    void cancelledRequestLeavesTheTable_data()
    {
        QTest::addColumn<int>("store");
        QTest::newRow("in memory") << 0;
        QTest::newRow("read-only") << 1;
    }
    void cancelledRequestLeavesTheTable()
    {
        QFETCH(int, store);
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, keyedRows({"b", "c", "a"}), store));
        const QString before = modelText(table);
        // The flag is already set when the request starts, so the sort is cancelled without
        // depending on timing.
        auto flag = std::make_shared<bool>(true);
        table.setCancelState(flag, std::make_shared<QMutex>());
        std::vector<int> indexes;
        table.getSortIndexes(&indexes, 0, Axis::Column, SortType::Ascending, 0, MONTH_DAY_YEAR, true);
        // The request returns; the caller sees the flag and applies nothing.
        QVERIFY(*flag);
        QVERIFY(indexes.empty());
        QCOMPARE(modelText(table), before);
        // The thread-less worker has no cancel state and sorts as usual.
        QCOMPARE(qlist(sortIndexes(table, 0, SortType::Ascending, 0, MONTH_DAY_YEAR, false)).size(), 3);
    }

    void progressReachesTheCaller()
    {
        TableData table;
        QStringList keys;
        // 7919 is a prime that does not divide 200000, so the keys are all the numbers from 0 to
        // 199999, each once and far from sorted. The largest product, about 1.58 billion, still
        // fits a 32-bit int.
        for (int i = 0; i < 200000; ++i)
            keys << QString::number((i * 7919) % 200000);
        QVERIFY(grid::loadText(table, m_dir, keyedRows(keys)));
        QSignalSpy progress(&table, &TableData::updateProgressSignal);
        std::vector<int> indexes = sortIndexes(table, 0, SortType::Ascending, 0);
        QCOMPARE(indexes.size(), std::size_t(200000));
        for (const QList<QVariant>& report : progress) {
            QVERIFY(report.at(0).toFloat() >= 0.0f);
            QVERIFY(report.at(0).toFloat() <= 1.0f);
        }
    }

    // ---- property tests ----

    void mixedKeysGiveAStablePermutation_data()
    {
        QTest::addColumn<bool>("descending");
        QTest::newRow("ascending") << false;
        QTest::newRow("descending") << true;
    }
    void mixedKeysGiveAStablePermutation()
    {
        QFETCH(bool, descending);
        const int count = 300000;
        const int headers = 3;
        std::mt19937 rng(20240105);
        QStringList keys;
        keys.reserve(count);
        for (int i = 0; i < count; ++i)
            keys << mixedKey(rng);
        const QByteArray csv = keyedRows(keys);
        const SortType type = descending ? SortType::Descending : SortType::Ascending;

        TableData memory;
        QVERIFY(grid::loadText(memory, m_dir, csv, 0));
        const std::vector<int> positions = sortIndexes(memory, 0, type, headers);
        QCOMPARE(int(positions.size()), count);
        QVERIFY(isPermutation(positions));
        // The in-memory form tells where each row goes. Inverted, it lists the row at each
        // position, the form needed to compare neighbours and the one the read-only store returns.
        const std::vector<int> shown = inverted(positions);
        for (int i = 0; i < headers; ++i)
            QCOMPARE(shown[std::size_t(i)], i);

        // Stable: two neighbours that tie (neither goes before the other) keep their order.
        // The rule is not transitive, so a tie can only be judged between neighbours; that
        // includes every run of identical texts that ends up side by side.
        int ties = 0;
        // Starts one past the first body row, so that p - 1 is never a header: with 3 headers the
        // first pair is positions 3 and 4.
        for (int p = headers + 1; p < count; ++p) {
            const int a = shown[std::size_t(p - 1)];
            const int b = shown[std::size_t(p)];
            if (compareCellValues(keys.at(a), keys.at(b), descending)
                || compareCellValues(keys.at(b), keys.at(a), descending))
                continue;
            ++ties;
            QVERIFY2(a < b, qPrintable(keys.at(a) + QLatin1String(" / ") + keys.at(b)));
        }
        // Guards the test itself: without plenty of ties the stability check above would have
        // proved little.
        QVERIFY(ties > count / 2);
        // The read-only store reads the same keys in the same (stored) order: its permutation
        // lists the rows that the in-memory form moves.
        TableData readOnly;
        QVERIFY(grid::loadText(readOnly, m_dir, csv, 1));
        QCOMPARE(sortIndexes(readOnly, 0, type, headers), shown);
    }

    void keysWithAStrictOrderMatchAStableSort()
    {
        // Without the cycle the rule is a strict weak order, and the sort must give exactly the
        // standard library's stable sort of the texts.
        const int count = 200000;
        std::mt19937 rng(99);
        QStringList keys;
        for (int i = 0; i < count; ++i) {
            switch (rng() % 4) {
            case 0:
                keys << QString::number(int(rng() % 5000) - 2500);
                break;
            case 1:
                keys << QStringLiteral("name %1").arg(rng() % 500);
                break;
            case 2:
                keys << QString();
                break;
            default:
                keys << QStringLiteral("%1%2")
                            .arg(QChar(char16_t(u'a' + rng() % 26)))
                            .arg(QChar(char16_t(u'a' + rng() % 26)));
            }
        }
        for (bool descending : {false, true}) {
            std::vector<int> expected(static_cast<std::size_t>(count));
            std::iota(expected.begin(), expected.end(), 0);
            std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                return compareCellValues(keys.at(a), keys.at(b), descending);
            });
            TableData table;
            // The read-only store is loaded here because its permutation lists rows by position,
            // just as the sorted list of row numbers does, so the two compare without inverting.
            QVERIFY(grid::loadText(table, m_dir, keyedRows(keys), 1));
            QVERIFY(sortIndexes(table, 0, descending ? SortType::Descending : SortType::Ascending, 0) == expected);
        }
    }

    // Columns whose keys are all of one kind (numbers, natural texts, leading-zero texts, each
    // with empty cells) are sorted through their distinct keys; the order must be exactly the
    // standard library's stable sort, with every kind of tie.
    void singleKindColumnsMatchAStableSort_data()
    {
        QTest::addColumn<QStringList>("pool");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("encoding");
        // Several texts write one value, such as 1, 1.0, 1e0 and 1E0, or 1e3 and 1,000, to bring
        // ties between rows whose texts differ.
        const QStringList numbers{"1", "1.0", "1e0", "1E0", "-0", "0.0", "-2.5", "-10", "-5", "1e3", "1,000",
                                  "999.5", " 7", "  7", "3", "-0.001", ""};
        const QStringList texts{"item 9", "item 09", "item 10", "Apple", "apple", "APPLE", "  ", "   ", " b",
                                "b", "a1b", "a01b", "a1c", "1.5.3", "x_1", "!x", "zeta", "v2.10", "v2.9", ""};
        const QStringList zeros{"007", "0", "00", "01", "0a", " 0", "0 ", "000", ""};
        QTest::newRow("numbers") << numbers << true << int(EncodingType::UTF8);
        // All the keys are ASCII, so the file has the same bytes as for UTF-8 and only the
        // encoding asked of the loader differs.
        QTest::newRow("numbers, Latin-1 file") << numbers << true << int(EncodingType::ISO_8859_1);
        QTest::newRow("natural texts, case folded") << texts << false << int(EncodingType::UTF8);
        QTest::newRow("natural texts, case kept") << texts << true << int(EncodingType::UTF8);
        QTest::newRow("leading zeros") << zeros << true << int(EncodingType::UTF8);
    }
    void singleKindColumnsMatchAStableSort()
    {
        QFETCH(QStringList, pool);
        QFETCH(bool, caseSensitive);
        QFETCH(int, encoding);
        const int count = 5000;
        std::mt19937 rng(31);
        QStringList keys;
        for (int i = 0; i < count; ++i)
            keys << pool.at(int(rng() % pool.size()));
        const QString path = m_dir.filePath(QStringLiteral("kinds.csv"));
        // One file serves all four loads below, two stores by two directions.
        QVERIFY(testing::writeAll(path, keyedRows(keys)));
        for (int store : {0, 1}) {
            for (bool descending : {false, true}) {
                std::vector<int> expected(static_cast<std::size_t>(count));
                std::iota(expected.begin(), expected.end(), 0);
                // Folding case in the reference is done by lowering both texts before the
                // comparison; the table gets the same choice through setCaseSensitiveSort.
                std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                    const QString& x = keys.at(a);
                    const QString& y = keys.at(b);
                    return caseSensitive ? compareCellValues(x, y, descending)
                                         : compareCellValues(x.toLower(), y.toLower(), descending);
                });
                TableData table;
                table.setCaseSensitiveSort(caseSensitive);
                QVERIFY(testing::loadAndWait(table, path, false, store, QStringLiteral(","), encoding));
                std::vector<int> indexes =
                    sortIndexes(table, 0, descending ? SortType::Descending : SortType::Ascending, 0);
                if (store == 0)
                    indexes = inverted(indexes);
                QVERIFY2(indexes == expected, store ? "read-only" : "in memory");
            }
        }
    }

    // A column of numbers (with every form a number takes, negative zero, ties and empty cells)
    // read through a row order that an earlier sort left: exactly the standard library's stable
    // sort of the shown texts.
    void numberColumnsMatchAStableSort()
    {
        const int count = 60000;
        std::mt19937 rng(7);
        // "0" alone reads as a leading-zero text, which would make the column one of mixed kinds.
        const QStringList forms{"-0", "0.0", "1e3", "1000", "1,000", "7", "-2.5", "1E-5", ""};
        QStringList keys;
        for (int i = 0; i < count; ++i) {
            switch (rng() % 6) {
            case 0:
                keys << forms.at(int(rng() % forms.size()));
                break;
            case 1:
                // Adding 1 before the sign is applied keeps 0 out: the values run from 1 to
                // 1000000 and from -1 to -1000000.
                keys << QString::number((int(rng() % 1000000) + 1) * (rng() % 2 ? 1 : -1));
                break;
            case 2:
                // With two decimals a zero is written 0.00, not 0.
                keys << QString::number(double(int(rng() % 20000000) - 10000000) / 100.0, 'f', 2);
                break;
            case 3:
                keys << QString::number(double(rng()) * 1e-3, 'g', 12);
                break;
            case 4:
                // The values stay within 49e299 in size, well inside the range of a double, and
                // their exponents go down to -300.
                keys << QStringLiteral("%1e%2").arg((int(rng() % 49) + 1) * (rng() % 2 ? 1 : -1)).arg(int(rng() % 600) - 300);
                break;
            default:
                keys << QString::number(int(rng() % 50) + 1); // many ties
            }
        }
        // Checks the precondition of the test: one key of another kind would make the column one
        // of mixed kinds, and the sort of a pure number column would go untested.
        for (const QString& key : keys) {
            const CellSortKey::Kind kind = CellSortKey(key).kind;
            QVERIFY2(kind == CellSortKey::Kind::Number || kind == CellSortKey::Kind::Empty, qPrintable(key));
        }
        for (bool descending : {false, true}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, keyedRows(keys), 0));
            // The second column numbers the rows: sorting it descending reverses them.
            sortBy(table, 1, SortType::Descending);
            // The second column runs from 0 to 59999, so sorting it descending shows the rows in
            // reverse. The in-memory sort below starts from that order, so the reference is built
            // from the reversed keys and its row numbers are positions shown.
            QStringList shownKeys = keys;
            std::reverse(shownKeys.begin(), shownKeys.end());
            QCOMPARE(columnShown(table, 0).first(), shownKeys.first());
            std::vector<int> expected(static_cast<std::size_t>(count));
            std::iota(expected.begin(), expected.end(), 0);
            std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                return compareCellValues(shownKeys.at(a), shownKeys.at(b), descending);
            });
            const std::vector<int> positions =
                sortIndexes(table, 0, descending ? SortType::Descending : SortType::Ascending, 0);
            QVERIFY(inverted(positions) == expected);
        }
    }

    // A sort on several threads (the keys read in slices, numbers sorted in radix passes split
    // across threads) gives the order of one thread, which the tests above hold to the standard
    // library's stable sort: ties, empty cells, headers, both directions, both stores.
    void threadedSortMatchesOneThread_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("numbers, ties and empty cells") << 0;
        QTest::newRow("mixed kinds") << 1;
        QTest::newRow("natural texts") << 2;
        QTest::newRow("dates") << 3;
    }
    void threadedSortMatchesOneThread()
    {
        QFETCH(int, kind);
        const int count = 4000;
        std::mt19937 rng(1234 + unsigned(kind));
        const QStringList forms{"-0", "0.0", "1e3", "1000", "7", "-2.5", "1E-5", "", "", "12"};
        // Row 0 is a word. With headers at 0 it is sorted along with the body and mixes the kinds;
        // with headers at 1 it stays in place and the body keeps its own kinds.
        QStringList keys{QStringLiteral("header")};
        for (int i = 1; i < count; ++i) {
            switch (kind) {
            // The quarters are shifted by 0.125, so they run from -499.875 to 499.875 and no value
            // is whole, let alone 0.
            case 0:
                // Never "0", a leading-zero text that would make the kinds mixed.
                keys << (rng() % 3 ? QString::number(double(int(rng() % 4000) - 2000) / 4.0 + 0.125)
                                   : forms.at(int(rng() % forms.size())));
                break;
            case 1:
                keys << mixedKey(rng);
                break;
            case 2:
                keys << QStringLiteral("item %1").arg(rng() % 200);
                break;
            default:
                // Month and day have no padding here, so 3/7/2015 can stand beside 12/28/2024, and
                // about one cell in ten is empty.
                keys << (rng() % 10 ? QStringLiteral("%1/%2/20%3").arg(1 + rng() % 12).arg(1 + rng() % 28).arg(10 + rng() % 15)
                                    : QString());
            }
        }
        const QByteArray csv = keyedRows(keys);
        for (int store : {0, 1}) {
            TableData table;
            QVERIFY(grid::loadText(table, m_dir, csv, store));
            for (int headers : {0, 1}) {
                for (bool descending : {false, true}) {
                    const SortType type = descending ? SortType::Descending : SortType::Ascending;
                    // One thread gives the reference for this store, header count and direction;
                    // the workers below differ from it in sortThreads alone.
                    TableDataWorker one;
                    one.sortThreads = 1;
                    std::vector<int> expected;
                    one.getSortIndexes(&expected, 0, Axis::Column, type, headers, MONTH_DAY_YEAR, &table);
                    QCOMPARE(int(expected.size()), count);
                    if (kind == 0 && headers == 1) {
                        // Numbers under a text header: exactly the stable sort of the body.
                        std::vector<int> sorted(static_cast<std::size_t>(count));
                        std::iota(sorted.begin(), sorted.end(), 0);
                        // Starting at begin() + 1 leaves the header row first, as a header count
                        // of 1 does in the table.
                        std::stable_sort(sorted.begin() + 1, sorted.end(), [&](int a, int b) {
                            return compareCellValues(keys.at(a), keys.at(b), descending);
                        });
                        QVERIFY(store ? expected == sorted : inverted(expected) == sorted);
                    }
                    // The 4000 rows split evenly between 2 threads but not between 3 or 7, so
                    // slices of unequal length come up as well as equal ones.
                    for (int threads : {2, 3, 7}) {
                        TableDataWorker many;
                        many.sortThreads = threads;
                        std::vector<int> indexes;
                        many.getSortIndexes(&indexes, 0, Axis::Column, type, headers, MONTH_DAY_YEAR, &table);
                        QVERIFY2(indexes == expected, qPrintable(QStringLiteral("store %1, %2 headers, %3 threads")
                                                                      .arg(store)
                                                                      .arg(headers)
                                                                      .arg(threads)));
                    }
                }
            }
        }
    }

    void dateColumnProperty()
    {
        const int count = 100000;
        std::mt19937 rng(2023);
        QStringList keys;
        std::vector<qint64> days;
        const QDate base(1990, 1, 1);
        for (int i = 0; i < count; ++i) {
            if (rng() % 10 == 0) {
                keys << QString();
                // -1 marks an empty cell; no date can give it, since day numbers count from 0 at
                // the base date.
                days.push_back(-1);
                continue;
            }
            // About 90,000 dates fall on 15,000 days, so a day comes up about six times and ties
            // are common.
            const QDate date = base.addDays(qint64(rng() % 15000));
            keys << date.toString(QStringLiteral("MM/dd/yyyy"));
            days.push_back(base.daysTo(date));
        }
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, keyedRows(keys)));
        for (bool descending : {false, true}) {
            std::vector<int> expected(static_cast<std::size_t>(count));
            std::iota(expected.begin(), expected.end(), 0);
            std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                // An empty a is tested first, so two empty cells tie. With the tests swapped each
                // would go before the other, which std::stable_sort does not allow. Both tests
                // come before the direction is looked at, which keeps empty cells last in both.
                if (days[std::size_t(a)] < 0)
                    return false;
                if (days[std::size_t(b)] < 0)
                    return true;
                const qint64 da = days[std::size_t(a)];
                const qint64 db = days[std::size_t(b)];
                return descending ? da > db : da < db;
            });
            const std::vector<int> positions =
                sortIndexes(table, 0, descending ? SortType::Descending : SortType::Ascending, 0);
            QVERIFY(inverted(positions) == expected);
        }
    }

    // ---- rows rearranged in storage ----

    void sortRowsInStorage_data()
    {
        // Entry i is the new position of row i: in the forward cycle row 0 goes to 1 and row 4 to
        // 0. The shapes differ in their cycles, from rows that stay put through swaps of two to
        // one cycle through every row.
        QTest::addColumn<QList<int>>("indexes");
        QTest::newRow("identity") << QList<int>{0, 1, 2, 3};
        QTest::newRow("reversed") << QList<int>{5, 4, 3, 2, 1, 0};
        QTest::newRow("one cycle forward") << QList<int>{1, 2, 3, 4, 0};
        QTest::newRow("one cycle backward") << QList<int>{4, 0, 1, 2, 3};
        QTest::newRow("swaps") << QList<int>{1, 0, 3, 2, 5, 4};
        std::mt19937 rng(5);
        for (int k = 0; k < 3; ++k) {
            QList<int> p(40);
            std::iota(p.begin(), p.end(), 0);
            // std::shuffle may use the generator differently from one standard library to another,
            // so the permutations can differ between platforms but repeat within one.
            std::shuffle(p.begin(), p.end(), rng);
            QTest::addRow("random %d", k) << p;
        }
    }
    void sortRowsInStorage()
    {
        QFETCH(QList<int>, indexes);
        const int n = int(indexes.size());
        QByteArray csv;
        // Every third row has a third cell, so rows of different lengths change places and both
        // have to arrive whole.
        for (int i = 0; i < n; ++i)
            csv += "r" + QByteArray::number(i) + ",x" + QByteArray::number(i)
                   + (i % 3 ? QByteArray() : QByteArray(",long cell text of this row")) + "\n";
        TableData table;
        QVERIFY(grid::loadText(table, m_dir, csv));
        // The rearranging works on the editable container itself, so the default load has to give
        // that kind; the cast checks it.
        auto* store = qobject_cast<EditableDataContainer*>(table.container());
        QVERIFY(store);
        const QString before = grid::containerText(table);

        std::vector<int> order = vec(indexes);
        // Interrupted after every possible number of steps, then undone.
        for (int steps = 0; steps <= n; ++steps) {
            StepCancellingWorker worker;
            worker.cancelAtCheck = steps;
            QSignalSpy finished(&worker, &TableDataWorker::sortRowsFinishedSignal);
            worker.sortRowsEditable(&order, store);
            QCOMPARE(finished.count(), 1);
            const bool completed = finished.at(0).at(0).toBool();
            // The sort makes one check per row, numbered from 0. With 4 rows, steps = 2 cancels at
            // the third check and leaves sortCancelIndex at 2; steps = 4 is not reached during the
            // sort, and INT_MAX then stands for no cancellation.
            QCOMPARE(completed, steps == n);
            QCOMPARE(worker.sortCancelIndex, completed ? INT_MAX : steps);
            if (completed) {
                for (int i = 0; i < n; ++i)
                    QCOMPARE(table.getDataRaw(order[std::size_t(i)], 0).toString(), QStringLiteral("r%1").arg(i));
                QVERIFY(worker.savedRows.isEmpty());
            }
            // The undo is tried after complete sorts too. The test does not clear the cancel flag
            // set above, yet the undo has to run through and report true.
            worker.unsortRowsEditable(&order, store);
            QCOMPARE(finished.count(), 2);
            QCOMPARE(finished.at(1).at(0).toBool(), true);
            QCOMPARE(worker.sortCancelIndex, INT_MAX);
            QVERIFY(worker.savedRows.isEmpty());
            QCOMPARE(grid::containerText(table), before);
        }
    }

    void resetSortStateClearsBothWorkers()
    {
        SortProbeData table;
        // Both workers get leftovers of a cancelled sort, a stop index and one saved row, so a
        // reset that reached just one of them would fail the checks below.
        for (TableDataWorker* worker : {table.worker, table.directWorker}) {
            worker->sortCancelIndex = 3;
            worker->savedRows.insert(1, {CharVec("x", 1)});
        }
        table.resetSortState();
        for (TableDataWorker* worker : {table.worker, table.directWorker}) {
            QCOMPARE(worker->sortCancelIndex, INT_MAX);
            QVERIFY(worker->savedRows.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestSort)
#include "test_sort.moc"
