/*
 * Turns a selection and the table's hidden rows and columns into sorted lists, then answers
 * counting, lookup and stepping mostly by binary search in them. The constructor does the one-time
 * work and the other methods are const, so the walk describes the table as it was then. Stepping
 * comes down to atOrAfter and atOrBefore, which pass over hidden rows and columns as they go. The
 * searches need the bands, each band's intervals and the hidden lists in ascending order, with no
 * overlap among bands or intervals.
 */
#include "data/SelectionCellWalker.h"

#include "data/TableData.h"

#include <algorithm>
#include <climits>

namespace {

// Hidden indices in lo..hi of a sorted list.
std::int64_t hiddenWithin(const std::vector<int>& hidden, int lo, int hi)
{
    // Both ends count: with 2, 5 and 7 hidden, lo 3 and hi 7 give 3 - 1 = 2.
    return std::upper_bound(hidden.begin(), hidden.end(), hi) - std::lower_bound(hidden.begin(), hidden.end(), lo);
}

} // namespace

SelectionCellWalker::SelectionCellWalker(const TableData& data, const RangeVector& selectionRaw)
{
    data.getHiddenRows(&m_hiddenRows);
    data.getHiddenCols(&m_hiddenCols);
    const bool transposed = data.isTransposed();
    const int rowCount = data.numRawRows(true);
    const int colCount = data.numRawCols(true);

    // Each range as a rectangle of container cells clipped to the table, then turned the way
    // the view shows it.
    std::vector<CellRect> rects;
    rects.reserve(selectionRaw.ranges.size());
    for (const Range& range : selectionRaw.ranges) {
        // Starts as the single cell at row1, col1; each kind then widens it just along the axes it
        // spans.
        CellRect r{range.row1, range.row1, range.col1, range.col1};
        switch (range.kind) {
        case RangeKind::Cell:
            break;
        case RangeKind::Row:
            r.col2 = range.col2;
            break;
        case RangeKind::Column:
            r.row2 = range.row2;
            break;
        case RangeKind::Block:
            r.row2 = range.row2;
            r.col2 = range.col2;
            break;
        default:
            continue;
        }
        r.row1 = std::max(r.row1, 0);
        r.col1 = std::max(r.col1, 0);
        r.row2 = std::min(r.row2, rowCount - 1);
        r.col2 = std::min(r.col2, colCount - 1);
        // Nothing is left of a range wholly outside the table, and a table without rows gives row2
        // = -1. Dropping these keeps reversed rectangles out of cellBandsOf.
        if (r.row1 > r.row2 || r.col1 > r.col2)
            continue;
        // Turned after clipping, since the clipping is in container coordinates: container row 3,
        // column 1 becomes row 1, column 3.
        rects.push_back(transposed ? CellRect{r.col1, r.col2, r.row1, r.row2} : r);
    }
    m_bands = cellBandsOf(rects);
}

bool SelectionCellWalker::rowHidden(int row) const
{
    return std::binary_search(m_hiddenRows.begin(), m_hiddenRows.end(), row);
}

bool SelectionCellWalker::colHidden(int col) const
{
    return std::binary_search(m_hiddenCols.begin(), m_hiddenCols.end(), col);
}

void SelectionCellWalker::visibleCols(const Band& band, std::vector<int>* cols) const
{
    cols->clear();
    auto hidden = m_hiddenCols.begin();
    for (const auto& [lo, hi] : band.cols) {
        // The intervals ascend, so each search can resume where the one before stopped.
        hidden = std::lower_bound(hidden, m_hiddenCols.end(), lo);
        for (int c = lo; c <= hi; ++c) {
            while (hidden != m_hiddenCols.end() && *hidden < c)
                ++hidden;
            if (hidden == m_hiddenCols.end() || *hidden != c)
                cols->push_back(c);
        }
    }
}

