/*
 * Binds the shared hidden-list command to the model's switched-off row ranges: the constructor
 * reads the current list as the one to return to, so build it before changing the model; applyList
 * passes a list on.
 */
#include "model/undo/ApplyHiddenDisabledRowsCommand.h"

ApplyHiddenDisabledRowsCommand::ApplyHiddenDisabledRowsCommand(TableModel* model, RangeVector selection,
                                                               std::vector<std::pair<int, int>> new_list,
                                                               bool set_selection, QUndoCommand* parent)
    : HiddenListCommand(model, std::move(selection), std::move(new_list), model->getHiddenDisabledRows(), set_selection,
                        parent)
{
    setText(QStringLiteral("ApplyHiddenDisabledRowsCommand"));
}

void ApplyHiddenDisabledRowsCommand::applyList(const std::vector<std::pair<int, int>>& list)
{
    model->setHiddenDisabledRows(list, true);
}
