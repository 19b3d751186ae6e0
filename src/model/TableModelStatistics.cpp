// Readers that turn the table into numbers or lookup structures: the statistics of the
// selection, the header row search, key maps, the column lookup, and the reduction of a
// sorted table to the first row of each block.

#include "model/TableModel.h"

#include "core/IndexLists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

QString TableModel::computeSelectionStats() const
{
    // Numbers are read with the separators they are written with.
    const bool comma = number_format == COMMA_DECIMAL;
    const char decimal = comma ? ',' : '.';
    const char group = comma ? '.' : ',';
    double sum = 0.0;
    std::int64_t count = 0;
    // Reading order, each selected cell once, without a range per cell.
    // A number is read from the cell's beginning: a huge cell's whole text is built only when
    // the reading goes on past it (a long run of digits).
    constexpr qsizetype kBeginningChars = 256;
    const auto readNumber = [&](int row, int col) {
        qsizetype length = 0;
        const QString beginning = table_data.getDataPrefix(row, col, kBeginningChars, &length);
        if (length <= beginning.size())
            return fastStringToDouble(QStringView(beginning), true, decimal, group);
        bool needsMore = false;
        const double value = fastStringToDoubleOfBeginning(beginning, &needsMore, true, decimal, group);
        if (!needsMore)
            return value;
        const QString text = table_data.getData(row, col).toString();
        return fastStringToDouble(QStringView(text), true, decimal, group);
    };
    forEachBandCell(selectedCellBands(selection, false), [&](int row, int col) {
        const double value = readNumber(row, col);
        if (!std::isnan(value)) {
            sum += value;
            ++count;
        }
        return true;
    });
    if (count == 0)
        return tr("Sum: -      Mean: -");
    QString sum_text;
    QString mean_text;
    formatNumber(sum_text, sum, true, decimal, group);
    formatNumber(mean_text, sum / double(count), true, decimal, group);
    return tr("Sum: %1      Mean: %2").arg(sum_text, mean_text);
}

void TableModel::updateStatusBarStats()
{
    if (read_only)
        return;
    emit updateStatsLabelSignal(computeSelectionStats());
}

void TableModel::findHeaderRow(int& row, std::vector<int>& cols, const QStringList& titles, int required, int max_rows,
                               int max_cols) const
{
    const int n = int(titles.size());
    if (required == -1)
        required = n;
    row = -1;
    cols.assign(std::size_t(n), -1);
    const int rows = std::min(max_rows, rowCount());
    const int columns = std::min(max_cols, columnCount());
    std::vector<bool> found(static_cast<std::size_t>(n));
    for (int r = 0; r < rows; ++r) {
        // The columns found in earlier rows stay: only the qualifying row's titles are read.
        std::fill(found.begin(), found.end(), false);
        int distinct = 0;
        for (int c = 0; c < columns; ++c) {
            const QString text = data(index(r, c)).toString();
            bool matched = false;
            bool new_text = false;
            for (int t = 0; t < n; ++t) {
                if (titles[t] != text)
                    continue;
                if (!matched)
                    new_text = !found[std::size_t(t)];
                matched = true;
                found[std::size_t(t)] = true;
                cols[std::size_t(t)] = c;
            }
            if (new_text)
                ++distinct;
            if (distinct >= required) {
                row = r;
                return;
            }
        }
    }
}

QHash<QString, QString> TableModel::getKeyToValueHash(int key_col, int value_col, int header_row, bool skip_empty) const
{
    QHash<QString, QString> hash;
    const int rows = rowCount();
    const int cols = columnCount();
    if (key_col < 0 || value_col < 0 || key_col >= cols || value_col >= cols || header_row + 1 >= rows)
        return hash;
    // Buffer rows are read too: with skip_empty off they give the empty key.
    for (int r = std::max(header_row + 1, 0); r < rows; ++r) {
        QString value = data(index(r, value_col)).toString();
        if (skip_empty && value.isEmpty())
            continue;
        hash.insert(data(index(r, key_col)).toString(), std::move(value));
    }
    return hash;
}

