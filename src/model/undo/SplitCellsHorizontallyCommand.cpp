/*
 * Two constructors, one for cut positions and one for a delimiter, set up the shared split with
 * the vertical flag off, so that parts run across columns.
 */
#include "model/undo/SplitCellsHorizontallyCommand.h"

SplitCellsHorizontallyCommand::SplitCellsHorizontallyCommand(TableModel* model, RangeVector selection,
                                                             std::vector<int> positions_, bool insert_columns,
                                                             bool set_selection, QUndoCommand* parent)
    : SplitCellsCommand(model, std::move(selection), false, insert_columns, set_selection, parent)
{
    positions = std::move(positions_);
    // Comes last because it reads the positions just stored.
    build();
}

SplitCellsHorizontallyCommand::SplitCellsHorizontallyCommand(TableModel* model, RangeVector selection,
                                                             QString delimiter_, bool insert_columns,
                                                             bool set_selection, QUndoCommand* parent)
    : SplitCellsCommand(model, std::move(selection), false, insert_columns, set_selection, parent)
{
    delimiter = std::move(delimiter_);
    // Without this flag the base would cut by positions, which are empty here, and split nothing.
    byDelimiter = true;
    build();
}
