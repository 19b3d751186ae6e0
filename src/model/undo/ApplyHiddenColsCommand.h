/*
 * Fits the shared hidden-list command to a flat list of column indices, with its own constructor
 * and an applyList override as the class's link to the model.
 */
#pragma once

#include "model/undo/HiddenListCommand.h"

#include <utility>
#include <vector>

// Replaces the user's hidden columns (raw indices).
class ApplyHiddenColsCommand : public HiddenListCommand<std::vector<int>>
{
public:
    ApplyHiddenColsCommand(TableModel* model, RangeVector selection, std::vector<int> new_list, bool set_selection,
                           QUndoCommand* parent = nullptr);
    ~ApplyHiddenColsCommand() override = default;

protected:
    void applyList(const std::vector<int>& list) override;
};
