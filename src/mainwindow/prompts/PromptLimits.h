#pragma once

#include "core/TableLimits.h"
#include "model/TableModel.h"

#include <algorithm>

namespace promptlimits {

// The most a number prompt takes for a size or count that the settings page also edits (widths
// and heights, the text size, the read-only query's file size): the page's own bound, so a value
// has one range whichever way it is typed. It also keeps a width or height within the largest
// line a header draws (1048575 pixels): a header ignores a larger one.
constexpr int kMaxTypedSetting = 1'000'000;

// Whether a block of cells reaching down to the model row bottom and right to the model
// column right keeps the table within its limits (a block past the last line grows it).
inline bool blockFits(const TableModel& model, qint64 bottom, qint64 right)
{
    const qint64 rows = model.rowCountRaw();
    const qint64 cols = model.columnCountRaw();
    return tableGrowthFits(rows, cols, rows + std::max<qint64>(0, bottom + 1 - model.rowCountModel()),
                           cols + std::max<qint64>(0, right + 1 - model.columnCountModel()));
}

// The same for the selection moved so that the main cell lands on (row, col); -1 keeps the
// main cell's own line.
inline bool selectionFitsAt(const TableModel& model, int row, int col)
{
    const Range main = model.getMainCell();
    RangeVector shape = model.getSelection();
    const qint64 bottom = model.findBottomRow(shape, false) + (row == -1 ? 0 : qint64(row) - main.row1);
    const qint64 right = model.findRightmostCol(shape, false) + (col == -1 ? 0 : qint64(col) - main.col1);
    return blockFits(model, bottom, right);
}

} // namespace promptlimits