std::map<QString, QString> TableModel::getKeyToValueMap(int key_col, int value_col, int header_row,
                                                        bool skip_empty) const
{
    std::map<QString, QString> map;
    const int rows = rowCount();
    const int cols = columnCount();
    if (key_col < 0 || value_col < 0 || key_col >= cols || value_col >= cols || header_row >= rows)
        return map;
    for (int r = std::max(header_row + 1, 0); r < rows; ++r) {
        QString value = data(index(r, value_col)).toString();
        if (skip_empty && value.isEmpty())
            continue;
        map[data(index(r, key_col)).toString()] = std::move(value);
    }
    return map;
}

std::map<QString, std::vector<QString>> TableModel::getKeyToValuesMap(int key_col, std::vector<int> value_cols,
                                                                      int header_row) const
{
    std::map<QString, std::vector<QString>> map;
    const int rows = rowCountModel();
    const int cols = columnCountModel();
    const int largest = value_cols.empty() ? key_col : *std::max_element(value_cols.begin(), value_cols.end());
    const int smallest = value_cols.empty() ? key_col : *std::min_element(value_cols.begin(), value_cols.end());
    if (key_col < 0 || smallest < 0 || key_col >= cols || largest >= cols || header_row >= rows)
        return map;
    for (int r = std::max(header_row + 1, 0); r < rows; ++r) {
        std::vector<QString> values;
        values.reserve(value_cols.size());
        for (int c : value_cols)
            values.push_back(data(index(r, c)).toString());
        map[data(index(r, key_col)).toString()] = std::move(values);
    }
    return map;
}

void TableModel::computeColumnLookup(RangeVector& out, std::map<QString, std::vector<QString>> map, int key_col,
                                     int target_col, int header_row) const
{
    out = RangeVector();
    if (key_col < 0 || target_col < 0 || header_row < -1)
        return;
    const int rows = rowCountModel();
    for (int r = header_row + 1; r < rows; ++r) {
        const auto entry = map.find(table_data.getData(r, key_col).toString());
        if (entry == map.end())
            continue;
        for (std::size_t i = 0; i < entry->second.size(); ++i) {
            out.ranges.emplace_back(r, target_col + int(i), IndexModel);
            out.ranges.back().value = entry->second[i];
        }
    }
}

void TableModel::keepFirstRowOfBlocks(std::vector<int> cols)
{
    // Empty columns never split a block, so the data columns stand for all of the grid's.
    if (cols.empty()) {
        cols.resize(std::size_t(columnCountModel()));
        std::iota(cols.begin(), cols.end(), 0);
    }
    const std::vector<int> edges = getEdgeIndexesOfSortedColumns(cols, false);
    std::vector<int> rows;
    for (int r = num_header_rows; r < rowCountModel(); ++r)
        rows.push_back(r);
    removeIndexesIn(rows, edges);
    removeRowsBottomUp(std::move(rows));
}

void TableModel::removeRowsBottomUp(std::vector<int> rows)
{
    if (rows.empty() || ((preview_mode || busy) && !notification_only))
        return;
    const std::vector<std::pair<int, int>> runs = groupConsecutiveIndexes(rows);
    const int raw_rows = rowCountRaw();
    const AbstractDataContainer* store = table_data.container();
    const bool one_pass = runs.size() > 1 && !notification_only && table_data.numHiddenRows() == 0 && store &&
                          !store->isReadOnly && !table_data.isLoading() && rows.front() >= 0 &&
                          rows.back() < raw_rows &&
                          std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<int>()) == rows.end();
    if (!one_pass) {
        // Run by run from the bottom: the same rows leave as one by one.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            removeRows(run->first, run->second - run->first + 1);
        return;
    }
    // Without hidden rows model rows are raw rows: one reorder sends the removed rows to the
    // end, keeping the order of the rest, and one cut drops them. Views hear of it once.
    beginResetModel();
    std::vector<int> order(static_cast<std::size_t>(raw_rows));
    const int kept = raw_rows - int(rows.size());
    int next_kept = 0;
    int next_removed = kept;
    std::size_t k = 0;
    for (int r = 0; r < raw_rows; ++r) {
        if (k < rows.size() && rows[k] == r) {
            order[std::size_t(r)] = next_removed++;
            ++k;
        } else {
            order[std::size_t(r)] = next_kept++;
        }
    }
    table_data.setRowOrder(&order);
    table_data.removeRowsRaw(kept, raw_rows - kept);
    const int grid = num_grid_rows;
    num_grid_rows -= int(std::count_if(rows.begin(), rows.end(), [grid](int r) { return r < grid; }));
    endResetModel();
}
