// Reading and writing the values that ranges carry, and cutting ranges into cells or
// intervals of whole lines.

#include "model/TableModel.h"

#include "core/IndexLists.h"

#include <algorithm>

// Fills the range in place from the table's present content: fill_a writes the value fields,
// fill_b the previous-value fields, and both read the same cells. Model indices go through getData
// with the model's counts, any other type through getDataRaw with the raw counts. Bits left false
// keep what the range already stored.
void TableModel::fetchRangeValues(Range& range, bool fill_a, bool fill_b) const
{
    if (!fill_a && !fill_b)
        return;
    const bool header = range.index_type == IndexHeader;
    // Must come before the model flag is taken: a header range is read as a model range after
    // this.
    if (header)
        range = rangeToModel(std::move(range));
    const bool model = range.index_type == IndexModel;
    const int rows = model ? rowCount() : rowCountRaw();
    const int cols = model ? columnCount() : columnCountRaw();
    const auto read = [&](int r, int c) { return model ? table_data.getData(r, c) : table_data.getDataRaw(r, c); };
    // Walks the columns of row1 when alongRow is set, otherwise the rows of col1. The end is
    // exclusive, so entry i belongs to line from + i: with col1 = 2 and end = 5 the list holds
    // columns 2, 3 and 4.
    const auto fillList = [&](std::vector<QVariant>& list, bool alongRow) {
        list.clear();
        const int from = alongRow ? range.col1 : range.row1;
        const int end = alongRow ? rangeSpanEnd(range.col2, cols) : rangeSpanEnd(range.row2, rows);
        // A range that starts past the table gives end below from. Cast to size_t, that negative
        // difference would become a huge reservation, so the list just stays empty.
        if (end > from)
            list.reserve(std::size_t(end - from));
        for (int i = from; i < end; ++i)
            list.push_back(alongRow ? read(range.row1, i) : read(i, range.col1));
    };
    const auto fillGrid = [&](std::vector<std::vector<QVariant>>& grid) {
        grid.clear();
        const int rowEnd = rangeSpanEnd(range.row2, rows);
        const int colEnd = rangeSpanEnd(range.col2, cols);
        for (int r = range.row1; r < rowEnd; ++r) {
            // The line is added before its cells are read, so grid[i] stands for row1 + i even
            // when no column falls inside the range.
            grid.emplace_back();
            auto& line = grid.back();
            for (int c = range.col1; c < colEnd; ++c)
                line.push_back(read(r, c));
        }
    };

    switch (range.kind) {
    case RangeKind::Cell:
        if (fill_a)
            range.value = read(range.row1, range.col1);
        if (fill_b)
            range.previous_value = read(range.row1, range.col1);
        break;
    case RangeKind::Row:
    case RangeKind::Column:
        if (fill_a)
            fillList(range.values, range.kind == RangeKind::Row);
        if (fill_b)
            fillList(range.previous_values, range.kind == RangeKind::Row);
        break;
    case RangeKind::Block:
        if (fill_a)
            fillGrid(range.block_values);
        if (fill_b)
            fillGrid(range.previous_block_values);
        break;
    default:
        break;
    }
    // Back to header numbers, so the caller's range leaves with the index type it came with.
    if (header)
        range = rangeToHeader(std::move(range));
}

void TableModel::fetchRangesValues(RangeVector& ranges, bool fill_a, bool fill_b) const
{
    if (!fill_a && !fill_b)
        return;
    for (Range& range : ranges.ranges)
        fetchRangeValues(range, fill_a, fill_b);
}

// A skip with -1 as its row or column means that nothing is skipped. A range equal to skip is
// passed over whole; for the others skip goes along, and setRangeValues leaves out that single
// cell.
void TableModel::setRangesValues(RangeVector& ranges, bool use_b, Range skip, bool through_model)
{
    const bool skipValid = skip.row1 != -1 && skip.col1 != -1;
    for (Range& range : ranges.ranges) {
        if (skipValid && range == skip)
            continue;
        setRangeValues(range, use_b, skip, through_model);
    }
}

