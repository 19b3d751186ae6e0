// Structural edits for the undo commands: raw line operations without item-model signals,
// the notifications that follow them, and the raw-index lists that move with the lines.

#include "model/TableModel.h"

#include <algorithm>

namespace {

void remapList(std::vector<int>& list, const std::function<int(int)>& map)
{
    std::vector<int> out;
    out.reserve(list.size());
    for (int v : list) {
        const int m = v < 0 ? v : map(v);
        if (m >= 0)
            out.push_back(m);
    }
    list = std::move(out);
}

} // namespace

// Gives copies, so a caller can keep or change them without touching the model. The filters come
// complete for either axis, because a filter can refer to moving lines through its location or
// through its exempt list.
TableModel::LineLists TableModel::lineLists(Axis axis) const
{
    const bool rows = axis == Axis::Row;
    return {rows ? hidden_rows : hidden_cols, rows ? rows_hidden_by_filters : cols_hidden_by_filters, filters};
}

// Works out the lists as they stand after lines have moved, leaving the model as it is;
// setLineLists puts such a result in place. map takes an old index to its new one, or to a
// negative number when the line is gone. dropped_filter is only ever set to true, so the caller
// has to start it at false.
TableModel::LineLists TableModel::remappedLineLists(Axis axis, const std::function<int(int)>& map,
                                                    bool* dropped_filter) const
{
    const bool rows = axis == Axis::Row;
    LineLists lists = lineLists(axis);
    remapList(lists.hidden, map);
    remapList(lists.hidden_by_filters, map);
    // A filter located on a row filters columns; its exempt list holds columns.
    const int along = rows ? RangeKind::Row : RangeKind::Column;
    std::vector<FilterData> kept;
    kept.reserve(lists.filters.size());
    for (FilterData& filter : lists.filters) {
        if (filter.location.kind == along) {
            int& at = rows ? filter.location.row1 : filter.location.col1;
            const int moved = at < 0 ? at : map(at);
            // A filter goes when the line it sits on goes. A location that was negative beforehand
            // was not mapped, and its filter stays.
            if (moved < 0 && at >= 0) {
                if (dropped_filter)
                    *dropped_filter = true;
                continue;
            }
            at = moved;
            // A closed end follows the moved first row, while an open end has to keep its marker
            // value.
            if (rows && filter.location.row2 != RangeOpenEnd)
                filter.location.row2 = filter.location.row1;
            if (!rows && filter.location.col2 != RangeOpenEnd)
                filter.location.col2 = filter.location.col1;
        } else if (filter.location.kind == (rows ? RangeKind::Column : RangeKind::Row)) {
            remapList(filter.exemptIndexes, map);
        }
        kept.push_back(std::move(filter));
    }
    lists.filters = std::move(kept);
    return lists;
}

// Replaces the filters of both axes but the hidden lists of this axis only, so lists must come
// from the same axis. applyHidden runs last, once all three members hold their new values.
void TableModel::setLineLists(Axis axis, const LineLists& lists)
{
    const bool rows = axis == Axis::Row;
    (rows ? hidden_rows : hidden_cols) = lists.hidden;
    (rows ? rows_hidden_by_filters : cols_hidden_by_filters) = lists.hidden_by_filters;
    filters = lists.filters;
    applyHidden(axis, false);
}

void TableModel::readLineCells(Axis axis, int raw_index, std::vector<CharVec>& out) const
{
    // Cleared before the early return, so a missing container or a running load yields no cells
    // instead of leftovers from an earlier call.
    out.clear();
    AbstractDataContainer* c = table_data.container();
    if (!c || table_data.isLoading())
        return;
    // The container's rows are the view's columns while the table is transposed.
    if ((axis == Axis::Row) != table_data.isTransposed())
        c->getRowData(&out, raw_index, false, LineSelection::All, nullptr);
    else
        c->getColData(&out, raw_index, false, LineSelection::All, nullptr);
}

