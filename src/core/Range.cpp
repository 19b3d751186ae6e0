/*
 * Implements the geometry of ranges: building them, testing containment, moving, transposing and
 * listing their rows and columns, plus looking up the values they carry. The kind of a range
 * decides which coordinates count, so nearly every operation branches on it first and leaves the
 * others alone. The list functions apply the single-range operations to each element or collect
 * indexes, which sortedUniqueIndexes then puts in order. Sums are formed in 64 bits and clamped to
 * int, because an open end is INT_MAX and adding to it would overflow.
 */
#include "core/Range.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

int clampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// A first coordinate after a move: never below 0.
int movedStart(int start, int delta)
{
    // Moving start 2 by -5 gives 0, not -3.
    return clampToInt(std::max<std::int64_t>(std::int64_t(start) + delta, 0));
}

// A last coordinate after a move: an open end (or one within |delta| of it) stays as
// it is, so that open ranges remain open.
int movedEnd(int end, int delta)
{
    // Widened before negating, since the negation of INT_MIN does not fit an int.
    const std::int64_t magnitude = delta < 0 ? -std::int64_t(delta) : std::int64_t(delta);
    if (end >= std::int64_t(INT_MAX) - magnitude)
        return end;
    // A closed end also stops at 0, so rows 1 to 2 moved by -5 become 0 to 0 and the range never
    // turns inside out.
    return movedStart(end, delta);
}

} // namespace

Range::Range() = default;

// Derives the kind from the corners and relies on the numeric order of RangeKind: one row and one
// column give 0 (Cell), one row and several columns 0 + 1 (Row), several rows and one column 2
// (Column), several of both 2 + 1 (Block).
Range::Range(int row1_, int col1_, int row2_, int col2_, int index_type_)
    : kind((row1_ == row2_ ? RangeKind::Cell : RangeKind::Column) + (col1_ != col2_ ? 1 : 0)),
      index_type(index_type_),
      row1(row1_),
      col1(col1_),
      row2(row2_),
      col2(col2_)
{
}

Range::Range(int row, int col, int index_type_)
    : kind(RangeKind::Cell),
      index_type(index_type_),
      row1(row),
      col1(col),
      row2(row),
      col2(col)
{
}

// Builds a whole line: a Row or Column starts at 0 across its length, and the far end keeps its
// open default.
Range::Range(int index, RangeKind kind_, int index_type_) : kind(kind_), index_type(index_type_)
{
    switch (kind_) {
    case RangeKind::Row:
        row1 = row2 = index;
        col1 = 0;
        break;
    case RangeKind::Column:
        col1 = col2 = index;
        row1 = 0;
        break;
    default:
        // Other kinds start at (index, index), and both of their last coordinates stay open.
        row1 = col1 = index;
        break;
    }
}

Range::Range(RangeKind kind_) : kind(kind_), index_type(IndexNone)
{
    if (kind_ == RangeKind::All)
        row1 = col1 = -1;
}

Range::Range(RangeKind kind_, int index_type_) : kind(kind_), index_type(index_type_) {}

// Compares only the coordinates that the kind uses, so a stale row2 on a Row does not matter. The
// index type is not compared: the same corners in raw and model indices are equal. Two All ranges
// are equal whatever they hold.
bool Range::operator==(const Range& other) const
{
    if (kind != other.kind)
        return false;
    switch (kind) {
    case RangeKind::Cell:
        return row1 == other.row1 && col1 == other.col1;
    case RangeKind::Row:
        return row1 == other.row1 && col1 == other.col1 && col2 == other.col2;
    case RangeKind::Column:
        return col1 == other.col1 && row1 == other.row1 && row2 == other.row2;
    case RangeKind::Block:
        return row1 == other.row1 && col1 == other.col1 && row2 == other.row2 && col2 == other.col2;
    default:
        return true;
    }
}

