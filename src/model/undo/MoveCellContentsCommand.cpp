/*
 * Moves the selected cells' contents by a row or column offset while the unselected cells in their
 * way shift back into the freed places. The constructor prepares it all: it limits the offsets to
 * the table's edge, then works out the lines to fit, the relocated filters and the plan of cell
 * copies. Redo applies the plan, moves the selection and sets filtersAfter; undo reverts the plan
 * and sets filtersBefore. When rowOffset is not zero, the filters, the plan and the selection go
 * by rows and colOffset is left aside.
 */
#include "model/undo/MoveCellContentsCommand.h"

#include "model/TableModel.h"

#include <algorithm>

namespace {

void sortedUnique(std::vector<int>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

// The lines that fit after the move: the covered ones and each of them moved by d (not below 0).
std::vector<int> linesToFit(std::vector<int> covered, int d)
{
    // The size is taken first, as the loop appends to the list it reads; rows 3 and 4 with d 1
    // give 3, 4 and 5.
    const std::size_t n = covered.size();
    for (std::size_t i = 0; i < n; ++i)
        if (covered[i] + d >= 0)
            covered.push_back(covered[i] + d);
    sortedUnique(covered);
    return covered;
}

} // namespace

MoveCellContentsCommand::MoveCellContentsCommand(TableModel* model_, RangeVector ranges_, int rows, int cols,
                                                 bool set_selection_, QUndoCommand* parent)
    : CellContentsCommand(model_, std::move(ranges_), set_selection_, parent)
{
    setText(QStringLiteral("MoveCellContentsCommand"));
    RangeVector copy = ranges;
    // An upward move stops at row 0: with the top row at 2 and rows at -5 the offset becomes -2,
    // and from row 0 it becomes 0, which leaves the command without effect unless there is a
    // column offset.
    if (rows < 0 && !ranges.ranges.empty())
        rows = -std::min(model->findTopRow(copy), -rows);
    if (cols < 0 && !ranges.ranges.empty())
        cols = -std::min(model->findLeftmostCol(copy), -cols);
    rowOffset = rows;
    colOffset = cols;
    if ((rowOffset == 0 && colOffset == 0) || ranges.ranges.empty()) {
        has_effect = false;
        return;
    }
    if (rowOffset != 0) {
        std::vector<int> covered;
        model->getRowsInRanges(covered, ranges, IndexModel);
        fitRows = linesToFit(std::move(covered), rowOffset);
    }
    if (colOffset != 0) {
        std::vector<int> covered;
        model->getColsInRanges(covered, ranges, IndexModel);
        fitCols = linesToFit(std::move(covered), colOffset);
    }
    relocateFilters();
    planMove();
}

// Gives the place where line p ends up when the moved lines go by d; moved must be ascending and
// free of duplicates for the searches. Each moved line that jumps over an unmoved p pushes it one
// step the other way. With moved 2 and 3, d 2 and p 5, both lines reach 5, so p becomes 3.
int MoveCellContentsCommand::movedLinePosition(const std::vector<int>& moved, int d, int p)
{
    if (std::binary_search(moved.begin(), moved.end(), p))
        return p + d;
    // key[j] = moved[j] - j never decreases, so each walk over the following (preceding) moved
    // lines that the reach covers ends where a binary search on the key says.
    std::vector<int> key(moved.size());
    for (std::size_t j = 0; j < moved.size(); ++j)
        key[j] = moved[j] - int(j);
    int shift = 0;
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const int m = moved[i];
        if (d > 0 && m < p) {
            // Moved lines ahead that stand within reach carry the line further by one each: for m
            // 2 in that example limit is 3, key[1] is 2, one line counts and reach is 2 + 2 + 1.
            const int limit = m + d - int(i) - 1;
            const auto end = std::upper_bound(key.begin() + std::ptrdiff_t(i) + 1, key.end(), limit);
            const int reach = m + d + int(end - (key.begin() + std::ptrdiff_t(i) + 1));
            if (reach >= p)
                --shift;
        } else if (d < 0 && m > p) {
            const int limit = m + d - int(i) + 1;
            const auto begin = std::lower_bound(key.begin(), key.begin() + std::ptrdiff_t(i), limit);
            const int reach = m + d - int((key.begin() + std::ptrdiff_t(i)) - begin);
            if (reach <= p)
                ++shift;
        }
    }
    return p + shift;
}

// Filters on the lines of whole selected lines move with them; then (the kept behaviour) a
// filter at or past the first line of a block range moves by the offset once per such block.
void MoveCellContentsCommand::relocateFilters()
{
    // Redo leaves the list ordered by first row; undo gives back the order it found.
    filtersBefore = model->getFilters();
    const bool rows = rowOffset != 0;
    filtersAfter = filtersBefore;
    std::stable_sort(filtersAfter.begin(), filtersAfter.end(), [](const FilterData& a, const FilterData& b) {
        return a.location.row1 < b.location.row1;
    });
    const int d = rows ? rowOffset : colOffset;
    const int lineKind = rows ? RangeKind::Row : RangeKind::Column;
    std::vector<int> moved;
    for (const Range& r : ranges.ranges)
        if (r.kind == lineKind)
            moved.push_back(rows ? r.row1 : r.col1);
    sortedUnique(moved);
    const TableData& data = model->tableData();
    for (FilterData& f : filtersAfter) {
        if (f.location.kind != lineKind)
            continue;
        int& raw = rows ? f.location.row1 : f.location.col1;
        int p = rows ? data.modelRowFromRawRow(raw, false) : data.modelColFromRawCol(raw, false);
        if (p < 0)
            continue;
        p = movedLinePosition(moved, d, p);
        for (const Range& r : ranges.ranges)
            if (r.kind == RangeKind::Block && p >= (rows ? r.row1 : r.col1))
                p += d;
        raw = rows ? data.rawRowFromModelRow(std::max(p, 0)) : data.rawColFromModelCol(std::max(p, 0));
        int& far = rows ? f.location.row2 : f.location.col2;
        // An open end stays open; a bounded filter is set to end on its own line.
        if (far != RangeOpenEnd)
            far = raw;
    }
}

