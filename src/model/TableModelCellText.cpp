// The selected cells as lists grouped by row or column, whole-line readers, empty-line scans,
// samples of selected texts and the value type of a column.

#include "model/TableModel.h"

#include "core/DateTimeDetection.h"
#include "core/IndexLists.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>

namespace {

// The last index (inclusive) of a span that ends at last (or the open end) within count lines.
int gatherLast(int last, int count)
{
    return int(std::min<std::int64_t>(std::int64_t(last) + 1, count)) - 1;
}

// The cells that gathering takes from a range, in model indices: row, column and block ranges
// end at the last data row and column, a cell stands for itself. False when there is none.
bool gatherRect(const Range& range, int rows, int cols, CellRect& out)
{
    out = CellRect{std::max(range.row1, 0), std::max(range.row1, 0), std::max(range.col1, 0), std::max(range.col1, 0)};
    switch (range.kind) {
    case RangeKind::Cell:
        if (range.row1 < 0 || range.col1 < 0)
            return false;
        break;
    case RangeKind::Row:
        out.col2 = gatherLast(range.col2, cols);
        break;
    case RangeKind::Column:
        out.row2 = gatherLast(range.row2, rows);
        break;
    case RangeKind::Block:
        out.row2 = gatherLast(range.row2, rows);
        out.col2 = gatherLast(range.col2, cols);
        break;
    default:
        return false;
    }
    return out.row1 <= out.row2 && out.col1 <= out.col2;
}

CellRect swapped(const CellRect& r)
{
    return CellRect{r.col1, r.col2, r.row1, r.row2};
}

// The cell that a range's anchor designates, or (-1, -1).
std::pair<int, int> anchorOf(const Range& range)
{
    if (!range.is_relative)
        return {-1, -1};
    switch (range.kind) {
    case RangeKind::Row:
        return {range.row1, range.col1 + range.relative_offset};
    case RangeKind::Column:
        return {range.row1 + range.relative_offset, range.col1};
    case RangeKind::Block:
        return {range.row1 + range.relative_row_offset, range.col1 + range.relative_col_offset};
    default:
        return {-1, -1};
    }
}

// One cell of a gathering: its position along the groups (major) and inside its group
// (minor), and the range it came from, in sorted order.
struct GatheredCell
{
    int major;
    int minor;
    int source;
};

// The indices of the ranges ordered by first row, then first column (by columns: first
// column, then first row), ties in list order.
std::vector<int> rangesInGatheringOrder(const std::vector<Range>& list, bool by_columns)
{
    std::vector<int> sorted(list.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), [&list, by_columns](int i, int j) {
        const Range& a = list[std::size_t(i)];
        const Range& b = list[std::size_t(j)];
        return by_columns ? std::tie(a.col1, a.row1) < std::tie(b.col1, b.row1)
                          : std::tie(a.row1, a.col1) < std::tie(b.row1, b.col1);
    });
    return sorted;
}

// Every position that the ranges (taken in the order of sorted) yield, sorted along the groups,
// once each, with the first range that yields it.
std::vector<GatheredCell> gatheredPositions(const std::vector<Range>& list, const std::vector<int>& sorted, int rows,
                                            int cols, bool by_columns)
{
    std::vector<CellRect> rects(sorted.size());
    std::vector<bool> used(sorted.size());
    std::size_t total = 0;
    for (std::size_t s = 0; s < sorted.size(); ++s) {
        used[s] = gatherRect(list[std::size_t(sorted[s])], rows, cols, rects[s]);
        if (by_columns)
            rects[s] = swapped(rects[s]);
        if (used[s])
            total += std::size_t(rects[s].row2 - rects[s].row1 + 1) * std::size_t(rects[s].col2 - rects[s].col1 + 1);
    }
    std::vector<GatheredCell> cells;
    cells.reserve(total);
    for (std::size_t s = 0; s < sorted.size(); ++s) {
        if (!used[s])
            continue;
        const CellRect& rect = rects[s];
        for (int major = rect.row1; major <= rect.row2; ++major)
            for (int minor = rect.col1; minor <= rect.col2; ++minor)
                cells.push_back({major, minor, int(s)});
    }
    std::sort(cells.begin(), cells.end(), [](const GatheredCell& a, const GatheredCell& b) {
        return std::tie(a.major, a.minor, a.source) < std::tie(b.major, b.minor, b.source);
    });
    cells.erase(std::unique(cells.begin(), cells.end(),
                            [](const GatheredCell& a, const GatheredCell& b) {
                                return a.major == b.major && a.minor == b.minor;
                            }),
                cells.end());
    return cells;
}

} // namespace

