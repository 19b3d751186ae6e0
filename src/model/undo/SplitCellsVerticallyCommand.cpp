/*
 * Sets up the shared split with the vertical flag on, by positions or by delimiter. Line insertion
 * is fixed to true, so parts do not overwrite the rows below.
 */
#include "model/undo/SplitCellsVerticallyCommand.h"

SplitCellsVerticallyCommand::SplitCellsVerticallyCommand(TableModel* model, RangeVector selection,
                                                         std::vector<int> positions_, bool set_selection,
                                                         QUndoCommand* parent)
    : SplitCellsCommand(model, std::move(selection), true, true, set_selection, parent)
{
    positions = std::move(positions_);
    // Must follow the assignment, as the row counts are computed from positions.
    build();
}

SplitCellsVerticallyCommand::SplitCellsVerticallyCommand(TableModel* model, RangeVector selection, QString delimiter_,
                                                         bool set_selection, QUndoCommand* parent)
    : SplitCellsCommand(model, std::move(selection), true, true, set_selection, parent)
{
    delimiter = std::move(delimiter_);
    byDelimiter = true;
    build();
}
