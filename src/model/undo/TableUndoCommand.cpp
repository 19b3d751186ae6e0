/*
 * Holds the state and closing steps that table commands share. Construction records the model's
 * sort states, so a command must be built before the edit it describes; redoTail() clears both
 * states and undoTail() puts the recorded ones back.
 */
#include "model/undo/TableUndoCommand.h"

#include "model/TableModel.h"

TableUndoCommand::TableUndoCommand(TableModel* model_, QUndoCommand* parent)
    : QUndoCommand(parent)
    , model(model_)
    , row_sort_state(model_->getRowSortState())
    , col_sort_state(model_->getColSortState())
{
    // Without given ranges, the model's current selection serves for both redo and undo, while
    // ranges stays empty.
    setSelection(model->getSelection());
}

TableUndoCommand::TableUndoCommand(TableModel* model_, RangeVector ranges_, bool set_selection_,
                                   QUndoCommand* parent)
    : QUndoCommand(parent)
    , model(model_)
    , ranges(std::move(ranges_))
    , set_selection(set_selection_)
    , row_sort_state(model_->getRowSortState())
    , col_sort_state(model_->getColSortState())
{
    // Otherwise both stored selections stay empty unless a setter fills them later.
    if (set_selection)
        setSelection(ranges);
}

void TableUndoCommand::restoreRowSortState()
{
    model->setRowSortState(row_sort_state);
    emit model->refreshHeadersSignal(Axis(0));
}

void TableUndoCommand::restoreColSortState()
{
    model->setColSortState(col_sort_state);
    emit model->refreshHeadersSignal(Axis(1));
}

void TableUndoCommand::setSelection(RangeVector selection)
{
    // The first conversion gets the selection intact; only the second may move from it.
    redo_selection = model->rangesToModel(selection);
    undo_selection = model->rangesToModel(std::move(selection));
}

void TableUndoCommand::setSelectionBeforeAndAfter(RangeVector first, RangeVector second)
{
    redo_selection = model->rangesToModel(std::move(first));
    undo_selection = model->rangesToModel(std::move(second));
}

void TableUndoCommand::redoTail(bool size_changed)
{
    model->refreshLayout();
    model->setRowSortState(SortState());
    model->setColSortState(SortState());
    emit model->updateFindReplaceMatchesSignal();
    if (size_changed)
        model->notifyTableSizeChanged();
    model->autoSave();
}

void TableUndoCommand::undoTail()
{
    model->refreshLayout();
    restoreRowSortState();
    restoreColSortState();
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}

void TableUndoCommand::removeAddedLines()
{
    // The start is counted back from the present end: with 12 rows and 2 added, removal begins at
    // row 10.
    if (rows_added > 0)
        model->removeRows(model->rowCountModel() - rows_added, rows_added);
    if (cols_added > 0)
        model->removeColumns(model->columnCountModel() - cols_added, cols_added);
}
