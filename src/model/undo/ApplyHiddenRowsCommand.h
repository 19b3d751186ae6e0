/*
 * Fits a list of row indices into HiddenListCommand by overriding its two virtual hooks, applying
 * a list and auto-fitting.
 */
#pragma once

#include "model/undo/HiddenListCommand.h"

#include <utility>
#include <vector>

// Replaces the user's hidden rows (raw indices).
class ApplyHiddenRowsCommand : public HiddenListCommand<std::vector<int>>
{
public:
    // Both lists come by value, so a caller can move them in or keep its own unchanged.
    ApplyHiddenRowsCommand(TableModel* model, RangeVector selection, std::vector<int> new_list, bool set_selection,
                           QUndoCommand* parent = nullptr);
    ~ApplyHiddenRowsCommand() override = default;

protected:
    void applyList(const std::vector<int>& list) override;
    void autoFit() override;
};
