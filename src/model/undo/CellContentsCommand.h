#pragma once

#include "model/undo/CellCopyPlan.h"
#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

#include <vector>

// Base of the commands that copy cell contents within the table: the copies as stored bytes
// and the lines whose sizes are fitted after redo and undo.
class CellContentsCommand : public TableUndoCommand
{
public:
    std::vector<int> fitRows;
    std::vector<int> fitCols;

protected:
    using TableUndoCommand::TableUndoCommand;

    void fit()
    {
        if (!fitRows.empty())
            model->enforceAutoFitRowHeights(fitRows);
        if (!fitCols.empty())
            model->enforceAutoFitColWidths(fitCols);
    }

    CellCopyPlan m_plan;
};
