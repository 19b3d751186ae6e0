/*
 * Runs the pivot worker over small in-memory tables and checks the groups, measures and header
 * sets it hands back. A case builds a Table from CSV bytes or from a text with | between its rows,
 * pivotRequest turns model columns into a request, and run calls the worker in the test's own
 * thread and takes the result from the finished signal. Results are compared with figures written
 * by hand, with the statistics worker on the same column, with a sorted copy of the values, or
 * with a run on one thread.
 */
#include "analysis_fixture.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/PivotTableWidgetWorker.h"
#include "analysis/StatisticsWidgetWorker.h"
#include "core/NumberUtils.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using analysistest::Table;

namespace {

// Answers that a full second has gone by whenever it is asked, so progress reports that wait for
// time to pass need not wait. The cancel test sets its flag from inside such a report and would
// otherwise hang on the speed of the machine.
class EagerPivotWorker : public PivotTableWidgetWorker
{
public:
    using PivotTableWidgetWorker::PivotTableWidgetWorker;

protected:
    qint64 msSinceProgressReport() const override { return 1000; }
};

// Takes model columns and stores them twice: as raw columns for reading the cells, and unchanged
// in the configuration. The request borrows the table's data by pointer, so the table must outlive
// the run. Header rows and number format are copied here, so a test that changes them on the model
// must do so before calling this, or build a new request.
PivotRequest pivotRequest(Table& table, std::vector<int> left, std::vector<int> top, std::vector<int> data)
{
    PivotRequest request;
    request.tableData = &table.model->tableData();
    const TableData& store = table.model->tableData();
    for (int c : left)
        request.rawLeft.push_back(store.rawColFromModelCol(c, false));
    for (int c : top)
        request.rawTop.push_back(store.rawColFromModelCol(c, false));
    for (int c : data)
        request.rawData.push_back(store.rawColFromModelCol(c, false));
    // Moved only now, because the loops above still read these lists.
    request.config.left_header_cols = std::move(left);
    request.config.top_header_cols = std::move(top);
    request.config.data_cols = std::move(data);
    request.headerRows = table.model->num_header_rows;
    const auto [decimal, group] = numberSeparators(int(table.model->number_format));
    request.decimalSeparator = decimal;
    request.groupSeparator = group;
    return request;
}

// The worker is called directly, so its signal has reached the spy by the time the call returns
// and no event loop is needed. Each call makes its own spy, which lets one worker serve several
// runs. Returns null, leaving completed untouched, unless the signal came exactly once; the result
// of an incomplete run is still returned.
PivotResultPtr run(PivotTableWidgetWorker& worker, const PivotRequest& request, bool* completed = nullptr)
{
    QSignalSpy finished(&worker, &PivotTableWidgetWorker::finishedSignal);
    worker.computePivotTableData(request);
    if (finished.count() != 1)
        return {};
    if (completed)
        *completed = finished.first().at(0).toBool();
    return finished.first().at(1).value<PivotResultPtr>();
}

// The Sum the statistics worker finds in one column of the table.
double statisticsSum(Table& table, int col)
{
    // Uses the same data, header rows and separators as pivotRequest, so the two workers can
    // differ only in how they read and add the cells.
    StatisticsWidgetWorker worker;
    StatisticsParams params;
    params.tableData = &table.model->tableData();
    params.rawColumns = {table.model->tableData().rawColFromModelCol(col, false)};
    params.headerRows = table.model->num_header_rows;
    const auto [decimal, group] = numberSeparators(int(table.model->number_format));
    params.decimalSeparator = decimal;
    params.thousandsSeparator = group;
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    worker.computeStatistics(params);
    return finished.first().at(1).value<std::vector<ColumnStatistics>>().at(0).sum;
}

// Each group's key as one text, left parts before top ones, in the order the result holds them:
// North and 2024 give "North/2024", an empty region with 10 gives "/10".
QStringList keys(const PivotResult& result)
{
    QStringList out;
    for (const auto& entry : result.values)
        out << QStringList(entry.first.begin(), entry.first.end()).join(QLatin1Char('/'));
    return out;
}

// Keeps the order of the tuples, since that order is part of what the tests check. A tuple of one
// empty text stays in the list as an empty entry.
QStringList sets(const std::vector<std::vector<QString>>& set)
{
    QStringList out;
    for (const auto& tuple : set)
        out << QStringList(tuple.begin(), tuple.end()).join(QLatin1Char('/'));
    return out;
}

// Every group with every measure to the last bit (17 digits tell doubles apart, and -0 from 0),
// then the header sets.
QString exactly(const PivotResult& result)
{
    const auto bits = [](double v) { return QString::number(v, 'g', 17); };
    QStringList out;
    for (const auto& [key, stats] : result.values) {
        // A line is the key and a colon, then six figures for each data column: sum, mean, median,
        // count, variance and standard deviation.
        QStringList line{QStringList(key.begin(), key.end()).join(QLatin1Char('/')) + QLatin1Char(':')};
        for (const StatParams& s : stats)
            line << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(bits(s.sum), bits(s.mean), bits(s.median), QString::number(s.count), bits(s.variance),
                             bits(s.std_dev));
        out << line.join(QLatin1Char(' '));
    }
    out << QStringLiteral("left: ") + sets(result.leftSets).join(QLatin1Char('|'));
    out << QStringLiteral("top: ") + sets(result.topSets).join(QLatin1Char('|'));
    return out.join(QLatin1Char('\n'));
}

// Region, City, Year, Sales, Units: regions differing in case and empty, numbers of several
// kinds among texts and empty cells, and sums that come out differently when the numbers of a
// group are added in another order (1e16 + 1 - 1e16).
QByteArray mixedSales()
{
    static const char* const regions[] = {"North", "north", "South", ""};
    static const char* const cities[] = {"Oslo", "Porto", "", "Oslo "};
    static const char* const sales[] = {"1e16", "1",   "-1e16",       "0.1", "",   "0.2",
                                        "n/a",  "$12", "\"1,234.5\"", "0.3", "-0", "7"};
    static const char* const units[] = {"3", "x", "", "2", "5 €", "1"};
    QByteArray bytes = "Region,City,Year,Sales,Units\n";
    // The city changes every three rows and the sales repeat every twelve, so "Oslo" gets 1e16, 1
    // and -1e16 in each round. Added as doubles in that order they give 0, because 1e16 + 1 rounds
    // back to 1e16; with the two large ones added first they give 1. "Oslo " with its trailing
    // space is another city.
    for (int i = 0; i < 60; ++i)
        bytes += QByteArray(regions[i % 4]) + ',' + cities[(i / 3) % 4] + ',' + QByteArray::number(2020 + i % 3 * 2) +
                 ',' + sales[i % 12] + ',' + units[i % 6] + '\n';
    return bytes;
}

} // namespace

