/*
 * Cuts bands of cells, up to a limit, into ranges and prepares the values they hold.
 * cellLineRanges numbers cells across the bands and emits each band's whole rows first, then a
 * partial row where the limit cuts one. The kind lineRange picks decides whether sizeLineValues
 * fills values or block_values.
 */
#include "document/CellLineRanges.h"

#include <algorithm>

namespace {

// Rows r1..r2 of the column interval c1..c2 as the narrowest kind of range.
Range lineRange(int r1, int r2, int c1, int c2)
{
    if (r1 == r2 && c1 == c2)
        return Range(r1, c1, IndexModel);
    Range range(r1, c1, r2, c2, IndexModel);
    if (r1 == r2)
        range.kind = RangeKind::Row;
    else if (c1 == c2)
        range.kind = RangeKind::Column;
    else
        range.kind = RangeKind::Block;
    return range;
}

} // namespace

RangeVector cellLineRanges(const std::vector<CellBand>& bands, std::int64_t limit, std::vector<ReadingOrder>& order)
{
    RangeVector out;
    order.clear();
    std::int64_t start = 0; // reading index of the band's first cell
    for (const CellBand& band : bands) {
        if (start >= limit)
            break;
        // Each band needs at least one column, as perRow is a divisor below.
        std::int64_t perRow = 0;
        for (const auto& [c1, c2] : band.cols)
            perRow += c2 - c1 + 1;
        // rowEnd is exclusive. For rows 0 to 2, columns 0-1 and 4, and limit 7, perRow is 3 and
        // two rows are whole; the one cell left becomes range (2, 0) with reading index 6.
        const std::int64_t rows = band.rowEnd - band.rowBegin;
        // Whole rows of the band within the limit, then the cells of a last partial row.
        const std::int64_t wholeRows = std::min(rows, (limit - start) / perRow);
        std::int64_t offset = 0;
        if (wholeRows > 0)
            for (const auto& [c1, c2] : band.cols) {
                out.ranges.push_back(lineRange(band.rowBegin, band.rowBegin + int(wholeRows) - 1, c1, c2));
                order.push_back({start + offset, perRow});
                offset += c2 - c1 + 1;
            }
        if (wholeRows < rows) {
            std::int64_t left = limit - start - wholeRows * perRow;
            const int row = band.rowBegin + int(wholeRows);
            offset = wholeRows * perRow;
            for (const auto& [c1, c2] : band.cols) {
                if (left <= 0)
                    break;
                const int last = int(std::min<std::int64_t>(c2, c1 + left - 1));
                out.ranges.push_back(lineRange(row, row, c1, last));
                order.push_back({start + offset, perRow});
                offset += last - c1 + 1;
                left -= last - c1 + 1;
            }
        }
        // Counts the full band even if it was cut, which takes start past limit and ends the loop.
        start += rows * perRow;
    }
    return out;
}

void sizeLineValues(Range& range)
{
    const std::size_t rows = std::size_t(range.row2 - range.row1 + 1);
    const std::size_t cols = std::size_t(range.col2 - range.col1 + 1);
    // A single cell falls to default, since its one value needs no sizing.
    switch (range.kind) {
    case RangeKind::Row:
        range.values.assign(cols, QVariant());
        break;
    case RangeKind::Column:
        range.values.assign(rows, QVariant());
        break;
    case RangeKind::Block:
        range.block_values.assign(rows, std::vector<QVariant>(cols));
        break;
    default:
        break;
    }
}

QString& valueText(QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        value = QVariant(value.toString());
    // The non-const data() detaches value from its copies, so edits through the reference change
    // this variant alone.
    return *static_cast<QString*>(value.data());
}
