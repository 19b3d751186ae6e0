#include "grid_text.h"
#include "view_helpers.h"

#include "core/FilterPattern.h"
#include "model/SetModelDataCommand.h"

#include <QSignalSpy>

using viewtest::ViewFixture;

namespace {

QList<int> qlist(const std::vector<int>& v) { return QList<int>(v.begin(), v.end()); }

// rows x cols cells "r<row>c<col>", the listed raw columns empty below row 0.
QByteArray hiddenTable(int rows, int cols, const QList<int>& emptyCols = {})
{
    return viewtest::namedCells(rows, cols, [&](int r, int c, const QByteArray& name) {
        return r > 0 && emptyCols.contains(c) ? QByteArray() : name;
    });
}

// Selects whole model columns (or rows) as one selection, the first one holding the main cell.
void selectLines(ViewFixture& f, bool rows, const QList<int>& lines)
{
    RangeVector selection;
    for (int line : lines)
        selection.ranges.push_back(Range(line, rows ? RangeKind::Row : RangeKind::Column, IndexModel));
    const Range main = rows ? Range(lines.first(), 0, IndexModel) : Range(0, lines.first(), IndexModel);
    f.model->setSelectionWithMainCell(main, selection);
}

FilterData columnFilter(int rawCol, const QString& pattern)
{
    FilterData filter;
    filter.location = Range(rawCol, RangeKind::Column, IndexRaw);
    filter.pattern = pattern;
    compileFilterPattern(filter);
    return filter;
}

QStringList patterns(const TableModel& model)
{
    QStringList out;
    for (const FilterData& filter : model.getFilters())
        out << QStringLiteral("%1:%2").arg(filter.location.col1).arg(filter.pattern);
    return out;
}

// Column 0 of every visible row.
QStringList firstColumn(const TableModel& model)
{
    QStringList out;
    for (int r = 0; r < model.rowCountModel(); ++r)
        out << model.data(model.index(r, 0)).toString();
    return out;
}

} // namespace

