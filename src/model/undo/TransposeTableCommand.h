#pragma once

#include "model/undo/TableUndoCommand.h"

// Swaps the rows and columns of the whole table and carries the selection over. Transposing
// twice gives the same table back, so nothing else is stored.
class TransposeTableCommand : public TableUndoCommand
{
public:
    TransposeTableCommand(TableModel* model, RangeVector selection, bool set_selection,
                          QUndoCommand* parent = nullptr);
    ~TransposeTableCommand() override = default;

    void redo() override;
    void undo() override;

    RangeVector transposedRanges;

private:
    void refreshAllCells();
};
