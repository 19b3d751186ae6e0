#pragma once

#include "core/QueryRecords.h"
#include "model/undo/TableUndoCommand.h"

#include <vector>

// Replaces the model's filter list and applies it. Lists with a column filter run on the
// model's worker behind a cancellable progress dialog; a cancelled run keeps the former list.
class ApplyFiltersCommand : public TableUndoCommand
{
public:
    ApplyFiltersCommand(TableModel* model, RangeVector selection, std::vector<FilterData> new_filters,
                        std::vector<FilterData> previous_filters, bool set_selection, QUndoCommand* parent = nullptr);
    // previousFilters is the model's current list.
    ApplyFiltersCommand(TableModel* model, RangeVector selection, std::vector<FilterData> new_filters,
                        bool set_selection, QUndoCommand* parent = nullptr);
    ~ApplyFiltersCommand() override = default;

    void redo() override;
    void undo() override;

    std::vector<FilterData> newFilters;
    std::vector<FilterData> previousFilters;
    // The lines that carry a filter in either list, for the auto-fit requests.
    std::vector<int> filterRows;
    std::vector<int> filterCols;
    RangeVector rawSelection;

private:
    void gatherFilterLines();
    bool runsOnWorker() const;
    // Applies the list; false when the user cancelled the threaded run.
    bool apply(const std::vector<FilterData>& list, const QString& label);
};