// Writes the stored values back: the previous ones with use_b, as for an undo, otherwise the new
// ones. For rows, columns and blocks the stored entries go first, and the rest of the range up to
// its end then takes the fill value. A header range is worked on in model indices and converted
// back at the end.
void TableModel::setRangeValues(Range& range, bool use_b, Range skip, bool through_model)
{
    const bool header = range.index_type == IndexHeader;
    if (header)
        range = rangeToModel(std::move(range));
    const bool model = range.index_type == IndexModel;
    const bool skipValid = skip.row1 != -1 && skip.col1 != -1;

    // The single way to a cell for every kind of range. The skip cell is compared with r and c as
    // they are after the header conversion, so it has to be given in that same index space.
    const auto write = [&](int r, int c, const QVariant& value) {
        if (skipValid && r == skip.row1 && c == skip.col1)
            return;
        if (through_model) {
            if (model)
                setData(index(r, c), value, Qt::EditRole);
            else
                setDataRaw(index(r, c), value);
        } else if (model) {
            // The direct route stores text: an invalid QVariant, such as a missing previous value,
            // arrives as an empty string.
            table_data.setData(r, c, value.toString());
        } else {
            table_data.setDataRaw(r, c, value.toString(), false);
        }
    };
    // Appends just enough rows for row1 to exist: with 10 rows and row1 = 12 it inserts 3 at
    // position 10, which makes row 12 the last one. growCols does the same for col1.
    const auto growRows = [&] {
        if (range.row1 >= rowCount())
            insertRows(rowCount(), range.row1 - rowCount() + 1);
    };
    const auto growCols = [&] {
        if (range.col1 >= columnCount())
            insertColumns(columnCount(), range.col1 - columnCount() + 1);
    };
    // Cells past the stored values take value A on redo. On undo they take value B (empty for
    // every fetched range), so an undo never writes the redo's text where nothing was before.
    const QVariant& fill = use_b ? range.previous_value : range.value;

    switch (range.kind) {
    case RangeKind::Cell:
        // Tested before the growth, because write would also drop this cell but only after lines
        // had been inserted for it.
        if (skipValid && range == skip)
            break;
        growRows();
        growCols();
        write(range.row1, range.col1, use_b ? range.previous_value : range.value);
        break;
    case RangeKind::Row: {
        growRows();
        // Entry i belongs to column col1 + i. Flagged columns are stepped over without shifting
        // the entries after them, so they keep their content and the others stay aligned.
        const auto& list = use_b ? range.previous_values : range.values;
        const int end = rangeSpanEnd(range.col2, columnCount());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int c = range.col1 + int(i);
            if (!containsIndex(range.flagged_cols, c))
                write(range.row1, c, list[i]);
        }
        // Continues where the list stopped: col1 = 2 with three stored values covers columns 2 to
        // 4, so an end of 7 leaves 5 and 6 to be filled.
        for (int c = range.col1 + int(list.size()); c < end; ++c)
            if (!containsIndex(range.flagged_cols, c))
                write(range.row1, c, fill);
        break;
    }
    case RangeKind::Column: {
        growCols();
        const auto& list = use_b ? range.previous_values : range.values;
        const int end = rangeSpanEnd(range.row2, rowCount());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int r = range.row1 + int(i);
            if (!containsIndex(range.flagged_rows, r))
                write(r, range.col1, list[i]);
        }
        for (int r = range.row1 + int(list.size()); r < end; ++r)
            if (!containsIndex(range.flagged_rows, r))
                write(r, range.col1, fill);
        break;
    }
    case RangeKind::Block: {
        const auto& grid = use_b ? range.previous_block_values : range.block_values;
        for (std::size_t i = 0; i < grid.size(); ++i)
            for (std::size_t j = 0; j < grid[i].size(); ++j)
                write(range.row1 + int(i), range.col1 + int(j), grid[i][j]);
        const int rowEnd = rangeSpanEnd(range.row2, rowCount());
        const int colEnd = rangeSpanEnd(range.col2, columnCount());
        for (int r = range.row1; r < rowEnd; ++r) {
            const std::size_t i = std::size_t(r - range.row1);
            // Stored lines may differ in length or be absent, so the covered width is found per
            // row. With col1 = 1, colEnd = 5 and a stored line of three values, only column 4 is
            // filled; a row without a stored line gets columns 1 to 4.
            const int covered = i < grid.size() ? int(grid[i].size()) : 0;
            for (int c = range.col1 + covered; c < colEnd; ++c)
                write(r, c, fill);
        }
        break;
    }
    default:
        break;
    }
    if (header)
        range = rangeToHeader(std::move(range));
}

