/*
 * Binds the names of the table-editing commands to the expressions they run, and offers runOnTable
 * for running any callable on the table that a file path selects. Sibling commands often share one
 * operation and differ only in fixed arguments: insertRows(1, true) inserts before and
 * insertRows(1, false) after, while removeEmptyRows takes true when only the selected columns
 * count. The "multiple times" commands call a prompt method of the window instead, and the typed
 * count later reaches the same operation: an answer of 5 to the row insertion prompt ends in
 * insertRows(5, true). Swapping a flag or sign here therefore turns a command into its sibling.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/TableCommandSlot.h"
#include "view/Direction.h"
#include "view/TableView.h"

// The Data commands that change the shape of the table or move, copy and remove cells. Each
// runs one operation of the target table, which pushes one undo step, or opens the prompt
// that asks for the operation's input (MainWindowRowColPrompts.cpp).

bool MainWindow::runOnTable(const QString& filepath, const std::function<void(TableView*)>& body)
{
    // commandTarget alone decides which table the path stands for, and it may find none. In that
    // case the body is not called and the caller gets false, with no message shown from here, so a
    // caller that wants the user to know must act on the result. Since the null case ends here, a
    // body can use its table pointer without testing it again.
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    // The body runs to its end before this method returns, so a lambda passed in may capture the
    // caller's locals by reference, provided it does not store them for later. Its own outcome is
    // not reported: the body returns nothing, and the true below means that a table was found and
    // the body was called, not that any cell changed. A body that merely opens a prompt would give
    // true while the question is still unanswered. The body must hold a callable, because calling
    // an empty std::function throws std::bad_function_call.
    body(table);
    return true;
}

// ---- Data/Insert ----
QUILLGRID_TABLE_COMMAND(commandInsertRowsBefore, table->insertRows(1, true))
QUILLGRID_TABLE_COMMAND(commandInsertRowsAfter, table->insertRows(1, false))
QUILLGRID_TABLE_COMMAND(commandInsertColumnsBefore, table->insertCols(1, true))
QUILLGRID_TABLE_COMMAND(commandInsertColumnsAfter, table->insertCols(1, false))
QUILLGRID_TABLE_COMMAND(commandInsertRowsBeforeMultipleTimes, onInsertRowsMultipleTimesPrompt())
QUILLGRID_TABLE_COMMAND(commandInsertColumnsBeforeMultipleTimes, onInsertColsMultipleTimesPrompt())
QUILLGRID_TABLE_COMMAND(commandInsertCellsMoveRestOfRowRight, table->insertCells(false))
QUILLGRID_TABLE_COMMAND(commandInsertCellsMoveRestOfColumnDown, table->insertCells(true))

// ---- Data/Delete ("Clear Cell Contents" is an Edit slot) ----
QUILLGRID_TABLE_COMMAND(commandRemoveRows, table->removeRows())
QUILLGRID_TABLE_COMMAND(commandRemoveColumns, table->removeCols())
QUILLGRID_TABLE_COMMAND(commandRemoveDuplicateRows, table->removeDuplicateRows(false))
QUILLGRID_TABLE_COMMAND(commandRemoveDuplicateRowsBasedOnSelectedColumnsOnly, table->removeDuplicateRows(true))
QUILLGRID_TABLE_COMMAND(commandRemoveDuplicateColumns, table->removeDuplicateCols(false))
QUILLGRID_TABLE_COMMAND(commandRemoveDuplicateColumnsBasedOnSelectedRowsOnly, table->removeDuplicateCols(true))
QUILLGRID_TABLE_COMMAND(commandRemoveEmptyRows, table->removeEmptyRows(false))
QUILLGRID_TABLE_COMMAND(commandRemoveEmptyRowsBasedOnSelectedColumnsOnly, table->removeEmptyRows(true))
QUILLGRID_TABLE_COMMAND(commandRemoveEmptyColumns, table->removeEmptyCols(false))
QUILLGRID_TABLE_COMMAND(commandRemoveEmptyColumnsBasedOnSelectedRowsOnly, table->removeEmptyCols(true))
// The empty list stands for the selection at the moment the command runs.
QUILLGRID_TABLE_COMMAND(commandRemoveSelectedCellsMoveRestOfRowLeft, table->removeSelectedCells(false, true, RangeVector()))
QUILLGRID_TABLE_COMMAND(commandRemoveSelectedCellsMoveRestOfColumnUp, table->removeSelectedCells(true, true, RangeVector()))
QUILLGRID_TABLE_COMMAND(commandRemoveSelectedCellsAndTheRestOfTheirRows, table->removeSelectedCellsAndRestOfLines(false))
QUILLGRID_TABLE_COMMAND(commandRemoveSelectedCellsAndTheRestOfTheirColumns, table->removeSelectedCellsAndRestOfLines(true))
QUILLGRID_TABLE_COMMAND(commandRemoveAllFilteredOutAndHiddenData, table->removeAllFilteredOutAndHiddenData())

// ---- Data/Duplicate ----
QUILLGRID_TABLE_COMMAND(commandDuplicateRows, table->duplicateRows(false, 1))
QUILLGRID_TABLE_COMMAND(commandDuplicateColumns, table->duplicateCols(false, 1))
QUILLGRID_TABLE_COMMAND(commandDuplicateRowsMultipleTimes, onDuplicateRowsMultipleTimesPrompt())
QUILLGRID_TABLE_COMMAND(commandDuplicateColumnsMultipleTimes, onDuplicateColsMultipleTimesPrompt())
QUILLGRID_TABLE_COMMAND(commandDuplicateSelectedCellContentsUp, table->duplicateSelectedCellContents(DirectionUp))
QUILLGRID_TABLE_COMMAND(commandDuplicateSelectedCellContentsDown, table->duplicateSelectedCellContents(DirectionDown))
QUILLGRID_TABLE_COMMAND(commandDuplicateSelectedCellContentsLeft, table->duplicateSelectedCellContents(DirectionLeft))
QUILLGRID_TABLE_COMMAND(commandDuplicateSelectedCellContentsRight, table->duplicateSelectedCellContents(DirectionRight))
QUILLGRID_TABLE_COMMAND(commandDuplicateCellContentsTo, onDuplicateCellContentsToPrompt())

// ---- Data/Move: offsets are (rows, columns), negative up or left ----
QUILLGRID_TABLE_COMMAND(commandMoveCellContentsUp, table->moveCellContentsRelative(-1, 0))
QUILLGRID_TABLE_COMMAND(commandMoveCellContentsDown, table->moveCellContentsRelative(1, 0))
QUILLGRID_TABLE_COMMAND(commandMoveCellContentsLeft, table->moveCellContentsRelative(0, -1))
QUILLGRID_TABLE_COMMAND(commandMoveCellContentsRight, table->moveCellContentsRelative(0, 1))
QUILLGRID_TABLE_COMMAND(commandMoveRowsUp, table->moveRows(-1))
QUILLGRID_TABLE_COMMAND(commandMoveRowsDown, table->moveRows(1))
QUILLGRID_TABLE_COMMAND(commandMoveColumnsLeft, table->moveCols(-1))
QUILLGRID_TABLE_COMMAND(commandMoveColumnsRight, table->moveCols(1))
QUILLGRID_TABLE_COMMAND(commandMoveCellContentsTo, onMoveCellContentsToPrompt())
QUILLGRID_TABLE_COMMAND(commandMoveRowsJustAboveRow, onMoveRowContentsToPrompt())
QUILLGRID_TABLE_COMMAND(commandMoveColumnsToTheLeftOfColumn, onMoveColContentsToPrompt())

// ---- Data/Multi-cell ----
QUILLGRID_TABLE_COMMAND(commandCopyMainCellContentsToAllSelectedCells, table->copyMainCellContentsToSelectedCells())
QUILLGRID_TABLE_COMMAND(commandFillSelectedCellsWithSeries, onFillSelectedCellsWithSeriesPrompt())
QUILLGRID_TABLE_COMMAND(commandReshapeSelectedCellsRowWise, onReshapeSelectedCellsRowWisePrompt())
QUILLGRID_TABLE_COMMAND(commandReshapeSelectedCellsColumnWise, onReshapeSelectedCellsColumnWisePrompt())

// ---- Data/Transpose ----
QUILLGRID_TABLE_COMMAND(commandTransposeTable, table->transposeTable())
QUILLGRID_TABLE_COMMAND(commandTransposeSelectedCells, table->transposeSelectedCells())