class TestHiddenFilters : public QObject
{
    Q_OBJECT

private slots:
    void filterWithSelectedCellContentsEscapesAndDropsRepeats()
    {
        // Raw column 4 is model column 3 once column 1 is hidden.
        const QByteArray bytes = "k0,h,x,x,Apple,x\nk1,h,x,x,apple,x\nk2,h,x,x,a|b,x\nk3,h,x,x,,x\nk4,h,x,x,pear,x\n";
        ViewFixture f(bytes);
        f.model->setSelectionToCell(Range(0, 1, IndexModel));
        f.view->hideSelectedCols();
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({1}));
        f.selectBlock(0, 3, 3, 3, 0, 3);
        const int before = f.undoCount();
        f.view->filterSelectedColsWithSelectedCellContents();
        QCOMPARE(f.undoCount(), before + 1);
        QCOMPARE(patterns(*f.model), QStringList({QStringLiteral("4:apple|a\\|b|")}));
        QCOMPARE(f.model->getFilters().front().location, Range(4, RangeKind::Column, IndexRaw));
        QCOMPARE(firstColumn(*f.model), QStringList({"k0", "k1", "k2", "k3"}));
    }

    void filterTwoColumnsIsOneStepAndReplacesAFilterInPlace()
    {
        ViewFixture f(hiddenTable(6, 4));
        f.view->includeFilterInList(columnFilter(2, QStringLiteral("r1c2|r2c2|r3c2")));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r2c0", "r3c0"}));
        const int before = f.undoCount();
        // Column 2 again (its filter is replaced, not doubled) and column 3, in one step.
        f.selectBlock(0, 2, 1, 3, 0, 2);
        f.view->filterSelectedColsWithSelectedCellContents();
        QCOMPARE(f.undoCount(), before + 1);
        QCOMPARE(patterns(*f.model), QStringList({"2:r1c2|r2c2", "3:r1c3|r2c3"}));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r2c0"}));
        f.view->undo(true);
        QCOMPARE(patterns(*f.model), QStringList({"2:r1c2|r2c2|r3c2"}));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r2c0", "r3c0"}));
    }

    void filterRowsWithSelectedCellContents()
    {
        ViewFixture f(hiddenTable(3, 5));
        f.selectBlock(1, 1, 1, 2, 1, 1);
        f.view->filterSelectedRowsWithSelectedCellContents();
        QCOMPARE(f.model->getFilters().size(), std::size_t(1));
        const FilterData filter = f.model->getFilters().front();
        QCOMPARE(filter.location, Range(1, RangeKind::Row, IndexRaw));
        QCOMPARE(filter.pattern, QStringLiteral("r1c1|r1c2"));
        QCOMPARE(f.model->columnCountModel(), 2);
    }

    void hideAllButSelectedColsShowsHeaderColumns()
    {
        ViewFixture f(hiddenTable(3, 8), 640, 400, [](Settings& s) { s.setInt(32, 1); });
        f.model->setHiddenCols({0}, true);
        // Raw columns 2 and 5 are model columns 1 and 4 while raw column 0 is hidden.
        selectLines(f, false, {1, 4});
        f.view->hideAllButSelectedCols();
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({1, 3, 4, 6, 7}));
        f.view->undo(true);
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({0}));
    }

    void hideAllButSelectedRows()
    {
        ViewFixture f(hiddenTable(6, 2), 640, 400, [](Settings& s) { s.setInt(33, 1); });
        selectLines(f, true, {2, 4});
        f.view->hideAllButSelectedRows();
        QCOMPARE(qlist(f.model->getHiddenRows()), QList<int>({1, 3, 5}));
        QCOMPARE(firstColumn(*f.model), QStringList({"r0c0", "r2c0", "r4c0"}));
    }

    void hideSelectedAndShowHidden()
    {
        ViewFixture f(hiddenTable(4, 8));
        f.model->setHiddenCols({6}, true);
        // A block holding the main cell disappears with its columns (the selection falls back
        // to the first cell instead of pointing at a hidden one).
        f.selectBlock(1, 1, 2, 2, 1, 1);
        f.view->hideSelectedCols();
        QCOMPARE(f.mainCell(), Range(0, 0, IndexModel));
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({1, 2, 6}));
        f.selectBlock(1, 0, 1, 0, 1, 0);
        f.view->hideSelectedRows();
        QCOMPARE(qlist(f.model->getHiddenRows()), QList<int>({1}));
        // Showing the hidden columns of a selection that holds only some of them shows all.
        f.selectBlock(0, 0, 0, 1, 0, 0);
        const int before = f.undoCount();
        f.view->showHiddenCols();
        QVERIFY(f.model->getHiddenCols().empty());
        QCOMPARE(f.undoCount(), before + 1);
        // Nothing left to show: no undo step.
        f.view->showHiddenCols();
        QCOMPARE(f.undoCount(), before + 1);
    }

    void hideAndShowEmptyLines()
    {
        ViewFixture f(hiddenTable(4, 6, {2, 4}), 640, 400, [](Settings& s) { s.setInt(33, 1); });
        f.view->hideEmptyCols();
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({2, 4}));
        // A hidden column with data stays hidden when the empty ones are shown.
        f.model->setHiddenCols({2, 4, 5}, true);
        f.view->showEmptyCols();
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({5}));
        // No empty row: nothing happens.
        const int before = f.undoCount();
        f.view->hideEmptyRows();
        QCOMPARE(f.undoCount(), before);
    }

    void removeOrChangeHiddenRange_data()
    {
        QTest::addColumn<int>("indexType");
        QTest::addColumn<int>("firstColIndex");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("raw 4..6") << int(IndexRaw) << 0 << 4 << 6 << QList<int>({2});
        QTest::newRow("header numbers 5..7 from 1") << int(IndexHeader) << 1 << 5 << 7 << QList<int>({2});
        QTest::newRow("header numbers 5..6 from 1 keeps raw 6") << int(IndexHeader) << 1 << 5 << 6 << QList<int>({2, 6});
        QTest::newRow("no hidden column inside") << int(IndexRaw) << 0 << 7 << 8 << QList<int>({2, 5, 6});
    }

    void removeOrChangeHiddenRange()
    {
        QFETCH(int, indexType);
        QFETCH(int, firstColIndex);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, hidden);
        ViewFixture f(hiddenTable(3, 10));
        f.view->setFirstColIndex(firstColIndex, false);
        f.model->setHiddenCols({2, 5, 6}, true);
        const int before = f.undoCount();
        Range range(0, from, RangeOpenEnd, to, indexType);
        range.kind = RangeKind::Column;
        f.view->removeOrChangeHiddenRange(range);
        QCOMPARE(qlist(f.model->getHiddenCols()), hidden);
        QCOMPARE(f.undoCount(), before + (hidden.size() == 3 ? 0 : 1));
    }

    void removeFilterAndLocationsInAnyIndexSpace()
    {
        ViewFixture f(hiddenTable(5, 5));
        f.view->includeFilterInList(columnFilter(3, QStringLiteral("r1c3|r2c3")));
        f.model->setHiddenCols({1}, true);
        // Raw column 3 is model column 2 now; header numbers start at 1.
        f.view->setFirstColIndex(1, false);
        QCOMPARE(f.view->getFilterAtLocation(Range(2, RangeKind::Column, IndexModel)).pattern,
                 QStringLiteral("r1c3|r2c3"));
        QCOMPARE(f.view->getFilterAtLocation(Range(4, RangeKind::Column, IndexHeader)).pattern,
                 QStringLiteral("r1c3|r2c3"));
        QVERIFY(f.view->getFilterAtLocation(Range(3, RangeKind::Column, IndexModel)).pattern.isEmpty());
        const int before = f.undoCount();
        f.view->removeFilter(Range(1, RangeKind::Column, IndexModel)); // no filter there
        QCOMPARE(f.undoCount(), before);
        f.view->removeFilter(Range(2, RangeKind::Column, IndexModel));
        QVERIFY(f.model->getFilters().empty());
        QCOMPARE(f.model->rowCountModel(), 5);
    }

    void changeAndDuplicateFilterLocation()
    {
        ViewFixture f(hiddenTable(5, 5));
        f.view->includeFilterInList(columnFilter(1, QStringLiteral("r2c1")));
        const Range at1(1, RangeKind::Column, IndexRaw);
        const Range at3(3, RangeKind::Column, IndexRaw);
        f.view->duplicateFilter(at1, at3);
        QCOMPARE(patterns(*f.model), QStringList({"1:r2c1", "3:r2c1"}));
        QCOMPARE(f.model->rowCountModel(), 0);
        f.view->undo(true);
        const int before = f.undoCount();
        f.view->duplicateFilter(at3, at1); // nothing at column 3
        f.view->changeFilterLocation(at3, at1);
        QCOMPARE(f.undoCount(), before);
        f.view->changeFilterLocation(at1, at3);
        QCOMPARE(patterns(*f.model), QStringList({"3:r2c1"}));
        f.view->undo(true);
        QCOMPARE(patterns(*f.model), QStringList({"1:r2c1"}));
    }

    void clearFiltersRemovesTheFlagEvenWithoutFilters()
    {
        ViewFixture f(hiddenTable(3, 3));
        QSignalSpy removed(f.view.get(), &AbstractTableView::removeContextSignal);
        const int before = f.undoCount();
        f.view->clearFilters();
        QCOMPARE(f.undoCount(), before);
        QVERIFY(!removed.isEmpty());
        QCOMPARE(removed.first().first().value<Context>(), FiltersApplied);
        f.view->includeFilterInList(columnFilter(0, QStringLiteral("r1c0")));
        f.view->clearFilters();
        QVERIFY(f.model->getFilters().empty());
        QCOMPARE(f.model->rowCountModel(), 3);
    }

    void refreshFiltersHidesEditedRowsInOneStep()
    {
        ViewFixture f(hiddenTable(5, 2));
        f.view->includeFilterInList(columnFilter(0, QStringLiteral("r1c0|r2c0|r3c0")));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r2c0", "r3c0"}));
        // An edited row stays visible until the filters are refreshed.
        Range cell(1, 0, IndexModel);
        cell.value = QStringLiteral("changed");
        f.view->pushCommand(new SetModelDataCommand(f.model, RangeVector({cell}), true, true));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "changed", "r3c0"}));
        const int before = f.undoCount();
        f.view->refreshFilters();
        QCOMPARE(f.undoCount(), before + 1);
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r3c0"}));
        f.view->undo(true);
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "changed", "r3c0"}));
    }

    void analysisWindowRequestsReachTheFilters()
    {
        ViewFixture f(hiddenTable(4, 3));
        f.view->openFileAnalysisWindow();
        emit f.view->fileAnalysisWindow()->includeFilterInListSignal(columnFilter(1, QStringLiteral("r2c1")));
        QCOMPARE(patterns(*f.model), QStringList({"1:r2c1"}));
        emit f.view->fileAnalysisWindow()->removeFilterSignal(Range(1, RangeKind::Column, IndexRaw));
        QVERIFY(f.model->getFilters().empty());
    }

    void previewModeIncludesNothing()
    {
        ViewFixture f(hiddenTable(3, 3));
        f.view->setPreviewMode(true);
        f.view->includeFilterInList(columnFilter(0, QStringLiteral("r1c0")));
        QVERIFY(f.model->getFilters().empty());
    }
};

QTEST_MAIN(TestHiddenFilters)
#include "test_hidden_filters.moc"
