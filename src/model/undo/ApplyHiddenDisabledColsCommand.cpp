/*
 * Binds the shared hidden-list command to the model's switched-off column ranges: the constructor
 * saves the current list as the previous one, so it must run before the change, and applyList
 * hands a given list to the model.
 */
#include "model/undo/ApplyHiddenDisabledColsCommand.h"

ApplyHiddenDisabledColsCommand::ApplyHiddenDisabledColsCommand(TableModel* model, RangeVector selection,
                                                               std::vector<std::pair<int, int>> new_list,
                                                               bool set_selection, QUndoCommand* parent)
    : HiddenListCommand(model, std::move(selection), std::move(new_list), model->getHiddenDisabledCols(), set_selection,
                        parent)
{
    setText(QStringLiteral("ApplyHiddenDisabledColsCommand"));
}

void ApplyHiddenDisabledColsCommand::applyList(const std::vector<std::pair<int, int>>& list)
{
    model->setHiddenDisabledCols(list, true);
}
