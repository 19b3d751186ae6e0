/*
 * Drives a complete analysis window from the table view's side: a small file is loaded, the view's
 * launchers switch tabs and compute, and the results are read back from the tabs' models. Calls go
 * down from view to window to tab, while option switches and filters travel back up from a tab to
 * the view or its model. Results are compared right after the launching call with no wait, so the
 * tests rely on a computation being finished when its launcher returns.
 */
#include "analysis_fixture.h"

#include "analysis/AnalysisTableModel.h"
#include "analysis/AnalysisTableView.h"
#include "analysis/ColumnAnalysisWidget.h"
#include "analysis/FileAnalysisWindow.h"
#include "analysis/PivotTableWidget.h"
#include "analysis/StatisticsWidget.h"
#include "analysis/UniqueValuesTableModel.h"
#include "analysis/UniqueValuesWidget.h"
#include "charts/ChartWidget.h"
#include "model/TableModel.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"
#include "widgets/StaticTabWidget.h"
#include "widgets/ToggleButton.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using analysistest::columnTexts;
using analysistest::gridTexts;
using analysistest::horizontalLabels;

namespace {

// A table view on a small file with one header row, its analysis window made by the analysis
// library as the program makes it.
struct WindowFixture
{
    // Takes rows split at '|' and writes them as lines, so "a|1" becomes a header line "a" and a
    // data line "1". Cells are not quoted, so a comma in the grid text always separates two cells.
    explicit WindowFixture(const QString& grid)
    {
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(grid.split(QLatin1Char('|')).join(QLatin1Char('\n')).toUtf8() + "\n");
        // Closing flushes the buffered bytes; the load below opens the file by its path and could
        // otherwise find it empty.
        file.close();
        view = std::make_unique<TableView>();
        model = new TableModel;
        view->setModel(model);
        view->setItemDelegate(new TableDelegate);
        // The header counts are given explicitly before the load, so that the expected texts do
        // not hang on default settings.
        Settings settings;
        settings.setInt(SettingId::NumberOfHeaderRows, 1);
        settings.setInt(SettingId::NumberOfHeaderColumns, 0);
        view->processSettings(settings);
        view->load(path, false);
        model->num_header_rows = 1;
        view->openFileAnalysisWindow(makeFileAnalysisWindow);
        // The cast gives null if no window was made or it has another type, which is why each test
        // checks f.window before using it.
        window = qobject_cast<FileAnalysisWindow*>(view->fileAnalysisWindow());
    }
    // The body runs before the members are destroyed, so the window goes while the view it was
    // opened from still exists. Deleting a null window does nothing.
    ~WindowFixture() { delete window; }

    QTemporaryDir dir;
    std::unique_ptr<TableView> view;
    TableModel* model = nullptr;
    FileAnalysisWindow* window = nullptr;
};

} // namespace

// Each slot builds a fixture of its own, so no selection, filter or option carries over from one
// test to the next. The clipboard is shared, but the test that reads it fills it first.
class TestAnalysisWindow : public QObject
{
    Q_OBJECT

private slots:
    void tabs()
    {
        WindowFixture f(QStringLiteral("a|1"));
        QVERIFY(f.window);
        const StaticTabWidget* tabs = f.window->tabWidget();
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        QCOMPARE(texts, QStringList({"Statistics", "Column Analysis", "Unique Values", "Pivot Table", "Chart"}));
        QCOMPARE(f.window->currentTab(), 0);
        f.window->setCurrentTab(3);
        QCOMPARE(tabs->currentWidget(), static_cast<QWidget*>(f.window->pivotTableWidget()));
        // Five tabs have the indexes 0 to 4, so 5 is out of range and must leave the current tab
        // at 3.
        f.window->setCurrentTab(5);
        QCOMPARE(f.window->currentTab(), 3);
        QCOMPARE(f.window->minimumSize(), QSize(40, 40));
    }

