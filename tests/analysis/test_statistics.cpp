/*
 * Checks the column statistics at two levels: the worker's arithmetic and cell reading, and the
 * widget that shows the results in a grid. Worker tests build a small table, call the worker
 * directly on the test's own thread and take its result from a spy on the finished signal. Widget
 * tests start a run through the widget and compare the texts of its grid. Cancel tests share a
 * flag and a mutex with the worker; most set the flag from inside a progress signal, whose
 * receiver runs before the worker goes on.
 */
#include "analysis_fixture.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "analysis/StatisticsWidget.h"
#include "core/NumberUtils.h"
#include "widgets/ToggleButton.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>

using analysistest::Table;
using analysistest::columnTexts;
using analysistest::horizontalLabels;

namespace {

// Reports at every chance, so that a test can cancel at a chosen stage.
class EagerStatisticsWorker : public StatisticsWidgetWorker
{
public:
    using StatisticsWidgetWorker::StatisticsWidgetWorker;

protected:
    qint64 msSinceProgressReport() const override { return 1000; }
};

// Text for a one-column table with the header "v". Each value becomes a row, so {"1", "2"} gives
// "v|1|2"; a value must not hold '|' or ',', which would split it.
QString numbersColumn(const QStringList& values)
{
    return QStringLiteral("v|") + values.join(QLatin1Char('|'));
}

// The request points into the table's own data, so the table must outlive the run. The header row
// count is copied, so a later change in the model does not reach a request already built.
StatisticsParams columnRequest(Table& table, std::vector<int> rawCols)
{
    StatisticsParams params;
    params.tableData = &table.model->tableData();
    params.rawColumns = std::move(rawCols);
    params.headerRows = table.model->num_header_rows;
    return params;
}

// The worker runs to its end inside the call, so the signal is already in the spy afterwards.
// Without exactly one finished signal the result is empty and *completed stays untouched; callers
// preset the flag to the opposite of what they expect, so that a missing signal fails their check.
std::vector<ColumnStatistics> runWorker(StatisticsWidgetWorker& worker, const StatisticsParams& params,
                                        bool* completed = nullptr)
{
    QSignalSpy finished(&worker, &StatisticsWidgetWorker::finishedSignal);
    worker.computeStatistics(params);
    if (finished.count() != 1)
        return {};
    if (completed)
        *completed = finished.first().at(0).toBool();
    return finished.first().at(1).value<std::vector<ColumnStatistics>>();
}

// A widget with default settings over a test's model. The tests declare the table before the tab,
// so the widget is destroyed first and never outlives its model.
struct Tab
{
    explicit Tab(TableModel* model)
        : widget(model, Settings())
    {
    }
    StatisticsWidget widget;
    AnalysisTableModel& grid() { return *widget.resultModel(); }
};

} // namespace

