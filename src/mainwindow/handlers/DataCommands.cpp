#include "mainwindow/handlers/DataCommands.h"

#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/DataCommandHost.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/ReshapePrompts.h"
#include "view/Direction.h"
#include "view/TableView.h"

// The Data commands that change the shape of the table or move, copy, remove, hide and show
// cells and lines.

DataCommands::DataCommands(CommandHost& host, DataCommandHost& window)
    : m_host(host)
    , m_window(window)
    , m_rowColPrompts(host.promptHost(), window)
    , m_contentPrompts(host.promptHost())
{
}

// ---- Data/Insert ----

void DataCommands::insertRowsBefore(TableView& table) { table.insertRows(1, true); }
void DataCommands::insertRowsAfter(TableView& table) { table.insertRows(1, false); }
void DataCommands::insertColumnsBefore(TableView& table) { table.insertCols(1, true); }
void DataCommands::insertColumnsAfter(TableView& table) { table.insertCols(1, false); }

// The count prompts open on the pane's current table, whatever table the command named.
void DataCommands::insertRowsBeforeMultipleTimes(TableView&)
{
    m_rowColPrompts.askCount(RowColPrompts::Count::InsertRows);
}

void DataCommands::insertColumnsBeforeMultipleTimes(TableView&)
{
    m_rowColPrompts.askCount(RowColPrompts::Count::InsertColumns);
}

void DataCommands::insertCellsMoveRestOfRowRight(TableView& table) { table.insertCells(false); }
void DataCommands::insertCellsMoveRestOfColumnDown(TableView& table) { table.insertCells(true); }

// ---- Data/Delete ----

void DataCommands::removeRows(TableView& table) { table.removeRows(); }
void DataCommands::removeColumns(TableView& table) { table.removeCols(); }
void DataCommands::removeDuplicateRows(TableView& table) { table.removeDuplicateRows(false); }
void DataCommands::removeDuplicateRowsBasedOnSelectedColumnsOnly(TableView& table) { table.removeDuplicateRows(true); }
void DataCommands::removeDuplicateColumns(TableView& table) { table.removeDuplicateCols(false); }
void DataCommands::removeDuplicateColumnsBasedOnSelectedRowsOnly(TableView& table) { table.removeDuplicateCols(true); }
void DataCommands::removeEmptyRows(TableView& table) { table.removeEmptyRows(false); }
void DataCommands::removeEmptyRowsBasedOnSelectedColumnsOnly(TableView& table) { table.removeEmptyRows(true); }
void DataCommands::removeEmptyColumns(TableView& table) { table.removeEmptyCols(false); }
void DataCommands::removeEmptyColumnsBasedOnSelectedRowsOnly(TableView& table) { table.removeEmptyCols(true); }

// The empty list stands for the selection at the moment the command runs.
void DataCommands::removeSelectedCellsMoveRestOfRowLeft(TableView& table)
{
    table.removeSelectedCells(false, true, RangeVector());
}

void DataCommands::removeSelectedCellsMoveRestOfColumnUp(TableView& table)
{
    table.removeSelectedCells(true, true, RangeVector());
}

void DataCommands::removeSelectedCellsAndTheRestOfTheirRows(TableView& table)
{
    table.removeSelectedCellsAndRestOfLines(false);
}

void DataCommands::removeSelectedCellsAndTheRestOfTheirColumns(TableView& table)
{
    table.removeSelectedCellsAndRestOfLines(true);
}

void DataCommands::removeAllFilteredOutAndHiddenData(TableView& table) { table.removeAllFilteredOutAndHiddenData(); }

// ---- Data/Duplicate ----

void DataCommands::duplicateRows(TableView& table) { table.duplicateRows(false, 1); }
void DataCommands::duplicateColumns(TableView& table) { table.duplicateCols(false, 1); }

void DataCommands::duplicateRowsMultipleTimes(TableView&)
{
    m_rowColPrompts.askCount(RowColPrompts::Count::DuplicateRows);
}

void DataCommands::duplicateColumnsMultipleTimes(TableView&)
{
    m_rowColPrompts.askCount(RowColPrompts::Count::DuplicateColumns);
}

