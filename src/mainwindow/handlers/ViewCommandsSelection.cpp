#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/prompts/SharedPrompts.h"
#include "mainwindow/workspace/Workspace.h"
#include "view/CellRuns.h"
#include "view/Direction.h"
#include "view/TableView.h"

// The Selection commands: each runs one selection operation of the table. None changes a cell
// or pushes an undo step.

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
// row, columns: row 0 of the column), the first of them as the main cell. A cancelled search
// leaves the selection.
void ViewCommands::selectDuplicateLines(TableView& table, Axis axis, DuplicateBasis basis)
{
    if (!table.document())
        return;
    const std::optional<std::vector<int>> duplicates =
        table.document()->duplicateLines(axis, basis == DuplicateBasis::SelectedLinesAcross);
    if (!duplicates || duplicates->empty())
        return;
    CellRuns cells;
    for (int line : *duplicates)
        axis == Axis::Row ? cells.add(line, 0) : cells.add(0, line);
    table.selectRanges(cells.take());
}

void ViewCommands::selectFromMainCellTo(TableView&)
{
    // The prompt finds its table itself; the command runs only when it has one.
    m_prompts.positions().ask(PositionPrompts::Id::SelectToCell);
}

void ViewCommands::moveSelectionByBlock(TableView& table, Direction direction)
{
    const bool vertical = direction == DirectionUp || direction == DirectionDown;
    if (vertical && (m_workspace.context() & ReadOnly))
        table.moveSelectionToEdge(direction);
    else
        table.moveSelectionByBlock(direction);
    table.scrollToMainCell(true, false);
}

// Up and Right and Down refuse at the edge of the table; Left always scrolls and reports
// success.
bool ViewCommands::selectStep(TableView& table, Direction direction)
{
    return table.selectStep(direction);
}

void ViewCommands::selectByBlock(TableView& table, Direction direction)
{
    table.selectByBlock(direction);
}

// No find and replace bar is open: the table's last query stands for the bar's (its line
// edits and its histories alike), and giving the bar a query stores it on the table.
FindReplaceQuery ViewCommands::matchQuery(TableView& table)
{
    FindReplaceQuery query = table.findReplaceQuery();
    if (m_workspace.context() & FindReplaceOpen)
        return query;
    query.findText = table.getMainCell().value.toString();
    table.onFindReplaceQueryChanged(query);
    return query;
}

bool ViewCommands::addNextMatchToSelection(TableView& table)
{
    const bool barOpen = m_workspace.context() & FindReplaceOpen;
    return table.addNextMatchToSelection(matchQuery(table), barOpen);
}

bool ViewCommands::selectAllMatches(TableView& table)
{
    return table.selectAllMatches(matchQuery(table));
}
