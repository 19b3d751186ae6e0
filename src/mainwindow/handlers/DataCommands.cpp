/*
 * Turns the arguments of a Data command (axis, side, direction, basis) into a single call on the
 * document passed in, or opens a prompt where the command needs a typed answer. The direct
 * commands choose between the row and the column form of a document method, or reduce a direction
 * to a flag or a signed step through the two helpers below. The prompt commands leave their
 * document parameter unnamed and go either through the shared prompts or through a chain started
 * on the host's prompt host. No handler changes a member of its own, so the commands need no order
 * among themselves.
 */
#include "mainwindow/handlers/DataCommands.h"

#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/ReshapePrompts.h"

// The Data commands that change the shape of the table or move, copy, remove, hide and show
// cells and lines.

DataCommands::DataCommands(CommandHost& host, Workspace& workspace, Settings& settings, SharedPrompts& prompts,
                           ViewShell& shell)
    : m_host(host)
    , m_workspace(workspace)
    , m_settings(settings)
    , m_prompts(prompts)
    , m_shell(shell)
    , m_contentPrompts(host.promptHost())
{
}

namespace {

// Whether the rest of the cells moves along a column (up or down) rather than along a row.
bool isVertical(EdgeDirection direction)
{
    // A direction that is neither Up nor Down counts as running along a row.
    return direction == EdgeDirection::Up || direction == EdgeDirection::Down;
}

// The step of a move in the direction, negative up or left.
int stepOf(EdgeDirection direction)
{
    // The conditional binds more loosely than the two tests, so Up and Left both give -1; Down
    // gives 1.
    return direction == EdgeDirection::Up || direction == EdgeDirection::Left ? -1 : 1;
}

} // namespace

// ---- Data/Insert ----

void DataCommands::insertLines(TableDocument& document, Axis axis, LineSide side)
{
    // A side other than Before inserts after; the count is fixed at one line.
    const bool before = side == LineSide::Before;
    if (axis == Axis::Row)
        document.insertRows(1, before);
    else
        document.insertCols(1, before);
}

// Only the axis of the direction reaches the document: Up and Down both arrive as true, Left as
// false.
void DataCommands::insertCells(TableDocument& document, EdgeDirection rest_moves)
{
    document.insertCells(isVertical(rest_moves));
}

// The prompt is told which count to ask for but not which document the command ran on.
void DataCommands::askCount(TableDocument&, RowColPrompts::Count count)
{
    m_prompts.rowCols().askCount(count);
}

// ---- Data/Delete ----

void DataCommands::removeLines(TableDocument& document, Axis axis)
{
    if (axis == Axis::Row)
        document.removeRows();
    else
        document.removeCols();
}

void DataCommands::removeDuplicateLines(TableDocument& document, Axis axis, LineBasis basis)
{
    // A basis other than SelectedLinesOnly passes false, so the search isn't limited to the
    // selected lines.
    const bool selected_only = basis == LineBasis::SelectedLinesOnly;
    if (axis == Axis::Row)
        document.removeDuplicateRows(selected_only);
    else
        document.removeDuplicateCols(selected_only);
}

void DataCommands::removeEmptyLines(TableDocument& document, Axis axis, LineBasis basis)
{
    const bool selected_only = basis == LineBasis::SelectedLinesOnly;
    if (axis == Axis::Row)
        document.removeEmptyRows(selected_only);
    else
        document.removeEmptyCols(selected_only);
}

// The empty list stands for the selection at the moment the command runs.
void DataCommands::removeSelectedCells(TableDocument& document, EdgeDirection rest_moves)
{
    document.removeSelectedCells(isVertical(rest_moves), true, RangeVector());
}

void DataCommands::removeSelectedCellsAndRestOfLines(TableDocument& document, Axis axis)
{
    // The flag comes from an axis here, not from a direction: Column gives true and Row false.
    document.removeSelectedCellsAndRestOfLines(axis == Axis::Column);
}

