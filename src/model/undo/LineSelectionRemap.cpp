/*
 * Cuts ranges down to single lines and works out how far an index moves, from the anchor positions
 * alone.
 */
#include "model/undo/LineSelectionRemap.h"

Range LineSelectionRemap::pieceOnLine(const Range& range, int line) const
{
    const bool rows = m_axis == Axis::Row;
    if (range.kind == crossKind())
        return rows ? Range(line, range.col1, IndexModel) : Range(range.row1, line, IndexModel);
    Range piece = rows ? Range(line, range.col1, line, range.col2, IndexModel)
                       : Range(range.row1, line, range.row2, line, IndexModel);
    piece.kind = lineKind();
    return piece;
}

int LineSelectionRemap::followingIndex(int index) const
{
    auto it = m_newPosition.upper_bound(index);
    // With anchors 2 and 5 now at 2 and 8, index 1 has no anchor at or before it and stays, 4
    // stays, and 6 becomes 9.
    if (it == m_newPosition.begin())
        return index;
    --it;
    return index + (it->second - it->first);
}

RangeVector LineSelectionRemap::firstCell()
{
    Range cell(0, 0, IndexModel);
    cell.is_relative = true;
    return RangeVector({cell});
}
