/*
 * Cuts rows or columns into page-sized blocks and maps a page number to its row and column block.
 */
#include "print/PageLayout.h"

std::vector<int> PageBlock::lines() const
{
    if (!indices.empty() || end <= first)
        return indices;
    std::vector<int> out;
    out.reserve(std::size_t(end - first));
    for (int i = first; i < end; ++i)
        out.push_back(i);
    return out;
}

std::vector<PageBlock> rangeBlocks(int first, int last, int available, const LineSize& size)
{
    std::vector<PageBlock> blocks;
    int blockFirst = first;
    int accumulated = 0;
    for (int line = first; line <= last;) {
        const int h = size(line);
        // Only a line that opens a block is tested here, so an oversized line first closes the
        // block before it.
        if (line == blockFirst && h >= available) {
            blocks.push_back(PageBlock{line, line + 1, available, {}, true});
            blockFirst = line + 1;
            accumulated = 0;
            ++line;
        } else if (accumulated + h > available) {
            // With 100 available, lines of 40, 50 and 30 give a block of size 90, and the 30 opens
            // the next.
            blocks.push_back(PageBlock{blockFirst, line, accumulated, {}, false});
            blockFirst = line;
            accumulated = 0; // the line is considered again, as the first of the next block
        } else {
            accumulated += h;
            // The last line closes the open block; an oversized last line has already made its
            // own.
            if (line == last)
                blocks.push_back(PageBlock{blockFirst, line + 1, accumulated, {}, false});
            ++line;
        }
    }
    return blocks;
}

std::vector<PageBlock> selectionBlocks(const std::vector<int>& lines, int available, const LineSize& size)
{
    std::vector<PageBlock> blocks;
    PageBlock block;
    int accumulated = 0;
    for (std::size_t k = 0; k < lines.size();) {
        const int line = lines[k];
        const int before = accumulated;
        accumulated += size(line);
        if (block.indices.empty() && accumulated >= available) {
            // first and end stay 0; lines() finds the line in indices.
            blocks.push_back(PageBlock{0, 0, available, {line}, true});
            block = PageBlock();
            accumulated = 0;
            ++k;
        } else if (!block.indices.empty() && accumulated > available) {
            // The sum without the line that did not fit.
            block.size = before;
            blocks.push_back(block);
            block = PageBlock();
            accumulated = 0; // a new block starts from nothing and takes the line again
        } else {
            block.indices.push_back(line);
            block.size = accumulated;
            ++k;
        }
    }
    if (!block.indices.empty())
        blocks.push_back(block);
    return blocks;
}

PagePosition pagePosition(int page, int rowBlocks, int columnBlocks, bool rowWise)
{
    // Page 5 of 2 × 3 blocks has i = 4: row-wise gives row block 1 and column block 1, down first
    // gives 0 and 2. The divisor must be at least 1.
    const int i = page - 1;
    if (rowWise)
        return PagePosition{i / columnBlocks, i % columnBlocks};
    return PagePosition{i % rowBlocks, i / rowBlocks};
}

bool isPagePrinted(int page, bool allPages, const QPageRanges& ranges)
{
    return allPages || ranges.contains(page);
}
