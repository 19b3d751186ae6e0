// Keyboard moves of the selection: moving it with the main cell, growing and shrinking it
// step by step from an anchor, data edges, inversions and clipping to the grid.

#include "model/TableModel.h"

#include <algorithm>

namespace {

// The last row a range keeps up to date (its first row for cells and row ranges).
int lowerRow(const Range& r)
{
    return (r.kind == RangeKind::Column || r.kind == RangeKind::Block || r.kind == RangeKind::All) ? r.row2 : r.row1;
}

// The last column a range keeps up to date (its first column for cells and column ranges).
int farCol(const Range& r)
{
    return (r.kind == RangeKind::Row || r.kind == RangeKind::Block || r.kind == RangeKind::All) ? r.col2 : r.col1;
}

int clampIndex(int value, int count)
{
    return std::clamp(value, 0, std::max(count - 1, 0));
}

// A range's extent in one orientation: lines along the sweep, positions across it.
struct Extent
{
    int line1;
    int line2;
    int pos1;
    int pos2;
};

Extent extentOf(const Range& r, bool by_rows)
{
    return by_rows ? Extent{r.col1, farCol(r), r.row1, lowerRow(r)} : Extent{r.row1, lowerRow(r), r.col1, farCol(r)};
}

Range rangeOf(int line1, int line2, int pos1, int pos2, bool by_rows)
{
    return by_rows ? Range(pos1, line1, pos2, line2, IndexModel) : Range(line1, pos1, line2, pos2, IndexModel);
}

} // namespace

void TableModel::resetSelectionExtension()
{
    m_extension_anchor = RangeVector();
    m_last_extension_direction = 4;
    m_extension_steps.clear();
}

void TableModel::moveMainCellBy(int rows, int cols)
{
    if (num_grid_rows == 0 || num_grid_cols == 0)
        return;
    rows = rows < 0 ? std::max(rows, -main_cell.row1) : std::min(rows, num_grid_rows - 1 - main_cell.row1);
    cols = cols < 0 ? std::max(cols, -main_cell.col1) : std::min(cols, num_grid_cols - 1 - main_cell.col1);
    // translate keeps open ends open; it also stops first lines at 0, so the anchored
    // range's offsets are taken again from the moved main cell.
    Range moved_main = main_cell;
    moved_main.translate(rows, cols, false);
    for (Range& range : selection.ranges) {
        if (range.kind == RangeKind::All)
            continue;
        range.translate(rows, cols, false);
        if (range.is_relative && range.kind != RangeKind::Cell)
            range.setRelativeOffset(moved_main);
    }
    main_cell = moved_main;
    notifyMainCellChanged();
    emit selectionChangedSignal();
}

bool TableModel::selectHorizontally(int direction, bool main_cell_in_first_column, bool by_block, bool* undone)
{
    return selectAlong(false, direction, main_cell_in_first_column, by_block, undone);
}

bool TableModel::selectVertically(int direction, bool main_cell_in_first_row, bool by_block, bool* undone)
{
    return selectAlong(true, direction, main_cell_in_first_row, by_block, undone);
}

bool TableModel::selectAlong(bool vertical, int direction, bool main_cell_at_start, bool by_block, bool* undone)
{
    const int backward = vertical ? 0 : 2;
    const int forward = backward + 1;
    if (direction != backward && direction != forward)
        return false;
    if (undone)
        *undone = false;
    if (m_last_extension_direction != backward && m_last_extension_direction != forward) {
        m_extension_anchor = selection;
        m_extension_steps.clear();
    }
    m_last_extension_direction = direction;
    const int code = direction + (by_block ? 4 : 0);
    // Codes pair up as 0/1, 2/3, 4/5 and 6/7: the opposite of a code differs in its last bit.
    if (!m_extension_steps.empty() && m_extension_steps.back() == (code ^ 1)) {
        m_extension_steps.pop_back();
        if (undone)
            *undone = true;
    } else if (direction == backward && main_cell_at_start) {
        return false;
    } else {
        m_extension_steps.push_back(code);
    }
    return extendSelectionAlong(vertical, m_extension_anchor, m_extension_steps);
}

bool TableModel::extendSelectionHorizontally(RangeVector anchor, std::vector<int> steps)
{
    return extendSelectionAlong(false, anchor, steps);
}