bool TableModel::insertRow(int raw_row, const std::vector<CharVec>& cells)
{
    table_data.insertRow(raw_row, cells);
    return true;
}

bool TableModel::insertCol(int raw_col, const std::vector<CharVec>& cells)
{
    table_data.insertCol(raw_col, cells);
    return true;
}

bool TableModel::insertRowsFromData(int raw_row, const std::vector<std::vector<CharVec>>& rows)
{
    // In preview mode the data stays untouched, and false tells the caller that nothing was
    // inserted.
    if (preview_mode)
        return false;
    table_data.insertRowsFromData(raw_row, rows);
    return true;
}

bool TableModel::insertColsFromData(int raw_col, const std::vector<std::vector<CharVec>>& cols)
{
    if (preview_mode)
        return false;
    table_data.insertColsFromData(raw_col, cols);
    return true;
}

// Past the preview check the result is table_data's own answer, unlike insertRowsFromData and
// insertColsFromData, which then report true.
bool TableModel::insertLinesFromDataAt(Axis axis, const std::vector<int>& positions,
                                       const std::vector<std::vector<CharVec>>& lines)
{
    if (preview_mode)
        return false;
    return axis == Axis::Row ? table_data.insertRowsFromDataAt(positions, lines)
                             : table_data.insertColsFromDataAt(positions, lines);
}

// The three overloads differ only in the form in which the stored cells arrive.
bool TableModel::restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const std::vector<int>& stored_lines,
                                   const std::vector<CellBytesBuffer>& lines)
{
    if (preview_mode)
        return false;
    return table_data.restoreLinesRawAt(axis, positions, stored_lines, lines);
}

bool TableModel::restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const std::vector<int>& stored_lines,
                                   const CellBytesBuffer& cells, int cells_per_line)
{
    if (preview_mode)
        return false;
    return table_data.restoreLinesRawAt(axis, positions, stored_lines, cells, cells_per_line);
}

bool TableModel::restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const StoredLineHandles& handles)
{
    if (preview_mode)
        return false;
    return table_data.restoreLinesRawAt(axis, positions, handles);
}

void TableModel::removeRowsRaw(int raw_row, int count)
{
    if (!preview_mode)
        table_data.removeRowsRaw(raw_row, count);
}

void TableModel::removeColsRaw(int raw_col, int count)
{
    if (!preview_mode)
        table_data.removeColsRaw(raw_col, count);
}

void TableModel::removeLinesRawAt(Axis axis, const std::vector<int>& raw_indexes)
{
    if (preview_mode)
        return;
    if (axis == Axis::Row)
        table_data.removeRowsRawAt(raw_indexes);
    else
        table_data.removeColsRawAt(raw_indexes);
}

// Takes a model column, where the insertions and removals above take raw indexes.
bool TableModel::insertColsIntoData(int model_col, int count) { return table_data.insertCols(model_col, count); }

bool TableModel::removeColsFromData(int model_col, int count) { return table_data.removeCols(model_col, count); }

bool TableModel::insertColumnsWithoutData(int col, int count, const QModelIndex& parent)
{
    const bool before = notification_only;
    notification_only = true;
    const bool ok = insertColumns(col, count, parent);
    // Goes back to the earlier value, not to false, so a caller that had already set the flag
    // still has it set afterwards.
    notification_only = before;
    return ok;
}

void TableModel::notifyLinesRemovedAtEnd(Axis axis, int count)
{
    if (count < 1)
        return;
    const bool before = notification_only;
    notification_only = true;
    // The start is counted back from the view's row count: 100 rows and a count of 3 give rows 97
    // to 99. It is held at 0 when count is larger than the row count.
    if (axis == Axis::Row)
        removeRows(std::max(0, rowCount() - count), count);
    else
        removeColumns(std::max(0, columnCount() - count), count);
    notification_only = before;
}

