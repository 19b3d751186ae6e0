/*
 * Turns filters and hidden lines into the texts and ranges that a list of them shows. Raw indexes
 * count from 0; header numbers are raw indexes plus a first number. hiddenRuns converts raw lists
 * into runs of header numbers, and the functions that later take a run expect it in that form.
 * Nothing is kept between calls.
 */
#include "panels/FilterManagerRows.h"

#include "core/IndexLists.h"
#include "core/References.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace filtermanager {

namespace {

// Works on its own copy, so the caller's list keeps its order. Sorting comes before grouping
// because runs are built from neighbours: raw 4, 2, 3 with first number 1 become 3, 4, 5 and so
// the run (3, 5).
std::vector<std::pair<int, int>> headerRuns(std::vector<int> raw, int first_number)
{
    // A negative index skips the addition and becomes the smallest int, the marker that
    // linesAfterHidden tests for.
    for (int& index : raw)
        index = index < 0 ? INT_MIN : index + first_number;
    std::sort(raw.begin(), raw.end());
    return groupConsecutiveIndexes(raw);
}

QString columnLabel(int number, bool letters)
{
    return letters ? columnNumberToLetters(number) : QString::number(number);
}

} // namespace

QString filterLocationText(const FilterData& filter, int first_row_number, int first_col_number, bool letters)
{
    const Range& location = filter.location;
    if (location.kind == RangeKind::Row)
        return QCoreApplication::translate("FilterManagerWidget", "Row %1").arg(first_row_number + location.row1);
    if (location.kind == RangeKind::Column)
        return QCoreApplication::translate("FilterManagerWidget", "Column %1")
            .arg(letters ? columnNumberToLetters(location.col1) : QString::number(first_col_number + location.col1));
    return QString();
}

QString filterPatternText(const FilterData& filter)
{
    if (filter.kind == 0)
        return filter.pattern;
    if (filter.kind == 1)
        return QStringLiteral("(hidden)");
    return QString();
}

Range hiddenRunRange(bool rows, int first, int last)
{
    Range run(first, rows ? RangeKind::Row : RangeKind::Column, IndexHeader);
    // The constructor gets only the first line, so the far edge is set here.
    if (rows)
        run.row2 = last;
    else
        run.col2 = last;
    return run;
}

std::vector<Range> hiddenRuns(const std::vector<int>& hidden_raw_rows, const std::vector<int>& hidden_raw_cols,
                              int first_row_number, int first_col_number)
{
    std::vector<Range> runs;
    for (const auto& [first, last] : headerRuns(hidden_raw_rows, first_row_number))
        runs.push_back(hiddenRunRange(true, first, last));
    for (const auto& [first, last] : headerRuns(hidden_raw_cols, first_col_number))
        runs.push_back(hiddenRunRange(false, first, last));
    return runs;
}

QString hiddenRangeText(const Range& run, bool letters)
{
    if (run.kind == RangeKind::Row) {
        if (run.row1 == run.row2)
            return QCoreApplication::translate("FilterManagerWidget", "Row %1").arg(run.row1);
        return QCoreApplication::translate("FilterManagerWidget", "Rows %1-%2").arg(run.row1).arg(run.row2);
    }
    if (run.col1 == run.col2)
        return QCoreApplication::translate("FilterManagerWidget", "Column %1").arg(columnLabel(run.col1, letters));
    return QCoreApplication::translate("FilterManagerWidget", "Columns %1-%2")
        .arg(columnLabel(run.col1, letters), columnLabel(run.col2, letters));
}

bool runSwitchedOff(const Range& run, const std::vector<std::pair<int, int>>& switched_off)
{
    // Both ends must match: a list holding (3, 5) does not switch off a run that has grown to (3,
    // 6).
    const std::pair<int, int> pair =
        run.kind == RangeKind::Row ? std::pair(run.row1, run.row2) : std::pair(run.col1, run.col2);
    return std::find(switched_off.begin(), switched_off.end(), pair) != switched_off.end();
}

std::vector<int> linesAfterHidden(int first, int last, std::vector<int> hidden_raw, int first_number, int count)
{
    std::sort(hidden_raw.begin(), hidden_raw.end());
    const std::vector<std::pair<int, int>> runs = groupConsecutiveIndexes(hidden_raw);
    std::vector<int> lines;
    // Header numbers below the first number have no raw line; the smallest int stands for 0.
    const long long raw_first = first == INT_MIN ? 0 : std::max(0LL, (long long)first - first_number);
    const long long raw_last = std::min((long long)last - first_number, (long long)count - 1);
    // The run index only moves forward, as next grows with raw. With raw 2 to 4 hidden, first
    // number 1, count 10 and the range 3 to 5, raw 2 and 3 jump to visible 5 and raw 4 reaches it
    // directly, so the result is just 6; with count 5 it is empty.
    std::size_t run = 0;
    for (long long raw = raw_first; raw <= raw_last; ++raw) {
        // The line after raw: past the hidden run that holds raw + 1, if any.
        const long long next = raw + 1;
        while (run < runs.size() && runs[run].second < next)
            ++run;
        const long long visible =
            run < runs.size() && runs[run].first <= next ? (long long)(runs[run].second) + 1 : next;
        if (visible >= count)
            continue;
        const int number = int(visible + first_number);
        if (lines.empty() || lines.back() != number)
            lines.push_back(number);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

} // namespace filtermanager
