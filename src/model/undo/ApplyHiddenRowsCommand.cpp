/*
 * Replaces the model's hidden rows through the shared hidden-list command, marks a change that
 * alters nothing as without effect, and requests auto-fit for the whole table.
 */
#include "model/undo/ApplyHiddenRowsCommand.h"

#include <algorithm>

ApplyHiddenRowsCommand::ApplyHiddenRowsCommand(TableModel* model, RangeVector selection, std::vector<int> new_list,
                                               bool set_selection, QUndoCommand* parent)
    : HiddenListCommand(model, std::move(selection), std::move(new_list), model->getHiddenRows(), set_selection, parent)
{
    setText(QStringLiteral("ApplyHiddenRowsCommand"));
    // The same set in another order changes nothing and makes no undo step.
    std::sort(previousList.begin(), previousList.end());
    // Sorted in a copy, so newList keeps its order: {5, 2} against a previous {2, 5} has no
    // effect.
    std::vector<int> sorted = newList;
    std::sort(sorted.begin(), sorted.end());
    has_effect = sorted != previousList;
}

void ApplyHiddenRowsCommand::applyList(const std::vector<int>& list)
{
    model->setHiddenRows(list, true);
}

void ApplyHiddenRowsCommand::autoFit()
{
    model->enforceAutoFitAll();
}
