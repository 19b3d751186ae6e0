#pragma once

#include "model/undo/SplitCellsCommand.h"

// Splits each selected cell into parts stacked downwards in rows inserted after its row.
class SplitCellsVerticallyCommand : public SplitCellsCommand
{
public:
    SplitCellsVerticallyCommand(TableModel* model, RangeVector selection, std::vector<int> positions,
                                bool set_selection, QUndoCommand* parent = nullptr);
    SplitCellsVerticallyCommand(TableModel* model, RangeVector selection, QString delimiter, bool set_selection,
                                QUndoCommand* parent = nullptr);
    ~SplitCellsVerticallyCommand() override = default;
};
