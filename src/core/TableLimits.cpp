/*
 * Measures how many cells an edit would add against the limit, and converts between raw indexes
 * and header numbers through one shared clamp.
 */
#include "core/TableLimits.h"

#include <algorithm>
#include <climits>

bool tableGrowthFits(qint64 rows, qint64 cols, qint64 new_rows, qint64 new_cols)
{
    new_rows = std::max(new_rows, rows);
    new_cols = std::max(new_cols, cols);
    if (new_rows >= INT_MAX || new_cols >= INT_MAX)
        return false;
    // Below 2^31 each, the products fit in 64 bits.
    const qint64 added =
        (new_rows - rows) * std::max<qint64>(new_cols, 1) + (new_cols - cols) * std::max<qint64>(rows, 1);
    // Growing 10 x 10 to 12 x 11 adds 2 * 11 + 1 * 10 = 32 cells; an axis of zero counts as one.
    return added <= kMaxAddedCells;
}

namespace {

int clampedIndex(qint64 index) { return int(std::clamp<qint64>(index, qint64(INT_MIN) + 1, INT_MAX)); }

} // namespace

int headerFromRawIndex(qint64 raw, qint64 first) { return clampedIndex(raw + first); }

int rawFromHeaderIndex(qint64 header, qint64 first) { return clampedIndex(header - first); }