// Cuts ranges into single cells, each with its share of the stored values, and appends them to out
// without clearing it. The pieces are labelled as model indices and clipped by the model's counts,
// so rows, columns and blocks must come in as model ranges; a cell is copied with its own index
// type.
void TableModel::fitTargetRanges(RangeVector& out, const RangeVector& ranges) const
{
    const int rows = rowCountModel();
    const int cols = columnCountModel();
    // Ranges may carry fewer values than they span, or none; the cells beyond get an invalid
    // QVariant.
    const auto at = [](const std::vector<QVariant>& list, int i) {
        return i >= 0 && std::size_t(i) < list.size() ? list[std::size_t(i)] : QVariant();
    };
    for (const Range& range : ranges.ranges) {
        switch (range.kind) {
        case RangeKind::Cell:
            out.ranges.push_back(range);
            break;
        case RangeKind::Row:
            for (int c = range.col1; c < rangeSpanEnd(range.col2, cols); ++c) {
                Range cell(range.row1, c, IndexModel);
                cell.value = at(range.values, c - range.col1);
                cell.previous_value = at(range.previous_values, c - range.col1);
                // At most one piece inherits the relative mark: with col1 = 3 and an offset of 2
                // it is the cell in column 5.
                cell.is_relative = range.is_relative && c - range.col1 == range.relative_offset;
                out.ranges.push_back(std::move(cell));
            }
            break;
        case RangeKind::Column:
            for (int r = range.row1; r < rangeSpanEnd(range.row2, rows); ++r) {
                Range cell(r, range.col1, IndexModel);
                cell.value = at(range.values, r - range.row1);
                cell.previous_value = at(range.previous_values, r - range.row1);
                cell.is_relative = range.is_relative && r - range.row1 == range.relative_offset;
                out.ranges.push_back(std::move(cell));
            }
            break;
        case RangeKind::Block:
            for (int r = range.row1; r < rangeSpanEnd(range.row2, rows); ++r) {
                const std::size_t i = std::size_t(r - range.row1);
                for (int c = range.col1; c < rangeSpanEnd(range.col2, cols); ++c) {
                    Range cell(r, c, IndexModel);
                    // The helper guards the position inside a line, not the line itself, so a grid
                    // with too few lines is caught here.
                    if (i < range.block_values.size())
                        cell.value = at(range.block_values[i], c - range.col1);
                    if (i < range.previous_block_values.size())
                        cell.previous_value = at(range.previous_block_values[i], c - range.col1);
                    cell.is_relative = range.is_relative && int(i) == range.relative_row_offset &&
                                       c - range.col1 == range.relative_col_offset;
                    out.ranges.push_back(std::move(cell));
                }
            }
            break;
        default:
            break;
        }
    }
}

// Joins the groups in order. Since out is emptied first, it must not be one of the groups.
void TableModel::rangesFromBlocks(const std::vector<RangeVector>& groups, RangeVector& out) const
{
    out.ranges.clear();
    for (const RangeVector& group : groups)
        out.ranges.insert(out.ranges.end(), group.ranges.begin(), group.ranges.end());
}

// Gathers the column intervals of all ranges, in the index space that target names, and merges
// them once at the end. Both numbers of a pair are inclusive.
std::vector<std::pair<int, int>> TableModel::getRawColBlocks(const RangeVector& ranges, int target) const
{
    std::vector<std::pair<int, int>> all;
    for (const Range& range : ranges.ranges) {
        auto part = getRawColBlocksOfRange(range, target);
        all.insert(all.end(), part.begin(), part.end());
    }
    return mergeIndexPairs(std::move(all));
}

