#pragma once

#include "core/Context.h"
#include "core/Range.h"

#include <map>

// How a selection follows lines inserted beside anchor lines, for the commands that insert
// empty lines (InsertLinesCommand) and copies of lines (DuplicateLinesCommand). newPosition
// maps each anchor line (a model index before the insertion) to where that line stands after
// it; the ranges that run across the axis, and blocks, are cut into one piece per anchor line.
class LineSelectionRemap
{
public:
    LineSelectionRemap(Axis axis, const std::map<int, int>& newPosition)
        : m_axis(axis),
          m_newPosition(newPosition)
    {
    }

    // The kind of a whole line of the axis, and of a range across it.
    int lineKind() const { return m_axis == Axis::Row ? RangeKind::Row : RangeKind::Column; }
    int crossKind() const { return m_axis == Axis::Row ? RangeKind::Column : RangeKind::Row; }
    // Whether the range is cut into pieces per anchor line.
    bool isCut(const Range& range) const { return range.kind == RangeKind::Block || range.kind == crossKind(); }

    // Calls visit(line) for each anchor line from first up to end (exclusive), ascending.
    template <typename Visit>
    void forEachAnchor(int first, int end, Visit&& visit) const
    {
        for (auto it = m_newPosition.lower_bound(first); it != m_newPosition.end() && it->first < end; ++it)
            visit(it->first);
    }

    // The piece of a range on one line: a cell of a range across the axis, a line range of a
    // block (neither designates a main cell yet).
    Range pieceOnLine(const Range& range, int line) const;

    // The index of the range along the axis that moves with its line (row1 for rows).
    int& firstIndex(Range& range) const { return m_axis == Axis::Row ? range.row1 : range.col1; }

    // Where a range starting at index stands once the lines are in: moved on as far as the
    // greatest anchor at or before it moved.
    int followingIndex(int index) const;

    // The selection that an empty one becomes: the first cell, as the main cell.
    static RangeVector firstCell();

private:
    const Axis m_axis;
    const std::map<int, int>& m_newPosition;
};
