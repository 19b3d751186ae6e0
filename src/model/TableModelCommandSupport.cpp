// What the sort, filter and split commands need of the model beyond its public operations.

#include "model/TableModel.h"

#include "data/AbstractDataContainer.h"

#include <algorithm>

void TableModel::clearHighlightedRanges()
{
    highlighted_ranges.ranges.clear();
    refreshLayout();
}

std::vector<int> TableModel::readOnlyOrder(bool rows) const
{
    return rows ? m_row_order_read_only : m_col_order_read_only;
}

TableModel::StoredLineLists TableModel::storedLineLists() const
{
    return {hidden_rows, hidden_cols, rows_hidden_by_filters, cols_hidden_by_filters};
}

void TableModel::setStoredLineLists(StoredLineLists lists)
{
    hidden_rows = std::move(lists.hidden_rows);
    hidden_cols = std::move(lists.hidden_cols);
    rows_hidden_by_filters = std::move(lists.rows_hidden_by_filters);
    cols_hidden_by_filters = std::move(lists.cols_hidden_by_filters);
}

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

void TableModel::shiftStoredLines(bool rows, const std::vector<std::pair<int, int>>& insertions)
{
    shiftIndexes(rows ? hidden_rows : hidden_cols, insertions);
    shiftIndexes(rows ? rows_hidden_by_filters : cols_hidden_by_filters, insertions);
}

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
