#pragma once

#include "model/undo/HiddenListCommand.h"

#include <utility>
#include <vector>

// Replaces the switched-off hidden column ranges (displayed numbers); always an undo step.
class ApplyHiddenDisabledColsCommand : public HiddenListCommand<std::vector<std::pair<int, int>>>
{
public:
    ApplyHiddenDisabledColsCommand(TableModel* model, RangeVector selection, std::vector<std::pair<int, int>> new_list,
                                   bool set_selection, QUndoCommand* parent = nullptr);
    ~ApplyHiddenDisabledColsCommand() override = default;

protected:
    void applyList(const std::vector<std::pair<int, int>>& list) override;
};
