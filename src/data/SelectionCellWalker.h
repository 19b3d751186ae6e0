#pragma once

#include "core/CellBands.h"
#include "core/Range.h"

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

class TableData;

// Walks the visible cells of a selection in the view's reading order (rows as shown from the
// top, each row left to right) without listing them: the selection is kept as bands of rows,
// each with its merged column intervals, so a whole-column selection of millions of rows
// costs a few intervals instead of one Range per cell. Cells of hidden rows and columns, and
// cells outside the table, are passed over. Cells are raw indices in the orientation shown;
// the selection arrives as TableData::getSelectionCells takes it (container coordinates while
// the table is transposed).
class SelectionCellWalker
{
public:
    struct Cell {
        int row = -1;
        int col = -1;
        bool operator==(const Cell& other) const = default;
    };

    SelectionCellWalker(const TableData& data, const RangeVector& selectionRaw);

    // Number of cells the walk visits.
    std::int64_t count() const;
    bool contains(Cell cell) const;
    // The first (last) cell; false for an empty selection.
    bool first(Cell* cell) const;
    bool last(Cell* cell) const;
    // The first cell in this row or a later one; false when there is none.
    bool firstFrom(int row, Cell* cell) const { return atOrAfter(row, INT_MIN, cell); }
    // Moves to the following (preceding) cell; false, leaving cell as it was, at the end.
    bool next(Cell* cell) const;
    bool prev(Cell* cell) const;

private:
    using Band = CellBand;

    bool rowHidden(int row) const;
    bool colHidden(int col) const;
    bool atOrAfter(int row, int col, Cell* cell) const;
    bool atOrBefore(int row, int col, Cell* cell) const;

    std::vector<Band> m_bands;
    std::vector<int> m_hiddenRows; // in the orientation shown
    std::vector<int> m_hiddenCols;
};
