#include "mainwindow/MainWindow.h"

#include "mainwindow/CellRuns.h"
#include "mainwindow/TableCommandSlot.h"
#include "model/DuplicateLines.h"
#include "model/TableModel.h"
#include "view/Direction.h"
#include "view/TableView.h"

#include <algorithm>

// The Selection commands. Most run one selection operation of the target table; the
// directional steps and the two match commands work on the model and scroll the view
// themselves. None changes a cell or pushes an undo step.

namespace {

// Selects the first cell of every line that repeats an earlier one (rows: column 0 of the
// row, columns: row 0 of the column), the first of them as the main cell.
void selectDuplicateLineStarts(TableView* table, Axis axis, bool based_on_selected)
{
    const bool rows = axis == Axis::Row;
    TableModel* model = table->tableModel();
    std::vector<int> across;
    if (based_on_selected && rows)
        across = model->selectedCols(IndexModel, false);
    else if (based_on_selected)
        model->getSelectedRows(across, IndexModel);
    const std::vector<int> duplicates = findDuplicateLines(*model, axis, based_on_selected, std::move(across));
    if (duplicates.empty())
        return;
    CellRuns cells;
    for (int line : duplicates)
        rows ? cells.add(line, 0) : cells.add(0, line);
    model->setSelection(cells.take(), true);
    table->refreshViewport();
}

// The last row (rows) or column the ranges reach, open ends cut at the grid's last line. The
// model's findBottomRow and findRightmostCol pass over blocks when asked to ignore whole
// lines, and the keyboard extension leaves blocks; so the edge tests use this instead.
int lastSelectedLine(const RangeVector& ranges, Axis axis, int grid_count)
{
    const bool rows = axis == Axis::Row;
    int last = -1;
    for (const Range& r : ranges.ranges) {
        if (r.kind == RangeKind::All)
            continue;
        const bool spans = r.kind == RangeKind::Block || r.kind == (rows ? RangeKind::Column : RangeKind::Row);
        const int end = spans ? (rows ? r.row2 : r.col2) : (rows ? r.row1 : r.col1);
        last = std::max(last, std::min(end, grid_count - 1));
    }
    return last;
}

bool isFoundCell(const Range& cell)
{
    return cell.kind != RangeKind::All && cell.row1 >= 0 && cell.col1 >= 0;
}

} // namespace

QUILLGRID_TABLE_COMMAND(commandSelectUpToTopOfColumnHeaderExcluded, table->selectUpToTopOfCol())
QUILLGRID_TABLE_COMMAND(commandSelectDownToBottomOfColumn, table->selectDownToBottomOfCol())
QUILLGRID_TABLE_COMMAND(commandSelectLeftToStartOfRowHeaderExcluded, table->selectLeftToStartOfRow())
QUILLGRID_TABLE_COMMAND(commandSelectRightToEndOfRow, table->selectRightToEndOfRow())
QUILLGRID_TABLE_COMMAND(commandSelectEntireColumns, table->selectEntireCols())
QUILLGRID_TABLE_COMMAND(commandSelectEntireColumnsHeaderExcluded, table->selectEntireColsHeaderExcluded())
QUILLGRID_TABLE_COMMAND(commandSelectEntireRows, table->selectEntireRows())
QUILLGRID_TABLE_COMMAND(commandSelectEntireRowsHeaderExcluded, table->selectEntireRowsHeaderExcluded())
QUILLGRID_TABLE_COMMAND(commandSelectEntireTable, table->onTopLeftCornerButtonClicked())
// The view scrolls itself for the one-step moves.
QUILLGRID_TABLE_COMMAND(commandMoveSelectionUp, table->moveSelectionRelative(-1, 0))
QUILLGRID_TABLE_COMMAND(commandMoveSelectionDown, table->moveSelectionRelative(1, 0))
QUILLGRID_TABLE_COMMAND(commandMoveSelectionLeft, table->moveSelectionRelative(0, -1))
QUILLGRID_TABLE_COMMAND(commandMoveSelectionRight, table->moveSelectionRelative(0, 1))
QUILLGRID_TABLE_COMMAND(commandInvertSelectionByRowsHeaderExcluded, table->tableModel()->invertSelectionByRows();
                        table->refreshViewport())
