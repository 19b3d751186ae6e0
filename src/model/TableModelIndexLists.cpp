// Extremes of range lists, the rows and columns they cover, and column titles and labels.

#include "model/TableModel.h"

#include "core/References.h"
#include "core/TableLimits.h"

#include <algorithm>
#include <climits>

namespace {

// Finds the outermost rows and columns of range lists, lists the lines that ranges cover, converts
// indices between model, raw and header numbering, and builds column titles and labels. Covered
// lines are gathered in the numbering of the ranges, converted to the requested one, then sorted
// and freed of duplicates. The selection methods feed the current selection into the same code.
// Titles are read from a header row of the data, while labels are made from the column's letters
// or number.
bool isShape(const Range& r)
{
    return r.kind >= RangeKind::Cell && r.kind <= RangeKind::Block;
}

} // namespace

// Sorts the caller's list by first row as a side effect. Without a cell, row, column or block the
// result is INT_MAX, so check for it before using the value as an index.
int TableModel::findTopRow(RangeVector& ranges) const
{
    std::stable_sort(ranges.ranges.begin(), ranges.ranges.end(), compareRangesByFirstRow);
    int top = INT_MAX;
    for (const Range& r : ranges.ranges)
        if (isShape(r))
            top = std::min(top, r.row1);
    return top;
}

// Cells and row ranges count with their own row, columns and blocks with their far row, limited to
// the last row of the table. A cell in row 4 and a block reaching to row 20 give 9 in a table of
// ten rows. If nothing counts the result is 0, which cannot be told from row 0.
int TableModel::findBottomRow(RangeVector& ranges, bool ignore_columns_and_blocks) const
{
    std::stable_sort(ranges.ranges.begin(), ranges.ranges.end(), compareRangesByFirstRow);
    const int last = rowCountModel() - 1;
    int bottom = 0;
    for (const Range& r : ranges.ranges) {
        if (r.kind == RangeKind::Cell || r.kind == RangeKind::Row)
            bottom = std::max(bottom, r.row1);
        else if ((r.kind == RangeKind::Column || r.kind == RangeKind::Block) && !ignore_columns_and_blocks)
            bottom = std::max(bottom, std::min(r.row2, last));
    }
    return bottom;
}

int TableModel::findLeftmostCol(RangeVector& ranges) const
{
    // An empty list is filled with the current selection, and the caller's list keeps it
    // afterwards; findTopRow has no such fallback.
    if (ranges.ranges.empty())
        ranges = selection;
    std::stable_sort(ranges.ranges.begin(), ranges.ranges.end(), compareRangesByFirstCol);
    int left = INT_MAX;
    for (const Range& r : ranges.ranges)
        if (isShape(r))
            left = std::min(left, r.col1);
    return left;
}

// The column counterpart of findBottomRow: row ranges and blocks reach to their far column,
// limited to the last one, unless they are to be ignored.
int TableModel::findRightmostCol(RangeVector& ranges, bool ignore_rows_and_blocks) const
{
    std::stable_sort(ranges.ranges.begin(), ranges.ranges.end(), compareRangesByFirstCol);
    const int last = columnCountModel() - 1;
    int right = 0;
    for (const Range& r : ranges.ranges) {
        if (r.kind == RangeKind::Cell || r.kind == RangeKind::Column)
            right = std::max(right, r.col1);
        else if ((r.kind == RangeKind::Row || r.kind == RangeKind::Block) && !ignore_rows_and_blocks)
            right = std::max(right, std::min(r.col2, last));
    }
    return right;
}

int TableModel::findTopRowOfSelection() const
{
    // findTopRow reorders the list it gets, and the selection has to keep its order.
    RangeVector copy = selection;
    return findTopRow(copy);
}

int TableModel::findLeftmostColOfSelection() const
{
    RangeVector copy = selection;
    return findLeftmostCol(copy);
}

// Fills out with the sorted, unique lines that the ranges cover on one axis, in the requested
// index type. Earlier contents of out are discarded.
void TableModel::getLinesInRanges(Axis axis, std::vector<int>& out, const RangeVector& ranges, int index_type) const
{
    const bool rows = axis == Axis::Row;
    std::vector<int> lines;
    for (const Range& r : ranges.ranges) {
        if (!isShape(r))
            continue;
        // A cell, and a row range for rows (a column range for columns), gives one line.
        const bool single = r.kind == RangeKind::Cell || r.kind == (rows ? RangeKind::Row : RangeKind::Column);
        const int first = rows ? r.row1 : r.col1;
        if (single) {
            lines.push_back(first);
            continue;
        }
        const bool model = r.index_type == IndexModel;
        const int count = rows ? (model ? rowCountModel() : rowCountRaw())
                               : (model ? columnCountModel() : columnCountRaw());
        // Limited to the table in the range's own numbering, so an end past the last line does not
        // produce lines that do not exist. A range that starts beyond the end adds nothing.
        const int last = std::min(rows ? r.row2 : r.col2, count - 1);
        for (int i = first; i <= last; ++i)
            lines.push_back(i);
    }
    if (!ranges.ranges.empty()) {
        // The type of the first range is applied to all collected lines, so the ranges in one list
        // must share an index type.
        const int from = ranges.ranges.front().index_type;
        std::vector<int> converted;
        if (rows)
            convertRowIndexes(converted, std::move(lines), index_type, from);
        else
            convertColIndexes(converted, std::move(lines), index_type, from);
        lines = std::move(converted);
    }
    out.clear();
    sortedUniqueIndexes(out, lines);
}

void TableModel::getColsInRanges(std::vector<int>& out, RangeVector ranges, int index_type) const
{
    getLinesInRanges(Axis::Column, out, ranges, index_type);
}

