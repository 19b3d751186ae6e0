/*
 * Moves whole lines by computing one permutation of the model lines in the constructor and
 * applying it in redo. plan() fills m_new_position and also works out how the hidden lists and
 * filters, which are stored by raw index, look before and after the move. redo reorders the lines
 * and installs the "after" lists; undo applies the inverse permutation and installs the "before"
 * lists. Both therefore count on the table being in the state in which plan() saw it.
 */
#include "model/undo/MoveLinesCommand.h"

#include "core/IndexLists.h"
#include "model/TableModel.h"

#include <algorithm>

namespace {

QString commandText(Axis axis, bool relative)
{
    const bool rows = axis == Axis::Row;
    if (relative)
        return rows ? QStringLiteral("MoveRowsRelativeCommand") : QStringLiteral("MoveColsRelativeCommand");
    return rows ? QStringLiteral("MoveRowsAbsoluteCommand") : QStringLiteral("MoveColsAbsoluteCommand");
}

// An open end along the moved axis: a cell or line range with an open first index, any other
// range with an open last index.
bool hasOpenEnd(const Range& r, Axis axis)
{
    const bool rows = axis == Axis::Row;
    const int single = rows ? RangeKind::Row : RangeKind::Column;
    if (r.kind == RangeKind::Cell || r.kind == single)
        return (rows ? r.row1 : r.col1) == RangeOpenEnd;
    return (rows ? r.row2 : r.col2) == RangeOpenEnd;
}

} // namespace

MoveLinesCommand::MoveLinesCommand(Axis axis, bool relative, TableModel* model_, RangeVector ranges_, int amount,
                                   bool set_selection_, QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(ranges_), set_selection_, parent), m_axis(axis), m_relative(relative),
      m_amount(amount)
{
    setText(commandText(axis, relative));
    if (relative) {
        RangeVector copy = ranges;
        const int first = axis == Axis::Row ? model->findTopRow(copy) : model->findLeftmostCol(copy);
        const bool open = std::any_of(ranges.ranges.begin(), ranges.ranges.end(),
                                      [axis](const Range& r) { return hasOpenEnd(r, axis); });
        // The sum is taken in 64 bits so that a large offset cannot wrap around. With the topmost
        // line at 2, an offset of -3 gives -1 and the whole move is refused, not shortened to fit.
        // Returning here skips plan(), so m_new_position and both lists stay empty and the command
        // must not be run.
        if (amount == 0 || ranges.ranges.empty() || (long long)first + amount < 0 || open) {
            has_effect = false;
            return;
        }
    } else {
        // The ranges are kept sorted by their first row (the selection set after redo counts on it).
        std::stable_sort(ranges.ranges.begin(), ranges.ranges.end(), compareRangesByFirstRow);
    }
    plan();
}

// Builds a full permutation: the moved lines claim their targets first, then the others fill the
// free places in their old order. Duplicate entries in m_lines would break it, because two lines
// would then claim different or equal slots for one source.
void MoveLinesCommand::plan()
{
    const bool rows = m_axis == Axis::Row;
    if (rows)
        model->getRowsInRanges(m_lines, ranges, IndexModel);
    else
        model->getColsInRanges(m_lines, ranges, IndexModel);
    // Negative entries stand for lines without a model index; they would be used as vector indexes
    // below.
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(), [](int v) { return v < 0; }), m_lines.end());
    const int count = rows ? model->rowCountModel() : model->columnCountModel();
    int n = count;
    std::vector<int> moved_to(m_lines.size());
    if (m_relative) {
        // Each moved line lands at its index plus the offset; the others keep their order.
        for (std::size_t k = 0; k < m_lines.size(); ++k) {
            moved_to[k] = m_lines[k] + m_amount;
            n = std::max(n, moved_to[k] + 1);
        }
    } else {
        // The moved lines stand as one block in front of the target line (at most the end).
        const int target = std::clamp(m_amount, 0, count);
        const int below = int(std::lower_bound(m_lines.begin(), m_lines.end(), target) - m_lines.begin());
        m_first_moved = target - below;
        for (std::size_t k = 0; k < m_lines.size(); ++k)
            moved_to[k] = m_first_moved + int(k);
        n = std::max(n, m_lines.empty() ? 0 : m_lines.back() + 1);
    }
    // The arrays are indexed by old and by new positions, so n must exceed both; after a negative
    // offset the old index is the larger one.
    n = std::max(n, m_lines.empty() ? 0 : m_lines.back() + 1);
    m_new_position.assign(std::size_t(n), -1);
    std::vector<char> taken(std::size_t(n), 0);
    std::vector<char> moving(std::size_t(n), 0);
    for (std::size_t k = 0; k < m_lines.size(); ++k) {
        m_new_position[std::size_t(m_lines[k])] = moved_to[k];
        taken[std::size_t(moved_to[k])] = 1;
        moving[std::size_t(m_lines[k])] = 1;
    }
    int slot = 0;
    for (int i = 0; i < n; ++i) {
        if (moving[std::size_t(i)])
            continue;
        while (taken[std::size_t(slot)])
            ++slot;
        m_new_position[std::size_t(i)] = slot++;
    }

    // Where every raw line goes: hidden ones stay, visible ones follow their model line.
    listsBefore = model->lineLists(m_axis);
    const TableData& data = model->tableData();
    std::vector<int> rawOf(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        rawOf[std::size_t(i)] = rows ? data.rawRowFromModelRow(i) : data.rawColFromModelCol(i);
    std::vector<int> rawMap;
    const int total = rows ? model->rowCountRaw() : model->columnCountRaw();
    // The size relies on rawOf rising with the model index, so that its last entry is the largest
    // raw index written below.
    rawMap.resize(std::size_t(std::max(total, rawOf.empty() ? 0 : rawOf.back() + 1)));
    for (std::size_t i = 0; i < rawMap.size(); ++i)
        rawMap[i] = int(i);
    for (int i = 0; i < n; ++i)
        rawMap[std::size_t(rawOf[std::size_t(i)])] = rawOf[std::size_t(m_new_position[std::size_t(i)])];
    // An index outside the map is returned unchanged; a negative one becomes huge as size_t and
    // takes the same path.
    listsAfter = model->remappedLineLists(
        m_axis, [&rawMap](int i) { return std::size_t(i) < rawMap.size() ? rawMap[std::size_t(i)] : i; }, nullptr);
}