// Containment goes by kind as well as by coordinates: a Row fits only in a Row or Block and a
// Column only in a Column or Block, even where they span a single cell. An open end is INT_MAX, so
// plain comparisons handle it: an open row is not inside one that ends at column 5.
bool Range::contains(const Range& other) const
{
    switch (other.kind) {
    case RangeKind::Cell:
        // The last coordinates of a Cell may still be open, so only its first ones are compared.
        if (kind == RangeKind::Cell)
            return other.row1 == row1 && other.col1 == col1;
        // A Row's row2 and a Column's col2 are not maintained, so the first coordinate serves as
        // the last one there.
        return other.row1 >= row1 && other.col1 >= col1 && other.row1 <= (kind == RangeKind::Row ? row1 : row2) &&
               other.col1 <= (kind == RangeKind::Column ? col1 : col2);
    case RangeKind::Row:
        if (kind == RangeKind::Row)
            return other.row1 == row1 && other.col1 >= col1 && other.col2 <= col2;
        if (kind == RangeKind::Block)
            return row1 <= other.row1 && other.row1 <= row2 && other.col1 >= col1 && other.col2 <= col2;
        return false;
    case RangeKind::Column:
        if (kind == RangeKind::Column)
            return other.col1 == col1 && other.row1 >= row1 && other.row2 <= row2;
        if (kind == RangeKind::Block)
            return col1 <= other.col1 && other.col1 <= col2 && other.row1 >= row1 && other.row2 <= row2;
        return false;
    case RangeKind::Block:
        return kind == RangeKind::Block && other.row1 >= row1 && other.row2 <= row2 && other.col1 >= col1 &&
               other.col2 <= col2;
    default:
        return false;
    }
}

bool Range::isValid() const
{
    switch (kind) {
    case RangeKind::Cell:
        return row1 >= 0 && col1 >= 0;
    case RangeKind::Row:
        return row1 >= 0;
    case RangeKind::Column:
        return col1 >= 0;
    case RangeKind::Block:
        return true;
    default:
        return false;
    }
}

// Moves the range by the given rows and columns. Only a Cell can be dropped; other kinds are
// pushed against row or column 0 whatever drop_invalid says. Just the coordinates that the kind
// uses are moved: a Row at row 3 moved by 2 has row1 5 while row2 remains 3, so code that reads a
// moved range must go by its kind.
void Range::translate(int d_row, int d_col, bool drop_invalid)
{
    switch (kind) {
    case RangeKind::Cell:
        if (drop_invalid) {
            // Clamped to int but not to 0, because the test below needs to see a negative result.
            row1 = clampToInt(std::int64_t(row1) + d_row);
            col1 = clampToInt(std::int64_t(col1) + d_col);
            // The dropped cell is only marked here; translateRanges removes it from its list.
            if (row1 < 0 || col1 < 0)
                kind = RangeKind::All;
        } else {
            row1 = movedStart(row1, d_row);
            col1 = movedStart(col1, d_col);
        }
        break;
    case RangeKind::Row:
        row1 = movedStart(row1, d_row);
        col1 = movedStart(col1, d_col);
        col2 = movedEnd(col2, d_col);
        break;
    case RangeKind::Column:
        row1 = movedStart(row1, d_row);
        col1 = movedStart(col1, d_col);
        row2 = movedEnd(row2, d_row);
        break;
    case RangeKind::Block:
        row1 = movedStart(row1, d_row);
        col1 = movedStart(col1, d_col);
        row2 = movedEnd(row2, d_row);
        col2 = movedEnd(col2, d_col);
        break;
    default:
        break;
    }
}

// Stores where the cell lies, counted from the range's first coordinates: for a Row over columns 2
// to 6, a cell in column 5 gives offset 3. A Cell needs no offset.
void Range::setRelativeOffset(const Range& cell)
{
    if (!contains(cell)) {
        // The offsets keep their earlier numbers, so they mean something only while is_relative is
        // true.
        is_relative = false;
        return;
    }
    is_relative = true;
    switch (kind) {
    case RangeKind::Row:
        relative_offset = cell.col1 - col1;
        break;
    case RangeKind::Column:
        relative_offset = cell.row1 - row1;
        break;
    case RangeKind::Block:
        relative_row_offset = cell.row1 - row1;
        relative_col_offset = cell.col1 - col1;
        break;
    default:
        break;
    }
}

void Range::assignCoordinates(const Range& other)
{
    kind = other.kind;
    index_type = other.index_type;
    row1 = other.row1;
    col1 = other.col1;
    row2 = other.row2;
    col2 = other.col2;
    is_relative = other.is_relative;
    relative_offset = other.relative_offset;
    relative_row_offset = other.relative_row_offset;
    relative_col_offset = other.relative_col_offset;
    // Assigning a range to itself skips the list copies, which would change nothing.
    if (&other != this) {
        flagged_rows = other.flagged_rows;
        flagged_cols = other.flagged_cols;
        flagged_cells = other.flagged_cells;
    }
}

