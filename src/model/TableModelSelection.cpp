// The model's own selection: ranges in model indices, the main cell, and the block of a
// mouse drag.

#include "model/TableModel.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Holds the selection as ranges plus one main cell, and keeps the two consistent. The setters for
// a new selection bring their input to model indices, choose the main cell, run normalizeSelection
// and then announce the result through signals. The adding methods skip the conversion and keep
// the main cell. A mouse drag lives apart in start_corner and pending_selection_corner and changes
// only the size reported, not the ranges.
constexpr Context MultiCellContext = Context(0x20);

// Whether the range's outline covers the cell (exclusions not looked at).
bool outlineCovers(const Range& range, int row, int col)
{
    switch (range.kind) {
    case RangeKind::Cell:
        return range.row1 == row && range.col1 == col;
    case RangeKind::Row:
        return range.row1 == row && col >= range.col1 && col <= range.col2;
    case RangeKind::Column:
        return range.col1 == col && row >= range.row1 && row <= range.row2;
    case RangeKind::Block:
        return row >= range.row1 && row <= range.row2 && col >= range.col1 && col <= range.col2;
    default:
        return false;
    }
}

// Cells of a span that lie inside a grid of count lines.
long long clippedSpan(int first, int last, int count)
{
    // A range may end beyond the grid: first 2, last INT_MAX and count 10 give end 9 and 8 cells.
    // An empty grid gives end -1, hence 0 for a span starting at 0.
    const long long end = std::min<long long>(last, (long long)count - 1);
    return end >= first ? end - first + 1 : 0;
}

void sortByFirstRowThenColumn(std::vector<Range>& ranges)
{
    // The less important key is sorted first; the second sort is stable and so keeps column order
    // within a row. (2,5), (1,7), (2,1) ends as (1,7), (2,1), (2,5).
    std::stable_sort(ranges.begin(), ranges.end(), compareRangesByFirstCol);
    std::stable_sort(ranges.begin(), ranges.end(), compareRangesByFirstRow);
}

} // namespace

// Finds the main cell a range stands for. The offsets count from the range's first corner: a Row
// range at row 3 from column 2 with relative_offset 4 gives cell (3, 6).
Range TableModel::anchoredCell(const Range& range) const
{
    if (range.kind == RangeKind::Cell)
        return range;
    int row = range.row1;
    int col = range.col1;
    switch (range.kind) {
    case RangeKind::Row:
        col = range.col1 + range.relative_offset;
        break;
    case RangeKind::Column:
        row = range.row1 + range.relative_offset;
        break;
    case RangeKind::Block:
        row = range.row1 + range.relative_row_offset;
        col = range.col1 + range.relative_col_offset;
        break;
    default:
        // Kinds without an anchor yield an unset cell, which callers must filter out or reject.
        return Range(-1, -1, IndexModel);
    }
    Range cell(row, col, IndexModel);
    cell.value = range.storedValue(row, col, false);
    cell.previous_value = range.storedValue(row, col, true);
    return cell;
}

// Needs a valid main_cell, set beforehand. Afterwards the selection is not empty, and the main
// cell lies in a range marked is_relative or has been added as one of its own.
void TableModel::normalizeSelection()
{
    if (main_cell.row1 == -1 || main_cell.col1 == -1)
        throw std::runtime_error("Main cell not a single cell.");
    main_cell.kind = RangeKind::Cell;
    main_cell.row2 = main_cell.row1;
    main_cell.col2 = main_cell.col1;
    main_cell.is_relative = true;

    sortByFirstRowThenColumn(selection.ranges);
    if (selection.ranges.empty()) {
        selection = RangeVector({main_cell});
        return;
    }
    normalizeRanges(selection);

    bool anchored = false;
    for (Range& range : selection.ranges) {
        // The anchor is worked out afresh, because sorting and normalizeRanges may have changed
        // which range holds the main cell and where that range starts.
        if (range == main_cell || range.contains(main_cell)) {
            range.setRelativeOffset(main_cell);
            // Reads the flag back after the call instead of assuming that the range accepted the
            // anchor.
            anchored = anchored || range.is_relative;
        } else {
            range.is_relative = false;
        }
    }
    if (!anchored)
        selection.ranges.push_back(main_cell);
}

// The context is on for several ranges or for one range that is not a Cell, even if that range
// spans a single cell.
void TableModel::emitContextForSelection()
{
    const auto& ranges = selection.ranges;
    if (ranges.size() > 1 || (!ranges.empty() && ranges.front().kind != RangeKind::Cell))
        emit addContextSignal(MultiCellContext);
    else
        emit removeContextSignal(MultiCellContext);
}

void TableModel::emitSelectionSignals(bool withContext)
{
    // setSelectionToCell passes false because it has already sent its own context signal.
    if (withContext)
        emitContextForSelection();
    notifyMainCellChanged();
    emit selectionChangedSignal();
    RangeSize size;
    getSelectionSize(size);
    emit selectionSizeChangedSignal(size);
}

