/*
 * Turns rectangles that may overlap into disjoint row bands and counts the cells such bands hold.
 * cellBandsOf collects the row boundaries, sweeps down them with the set of column intervals in
 * force, and emits a band for each covered stretch. As no cell lies in two of its bands,
 * countBandCells can simply add up areas.
 */
#include "core/CellBands.h"

#include "core/IndexLists.h"

#include <algorithm>
#include <set>

std::vector<CellBand> cellBandsOf(const std::vector<CellRect>& rects)
{
    std::vector<CellBand> bands;
    std::vector<const CellRect*> byStart;
    byStart.reserve(rects.size());
    for (const CellRect& r : rects)
        if (r.row1 <= r.row2 && r.col1 <= r.col2)
            byStart.push_back(&r);
    if (byStart.empty())
        return bands;

    // Sweep over the rows: between two consecutive row boundaries the same rectangles are
    // active, and their column intervals merge into one band. Ends are kept in 64 bits so that
    // a rectangle reaching the largest int still ends after it.
    std::vector<std::int64_t> boundaries;
    // Rows 0..4 with columns 0..1 and rows 3..6 with columns 1..3 give the boundaries 0, 3, 5, 7,
    // and so bands from 0, 3 and 5 with columns 0..1, 0..3 and 1..3.
    boundaries.reserve(2 * byStart.size());
    for (const CellRect* r : byStart) {
        boundaries.push_back(r->row1);
        boundaries.push_back(std::int64_t(r->row2) + 1);
    }
    std::sort(boundaries.begin(), boundaries.end());
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());
    std::vector<const CellRect*> byEnd = byStart;
    std::sort(byStart.begin(), byStart.end(), [](const CellRect* a, const CellRect* b) { return a->row1 < b->row1; });
    std::sort(byEnd.begin(), byEnd.end(), [](const CellRect* a, const CellRect* b) { return a->row2 < b->row2; });

    std::multiset<std::pair<int, int>> active;
    std::size_t nextStart = 0;
    std::size_t nextEnd = 0;
    for (std::size_t k = 0; k + 1 < boundaries.size(); ++k) {
        const std::int64_t row = boundaries[k];
        while (nextStart < byStart.size() && byStart[nextStart]->row1 <= row) {
            active.insert({byStart[nextStart]->col1, byStart[nextStart]->col2});
            ++nextStart;
        }
        while (nextEnd < byEnd.size() && byEnd[nextEnd]->row2 < row) {
            // Erasing by iterator takes out one copy; erasing by value would also drop equal
            // intervals of rectangles that are still active.
            active.erase(active.find({byEnd[nextEnd]->col1, byEnd[nextEnd]->col2}));
            ++nextEnd;
        }
        if (active.empty())
            continue;
        std::vector<std::pair<int, int>> cols = mergeIndexPairs({active.begin(), active.end()});
        const int begin = int(row);
        const int end = int(std::min<std::int64_t>(boundaries[k + 1], INT32_MAX));
        // Touching stretches with equal columns join, so two stacked rectangles over the same
        // columns give one band.
        if (!bands.empty() && bands.back().rowEnd == begin && bands.back().cols == cols)
            bands.back().rowEnd = end;
        else
            bands.push_back(CellBand{begin, end, std::move(cols)});
    }
    return bands;
}

std::int64_t countBandCells(const std::vector<CellBand>& bands)
{
    std::int64_t total = 0;
    for (const CellBand& band : bands) {
        std::int64_t cols = 0;
        for (const auto& [first, last] : band.cols)
            cols += std::int64_t(last) - first + 1;
        // rowEnd is exclusive but last is inclusive: rowBegin 0, rowEnd 3 and columns 1..2 count 3
        // * 2 = 6.
        total += (std::int64_t(band.rowEnd) - band.rowBegin) * cols;
    }
    return total;
}