bool TableModel::extendSelectionVertically(RangeVector anchor, std::vector<int> steps)
{
    return extendSelectionAlong(true, anchor, steps);
}

bool TableModel::extendSelectionAlong(bool vertical, const RangeVector& anchor, const std::vector<int>& steps)
{
    // Extents with lines across the moving axis: a vertical extension moves rows, so its
    // "lines" are columns.
    const int moving_count = vertical ? num_grid_rows : num_grid_cols;
    const int span_count = vertical ? num_grid_cols : num_grid_rows;
    const int backward = vertical ? 0 : 2;
    const int forward = backward + 1;

    int span_lo = INT_MAX;
    int span_hi = INT_MIN;
    for (const Range& r : anchor.ranges) {
        if (r.kind == RangeKind::All)
            continue;
        const Extent e = extentOf(r, vertical);
        span_lo = std::min(span_lo, e.line1);
        span_hi = std::max(span_hi, e.line2);
    }
    span_hi = std::min(span_hi, span_count - 1);
    span_lo = std::min(span_lo, span_hi);

    const bool starts_forward = !steps.empty() && (steps.front() == forward || steps.front() == forward + 4);
    RangeVector result;
    for (const Range& r : anchor.ranges) {
        if (r.kind == RangeKind::All)
            continue;
        const Extent e = extentOf(r, vertical); // pos1..pos2 along the moving axis
        int m = starts_forward ? e.pos2 : e.pos1;
        for (int step : steps) {
            if (step == backward || step == forward) {
                m += step == forward ? 1 : -1;
            } else {
                const int dir = step - 4;
                Range out;
                const Range from = vertical ? Range(m, span_lo, IndexModel) : Range(span_lo, m, IndexModel);
                findDataEdge(from, &out, dir, span_lo, span_hi);
                m = vertical ? out.row1 : out.col1;
            }
            m = clampIndex(m, moving_count);
        }
        Range grown = rangeOf(e.line1, e.line2, std::min(e.pos1, m), std::max(e.pos2, m), vertical);
        grown.index_type = r.index_type;
        if (r.is_relative)
            grown.setRelativeOffset(main_cell);
        result.ranges.push_back(std::move(grown));
    }
    setSelection(std::move(result), false);
    return true;
}

bool TableModel::findDataEdge(Range from, Range* out, int direction, int lo, int hi) const
{
    const bool vertical = direction == 0 || direction == 1;
    const Range raw = rangeToRaw(std::move(from));
    const int raw_lo = vertical ? table_data.rawColFromModelCol(lo) : table_data.rawRowFromModelRow(lo);
    const int raw_hi = vertical ? table_data.rawColFromModelCol(hi) : table_data.rawRowFromModelRow(hi);
    *out = rangeToModel(table_data.findDataEdge(raw, EdgeDirection(direction), raw_lo, raw_hi));
    return true;
}

void TableModel::invertSelectionByColumns()
{
    invertSelectionAlong(Axis::Column);
}

void TableModel::invertSelectionByRows()
{
    invertSelectionAlong(Axis::Row);
}

