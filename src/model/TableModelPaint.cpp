// Colours, the drawn cell preview and the replacement preview of the item model's cells.

#include "model/TableModel.h"

#include "core/IndexLists.h"

#include <algorithm>
#include <climits>

namespace {

// Whether the range, with its first corner at (row1, col1), covers the cell, its exclusions
// honoured (painting only).
bool rangeCoversAt(const Range& range, int row1, int col1, int row, int col)
{
    // The first corner comes in separately because highlightCovers takes it from a cache entry;
    // the last row, last column and exclusions are still read from the range.
    switch (range.kind) {
    case RangeKind::Cell:
        return row1 == row && col1 == col;
    case RangeKind::Row:
        // With row 3, columns 1 to 5 and column 4 flagged, (3, 2) is covered and (3, 4) is not.
        return row1 == row && col >= col1 && col <= range.col2 && !containsIndex(range.flagged_cols, col);
    case RangeKind::Column:
        return col1 == col && row >= row1 && row <= range.row2 && !containsIndex(range.flagged_rows, row);
    case RangeKind::Block:
        // A block can lose a cell in three ways: its whole row, its whole column or the single
        // cell is flagged.
        return row >= row1 && row <= range.row2 && col >= col1 && col <= range.col2 &&
               !containsIndex(range.flagged_rows, row) && !containsIndex(range.flagged_cols, col) &&
               std::find(range.flagged_cells.begin(), range.flagged_cells.end(), std::make_pair(row, col)) ==
                   range.flagged_cells.end();
    default:
        return false;
    }
}

bool rangeCovers(const Range& range, int row, int col)
{
    return rangeCoversAt(range, range.row1, range.col1, row, col);
}

// A -1 in either coordinate marks a corner as unset.
bool holdsCell(const Range& corner)
{
    return corner.row1 != -1 && corner.col1 != -1;
}

// Plain, shade 1 or shade 2 by how many of the two shading rules apply.
const QColor& shaded(bool oddRow, bool oddCol, const QColor& plain, const QColor& shade1, const QColor& shade2)
{
    if (oddRow && oddCol)
        return shade2;
    if (oddRow || oddCol)
        return shade1;
    return plain;
}

} // namespace

bool TableModel::selectionCovers(int row, int col) const
{
    for (const Range& range : selection.ranges)
        if (rangeCovers(range, row, col))
            return true;
    return false;
}

// An empty rule ends the preview, and the cells passed with it are ignored.
void TableModel::setCellPreview(RangeVector cells, CellPreviewOverlay::Rule rule)
{
    // No dataChanged: no cell changed, and the notice would also reset an open editor to the
    // cell's own text. The view that shows the preview paints its grids again.
    if (rule)
        m_cellPreview.show(std::move(cells), std::move(rule));
    else
        m_cellPreview.clear();
}

// Writes *value only when it returns true, so the caller must check the result before using it.
bool TableModel::previewReplacementAt(int row, int col, QVariant* value) const
{
    if (!find_replace_query.previewReplace)
        return false;
    const Range* range = highlightStartingAt(row, col);
    if (range)
        *value = range->value;
    return range != nullptr;
}

bool TableModel::highlightCovers(int row, int col) const
{
    const HighlightCache& cache = highlightCache();
    // The 0 is only a filler: the comparison looks at row and column, so an entry matches whatever
    // its index. The search relies on cache.cells being sorted in that same order.
    if (std::binary_search(cache.cells.begin(), cache.cells.end(), HighlightEntry{row, col, 0},
                           [](const HighlightEntry& a, const HighlightEntry& b) {
                               return a.row != b.row ? a.row < b.row : a.col < b.col;
                           }))
        return true;
    // Cache entries point into this list by position, so the cache must match the list's current
    // order and length.
    const auto& ranges = highlighted_ranges.ranges;
    // Row ranges of this row that start at or left of the cell.
    auto it = std::lower_bound(cache.row_ranges.begin(), cache.row_ranges.end(), HighlightEntry{row, INT_MIN, -1});
    // Entries are walked from the row's first one, because a range that starts further left may
    // reach further right. With ranges 0 to 9 and 3 to 4, column 6 is covered only by the first. A
    // start beyond the cell ends the walk, as later ones start no further left.
    for (; it != cache.row_ranges.end() && it->row == row && it->col <= col; ++it)
        if (rangeCoversAt(ranges[std::size_t(it->index)], it->row, it->col, row, col))
            return true;
    // Column ranges and blocks are few (previews and drop targets, not find matches).
    for (const HighlightEntry& entry : cache.tall_ranges)
        if (rangeCoversAt(ranges[std::size_t(entry.index)], entry.row, entry.col, row, col))
            return true;
    return false;
}

