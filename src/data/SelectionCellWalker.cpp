#include "data/SelectionCellWalker.h"

#include "data/TableData.h"

#include <algorithm>
#include <climits>
#include <set>

namespace {

struct Rect {
    int r1;
    int r2;
    int c1;
    int c2;
};

// Hidden indices in lo..hi of a sorted list.
std::int64_t hiddenWithin(const std::vector<int>& hidden, int lo, int hi)
{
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
    std::vector<Rect> rects;
    rects.reserve(selectionRaw.ranges.size());
    for (const Range& range : selectionRaw.ranges) {
        Rect r{range.row1, range.row1, range.col1, range.col1};
        switch (range.kind) {
        case RangeKind::Cell:
            break;
        case RangeKind::Row:
            r.c2 = range.col2;
            break;
        case RangeKind::Column:
            r.r2 = range.row2;
            break;
        case RangeKind::Block:
            r.r2 = range.row2;
            r.c2 = range.col2;
            break;
        default:
            continue;
        }
        r.r1 = std::max(r.r1, 0);
        r.c1 = std::max(r.c1, 0);
        r.r2 = std::min(r.r2, rowCount - 1);
        r.c2 = std::min(r.c2, colCount - 1);
        if (r.r1 > r.r2 || r.c1 > r.c2)
            continue;
        rects.push_back(transposed ? Rect{r.c1, r.c2, r.r1, r.r2} : r);
    }
    if (rects.empty())
        return;

    // Sweep over the rows: between two consecutive row boundaries the same rectangles are
    // active, and their column intervals merge into one band.
    std::vector<int> boundaries;
    boundaries.reserve(2 * rects.size());
    for (const Rect& r : rects) {
        boundaries.push_back(r.r1);
        boundaries.push_back(r.r2 + 1);
    }
    std::sort(boundaries.begin(), boundaries.end());
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
    std::vector<const Rect*> byStart;
    std::vector<const Rect*> byEnd;
    for (const Rect& r : rects) {
        byStart.push_back(&r);
        byEnd.push_back(&r);
    }
    std::sort(byStart.begin(), byStart.end(), [](const Rect* a, const Rect* b) { return a->r1 < b->r1; });
    std::sort(byEnd.begin(), byEnd.end(), [](const Rect* a, const Rect* b) { return a->r2 < b->r2; });

    std::multiset<std::pair<int, int>> active;
    std::size_t nextStart = 0;
    std::size_t nextEnd = 0;
    for (std::size_t k = 0; k + 1 < boundaries.size(); ++k) {
        const int row = boundaries[k];
        while (nextStart < byStart.size() && byStart[nextStart]->r1 <= row) {
            active.insert({byStart[nextStart]->c1, byStart[nextStart]->c2});
            ++nextStart;
        }
        while (nextEnd < byEnd.size() && byEnd[nextEnd]->r2 < row) {
            active.erase(active.find({byEnd[nextEnd]->c1, byEnd[nextEnd]->c2}));
            ++nextEnd;
        }
        if (active.empty())
            continue;
        std::vector<std::pair<int, int>> cols;
        for (const auto& interval : active) {
            if (!cols.empty() && interval.first <= cols.back().second + 1)
                cols.back().second = std::max(cols.back().second, interval.second);
            else
                cols.push_back(interval);
        }
        if (!m_bands.empty() && m_bands.back().rowEnd == row && m_bands.back().cols == cols)
            m_bands.back().rowEnd = boundaries[k + 1];
        else
            m_bands.push_back(Band{row, boundaries[k + 1], std::move(cols)});
    }
}

bool SelectionCellWalker::rowHidden(int row) const
{
    return std::binary_search(m_hiddenRows.begin(), m_hiddenRows.end(), row);
}

bool SelectionCellWalker::colHidden(int col) const
{
    return std::binary_search(m_hiddenCols.begin(), m_hiddenCols.end(), col);
}

std::int64_t SelectionCellWalker::count() const
{
    std::int64_t total = 0;
    for (const Band& band : m_bands) {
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
        int from = r == row ? col : INT_MIN;
        for (; r < band->rowEnd; ++r, from = INT_MIN) {
            if (rowHidden(r))
                continue;
            auto interval = std::lower_bound(band->cols.begin(), band->cols.end(), from,
                                             [](const std::pair<int, int>& iv, int c) { return iv.second < c; });
            for (; interval != band->cols.end(); ++interval) {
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
