#pragma once

#include "model/undo/HiddenListCommand.h"

#include <utility>
#include <vector>

// Replaces the switched-off hidden row ranges (displayed numbers); always an undo step.
class ApplyHiddenDisabledRowsCommand : public HiddenListCommand<std::vector<std::pair<int, int>>>
{
public:
    ApplyHiddenDisabledRowsCommand(TableModel* model, RangeVector selection, std::vector<std::pair<int, int>> new_list,
                                   bool set_selection, QUndoCommand* parent = nullptr);
    ~ApplyHiddenDisabledRowsCommand() override = default;

protected:
    void applyList(const std::vector<std::pair<int, int>>& list) override;
};