// Each group (a row for a column offset, a column for a row offset) is simulated as the
// sequence of single writes: the unselected cells between and after the selected ones shift
// against the move, then every selected cell lands one step on. The net copies form the plan.
void MoveCellContentsCommand::planMove()
{
    const bool byRows = rowOffset != 0;
    const int d = byRows ? rowOffset : colOffset;
    std::vector<RangeVector> groups;
    if (byRows)
        model->getSelectedValuesVertically(groups, ranges, false, false);
    else
        model->getSelectedValuesHorizontally(groups, ranges, false, false);
    std::vector<int> selected;
    std::vector<int> source; // source[i - lo]: whose text position i holds now
    std::vector<char> isSelected;
    for (const RangeVector& group : groups) {
        if (group.ranges.empty())
            continue;
        selected.clear();
        for (const Range& cell : group.ranges)
            selected.push_back(byRows ? cell.row1 : cell.col1);
        const int across = byRows ? group.ranges.front().col1 : group.ranges.front().row1;
        // The group must be ascending, since its ends give the span; lo cannot fall below 0, as
        // the constructor limited the offset by the topmost or leftmost selected line.
        const int f = selected.front();
        const int l = selected.back();
        const int lo = std::min(f, f + d);
        const int hi = std::max(l, l + d);
        source.resize(std::size_t(hi - lo + 1));
        isSelected.assign(source.size(), 0);
        for (int i = lo; i <= hi; ++i)
            source[std::size_t(i - lo)] = i;
        for (int s : selected)
            isSelected[std::size_t(s - lo)] = 1;
        const auto write = [&](int dst, int src) { source[std::size_t(dst - lo)] = source[std::size_t(src - lo)]; };
        std::vector<int> gaps;
        for (int i = f + 1; i < l; ++i)
            if (!isSelected[std::size_t(i - lo)])
                gaps.push_back(i);
        std::vector<int> srcs;
        std::vector<int> dsts;
        // For a downward or rightward move srcs lists the unselected cells from the front and dsts
        // the places they close up to. Selected 1 and 3 with d 1 give srcs 2, 4 and dsts 1, 3; the
        // other branch mirrors this from the back, where 3 and 5 with d -1 give srcs 4, 2 and dsts
        // 5, 3.
        if (d > 0) {
            srcs = gaps;
            for (int i = l + 1; i <= l + d; ++i)
                srcs.push_back(i);
            for (int i = f; i <= f + d - 1; ++i)
                dsts.push_back(i);
            for (int g : gaps)
                dsts.push_back(g + d);
        } else {
            std::reverse(gaps.begin(), gaps.end());
            srcs = gaps;
            for (int i = f - 1; i >= f + d; --i)
                srcs.push_back(i);
            for (int i = l; i >= l + d + 1; --i)
                dsts.push_back(i);
            for (int g : gaps)
                dsts.push_back(g + d);
        }
        // The writes are replayed in order, each taking what source holds at that moment.
        for (std::size_t i = 0; i < srcs.size() && i < dsts.size(); ++i)
            write(dsts[i], srcs[i]);
        // The selected cells go in last and by their own number, since their old places may have
        // been overwritten by now.
        for (int s : selected)
            source[std::size_t(s + d - lo)] = s;
        for (int i = lo; i <= hi; ++i) {
            const int from = source[std::size_t(i - lo)];
            if (from == i)
                continue;
            if (byRows)
                m_plan.add(i, across, from, across);
            else
                m_plan.add(across, i, across, from);
        }
    }
}

void MoveCellContentsCommand::redo()
{
    const int r0 = model->rowCountRaw();
    const int c0 = model->columnCountRaw();
    m_plan.apply(*model);
    if (set_selection) {
        // The selection moves from ranges, and the scroll follows its leading edge: top or left
        // for a negative offset, bottom or right otherwise.
        if (rowOffset != 0)
            model->moveSelectionByRows(ranges, rowOffset);
        else
            model->moveSelectionByCols(ranges, colOffset);
        RangeVector now = model->getSelection();
        if (rowOffset != 0)
            emit model->scrollToRowSignal(rowOffset < 0 ? model->findTopRow(now) : model->findBottomRow(now, true),
                                          true, true);
        else
            emit model->scrollToColSignal(colOffset < 0 ? model->findLeftmostCol(now)
                                                        : model->findRightmostCol(now, true),
                                          true, true);
    }
    fit();
    model->setFilters(filtersAfter, false, false);
    rows_added = model->rowCountRaw() - r0;
    cols_added = model->columnCountRaw() - c0;
    redoTail(rows_added != 0 || cols_added != 0);
}

void MoveCellContentsCommand::undo()
{
    // The cells are written back before the added lines go, as some of them may lie in those
    // lines.
    m_plan.revert(*model);
    if (set_selection)
        model->setSelection(ranges, true);
    removeAddedLines();
    fit();
    model->setFilters(filtersBefore, false, false);
    undoTail();
}