// The first rule that applies wins: main cell, selection, drag block, then highlight, header or
// plain colour. Only the last three are shaded and can take the main cell's glow.
QVariant TableModel::backgroundAt(int r, int c) const
{
    // Indices start at 0, so the shaded rows are 1, 3, 5 and so on.
    const bool oddRow = shade_every_other_row && (r % 2 == 1);
    const bool oddCol = shade_every_other_col && (c % 2 == 1);

    // Must come before the selection test, since normalizeSelection keeps the main cell inside the
    // selection and it would otherwise get the selection colour.
    if (main_cell.kind == RangeKind::Cell && main_cell.row1 == r && main_cell.col1 == c)
        return mainCellColor;
    if (selectionCovers(r, c))
        return selectedCellColor;
    if (holdsCell(start_corner)) {
        if (start_corner.row1 == r && start_corner.col1 == c && start_corner.is_relative)
            return mainCellColor;
        if (holdsCell(pending_selection_corner)) {
            // A drag may run up or left, so the corners are put in order first: from (5, 4) to (2,
            // 6) the block is rows 2 to 5 and columns 4 to 6.
            const int top = std::min(start_corner.row1, pending_selection_corner.row1);
            const int bottom = std::max(start_corner.row1, pending_selection_corner.row1);
            const int left = std::min(start_corner.col1, pending_selection_corner.col1);
            const int right = std::max(start_corner.col1, pending_selection_corner.col1);
            if (r >= top && r <= bottom && c >= left && c <= right)
                return selectedCellColor;
        } else if (start_corner.row1 == r && start_corner.col1 == c) {
            // Until the drag has a second corner, its start cell alone is coloured.
            return selectedCellColor;
        }
    }

    QColor colour;
    const bool highlighted = highlightCovers(r, c);
    if (highlighted)
        colour = shaded(oddRow, oddCol, highlightedCellColor, highlightedCellShade1Color, highlightedCellShade2Color);
    if (!highlighted) {
        const bool header =
            (highlight_header_rows && r < num_header_rows) || (highlight_header_cols && c < num_header_cols);
        colour = header ? shaded(oddRow, oddCol, headerCellColor, headerCellShade1Color, headerCellShade2Color)
                        : shaded(oddRow, oddCol, cellColor, cellShade1Color, cellShade2Color);
    }

    // The main cell's row and column glow while it is the whole selection.
    const bool onLine =
        (r == main_cell.row1 && highlight_main_cell_row) || (c == main_cell.col1 && highlight_main_cell_col);
    // True while the drag's second corner is unset or lies on the main cell.
    const bool atMain = [&](const Range& corner) {
        return !holdsCell(corner) || (corner.row1 == main_cell.row1 && corner.col1 == main_cell.col1);
    }(pending_selection_corner);
    // A drag that has not left the main cell does not switch the glow off.
    const bool quiet = !holdsCell(start_corner) ||
                       (start_corner.row1 == main_cell.row1 && start_corner.col1 == main_cell.col1 && atMain);
    if (onLine && selection.ranges.size() == 1 && selection.ranges.front().kind == RangeKind::Cell && quiet) {
        // Without a valid base colour there is nothing to blend with, so the glow colour is
        // returned unmixed.
        if (!colour.isValid())
            return mainCellEmanationColor;
        const float a = mainCellEmanationAlpha;
        // A weighted mean for one channel, with the fraction cut off: at alpha 0.25, 200 over 100
        // gives 50 + 75 = 125.
        const auto blend = [a](int emanation, int base) { return int(float(emanation) * a + float(base) * (1 - a)); };
        return QColor(blend(mainCellEmanationColor.red(), colour.red()),
                      blend(mainCellEmanationColor.green(), colour.green()),
                      blend(mainCellEmanationColor.blue(), colour.blue()), 255);
    }
    return colour;
}