void DataCommands::removeAllFilteredOutAndHiddenData(TableDocument& document)
{
    document.removeAllFilteredOutAndHiddenData();
}

// ---- Data/Duplicate ----

void DataCommands::duplicateLines(TableDocument& document, Axis axis)
{
    if (axis == Axis::Row)
        document.duplicateRows(false, 1);
    else
        document.duplicateCols(false, 1);
}

// The direction is passed on whole, so Up and Down stay distinct, unlike in removeSelectedCells.
void DataCommands::duplicateSelectedCellContents(TableDocument& document, EdgeDirection direction)
{
    document.duplicateSelectedCellContents(direction);
}

void DataCommands::duplicateCellContentsTo(TableDocument&)
{
    m_prompts.rowCols().askDuplicateCellContentsTo();
}

// ---- Data/Move ----

void DataCommands::moveCellContents(TableDocument& document, EdgeDirection direction)
{
    // The first argument is the step in rows, the second the step in columns: Up gives (-1, 0),
    // Left gives (0, -1).
    if (isVertical(direction))
        document.moveCellContentsRelative(stepOf(direction), 0);
    else
        document.moveCellContentsRelative(0, stepOf(direction));
}

// No axis is needed, as the direction implies it: Up becomes moveRows(-1), Left becomes
// moveCols(-1).
void DataCommands::moveLines(TableDocument& document, EdgeDirection direction)
{
    if (isVertical(direction))
        document.moveRows(stepOf(direction));
    else
        document.moveCols(stepOf(direction));
}

void DataCommands::askMoveTo(TableDocument&, PositionPrompts::Id prompt)
{
    m_prompts.positions().ask(prompt);
}

// ---- Data/Multi-cell ----

void DataCommands::copyMainCellContentsToAllSelectedCells(TableDocument& document)
{
    document.copyMainCellContentsToSelectedCells();
}

void DataCommands::fillSelectedCellsWithSeries(TableDocument&)
{
    CellTextChain::askFillSeries(m_host.promptHost());
}

// The chain receives the axis as a flag, true for Column.
void DataCommands::reshapeSelectedCells(TableDocument&, Axis axis)
{
    PromptChain::start<ReshapeChain>(m_host.promptHost(), nullptr, axis == Axis::Column);
}

// ---- Data/Transpose ----

void DataCommands::transpose(TableDocument& document, TransposeScope scope)
{
    // A scope other than Table falls to the selected cells.
    if (scope == TransposeScope::Table)
        document.transposeTable();
    else
        document.transposeSelectedCells();
}

// ---- Data/Hide/Show ----

void DataCommands::hideLines(TableDocument& document, Axis axis, HiddenLines lines)
{
    const bool rows = axis == Axis::Row;
    // There is no default, so a value without a case leaves the table as it is; a new enumerator
    // needs its own case here. Each conditional stands as a statement, run for the call it picks.
    switch (lines) {
    case HiddenLines::Selected:
        rows ? document.hideSelectedRows() : document.hideSelectedCols();
        break;
    case HiddenLines::AllButSelected:
        rows ? document.hideAllButSelectedRows() : document.hideAllButSelectedCols();
        break;
    case HiddenLines::Empty:
        rows ? document.hideEmptyRows() : document.hideEmptyCols();
        break;
    }
}

void DataCommands::showLines(TableDocument& document, Axis axis, ShownLines lines)
{
    const bool rows = axis == Axis::Row;
    // As in hideLines, a value without a case shows nothing.
    switch (lines) {
    case ShownLines::Hidden:
        rows ? document.showHiddenRows() : document.showHiddenCols();
        break;
    case ShownLines::Empty:
        rows ? document.showEmptyRows() : document.showEmptyCols();
        break;
    }
}

// Takes no axis, so one call to the document serves the whole command.
void DataCommands::showAllHidden(TableDocument& document) { document.showAllHidden(); }
