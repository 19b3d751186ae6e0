#pragma once

#include "core/CellBytesBuffer.h"
#include "core/QueryRecords.h"
#include "model/undo/TableUndoCommand.h"

#include <utility>
#include <vector>

// Deletes every row and column that is not shown (hidden by the user or by a filter) and
// drops the filters and hidden ranges. Undo puts the lines back byte for byte and restores
// the hidden lists, the switched-off ranges and the filters.
class RemoveAllFilteredOutAndHiddenDataCommand : public TableUndoCommand
{
public:
    RemoveAllFilteredOutAndHiddenDataCommand(TableModel* model, RangeVector ranges, bool set_selection,
                                             QUndoCommand* parent = nullptr);
    ~RemoveAllFilteredOutAndHiddenDataCommand() override = default;

    void redo() override;
    void undo() override;

    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    std::vector<std::pair<int, int>> hiddenDisabledRows;
    std::vector<std::pair<int, int>> hiddenDisabledCols;
    std::vector<FilterData> savedFilters;
    std::vector<int> removedRows;
    std::vector<int> removedCols;
    // One buffer per removed row, without the cells of removed columns, which the columns
    // hold: no cell is kept twice.
    std::vector<CellBytesBuffer> savedRows;
    std::vector<CellBytesBuffer> savedCols;
    // The store's lines behind the removed rows and columns, pointed at again by undo.
    std::vector<int> storedRows;
    std::vector<int> storedCols;
};
