/*
 * Merges cells into column runs as they arrive, which works only for cells coming downwards within
 * a column.
 */
#include "view/CellRuns.h"

void CellRuns::add(int row, int col)
{
    const auto open = m_openRunByCol.find(col);
    if (open != m_openRunByCol.end()) {
        Range& run = m_ranges[open->second];
        // Rows 4 and 5 become one run; row 7 then opens another, and only that one can still grow.
        if (run.row2 == row - 1) {
            run.kind = RangeKind::Block;
            run.row2 = row;
            return;
        }
    }
    // An index stays valid when the vector grows, where a pointer would not.
    m_openRunByCol[col] = m_ranges.size();
    m_ranges.emplace_back(row, col, IndexModel);
}

RangeVector CellRuns::take()
{
    RangeVector out(std::move(m_ranges));
    m_ranges.clear();
    m_openRunByCol.clear();
    if (!out.ranges.empty()) {
        Range& first = out.ranges.front();
        first.setRelativeOffset(Range(first.row1, first.col1, IndexModel));
    }
    return out;
}