std::vector<CellBand> TableModel::selectedCellBands(const RangeVector& ranges, bool by_columns) const
{
    const int rows = rowCountModel();
    const int cols = columnCountModel();
    std::vector<CellRect> rects;
    rects.reserve(ranges.ranges.size());
    for (const Range& range : ranges.ranges) {
        CellRect rect;
        if (gatherRect(range, rows, cols, rect))
            rects.push_back(by_columns ? swapped(rect) : rect);
    }
    return cellBandsOf(rects);
}

void TableModel::gatherCells(std::vector<RangeVector>& out, const RangeVector& ranges, bool fill_a, bool fill_b,
                             bool by_columns) const
{
    out.clear();
    const auto fill = [&](Range& cell) {
        if (!fill_a && !fill_b)
            return;
        const QVariant text = data(index(cell.row1, cell.col1));
        if (fill_a)
            cell.value = text;
        if (fill_b)
            cell.previous_value = text;
    };
    // Cell ranges are taken over whole and anchors mark their cell, so a cell covered twice
    // comes from the first range in the order of their first row, then first column (first
    // column, then first row by columns). Positions are sorted as light triples, and a range
    // is built only for each cell of the result. Callers that do not need ranges walk
    // selectedCellBands instead.
    const std::vector<Range>& list = ranges.ranges;
    const std::vector<int> sorted = rangesInGatheringOrder(list, by_columns);
    const std::vector<GatheredCell> cells =
        gatheredPositions(list, sorted, rowCountModel(), columnCountModel(), by_columns);
    std::size_t groups = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        groups += i == 0 || cells[i - 1].major != cells[i].major ? 1 : 0;
    out.reserve(groups);
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t end = i;
        while (end < cells.size() && cells[end].major == cells[i].major)
            ++end;
        RangeVector group;
        group.ranges.reserve(end - i);
        for (; i < end; ++i) {
            const GatheredCell& g = cells[i];
            const Range& source = list[std::size_t(sorted[std::size_t(g.source)])];
            const int row = by_columns ? g.minor : g.major;
            const int col = by_columns ? g.major : g.minor;
            if (source.kind == RangeKind::Cell) {
                group.ranges.push_back(source);
            } else {
                group.ranges.emplace_back(row, col, IndexModel);
                group.ranges.back().is_relative = anchorOf(source) == std::make_pair(row, col);
            }
            fill(group.ranges.back());
        }
        out.push_back(std::move(group));
    }
}

void TableModel::getSelectedValuesHorizontally(std::vector<RangeVector>& out, RangeVector ranges, bool fill_a,
                                               bool fill_b) const
{
    gatherCells(out, ranges, fill_a, fill_b, false);
}

void TableModel::getSelectedValuesVertically(std::vector<RangeVector>& out, RangeVector ranges, bool fill_a,
                                             bool fill_b) const
{
    gatherCells(out, ranges, fill_a, fill_b, true);
}

void TableModel::getSelectionValuesHorizontally(std::vector<RangeVector>& out, bool fill_a, bool fill_b) const
{
    gatherCells(out, selection, fill_a, fill_b, false);
}

void TableModel::getSelectionValuesVertically(std::vector<RangeVector>& out, bool fill_a, bool fill_b) const
{
    gatherCells(out, selection, fill_a, fill_b, true);
}

void TableModel::getJoinedValues(std::vector<RangeVector>& out, RangeVector ranges, bool fill_a, bool fill_b) const
{
    std::vector<RangeVector> groups;
    gatherCells(groups, ranges, fill_a, fill_b, false);
    out.clear();
    std::vector<int> columns;
    for (RangeVector& group : groups) {
        columns.clear();
        for (const Range& cell : group.ranges)
            columns.push_back(cell.col1);
        std::size_t next = 0;
        for (const auto& [first, last] : groupConsecutiveIndexes(columns)) {
            const std::size_t length = std::size_t(last - first + 1);
            RangeVector run;
            run.ranges.assign(std::make_move_iterator(group.ranges.begin() + std::ptrdiff_t(next)),
                              std::make_move_iterator(group.ranges.begin() + std::ptrdiff_t(next + length)));
            next += length;
            out.push_back(std::move(run));
        }
    }
}

void TableModel::getSelectionJoinedValues(std::vector<RangeVector>& out, bool fill_a, bool fill_b) const
{
    getJoinedValues(out, selection, fill_a, fill_b);
}

void TableModel::getColData(std::string& out, int col, LineSelection mode, std::vector<int> rows) const
{
    const int raw = table_data.rawColFromModelCol(col);
    if (raw < 0)
        return;
    std::vector<int> raw_rows = rowsModelToRaw(std::move(rows));
    // The stores read the list of mode 1 in ascending order; mode 0 keeps the caller's order.
    if (mode == LineSelection::AllButListed)
        std::sort(raw_rows.begin(), raw_rows.end());
    table_data.getColData(&out, raw, mode, &raw_rows);
}