QUILLGRID_TABLE_COMMAND(commandInvertSelectionByColumnsHeaderExcluded, table->tableModel()->invertSelectionByColumns();
                        table->refreshViewport())
QUILLGRID_TABLE_COMMAND(commandSelectDuplicateRows, selectDuplicateLineStarts(table, Axis::Row, false))
QUILLGRID_TABLE_COMMAND(commandSelectDuplicateRowsBasedOnSelectedColumnsOnly,
                        selectDuplicateLineStarts(table, Axis::Row, true))
QUILLGRID_TABLE_COMMAND(commandSelectDuplicateColumns, selectDuplicateLineStarts(table, Axis::Column, false))
QUILLGRID_TABLE_COMMAND(commandSelectDuplicateColumnsBasedOnSelectedRowsOnly,
                        selectDuplicateLineStarts(table, Axis::Column, true))
QUILLGRID_TABLE_COMMAND(commandSelectFromMainCellTo, onSelectFromMainCellToPrompt())

bool MainWindow::moveSelectionBlockwise(const QString& filepath, int direction)
{
    return runOnTable(filepath, [&](TableView* table) {
        // A read-only table has no blocks to walk: up and down go to the first or last row.
        const bool vertical = direction == DirectionUp || direction == DirectionDown;
        if (vertical && (int(m_context) & ReadOnly))
            table->moveSelectionToEdge(Direction(direction));
        else
            table->moveSelectionByBlock(Direction(direction));
        table->scrollToMainCell(true, false);
    });
}

bool MainWindow::commandMoveSelectionUpByABlock(QString filepath) { return moveSelectionBlockwise(filepath, DirectionUp); }
QUILLGRID_WITHOUT_PATH(commandMoveSelectionUpByABlock)
bool MainWindow::commandMoveSelectionDownByABlock(QString filepath) { return moveSelectionBlockwise(filepath, DirectionDown); }
QUILLGRID_WITHOUT_PATH(commandMoveSelectionDownByABlock)
bool MainWindow::commandMoveSelectionLeftByABlock(QString filepath) { return moveSelectionBlockwise(filepath, DirectionLeft); }
QUILLGRID_WITHOUT_PATH(commandMoveSelectionLeftByABlock)
bool MainWindow::commandMoveSelectionRightByABlock(QString filepath) { return moveSelectionBlockwise(filepath, DirectionRight); }
QUILLGRID_WITHOUT_PATH(commandMoveSelectionRightByABlock)

// One cell further (or one step back when the last step went the other way). Up and Right
// and Down refuse at the edge of the table; Left always scrolls and reports success.
bool MainWindow::selectStep(const QString& filepath, int direction)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    TableModel* model = table->tableModel();
    const bool vertical = direction == DirectionUp || direction == DirectionDown;
    const Range main = model->getMainCell();
    RangeVector before = model->getSelection();
    bool proceed = true;
    if (direction == DirectionDown)
        proceed = lastSelectedLine(before, Axis::Row, model->rowCount()) < model->rowCount() - 1;
    else if (direction == DirectionRight)
        proceed = lastSelectedLine(before, Axis::Column, model->columnCount()) < model->columnCount() - 1;
    if (!proceed)
        return false;
    const int topBefore = direction == DirectionUp ? model->findTopRow(before) : 0;

    bool retracted = false;
    if (vertical)
        model->selectVertically(direction, main.row1 == 0, false, &retracted);
    else
        model->selectHorizontally(direction, main.col1 == 0, false, &retracted);
    if (direction == DirectionUp && topBefore <= 0 && !retracted)
        return false;

    RangeVector after = model->getSelection();
    // A retracted step shows the selection's other edge.
    const bool towardsStart = (direction == DirectionUp || direction == DirectionLeft) != retracted;
    if (vertical)
        table->scrollToRow(towardsStart ? model->findTopRow(after)
                                        : lastSelectedLine(after, Axis::Row, model->rowCount()),
                           true, true);
    else
        table->scrollToCol(towardsStart ? model->findLeftmostCol(after)
                                        : lastSelectedLine(after, Axis::Column, model->columnCount()),
                           true, true);
    table->refreshViewport();
    return true;
}

