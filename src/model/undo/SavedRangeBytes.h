#pragma once

#include "core/CellBytesBuffer.h"
#include "core/Range.h"

#include <vector>

class TableModel;

// The old cells of a list of value ranges, kept as stored bytes in one buffer, and written
// back by undo. Bytes that are not valid in the file's encoding come back unchanged.
class SavedRangeBytes
{
public:
    // Appends the old cells of the ranges (model or raw indices): read from the table with
    // fetch, otherwise value set B as the caller filled it, encoded. Set B of the ranges is
    // emptied either way, so that the texts are held once.
    void capture(const TableModel& model, RangeVector& ranges, bool fetch);
    // Writes the cells captured for these ranges (the same list, in the same order) back.
    // Cells past the captured ones along a range, inside the table, become empty (value B's
    // fill), never value A.
    void restore(TableModel& model, const RangeVector& ranges) const;
    std::size_t cellCount() const { return m_cells.count(); }
    std::size_t byteCount() const { return m_cells.byteCount(); }

private:
    CellBytesBuffer m_cells;
    // Per range: the number of lines, then each line's number of cells (a cell range: none).
    std::vector<int> m_shape;
};
