#include "analysis_fixture.h"

#include "analysis/AnalysisHeaderWidget.h"
#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTableView.h"
#include "analysis/FileAnalysisWindow.h"
#include "analysis/PivotTable.h"
#include "analysis/PivotTableControlsWidget.h"
#include "analysis/PivotTableWidget.h"
#include "charts/ColumnListWidgets.h"
#include "model/TableModel.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"
#include "widgets/ToggleButton.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QFile>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using analysistest::clipboardCsv;
using analysistest::clipboardText;
using analysistest::gridTexts;

namespace {

// A table view on a small file with one header row and its analysis window on the Pivot
// Table tab, made as the program makes it.
struct PivotWindow
{
    explicit PivotWindow(const QString& grid, int numberFormat = 0)
    {
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(grid.split(QLatin1Char('|')).join(QLatin1Char('\n')).toUtf8() + "\n");
        file.close();
        view = std::make_unique<TableView>();
        model = new TableModel;
        view->setModel(model);
        view->setItemDelegate(new TableDelegate);
        Settings settings;
        settings.setInt(SettingId::NumberOfHeaderRows, 1);
        settings.setInt(SettingId::NumberOfHeaderColumns, 0);
        settings.setInt(SettingId::NumberFormat, numberFormat);
        view->processSettings(settings);
        view->load(path, false);
        model->num_header_rows = 1;
        model->number_format = NumberFormatType(numberFormat);
        view->openFileAnalysisWindow(makeFileAnalysisWindow);
        window = qobject_cast<FileAnalysisWindow*>(view->fileAnalysisWindow());
        if (window) {
            window->setCurrentTab(AnalysisPage::PivotTable);
            window->resize(1400, 800);
            tab = window->pivotTableWidget();
            controls = tab->controls();
        }
    }
    ~PivotWindow() { delete window; }

    void selectColumns(std::initializer_list<int> cols)
    {
        RangeVector ranges;
        for (int col : cols)
            ranges.ranges.push_back(Range(col, RangeKind::Column, IndexModel));
        model->setSelection(ranges, true);
    }

    // The configuration shown in the controls, then one measure box checked by the user: the
    // tab takes it up after its quarter second.
    bool configure(std::vector<int> left, std::vector<int> top, std::vector<int> data,
                   std::initializer_list<PivotTableDataType> measures)
    {
        PivotTableConfig config;
        config.left_header_cols = std::move(left);
        config.top_header_cols = std::move(top);
        config.data_cols = std::move(data);
        controls->setConfig(config);
        for (PivotTableDataType type : measures)
            controls->measureBox(type)->setChecked(true);
        return waitForRun();
    }

    // True once the debounce timer has fired and no run is in flight.
    bool waitForRun()
    {
        QTest::qWait(1);
        for (int i = 0; i < 3000 && (tab->debounceTimer()->isActive() || tab->runState()->dialog()); ++i)
            QTest::qWait(10);
        return !tab->debounceTimer()->isActive() && !tab->runState()->dialog();
    }

    PivotTable* table(int row = 0, int col = 0) const
    {
        const auto& grid = tab->tableGrid();
        if (std::size_t(row) >= grid.size() || std::size_t(col) >= grid[std::size_t(row)].size())
            return nullptr;
        return grid[std::size_t(row)][std::size_t(col)];
    }

    QTemporaryDir dir;
    std::unique_ptr<TableView> view;
    TableModel* model = nullptr;
    FileAnalysisWindow* window = nullptr;
    PivotTableWidget* tab = nullptr;
    PivotTableControlsWidget* controls = nullptr;
};

// The texts of a header grid, cells joined by ',' and rows by '|' (a covered cell is empty).
QString headerTexts(const QTableWidget* grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        rows << cells.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('|'));
}

const QString kSales = QStringLiteral("Region,Year,Sales,Units|East,2020,1000,1|East,2020,234,2|East,2021,7,3|"
                                      "West,2020,4,4|West,2020,8,5");

} // namespace

class TestPivotTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Region on the left, Year on top, Sales: one table per measure with the measure's texts;
    // a Region and Year without rows leave an empty cell.
    void regionByYearEveryMeasure_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cells");
        QTest::newRow("sum") << int(Sum) << "Sales - Sum" << "1234,7|12,";
        QTest::newRow("mean") << int(Mean) << "Sales - Mean" << "617,7|6,";
        QTest::newRow("median") << int(Median) << "Sales - Median" << "617,7|6,";
        QTest::newRow("count") << int(Count) << "Sales - Count" << "2,1|2,";
        QTest::newRow("variance") << int(Variance) << "Sales - Variance" << "146689,0|4,";
        QTest::newRow("std dev") << int(StdDev) << "Sales - Std Dev" << "383,0|2,";
    }

    void regionByYearEveryMeasure()
    {
        QFETCH(int, measure);
        QFETCH(QString, title);
        QFETCH(QString, cells);
        PivotWindow f(kSales);
        QVERIFY(f.tab);
        QVERIFY(f.configure({0}, {1}, {2}, {PivotTableDataType(measure)}));
        QCOMPARE(f.tab->tableGrid().size(), std::size_t(1));
        PivotTable* table = f.table();
        QVERIFY(table);
        QCOMPARE(table->title(), title);
        QCOMPARE(headerTexts(table->leftHeader()), QStringLiteral("East|West"));
        QCOMPARE(headerTexts(table->topHeader()), QStringLiteral("2020,2021"));
        QCOMPARE(gridTexts(*table->dataModel()), cells);
        QVERIFY(table->isVisibleTo(f.window));
        QVERIFY(f.tab->message().isEmpty());
        QAbstractItemModelTester tester(table->dataModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // A click on a header cell selects the grid's row (left header) or column (top header)
    // under it; a plain click first clears the grid and the other header, a Ctrl click adds.
    void headerClickSelectsGridLines_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QString>("selected"); // the grid's selected cells as row,column
        QTest::newRow("left header") << true << false << "1,0 1,1";
        QTest::newRow("top header") << false << false << "0,1 1,1";
        QTest::newRow("left header, ctrl") << true << true << "0,0 1,0 1,1";
    }

    void headerClickSelectsGridLines()
    {
        QFETCH(bool, left);
        QFETCH(bool, ctrl);
        QFETCH(QString, selected);
        PivotWindow f(kSales);
        QVERIFY(f.tab);
        QVERIFY(f.configure({0}, {1}, {2}, {Sum}));
        PivotTable* table = f.table();
        QVERIFY(table);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        AnalysisHeaderWidget* clicked = left ? table->leftHeader() : table->topHeader();
        AnalysisHeaderWidget* other = left ? table->topHeader() : table->leftHeader();
        const auto click = [](AnalysisHeaderWidget* header, int row, int col, Qt::KeyboardModifiers modifiers) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers,
                              header->visualRect(header->model()->index(row, col)).center());
        };
        // The other header's first line is selected first: East, or 2020.
        click(other, 0, 0, Qt::NoModifier);
        QCOMPARE(other->selectedRanges().size(), 1);
        click(clicked, left ? 1 : 0, left ? 0 : 1, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(other->selectedRanges().isEmpty(), !ctrl);
        QStringList cells;
        for (const QModelIndex& index : table->dataView()->selectionModel()->selectedIndexes())
            cells << QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
        cells.sort();
        QCOMPARE(cells.join(QLatin1Char(' ')), selected);
    }

    // The other layouts: data columns or measures on the axis without header columns.
    void layouts_data()
    {
        QTest::addColumn<QString>("lists"); // left;top;data
        QTest::addColumn<QString>("measures");
        QTest::addColumn<QString>("tables"); // per table: title / left / top / cells, tables joined by " # "
        QTest::newRow("left, one measure") << "0;;2,3" << "0"
                                           << "Sum / East|West / Sales,Units / 1241,6|12,9";
        QTest::newRow("left, two measures") << "0;;2,3" << "0,1"
                                            << "Sales / East|West / Sum,Mean / 1241,413.66667|12,6 # "
                                               "Units / East|West / Sum,Mean / 6,2|9,4.5";
        QTest::newRow("top, count") << ";1;2,3" << "3" << "Count / Sales|Units / 2020,2021 / 4,1|4,1";
        QTest::newRow("top, two measures") << ";1;2" << "0,3"
                                           << "Sales / Sum|Count / 2020,2021 / 1246,7|4,1";
        QTest::newRow("both, two data, two measures")
            << "0;1;2,3" << "0,1"
            << "Sales - Sum / East|West / 2020,2021 / 1234,7|12, # Sales - Mean / East|West / 2020,2021 / 617,7|6, # "
               "Units - Sum / East|West / 2020,2021 / 3,3|9, # Units - Mean / East|West / 2020,2021 / 1.5,3|4.5,";
    }

    void layouts()
    {
        QFETCH(QString, lists);
        QFETCH(QString, measures);
        QFETCH(QString, tables);
        const auto ints = [](const QString& text) {
            std::vector<int> out;
            for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
                out.push_back(part.toInt());
            return out;
        };
        const QStringList parts = lists.split(QLatin1Char(';'));
        PivotWindow f(kSales);
        QVERIFY(f.tab);
        PivotTableConfig config;
        config.left_header_cols = ints(parts.at(0));
        config.top_header_cols = ints(parts.at(1));
        config.data_cols = ints(parts.at(2));
        f.controls->setConfig(config);
        for (int m : ints(measures))
            f.controls->measureBox(PivotTableDataType(m))->setChecked(true);
        QVERIFY(f.waitForRun());
        QStringList shown;
        for (const auto& row : f.tab->tableGrid())
            for (PivotTable* table : row)
                shown << QStringList({table->title(), headerTexts(table->leftHeader()),
                                      headerTexts(table->topHeader()), gridTexts(*table->dataModel())})
                             .join(QStringLiteral(" / "));
        QCOMPARE(shown.join(QStringLiteral(" # ")), tables);
        // Grid rows one per data column, 20 pixels apart, from 10 pixels on the left.
        if (f.tab->tableGrid().size() > 1) {
            const PivotTable* first = f.table(0, 0);
            const PivotTable* below = f.table(1, 0);
            QCOMPARE(first->pos().x(), 10);
            QVERIFY(below->pos().y() >= first->pos().y() + first->height() + 20);
        }
    }

    // Two header levels: each upper cell spans its run and only the run's first cell has a text.
    void nestedHeadersSpanTheirRuns()
    {
        PivotWindow f(QStringLiteral("Region,City,Year,Q,Sales|East,A,2020,Q1,1|East,B,2020,Q2,2|West,C,2021,Q1,3|"
                                     "West,C,2021,Q2,4"));
        QVERIFY(f.tab);
        QVERIFY(f.configure({0, 1}, {2, 3}, {4}, {Sum}));
        PivotTable* table = f.table();
        QVERIFY(table);
        QCOMPARE(headerTexts(table->leftHeader()), QStringLiteral("East,A|,B|West,C"));
        QCOMPARE(table->leftHeader()->rowSpan(0, 0), 2);
        QCOMPARE(table->leftHeader()->rowSpan(0, 1), 1);
        QCOMPARE(headerTexts(table->topHeader()), QStringLiteral("2020,,2021,|Q1,Q2,Q1,Q2"));
        QCOMPARE(table->topHeader()->columnSpan(0, 0), 2);
        QCOMPARE(table->topHeader()->item(1, 0)->textAlignment(), int(Qt::AlignCenter));
        QCOMPARE(gridTexts(*table->dataModel()), QStringLiteral("1,,,|,2,,|,,3,4"));

        // Choosing a Region selects the grid rows of all its cities.
        table->leftHeader()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
        const QModelIndexList selected = table->dataView()->selectionModel()->selectedIndexes();
        QSet<int> rows;
        for (const QModelIndex& index : selected)
            rows.insert(index.row());
        QCOMPARE(rows, QSet<int>({0, 1}));
        QCOMPARE(selected.size(), 8);

        table->copyTable();
        QCOMPARE(clipboardCsv(), QStringLiteral("Sales - Sum,,,,,\r\n,Year,2020,,2021,\r\nRegion,City\\Q,Q1,Q2,Q1,Q2\r\n"
                                                "East,A,1,,,\r\n,B,,2,,\r\nWest,C,,,3,4\r\n"));
    }

    // The whole-table copy, byte for byte, in both texts; separators quoted like any field, a
    // title with a comma quoted too.
    void copyEntireTable()
    {
        PivotWindow f(QStringLiteral("Region,Year,\"Sales, net\"|East,2020,1000|East,2020,234|East,2021,7|"
                                     "West,2020,4"));
        QVERIFY(f.tab);
        QVERIFY(f.configure({0}, {1}, {2}, {Sum}));
        PivotTable* table = f.table();
        QVERIFY(table);
        table->copyTable();
        QCOMPARE(clipboardCsv(), QStringLiteral("\"Sales, net - Sum\",,\r\nRegion\\Year,2020,2021\r\n"
                                                "East,1234,7\r\nWest,4,\r\n"));
        QCOMPARE(clipboardText(), QStringLiteral("\"Sales, net - Sum\"\t\t\r\nRegion\\Year\t2020\t2021\r\n"
                                                 "East\t1234\t7\r\nWest\t4\t\r\n"));

        // Thousands separators: the texts are rewritten in place, without a new computation.
        QSignalSpy runs(f.tab, &PivotTableWidget::computePivotTableDataSignal);
        f.controls->thousandsToggle()->setChecked(true);
        QCOMPARE(runs.count(), 0);
        QCOMPARE(f.table(), table);
        QCOMPARE(gridTexts(*table->dataModel()), QStringLiteral("1,234,7|4,"));
        table->copyTable();
        QVERIFY(clipboardCsv().contains(QStringLiteral("East,\"1,234\",7\r\n")));
        QVERIFY(clipboardText().contains(QStringLiteral("East\t\"1,234\"\t7\r\n")));

        // Ctrl+C with nothing selected in the grid leaves the clipboard alone.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardText(), QStringLiteral("kept"));
        table->onSelectAll();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboardCsv(), QStringLiteral("\"1,234\",7\r\n4,"));
    }

    // A comma-decimal table shows its numbers with its own separators.
    void commaDecimalTexts()
    {
        PivotWindow f(QStringLiteral("k,v|g,\"1,5\"|g,1.234|h,1234"), 1);
        QVERIFY(f.tab);
        QVERIFY(f.configure({0}, {}, {1}, {Sum, Count}));
        QCOMPARE(gridTexts(*f.table()->dataModel()), QStringLiteral("1235,5,2|1234,1"));
        f.window->setUseThousandsSeparators(true, false, true);
        QCOMPARE(gridTexts(*f.table()->dataModel()), QStringLiteral("1.235,5,2|1.234,1"));
    }

    // The guidance over the result area names what is missing.
    void messages()
    {
        PivotWindow f(kSales);
        QVERIFY(f.tab);
        f.controls->clearButton()->click();
        QCOMPARE(f.tab->message(), QStringLiteral("Populate one of the Header lists and the Data list to see "
                                                  "tables.<br>Use the <b>Add Selected Columns</b> button.<br>Also, "
                                                  "select at least one of the measures."));

        // Add Selected Columns: the text column to Left Headers, the number column to Data.
        QSignalSpy runs(f.tab, &PivotTableWidget::computePivotTableDataSignal);
        f.selectColumns({0, 2});
        f.controls->addButton()->click();
        QVERIFY(f.waitForRun());
        QCOMPARE(runs.count(), 1);
        QCOMPARE(f.controls->entryTitles(f.controls->leftList()), QStringList({"Region"}));
        QCOMPARE(f.controls->entryTitles(f.controls->dataList()), QStringList({"Sales"}));
        QCOMPARE(f.tab->message(), QStringLiteral("Select at least one of the measures."));
        QVERIFY(f.tab->tableGrid().empty());

        // Again with the same columns: nothing to add, nothing computed.
        f.controls->addButton()->click();
        QCOMPARE(runs.count(), 1);

        // Checking a measure builds the table from the result already there.
        f.controls->measureBox(Sum)->setChecked(true);
        QVERIFY(f.waitForRun());
        QCOMPARE(runs.count(), 1);
        QVERIFY(f.tab->message().isEmpty());
        QCOMPARE(gridTexts(*f.table()->dataModel()), QStringLiteral("1241|12"));

        // Removing the header column: the Data list alone asks for a header list.
        auto* close = qobject_cast<QPushButton*>(f.controls->leftList()->cellWidget(0, 2));
        QVERIFY(close);
        close->click();
        QVERIFY(f.waitForRun());
        QCOMPARE(f.tab->message(), QStringLiteral("Populate the Left Headers or Top Headers list to see tables."
                                                  "<br>Use the <b>Add Selected Columns</b> button."));
        QVERIFY(f.tab->tableGrid().empty());
    }

    // Measures changed twice within a quarter second rebuild once from the kept result; a
    // reorder of header columns computes again.
    void debouncedRefresh()
    {
        PivotWindow f(kSales);
        QVERIFY(f.tab);
        QVERIFY(f.configure({0, 1}, {}, {2}, {Sum}));
        QSignalSpy runs(f.tab, &PivotTableWidget::computePivotTableDataSignal);
        const PivotTable* before = f.table();
        f.controls->measureBox(Mean)->setChecked(true);
        QTest::qWait(50);
        f.controls->measureBox(Count)->setChecked(true);
        QVERIFY(f.tab->debounceTimer()->isActive());
        QVERIFY(f.waitForRun());
        QCOMPARE(runs.count(), 0);
        QVERIFY(f.table() != before);
        QCOMPARE(headerTexts(f.table()->topHeader()), QStringLiteral("Sum,Mean,Count"));

        f.controls->moveItem(f.controls->leftList(), 1, f.controls->leftList(), 0);
        QCOMPARE(f.controls->entryTitles(f.controls->leftList()), QStringList({"Year", "Region"}));
        QVERIFY(f.waitForRun());
        QCOMPARE(runs.count(), 1);
        QCOMPARE(headerTexts(f.table()->leftHeader()), QStringLiteral("2020,East|,West|2021,East"));
    }

    // The pivot command on Region and Sales: one table with Region on the left and the Sum.
    void pivotCommand()
    {
        PivotWindow f(kSales);
        QVERIFY(f.tab);
        f.window->setCurrentTab(AnalysisPage::Statistics);
        f.selectColumns({0, 2});
        f.view->pivotTable();
        QCOMPARE(f.window->currentTab(), int(AnalysisPage::PivotTable));
        QVERIFY(f.waitForRun());
        const PivotTableConfig config = f.tab->configuration();
        QCOMPARE(config.left_header_cols, std::vector<int>({0}));
        QCOMPARE(config.data_cols, std::vector<int>({2}));
        QVERIFY(config.sum_enabled && !config.mean_enabled);
        QCOMPARE(f.table()->title(), QStringLiteral("Sum"));
        QCOMPARE(gridTexts(*f.table()->dataModel()), QStringLiteral("1241|12"));
        QVERIFY(!f.model->isBusy());
    }

    // Cancel during the grouping or while a table is built: the halted message with Compute,
    // no table of the run and none of before; Compute starts again.
    void cancelHalts_data()
    {
        QTest::addColumn<int>("atPercent");
        QTest::newRow("grouping") << 0;
        QTest::newRow("first table") << 80;
    }

    void cancelHalts()
    {
        QFETCH(int, atPercent);
        PivotWindow f(kSales);
        QVERIFY(f.tab);
        QVERIFY(f.configure({0}, {1}, {2}, {Sum}));
        QVERIFY(f.table());
        bool cancelled = false;
        const auto conn = connect(f.tab, &PivotTableWidget::computePivotTableDataSignal, this, [&] {
            // The user's Cancel in the progress dialog.
            QProgressBar* bar = f.tab->runState()->dialog()->findChild<QProgressBar*>();
            QPushButton* cancel = f.tab->runState()->dialog()->findChild<QPushButton*>();
            QVERIFY(bar && cancel);
            if (atPercent == 0) {
                cancelled = true;
                cancel->click();
                return;
            }
            connect(bar, &QProgressBar::valueChanged, f.tab, [&cancelled, atPercent, cancel](int value) {
                if (!cancelled && value >= atPercent) {
                    cancelled = true;
                    cancel->click();
                }
            });
        });
        f.controls->refreshButton()->click();
        QVERIFY(f.waitForRun());
        disconnect(conn);
        QVERIFY(cancelled);
        QCOMPARE(f.tab->message(), QStringLiteral("Pivot table computation was halted."));
        QVERIFY(f.tab->computeButtonShown());
        QVERIFY(f.tab->tableGrid().empty());
        QVERIFY(!f.tab->resultContainer() || f.tab->resultContainer()->findChildren<PivotTable*>().isEmpty());
        QVERIFY(!f.model->isBusy());

        f.tab->computeButton()->click();
        QVERIFY(f.waitForRun());
        QVERIFY(f.table());
        QCOMPARE(gridTexts(*f.table()->dataModel()), QStringLiteral("1234,7|12,"));
        QVERIFY(f.tab->message().isEmpty());
    }

    // 100,000 left by 1,000 top combinations are refused with a message, not laid out.
    void sizeGuardRefusesHugeGrid()
    {
        QStringList rows{QStringLiteral("id,k,v")};
        for (int i = 0; i < 100000; ++i)
            rows << QStringLiteral("%1,%2,1").arg(i).arg(i % 1000);
        PivotWindow f(rows.join(QLatin1Char('|')));
        QVERIFY(f.tab);
        QVERIFY(f.configure({0}, {1}, {2}, {Sum}));
        QVERIFY(f.tab->tableGrid().empty());
        QCOMPARE(f.tab->message(), QStringLiteral("This pivot table is too large to show: 100,000 rows by 1,000 "
                                                  "columns.<br>Choose header columns with fewer distinct values."));
        QVERIFY(!f.tab->computeButtonShown());
        // The same rows by one top column fit.
        f.controls->moveItem(f.controls->topList(), 0, f.controls->dataList(), -1);
        f.controls->moveItem(f.controls->dataList(), 1, f.controls->dataList(), 0);
        QVERIFY(f.waitForRun());
        QVERIFY(f.table());
        QCOMPARE(f.table()->dataModel()->rowCount(), 100000);
        QVERIFY(f.table()->height() < QWIDGETSIZE_MAX);
    }
};

QTEST_MAIN(TestPivotTable)
#include "test_pivot_table.moc"
