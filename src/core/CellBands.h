#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// A set of cells kept as bands of consecutive rows that share the same column intervals, so
// that a whole column of millions of rows costs a few intervals instead of one entry per
// cell. Callers that need columns first pass their rectangles with rows and columns swapped.

// Rows row1..row2 and columns col1..col2, all inclusive and not negative.
struct CellRect
{
    int row1 = 0;
    int row2 = 0;
    int col1 = 0;
    int col2 = 0;
};

// Rows rowBegin..rowEnd-1 hold the same column intervals (inclusive, sorted, disjoint and not
// touching).
struct CellBand
{
    int rowBegin = 0;
    int rowEnd = 0;
    std::vector<std::pair<int, int>> cols;
};

// The bands of the union of the rectangles, from the top row down; rows that no rectangle
// covers have no band. Empty rectangles (row1 > row2 or col1 > col2) are passed over.
std::vector<CellBand> cellBandsOf(const std::vector<CellRect>& rects);

// Number of cells of the bands.
std::int64_t countBandCells(const std::vector<CellBand>& bands);

// Calls visit(row, col) for every cell of the bands in reading order (rows from the top, each
// row left to right) until it returns false; false when it was stopped.
template <typename Visit>
bool forEachBandCell(const std::vector<CellBand>& bands, Visit&& visit)
{
    for (const CellBand& band : bands)
        for (int row = band.rowBegin; row < band.rowEnd; ++row)
            for (const auto& [first, last] : band.cols)
                for (int col = first; col <= last; ++col)
                    if (!visit(row, col))
                        return false;
    return true;
}