    // Each of the view's launchers reaches its tab through the window.
    void launchersFillTheTabs()
    {
        WindowFixture f(QStringLiteral("num,word|1,apple|2,pear|3,apple|4,fig"));
        QVERIFY(f.window);
        f.view->statisticsAllColumns();
        QCOMPARE(f.window->currentTab(), int(AnalysisPage::Statistics));
        const AnalysisTableModel& stats = *f.window->statisticsWidget()->resultModel();
        QCOMPARE(horizontalLabels(stats), QStringList({"0", "1"}));
        // For 1, 2, 3, 4 the sum is 10 and the mean 2.5; the squared distances add up to 5, and 5
        // / 4 gives the variance 1.25, so the division is by n, not n - 1. Percentiles interpolate
        // between sorted values: the 20th lies at 0.2 * 3 = 0.6 of a step above 1, which is 1.6.
        QCOMPARE(columnTexts(stats, 0), QStringLiteral("num|4|10|2.5|1.25|1.11803|2.5|1|4|1.6|2.2|2.8|3.4"));

        f.view->columnAnalysisAllColumns();
        QCOMPARE(f.window->currentTab(), int(AnalysisPage::ColumnAnalysis));
        QCOMPARE(columnTexts(*f.window->columnAnalysisWidget()->resultModel(), 1),
                 QStringLiteral("word|4|4|0|100.0%|3|5|String"));

        // The launcher works on the selected column, so the selection moves to column 1 first. Of
        // four cells, apple takes two (50 percent), and the rows come by rising count.
        f.model->setSelectionToCell(Range(1, 1, IndexModel));
        f.view->uniqueValuesSelectedColumn();
        QCOMPARE(f.window->currentTab(), int(AnalysisPage::UniqueValues));
        QCOMPARE(gridTexts(*f.window->uniqueValuesWidget()->resultModel()),
                 QStringLiteral("pear,1,25,|fig,1,25,|apple,2,50,"));

        // Moving the selection to column 0 is what puts that index into the chart's y columns
        // below.
        f.model->setSelectionToCell(Range(1, 0, IndexModel));
        f.view->chart();
        QCOMPARE(f.window->currentTab(), int(AnalysisPage::Chart));
        QCOMPARE(f.window->chartWidget()->configuration().y_columns, std::vector<int>({0}));

        f.view->pivotTable();
        QCOMPARE(f.window->currentTab(), int(AnalysisPage::PivotTable));
        QCOMPARE(f.window->pivotTableWidget()->message(), QStringLiteral("Pivot tables are not available yet."));
        QVERIFY(!f.model->isBusy());
    }

    // Copy and select-all act on the current result grid; the pivot and chart tabs copy nothing.
    void copyAndSelectAll()
    {
        WindowFixture f(QStringLiteral("v|x|y|x"));
        QVERIFY(f.window);
        f.view->uniqueValuesSelectedColumn();
        f.window->selectAll();
        f.window->copySelectedCells();
        // One of three values gives 33.33333 percent and two give 66.66667. The trailing comma
        // belongs to the empty fourth cell, and no line break follows the last row.
        QCOMPARE(analysistest::clipboardCsv(), QStringLiteral("y,1,33.33333,\r\nx,2,66.66667,"));
        f.window->setCurrentTab(AnalysisPage::Chart);
        // A marker text replaces the copied grid, so that any write to the clipboard by the two
        // tabs below would show.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        f.window->copySelectedCells();
        QCOMPARE(analysistest::clipboardText(), QStringLiteral("kept"));
        f.window->setCurrentTab(AnalysisPage::PivotTable);
        f.window->copySelectedCells();
        QCOMPARE(analysistest::clipboardText(), QStringLiteral("kept"));
    }