void TableModel::notifyLinesInsertedAtEnd(Axis axis, int count)
{
    if (count < 1)
        return;
    const bool before = notification_only;
    notification_only = true;
    if (axis == Axis::Row)
        insertRows(rowCountModel(), count);
    else
        insertColumns(columnCountModel(), count);
    notification_only = before;
}

void TableModel::notifyTableSizeChanged()
{
    emit tableSizeChangedSignal(table_data.numRawRows(), table_data.numRawCols(), table_data.numModelRows(),
                                table_data.numModelCols());
}

std::vector<int> TableModel::reorderVisibleLines(Axis axis, const std::vector<int>& new_position)
{
    const bool rows = axis == Axis::Row;
    AbstractDataContainer* c = table_data.container();
    if (!c || c->isReadOnly || table_data.isLoading() || preview_mode)
        return {};
    const int n = int(new_position.size());
    const int visible = rows ? rowCountModel() : columnCountModel();
    // The order may reach past the lines that hold data, so the shortfall is appended first: 12
    // positions over 10 visible lines add 2 raw lines at the end.
    if (n > visible) {
        const int total = rows ? rowCountRaw() : columnCountRaw();
        rows ? table_data.insertRowsRaw(total, n - visible) : table_data.insertColsRaw(total, n - visible);
    }
    // Counted afresh, because the insertion above may have added lines.
    const int total = rows ? rowCountRaw() : columnCountRaw();
    std::vector<int> hidden;
    rows ? table_data.getHiddenRows(&hidden) : table_data.getHiddenCols(&hidden);
    std::vector<int> places;
    // The min keeps the unsigned subtraction from wrapping around.
    places.reserve(std::size_t(total) - std::min(hidden.size(), std::size_t(total)));
    auto h = hidden.begin();
    for (int i = 0; i < total; ++i) {
        // The hidden list is walked in step with the raw lines, which relies on its being
        // ascending and free of duplicates: h moves on only when its line is met.
        if (h != hidden.end() && *h == i) {
            ++h;
            continue;
        }
        places.push_back(i);
    }
    std::vector<int> order(static_cast<std::size_t>(total));
    // Starting from the identity leaves hidden lines, and visible ones beyond new_position, where
    // they are.
    for (int i = 0; i < total; ++i)
        order[std::size_t(i)] = i;
    for (int i = 0; i < n && std::size_t(i) < places.size(); ++i) {
        const int to = new_position[std::size_t(i)];
        // A target outside the visible places is ignored, and that line keeps its place.
        if (to >= 0 && std::size_t(to) < places.size())
            order[std::size_t(places[std::size_t(i)])] = places[std::size_t(to)];
    }
    if (rows)
        table_data.setRowOrder(order, false, false);
    else
        table_data.setColOrder(order, false, false);
    return order;
}

// Shifts the given ranges and the main cell by the same offset and installs them together. Nothing
// is clipped here, so the offset has to suit the grid.
void TableModel::moveSelectionByRows(RangeVector ranges, int offset)
{
    for (Range& r : ranges.ranges) {
        r.row1 += offset;
        // Only these kinds carry a last row of their own, and shifting an open end would turn the
        // marker into an ordinary row number.
        if ((r.kind == RangeKind::Column || r.kind == RangeKind::Block) && r.row2 != RangeOpenEnd)
            r.row2 += offset;
    }
    Range main = main_cell;
    main.row1 += offset;
    main.row2 = main.row1;
    setSelectionWithMainCell(main, std::move(ranges));
}

void TableModel::moveSelectionByCols(RangeVector ranges, int offset)
{
    for (Range& r : ranges.ranges) {
        r.col1 += offset;
        // Here row ranges, not column ranges, have a last column to shift along with blocks.
        if ((r.kind == RangeKind::Row || r.kind == RangeKind::Block) && r.col2 != RangeOpenEnd)
            r.col2 += offset;
    }
    Range main = main_cell;
    main.col1 += offset;
    main.col2 = main.col1;
    setSelectionWithMainCell(main, std::move(ranges));
}
