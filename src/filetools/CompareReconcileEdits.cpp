/*
 * Turns lists of compared values into edit steps and cell selections for one table, without
 * applying them. Listed values and table cells pass through the same normalisation with the same
 * options, which is how a value finds its rows again. Removing and selecting rest on matchingRows;
 * adding and merging first map source columns to target columns, then record insertions and cell
 * values in one step. Within a step insertions come before the cells, because the cell indices
 * already count the new rows and columns.
 */
#include "filetools/CompareReconcileEdits.h"

#include "filetools/CompareColumnsEngine.h"
#include "model/TableModel.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using Side = CompareReconcileEdits::Side;
using Options = CompareReconcileEdits::Options;

QString cellText(const TableModel* model, int row, int col)
{
    return model->data(model->index(row, col), Qt::DisplayRole).toString();
}

QString normalised(const QString& text, const Options& options)
{
    return normalizeCompareValue(text, options.case_sensitive, options.trim_whitespace);
}

// Values that are equal after normalising become one entry, so a lookup must normalise its text as
// well.
QSet<QString> valueSet(const QStringList& values, const Options& options)
{
    QSet<QString> set;
    set.reserve(values.size());
    for (const QString& value : values)
        set.insert(normalised(value, options));
    return set;
}

// A negative header count is treated as no header rows.
int firstDataRow(const Side& side) { return std::max(side.header_rows, 0); }

// One name per visible column of the target, empty where it has none (a table with fewer lines
// than its header rows has no header row): appended columns then follow the existing ones.
QStringList targetColumnNames(const TableModel* model)
{
    QStringList names = model->getHeaderRowValues();
    // Appended columns take their index from the length of this list. With 4 columns and no names,
    // the first appended one would get index 0 without the padding; with it, index 4.
    if (names.size() < model->columnCountModel())
        names.resize(model->columnCountModel());
    return names;
}

// The normalised compared cell of every visible data row -> the last row that holds it.
QHash<QString, int> rowsByKey(const Side& side, const Options& options)
{
    QHash<QString, int> rows;
    const int count = side.model->rowCountModel();
    // Rows are visited in ascending order and insert replaces an earlier entry, so a key in rows 3
    // and 7 ends up with 7.
    for (int row = firstDataRow(side); row < count; ++row)
        rows.insert(normalised(cellText(side.model, row, side.column), options), row);
    return rows;
}

// Source columns -> target columns: columns of equal header name (when map_matching), and
// appended target columns for the source columns without one (when add_missing). Appended
// names are added to target_names, so later source columns can match them.
std::vector<std::pair<int, int>> columnMap(const Side& source, const Side& target, QStringList& target_names,
                                           bool map_matching, bool add_missing)
{
    std::vector<std::pair<int, int>> map;
    const QStringList sourceNames = source.model->getHeaderRowValues();
    for (int j = 0; j < sourceNames.size(); ++j) {
        // The compared column is the key of the match and is never mapped; the target's is skipped
        // below for the same reason.
        if (j == source.column)
            continue;
        int match = -1;
        for (int k = 0; k < target_names.size(); ++k) {
            if (k != target.column && target_names[k] == sourceNames[j]) {
                match = k;
                break;
            }
        }
        // A source column that has a match is never appended, even when map_matching is off. With
        // both flags on, compared column 0 on each side, source names id, name, city and target
        // names id, name, the map is (1, 1), (2, 2), and city is appended.
        if (match >= 0) {
            if (map_matching)
                map.emplace_back(j, match);
        } else if (add_missing) {
            target_names << sourceNames[j];
            map.emplace_back(j, int(target_names.size()) - 1);
        }
    }
    return map;
}

// Inserts the appended columns after the last visible column and names them in row 0.
void appendNamedColumns(TableEditStep& step, const Side& target, const QStringList& target_names)
{
    // The names beyond the current column count are the new columns. With 3 columns and 5 names,
    // two are inserted after column 2 and named in cells (0, 3) and (0, 4).
    const int columns = target.model->columnCountModel();
    const int added = int(target_names.size()) - columns;
    if (added <= 0)
        return;
    if (columns > 0)
        step.insertLines(Axis::Column, Range(0, columns - 1, IndexModel), added, false);
    RangeVector names;
    for (int k = columns; k < target_names.size(); ++k) {
        Range cell(0, k, IndexModel);
        cell.value = target_names[k];
        names.ranges.push_back(std::move(cell));
    }
    step.setCells(std::move(names), false);
}

} // namespace

Side CompareReconcileEdits::side(TableModel* model, const CompareColumnsSource& source)
{
    return Side{model, source.column, source.header_rows};
}

CompareReconcileEdits::Options CompareReconcileEdits::options(const CompareColumnsConfig& config)
{
    return Options{config.case_sensitive, config.trim_whitespace};
}

// The other methods rely on this before they read a cell: it covers a null model and a column
// index outside the table as it is now.
bool CompareReconcileEdits::hasColumn(const Side& side)
{
    return side.model && side.column >= 0 && side.column < side.model->columnCountModel();
}

// Returns visible rows in ascending order, header rows left out. One value can match several rows,
// and an unusable column or an empty list gives no rows.
std::vector<int> CompareReconcileEdits::matchingRows(const Side& side, const QStringList& values,
                                                     const Options& options)
{
    std::vector<int> rows;
    if (!hasColumn(side) || values.isEmpty())
        return rows;
    const QSet<QString> set = valueSet(values, options);
    const int count = side.model->rowCountModel();
    for (int row = firstDataRow(side); row < count; ++row)
        if (set.contains(normalised(cellText(side.model, row, side.column), options)))
            rows.push_back(row);
    return rows;
}