// Ranges that share a first line share a place in the moved block, and each new first line takes
// the next one. First rows 2, 2, 5 with m_first_moved = 1 become 1, 1, 2. Equal first lines must
// be neighbours for this, hence the sort in the constructor.
RangeVector MoveLinesCommand::absoluteSelection() const
{
    const bool rows = m_axis == Axis::Row;
    RangeVector out = ranges;
    int k = 0;
    for (std::size_t i = 0; i < out.ranges.size(); ++i) {
        const int oldFirst = rows ? ranges.ranges[i].row1 : ranges.ranges[i].col1;
        if (i > 0 && oldFirst != (rows ? ranges.ranges[i - 1].row1 : ranges.ranges[i - 1].col1))
            ++k;
        (rows ? out.ranges[i].row1 : out.ranges[i].col1) = m_first_moved + k;
    }
    return out;
}

// Reads the current selection, so it has to run after the selection has been moved. It scrolls to
// the edge that leads in the direction of the move.
void MoveLinesCommand::emitScroll()
{
    RangeVector now = model->getSelection();
    if (m_axis == Axis::Row)
        emit model->scrollToRowSignal(m_amount < 0 ? model->findTopRow(now) : model->findBottomRow(now, true), true,
                                      true);
    else
        emit model->scrollToColSignal(m_amount < 0 ? model->findLeftmostCol(now) : model->findRightmostCol(now, true),
                                      true, true);
}

void MoveLinesCommand::redo()
{
    const bool rows = m_axis == Axis::Row;
    // Counted before the reorder, which can lengthen the table; the differences taken at the end
    // tell undo how many lines to cut.
    const int r0 = model->rowCountRaw();
    const int c0 = model->columnCountRaw();
    model->reorderVisibleLines(m_axis, m_new_position);
    // The hidden lists first, then the filters (stored, not run again).
    model->setLineLists(m_axis, listsAfter);
    model->setFilters(listsAfter.filters, false, false);
    if (rows)
        emit model->enforceAutoFitRowHeightsAllSignal();
    else
        emit model->enforceAutoFitColWidthsAllSignal();
    model->refreshLayout();
    if (set_selection) {
        if (m_relative) {
            rows ? model->moveSelectionByRows(ranges, m_amount) : model->moveSelectionByCols(ranges, m_amount);
            emitScroll();
        } else {
            model->setSelection(absoluteSelection(), true);
            emit model->scrollToMainCellSignal(true, false);
        }
    }
    rows_added = model->rowCountRaw() - r0;
    cols_added = model->columnCountRaw() - c0;
    redoTail();
}

void MoveLinesCommand::undo()
{
    // back[new] = old: positions 2, 0, 1 invert to 1, 2, 0.
    std::vector<int> back(m_new_position.size());
    invertPermutation(m_new_position, back);
    model->reorderVisibleLines(m_axis, back);
    removeAddedLines();
    // The saved lists use the old raw indexes, so they fit only once the lines are back in place
    // and the added ones are gone.
    model->setLineLists(m_axis, listsBefore);
    model->setFilters(listsBefore.filters, false, false);
    if (m_axis == Axis::Row)
        emit model->enforceAutoFitRowHeightsAllSignal();
    else
        emit model->enforceAutoFitColWidthsAllSignal();
    if (set_selection) {
        model->setSelection(ranges, true);
        emit model->scrollToMainCellSignal(true, !m_relative ? false : true);
    }
    undoTail();
}
