// normalizeRanges: any mixture of cells, strips and blocks becomes the fewest
// row-aligned rectangles in reading order.
//
// The result is defined row by row: every covered row gets its merged column
// intervals, and each interval of a row is stretched down over the following rows that
// hold exactly the same interval. Doing that literally costs one map entry per covered
// row, which a whole-column selection of a large table turns into millions. Instead the
// rows are cut into segments at every row where a range starts or ends; all rows of a
// segment carry identical interval lists, and a stretched interval always enters a
// segment at its first row and leaves it at its last, so blocks can be grown segment by
// segment with the same outcome.

#include "core/Range.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

namespace {

using Row64 = std::int64_t;

struct Bounds {
    Row64 firstRow;
    Row64 lastRow;
    int firstCol;
    int lastCol;
};

// The last row (or column) that an end reaches, clipped to the known bound. Without a
// bound an open end reaches 999 past the start, so the work stays bounded.
int effectiveEnd(int first, int end, int bound)
{
    if (end == RangeOpenEnd) {
        if (bound >= 0)
            return std::max(first, bound);
        return first > INT_MAX - 999 ? first : first + 999;
    }
    if (bound >= 0)
        return std::max(first, std::min(end, bound));
    return std::max(first, end);
}

Bounds effectiveBounds(const Range& r, int maxRow, int maxCol)
{
    const bool rowSpan = r.kind == RangeKind::Column || r.kind == RangeKind::Block || r.kind == RangeKind::All;
    const bool colSpan = r.kind == RangeKind::Row || r.kind == RangeKind::Block || r.kind == RangeKind::All;
    return {r.row1, rowSpan ? effectiveEnd(r.row1, r.row2, maxRow) : r.row1, r.col1,
            colSpan ? effectiveEnd(r.col1, r.col2, maxCol) : r.col1};
}

struct MainCell {
    int row;
    int col;
};

// The first range flagged as holding the main cell whose main cell lies inside it.
std::optional<MainCell> findMainCell(const std::vector<Range>& ranges, int maxRow, int maxCol)
{
    for (const Range& r : ranges) {
        if (!r.is_relative || r.kind == RangeKind::All)
            continue;
        const Bounds b = effectiveBounds(r, maxRow, maxCol);
        const auto rowInside = [&](Row64 row) { return row >= b.firstRow && row <= b.lastRow; };
        const auto colInside = [&](Row64 col) { return col >= b.firstCol && col <= b.lastCol; };
        switch (r.kind) {
        case RangeKind::Cell:
            return MainCell{r.row1, r.col1};
        case RangeKind::Row: {
            const Row64 col = Row64(r.col1) + r.relative_offset;
            if (colInside(col))
                return MainCell{r.row1, int(col)};
            break;
        }
        case RangeKind::Column: {
            const Row64 row = Row64(r.row1) + r.relative_offset;
            if (rowInside(row))
                return MainCell{int(row), r.col1};
            break;
        }
        case RangeKind::Block: {
            const Row64 row = Row64(r.row1) + r.relative_row_offset;
            const Row64 col = Row64(r.col1) + r.relative_col_offset;
            if (rowInside(row) && colInside(col))
                return MainCell{int(row), int(col)};
            break;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}

using Interval = std::pair<int, int>;

// Rows first..end-1, all with the same merged column intervals.
struct Segment {
    Row64 first;
    Row64 end;
    std::vector<Interval> intervals; // ascending, disjoint, not adjacent
    std::vector<char> taken;
};

std::vector<Interval> mergeIntervals(const std::multiset<Interval>& sorted)
{
    std::vector<Interval> merged;
    for (const Interval& next : sorted) {
        if (!merged.empty() && Row64(next.first) <= Row64(merged.back().second) + 1)
            merged.back().second = std::max(merged.back().second, next.second);
        else
            merged.push_back(next);
    }
    return merged;
}

struct Span {
    Row64 first;
    Row64 end; // exclusive
    Interval cols;
};

std::vector<Segment> buildSegments(const std::vector<Span>& spans)
{
    std::vector<Row64> cuts;
    cuts.reserve(spans.size() * 2);
    for (const Span& s : spans) {
        cuts.push_back(s.first);
        cuts.push_back(s.end);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<const Span*> byFirst, byEnd;
    for (const Span& s : spans) {
        byFirst.push_back(&s);
        byEnd.push_back(&s);
    }
    std::sort(byFirst.begin(), byFirst.end(), [](const Span* a, const Span* b) { return a->first < b->first; });
    std::sort(byEnd.begin(), byEnd.end(), [](const Span* a, const Span* b) { return a->end < b->end; });

    std::vector<Segment> segments;
    std::multiset<Interval> active;
    std::size_t nextFirst = 0, nextEnd = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Row64 cut = cuts[i];
        for (; nextEnd < byEnd.size() && byEnd[nextEnd]->end == cut; ++nextEnd)
            active.erase(active.find(byEnd[nextEnd]->cols));
        for (; nextFirst < byFirst.size() && byFirst[nextFirst]->first == cut; ++nextFirst)
            active.insert(byFirst[nextFirst]->cols);
        if (active.empty())
            continue;
        Segment segment{cut, cuts[i + 1], mergeIntervals(active), {}};
        segment.taken.assign(segment.intervals.size(), 0);
        segments.push_back(std::move(segment));
    }
    return segments;
}

// Marks the interval equal to cols in the segment as taken; false when it has none free.
bool takeInterval(Segment& segment, const Interval& cols)
{
    const auto it = std::lower_bound(segment.intervals.begin(), segment.intervals.end(), cols);
    if (it == segment.intervals.end() || *it != cols)
        return false;
    char& taken = segment.taken[std::size_t(it - segment.intervals.begin())];
    if (taken)
        return false;
    taken = 1;
    return true;
}

} // namespace

void normalizeRanges(RangeVector& rv)
{
    if (rv.ranges.empty())
        return;
    const int indexType = rv.ranges.front().index_type;
    std::optional<MainCell> mainCell = findMainCell(rv.ranges, rv.maxRow, rv.maxCol);

    std::vector<Span> spans;
    spans.reserve(rv.ranges.size());
    for (const Range& r : rv.ranges) {
        if (r.kind == RangeKind::All || r.row1 < 0 || r.col1 < 0)
            continue;
        const Bounds b = effectiveBounds(r, rv.maxRow, rv.maxCol);
        spans.push_back({b.firstRow, b.lastRow + 1, {b.firstCol, b.lastCol}});
    }
    std::vector<Segment> segments = buildSegments(spans);

    std::vector<Range> out;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        for (std::size_t k = 0; k < segments[s].intervals.size(); ++k) {
            if (segments[s].taken[k])
                continue;
            segments[s].taken[k] = 1;
            const Interval cols = segments[s].intervals[k];
            std::size_t last = s;
            while (last + 1 < segments.size() && segments[last + 1].first == segments[last].end
                   && takeInterval(segments[last + 1], cols))
                ++last;
            Range block(int(segments[s].first), cols.first, int(segments[last].end - 1), cols.second, indexType);
            if (mainCell && mainCell->row >= block.row1 && mainCell->row <= block.row2
                && mainCell->col >= block.col1 && mainCell->col <= block.col2) {
                block.setRelativeOffset(Range(mainCell->row, mainCell->col, indexType));
                mainCell.reset();
            }
            out.push_back(std::move(block));
        }
    }
    if (mainCell) {
        Range cell(mainCell->row, mainCell->col, indexType);
        cell.is_relative = true;
        out.push_back(std::move(cell));
    }
    std::stable_sort(out.begin(), out.end(), compareRangesByFirstCol);
    std::stable_sort(out.begin(), out.end(), compareRangesByFirstRow);
    rv.ranges = std::move(out);
}
