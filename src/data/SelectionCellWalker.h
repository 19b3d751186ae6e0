#pragma once

#include "core/CellBands.h"
#include "core/Range.h"

#include <algorithm>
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
    // Calls visit(row, cols) for each row in [from, to) that holds cells of the walk, from the
    // top, with the columns of its cells left to right in cols, until visit returns false: the
    // cells next() gives, in the same order, each band's columns worked out once rather than
    // looked up cell by cell.
    template <class Visit>
    void forEachRow(int from, int to, const Visit& visit) const
    {
        std::vector<int> cols;
        auto hidden = std::lower_bound(m_hiddenRows.begin(), m_hiddenRows.end(), from);
        auto band = std::upper_bound(m_bands.begin(), m_bands.end(), from,
                                     [](int r, const Band& b) { return r < b.rowEnd; });
        for (; band != m_bands.end() && band->rowBegin < to; ++band) {
            visibleCols(*band, &cols);
            if (cols.empty())
                continue;
            const int end = std::min(band->rowEnd, to);
            for (int r = std::max(from, band->rowBegin); r < end; ++r) {
                while (hidden != m_hiddenRows.end() && *hidden < r)
                    ++hidden;
                if (hidden != m_hiddenRows.end() && *hidden == r)
                    continue;
                if (!visit(r, static_cast<const std::vector<int>&>(cols)))
                    return;
            }
        }
    }

private:
    using Band = CellBand;

    // The band's columns that are not hidden, left to right.
    void visibleCols(const Band& band, std::vector<int>* cols) const;

    bool rowHidden(int row) const;
    bool colHidden(int col) const;
    bool atOrAfter(int row, int col, Cell* cell) const;
    bool atOrBefore(int row, int col, Cell* cell) const;

    std::vector<Band> m_bands;
    std::vector<int> m_hiddenRows; // in the orientation shown
    std::vector<int> m_hiddenCols;
};