// Qt Test runs the private slots, initTestCase first. A slot ending in _data supplies the rows for
// the test of the same name, which then runs once for each row.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    // The spy keeps signal arguments as QVariant, so the vector type has to be registered before a
    // worker first emits it.
    void initTestCase() { qRegisterMetaType<std::vector<ColumnStatistics>>("std::vector<ColumnStatistics>"); }

    void figuresOfValues()
    {
        StatisticsWidgetWorker worker;
        std::vector<double> values{4, 1, 3, 2};
        const ColumnStatistics r = worker.computeStatisticsFromValues(0, QStringLiteral("t"), values);
        QVERIFY(r.hasData);
        QCOMPARE(r.count, 4);
        QCOMPARE(r.sum, 10.0);
        QCOMPARE(r.mean, 2.5);
        // This is the population variance: the squared distances from 2.5 are 2.25, 2.25, 0.25 and
        // 0.25, and their sum 5 is divided by 4. Dividing by n - 1 would give 1.667.
        QCOMPARE(r.variance, 1.25);
        QVERIFY(std::fabs(r.standardDeviation - 1.118034) < 1e-6);
        QCOMPARE(r.median, 2.5);
        QCOMPARE(r.minimum, 1.0);
        QCOMPARE(r.maximum, 4.0);
        // Percentiles interpolate between neighbours at rank p / 100 * (n - 1). For 20 that is 0.2
        // * 3 = 0.6, so the result lies 0.6 of the way from 1 to 2. The tolerance absorbs the
        // rounding of such fractions.
        QVERIFY(std::fabs(r.percentile20 - 1.6) < 1e-12);
        QVERIFY(std::fabs(r.percentile40 - 2.2) < 1e-12);
        QVERIFY(std::fabs(r.percentile60 - 2.8) < 1e-12);
        QVERIFY(std::fabs(r.percentile80 - 3.4) < 1e-12);

        // With one value every rank is 0, so each percentile is the value itself, and the variance
        // is 0 rather than a division by zero.
        std::vector<double> one{7.5};
        const ColumnStatistics single = worker.computeStatisticsFromValues(1, QString(), one);
        QCOMPARE(single.sum, 7.5);
        QCOMPARE(single.median, 7.5);
        QCOMPARE(single.percentile80, 7.5);
        QCOMPARE(single.variance, 0.0);
        // No values give a result flagged as having no data; its other figures are not looked at.
        std::vector<double> none;
        QVERIFY(!worker.computeStatisticsFromValues(2, QString(), none).hasData);
    }

    // The order statistics are those of a full sort, with ties and at every size.
    void percentilesMatchSortedValues_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("distinct");
        QTest::newRow("two") << 2 << 2;
        // One distinct value makes all entries equal, so the order statistics must cope with
        // nothing but ties.
        QTest::newRow("three equal") << 3 << 1;
        QTest::newRow("eleven") << 11 << 5;
        QTest::newRow("1001 with ties") << 1001 << 37;
        QTest::newRow("100000") << 100000 << 100000;
    }

    void percentilesMatchSortedValues()
    {
        QFETCH(int, size);
        QFETCH(int, distinct);
        std::vector<double> values;
        // A fixed seed gives the same values in every run, so a failure can be repeated. The
        // unsigned arithmetic wraps around by definition, without undefined behaviour.
        std::uint32_t seed = 12345;
        for (int i = 0; i < size; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The shift leaves 24 bits, so the int is never negative and the remainder lies in 0
            // to distinct - 1. Steps of 0.25 from -3 are exact in a double; 37 distinct values
            // span -3 to 6.
            values.push_back(double(int(seed >> 8) % distinct) * 0.25 - 3);
        }
        // The sorted copy is taken before the worker gets the vector, so the expected figures do
        // not depend on what the call does to the order of its input.
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        StatisticsWidgetWorker worker;
        const ColumnStatistics r = worker.computeStatisticsFromValues(0, QString(), values);
        QCOMPARE(r.minimum, percentile(sorted, 0));
        QCOMPARE(r.percentile20, percentile(sorted, 20));
        QCOMPARE(r.percentile40, percentile(sorted, 40));
        QCOMPARE(r.median, percentile(sorted, 50));
        QCOMPARE(r.percentile60, percentile(sorted, 60));
        QCOMPARE(r.percentile80, percentile(sorted, 80));
        QCOMPARE(r.maximum, percentile(sorted, 100));
    }

    // Which cell texts count, in the dot-decimal format with ',' groups.
    void numberTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("sum");
        QTest::addColumn<int>("count");
        // The quotes belong to the CSV text: they keep the comma inside the cell instead of
        // starting a second column.
        QTest::newRow("grouped") << "\"1,234.5\"" << 1234.5 << 1;
        // A comma must be followed by a full group of three digits. "1,23" is therefore no number
        // at all, rather than 123 or 1.23.
        QTest::newRow("short group") << "\"1,23\"" << 0.0 << 0;
        // The digits before the first comma may not exceed three either, so "1234,567" is left out
        // although its last group is complete.
        QTest::newRow("long group") << "\"1234,567\"" << 0.0 << 0;
        QTest::newRow("dollar") << "$5" << 5.0 << 1;
        QTest::newRow("euro") << "€5" << 5.0 << 1;
        QTest::newRow("euro after") << "5 €" << 5.0 << 1;
        QTest::newRow("word") << "abc" << 0.0 << 0;
        // A date must not be read as the number at its start, which would add 2024 to the sum.
        QTest::newRow("date") << "2024-01-05" << 0.0 << 0;
    }

    void numberTexts()
    {
        QFETCH(QString, text);
        QFETCH(double, sum);
        QFETCH(int, count);
        auto table = Table::fromBytes("v\n" + text.toUtf8() + "\n");
        QVERIFY(table->loaded);
        StatisticsWidgetWorker worker;
        const auto results = runWorker(worker, columnRequest(*table, {0}));
        // A requested column gets an entry even when none of its cells is a number; such an entry
        // has count 0 and sum 0.
        QCOMPARE(results.size(), std::size_t(1));
        QCOMPARE(results[0].count, count);
        QCOMPARE(results[0].sum, sum);
    }

    // Header rows are never read; hidden rows are passed over, also with a hidden header row.
    void headerAndHiddenRows()
    {
        Table table(QStringLiteral("100|1|2|40|3"), 1);
        QVERIFY(table.loaded);
        // Row numbers include the header, so row 0 is "100" and row 3 is "40". The rows left are
        // 1, 2 and 3, with sum 6. If hiding the header shifted the header count onto the next
        // visible row, the 1 would be lost.
        table.model->setHiddenRows({0, 3}, true);
        StatisticsWidgetWorker worker;
        const auto results = runWorker(worker, columnRequest(table, {0}));
        QCOMPARE(results.at(0).count, 3);
        QCOMPARE(results.at(0).sum, 6.0);

        // Group cells are read as listed, header rows included; hidden rows are passed over.
        table.model->setHiddenRows({3}, true);
        StatisticsParams groups = columnRequest(table, {});
        // Each triple gives a column, a start row and a number of visible rows. {0, 0, 2} reads
        // 100 and 1; {0, 2, 2} reads 2, passes over the hidden 40 and reads 3. That makes 4 values
        // with sum 106.
        groups.cellGroups.push_back({{0, 0, 2}, {0, 2, 2}});
        const auto grouped = runWorker(worker, groups);
        QCOMPARE(grouped.at(0).count, 4);
        QCOMPARE(grouped.at(0).sum, 106.0);

        // A request for nothing counts as completed. The flag is needed here because runWorker
        // also returns an empty vector when the finished signal is missing.
        bool completed = false;
        QVERIFY(runWorker(worker, columnRequest(table, {}), &completed).empty());
        QVERIFY(completed);
    }

    void readOnlyStoreReadsTheSame()
    {
        QStringList values;
        for (int i = 1; i <= 9000; ++i)
            values << QString::number(i % 97);
        // The same text is loaded twice; the last argument selects the store, in memory for false
        // and read-only on disk for true.
        Table memory(numbersColumn(values), 1, false);
        Table disk(numbersColumn(values), 1, true);
        QVERIFY(memory.loaded && disk.loaded);
        StatisticsWidgetWorker worker;
        const auto a = runWorker(worker, columnRequest(memory, {0}));
        const auto b = runWorker(worker, columnRequest(disk, {0}));
        QCOMPARE(a.at(0).count, 9000);
        QCOMPARE(b.at(0).count, a.at(0).count);
        QCOMPARE(b.at(0).sum, a.at(0).sum);
        QCOMPARE(b.at(0).median, a.at(0).median);
    }

    // Several columns of a loaded table are read side by side; they give what one at a time
    // from the file-backed store gives, and a cancel still ends the run incomplete.
    void columnsSideBySide()
    {
        // The columns differ on purpose: "a" has many ties, "b" has few, "w" holds only words and
        // "c" is blank in every odd row.
        QStringList rows{QStringLiteral("a,b,w,c")};
        for (int i = 1; i <= 9000; ++i)
            rows << QStringLiteral("%1,%2,x%1,%3").arg(i % 97).arg((i * 31) % 1009).arg(i % 2 ? QString() : QString::number(i));
        const QString grid = rows.join(QLatin1Char('|'));
        Table memory(grid, 1, false);
        Table disk(grid, 1, true);
        QVERIFY(memory.loaded && disk.loaded);
        // Both tables hide the same rows. As the header is row 0, row i holds the values made for
        // i, so i = 5 and i = 6 drop out.
        memory.model->setHiddenRows({5, 6}, true);
        disk.model->setHiddenRows({5, 6}, true);
        StatisticsWidgetWorker worker;
        bool completed = false;
        const auto side = runWorker(worker, columnRequest(memory, {0, 1, 2, 3}), &completed);
        QVERIFY(completed);
        const auto one = runWorker(worker, columnRequest(disk, {0, 1, 2, 3}));
        QCOMPARE(side.size(), std::size_t(4));
        QCOMPARE(one.size(), std::size_t(4));
        for (std::size_t i = 0; i < 4; ++i) {
            // Results must come in the order of the request, whichever column is finished first.
            QCOMPARE(side[i].column, int(i));
            QCOMPARE(side[i].hasData, one[i].hasData);
            QCOMPARE(side[i].count, one[i].count);
            QCOMPARE(side[i].sum, one[i].sum);
            QCOMPARE(side[i].variance, one[i].variance);
            QCOMPARE(side[i].median, one[i].median);
            QCOMPARE(side[i].minimum, one[i].minimum);
            QCOMPARE(side[i].maximum, one[i].maximum);
            QCOMPARE(side[i].percentile20, one[i].percentile20);
            QCOMPARE(side[i].percentile80, one[i].percentile80);
        }
        // 9000 rows less the 2 hidden ones leave 8998 numbers in "a".
        QCOMPARE(side[0].count, 8998);
        QVERIFY(!side[2].hasData);
        // Column "c" has numbers for the 4500 even values of i; the hidden row 6 is one of them,
        // which leaves 4499. The hidden row 5 was blank there anyway.
        QCOMPARE(side[3].count, 4499);

        // The flag is set before the run starts, so the cancel does not depend on timing between
        // the columns.
        auto flag = std::make_shared<bool>(true);
        auto mutex = std::make_shared<QMutex>();
        EagerStatisticsWorker cancelled(flag, mutex);
        completed = true;
        runWorker(cancelled, columnRequest(memory, {0, 1, 3}), &completed);
        QVERIFY(!completed);
    }

    // A cancel at any stage ends the run incomplete, without an exception.
    void cancelAtEveryStage_data()
    {
        QTest::addColumn<int>("stageShare");
        // The number is the progress share at which a stage starts, compared with subRangeStart
        // below. It has to follow the worker's own division of the progress range.
        QTest::newRow("reading") << 0;
        QTest::newRow("sum") << 85;
        QTest::newRow("squares") << 90;
        QTest::newRow("sort") << 95;
    }

    void cancelAtEveryStage()
    {
        QFETCH(int, stageShare);
        QStringList values;
        // The largest product, 199999 * 7919, is about 1.58 billion and still fits a 32-bit int.
        // The remainders come unsorted, so the sort stage has real work to do.
        for (int i = 0; i < 200000; ++i)
            values << QString::number((i * 7919) % 100003);
        Table table(numbersColumn(values));
        QVERIFY(table.loaded);
        auto flag = std::make_shared<bool>(false);
        auto mutex = std::make_shared<QMutex>();
        EagerStatisticsWorker worker(flag, mutex);
        bool reachedStage = false;
        // Worker and test live on the same thread, so this runs inside the emit and the flag is
        // set before the worker takes its next step. A queued call would arrive only after the run
        // had ended.
        connect(&worker, &Worker::updateProgressSignal, this, [&] {
            if (worker.progress.subRangeStart >= stageShare) {
                reachedStage = true;
                QMutexLocker lock(mutex.get());
                *flag = true;
            }
        });
        bool completed = true;
        runWorker(worker, columnRequest(table, {0}), &completed);
        // Tells a stage that was never reported, so that no cancel was requested, from a cancel
        // that the worker did not heed.
        QVERIFY(reachedStage);
        QVERIFY(!completed);
    }

    // The grid's texts after "All Columns" on numbers, words, blanks and dates.
    void gridTexts()
    {
        Table table(QStringLiteral("num,word,blank,date|1,apple,,2024-01-05|2,pear,,2024-02-05|3,fig,,2024-03-05|"
                                   "4,kiwi,,2024-04-05"));
        QVERIFY(table.loaded);
        Tab tab(table.model.get());
        tab.widget.refreshData(StatisticsWidget::AllColumns);
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"0", "1", "2", "3"}));
        // The texts run from the title through count, sum, mean, variance, standard deviation,
        // median, minimum and maximum to the 20, 40, 60 and 80 percentiles. The deviation 1.118034
        // is cut to six significant digits.
        QCOMPARE(columnTexts(tab.grid(), 0),
                 QStringLiteral("num|4|10|2.5|1.25|1.11803|2.5|1|4|1.6|2.2|2.8|3.4"));
        // A column without numbers still shows its title and a count of 0; its other figures are
        // dashes, not zeros.
        QCOMPARE(columnTexts(tab.grid(), 1), QStringLiteral("word|0|-|-|-|-|-|-|-|-|-|-|-"));
        QCOMPARE(columnTexts(tab.grid(), 2), QStringLiteral("blank|0|-|-|-|-|-|-|-|-|-|-|-"));
        QCOMPARE(columnTexts(tab.grid(), 3), QStringLiteral("date|0|-|-|-|-|-|-|-|-|-|-|-"));
        QCOMPARE(tab.grid().headerData(4, Qt::Vertical).toString(), QStringLiteral("Variance"));
        // The widget is never shown here, so isVisible() would be false in any case. isVisibleTo()
        // asks whether the view would appear along with its parent.
        QVERIFY(tab.widget.resultView()->isVisibleTo(&tab.widget));
        QVERIFY(!tab.widget.resultView()->isRowHidden(0));
        QVERIFY(!table.model->isBusy());
        // The grid is fitted to its texts as shown: fitting it again changes no column and not
        // its size.
        AnalysisTableView* view = tab.widget.resultView();
        const auto shape = [view] {
            QList<int> sizes{view->width(), view->height()};
            for (int c = 0; c < view->horizontalHeader()->count(); ++c)
                sizes << view->horizontalHeader()->sectionSize(c);
            return sizes;
        };
        const QList<int> shown = shape();
        fitGridToContents(view);
        QCOMPARE(shape(), shown);

        // The whole grid copied with its row labels.
        tab.widget.onCopyAllButtonClicked();
        QVERIFY(analysistest::clipboardCsv().startsWith(QStringLiteral("Column Title,num,word,blank,date\r\n"
                                                                       "Number Of Data Points,4,0,0,0\r\n")));
    }

    void selectedCells()
    {
        Table table(QStringLiteral("a,b,c|1,10,x|2,20,y|3,30,z"));
        QVERIFY(table.loaded);
        // The range covers rows 1 to 2 and columns 0 to 1, that is the cells 1, 10, 2 and 20:
        // count 4, sum 33, mean 8.25.
        table.model->setSelection(RangeVector({Range(1, 0, 2, 1, IndexModel)}), true);
        Tab tab(table.model.get());
        tab.widget.refreshData(StatisticsWidget::SelectedCells);
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"Selection"}));
        // A selection pooled over several columns has no single title, so the title row is hidden;
        // the run by columns below brings it back.
        QVERIFY(tab.widget.resultView()->isRowHidden(0));
        QCOMPARE(columnTexts(tab.grid(), 0).section(QLatin1Char('|'), 1, 3), QStringLiteral("4|33|8.25"));

        tab.widget.refreshData(StatisticsWidget::SelectionByColumns);
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"0", "1"}));
        QVERIFY(!tab.widget.resultView()->isRowHidden(0));
        // Only the selected rows count: 10 and 20 from "b", not the 30 in row 3.
        QCOMPARE(columnTexts(tab.grid(), 1).section(QLatin1Char('|'), 0, 2), QStringLiteral("b|2|30"));

        // "Same Columns" after a cell run falls back to the selected columns.
        tab.widget.onRefreshSameColsButtonClicked();
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"0", "1"}));
        // Whole columns are read now, so "a" has 1, 2 and 3 with sum 6, where the selection held
        // only its first two values.
        QCOMPARE(columnTexts(tab.grid(), 0).section(QLatin1Char('|'), 0, 2), QStringLiteral("a|3|6"));
    }

    void thousandsAndNumberFormat()
    {
        // The 1199 zeros bring the count to 1200, enough for a group separator, without changing
        // the sum.
        QStringList values;
        for (int i = 0; i < 1199; ++i)
            values << QStringLiteral("0");
        values << QStringLiteral("1234567.5");
        Table table(numbersColumn(values));
        QVERIFY(table.loaded);
        Tab tab(table.model.get());
        tab.widget.refreshData(StatisticsWidget::AllColumns);
        // The sum keeps all its digits; rounding to six, as for the deviation in gridTexts, would
        // lose the end of it.
        QCOMPARE(tab.grid().data(tab.grid().index(2, 0)).toString(), QStringLiteral("1234567.5"));
        QSignalSpy toggled(&tab.widget, &StatisticsWidget::thousandsSeparatorsToggledSignal);
        tab.widget.setUseThousandsSeparators(true);
        // Setting the option from code changes the grid without a signal. Only a change at the
        // switch itself, as below, is announced.
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(tab.grid().data(tab.grid().index(1, 0)).toString(), QStringLiteral("1,200"));
        QCOMPARE(tab.grid().data(tab.grid().index(2, 0)).toString(), QStringLiteral("1,234,567.5"));
        tab.widget.thousandsSwitch()->setChecked(false);
        QCOMPARE(toggled.count(), 1);

        auto comma = Table::fromBytes("v,w\n\"1,5\",x\n2,y\n");
        // The format is set before the tab is made and governs both directions: "1,5" is read as
        // 1.5, and the sum 3.5 and mean 1.75 are written with a comma.
        comma->model->number_format = COMMA_DECIMAL;
        Tab commaTab(comma->model.get());
        commaTab.widget.refreshData(StatisticsWidget::AllColumns);
        QCOMPARE(columnTexts(commaTab.grid(), 0).section(QLatin1Char('|'), 1, 3), QStringLiteral("2|3,5|1,75"));
    }

    void hideColumnsWithNoData()
    {
        Table table(QStringLiteral("a,b,c|1,x,2|3,y,4"));
        QVERIFY(table.loaded);
        Tab tab(table.model.get());
        // The option is set before there is a result, so the run itself has to apply it. Switching
        // it off later must bring the column back without a new run.
        tab.widget.setHideColsWithNoData(true);
        tab.widget.refreshData(StatisticsWidget::AllColumns);
        AnalysisTableView* view = tab.widget.resultView();
        QVERIFY(!view->isColumnHidden(0));
        QVERIFY(view->isColumnHidden(1));
        QVERIFY(!view->isColumnHidden(2));
        QSignalSpy toggled(&tab.widget, &StatisticsWidget::hideColsWithNoDataToggledSignal);
        tab.widget.setHideColsWithNoData(false);
        QVERIFY(!view->isColumnHidden(1));
        QCOMPARE(toggled.count(), 0);
    }

    // A cancelled run keeps the earlier result whole, labels included.
    void cancelKeepsEarlierResult()
    {
        Table table(QStringLiteral("a,b,c,d,e|1,2,3,4,5|6,7,8,9,10"));
        QVERIFY(table.loaded);
        Tab tab(table.model.get());
        tab.widget.computeColumns({0, 1});
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"0", "1"}));
        const QString before = analysistest::gridTexts(tab.grid());
        // Connected only after the first run, so that just the second one is cancelled, at the
        // moment the widget asks for the computation.
        connect(&tab.widget, &StatisticsWidget::computeStatisticsSignal, this,
                [&] { tab.widget.onProgressUpdateCanceled(); });
        // Three columns against the earlier two: labels taken over too early would show as a
        // different column count.
        tab.widget.computeColumns({2, 3, 4});
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"0", "1"}));
        QCOMPARE(analysistest::gridTexts(tab.grid()), before);
        // A cancelled run must also clean up: a dialog left open or a table left busy would
        // outlast it.
        QVERIFY(!tab.widget.runState()->dialog());
        QVERIFY(!table.model->isBusy());
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestStatistics)
#include "test_statistics.moc"