std::vector<std::pair<int, int>> TableModel::getRawRowBlocks(const RangeVector& ranges, int target) const
{
    std::vector<std::pair<int, int>> all;
    for (const Range& range : ranges.ranges) {
        auto part = getRawRowBlocksOfRange(range, target);
        all.insert(all.end(), part.begin(), part.end());
    }
    return mergeIndexPairs(std::move(all));
}

std::vector<std::pair<int, int>> TableModel::getRawColBlocksOfRange(const Range& range, int target) const
{
    return lineBlocksOfRange(Axis::Column, range, target);
}

std::vector<std::pair<int, int>> TableModel::getRawRowBlocksOfRange(const Range& range, int target) const
{
    return lineBlocksOfRange(Axis::Row, range, target);
}

// Shared by rows and columns. Raw targets are reached from header numbers by way of model indices,
// and one model interval can become several raw ones because hidden lines lie between. A raw range
// going to model indices gives one interval.
std::vector<std::pair<int, int>> TableModel::lineBlocksOfRange(Axis axis, const Range& range, int target) const
{
    const bool rows = axis == Axis::Row;
    // A cell, and a row range for rows (a column range for columns), spans one line.
    const bool single = range.kind == RangeKind::Cell || range.kind == (rows ? RangeKind::Row : RangeKind::Column);
    int first = rows ? range.row1 : range.col1;
    int last = single ? first : (rows ? range.row2 : range.col2);
    int type = range.index_type;
    if (type == target)
        return {{first, last}};
    if (type == IndexHeader && target == IndexRaw) {
        // Header numbers are shifted raw numbers: both ends go to model indices first.
        const Range model = rangeToModel(range);
        first = rows ? model.row1 : model.col1;
        if (single) {
            last = first;
        } else if (last != RangeOpenEnd) {
            // The conversion result is read at row1 and col1, so the far corner is put there in a
            // copy and converted as if it were a start.
            Range far = range;
            far.row1 = range.row2;
            far.col1 = range.col2;
            const Range farModel = rangeToModel(far);
            last = rows ? farModel.row1 : farModel.col1;
        }
        // Lets the next branch finish the way from model to raw.
        type = IndexModel;
    }
    const auto toRaw = [&](int m) {
        return rows ? table_data.rawRowFromModelRow(m) : table_data.rawColFromModelCol(m);
    };
    if (type == IndexModel && target == IndexRaw) {
        const int rawFirst = toRaw(first);
        if (single || first == last)
            return {{rawFirst, rawFirst}};
        // An open end stays open; callers pass closed ends or ranges in the target space.
        const int rawLast = last == RangeOpenEnd ? last : toRaw(last);
        // Equal distances mean that no hidden line lies between the ends, so model 2 to 5 at raw 4
        // to 7 is one piece and the hidden list need not be fetched.
        if (rawLast - rawFirst == last - first)
            return {{rawFirst, rawLast}};
        std::vector<int> hidden;
        if (rows)
            table_data.getHiddenRows(&hidden);
        else
            table_data.getHiddenCols(&hidden);
        std::vector<std::pair<int, int>> pieces;
        int start = rawFirst;
        for (auto it = std::lower_bound(hidden.begin(), hidden.end(), rawFirst); it != hidden.end() && *it <= rawLast;
             ++it) {
            // Fails for a hidden line directly after another one, which would otherwise produce a
            // piece that ends before it starts.
            if (start <= *it - 1)
                pieces.emplace_back(start, *it - 1);
            start = *it + 1;
        }
        if (start <= rawLast)
            pieces.emplace_back(start, rawLast);
        return mergeIndexPairs(std::move(pieces));
    }
    if (type == IndexRaw && target == IndexModel) {
        const auto toModel = [&](int r) {
            return rows ? table_data.modelRowFromRawRow(r, false) : table_data.modelColFromRawCol(r, false);
        };
        // Mapping the two ends is enough, as hidden lines have no model index: raw 2 to 8 with 4
        // and 5 hidden, and nothing hidden before, becomes 2 to 6.
        return {{toModel(first), toModel(last)}};
    }
    // Other conversions give no interval, so such a range adds nothing to a merged list.
    return {};
}