    // The three options reach every tab that holds them; a switch in one tab is relayed once.
    void optionRelay()
    {
        WindowFixture f(QStringLiteral("a,b|1,x|2,y"));
        QVERIFY(f.window);
        QSignalSpy thousands(f.view.get(), &TableView::thousandsSeparatorsToggledSignal);
        QSignalSpy hide(f.window, &AnalysisPage::hideColsWithNoDataToggledSignal);
        QSignalSpy exclude(f.window, &AnalysisPage::excludeEmptyCellsToggledSignal);
        QSignalSpy statsRun(f.window->statisticsWidget(), &StatisticsWidget::computeStatisticsSignal);
        QSignalSpy uniqueRun(f.window->uniqueValuesWidget(), &UniqueValuesWidget::computeUniqueValuesSignal);

        // Set from outside, the option must move the switches in the tabs without the view
        // reporting a toggle; otherwise the count below would not be 0.
        f.window->setUseThousandsSeparators(true, false, false);
        QCOMPARE(thousands.count(), 0);
        QVERIFY(f.window->statisticsWidget()->thousandsSwitch()->isChecked());
        QVERIFY(f.window->columnAnalysisWidget()->thousandsSwitch()->isChecked());
        QVERIFY(f.window->uniqueValuesWidget()->thousandsToggle()->isChecked());
        QVERIFY(f.window->pivotTableWidget()->useThousandsSeparators());

        // Here the switch itself is flipped, as a user would do it. The view reports it once and
        // the other tabs follow; a follower that signalled in turn would raise the count above 1.
        f.window->uniqueValuesWidget()->thousandsToggle()->setChecked(false);
        QCOMPARE(thousands.count(), 1);
        QCOMPARE(thousands.first().at(0).toBool(), false);
        QVERIFY(!f.window->statisticsWidget()->thousandsSwitch()->isChecked());
        QVERIFY(!f.window->columnAnalysisWidget()->thousandsSwitch()->isChecked());

        f.view->statisticsAllColumns();
        QCOMPARE(statsRun.count(), 1);
        // Hiding only changes which result columns are shown, so the statistics are not run again.
        // Column 1 holds x and y, which give no numbers, and is therefore the one hidden.
        f.window->statisticsWidget()->hideSwitch()->setChecked(true);
        QCOMPARE(hide.count(), 1);
        QCOMPARE(statsRun.count(), 1);
        QVERIFY(f.window->statisticsWidget()->resultView()->isColumnHidden(1));

        f.view->uniqueValuesSelectedColumn();
        QCOMPARE(uniqueRun.count(), 1);
        // Excluding empty cells changes the counts themselves, so this toggle does start a second
        // run. The call on the window further down clears the toggle with neither a signal nor a
        // third run.
        f.window->uniqueValuesWidget()->excludeToggle()->setChecked(true);
        QCOMPARE(exclude.count(), 1);
        QCOMPARE(uniqueRun.count(), 2);
        f.window->setExcludeEmptyCells(false, false, false);
        QCOMPARE(exclude.count(), 1);
        QCOMPARE(uniqueRun.count(), 2);
        QVERIFY(!f.window->uniqueValuesWidget()->excludeToggle()->isChecked());
    }

    // The unique values filters reach the table through the view.
    void filtersReachTheTable()
    {
        WindowFixture f(QStringLiteral("c|Red|blue|red|green"));
        QVERIFY(f.window);
        f.model->setSelectionToCell(Range(1, 0, IndexModel));
        f.view->uniqueValuesSelectedColumn();
        UniqueValuesWidget* tab = f.window->uniqueValuesWidget();
        // All four values occur once, so the tie is settled by descending character code: lower
        // case before upper case, with "red" in row 0 and "Red" last. The selection below relies
        // on that row.
        QCOMPARE(columnTexts(*tab->resultModel(), 0), QStringLiteral("red|green|blue|Red"));
        tab->resultView()->selectionModel()->select(tab->resultModel()->index(0, 0), QItemSelectionModel::Select);
        tab->onFilterInSelValsButtonClicked();
        QCOMPARE(f.model->getFilters().size(), std::size_t(1));
        QCOMPARE(f.model->getFilters().front().pattern, QStringLiteral("red"));
        tab->onRemoveFilterButtonClicked();
        QVERIFY(f.model->getFilters().empty());
    }
};

// Supplies a main with the QApplication that widgets and clipboard need. The .moc include has to
// follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAnalysisWindow)
#include "test_analysis_window.moc"