void TableModel::notifyMainCellChanged()
{
    qsizetype length = 0;
    const Range cell = mainCellShown(&length);
    emit mainCellChangedSignal(cell, length);
}

Range TableModel::mainCellShown(qsizetype* length) const
{
    // The pane and the status bar need the beginning and the length only: a huge cell's whole
    // text is not built each time it becomes current.
    Range cell = main_cell;
    *length = 0;
    if (cell.kind == RangeKind::Cell && cell.index_type == IndexModel)
        cell.value = table_data.getDataPrefix(cell.row1, cell.col1, kMainCellShownChars, length);
    else {
        // The fallback fetches the entire value, so the length is that of its full text.
        fetchRangeValues(cell, true, false);
        *length = cell.value.toString().size();
    }
    return cell;
}

void TableModel::setSelection(RangeVector new_selection, bool reset_extension)
{
    // In preview mode the model keeps no selection of its own; the request is dropped without a
    // signal.
    if (preview_mode) {
        selection.ranges.clear();
        return;
    }
    selection = rangesToModel(std::move(new_selection));
    if (reset_extension)
        resetSelectionExtension();

    bool found = false;
    Range main;
    for (Range& range : selection.ranges) {
        // An All range is passed over because anchoredCell would return (-1, -1) for it, and
        // normalizeSelection throws on that.
        if (range.kind == RangeKind::All || !range.is_relative)
            continue;
        if (found) {
            // There is one main cell, so the first anchored range supplies it and later ones lose
            // their mark.
            range.is_relative = false;
            continue;
        }
        main = anchoredCell(range);
        found = true;
    }
    if (!found) {
        // Without an anchor the top left cell becomes the main cell. The ranges are already in
        // model indices, which rangeToModel returns unchanged.
        setSelectionWithMainCell(Range(0, 0, IndexModel), selection);
        return;
    }
    main_cell = main;
    normalizeSelection();
    emitSelectionSignals(true);
}

void TableModel::setSelectionWithMainCell(Range new_main_cell, RangeVector new_selection)
{
    if (preview_mode) {
        selection.ranges.clear();
        return;
    }
    resetSelectionExtension();
    // Both conversions must precede normalizeSelection, which compares the main cell with the
    // ranges by their indices.
    main_cell = rangeToModel(std::move(new_main_cell));
    selection = rangesToModel(std::move(new_selection));
    normalizeSelection();
    emitSelectionSignals(true);
}

// The current ranges stay. A new main cell outside them is added as a further range by
// normalizeSelection.
void TableModel::setMainCell(Range new_main_cell) { setSelectionWithMainCell(std::move(new_main_cell), selection); }

// Also takes wider ranges: a Row range is selected whole, and its offset decides which cell
// becomes the main one.
void TableModel::setSelectionToCell(Range cell)
{
    cell.is_relative = true;
    const Range m = rangeToModel(std::move(cell));
    // anchoredCell carries the range's stored values for that cell.
    const Range main = anchoredCell(m);
    // Checked before any member is changed, so a throw here leaves the old selection in place.
    if (main.row1 == -1 || main.col1 == -1)
        throw std::runtime_error("Invalid main range_model.");
    resetSelectionExtension();
    main_cell = main;
    selection = RangeVector({m});
    normalizeSelection();
    emit removeContextSignal(MultiCellContext);
    emitSelectionSignals(false);
}

// Takes the cell as it is, without conversion or normalizing, so it must already be in model
// indices. An unset cell keeps the current main cell and just reduces the selection to it.
void TableModel::selectOnlyMainCell(Range cell)
{
    if (cell.row1 != -1 && cell.col1 != -1)
        main_cell = cell;
    selection = RangeVector({main_cell});
    notifyMainCellChanged();
    emit selectionChangedSignal();
}

// The range must already be in model indices. The main cell does not move, and normalizeSelection
// throws if there is none yet.
bool TableModel::addToSelection(Range range)
{
    resetSelectionExtension();
    selection.ranges.push_back(std::move(range));
    normalizeSelection();
    emitContextForSelection();
    RangeSize size;
    getSelectionSize(size);
    emit selectionSizeChangedSignal(size);
    return true;
}

bool TableModel::addRangesToSelection(RangeVector ranges)
{
    resetSelectionExtension();
    selection.ranges.insert(selection.ranges.end(), ranges.ranges.begin(), ranges.ranges.end());
    // Runs once for the whole batch, after the last range is in.
    normalizeSelection();
    emitContextForSelection();
    RangeSize size;
    getSelectionSize(size);
    emit selectionSizeChangedSignal(size);
    return true;
}

