#pragma once

#include "core/Context.h"
#include "core/QueryRecords.h"
#include "data/TableDataTypes.h"
#include "model/undo/TableUndoCommand.h"

#include <vector>

// Reorders the rows by a key column (or the columns by a key row). The permutation is
// computed when the command is built, behind the "Sorting..." dialog; a cancel there leaves
// the command without effect. A reorder of rows that the user stops half-way is reverted at
// once through the cancelled flag.
class SortCommand : public TableUndoCommand
{
public:
    SortCommand(TableModel* model, SortState sort_state, QUndoCommand* parent = nullptr);
    // The key is the main cell's raw column (axis Column: rows are reordered) or raw row.
    SortCommand(TableModel* model, RangeVector selection, bool set_selection, Axis axis, SortType type,
                QUndoCommand* parent = nullptr);
    ~SortCommand() override = default;

    void redo() override;
    void undo() override;
    void snapshotFilters();

    std::vector<int> sortIndexes;
    SortState sortState;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;

private:
    void computeSortIndexes();
    bool sortsRows() const { return sortState.axis == 0; }
    // Where a line shown at p before redo is shown after it.
    std::vector<int> positionMap() const;
    // What redo and undo give to the model's reorder.
    void reorder(const std::vector<int>& order);
    std::vector<int> undoOrder() const;
    // Closes the dialog of a completed reorder and stores the list without applying it.
    void storeFilters(const std::vector<FilterData>& list);
    // Re-runs the filters on the new order; then the common end of redo and undo.
    void finish(bool restore_sort_states);
    void revertInterruptedReorder(const std::vector<int>& applied, const QString& label);

    // A read-only store takes absolute orders: the order it showed before this sort.
    bool m_read_only = false;
    std::vector<int> m_previous_order;
};