bool MainWindow::commandSelectUp(QString filepath) { return selectStep(filepath, DirectionUp); }
QUILLGRID_WITHOUT_PATH(commandSelectUp)
bool MainWindow::commandSelectDown(QString filepath) { return selectStep(filepath, DirectionDown); }
QUILLGRID_WITHOUT_PATH(commandSelectDown)
bool MainWindow::commandSelectLeft(QString filepath) { return selectStep(filepath, DirectionLeft); }
QUILLGRID_WITHOUT_PATH(commandSelectLeft)
bool MainWindow::commandSelectRight(QString filepath) { return selectStep(filepath, DirectionRight); }
QUILLGRID_WITHOUT_PATH(commandSelectRight)

bool MainWindow::selectByBlock(const QString& filepath, int direction)
{
    return runOnTable(filepath, [&](TableView* table) {
        TableModel* model = table->tableModel();
        const Range main = model->getMainCell();
        const bool vertical = direction == DirectionUp || direction == DirectionDown;
        if (vertical)
            model->selectVertically(direction, main.row1 == 0, true);
        else
            model->selectHorizontally(direction, main.col1 == 0, true);
        RangeVector after = model->getSelection();
        switch (direction) {
        case DirectionUp:
            table->scrollToRow(model->findTopRow(after), true, true);
            break;
        case DirectionDown:
            table->scrollToRow(lastSelectedLine(after, Axis::Row, model->rowCount()), true, true);
            break;
        case DirectionLeft:
            table->scrollToCol(model->findLeftmostCol(after), true, true);
            break;
        default:
            table->scrollToCol(lastSelectedLine(after, Axis::Column, model->columnCount()), true, true);
            break;
        }
        table->refreshViewport();
    });
}

bool MainWindow::commandSelectUpByABlock(QString filepath) { return selectByBlock(filepath, DirectionUp); }
QUILLGRID_WITHOUT_PATH(commandSelectUpByABlock)
bool MainWindow::commandSelectDownByABlock(QString filepath) { return selectByBlock(filepath, DirectionDown); }
QUILLGRID_WITHOUT_PATH(commandSelectDownByABlock)
bool MainWindow::commandSelectLeftByABlock(QString filepath) { return selectByBlock(filepath, DirectionLeft); }
QUILLGRID_WITHOUT_PATH(commandSelectLeftByABlock)
bool MainWindow::commandSelectRightByABlock(QString filepath) { return selectByBlock(filepath, DirectionRight); }
QUILLGRID_WITHOUT_PATH(commandSelectRightByABlock)

// No find and replace bar exists yet: the table's last query stands for the bar's (its line
// edits and its histories alike), and giving the bar a query stores it on the table.
FindReplaceQuery MainWindow::matchQuery(TableView* table)
{
    FindReplaceQuery query = table->findReplaceQuery();
    if (int(m_context) & FindReplaceOpen)
        return query;
    query.findText = table->getMainCell().value.toString();
    table->onFindReplaceQueryChanged(query);
    return query;
}

bool MainWindow::commandAddNextMatchToSelection(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    TableModel* model = table->tableModel();
    const Range main = table->getMainCell();
    const bool barOpen = int(m_context) & FindReplaceOpen;
    const FindReplaceQuery query = matchQuery(table);
    model->showProgressDialog(tr("Finding..."), {}, false);
    const Range match = model->findNextMatch(query, false);
    model->closeProgressDialog();
    if (!isFoundCell(match))
        return false;
    if (barOpen && !model->doesCellMatchQuery(query, main.row1, main.col1))
        model->setSelectionToCell(match);
    else
        model->setMainCell(match);
    table->refreshViewport();
    table->scrollToMainCell(true, false);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandAddNextMatchToSelection)

bool MainWindow::commandSelectAllMatches(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    TableModel* model = table->tableModel();
    const FindMatches results = table->findAllMatches(matchQuery(table));
    // The results are header numbers; the selection takes model indices. Runs down a column
    // become one block each, so a column of matches is not one range per cell.
    CellRuns cells;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const FindMatch result = results.at(i);
        const Range cell = model->rangeToModel(Range(result.row, result.col, IndexHeader));
        if (isFoundCell(cell))
            cells.add(cell.row1, cell.col1);
    }
    if (cells.isEmpty())
        return false;
    model->setSelection(cells.take(), true);
    table->refreshViewport();
    table->scrollToMainCell(true, false);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandSelectAllMatches)
