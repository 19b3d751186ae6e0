#pragma once

#include "core/CellBytesBuffer.h"
#include "core/HugePages.h"
#include "model/undo/TableUndoCommand.h"

#include <functional>
#include <string_view>
#include <vector>

// A rewrite of the cells of value ranges, one cell at a time. Only the cells it changes are
// kept, by raw position with their old and their new stored bytes, so that redo and undo write
// bytes back without reading or encoding a text, and a cell it leaves alone is never written.
class CellBytesEditCommand : public TableUndoCommand
{
public:
    // Sets out to the new bytes of a cell whose stored bytes are old; false: the cell stays.
    using CellEdit = std::function<bool(std::string_view old, CharVec& out)>;

    // Runs edit over the cells that a value write of the ranges covers (model, raw or header
    // indices; open ends stop at the table's end; a row or column range leaves its flagged
    // lines out). The selection after redo and undo is the given one. Without a changed cell
    // the command has no effect.
    CellBytesEditCommand(TableModel* model, RangeVector ranges, const RangeVector& selection,
                         const CellEdit& edit, QUndoCommand* parent = nullptr);
    ~CellBytesEditCommand() override = default;

    void redo() override;
    void undo() override;

    std::size_t changedCellCount() const { return m_rows.size(); }

private:
    void writeCells(const CellBytesBuffer& cells);

    // The changed cells' raw rows and columns, and their bytes in the same order.
    HugePageVector<int> m_rows;
    HugePageVector<int> m_cols;
    CellBytesBuffer m_old;
    CellBytesBuffer m_new;
};
