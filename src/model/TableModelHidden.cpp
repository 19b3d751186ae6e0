// Hidden rows and columns: the user's lists, their switched-off ranges and the filter
// results, combined into the data layer's hidden sets.

#include "model/TableModel.h"

#include "core/IndexLists.h"

#include <algorithm>
#include <climits>

namespace {

// The switched-off displayed-number pairs as sorted, merged raw intervals. Membership is
// tested by bisection, so switching off "1-10,000,000" costs no vector of that size.
std::vector<std::pair<int, int>> switchedOffIntervals(const std::vector<std::pair<int, int>>& pairs, int first)
{
    const auto toRaw = [first](int number) -> long long {
        return number == INT_MIN ? 0 : (long long)number - first;
    };
    std::vector<std::pair<int, int>> raw;
    raw.reserve(pairs.size());
    for (const auto& [a, b] : pairs) {
        const long long from = toRaw(a);
        const long long to = toRaw(b);
        // A reversed pair covers nothing and is dropped.
        if (to < from)
            continue;
        const auto clampInt = [](long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
        raw.emplace_back(clampInt(from), clampInt(to));
    }
    return mergeIndexPairs(std::move(raw));
}

// Needs sorted intervals that do not overlap: only the last one starting at or before value can
// contain it. With 0-9 and 20-29, value 12 is checked against 0-9 alone and fails.
bool inIntervals(const std::vector<std::pair<int, int>>& intervals, int value)
{
    auto it = std::upper_bound(intervals.begin(), intervals.end(), value,
                               [](int v, const std::pair<int, int>& p) { return v < p.first; });
    return it != intervals.begin() && value <= std::prev(it)->second;
}

} // namespace

void TableModel::setHiddenRows(std::vector<int> rows, bool apply)
{
    hidden_rows = std::move(rows);
    if (apply) {
        applyHiddenRows(true);
        emit concealedChangedSignal();
    }
}

void TableModel::setHiddenCols(std::vector<int> cols, bool apply)
{
    hidden_cols = std::move(cols);
    if (apply) {
        applyHiddenCols(true);
        emit concealedChangedSignal();
    }
}

// These pairs hold displayed numbers, unlike the hidden list itself; they are turned into raw
// indices when applied.
void TableModel::setHiddenDisabledRows(std::vector<std::pair<int, int>> ranges, bool apply)
{
    hidden_disabled_rows = std::move(ranges);
    if (apply) {
        applyHiddenRows(true);
        emit concealedChangedSignal();
    }
}

void TableModel::setHiddenDisabledCols(std::vector<std::pair<int, int>> ranges, bool apply)
{
    hidden_disabled_cols = std::move(ranges);
    if (apply) {
        applyHiddenCols(true);
        emit concealedChangedSignal();
    }
}

// Changes only the data layer's set. hidden_cols keeps its entries, and the next applyHiddenCols
// builds the set from it again.
void TableModel::removeHiddenCols(std::vector<int> cols) { table_data.removeHiddenCols(std::move(cols), false); }

void TableModel::applyHiddenRows(bool refresh) { applyHidden(Axis::Row, refresh); }

void TableModel::applyHiddenCols(bool refresh) { applyHidden(Axis::Column, refresh); }

// Rebuilds the hidden set of one axis from the user's list and the last filter results. Nothing
// happens while the model is busy, so callers must end their busy scope first.
void TableModel::applyHidden(Axis axis, bool refresh)
{
    const bool rows = axis == Axis::Row;
    if (busy)
        return;
    const auto& user = rows ? hidden_rows : hidden_cols;
    const auto& byFilters = rows ? rows_hidden_by_filters : cols_hidden_by_filters;
    const auto off = switchedOffIntervals(rows ? hidden_disabled_rows : hidden_disabled_cols,
                                          rows ? first_row_index : first_col_index);
    std::vector<int> to_hide;
    to_hide.reserve(user.size() + byFilters.size());
    for (int index : user)
        if (!inIntervals(off, index))
            to_hide.push_back(index);
    // Switched-off ranges affect the user's list only; lines hidden by filters are added
    // regardless.
    to_hide.insert(to_hide.end(), byFilters.begin(), byFilters.end());

    if (rows) {
        // Everything is shown first because the next step only adds, and a line dropped from the
        // lists would otherwise stay hidden.
        table_data.showAllRows();
        if (!to_hide.empty())
            table_data.addHiddenRows(std::move(to_hide));
    } else {
        table_data.showAllCols();
        if (!to_hide.empty())
            table_data.addHiddenCols(std::move(to_hide));
    }
    if (refresh)
        refreshLayout();
    emit refreshHeadersSignal(rows ? Axis(0) : Axis(1));
}

void TableModel::clearFiltersAndHiddenRanges()
{
    filters.clear();
    // The last run's results go with the filters, so every line shows again.
    rows_hidden_by_filters.clear();
    cols_hidden_by_filters.clear();
    hidden_rows.clear();
    hidden_cols.clear();
    hidden_disabled_rows.clear();
    hidden_disabled_cols.clear();
    // Only the second call refreshes, so the layout is rebuilt once for both axes.
    applyHiddenRows(false);
    applyHiddenCols(true);
}
