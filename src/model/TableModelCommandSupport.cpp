// What the sort, filter and split commands need of the model beyond its public operations.

#include "model/TableModel.h"

#include "data/AbstractDataContainer.h"

#include <algorithm>

// Inserts several runs of rows or columns in one model reset and takes them out again, moves the
// hidden-line lists along, and writes cell bytes by raw position. Insertions are (position, count)
// pairs, sorted by position and counted in lines as they stood before the insertion.
// insertionOrder turns them into a permutation: inserting appends the new lines at the end and
// then reorders, removing reorders first and then cuts the end. Both directions must get the same
// insertions to be each other's inverse.
std::vector<int> TableModel::readOnlyOrder(Axis axis) const
{
    return axis == Axis::Row ? m_row_order_read_only : m_col_order_read_only;
}

// The binary search needs insertions sorted by position. With (1, 2) and (4, 1), before is 0, 2,
// 3: entry 0 stays, 1 becomes 3 and 4 becomes 7.
void TableModel::shiftIndexes(std::vector<int>& list, const std::vector<std::pair<int, int>>& insertions)
{
    if (insertions.empty() || list.empty())
        return;
    // before[i] sums the first i counts; an entry moves by the counts inserted at or before it.
    std::vector<int> before(insertions.size() + 1, 0);
    for (std::size_t i = 0; i < insertions.size(); ++i)
        before[i + 1] = before[i] + insertions[i].second;
    for (int& entry : list) {
        const auto end = std::upper_bound(insertions.begin(), insertions.end(), entry,
                                          [](int v, const std::pair<int, int>& p) { return v < p.first; });
        entry += before[std::size_t(end - insertions.begin())];
    }
}

void TableModel::shiftLineLists(Axis axis, const std::vector<std::pair<int, int>>& insertions)
{
    const bool rows = axis == Axis::Row;
    shiftIndexes(rows ? hidden_rows : hidden_cols, insertions);
    shiftIndexes(rows ? rows_hidden_by_filters : cols_hidden_by_filters, insertions);
}

// Positions are checked against the raw counts as the table shows them, so the swap for a
// transposed table must come after the check.
bool TableModel::setCellBytesRaw(int raw_row, int raw_col, const CharVec& bytes)
{
    AbstractDataContainer* container = table_data.container();
    if (!container || container->isReadOnly || table_data.isLoading() || raw_row < 0 || raw_col < 0 ||
        raw_row >= rowCountRaw() || raw_col >= columnCountRaw())
        return false;
    if (table_data.isTransposed())
        std::swap(raw_row, raw_col);
    return container->setCell(raw_row, raw_col, bytes);
}

namespace {

// order[i]: where the line now at i goes once lines are inserted (inserted = false: the
// old lines, then the appended ones) or removed (inserted = true: the kept lines, then the
// inserted ones, which the caller cuts off the end).
std::vector<int> insertionOrder(int old_count, const std::vector<std::pair<int, int>>& insertions, bool inserted)
{
    int added = 0;
    for (const auto& insertion : insertions)
        added += insertion.second;
    std::vector<int> order(std::size_t(old_count + added));
    int next_new = old_count; // the appended (or, when removing, the cut) lines
    int final_pos = 0;
    int old_line = 0;
    const auto place = [&](int final_position, bool is_new) {
        if (!inserted)
            order[std::size_t(is_new ? next_new++ : old_line++)] = final_position;
        else
            order[std::size_t(final_position)] = is_new ? next_new++ : old_line++;
    };
    for (const auto& [position, count] : insertions) {
        while (old_line < position && old_line < old_count)
            place(final_pos++, false);
        for (int k = 0; k < count; ++k)
            place(final_pos++, true);
    }
    // Old lines behind the last insertion keep their order and fill the remaining places.
    while (old_line < old_count)
        place(final_pos++, false);
    return order;
}

} // namespace

void TableModel::insertLinesAtOnce(Axis axis, const std::vector<std::pair<int, int>>& insertions)
{
    const bool rows = axis == Axis::Row;
    const int old_count = rows ? rowCountRaw() : columnCountRaw();
    int added = 0;
    for (const auto& insertion : insertions)
        added += insertion.second;
    // Leaving before beginResetModel spares the views a reset that would change nothing.
    if (added == 0)
        return;
    beginResetModel();
    std::vector<int> order = insertionOrder(old_count, insertions, false);
    if (rows) {
        // The lines must exist before the reordering, because order has an entry for each old and
        // each added line.
        table_data.insertRowsRaw(old_count, added);
        table_data.setRowOrder(&order);
        num_grid_rows += added;
    } else {
        table_data.insertColsRaw(old_count, added);
        table_data.setColOrder(&order);
        num_grid_cols += added;
    }
    // The lists must hold the new positions before applyHidden uses them.
    shiftLineLists(axis, insertions);
    applyHidden(axis, false);
    endResetModel();
}

void TableModel::removeLinesInsertedAtOnce(Axis axis, const std::vector<std::pair<int, int>>& insertions,
                                           const LineLists& lists)
{
    const bool rows = axis == Axis::Row;
    int added = 0;
    for (const auto& insertion : insertions)
        added += insertion.second;
    // Counts the lines from before the insertion; a negative result means the insertions add up to
    // more lines than the table has.
    const int old_count = (rows ? rowCountRaw() : columnCountRaw()) - added;
    if (added == 0 || old_count < 0)
        return;
    beginResetModel();
    std::vector<int> order = insertionOrder(old_count, insertions, true);
    if (rows) {
        // Reordering gathers the inserted lines from old_count on, so the cut below takes exactly
        // those.
        table_data.setRowOrder(&order);
        table_data.removeRowsRaw(old_count, added);
        num_grid_rows = std::max(0, num_grid_rows - added);
    } else {
        table_data.setColOrder(&order);
        table_data.removeColsRaw(old_count, added);
        num_grid_cols = std::max(0, num_grid_cols - added);
    }
    // The lists come from the caller instead of being shifted back.
    setLineLists(axis, lists);
    endResetModel();
}
