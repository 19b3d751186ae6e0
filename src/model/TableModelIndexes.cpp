// Conversions between the raw, model and header index spaces.

#include "model/TableModel.h"

#include "core/TableLimits.h"

#include <climits>
#include <stdexcept>

namespace {

// Translates row and column numbers, singly, in lists or as ranges, between the raw, model and
// header index spaces. Raw is the hub: table_data maps between raw and model, the first row or
// column number maps between raw and header, and so model and header meet by way of raw. A raw -1
// has no header number and becomes INT_MIN. The functions that accept a range in more than one
// space pick their path by its index_type and retag what they convert.
int rawToHeader(int raw, int first) { return raw == -1 ? INT_MIN : headerFromRawIndex(raw, first); }
int headerToRaw(int header, int first) { return header == INT_MIN ? 0 : rawFromHeaderIndex(header, first); }

} // namespace

std::vector<int> TableModel::colsModelToRaw(std::vector<int> cols) const
{
    for (int& c : cols)
        c = table_data.rawColFromModelCol(c);
    return cols;
}

std::vector<int> TableModel::rowsModelToRaw(std::vector<int> rows) const
{
    for (int& r : rows)
        r = table_data.rawRowFromModelRow(r);
    return rows;
}

// INT_MIN, not -1, marks a column without a header number in the result.
int TableModel::colModelToHeader(int col) const
{
    return rawToHeader(table_data.rawColFromModelCol(col), first_col_index);
}

int TableModel::rowModelToHeader(int row) const
{
    return rawToHeader(table_data.rawRowFromModelRow(row), first_row_index);
}

std::vector<int> TableModel::colsModelToHeader(std::vector<int> cols) const
{
    for (int& c : cols)
        c = colModelToHeader(c);
    return cols;
}

std::vector<int> TableModel::rowsModelToHeader(std::vector<int> rows) const
{
    for (int& r : rows)
        r = rowModelToHeader(r);
    return rows;
}

std::vector<int> TableModel::colsRawToHeader(std::vector<int> cols) const
{
    for (int& c : cols)
        c = rawToHeader(c, first_col_index);
    return cols;
}

std::vector<int> TableModel::rowsRawToHeader(std::vector<int> rows) const
{
    for (int& r : rows)
        r = rawToHeader(r, first_row_index);
    return rows;
}

// Goes from header to raw to model. The false asks table_data not to put the nearest shown column
// in place of a hidden one.
std::vector<int> TableModel::colsHeaderToModel(std::vector<int> cols) const
{
    for (int& c : cols)
        c = table_data.modelColFromRawCol(headerToRaw(c, first_col_index), false);
    return cols;
}

std::vector<int> TableModel::rowsHeaderToModel(std::vector<int> rows) const
{
    for (int& r : rows)
        r = table_data.modelRowFromRawRow(headerToRaw(r, first_row_index), false);
    return rows;
}

Range TableModel::rangeRawToModel(Range range, bool nearest_if_hidden) const
{
    range.row1 = table_data.modelRowFromRawRow(range.row1, nearest_if_hidden);
    range.col1 = table_data.modelColFromRawCol(range.col1, nearest_if_hidden);
    range.index_type = IndexModel;
    return range;
}

// The caller must know that the range holds header numbers: index_type is overwritten here without
// being read.
Range TableModel::rangeHeaderToRaw(Range range) const
{
    range.row1 = headerToRaw(range.row1, first_row_index);
    range.col1 = headerToRaw(range.col1, first_col_index);
    range.index_type = IndexRaw;
    return range;
}

Range TableModel::rangeRawToHeader(Range range) const
{
    range.row1 = rawToHeader(range.row1, first_row_index);
    range.col1 = rawToHeader(range.col1, first_col_index);
    range.index_type = IndexHeader;
    return range;
}

Range TableModel::rangeToModel(Range range) const
{
    switch (range.index_type) {
    case IndexRaw:
        return rangeRawToModel(std::move(range), false);
    case IndexModel:
        return range;
    case IndexHeader:
        // The header numbering has to come off first, since rangeRawToModel looks its numbers up
        // as raw ones.
        return rangeRawToModel(rangeHeaderToRaw(std::move(range)), false);
    default:
        // A range with any other index type is replaced by a default-built one and not reported.
        return Range();
    }
}

Range TableModel::rangeToRaw(Range range) const
{
    switch (range.index_type) {
    case IndexModel:
        range.row1 = table_data.rawRowFromModelRow(range.row1);
        range.col1 = table_data.rawColFromModelCol(range.col1);
        // The tag has to change with the numbers, or a later conversion would map them a second
        // time.
        range.index_type = IndexRaw;
        return range;
    case IndexHeader:
        return rangeHeaderToRaw(std::move(range));
    default:
        // Raw ranges, and the types no caller passes, stay as they are.
        return range;
    }
}

Range TableModel::rangeToHeader(Range range) const
{
    switch (range.index_type) {
    case IndexRaw:
        return rangeRawToHeader(std::move(range));
    case IndexModel:
        range.row1 = table_data.rawRowFromModelRow(range.row1);
        range.col1 = table_data.rawColFromModelCol(range.col1);
        // The range is still tagged IndexModel at this point; rangeRawToHeader does not read the
        // tag and sets IndexHeader itself.
        return rangeRawToHeader(std::move(range));
    case IndexHeader:
        return range;
    default:
        // Unlike in rangeToModel and rangeToRaw, an unknown index type is an error here.
        throw std::runtime_error("range needs an index type.");
    }
}
