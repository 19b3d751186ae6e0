/*
 * Builds a small document in each test slot, filters or hides some of its lines, and compares
 * hidden indices, filter patterns, the visible first column and the undo count. Filters and hidden
 * lines are kept by raw index, while selections use model indices that count just the visible
 * lines, so several tests hide something first to make the two differ. Calls on the model mostly
 * set up the starting state, and calls on the document are the operations under test. The undo
 * count is read right before an operation where the setup may have added steps of its own.
 */
#include "support/DocumentFixture.h"

#include "model/undo/SetModelDataCommand.h"
#include "support/FilterTables.h"

#include <QSignalSpy>

using support::DocumentFixture;

namespace {

using support::firstColumn;
using support::hiddenTable;
using support::patterns;
using support::qlist;

// Takes a raw column, so the number stays right while other columns are hidden. The pattern lists
// the accepted cell texts, separated by |.
FilterData columnFilter(int rawCol, const QString& pattern) { return support::rawColumnFilter(rawCol, pattern); }

// Selects whole model columns (or rows) as one selection, the first one holding the main cell.
void selectLines(DocumentFixture& f, bool rows, const QList<int>& lines)
{
    RangeVector selection;
    for (int line : lines)
        selection.ranges.push_back(Range(line, rows ? RangeKind::Row : RangeKind::Column, IndexModel));
    // The main cell is the first cell of the first line: lines {1, 4} give (0, 1) for columns and
    // (1, 0) for rows. The list must not be empty, because first() needs an element.
    const Range main = rows ? Range(lines.first(), 0, IndexModel) : Range(0, lines.first(), IndexModel);
    f.model->setSelectionWithMainCell(main, selection);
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
        DocumentFixture f(bytes);
        f.model->setSelectionToCell(Range(0, 1, IndexModel));
        f.document->hideSelectedCols();
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({1}));
        f.selectBlock(0, 3, 3, 3, 0, 3);
        const int before = f.undoCount();
        f.document->filterSelectedColsWithSelectedCellContents();
        QCOMPARE(f.undoCount(), before + 1);
        // Apple and apple differ in case alone and leave one entry. The | inside a|b is escaped so
        // that it does not split the pattern, and the empty cell becomes the empty alternative
        // after the last |. That alternative keeps k3, while pear in k4 matches nothing.
        QCOMPARE(patterns(*f.model), QStringList({QStringLiteral("4:apple|a\\|b|")}));
        QCOMPARE(f.model->getFilters().front().location, Range(4, RangeKind::Column, IndexRaw));
        QCOMPARE(firstColumn(*f.model), QStringList({"k0", "k1", "k2", "k3"}));
    }

    void filterTwoColumnsIsOneStepAndReplacesAFilterInPlace()
    {
        DocumentFixture f(hiddenTable(6, 4));
        f.document->includeFilterInList(columnFilter(2, QStringLiteral("r1c2|r2c2|r3c2")));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r2c0", "r3c0"}));
        const int before = f.undoCount();
        // Column 2 again (its filter is replaced, not doubled) and column 3, in one step.
        f.selectBlock(0, 2, 1, 3, 0, 2);
        f.document->filterSelectedColsWithSelectedCellContents();
        QCOMPARE(f.undoCount(), before + 1);
        // Under the first filter the block's model rows 0 and 1 are raw rows 1 and 2, hence the
        // texts r1c2 and r2c2 and not r0c2.
        QCOMPARE(patterns(*f.model), QStringList({"2:r1c2|r2c2", "3:r1c3|r2c3"}));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r2c0"}));
        // One undo takes back both changes: the filter on column 3 goes, and column 2 gets its
        // pattern of three texts again.
        f.document->undo(true);
        QCOMPARE(patterns(*f.model), QStringList({"2:r1c2|r2c2|r3c2"}));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r2c0", "r3c0"}));
    }

    void filterRowsWithSelectedCellContents()
    {
        DocumentFixture f(hiddenTable(3, 5));
        // The texts of row 1 in columns 1 and 2 become one filter on that row, which leaves two of
        // the five columns.
        f.selectBlock(1, 1, 1, 2, 1, 1);
        f.document->filterSelectedRowsWithSelectedCellContents();
        QCOMPARE(f.model->getFilters().size(), std::size_t(1));
        const FilterData filter = f.model->getFilters().front();
        QCOMPARE(filter.location, Range(1, RangeKind::Row, IndexRaw));
        QCOMPARE(filter.pattern, QStringLiteral("r1c1|r1c2"));
        QCOMPARE(f.model->columnCountModel(), 2);
    }

    void hideAllButSelectedColsShowsHeaderColumns()
    {
        DocumentFixture f(hiddenTable(3, 8), [](Settings& s) { s.setInt(32, 1); });
        f.model->setHiddenCols({0}, true);
        // Raw columns 2 and 5 are model columns 1 and 4 while raw column 0 is hidden.
        selectLines(f, false, {1, 4});
        f.document->hideAllButSelectedCols();
        // Raw 2 and 5 stay as the selected columns, and raw 0, hidden before and not selected, is
        // shown with the setting at 1. Of eight columns that leaves these five hidden.
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({1, 3, 4, 6, 7}));
        f.document->undo(true);
        // Undo restores the hidden set from before the call, not an empty one.
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({0}));
    }

    void hideAllButSelectedRows()
    {
        DocumentFixture f(hiddenTable(6, 2), [](Settings& s) { s.setInt(33, 1); });
        selectLines(f, true, {2, 4});
        f.document->hideAllButSelectedRows();
        // Row 0 stays visible although it is not selected; rows 2 and 4 are the selected ones.
        QCOMPARE(qlist(f.model->getHiddenRows()), QList<int>({1, 3, 5}));
        QCOMPARE(firstColumn(*f.model), QStringList({"r0c0", "r2c0", "r4c0"}));
    }

    void hideSelectedAndShowHidden()
    {
        DocumentFixture f(hiddenTable(4, 8));
        f.model->setHiddenCols({6}, true);
        // A block holding the main cell disappears with its columns (the selection falls back
        // to the first cell instead of pointing at a hidden one).
        f.selectBlock(1, 1, 2, 2, 1, 1);
        f.document->hideSelectedCols();
        QCOMPARE(f.mainCell(), Range(0, 0, IndexModel));
        // Hiding adds to the columns already hidden: 1 and 2 join 6.
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({1, 2, 6}));
        f.selectBlock(1, 0, 1, 0, 1, 0);
        f.document->hideSelectedRows();
        QCOMPARE(qlist(f.model->getHiddenRows()), QList<int>({1}));
        // Showing the hidden columns of a selection that holds only some of them shows all.
        f.selectBlock(0, 0, 0, 1, 0, 0);
        // Model columns 0 and 1 are raw 0 and 3 here, so hidden raw 1 and 2 lie between them,
        // while raw 6 lies outside the selection and is shown as well.
        const int before = f.undoCount();
        f.document->showHiddenCols();
        QVERIFY(f.model->getHiddenCols().empty());
        QCOMPARE(f.undoCount(), before + 1);
        // Nothing left to show: no undo step.
        f.document->showHiddenCols();
        QCOMPARE(f.undoCount(), before + 1);
    }

    void hideAndShowEmptyLines()
    {
        // Columns 2 and 4 are the empty ones. The other columns hold data, so no row is empty.
        DocumentFixture f(hiddenTable(4, 6, {2, 4}), [](Settings& s) { s.setInt(33, 1); });
        f.document->hideEmptyCols();
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({2, 4}));
        // A hidden column with data stays hidden when the empty ones are shown.
        f.model->setHiddenCols({2, 4, 5}, true);
        f.document->showEmptyCols();
        QCOMPARE(qlist(f.model->getHiddenCols()), QList<int>({5}));
        // No empty row: nothing happens.
        const int before = f.undoCount();
        f.document->hideEmptyRows();
        QCOMPARE(f.undoCount(), before);
    }

    void changeAndDuplicateFilterLocation()
    {
        DocumentFixture f(hiddenTable(5, 5));
        f.document->includeFilterInList(columnFilter(1, QStringLiteral("r2c1")));
        const Range at1(1, RangeKind::Column, IndexRaw);
        const Range at3(3, RangeKind::Column, IndexRaw);
        f.document->duplicateFilter(at1, at3);
        QCOMPARE(patterns(*f.model), QStringList({"1:r2c1", "3:r2c1"}));
        // The copy looks for r2c1 in column 3, where the cells read r0c3, r1c3 and so on. A row
        // has to pass both filters, so none is left.
        QCOMPARE(f.model->rowCountModel(), 0);
        f.document->undo(true);
        const int before = f.undoCount();
        f.document->duplicateFilter(at3, at1); // nothing at column 3
        f.document->changeFilterLocation(at3, at1);
        QCOMPARE(f.undoCount(), before);
        // Moving keeps the pattern but takes the filter away from column 1, where duplicating left
        // it.
        f.document->changeFilterLocation(at1, at3);
        QCOMPARE(patterns(*f.model), QStringList({"3:r2c1"}));
        f.document->undo(true);
        QCOMPARE(patterns(*f.model), QStringList({"1:r2c1"}));
    }

    void clearFiltersRemovesTheFlagEvenWithoutFilters()
    {
        DocumentFixture f(hiddenTable(3, 3));
        // The spy has to exist before clearFilters() runs, since it records signals from its
        // construction onwards.
        QSignalSpy removed(f.document.get(), &TableDocument::removeContextSignal);
        const int before = f.undoCount();
        f.document->clearFilters();
        QCOMPARE(f.undoCount(), before);
        QVERIFY(!removed.isEmpty());
        QCOMPARE(removed.first().first().value<Context>(), FiltersApplied);
        f.document->includeFilterInList(columnFilter(0, QStringLiteral("r1c0")));
        f.document->clearFilters();
        QVERIFY(f.model->getFilters().empty());
        QCOMPARE(f.model->rowCountModel(), 3);
    }

    void refreshFiltersHidesEditedRowsInOneStep()
    {
        DocumentFixture f(hiddenTable(5, 2));
        f.document->includeFilterInList(columnFilter(0, QStringLiteral("r1c0|r2c0|r3c0")));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r2c0", "r3c0"}));
        // An edited row stays visible until the filters are refreshed.
        Range cell(1, 0, IndexModel);
        // With r0c0 filtered out, model row 1 is raw row 2, so r2c0 is the text replaced.
        cell.value = QStringLiteral("changed");
        f.document->pushCommand(new SetModelDataCommand(f.model, RangeVector({cell}), true, true));
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "changed", "r3c0"}));
        const int before = f.undoCount();
        f.document->refreshFilters();
        QCOMPARE(f.undoCount(), before + 1);
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "r3c0"}));
        // Undo takes back the refresh alone: the row is shown again and keeps its edited text.
        f.document->undo(true);
        QCOMPARE(firstColumn(*f.model), QStringList({"r1c0", "changed", "r3c0"}));
    }

    // The sort and filters a table shows come back over another load of its file outside the
    // undo history; an empty retained view changes nothing. Dropping the filters after a reload
    // makes no undo step either.
    void retainedViewComesBackOutsideTheHistory()
    {
        const QByteArray bytes = support::csv(QStringLiteral("b,keep|c,drop|a,keep"));
        DocumentFixture f(bytes);
        SortState byFirst;
        byFirst.type = 0;
        byFirst.axis = 0;
        byFirst.index = 0;
        f.document->includeFilterInList(columnFilter(1, QStringLiteral("keep")));
        f.document->sort(byFirst);
        QCOMPARE(firstColumn(*f.model), QStringList({"a", "b"}));
        const TableDocument::RetainedView retained = f.document->retainedView();
        // The view keeps a sort for rows and one for columns; the test accepts the state in
        // either.
        QVERIFY(retained.rowSort == byFirst || retained.colSort == byFirst);
        QCOMPARE(retained.filters.size(), std::size_t(1));

        DocumentFixture reloaded(bytes);
        reloaded.document->reapplyView(TableDocument::RetainedView());
        // This is the order in the file with all rows present, so the empty view has neither
        // sorted nor filtered.
        QCOMPARE(firstColumn(*reloaded.model), QStringList({"b", "c", "a"}));
        reloaded.document->reapplyView(retained);
        QCOMPARE(firstColumn(*reloaded.model), QStringList({"a", "b"}));
        QCOMPARE(reloaded.undoCount(), 0);

        const int steps = f.undoCount();
        f.document->dropFiltersAfterReload();
        QVERIFY(f.document->filters().empty());
        // Row c returns with the filter gone, yet the rows stay sorted: dropping the filters
        // leaves the sort alone.
        QCOMPARE(firstColumn(*f.model), QStringList({"a", "b", "c"}));
        QCOMPARE(f.undoCount(), steps);
    }
};

QTEST_MAIN(TestHiddenFilters)
#include "test_hidden_filters.moc"
