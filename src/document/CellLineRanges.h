#pragma once

#include "core/CellBands.h"
#include "core/Range.h"

#include <QVariant>

#include <cstdint>
#include <vector>

// Where the cells of one value range stand in reading order (rows from the top, each row left
// to right): cell (row1 + i, col1 + j) of the range is number first + i * stride + j.
struct ReadingOrder
{
    std::int64_t first = 0;
    std::int64_t stride = 0;
};

// The first limit cells of the bands in reading order as value ranges in model indices: one
// range per band and column interval (a column range for an interval one column wide, a row
// range for one row, a block otherwise), so that a whole column stays one range with one value
// list instead of a range per cell. order gets each range's reading order.
RangeVector cellLineRanges(const std::vector<CellBand>& bands, std::int64_t limit, std::vector<ReadingOrder>& order);

// Sizes the range's first values to its cells (empty values), for a fill without fetched texts.
void sizeLineValues(Range& range);

// Calls visit(value, reading index) for every first value of the range, in the range's order.
template <typename Visit>
void forEachLineValue(Range& range, const ReadingOrder& order, Visit&& visit)
{
    switch (range.kind) {
    case RangeKind::Cell:
        visit(range.value, order.first);
        break;
    case RangeKind::Row:
        for (std::size_t j = 0; j < range.values.size(); ++j)
            visit(range.values[j], order.first + std::int64_t(j));
        break;
    case RangeKind::Column:
        for (std::size_t i = 0; i < range.values.size(); ++i)
            visit(range.values[i], order.first + std::int64_t(i) * order.stride);
        break;
    case RangeKind::Block:
        for (std::size_t i = 0; i < range.block_values.size(); ++i)
            for (std::size_t j = 0; j < range.block_values[i].size(); ++j)
                visit(range.block_values[i][j], order.first + std::int64_t(i) * order.stride + std::int64_t(j));
        break;
    default:
        break;
    }
}

// The value's text, held in place: a value that holds no text becomes the text it reads as.
QString& valueText(QVariant& value);