// Larger ranges are not split; the cell is noted as an exclusion instead. Returns true only if
// something changed, and leaves signals to the caller.
bool TableModel::deselectCell(int row, int col)
{
    auto it = std::find_if(selection.ranges.begin(), selection.ranges.end(),
                           [&](const Range& r) { return outlineCovers(r, row, col); });
    if (it == selection.ranges.end())
        return false;
    Range& range = *it;
    const auto has = [](const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); };
    switch (range.kind) {
    case RangeKind::Cell:
        // The anchored Cell range stands for the main cell and cannot be taken out.
        if (range.is_relative)
            return false;
        selection.ranges.erase(it);
        return true;
    case RangeKind::Row:
        if (has(range.flagged_cols, col))
            return false;
        range.flagged_cols.push_back(col);
        return true;
    case RangeKind::Column:
        if (has(range.flagged_rows, row))
            return false;
        range.flagged_rows.push_back(row);
        return true;
    case RangeKind::Block: {
        const auto pair = std::make_pair(row, col);
        // Already excluded through its row, its column or itself, so a second entry would add
        // nothing.
        if (has(range.flagged_rows, row) || has(range.flagged_cols, col) ||
            std::find(range.flagged_cells.begin(), range.flagged_cells.end(), pair) != range.flagged_cells.end())
            return false;
        range.flagged_cells.push_back(pair);
        return true;
    }
    default:
        return false;
    }
}

// With reset a new drag begins at the corner, and the size of the existing selection is reported.
// Otherwise the corner is the drag's moving end.
bool TableModel::setPendingSelectionCorner(Range corner, bool reset)
{
    RangeSize size;
    if (reset) {
        pending_selection_corner = Range(-1, -1, IndexModel);
        start_corner = corner;
        getSelectionSize(size);
        emit selectionSizeChangedSignal(size);
        return true;
    }
    // Mouse moves within the same cell stop here and send no signals.
    if (corner == pending_selection_corner)
        return false;
    pending_selection_corner = corner;
    emit newPendingSelectionCornerSignal(pending_selection_corner);
    getSelectionSize(size);
    // Both end lines count, hence the + 1: from row 5 to row 2 is 4 rows.
    const int h = std::abs(pending_selection_corner.row1 - start_corner.row1) + 1;
    const int w = std::abs(pending_selection_corner.col1 - start_corner.col1) + 1;
    // A drag still on its first cell, with one cell selected, is reported as that cell; otherwise
    // the block's height and width replace the cell count.
    if (!(size.cells == 1 && h == 1 && w == 1)) {
        size.cells = 0;
        size.blockHeight = h;
        size.blockWidth = w;
    }
    emit selectionSizeChangedSignal(size);
    return true;
}

void TableModel::setPendingCorners(Range start, Range pending)
{
    start_corner = std::move(start);
    pending_selection_corner = std::move(pending);
}

// Counts by outline: flagged rows, columns and cells are not subtracted.
long long TableModel::cellsInGrid(const Range& r) const
{
    switch (r.kind) {
    case RangeKind::Cell:
        return 1;
    case RangeKind::Row:
        return clippedSpan(r.col1, r.col2, num_grid_cols);
    case RangeKind::Column:
        return clippedSpan(r.row1, r.row2, num_grid_rows);
    case RangeKind::Block:
        // The product is formed in long long, since 100000 rows by 100000 columns would overflow
        // an int.
        return clippedSpan(r.row1, r.row2, num_grid_rows) * clippedSpan(r.col1, r.col2, num_grid_cols);
    default:
        return 0;
    }
}

int TableModel::numSelectedCells() const
{
    long long total = 0;
    for (const Range& r : selection.ranges)
        total += cellsInGrid(r);
    return int(std::min<long long>(total, INT_MAX));
}

// Not const, because it sorts the stored ranges on the way.
void TableModel::getSelectionSize(RangeSize& out)
{
    out = RangeSize();
    sortByFirstRowThenColumn(selection.ranges);
    long long cells = 0;
    for (const Range& r : selection.ranges) {
        // Row and Column ranges count as one line each, however many cells they span.
        if (r.kind == RangeKind::Cell || r.kind == RangeKind::Block)
            cells += cellsInGrid(r);
        else if (r.kind == RangeKind::Row)
            ++out.rows;
        else if (r.kind == RangeKind::Column)
            ++out.cols;
    }
    out.cells = int(std::min<long long>(cells, INT_MAX));
    // Rows outrank cells, and cells outrank columns: one Column plus one Cell reports 1 cell and
    // no columns.
    if (out.rows >= 1) {
        out.cells = 0;
    } else if (out.cells >= 1) {
        out.rows = 0;
        out.cols = 0;
    }
}

// Each range is converted by its own index_type, so one list may mix index spaces.
RangeVector TableModel::rangesToModel(RangeVector ranges) const
{
    for (Range& r : ranges.ranges)
        r = rangeToModel(std::move(r));
    return ranges;
}

RangeVector TableModel::rangesToRaw(RangeVector ranges) const
{
    for (Range& r : ranges.ranges)
        r = rangeToRaw(std::move(r));
    return ranges;
}