// Looks the value up in the list that belongs to the kind and falls back to the single value when
// the list has no entry there, so one value can fill a whole range. With a Row from column 2 and
// two values, column 3 gives the second, and column 4 gives the single value. For a Row the row
// argument is not looked at, nor the column for a Column.
QVariant Range::storedValue(int row, int col, bool previous) const
{
    const QVariant& single = previous ? previous_value : value;
    const auto at = [](const std::vector<QVariant>& list, std::int64_t index) -> const QVariant* {
        // Rejects negative offsets before the cast to size_t would turn them into huge indexes.
        if (index < 0 || index >= std::int64_t(list.size()))
            return nullptr;
        return &list[std::size_t(index)];
    };
    const QVariant* found = nullptr;
    switch (kind) {
    case RangeKind::Row:
        found = at(previous ? previous_values : values, std::int64_t(col) - col1);
        break;
    case RangeKind::Column:
        found = at(previous ? previous_values : values, std::int64_t(row) - row1);
        break;
    case RangeKind::Block: {
        const auto& rows = previous ? previous_block_values : block_values;
        const std::int64_t rowOffset = std::int64_t(row) - row1;
        // The row is checked here and the column against that row's own length, so rows may differ
        // in length.
        if (rowOffset >= 0 && rowOffset < std::int64_t(rows.size()))
            found = at(rows[std::size_t(rowOffset)], std::int64_t(col) - col1);
        break;
    }
    default:
        break;
    }
    return found ? *found : single;
}

// The order of the list matters: the same ranges in another order compare as different.
bool RangeVector::operator==(const RangeVector& other) const
{
    return ranges == other.ranges && maxRow == other.maxRow && maxCol == other.maxCol;
}

void registerRangeMetaTypes()
{
    qRegisterMetaType<Range>("Range");
    qRegisterMetaType<Range*>("Range*");
    qRegisterMetaType<RangeVector>("RangeVector");
    qRegisterMetaType<RangeVector*>("RangeVector*");
}
Q_CONSTRUCTOR_FUNCTION(registerRangeMetaTypes)

bool compareRangesByFirstCol(const Range& a, const Range& b)
{
    return a.col1 < b.col1;
}

bool compareRangesByFirstRow(const Range& a, const Range& b)
{
    return a.row1 < b.row1;
}

// One range must contain the whole of the argument; neighbours are not joined, so columns 0 to 1
// and 2 to 3 of a row do not together contain columns 0 to 3.
bool rangesContainCell(const std::vector<Range>& ranges, const Range& range)
{
    return std::any_of(ranges.begin(), ranges.end(), [&](const Range& r) { return r.contains(range); });
}

static bool rangesHaveKind(const std::vector<Range>& ranges, int kind)
{
    return std::any_of(ranges.begin(), ranges.end(), [kind](const Range& r) { return r.kind == kind; });
}

bool rangesHaveRow(const std::vector<Range>& ranges)
{
    return rangesHaveKind(ranges, RangeKind::Row);
}

bool rangesHaveColumn(const std::vector<Range>& ranges)
{
    return rangesHaveKind(ranges, RangeKind::Column);
}

bool rangesHaveBlock(const std::vector<Range>& ranges)
{
    return rangesHaveKind(ranges, RangeKind::Block);
}

void columnsOfRanges(const std::vector<Range>& ranges, std::vector<int>& out)
{
    std::vector<int> columns;
    for (const Range& r : ranges) {
        // A Row counts as all columns even when its own columns are bounded.
        if (r.kind == RangeKind::Row || (r.kind == RangeKind::Block && r.col2 == RangeOpenEnd)) {
            columns.push_back(-1);
        } else if (r.kind == RangeKind::Block) {
            for (std::int64_t c = r.col1; c <= r.col2; ++c)
                columns.push_back(int(c));
        } else {
            columns.push_back(r.col1);
        }
    }
    // The -1 sorts to the front, so a caller can find it in the first element. Without ranges, out
    // keeps what it held.
    sortedUniqueIndexes(out, columns);
}

void rowsOfRanges(const std::vector<Range>& ranges, std::vector<int>& out, int row_limit)
{
    const bool limited = row_limit != -1;
    std::vector<int> rows;
    for (const Range& r : ranges) {
        // These kinds add their single row without checking it against row_limit.
        if (r.kind != RangeKind::Column && r.kind != RangeKind::Block) {
            rows.push_back(r.row1);
            continue;
        }
        // end is exclusive: rows 2 to 9 with a limit of 5 give min(10, 5) = 5 and so rows 2, 3 and
        // 4. A start at or past the limit adds nothing.
        std::int64_t end;
        if (r.row2 == RangeOpenEnd) {
            if (!limited)
                continue;
            end = row_limit;
        } else {
            end = std::int64_t(r.row2) + 1;
            if (limited)
                end = std::min<std::int64_t>(end, row_limit);
        }
        for (std::int64_t row = r.row1; row < end; ++row)
            rows.push_back(int(row));
    }
    sortedUniqueIndexes(out, rows);
}

std::vector<int> columnsOfRanges(const RangeVector& ranges)
{
    // Starts empty, so that no ranges give an empty result.
    std::vector<int> out;
    columnsOfRanges(ranges.ranges, out);
    return out;
}