class TestPivotGrouping : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The spies store signal arguments as variants, and value<>() can
    // only give them back if the types are known to Qt's meta-object system.
    void initTestCase()
    {
        qRegisterMetaType<PivotResultPtr>("PivotResultPtr");
        qRegisterMetaType<PivotTableConfig>("PivotTableConfig");
        qRegisterMetaType<std::vector<ColumnStatistics>>("std::vector<ColumnStatistics>");
    }

    // What a data cell adds to its group's sum (dot-decimal table).
    void dataTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("sum");
        // 1 where the text reads as a number, 0 where it does not; it tells a sum of 0 from no
        // number at all.
        QTest::addColumn<int>("values");
        QTest::newRow("grouped") << "\"1,234.5\"" << 1234.5 << 1;
        QTest::newRow("dollar") << "$12" << 12.0 << 1;
        QTest::newRow("euro") << "€5" << 5.0 << 1;
        QTest::newRow("euro after") << "5 €" << 5.0 << 1;
        QTest::newRow("negative") << "-3" << -3.0 << 1;
        QTest::newRow("exponent") << "1e3" << 1000.0 << 1;
        // From here on the texts are no numbers in a dot-decimal table. A comma must set off
        // groups of three digits, so "1,23" is read neither as 1.23 nor as 123, and "12,34,567"
        // not as 1234567.
        QTest::newRow("short group") << "\"1,23\"" << 0.0 << 0;
        QTest::newRow("uneven groups") << "\"12,34,567\"" << 0.0 << 0;
        QTest::newRow("empty") << "" << 0.0 << 0;
        QTest::newRow("word") << "n/a" << 0.0 << 0;
    }

    void dataTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, sum);
        QFETCH(int, values);
        auto table = Table::fromBytes("k,v\ng," + text.toUtf8() + "\n");
        QVERIFY(table->loaded);
        PivotTableWidgetWorker worker;
        const PivotResultPtr result = run(worker, pivotRequest(*table, {0}, {}, {1}));
        QVERIFY(result);
        const StatParams stats = result->values.at({QStringLiteral("g")}).at(0);
        // The count is of rows, so it is 1 even for an empty cell or a word.
        QCOMPARE(stats.count, 1);
        QCOMPARE(stats.sum, sum);
        // Without a number the mean is 0, not the NaN that 0 / 0 would give.
        QCOMPARE(stats.mean, values ? sum : 0.0);
    }

    // The measures: the mean and variance over the numbers found, the count over the rows.
    void measures()
    {
        Table table(QStringLiteral("k,v|a,4|a,n/a|a,8|b,2|b,4|b,4|b,4|b,5|b,5|b,7|b,9|c,3|c,1|c,2|d,x"));
        QVERIFY(table.loaded);
        PivotTableWidgetWorker worker;
        const PivotResultPtr result = run(worker, pivotRequest(table, {0}, {}, {1}));
        QVERIFY(result);
        // Three rows but two numbers: the mean is 12 / 2 = 6, and the variance ((4 - 6)² + (8 -
        // 6)²) / 2 = 4. Dividing by the count of rows would give a mean of 4.
        const StatParams a = result->values.at({QStringLiteral("a")}).at(0);
        QCOMPARE(a.count, 3);
        QCOMPARE(a.sum, 12.0);
        QCOMPARE(a.mean, 6.0);
        QCOMPARE(a.median, 6.0);
        QCOMPARE(a.variance, 4.0);
        QCOMPARE(a.std_dev, 2.0);
        // The squared distances from 5 add up to 9 + 1 + 1 + 1 + 0 + 0 + 4 + 16 = 32, and 32 / 8 =
        // 4: the variance divides by n, not by n - 1.
        const StatParams b = result->values.at({QStringLiteral("b")}).at(0);
        QCOMPARE(b.count, 8);
        QCOMPARE(b.mean, 5.0);
        QCOMPARE(b.variance, 4.0);
        QCOMPARE(b.std_dev, 2.0);
        // The values come as 3, 1, 2, so the middle one by position would be 1; by rank it is 2.
        QCOMPARE(result->values.at({QStringLiteral("c")}).at(0).median, 2.0);
        // A group without a single number still exists, with its row counted and its measures at
        // 0.
        const StatParams d = result->values.at({QStringLiteral("d")}).at(0);
        QCOMPARE(d.count, 1);
        QCOMPARE(d.sum, 0.0);
        QCOMPARE(d.variance, 0.0);
    }

    // The median, to the bit, is the one a sort of the values as they came gives: the middle
    // ranks selected, or sorted when zeros of both signs could meet there.
    void medianAsASortGivesIt_data()
    {
        QTest::addColumn<QList<double>>("values");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("one") << QList<double>{7};
        QTest::newRow("odd, repeated") << QList<double>{5, 1, 5, 3, 5};
        // Sorted this is -2, 1, 4, 8, so the median lies halfway between 1 and 4, at 2.5.
        QTest::newRow("even") << QList<double>{4, -2, 8, 1};
        QTest::newRow("infinities") << QList<double>{inf, -inf, 2, inf};
        QTest::newRow("negative zeros") << QList<double>{-0.0, 3, -0.0, -1};
        QTest::newRow("zeros of both signs") << QList<double>{0.0, -0.0, 1, -0.0, 0.0, -1};
        // A selection would put 0 in the middle where the sort of these puts -0.
        QTest::newRow("both zeros in the middle")
            << QList<double>{1, -0.0, 1,    0.0,  1,   1,  -0.0, 0.0, -0.0, -1,   0.0,  0.0, 1,   -1,  -0.0, -0.0,
                             1, -1,   -0.0, -0.0, 0.0, -1, -0.0, 1,   0.0,  -0.0, -0.0, 1,   0.0, 0.0, -1};
    }

    void medianAsASortGivesIt()
    {
        QFETCH(QList<double>, values);
        // Both copies start in the order the values came. That matters for zeros: -0 and 0 compare
        // equal, so where a sort leaves each of them depends on the order it was given.
        std::vector<double> sorted(values.begin(), values.end());
        std::sort(sorted.begin(), sorted.end());
        std::vector<double> measured(values.begin(), values.end());
        const double median = PivotTableWidgetWorker::measures(measured, int(values.size())).median;
        const double expected = percentile(sorted, 50);
        // The signs are compared on their own because -0 == 0 holds, and the comparison below
        // would let a wrong sign through.
        QCOMPARE(std::signbit(median), std::signbit(expected));
        QCOMPARE(median, expected);
    }

    // Groups by exact text, an empty header cell included; the header sets follow the table's
    // row sort (numbers by value); hidden rows are not counted.
    void groupsAndHeaderSets()
    {
        Table table(QStringLiteral("Region,Year,Sales|North,2024,1|north,2024,2|,10,4|North,9,8|South,2024,16|"
                                   "South,9,32"));
        QVERIFY(table.loaded);
        // Rows are counted with the header as row 0, so this hides "South,9,32"; no South/9 group
        // may appear below.
        table.model->setHiddenRows({6}, true);
        PivotTableWidgetWorker worker;
        const PivotResultPtr result = run(worker, pivotRequest(table, {0}, {1}, {2}));
        QVERIFY(result);
        // The groups come in plain text order: "2024" before "9", and capitals before small
        // letters. The header sets below are ordered differently.
        QCOMPARE(keys(*result), QStringList({"/10", "North/2024", "North/9", "South/2024", "north/2024"}));
        // Ascending as the table sorts rows: case-sensitive by default, empty cells last.
        QCOMPARE(sets(result->leftSets), QStringList({"North", "South", "north", ""}));
        // By value; as texts these would come as 10, 2024, 9.
        QCOMPARE(sets(result->topSets), QStringList({"9", "10", "2024"}));
        QCOMPARE(result->values.at({QStringLiteral("North"), QStringLiteral("9")}).at(0).sum, 8.0);

        // Without header rows the first row is a group of its own.
        table.model->num_header_rows = 0;
        // The request has to be built again, since the earlier one holds a header row count of 1.
        const PivotResultPtr all = run(worker, pivotRequest(table, {0}, {}, {2}));
        QVERIFY(all->values.count({QStringLiteral("Region")}) == 1);
    }

    // A hidden header row is counted alike in the pivot and in the statistics.
    void hiddenHeaderRowCountsAlike()
    {
        Table table(QStringLiteral("k,v|A,1|A,2"));
        QVERIFY(table.loaded);
        // The header still uses up the one header row while hidden. If header rows were counted
        // among the visible rows only, "A,1" would be skipped in its place and the sum would be 2,
        // not 3.
        table.model->setHiddenRows({0}, true);
        PivotTableWidgetWorker worker;
        const PivotResultPtr result = run(worker, pivotRequest(table, {0}, {}, {1}));
        QCOMPARE(result->values.size(), std::size_t(1));
        QCOMPARE(result->values.at({QStringLiteral("A")}).at(0).sum, 3.0);
        QCOMPARE(statisticsSum(table, 1), 3.0);
    }

    // A comma-decimal table reads its numbers in its own format, as the statistics do.
    void commaDecimalTableAgrees()
    {
        auto table = Table::fromBytes("k,v\ng,\"1,5\"\ng,1.234\n");
        QVERIFY(table->loaded);
        // Set before the request is built, which takes its separators from it. "1,5" now reads as
        // 1.5 and 1.234 as 1234, together 1235.5; the fields of the file are still split at
        // commas, hence the quotes in the input.
        table->model->number_format = COMMA_DECIMAL;
        PivotTableWidgetWorker worker;
        const PivotResultPtr result = run(worker, pivotRequest(*table, {0}, {}, {1}));
        QVERIFY(result);
        QCOMPARE(result->values.at({QStringLiteral("g")}).at(0).sum, 1235.5);
        QCOMPARE(statisticsSum(*table, 1), 1235.5);
    }

    // Several threads read slices of the rows and measure shares of the groups: every group,
    // measure and header set comes out as one thread reading row after row makes it.
    void severalThreadsAsOne_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("headerRows");
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<QList<int>>("top");
        QTest::addColumn<QList<int>>("data");
        QTest::addColumn<QList<int>>("hidden");
        const QByteArray sales = mixedSales();
        QTest::newRow("one left") << sales << 1 << QList<int>{0} << QList<int>{} << QList<int>{3} << QList<int>{};
        QTest::newRow("several left, two data")
            << sales << 1 << QList<int>{0, 1} << QList<int>{} << QList<int>{3, 4} << QList<int>{};
        QTest::newRow("one top") << sales << 1 << QList<int>{} << QList<int>{1} << QList<int>{3} << QList<int>{};
        QTest::newRow("left and several top")
            << sales << 1 << QList<int>{0} << QList<int>{1, 2} << QList<int>{3, 4} << QList<int>{};
        // Region and City hold no numbers, so these groups are measured over rows alone.
        QTest::newRow("texts as data") << sales << 1 << QList<int>{2} << QList<int>{} << QList<int>{0, 1}
                                       << QList<int>{};
        // Hides the header, a lone row, two runs and row 60, which is the last, as the header is
        // row 0 and 60 data rows follow.
        QTest::newRow("hidden rows") << sales << 1 << QList<int>{0} << QList<int>{1} << QList<int>{3}
                                     << QList<int>{0, 2, 3, 17, 18, 19, 60};
        QTest::newRow("no header row") << sales << 0 << QList<int>{0} << QList<int>{2} << QList<int>{3} << QList<int>{};
        // Invalid UTF-8 reads as U+FFFD: different bytes, one text, one group.
        QTest::newRow("bytes that read alike") << QByteArray("k,v\n\xff,1e16\n\xfe,1\n\xff,-1e16\nok,2\n\xfe,3\n") << 1
                                               << QList<int>{0} << QList<int>{} << QList<int>{1} << QList<int>{};
    }

    void severalThreadsAsOne()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, headerRows);
        QFETCH(QList<int>, left);
        QFETCH(QList<int>, top);
        QFETCH(QList<int>, data);
        QFETCH(QList<int>, hidden);
        auto loaded = Table::fromBytes(table, headerRows);
        QVERIFY(loaded->loaded);
        if (!hidden.isEmpty())
            loaded->model->setHiddenRows(std::vector<int>(hidden.begin(), hidden.end()), true);
        PivotRequest request =
            pivotRequest(*loaded, {left.begin(), left.end()}, {top.begin(), top.end()}, {data.begin(), data.end()});
        PivotTableWidgetWorker worker;
        // The run on one thread is the yardstick for the others.
        request.threads = 1;
        const PivotResultPtr one = run(worker, request);
        // With a single group there would be nothing to share out among threads when measuring.
        QVERIFY(one && one->values.size() > 1);
        // 60 rows divide evenly by 2 and 4 but not by 7, and the table of odd bytes has fewer rows
        // than 7.
        for (const int threads : {2, 4, 7}) {
            request.threads = threads;
            const PivotResultPtr many = run(worker, request);
            QVERIFY(many);
            QCOMPARE(exactly(*many), exactly(*one));
        }
    }

    // A cancel at any stage ends the run incomplete, without an exception.
    void cancelAtEveryStage_data()
    {
        // The cancel is set at the first progress report whose sub-range starts at this value or
        // later: 0 takes the very first report, 70 lets those of the earlier work pass.
        QTest::addColumn<int>("stageShare");
        QTest::newRow("reading") << 0;
        QTest::newRow("measures") << 70;
    }

    void cancelAtEveryStage()
    {
        QFETCH(int, stageShare);
        QStringList rows{QStringLiteral("k,v")};
        // 5000 groups of 20 rows each, so that both reading and measuring have real work to do.
        for (int i = 0; i < 100000; ++i)
            rows << QStringLiteral("g%1,%2").arg(i % 5000).arg(i);
        Table table(rows.join(QLatin1Char('|')));
        QVERIFY(table.loaded);
        auto flag = std::make_shared<bool>(false);
        auto mutex = std::make_shared<QMutex>();
        // The worker shares the flag and the mutex with the slot below, which is how the cancel
        // reaches it in the middle of a run.
        EagerPivotWorker worker(flag, mutex);
        bool reached = false;
        // The slot runs in the test's thread, which is also the one computing, so it is called
        // within the emit and sets the flag before the worker goes on. It locks the mutex itself,
        // so the worker must not hold that mutex while it reports progress.
        connect(&worker, &Worker::updateProgressSignal, this, [&] {
            if (worker.progress.subRangeStart >= stageShare) {
                reached = true;
                QMutexLocker lock(mutex.get());
                *flag = true;
            }
        });
        // Starts as true, so that false can only have come from the signal.
        bool completed = true;
        const PivotResultPtr result = run(worker, pivotRequest(table, {0}, {}, {1}), &completed);
        // Shows that the wanted stage was reported and the cancel really set; otherwise the checks
        // below would say nothing about that stage.
        QVERIFY(reached);
        QVERIFY(!completed);
        // A cancelled run hands over a result that is not null but has no groups, rather than the
        // part done so far.
        QVERIFY(result && result->values.empty());
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included in that same file,
// after the class.
QTEST_MAIN(TestPivotGrouping)
#include "test_pivot_grouping.moc"
