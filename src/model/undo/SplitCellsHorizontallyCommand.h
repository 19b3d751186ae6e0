#pragma once

#include "model/undo/SplitCellsCommand.h"

// Splits each selected cell into parts side by side: the first part stays, the others go into
// columns inserted after its column (or, without insertion, into the cells to its right).
class SplitCellsHorizontallyCommand : public SplitCellsCommand
{
public:
    SplitCellsHorizontallyCommand(TableModel* model, RangeVector selection, std::vector<int> positions,
                                  bool insert_columns, bool set_selection, QUndoCommand* parent = nullptr);
    SplitCellsHorizontallyCommand(TableModel* model, RangeVector selection, QString delimiter, bool insert_columns,
                                  bool set_selection, QUndoCommand* parent = nullptr);
    ~SplitCellsHorizontallyCommand() override = default;
};
