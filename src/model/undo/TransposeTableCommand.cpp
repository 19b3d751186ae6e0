/*
 * Redo and undo flip the model with the same toggleTranspose call; they differ in the selection
 * they set and in the sort state, which redo resets and undo brings back.
 */
#include "model/undo/TransposeTableCommand.h"

#include "model/TableModel.h"

TransposeTableCommand::TransposeTableCommand(TableModel* model_, RangeVector selection, bool set_selection_,
                                             QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(selection), set_selection_, parent)
{
    setText(QStringLiteral("TransposeTableCommand"));
    const RangeVector inModel = model->rangesToModel(ranges);
    for (const Range& range : inModel.ranges)
        transposedRanges.ranges.push_back(transposeRange(range));
    // The limits trade places like the coordinates: maxRow 9 and maxCol 3 become maxRow 3 and
    // maxCol 9.
    transposedRanges.maxRow = inModel.maxCol;
    transposedRanges.maxCol = inModel.maxRow;
}

void TransposeTableCommand::refreshAllCells()
{
    // Read on each call, so redo and undo refresh by the counts that hold after the toggle.
    const int rows = model->rowCount();
    const int cols = model->columnCount();
    // Without rows or columns the last index would be -1.
    if (rows > 0 && cols > 0)
        model->refreshCells(0, 0, rows - 1, cols - 1);
}

void TransposeTableCommand::redo()
{
    model->toggleTranspose();
    model->setSelection(transposedRanges, true);
    refreshAllCells();
    model->enforceAutoFitAll();
    model->setRowSortState(SortState());
    model->setColSortState(SortState());
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}

void TransposeTableCommand::undo()
{
    model->toggleTranspose();
    model->setSelection(ranges, true);
    refreshAllCells();
    model->enforceAutoFitAll();
    restoreRowSortState();
    restoreColSortState();
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}
