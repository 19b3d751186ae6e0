// Row and column order: sort permutations, their undo, and transposition.

#include "model/TableModel.h"

#include "core/IndexLists.h"
#include "core/TableLimits.h"

#include <climits>

namespace {

void remapIndex(int& v, const std::vector<int>& map)
{
    if (v >= 0 && std::size_t(v) < map.size())
        v = map[std::size_t(v)];
}

// Displayed-number pairs of one axis re-based onto the other axis's first number.
std::vector<std::pair<int, int>> rebasePairs(std::vector<std::pair<int, int>> pairs, int fromFirst, int toFirst)
{
    const auto rebase = [&](int n) { return n == INT_MIN ? n : headerFromRawIndex(qint64(n) - fromFirst, toFirst); };
    for (auto& [a, b] : pairs) {
        a = rebase(a);
        b = rebase(b);
    }
    return pairs;
}

} // namespace

void TableModel::getSortIndexes(std::vector<int>* indexes, const SortState& state, int num_header_lines,
                                bool use_worker)
{
    const auto connection = connect(&table_data, &TableData::updateProgressSignal, this, &TableModel::updateProgress);
    table_data.getSortIndexes(indexes, state.index, Axis(state.axis), SortType(state.type), num_header_lines,
                              date_ordering, use_worker);
    disconnect(connection);
}

void TableModel::resetSortState() { table_data.resetSortState(); }

void TableModel::sortRows(SortState state, bool use_worker)
{
    progress.progressStages = {50};
    progress.stageIndex = -1;
    progress.nextProgressStage();
    std::vector<int> indexes;
    getSortIndexes(&indexes, state, num_header_rows, use_worker);
    progress.nextProgressStage();
    // A cancelled sort leaves no usable order behind; the rows stay as they are.
    if (isCancelled() || indexes.size() != std::size_t(table_data.numRawRows()))
        return;
    setRowOrder(std::move(indexes), SortType(state.type), state.index, use_worker);
}

std::vector<int> TableModel::reorderMapping(Axis axis, const std::vector<int>& order)
{
    const bool rows = axis == Axis::Row;
    if (table_data.getReadOnlyMode() != ReadOnlyMode::ReadOnly)
        return order;
    // The read-only store takes order[p] as the stored line shown at p, replacing the order
    // it showed before: a line shown at p was stored at last[p] and is now shown where the
    // new order puts that stored line.
    std::vector<int>& last = rows ? m_row_order_read_only : m_col_order_read_only;
    std::vector<int> shownAt;
    invertPermutation(order, shownAt);
    std::vector<int> map(order.size());
    for (std::size_t p = 0; p < order.size(); ++p) {
        const int stored = last.size() == order.size() ? last[p] : int(p);
        map[p] = shownAt[std::size_t(stored)];
    }
    last = order;
    return map;
}

void TableModel::setRowOrder(std::vector<int> order, SortType type, int key_col, bool use_worker)
{
    row_sort_state = {int(type), 0, key_col};
    const std::vector<int> map = reorderMapping(Axis::Row, order);
    const auto connection = connect(&table_data, &TableData::updateProgressSignal, this, &TableModel::updateProgress);
    table_data.setRowOrder(std::move(order), false, use_worker);
    disconnect(connection);
    // The key column's cells, as views know them (nothing when it is hidden).
    const int keyModel = table_data.modelColFromRawCol(key_col, false);
    if (keyModel >= 0)
        refreshCells(0, keyModel, num_grid_rows - 1, keyModel);
    sort_cancelled = table_data.rowReorderInterrupted();
    remapRows(map);
    emit refreshHeadersSignal(Axis(0));
}

void TableModel::setColOrder(std::vector<int> order, SortType type, int key_row)
{
    col_sort_state = {int(type), 1, key_row};
    const std::vector<int> map = reorderMapping(Axis::Column, order);
    table_data.setColOrder(std::move(order), false, false);
    remapCols(map);
    emit refreshHeadersSignal(Axis(1));
}

void TableModel::unsortRows(std::vector<int> order, bool a, bool b)
{
    row_sort_state = {2, 0, -1};
    std::vector<int> map;
    if (table_data.getReadOnlyMode() == ReadOnlyMode::ReadOnly) {
        // The stored order shows again: a line shown at p goes back to its stored place.
        map = m_row_order_read_only.empty() ? order : m_row_order_read_only;
        m_row_order_read_only.clear();
    } else {
        invertPermutation(order, map);
    }
    const auto connection = connect(&table_data, &TableData::updateProgressSignal, this, &TableModel::updateProgress);
    table_data.unsortRows(std::move(order), false, a, b);
    disconnect(connection);
    remapRows(map);
    emit refreshHeadersSignal(Axis(0));
}

void TableModel::remapRows(const std::vector<int>& map)
{
    for (FilterData& filter : filters)
        if (filter.location.kind == RangeKind::Row)
            remapIndex(filter.location.row1, map);
    for (int& row : hidden_rows)
        remapIndex(row, map);
    remapIndex(col_sort_state.index, map);
}

void TableModel::remapCols(const std::vector<int>& map)
{
    for (FilterData& filter : filters)
        if (filter.location.kind == RangeKind::Column)
            remapIndex(filter.location.col1, map);
    // The user's hidden columns move with their columns, as hidden rows do.
    for (int& col : hidden_cols)
        remapIndex(col, map);
    remapIndex(row_sort_state.index, map);
}

void TableModel::toggleTranspose()
{
    table_data.transpose();
    const int R = num_grid_rows;
    const int C = num_grid_cols;
    const bool before = notification_only;
    notification_only = true;
    if (C > R)
        insertRows(R, C - R);
    else if (C < R)
        removeRows(C, R - C);
    if (R > C)
        insertColumns(C, R - C);
    else if (R < C)
        removeColumns(R, C - R);
    notification_only = before;

    for (FilterData& filter : filters)
        filter.location = transposeRange(filter.location);
    // The model's own lists follow the data layer's, which swapped rows and columns.
    std::swap(hidden_rows, hidden_cols);
    std::swap(rows_hidden_by_filters, cols_hidden_by_filters);
    std::swap(m_row_order_read_only, m_col_order_read_only);
    auto rows = rebasePairs(hidden_disabled_cols, first_col_index, first_row_index);
    hidden_disabled_cols = rebasePairs(hidden_disabled_rows, first_row_index, first_col_index);
    hidden_disabled_rows = std::move(rows);
    emit toggleTransposeSignal();
}