// Every line (row, or column when by_rows) that holds a selected cell, line range or block
// gets the positions H..count-1 that no selected range covers; lines that only whole
// lines of the other axis touch are left out. Lines with the same coverage are swept as one
// band, so tall blocks cost one step, not one per line.
void TableModel::invertSelectionAlong(Axis axis)
{
    const bool by_rows = axis == Axis::Row;
    const int header = by_rows ? num_header_rows : num_header_cols;
    const int count = by_rows ? rowCountModel() : columnCountModel();
    const int line_count = by_rows ? num_grid_cols : num_grid_rows;
    const int whole_kind = by_rows ? RangeKind::Row : RangeKind::Column;

    std::vector<Extent> parts; // every range, clipped
    std::vector<bool> whole;   // whether the part is a whole line of the other axis
    std::vector<int> bounds;
    int whole_first = INT_MAX;
    std::vector<int> whole_positions;
    for (const Range& r : selection.ranges) {
        if (r.kind == RangeKind::All)
            continue;
        Extent e = extentOf(r, by_rows);
        e.line2 = std::max(e.line1, std::min(e.line2, line_count - 1));
        e.pos2 = std::max(e.pos1, std::min(e.pos2, std::max(count, e.pos1 + 1) - 1));
        const bool is_whole = r.kind == whole_kind;
        if (is_whole) {
            whole_first = std::min(whole_first, e.line1);
            whole_positions.push_back(e.pos1);
        }
        parts.push_back(e);
        whole.push_back(is_whole);
        bounds.push_back(e.line1);
        bounds.push_back(e.line2 + 1);
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

    RangeVector result;
    // Every part starts and ends on a band boundary, so the active parts cover whole bands.
    std::vector<size_t> by_start(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        by_start[i] = i;
    std::stable_sort(by_start.begin(), by_start.end(),
                     [&](size_t a, size_t b) { return parts[a].line1 < parts[b].line1; });
    std::vector<size_t> active;
    size_t started = 0;
    std::vector<std::pair<int, int>> covered;
    for (size_t b = 0; b + 1 < bounds.size(); ++b) {
        const int band1 = bounds[b];
        const int band2 = bounds[b + 1] - 1;
        active.erase(std::remove_if(active.begin(), active.end(), [&](size_t i) { return parts[i].line2 < band1; }),
                     active.end());
        while (started < by_start.size() && parts[by_start[started]].line1 <= band1)
            active.push_back(by_start[started++]);
        covered.clear();
        bool touched = false;
        for (size_t i : active) {
            touched = touched || !whole[i];
            covered.emplace_back(parts[i].pos1, parts[i].pos2);
        }
        if (!touched)
            continue;
        std::sort(covered.begin(), covered.end());
        int next = header;
        for (const auto& [p1, p2] : covered) {
            if (p1 > next && next < count)
                result.ranges.push_back(rangeOf(band1, band2, next, std::min(p1, count) - 1, by_rows));
            next = std::max(next, p2 + 1);
        }
        if (next < count)
            result.ranges.push_back(rangeOf(band1, band2, next, count - 1, by_rows));
    }
    if (!whole_positions.empty()) {
        std::sort(whole_positions.begin(), whole_positions.end());
        for (int p = header; p < count; ++p)
            if (!std::binary_search(whole_positions.begin(), whole_positions.end(), p))
                result.ranges.push_back(rangeOf(whole_first, RangeOpenEnd, p, p, by_rows));
    }

    if (result.ranges.empty()) {
        setSelectionToCell(Range(0, 0, IndexModel));
        return;
    }
    Range& first = result.ranges.front();
    first.is_relative = true;
    first.relative_offset = 0;
    first.relative_row_offset = 0;
    first.relative_col_offset = 0;
    setSelection(std::move(result), true);
}

void TableModel::removeSelectionBeyondLastCol(bool* main_cell_moved)
{
    removeSelectionBeyondLast(Axis::Column, main_cell_moved);
}

void TableModel::removeSelectionBeyondLastRow(bool* main_cell_moved)
{
    removeSelectionBeyondLast(Axis::Row, main_cell_moved);
}

void TableModel::removeSelectionBeyondLast(Axis axis, bool* main_cell_moved)
{
    const bool rows = axis == Axis::Row;
    if (main_cell_moved)
        *main_cell_moved = false;
    const Range main_before = main_cell;
    // The layout refresh itself pulls a main cell beyond the grid back to its last line.
    refreshLayout();
    const int limit = rows ? num_grid_rows : num_grid_cols;
    // Without a grid cell to fall back on, the selection stays as it is.
    if (num_grid_rows == 0 || num_grid_cols == 0)
        return;
    const int line_kind = rows ? RangeKind::Row : RangeKind::Column;
    auto& ranges = selection.ranges;
    ranges.erase(std::remove_if(ranges.begin(), ranges.end(),
                                [&](const Range& r) {
                                    return (r.kind == RangeKind::Cell || r.kind == line_kind) &&
                                           (rows ? r.row1 : r.col1) >= limit;
                                }),
                 ranges.end());
    const bool anchored = std::any_of(ranges.begin(), ranges.end(), [](const Range& r) { return r.is_relative; });
    if (!anchored)
        setSelectionToCell(rows ? Range(limit - 1, main_cell.col1, IndexModel)
                                : Range(main_cell.row1, limit - 1, IndexModel));
    if (main_cell != main_before) {
        if (main_cell_moved)
            *main_cell_moved = true;
        notifyMainCellChanged();
    }
    emit selectionChangedSignal();
}
