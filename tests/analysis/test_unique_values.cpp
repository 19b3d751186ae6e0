/*
 * Checks how distinct values, or combinations over several columns, are counted, and how the
 * widget lists, sorts, formats and filters them. Most tests load a small table, run the widget
 * over chosen columns and compare the texts of the grid, while a model tester watches the model's
 * signals throughout. The worker's cancel test calls the worker directly and sets a flag shared
 * with it from inside a progress signal. The runs finish within the call that starts them, so
 * results are checked straight afterwards.
 */
#include "analysis_fixture.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "analysis/UniqueValuesTableModel.h"
#include "analysis/UniqueValuesWidget.h"
#include "widgets/ToggleButton.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using analysistest::Table;
using analysistest::columnTexts;
using analysistest::gridTexts;
using analysistest::horizontalLabels;

namespace {

// Reports at every chance, so that a test can cancel at a chosen stage.
class EagerUniqueValuesWorker : public UniqueValuesWidgetWorker
{
public:
    using UniqueValuesWidgetWorker::UniqueValuesWidgetWorker;

protected:
    qint64 msSinceProgressReport() const override { return 1000; }
};

// Widget and model tester for one test. The tester is built from the widget's model, so it must
// stay declared after the widget; it is then also destroyed first. It fails the running test when
// the model breaks the rules of QAbstractItemModel, for instance by changing its rows without
// announcing it.
struct UniqueTab
{
    explicit UniqueTab(TableModel* model)
        : widget(model, Settings())
        , tester(widget.resultModel(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
    }
    UniqueValuesWidget widget;
    QAbstractItemModelTester tester;
    UniqueValuesTableModel& grid() { return *widget.resultModel(); }
};

// The request refers to the table's data by pointer, so the table has to stay alive until the
// worker is done.
UniqueValuesParams request(Table& table, std::vector<int> rawCols)
{
    UniqueValuesParams params;
    params.tableData = &table.model->tableData();
    params.rawColumns = std::move(rawCols);
    params.headerRows = table.model->num_header_rows;
    return params;
}

} // namespace

class TestUniqueValues : public QObject
{
    Q_OBJECT

private slots:
    // Registered once before the tests, because the spy can record a finished signal only if it
    // can store this type in a QVariant.
    void initTestCase() { qRegisterMetaType<UniqueValuesPtr>("UniqueValuesPtr"); }