void DataCommands::duplicateSelectedCellContentsUp(TableView& table) { table.duplicateSelectedCellContents(DirectionUp); }
void DataCommands::duplicateSelectedCellContentsDown(TableView& table) { table.duplicateSelectedCellContents(DirectionDown); }
void DataCommands::duplicateSelectedCellContentsLeft(TableView& table) { table.duplicateSelectedCellContents(DirectionLeft); }
void DataCommands::duplicateSelectedCellContentsRight(TableView& table) { table.duplicateSelectedCellContents(DirectionRight); }

void DataCommands::duplicateCellContentsTo(TableView&)
{
    m_rowColPrompts.askDuplicateCellContentsTo();
}

// ---- Data/Move: offsets are (rows, columns), negative up or left ----

void DataCommands::moveCellContentsUp(TableView& table) { table.moveCellContentsRelative(-1, 0); }
void DataCommands::moveCellContentsDown(TableView& table) { table.moveCellContentsRelative(1, 0); }
void DataCommands::moveCellContentsLeft(TableView& table) { table.moveCellContentsRelative(0, -1); }
void DataCommands::moveCellContentsRight(TableView& table) { table.moveCellContentsRelative(0, 1); }
void DataCommands::moveRowsUp(TableView& table) { table.moveRows(-1); }
void DataCommands::moveRowsDown(TableView& table) { table.moveRows(1); }
void DataCommands::moveColumnsLeft(TableView& table) { table.moveCols(-1); }
void DataCommands::moveColumnsRight(TableView& table) { table.moveCols(1); }

// The move-to prompts are rows of the window's position prompts, shared with Select to Cell.
void DataCommands::moveCellContentsTo(TableView&)
{
    m_window.askSharedPrompt(DataCommandHost::SharedPrompt::MoveCellContentsTo, nullptr);
}

void DataCommands::moveRowsJustAboveRow(TableView&)
{
    m_window.askSharedPrompt(DataCommandHost::SharedPrompt::MoveRowsJustAboveRow, nullptr);
}

void DataCommands::moveColumnsToTheLeftOfColumn(TableView&)
{
    m_window.askSharedPrompt(DataCommandHost::SharedPrompt::MoveColumnsToTheLeftOfColumn, nullptr);
}

// ---- Data/Multi-cell ----

void DataCommands::copyMainCellContentsToAllSelectedCells(TableView& table)
{
    table.copyMainCellContentsToSelectedCells();
}

void DataCommands::fillSelectedCellsWithSeries(TableView&)
{
    PromptChain::start<CellTextChain>(m_host.promptHost(), nullptr, CellTextChain::Mode::Fill,
                                      CellTextChain::First::Series);
}

void DataCommands::reshapeSelectedCellsRowWise(TableView&)
{
    PromptChain::start<ReshapeChain>(m_host.promptHost(), nullptr, false);
}

void DataCommands::reshapeSelectedCellsColumnWise(TableView&)
{
    PromptChain::start<ReshapeChain>(m_host.promptHost(), nullptr, true);
}

// ---- Data/Transpose ----

void DataCommands::transposeTable(TableView& table) { table.transposeTable(); }
void DataCommands::transposeSelectedCells(TableView& table) { table.transposeSelectedCells(); }

// ---- Data/Hide/Show ----

void DataCommands::hideSelectedRows(TableView& table) { table.hideSelectedRows(); }
void DataCommands::hideSelectedColumns(TableView& table) { table.hideSelectedCols(); }
void DataCommands::hideAllButSelectedRows(TableView& table) { table.hideAllButSelectedRows(); }
void DataCommands::hideAllButSelectedColumns(TableView& table) { table.hideAllButSelectedCols(); }
void DataCommands::hideEmptyRows(TableView& table) { table.hideEmptyRows(); }
void DataCommands::hideEmptyColumns(TableView& table) { table.hideEmptyCols(); }
void DataCommands::showAllHiddenRows(TableView& table) { table.showHiddenRows(); }
void DataCommands::showAllHiddenColumns(TableView& table) { table.showHiddenCols(); }
void DataCommands::showAllHidden(TableView& table) { table.showAllHidden(); }
void DataCommands::showHiddenRowsInSelection(TableView& table) { table.showHiddenRows(); }
void DataCommands::showHiddenColumnsInSelection(TableView& table) { table.showHiddenCols(); }
void DataCommands::showEmptyRows(TableView& table) { table.showEmptyRows(); }
void DataCommands::showEmptyColumns(TableView& table) { table.showEmptyCols(); }
