#pragma once

#include <QPageRanges>

#include <functional>
#include <vector>

// The rows (or the columns) printed on one page.
struct PageBlock
{
    int first = 0;            // first index of the run (full-range layout; 0 in the selection layout)
    int end = 0;              // one past its last index (full-range layout)
    int size = 0;             // the run's scaled height (width); the available one for an oversized block
    std::vector<int> indices; // the indices on the page (the selection layout fills them at once)
    bool oversized = false;   // one line that alone reaches the available size

    // The indices of the block: the listed ones, else first to end - 1.
    std::vector<int> lines() const;
};

// The scaled size of the line with an index.
using LineSize = std::function<int(int)>;

// Cuts the lines from first to last (inclusive) into blocks that fit the available size: a line
// that starts a block and alone reaches the available size is oversized and makes a block of its
// own.
std::vector<PageBlock> rangeBlocks(int first, int last, int available, const LineSize& size);
// The same for the listed lines (ascending) only.
std::vector<PageBlock> selectionBlocks(const std::vector<int>& lines, int available, const LineSize& size);

// The blocks of printed page number p (from 1) of rowBlocks × columnBlocks pages, across first
// (row-wise) or down first.
struct PagePosition
{
    int rowBlock;
    int columnBlock;
};
PagePosition pagePosition(int page, int rowBlocks, int columnBlocks, bool rowWise);

// Whether page p is printed: every page when allPages, else the pages in the ranges.
bool isPagePrinted(int page, bool allPages, const QPageRanges& ranges);
