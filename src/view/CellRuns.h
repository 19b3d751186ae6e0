#pragma once

#include "core/Range.h"

#include <unordered_map>
#include <vector>

// Single cells gathered as selection ranges: a cell right below the last cell of a range in
// its column joins that range, so a run of matches down a column becomes one block. The
// cells covered are exactly the cells added; the first cell added anchors the main cell.
class CellRuns
{
public:
    void add(int row, int col);
    bool isEmpty() const { return m_ranges.empty(); }
    std::size_t rangeCount() const { return m_ranges.size(); }
    // The ranges in the order their first cells came, the first flagged as the main cell's.
    RangeVector take();

private:
    std::vector<Range> m_ranges;
    // Per column, the range that the next cell down may extend.
    std::unordered_map<int, std::size_t> m_openRunByCol;
};