    // Values group by their exact text and come in descending plain-text order.
    void resultTexts()
    {
        Table table(QStringLiteral("v|1|1.0|a|A|a |a|10|2|1"));
        QVERIFY(table.loaded);
        UniqueTab tab(table.model.get());
        tab.widget.computeColumns({0});
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"v", "Count", "Percent", "Histogram"}));
        // Of 9 values, "a" and "1" occur twice, giving 22.22222 percent, and the others once. "a "
        // with its trailing space is a value of its own. As plain text "2" sorts above "10". Each
        // row ends in a comma because the Histogram cell has no text.
        QCOMPARE(gridTexts(tab.grid()), QStringLiteral("a ,1,11.11111,|a,2,22.22222,|A,1,11.11111,|2,1,11.11111,|"
                                                       "10,1,11.11111,|1.0,1,11.11111,|1,2,22.22222,"));
        // The bar is the count over the largest count.
        const QModelIndex bar = tab.grid().index(1, 3);
        // Row 1 is "a" with the largest count, 2, so its bar is full; row 0 has 1 of 2 and gets
        // half.
        QCOMPARE(tab.grid().data(bar, AnalysisTableModel::BarFractionRole).toDouble(), 1.0);
        QCOMPARE(tab.grid().data(tab.grid().index(0, 3), AnalysisTableModel::BarFractionRole).toDouble(), 0.5);
        QVERIFY(!table.model->isBusy());
    }

    // Two columns count combinations; hidden rows and, on request, empty tuples are left out.
    void combinationsHiddenRowsAndEmptyCells()
    {
        Table table(QStringLiteral("k,n|x,1|x,1|x,2|,|y,1|,"));
        QVERIFY(table.loaded);
        // Row 6 is the second empty pair, so one empty pair stays visible and the percentages are
        // out of 5 rows.
        table.model->setHiddenRows({6}, true);
        UniqueTab tab(table.model.get());
        tab.widget.computeColumns({0, 1});
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"k", "n", "Count", "Percent", "Histogram"}));
        QCOMPARE(gridTexts(tab.grid()), QStringLiteral("y,1,1,20,|x,2,1,20,|x,1,2,40,|,,1,20,"));
        tab.widget.setExcludeEmptyCells(true, true);
        // The call itself renews the grid. The empty pair also leaves the total, so the shares are
        // now out of 4: 1 of 4 is 25 and 2 of 4 is 50.
        QCOMPARE(gridTexts(tab.grid()), QStringLiteral("y,1,1,25,|x,2,1,25,|x,1,2,50,"));
    }

    // A header double-click sorts by that column; the Percent texts then read in six digits.
    void headerSort()
    {
        Table table(QStringLiteral("v|b|B|a|b|c|c"));
        QVERIFY(table.loaded);
        UniqueTab tab(table.model.get());
        tab.widget.computeColumns({0});
        // The unsorted result lists c, b, a, B with counts 2, 2, 1, 1 out of 6.
        QCOMPARE(columnTexts(tab.grid(), 2), QStringLiteral("33.33333|33.33333|16.66667|16.66667"));
        QSignalSpy changed(&tab.grid(), &QAbstractItemModel::dataChanged);
        tab.widget.onHorizontalSectionDoubleClicked(0);
        // Sorting rewrites the cells in place, so the view has to learn of it through dataChanged.
        QVERIFY(changed.count() >= 1);
        // Case-sensitive sorting (the default) puts capitals first.
        QCOMPARE(columnTexts(tab.grid(), 0), QStringLiteral("B|a|b|c"));
        QCOMPARE(columnTexts(tab.grid(), 2), QStringLiteral("16.6667|16.6667|33.3333|33.3333"));
        // The sorted column carries an upward triangle after its name, so code that needs the bare
        // column name cannot take it from this header.
        QCOMPARE(tab.grid().headerData(0, Qt::Horizontal).toString(), QString(QStringLiteral("v ") + QChar(0x2BC5)));
        // A second double-click on the same column reverses the order.
        tab.widget.onHorizontalSectionDoubleClicked(0);
        QCOMPARE(columnTexts(tab.grid(), 0), QStringLiteral("c|b|a|B"));
        Settings caseInsensitive;
        caseInsensitive.setBool(SettingId::CaseSensitiveSorting, false);
        tab.widget.applySettings(caseInsensitive);
        tab.widget.onHorizontalSectionDoubleClicked(0);
        // Without case, "b" and "B" are equal. They stay in this order in the descending sort
        // below too, so that one is not simply the ascending list read backwards.
        QCOMPARE(columnTexts(tab.grid(), 0), QStringLiteral("a|b|B|c"));
        tab.widget.onHorizontalSectionDoubleClicked(0);
        QCOMPARE(columnTexts(tab.grid(), 0), QStringLiteral("c|b|B|a"));
        tab.widget.onHorizontalSectionDoubleClicked(1);
        QCOMPARE(columnTexts(tab.grid(), 1), QStringLiteral("1|1|2|2"));
        // The Histogram column has no text to sort by; it goes by the counts behind its bars.
        tab.widget.onHorizontalSectionDoubleClicked(3);
        QCOMPARE(columnTexts(tab.grid(), 1), QStringLiteral("2|2|1|1"));
    }

    // Texts that no ordering of numbers and words can put in a consistent order: counted by
    // their exact text, then sorted by a header click without harm.
    void inconsistentOrderIsSafe()
    {
        const QStringList texts{"1.10", "1.5", "1.5x", " 1", "0", "0.5"};
        QStringList rows{QStringLiteral("v")};
        std::vector<int> expected(std::size_t(texts.size()), 0);
        // The fixed seed makes the picks, and with them the expected counts, the same in every
        // run.
        QRandomGenerator random(7);
        for (int i = 0; i < 100000; ++i) {
            const int pick = int(random.bounded(int(texts.size())));
            ++expected[std::size_t(pick)];
            // The quotes make sure the leading space of " 1" belongs to the cell, so that it stays
            // distinct from other texts.
            rows << QLatin1Char('"') + texts[pick] + QLatin1Char('"');
        }
        auto table = Table::fromBytes(rows.join(QLatin1Char('\n')).toUtf8() + "\n");
        QVERIFY(table->loaded);
        UniqueTab tab(table->model.get());
        tab.widget.computeColumns({0});
        QCOMPARE(tab.grid().rowCount(), 6);
        // Rows are matched by text and not by position, since only the counts are fixed here and
        // no order is promised. The index is checked before use because indexOf gives -1 for an
        // unknown text.
        for (int r = 0; r < 6; ++r) {
            const int which = int(texts.indexOf(tab.grid().valueText(r, 0)));
            QVERIFY(which >= 0);
            QCOMPARE(tab.grid().data(tab.grid().index(r, 1)).toString(),
                     QString::number(expected[std::size_t(which)]));
        }
        // Two double-clicks sort in both directions. A comparison that contradicts itself can make
        // a sort read out of bounds or lose entries, hence the second look at the row count.
        tab.widget.onHorizontalSectionDoubleClicked(0);
        tab.widget.onHorizontalSectionDoubleClicked(0);
        QCOMPARE(tab.grid().rowCount(), 6);
    }

    // The grid follows the column count in every run: the view's header knows it.
    void columnCountReachesTheView()
    {
        Table table(QStringLiteral("a,b|1,2|3,4"));
        QVERIFY(table.loaded);
        UniqueTab tab(table.model.get());
        tab.widget.computeColumns({0});
        // One value column plus Count, Percent and Histogram make 4; a second value column makes
        // 5. Going back to one checks that the header shrinks as well as grows.
        QCOMPARE(tab.widget.resultView()->horizontalHeader()->count(), 4);
        tab.widget.computeColumns({0, 1});
        QCOMPARE(tab.widget.resultView()->horizontalHeader()->count(), 5);
        QCOMPARE(gridTexts(tab.grid()), QStringLiteral("3,4,1,50,|1,2,1,50,"));
        tab.widget.computeColumns({1});
        QCOMPARE(tab.widget.resultView()->horizontalHeader()->count(), 4);
    }

    void thousandsSeparators()
    {
        QStringList rows{QStringLiteral("v")};
        // 1500 equal values fill a single row whose count is large enough for a group separator.
        for (int i = 0; i < 1500; ++i)
            rows << QStringLiteral("x");
        Table table(rows.join(QLatin1Char('|')));
        QVERIFY(table.loaded);
        UniqueTab tab(table.model.get());
        tab.widget.computeColumns({0});
        QCOMPARE(tab.grid().data(tab.grid().index(0, 1)).toString(), QStringLiteral("1500"));
        QSignalSpy toggled(&tab.widget, &UniqueValuesWidget::thousandsSeparatorsToggledSignal);
        tab.widget.setUseThousandsSeparators(true, true);
        QCOMPARE(tab.grid().data(tab.grid().index(0, 1)).toString(), QStringLiteral("1,500"));
        // Setting the option from code sends no signal, while the toggle below sends exactly one.
        QCOMPARE(toggled.count(), 0);
        tab.widget.thousandsToggle()->setChecked(false);
        QCOMPARE(toggled.count(), 1);
    }

    // "Selected Values In/Out" lower-case the values; "Remove Filter" names the columns.
    void filterButtons()
    {
        // The row "x" has no second cell, and "Red" occurs twice, so column "h" yields four
        // distinct values. Capitals come last in the descending order.
        Table table(QStringLiteral("h,k|Red,1|blue,2|Red,3|x|y,4"));
        QVERIFY(table.loaded);
        UniqueTab tab(table.model.get());
        tab.widget.computeColumns({0});
        QCOMPARE(columnTexts(tab.grid(), 0), QStringLiteral("y|x|blue|Red"));
        AnalysisTableView* view = tab.widget.resultView();
        view->selectionModel()->select(tab.grid().index(2, 0), QItemSelectionModel::Select);
        // This selects the Count cell of "Red", not its value cell: a selected cell in any column
        // stands for the value of its row.
        view->selectionModel()->select(tab.grid().index(3, 1), QItemSelectionModel::Select);
        QSignalSpy include(&tab.widget, &UniqueValuesWidget::includeFilterInListSignal);
        tab.widget.onFilterInSelValsButtonClicked();
        tab.widget.onFilterOutSelValsButtonClicked();
        // Both buttons use the same signal and differ only in the pattern. Values to keep are
        // joined with '|', since one match is enough; values to drop each get a '!' and are joined
        // with '&', since none may match.
        QCOMPARE(include.count(), 2);
        QCOMPARE(include.at(0).at(0).value<FilterData>().pattern, QStringLiteral("blue|red"));
        QCOMPARE(include.at(1).at(0).value<FilterData>().pattern, QStringLiteral("!blue&!red"));
        QSignalSpy remove(&tab.widget, &UniqueValuesWidget::removeFilterSignal);
        tab.widget.onRemoveFilterButtonClicked();
        QCOMPARE(remove.count(), 1);
    }

    // A cancel at any stage ends the run incomplete, without an exception.
    void workerCancelAtEveryStage_data()
    {
        QTest::addColumn<int>("stageShare");
        QTest::addColumn<bool>("ascii");
        QTest::newRow("reading") << 0 << true;
        // The joining stage is tried with texts outside ASCII, the other two with plain ASCII.
        QTest::newRow("joining") << 80 << false;
        QTest::newRow("ordering") << 90 << true;
    }

    void workerCancelAtEveryStage()
    {
        QFETCH(int, stageShare);
        QFETCH(bool, ascii);
        QStringList rows{QStringLiteral("v")};
        // Every value is different, so the worker has 300000 distinct entries to carry through its
        // later stages.
        for (int i = 0; i < 300000; ++i)
            rows << (ascii ? QStringLiteral("v%1").arg(i) : QStringLiteral("é%1").arg(i));
        Table table(rows.join(QLatin1Char('|')));
        QVERIFY(table.loaded);
        auto flag = std::make_shared<bool>(false);
        auto mutex = std::make_shared<QMutex>();
        EagerUniqueValuesWorker worker(flag, mutex);
        bool reached = false;
        // The receiver runs inside the emit, as worker and test share a thread, so the worker
        // finds the flag set when it goes on. The comparison with >= also accepts a first report
        // from a later stage.
        connect(&worker, &Worker::updateProgressSignal, this, [&] {
            if (worker.progress.subRangeStart >= stageShare) {
                reached = true;
                QMutexLocker lock(mutex.get());
                *flag = true;
            }
        });
        // The spy must exist before the call, because the signal is sent while computeUniqueValues
        // is still running.
        QSignalSpy finished(&worker, &UniqueValuesWidgetWorker::finishedSignal);
        worker.computeUniqueValues(request(table, {0}));
        QVERIFY(reached);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!finished.first().at(0).toBool());
        // A cancelled run still delivers an object, only with no values in it, so a receiver can
        // use the pointer without testing it for null.
        QCOMPARE(finished.first().at(1).value<UniqueValuesPtr>()->size(), 0);
    }

    // A cancelled run shows the new labels over no rows and frees the table.
    void cancelledRunShowsNoRows()
    {
        Table table(QStringLiteral("a,b|1,2|3,4"));
        QVERIFY(table.loaded);
        UniqueTab tab(table.model.get());
        tab.widget.computeColumns({0});
        // Connected after the first run, so that one fills the grid and only the second is
        // cancelled. The earlier rows must then be gone, as they would not belong to the new label
        // "b".
        connect(&tab.widget, &UniqueValuesWidget::computeUniqueValuesSignal, this,
                [&] { tab.widget.onProgressUpdateCanceled(); });
        tab.widget.computeColumns({1});
        QCOMPARE(horizontalLabels(tab.grid()), QStringList({"b", "Count", "Percent", "Histogram"}));
        QCOMPARE(tab.grid().rowCount(), 0);
        QVERIFY(!tab.widget.runState()->dialog());
        QVERIFY(!table.model->isBusy());
    }

    // The read-only store gives the same counts as the one in memory.
    void readOnlyStoreCountsTheSame()
    {
        QStringList rows{QStringLiteral("v")};
        for (int i = 0; i < 9000; ++i)
            rows << QString::number(i % 97);
        Table memory(rows.join(QLatin1Char('|')), 1, false);
        Table disk(rows.join(QLatin1Char('|')), 1, true);
        QVERIFY(memory.loaded && disk.loaded);
        UniqueTab a(memory.model.get());
        // The table is busy while the worker reads it, so the window puts off a reload.
        bool busyDuringRun = false;
        // Looks at the table from inside the run, when the widget asks for the computation. The
        // flag starts as false, so the check below also fails if the signal never comes.
        connect(&a.widget, &UniqueValuesWidget::computeUniqueValuesSignal, this,
                [&] { busyDuringRun = memory.model->isBusy(); });
        UniqueTab b(disk.model.get());
        a.widget.computeColumns({0});
        b.widget.computeColumns({0});
        // The remainders of i % 97 take 97 different values, 0 to 96, and 9000 rows are enough to
        // reach them all.
        QCOMPARE(a.grid().rowCount(), 97);
        QVERIFY(busyDuringRun);
        QVERIFY(!memory.model->isBusy());
        QCOMPARE(gridTexts(b.grid()), gridTexts(a.grid()));
    }
};

QTEST_MAIN(TestUniqueValues)
#include "test_unique_values.moc"