void TableModel::getRowsInRanges(std::vector<int>& out, RangeVector ranges, int index_type) const
{
    getLinesInRanges(Axis::Row, out, ranges, index_type);
}

std::vector<int> TableModel::colsInRanges(RangeVector ranges, int index_type) const
{
    std::vector<int> out;
    getColsInRanges(out, std::move(ranges), index_type);
    return out;
}

void TableModel::getSelectedCols(std::vector<int>& out, int index_type, bool include_pending_block) const
{
    RangeVector ranges = selection;
    // Both corners must be set for a selection still being dragged to count. They may come in
    // either order: columns 5 and 2 add 2, 3, 4 and 5. Columns that are already selected are
    // merged later.
    if (include_pending_block && start_corner.col1 >= 0 && pending_selection_corner.col1 >= 0) {
        const int from = std::min(start_corner.col1, pending_selection_corner.col1);
        const int to = std::max(start_corner.col1, pending_selection_corner.col1);
        for (int c = from; c <= to; ++c)
            ranges.ranges.push_back(Range(c, RangeKind::Column, IndexModel));
    }
    getColsInRanges(out, std::move(ranges), index_type);
}

std::vector<int> TableModel::selectedCols(int index_type, bool include_pending_block) const
{
    std::vector<int> out;
    getSelectedCols(out, index_type, include_pending_block);
    return out;
}

void TableModel::getSelectedRows(std::vector<int>& out, int index_type) const
{
    getRowsInRanges(out, selection, index_type);
}

// Converts each index on its own, so order, length and duplicates are preserved. Raw indices are
// the hub: header to model and model to header both pass through them.
void TableModel::convertIndexes(Axis axis, std::vector<int>& out, std::vector<int> indexes, int to_type,
                                int from_type) const
{
    const bool rows = axis == Axis::Row;
    const int first = rows ? first_row_index : first_col_index;
    const auto modelToRaw = [&](int m) { return rows ? table_data.rawRowFromModelRow(m) : table_data.rawColFromModelCol(m); };
    const auto rawToModel = [&](int r) {
        return rows ? table_data.modelRowFromRawRow(r, false) : table_data.modelColFromRawCol(r, false);
    };
    const auto headerToRaw = [&](int h) { return h == INT_MIN ? 0 : rawFromHeaderIndex(h, first); };
    const auto rawToHeader = [&](int r) { return r == -1 ? INT_MIN : headerFromRawIndex(r, first); };
    if (to_type != from_type) {
        for (int& i : indexes) {
            if (from_type == IndexModel && to_type == IndexRaw)
                i = modelToRaw(i);
            else if (from_type == IndexHeader && to_type == IndexRaw)
                i = headerToRaw(i);
            else if (from_type == IndexRaw && to_type == IndexModel)
                i = rawToModel(i);
            else if (from_type == IndexHeader && to_type == IndexModel)
                i = rawToModel(headerToRaw(i));
            else if (from_type == IndexRaw && to_type == IndexHeader)
                i = rawToHeader(i);
            else if (from_type == IndexModel && to_type == IndexHeader)
                i = rawToHeader(modelToRaw(i));
        }
    }
    out = std::move(indexes);
}

void TableModel::convertColIndexes(std::vector<int>& out, std::vector<int> indexes, int to_type, int from_type) const
{
    convertIndexes(Axis::Column, out, std::move(indexes), to_type, from_type);
}

void TableModel::convertRowIndexes(std::vector<int>& out, std::vector<int> indexes, int to_type, int from_type) const
{
    convertIndexes(Axis::Row, out, std::move(indexes), to_type, from_type);
}

QStringList TableModel::getHeaderRowValues() const
{
    QStringList out;
    // A negative count is raised to 0 first, since it would turn into a huge size when cast.
    std::vector<int> all(std::size_t(std::max(columnCountModel(), 0)));
    for (std::size_t c = 0; c < all.size(); ++c)
        all[c] = int(c);
    fillColumnTitles(out, std::move(all));
    return out;
}

QStringList TableModel::getColumnLabels() const
{
    // With a decimal comma the two separators change places, so the point groups the thousands.
    const bool comma = number_format == COMMA_DECIMAL;
    QStringList out;
    const int cols = columnCountModel();
    out.reserve(cols);
    for (int c = 0; c < cols; ++c) {
        // Letters follow the visible position, as the column header shows them.
        if (cols_as_letters)
            out << columnNumberToLetters(c);
        else
            out << formatInteger(colModelToHeader(c), true, comma ? ',' : '.', comma ? '.' : ',');
    }
    return out;
}

QString TableModel::getColumnTitle(int col) const
{
    if (col < 0)
        return QString();
    QString out;
    fillColumnTitle(out, col);
    return out;
}

// out keeps its previous text when the table has no header row to read from.
void TableModel::fillColumnTitle(QString& out, int col) const
{
    QStringList titles;
    fillColumnTitles(titles, {col});
    if (!titles.isEmpty())
        out = titles.front();
}

QStringList TableModel::getColumnTitles(std::vector<int> cols) const
{
    QStringList out;
    fillColumnTitles(out, std::move(cols));
    return out;
}

void TableModel::fillColumnTitles(QStringList& out, std::vector<int> cols) const
{
    // The last header row, or row 0 when fewer than two are declared.
    const int headerRow = num_header_rows >= 2 ? num_header_rows - 1 : 0;
    // Returns before clearing, so a list that already holds titles keeps them when the table is
    // too short.
    if (rowCountModel() <= headerRow)
        return;
    out.clear();
    out.reserve(int(cols.size()));
    for (int c : cols)
        out << table_data.getData(headerRow, c).toString();
}
