#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/CellRuns.h"
#include "mainwindow/handlers/ViewCommandHost.h"
#include "model/TableModel.h"
#include "view/Direction.h"
#include "view/TableView.h"

#include <QCoreApplication>

#include <algorithm>

// The Selection commands. Most run one selection operation of the table; the directional
// steps and the two match commands work on the model and scroll the view themselves. None
// changes a cell or pushes an undo step.

namespace {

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

void ViewCommands::selectToEdge(TableView& table, Direction direction)
{
    switch (direction) {
    case DirectionUp:
        table.selectUpToTopOfCol();
        break;
    case DirectionDown:
        table.selectDownToBottomOfCol();
        break;
    case DirectionLeft:
        table.selectLeftToStartOfRow();
        break;
    case DirectionRight:
        table.selectRightToEndOfRow();
        break;
    }
}

void ViewCommands::selectEntireLines(TableView& table, Axis axis, HeaderLines headers)
{
    const bool rows = axis == Axis::Row;
    if (headers == HeaderLines::Included)
        rows ? table.selectEntireRows() : table.selectEntireCols();
    else
        rows ? table.selectEntireRowsHeaderExcluded() : table.selectEntireColsHeaderExcluded();
}

void ViewCommands::selectEntireTable(TableView& table)
{
    table.onTopLeftCornerButtonClicked();
}

// The view scrolls itself for the one-step moves.
void ViewCommands::moveSelection(TableView& table, Direction direction)
{
    const int vertical = direction == DirectionUp ? -1 : direction == DirectionDown ? 1 : 0;
    const int horizontal = direction == DirectionLeft ? -1 : direction == DirectionRight ? 1 : 0;
    table.moveSelectionRelative(vertical, horizontal);
}

void ViewCommands::invertSelection(TableView& table, Axis axis)
{
    table.invertSelection(axis);
}

// Selects the first cell of every line that repeats an earlier one (rows: column 0 of the
// row, columns: row 0 of the column), the first of them as the main cell.
// Selects the first cell of every line that repeats an earlier one (rows: column 0 of the
// row, columns: row 0 of the column), the first of them as the main cell.
void ViewCommands::selectDuplicateLines(TableView& table, Axis axis, DuplicateBasis basis)
{
    if (!table.document())
        return;
    const std::vector<int> duplicates =
        table.document()->duplicateLines(axis, basis == DuplicateBasis::SelectedLinesAcross);
    if (duplicates.empty())
        return;
    CellRuns cells;
    for (int line : duplicates)
        axis == Axis::Row ? cells.add(line, 0) : cells.add(0, line);
    table.selectRanges(cells.take());
}

void ViewCommands::selectFromMainCellTo(TableView&)
{
    // The prompt finds its table itself; the command runs only when it has one.
    m_viewHost.openWindowPrompt(ViewCommandHost::WindowPrompt::SelectFromMainCellTo);
}

void ViewCommands::moveSelectionByBlock(TableView& table, Direction direction)
{
    const bool vertical = direction == DirectionUp || direction == DirectionDown;
    if (vertical && (m_viewHost.commandContext() & ReadOnly))
        table.moveSelectionToEdge(direction);
    else
        table.moveSelectionByBlock(direction);
    table.scrollToMainCell(true, false);
}

// Up and Right and Down refuse at the edge of the table; Left always scrolls and reports
// success.
bool ViewCommands::selectStep(TableView& table, Direction direction)
{
    TableModel* model = table.tableModel();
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
        table.scrollToRow(towardsStart ? model->findTopRow(after)
                                       : lastSelectedLine(after, Axis::Row, model->rowCount()),
                          true, true);
    else
        table.scrollToCol(towardsStart ? model->findLeftmostCol(after)
                                       : lastSelectedLine(after, Axis::Column, model->columnCount()),
                          true, true);
    table.refreshViewport();
    return true;
}

void ViewCommands::selectByBlock(TableView& table, Direction direction)
{
    TableModel* model = table.tableModel();
    const Range main = model->getMainCell();
    const bool vertical = direction == DirectionUp || direction == DirectionDown;
    if (vertical)
        model->selectVertically(direction, main.row1 == 0, true);
    else
        model->selectHorizontally(direction, main.col1 == 0, true);
    RangeVector after = model->getSelection();
    switch (direction) {
    case DirectionUp:
        table.scrollToRow(model->findTopRow(after), true, true);
        break;
    case DirectionDown:
        table.scrollToRow(lastSelectedLine(after, Axis::Row, model->rowCount()), true, true);
        break;
    case DirectionLeft:
        table.scrollToCol(model->findLeftmostCol(after), true, true);
        break;
    default:
        table.scrollToCol(lastSelectedLine(after, Axis::Column, model->columnCount()), true, true);
        break;
    }
    table.refreshViewport();
}

// No find and replace bar is open: the table's last query stands for the bar's (its line
// edits and its histories alike), and giving the bar a query stores it on the table.
FindReplaceQuery ViewCommands::matchQuery(TableView& table)
{
    FindReplaceQuery query = table.findReplaceQuery();
    if (m_viewHost.commandContext() & FindReplaceOpen)
        return query;
    query.findText = table.getMainCell().value.toString();
    table.onFindReplaceQueryChanged(query);
    return query;
}

bool ViewCommands::addNextMatchToSelection(TableView& table)
{
    TableModel* model = table.tableModel();
    const Range main = table.getMainCell();
    const bool barOpen = m_viewHost.commandContext() & FindReplaceOpen;
    const FindReplaceQuery query = matchQuery(table);
    model->showProgressDialog(QCoreApplication::translate("MainWindow", "Finding..."), {}, false);
    const Range match = model->findNextMatch(query, false);
    model->closeProgressDialog();
    if (!isFoundCell(match))
        return false;
    if (barOpen && !model->doesCellMatchQuery(query, main.row1, main.col1))
        model->setSelectionToCell(match);
    else
        model->setMainCell(match);
    table.refreshViewport();
    table.scrollToMainCell(true, false);
    return true;
}

bool ViewCommands::selectAllMatches(TableView& table)
{
    TableModel* model = table.tableModel();
    const FindMatches results = table.findAllMatches(matchQuery(table));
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
    table.refreshViewport();
    table.scrollToMainCell(true, false);
    return true;
}