TableEditStep CompareReconcileEdits::removeRows(const Side& side, const QStringList& values, const Options& options)
{
    TableEditStep step;
    const std::vector<int> rows = matchingRows(side, values, options);
    if (rows.empty())
        return step;
    // The step takes rows of the underlying table, not visible ones. The mapping need not keep
    // their order, so they are sorted, and duplicates are dropped so that no row is listed twice.
    std::vector<int> raw = side.model->rowsModelToRaw(rows);
    std::sort(raw.begin(), raw.end());
    raw.erase(std::unique(raw.begin(), raw.end()), raw.end());
    step.removeRows(std::move(raw));
    return step;
}

RangeVector CompareReconcileEdits::matchingCells(const Side& side, const QStringList& values, const Options& options)
{
    RangeVector cells;
    for (int row : matchingRows(side, values, options))
        cells.ranges.emplace_back(row, side.column, IndexModel);
    // front() must not be called on an empty vector, which is what no match leaves.
    if (!cells.ranges.empty())
        cells.ranges.front().is_relative = true;
    return cells;
}

// Adds one row per value at the end of the target, in list order: with 10 rows and 2 values, they
// become rows 10 and 11. Other columns are filled from the source row that holds the value.
TableEditStep CompareReconcileEdits::addValues(const Side& target, const Side& source, const QStringList& values,
                                               bool merge_all_columns, bool add_missing_columns, const Options& options)
{
    TableEditStep step;
    if (!hasColumn(target) || values.isEmpty())
        return step;
    TableModel* model = target.model;
    const int rowsBefore = model->rowCountModel();
    QStringList targetNames = targetColumnNames(model);
    std::vector<std::pair<int, int>> map;
    // columnMap extends targetNames, from which appendNamedColumns then works out the new columns,
    // so it has to run first. Without a usable source column the values are still added, just
    // alone. With only add_missing_columns set, matching columns stay empty in the new rows.
    if ((merge_all_columns || add_missing_columns) && hasColumn(source))
        map = columnMap(source, target, targetNames, merge_all_columns, add_missing_columns);

    appendNamedColumns(step, target, targetNames);
    // The new rows go after the last one, so this needs at least one row to exist.
    if (rowsBefore > 0)
        step.insertLines(Axis::Row, Range(rowsBefore - 1, target.column, IndexModel), int(values.size()), false);

    RangeVector cells;
    for (int i = 0; i < values.size(); ++i) {
        Range cell(rowsBefore + i, target.column, IndexModel);
        // The value is written as listed, not in its normalised form, which serves for matching
        // only.
        cell.value = values[i];
        cells.ranges.push_back(std::move(cell));
    }
    // Building the row index reads the whole compared column of the source, so it is done only
    // when there are columns to copy.
    if (!map.empty()) {
        const QHash<QString, int> sourceRows = rowsByKey(source, options);
        for (int i = 0; i < values.size(); ++i) {
            const auto found = sourceRows.constFind(normalised(values[i], options));
            // A value the source does not hold keeps its new row, with only the compared column
            // filled.
            if (found == sourceRows.constEnd())
                continue;
            for (const auto& [j, k] : map) {
                Range cell(rowsBefore + i, k, IndexModel);
                cell.value = cellText(source.model, *found, j);
                cells.ranges.push_back(std::move(cell));
            }
        }
    }
    step.setCells(std::move(cells), false);
    return step;
}

// Adds no rows: for each value held by both sides, the mapped cells of its source row are written
// to its target row. Where a value occurs several times, the last row of each side is used.
TableEditStep CompareReconcileEdits::mergeColumns(const Side& source, const Side& target, const QStringList& values,
                                                  bool add_missing_columns, const Options& options)
{
    TableEditStep step;
    if (!hasColumn(source) || !hasColumn(target) || values.isEmpty())
        return step;
    TableModel* model = target.model;
    // Taken before any column is appended, as it later separates existing columns from new ones.
    const int columnsBefore = model->columnCountModel();
    QStringList targetNames = targetColumnNames(model);
    const std::vector<std::pair<int, int>> map =
        columnMap(source, target, targetNames, true, add_missing_columns);
    // An empty map also means no name was appended, so there is nothing to record.
    if (map.empty())
        return step;

    appendNamedColumns(step, target, targetNames);
    const QHash<QString, int> sourceRows = rowsByKey(source, options);
    const QHash<QString, int> targetRows = rowsByKey(target, options);
    RangeVector existing; // cells of columns the target had: their stored bytes come back on undo
    RangeVector appended;
    for (const QString& value : values) {
        const QString key = normalised(value, options);
        const auto from = sourceRows.constFind(key);
        const auto to = targetRows.constFind(key);
        if (from == sourceRows.constEnd() || to == targetRows.constEnd())
            continue;
        // With 4 columns before, a cell in column 2 goes to the existing ones and a cell in column
        // 4 to the appended ones, since the two groups are recorded differently for undo.
        for (const auto& [j, k] : map) {
            Range cell(*to, k, IndexModel);
            cell.value = cellText(source.model, *from, j);
            (k < columnsBefore ? existing : appended).ranges.push_back(std::move(cell));
        }
    }
    // Appended columns alone are enough to keep the step, even if no value was found on both
    // sides.
    if (existing.ranges.empty() && appended.ranges.empty() && targetNames.size() == columnsBefore)
        return TableEditStep();
    // The old cells are read as stored (a NUL and its tail, bytes of no character); the
    // appended columns do not exist yet and were empty.
    if (!existing.ranges.empty())
        step.setCells(std::move(existing), true);
    if (!appended.ranges.empty())
        step.setCells(std::move(appended), false);
    return step;
}