void TableModel::getRowData(std::string& out, int row, LineSelection mode, std::vector<int> cols) const
{
    const int raw = table_data.rawRowFromModelRow(row);
    if (raw < 0)
        return;
    std::vector<int> raw_cols = colsModelToRaw(std::move(cols));
    if (mode == LineSelection::AllButListed)
        std::sort(raw_cols.begin(), raw_cols.end());
    table_data.getRowData(&out, raw, mode, &raw_cols);
}

void TableModel::findColsByContent(std::vector<int>& out, bool skip_header_rows, LineSelection mode,
                                   std::vector<int> rows) const
{
    // The stores read the list of mode 1 in ascending order.
    std::vector<int> raw_rows = rowsModelToRaw(std::move(rows));
    std::sort(raw_rows.begin(), raw_rows.end());
    table_data.scanCol(&out, skip_header_rows ? num_header_rows : 0, IndexModel,
                       raw_rows.empty() ? LineSelection::All : mode, &raw_rows);
}

void TableModel::findColsByContentInTable(std::vector<int>& out, bool skip_header_rows) const
{
    const std::vector<int> none;
    table_data.scanCol(&out, skip_header_rows ? num_header_rows : 0, IndexRaw, LineSelection::All, &none);
}

void TableModel::findRowsByContent(std::vector<int>& out, bool skip_header_cols, LineSelection mode,
                                   std::vector<int> cols) const
{
    std::vector<int> raw_cols = colsModelToRaw(std::move(cols));
    std::sort(raw_cols.begin(), raw_cols.end());
    table_data.scanRow(&out, skip_header_cols ? num_header_cols : 0, IndexModel,
                       raw_cols.empty() ? LineSelection::All : mode, &raw_cols);
}

void TableModel::findRowsByContentInTable(std::vector<int>& out, bool skip_header_cols, LineSelection mode,
                                          std::vector<int> cols) const
{
    table_data.scanRow(&out, skip_header_cols ? num_header_cols : 0, IndexRaw, mode, &cols);
}

void TableModel::sampleSelectionValues(std::vector<QVariant>& out, RangeVector ranges, int limit) const
{
    out.clear();
    const std::int64_t rows = rowCountModel();
    const std::int64_t cols = columnCountModel();
    const auto cellsFrom = [](std::int64_t first, std::int64_t count) {
        return std::max<std::int64_t>(count - first, 0);
    };
    std::int64_t count = 0;
    for (const Range& r : ranges.ranges) {
        if (r.kind == RangeKind::Cell)
            count += 1;
        else if (r.kind == RangeKind::Row)
            count += cellsFrom(r.col1, cols);
        else if (r.kind == RangeKind::Column)
            count += cellsFrom(r.row1, rows);
        else if (r.kind == RangeKind::Block)
            count += cellsFrom(r.row1, rows) * cellsFrom(r.col1, cols);
    }
    const std::size_t wanted = std::size_t(std::max(limit, 0));
    out.reserve(std::size_t(std::min<std::int64_t>(count, std::int64_t(wanted))));

    // Only the first row and column of a range count; the reading stops at the data's end.
    for (const Range& r : ranges.ranges) {
        if (out.size() >= wanted)
            break;
        const int row1 = std::max(r.row1, 0);
        const int col1 = std::max(r.col1, 0);
        if (r.kind == RangeKind::Cell) {
            out.push_back(table_data.getData(r.row1, r.col1));
        } else if (r.kind == RangeKind::Row) {
            for (int c = col1; c < cols && out.size() < wanted; ++c)
                out.push_back(table_data.getData(r.row1, c));
        } else if (r.kind == RangeKind::Column) {
            for (int row = row1; row < rows && out.size() < wanted; ++row)
                out.push_back(table_data.getData(row, r.col1));
        } else if (r.kind == RangeKind::Block && cols > 0) {
            const std::int64_t remaining = std::int64_t(wanted - out.size());
            const std::int64_t end = std::min<std::int64_t>(rows, row1 + (remaining + cols - 1) / cols);
            for (int row = row1; row < end && out.size() < wanted; ++row)
                for (int c = col1; c < cols && out.size() < wanted; ++c)
                    out.push_back(table_data.getData(row, c));
        }
    }
}

void TableModel::detectDateTimeFormats(int& kind, QString& text, QString& second_text) const
{
    std::vector<QVariant> sample;
    sampleSelectionValues(sample, selection, 300);
    detectIso8601DateTimes(sample, date_ordering, kind, text, second_text);
}

int TableModel::detectColumnValueType(int col) const
{
    int flags = 0;
    const int rows = rowCountModel();
    // Once all three flags are set no further text can change the result.
    const int all = VALUE_TYPE_NUMBER | VALUE_TYPE_DATE | VALUE_TYPE_TEXT;
    for (int row = num_header_rows; row < rows && flags != all; ++row)
        accumulateValueType(flags, data(index(row, col)).toString());
    return flags;
}
