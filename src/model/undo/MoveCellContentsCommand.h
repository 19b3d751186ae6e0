#pragma once

#include "core/QueryRecords.h"
#include "model/undo/CellContentsCommand.h"

#include <vector>

// Moves the texts of the selected cells one step up, down, left or right; the unselected cells
// of each stretch keep their order and fill the places the selection left. The cells are
// copied as stored bytes and undo writes back the bytes they held.
class MoveCellContentsCommand : public CellContentsCommand
{
public:
    MoveCellContentsCommand(TableModel* model, RangeVector ranges, int rows, int cols, bool set_selection,
                            QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

    int rowOffset = 0;
    int colOffset = 0;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;

    // Where line p that is not among the moved lines (ascending) ends up when they move by d
    // one at a time; a moved line itself goes to p + d.
    static int movedLinePosition(const std::vector<int>& moved, int d, int p);

private:
    void planMove();
    void relocateFilters();
};