std::vector<int> rowsOfRanges(const RangeVector& ranges, int row_limit)
{
    std::vector<int> out;
    rowsOfRanges(ranges.ranges, out, row_limit);
    return out;
}

// unique_copy drops only adjacent duplicates, hence the sort first: 3, 1, 3 becomes 1, 3. The two
// vectors must be different objects, since clearing out would otherwise empty the input before it
// is copied.
void sortedUniqueIndexes(std::vector<int>& out, std::vector<int>& in)
{
    std::sort(in.begin(), in.end());
    if (in.empty())
        return;
    out.clear();
    std::unique_copy(in.begin(), in.end(), std::back_inserter(out));
}

void sortedUniqueIndexes(std::vector<int>& out, std::vector<int>&& in)
{
    // A named rvalue reference is an lvalue, so this picks the overload above and does not call
    // itself.
    sortedUniqueIndexes(out, in);
}

void translateRanges(std::vector<Range>& ranges, int d_row, int d_col, bool drop_invalid)
{
    for (Range& r : ranges)
        r.translate(d_row, d_col, drop_invalid);
    // Also removes ranges that were already All before the move. Without drop_invalid the list
    // keeps its length.
    if (drop_invalid)
        std::erase_if(ranges, [](const Range& r) { return r.kind == RangeKind::All; });
}

// Counts the values kept for undo, not those an edit writes. A Cell counts as 1 even if its value
// is unset.
int countRangeValues(const std::vector<Range>& ranges)
{
    std::int64_t count = 0;
    for (const Range& r : ranges) {
        switch (r.kind) {
        case RangeKind::Cell:
            count += 1;
            break;
        case RangeKind::Row:
        case RangeKind::Column:
            count += std::int64_t(r.previous_values.size());
            break;
        case RangeKind::Block:
            if (!r.previous_block_values.empty())
                count += std::int64_t(r.previous_block_values.size())
                         * std::int64_t(r.previous_block_values.front().size());
            break;
        default:
            break;
        }
    }
    return clampToInt(count);
}

// Reorders the caller's list, then walks it until the first range whose tested coordinate is not
// negative. First rows -3, -1 and 2 tested by row give -3. An empty list, a list with only
// negative ones, or one that starts with a non-negative one gives -1.
static int firstRowOfLeadingNegativeRanges(std::vector<Range>& ranges, bool byColumn)
{
    std::stable_sort(ranges.begin(), ranges.end(), compareRangesByFirstRow);
    bool passed = false;
    int smallest = INT_MAX;
    for (const Range& r : ranges) {
        if ((byColumn ? r.col1 : r.row1) >= 0)
            return passed ? smallest : -1;
        passed = true;
        smallest = std::min(smallest, r.row1);
    }
    return -1;
}

int firstRowOfNegativeColumnRanges(std::vector<Range>& ranges)
{
    return firstRowOfLeadingNegativeRanges(ranges, true);
}

int firstRowOfNegativeRowRanges(std::vector<Range>& ranges)
{
    return firstRowOfLeadingNegativeRanges(ranges, false);
}

Range transposeRange(const Range& range)
{
    // The result is marked as model indices whatever the input used; no conversion takes place, so
    // the caller must pass model coordinates.
    Range out(static_cast<RangeKind>(range.kind), IndexModel);
    switch (range.kind) {
    case RangeKind::Cell:
        out.row1 = out.row2 = range.col1;
        out.col1 = out.col2 = range.row1;
        break;
    case RangeKind::Row:
        // Row 3 over columns 1 to 4 becomes column 3 over rows 1 to 4. An open end stays open, and
        // the offset counts along the line, so it carries over unchanged.
        out.kind = RangeKind::Column;
        out.col1 = out.col2 = range.row1;
        out.row1 = range.col1;
        out.row2 = range.col2;
        out.relative_offset = range.relative_offset;
        break;
    case RangeKind::Column:
        out.kind = RangeKind::Row;
        out.row1 = out.row2 = range.col1;
        out.col1 = range.row1;
        out.col2 = range.row2;
        out.relative_offset = range.relative_offset;
        break;
    case RangeKind::Block:
        out.row1 = range.col1;
        out.col1 = range.row1;
        out.row2 = range.col2;
        out.col2 = range.row2;
        // A block has an offset for each direction, and these change places with the axes.
        out.relative_row_offset = range.relative_col_offset;
        out.relative_col_offset = range.relative_row_offset;
        break;
    default:
        // Returns early, so an All range gives a default one without the main-cell flag.
        return Range();
    }
    out.is_relative = range.is_relative;
    return out;
}
