#pragma once

#include <QMetaType>
#include <QVariant>

#include <climits>
#include <utility>
#include <vector>

// Which cells a range covers, and so which of its coordinates are kept up to date:
// Cell (row1, col1), Row (row1, col1..col2), Column (col1, row1..row2), Block (all
// four). All is the unset or dropped range; it is never valid. The names are scoped
// (RangeKind::Cell) so that they leave Cell and Row free for other layers; the values stay ints.
struct RangeKinds
{
    enum Value : int {
        Cell = 0,
        Row = 1,
        Column = 2,
        Block = 3,
        All = 4,
    };
};
using RangeKind = RangeKinds::Value;

// The index space of a range's coordinates. Header numbers are raw indices plus the
// configured first-row or first-column number.
enum IndexType : int {
    IndexRaw = 0,
    IndexModel = 1,
    IndexHeader = 2,
    IndexNone = 4,
};

// The open end of a range: the last row or column reaches to the end of the table.
inline constexpr int RangeOpenEnd = INT_MAX;

// One past a range's last row or column `last` (RangeOpenEnd: the table's end) within `count`.
inline int rangeSpanEnd(int last, int count) { return last == RangeOpenEnd ? count : (last + 1 < count ? last + 1 : count); }

// A set of cells in one index space, with the values that an edit writes and the
// values that undo restores, and the main cell's position when it lies inside.
struct Range
{
    Range();
    Range(int row1, int col1, int row2, int col2, int index_type);
    Range(int row, int col, int index_type);
    Range(int index, RangeKind kind, int index_type);
    explicit Range(RangeKind kind);
    Range(RangeKind kind, int index_type);

    // Coordinates only: values, the main-cell flag and the lists are not compared.
    bool operator==(const Range& other) const;
    bool operator!=(const Range& other) const { return !(*this == other); }

    bool contains(const Range& other) const;
    bool isValid() const;
    void translate(int d_row, int d_col, bool drop_invalid);
    void setRelativeOffset(const Range& cell);
    // Takes over the shape of other (kind, index type, corners, main-cell offsets and
    // lists) and keeps this range's values.
    void assignCoordinates(const Range& other);
    QVariant storedValue(int row, int col, bool previous) const;

    int kind = RangeKind::All;
    int index_type = IndexNone;
    int row1 = 0;
    int col1 = 0;
    int row2 = RangeOpenEnd;
    int col2 = RangeOpenEnd;

    // What an edit writes (done or redone)...
    QVariant value;
    std::vector<QVariant> values;
    std::vector<std::vector<QVariant>> block_values;
    // ...and what undo writes back.
    QVariant previous_value;
    std::vector<QVariant> previous_values;
    std::vector<std::vector<QVariant>> previous_block_values;

    bool is_relative = false;
    int relative_offset = -1;
    int relative_row_offset = -1;
    int relative_col_offset = -1;

    std::vector<int> flagged_rows;
    std::vector<int> flagged_cols;
    std::vector<std::pair<int, int>> flagged_cells;
};

// A list of ranges with the bounds to which normalisation clips open ends (-1 = unknown).
struct RangeVector
{
    RangeVector() = default;
    explicit RangeVector(std::vector<Range> list) : ranges(std::move(list)) {}

    bool operator==(const RangeVector& other) const;
    bool operator!=(const RangeVector& other) const { return !(*this == other); }

    std::vector<Range> ranges;
    int maxRow = -1;
    int maxCol = -1;
};

Q_DECLARE_METATYPE(Range)
Q_DECLARE_METATYPE(Range*)
Q_DECLARE_METATYPE(RangeVector)
Q_DECLARE_METATYPE(RangeVector*)

// Registers "Range", "RangeVector" and their pointer types by name. Runs once at
// start-up on its own; calling it again is harmless.
void registerRangeMetaTypes();

bool compareRangesByFirstCol(const Range& a, const Range& b);
bool compareRangesByFirstRow(const Range& a, const Range& b);

bool rangesContainCell(const std::vector<Range>& ranges, const Range& range);
bool rangesHaveRow(const std::vector<Range>& ranges);
bool rangesHaveColumn(const std::vector<Range>& ranges);
bool rangesHaveBlock(const std::vector<Range>& ranges);

// -1 in the output stands for all columns (a row range or a block open to the right).
void columnsOfRanges(const std::vector<Range>& ranges, std::vector<int>& out);
// row_limit -1 means none; without a limit an open column or block adds no rows.
void rowsOfRanges(const std::vector<Range>& ranges, std::vector<int>& out, int row_limit = -1);
// Sorts in; an empty in leaves out untouched, otherwise out gets in's distinct values.
void sortedUniqueIndexes(std::vector<int>& out, std::vector<int>& in);
void sortedUniqueIndexes(std::vector<int>& out, std::vector<int>&& in);

void translateRanges(std::vector<Range>& ranges, int d_row, int d_col, bool drop_invalid);
int countRangeValues(const std::vector<Range>& ranges);

// Stable-sort by first row, then the smallest first row of the leading ranges with a
// negative first column (row), provided a range with a non-negative one follows; else -1.
int firstRowOfNegativeColumnRanges(std::vector<Range>& ranges);
int firstRowOfNegativeRowRanges(std::vector<Range>& ranges);

// Rewrites the ranges as the fewest row-aligned blocks in reading order, clipped to
// maxRow and maxCol, keeping the main cell.
void normalizeRanges(RangeVector& ranges);

// The shape with rows and columns exchanged, in model indices, without values.
Range transposeRange(const Range& range);

// The same operations on the list of a RangeVector, for callers that hold one.
inline bool rangesContainCell(const RangeVector& ranges, const Range& range)
{
    return rangesContainCell(ranges.ranges, range);
}
inline bool rangesHaveRow(const RangeVector& ranges) { return rangesHaveRow(ranges.ranges); }
inline bool rangesHaveColumn(const RangeVector& ranges) { return rangesHaveColumn(ranges.ranges); }
inline bool rangesHaveBlock(const RangeVector& ranges) { return rangesHaveBlock(ranges.ranges); }
inline void translateRanges(RangeVector& ranges, int d_row, int d_col, bool drop_invalid)
{
    translateRanges(ranges.ranges, d_row, d_col, drop_invalid);
}
inline int countRangeValues(const RangeVector& ranges) { return countRangeValues(ranges.ranges); }
std::vector<int> columnsOfRanges(const RangeVector& ranges);
std::vector<int> rowsOfRanges(const RangeVector& ranges, int row_limit = -1);

// Other names under which callers know the functions above.
inline Range transposedRange(const Range& range) { return transposeRange(range); }
inline Range rangeWithoutValues(const Range& range) { return transposeRange(range); }
inline int firstOpenEndedRowIndex(RangeVector& ranges) { return firstRowOfNegativeRowRanges(ranges.ranges); }
inline int firstOpenEndedColumnIndex(RangeVector& ranges)
{
    return firstRowOfNegativeColumnRanges(ranges.ranges);
}
inline int firstOpenEndedRowIndex(std::vector<Range>& ranges) { return firstRowOfNegativeRowRanges(ranges); }
inline int firstOpenEndedColumnIndex(std::vector<Range>& ranges) { return firstRowOfNegativeColumnRanges(ranges); }
