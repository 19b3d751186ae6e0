#pragma once

#include "core/HugePages.h"
#include "model/undo/ChunkedCellBytes.h"
#include "model/undo/TableUndoCommand.h"

#include <functional>
#include <string_view>
#include <vector>

// A rewrite of the cells of value ranges, one cell at a time. Only the cells it changes are
// kept, by raw position with their old stored bytes; their new bytes are the edit of the old
// ones, made again at each redo instead of being kept beside them (a whole column's second copy
// would cost as much fresh memory as the first). Redo and undo write bytes back without going
// through the model's texts, and a cell the edit leaves alone is never written.
class CellBytesEditCommand : public TableUndoCommand
{
public:
    // Sets *out to the new bytes of a cell whose stored bytes are old and returns true, or
    // returns false: the cell stays. With out null, only tells whether the cell changes. The
    // same old bytes must give the same answer and the same new bytes each time.
    using CellEdit = std::function<bool(std::string_view old, CharVec* out)>;

    // Runs edit over the cells that a value write of the ranges covers (model, raw or header
    // indices; open ends stop at the table's end; a row or column range leaves its flagged
    // lines out). The selection after redo and undo is the given one. Without a changed cell
    // the command has no effect.
    CellBytesEditCommand(TableModel* model, RangeVector ranges, const RangeVector& selection, CellEdit edit,
                         QUndoCommand* parent = nullptr);
    ~CellBytesEditCommand() override = default;

    void redo() override;
    void undo() override;

    std::size_t changedCellCount() const { return m_old.count(); }

private:
    // Changed cells next to each other in raw indices: count cells from (row, col) down the
    // column, or along the row when count is negative. A whole column that changes is one run.
    struct CellRun {
        int row;
        int col;
        int count;
    };
    void addChangedCell(int rawRow, int rawCol);
    template <typename Each>
    void forEachChangedCell(const Each& each) const;

    CellEdit m_edit;
    HugePageVector<CellRun> m_runs;
    // The changed cells' stored bytes before the edit, in the order of the runs.
    ChunkedCellBytes m_old;
};