std::int64_t SelectionCellWalker::count() const
{
    std::int64_t total = 0;
    for (const Band& band : m_bands) {
        // rowEnd is exclusive but interval ends are inclusive, hence the - 1 here and the + 1
        // below. rowBegin 10 and rowEnd 20 with row 12 hidden, and columns 0 to 3 with one hidden,
        // give 9 * 3 = 27.
        const std::int64_t rows =
            band.rowEnd - band.rowBegin - hiddenWithin(m_hiddenRows, band.rowBegin, band.rowEnd - 1);
        std::int64_t cols = 0;
        for (const auto& [lo, hi] : band.cols)
            cols += hi - lo + 1 - hiddenWithin(m_hiddenCols, lo, hi);
        total += rows * cols;
    }
    return total;
}

bool SelectionCellWalker::contains(Cell cell) const
{
    if (rowHidden(cell.row) || colHidden(cell.col))
        return false;
    // Finds the first band that ends after the row; if it also begins after it, the row lies in a
    // gap.
    auto band = std::upper_bound(m_bands.begin(), m_bands.end(), cell.row,
                                 [](int row, const Band& b) { return row < b.rowEnd; });
    if (band == m_bands.end() || band->rowBegin > cell.row)
        return false;
    auto interval = std::lower_bound(band->cols.begin(), band->cols.end(), cell.col,
                                     [](const std::pair<int, int>& iv, int col) { return iv.second < col; });
    return interval != band->cols.end() && interval->first <= cell.col;
}

bool SelectionCellWalker::first(Cell* cell) const
{
    return !m_bands.empty() && atOrAfter(m_bands.front().rowBegin, INT_MIN, cell);
}

bool SelectionCellWalker::last(Cell* cell) const
{
    return !m_bands.empty() && atOrBefore(m_bands.back().rowEnd - 1, INT_MAX, cell);
}

bool SelectionCellWalker::next(Cell* cell) const
{
    // The cell need not belong to the selection: a default Cell, at row -1, moves to the first
    // cell.
    return atOrAfter(cell->row, cell->col + 1, cell);
}

bool SelectionCellWalker::prev(Cell* cell) const
{
    return atOrBefore(cell->row, cell->col - 1, cell);
}

bool SelectionCellWalker::atOrAfter(int row, int col, Cell* cell) const
{
    auto band = std::upper_bound(m_bands.begin(), m_bands.end(), row,
                                 [](int r, const Band& b) { return r < b.rowEnd; });
    for (; band != m_bands.end(); ++band) {
        int r = std::max(row, band->rowBegin);
        // The column bound holds in the starting row alone; later rows are searched from their
        // left end.
        int from = r == row ? col : INT_MIN;
        for (; r < band->rowEnd; ++r, from = INT_MIN) {
            if (rowHidden(r))
                continue;
            auto interval = std::lower_bound(band->cols.begin(), band->cols.end(), from,
                                             [](const std::pair<int, int>& iv, int c) { return iv.second < c; });
            for (; interval != band->cols.end(); ++interval) {
                // With intervals 2..4 and 8..9, column 4 hidden and from = 4, c runs to 5, past
                // the first interval, and the second gives 8.
                int c = std::max(interval->first, from);
                while (c <= interval->second && colHidden(c))
                    ++c;
                if (c <= interval->second) {
                    *cell = Cell{r, c};
                    return true;
                }
            }
        }
    }
    return false;
}

bool SelectionCellWalker::atOrBefore(int row, int col, Cell* cell) const
{
    // Finds the first band that begins after the row, so the band before it is the last that can
    // hold the row or lie above it.
    auto band = std::upper_bound(m_bands.begin(), m_bands.end(), row,
                                 [](int r, const Band& b) { return r < b.rowBegin; });
    while (band != m_bands.begin()) {
        --band;
        int r = std::min(row, band->rowEnd - 1);
        int from = r == row ? col : INT_MAX;
        for (; r >= band->rowBegin; --r, from = INT_MAX) {
            if (rowHidden(r))
                continue;
            auto interval = std::upper_bound(band->cols.begin(), band->cols.end(), from,
                                             [](int c, const std::pair<int, int>& iv) { return c < iv.first; });
            while (interval != band->cols.begin()) {
                --interval;
                int c = std::min(interval->second, from);
                while (c >= interval->first && colHidden(c))
                    --c;
                if (c >= interval->first) {
                    *cell = Cell{r, c};
                    return true;
                }
            }
        }
    }
    return false;
}
