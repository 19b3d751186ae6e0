/*
 * Tests the Range type, which describes a cell, row, column, block or everything, and the
 * functions that work on lists of ranges: translating, collecting indexes, counting values,
 * transposing and normalizing. Data slots fill the tables and the slots of the same base name run
 * one row at a time. Results are often compared as text from describe, because the equality
 * operator of Range ignores several fields. Normalization is checked against hand-written results,
 * against the slow referenceNormalize on fixed and random input, and on a table too large for that
 * reference.
 */
#include "core/Range.h"

#include <QRandomGenerator>
#include <QtTest>

#include <map>

namespace {

// As row2 or col2 this marks a range without a limit on that side. Normalization replaces it by
// the known bound, or by a span of 1000 rows or columns when no bound is known.
constexpr int Open = RangeOpenEnd;

// Spells out the coordinates, kind, index type and offsets but none of the values, so it reveals
// differences that operator== passes over, such as a stale row2 in a row. A plain cell at row 2,
// column 3 ends in "(2,3)-(2,3) rel 0 off -1 rowoff -1 coloff -1".
QString describe(const Range& r)
{
    return QStringLiteral("kind %1 idx %2 (%3,%4)-(%5,%6) rel %7 off %8 rowoff %9 coloff %10")
        .arg(r.kind)
        .arg(r.index_type)
        .arg(r.row1)
        .arg(r.col1)
        .arg(r.row2)
        .arg(r.col2)
        .arg(r.is_relative)
        .arg(r.relative_offset)
        .arg(r.relative_row_offset)
        .arg(r.relative_col_offset);
}

// Keeps the order of the list, so a comparison of two results also fails when the same ranges come
// in a different order.
QStringList describe(const std::vector<Range>& ranges)
{
    QStringList out;
    for (const Range& r : ranges)
        out << describe(r);
    return out;
}

// Sets the kind after construction because the constructor derives it from the corners: (1, 1, 1,
// 1) would become a Cell. This allows one-cell strips and ends that do not fit the kind.
Range block(int r1, int c1, int r2, int c2, int kind = RangeKind::Block)
{
    Range r(r1, c1, r2, c2, 0);
    r.kind = kind;
    return r;
}

// Works on a copy and marks a main cell inside it. Rows and columns use the single offset along
// their length, blocks use the row and column offsets, and what does not apply stays -1.
Range relative(Range r, int offset, int rowOffset = -1, int colOffset = -1)
{
    r.is_relative = true;
    r.relative_offset = offset;
    r.relative_row_offset = rowOffset;
    r.relative_col_offset = colOffset;
    return r;
}

// The normalisation written row by row, exactly as defined: one map entry per covered
// row. The library's sweep must give the same ranges in the same order.
int referenceEnd(int first, int end, int bound)
{
    // An open end becomes the bound, or a span of 1000 from the start: 3 gives 1002. Above
    // 2147482648, adding 999 would overflow an int, so the range shrinks to its first row or
    // column.
    if (end == Open) {
        if (bound >= 0)
            return std::max(first, bound);
        return first > 2147482648 ? first : first + 999;
    }
    // A closed end is cut to the bound but does not fall below the start: start 5, end 90 and
    // bound 8 give 8, while bound 2 gives 5.
    return bound >= 0 ? std::max(first, std::min(end, bound)) : std::max(first, end);
}

// Finds the main cell, spreads the ranges into column spans per row, merges the spans that touch,
// stacks equal spans of consecutive rows into blocks and hands the main cell to the block that
// holds it. Time and memory grow with the number of covered rows, so use it with small bounds.
std::vector<Range> referenceNormalize(const RangeVector& in)
{
    // The early return also protects the front() call further down, which needs at least one
    // range.
    if (in.ranges.empty())
        return in.ranges;
    struct Eff {
        int r1, r2, c1, c2;
    };
    // An end counts only for kinds that extend in that direction. A row keeps r2 at row1 whatever
    // its row2 says, and a cell covers just its first corner.
    auto eff = [&](const Range& r) {
        Eff e{r.row1, r.row1, r.col1, r.col1};
        if (r.kind == RangeKind::Column || r.kind == RangeKind::Block || r.kind == RangeKind::All)
            e.r2 = referenceEnd(r.row1, r.row2, in.maxRow);
        if (r.kind == RangeKind::Row || r.kind == RangeKind::Block || r.kind == RangeKind::All)
            e.c2 = referenceEnd(r.col1, r.col2, in.maxCol);
        return e;
    };
    bool haveMain = false;
    int mainRow = 0, mainCol = 0;
    // The first relative range whose main cell lies inside its own area wins, and later ones lose
    // their mark. Negative starts are not filtered here, so a range that is dropped below can
    // still supply the main cell.
    for (const Range& r : in.ranges) {
        if (!r.is_relative || r.kind == RangeKind::All)
            continue;
        const Eff e = eff(r);
        // Start plus offset may exceed an int, so the sum is formed in 64 bits and narrowed after
        // the area check.
        qint64 row = r.row1, col = r.col1;
        if (r.kind == RangeKind::Row)
            col += r.relative_offset;
        else if (r.kind == RangeKind::Column)
            row += r.relative_offset;
        else if (r.kind == RangeKind::Block) {
            row += r.relative_row_offset;
            col += r.relative_col_offset;
        }
        if (row >= e.r1 && row <= e.r2 && col >= e.c1 && col <= e.c2) {
            haveMain = true;
            mainRow = int(row);
            mainCol = int(col);
            break;
        }
    }
    std::map<int, std::vector<std::pair<int, int>>> rows;
    for (const Range& r : in.ranges) {
        // Ranges of kind All and ranges with a negative start cover no rows in the result.
        if (r.kind == RangeKind::All || r.row1 < 0 || r.col1 < 0)
            continue;
        const Eff e = eff(r);
        // The 64-bit counter lets the loop end even when r2 is the largest int, where an int
        // counter would overflow.
        for (qint64 row = e.r1; row <= e.r2; ++row)
            rows[int(row)].push_back({e.c1, e.c2});
    }
    for (auto& [row, list] : rows) {
        // Sorting by first column means that a span has to be compared only with the last merged
        // one.
        std::sort(list.begin(), list.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& next : list) {
            // The plus one joins neighbours as well as overlaps: 0-2 and 3-4 become 0-4. It is
            // added in 64 bits because the end may be the largest int.
            if (!merged.empty() && qint64(next.first) <= qint64(merged.back().second) + 1)
                merged.back().second = std::max(merged.back().second, next.second);
            else
                merged.push_back(next);
        }
        list = merged;
    }
    // The result takes the index type of the first input range, even when that range is an All
    // that was dropped.
    const int indexType = in.ranges.front().index_type;
    std::vector<Range> out;
    for (auto& [row, list] : rows) {
        while (!list.empty()) {
            const auto cols = list.front();
            // Removing the span as it is taken, here and in the rows below, keeps it from
            // producing a second block. The map keeps its entries and only the lists inside
            // shrink, so the outer loop stays valid.
            list.erase(list.begin());
            int last = row;
            // Grows the block downward while the next row holds exactly the same span. A wider or
            // narrower span stops it, and a row number beyond the int range ends the search.
            for (qint64 r = qint64(row) + 1;; ++r) {
                auto it = rows.find(int(r));
                if (r > INT_MAX || it == rows.end())
                    break;
                auto hit = std::find(it->second.begin(), it->second.end(), cols);
                if (hit == it->second.end())
                    break;
                it->second.erase(hit);
                last = int(r);
            }
            Range b(row, cols.first, last, cols.second, indexType);
            // Spans of one row are disjoint after merging, so one block at most holds the main
            // cell. Clearing the flag records that it has been placed.
            if (haveMain && mainRow >= row && mainRow <= last && mainCol >= cols.first && mainCol <= cols.second) {
                b.setRelativeOffset(Range(mainRow, mainCol, indexType));
                haveMain = false;
            }
            out.push_back(b);
        }
    }
    // A main cell that no block covers, for instance one from a range with a negative row, is kept
    // as a cell of its own.
    if (haveMain) {
        Range cell(mainRow, mainCol, indexType);
        cell.is_relative = true;
        out.push_back(cell);
    }
    // The stable second sort keeps the column order among blocks with the same first row, which
    // gives reading order. Swapping the two calls would order by column first.
    std::stable_sort(out.begin(), out.end(), compareRangesByFirstCol);
    std::stable_sort(out.begin(), out.end(), compareRangesByFirstRow);
    return out;
}

} // namespace

// QCOMPARE finds this overload for its failure messages and frees the result with delete[], so the
// text must be allocated with qstrdup. It stays outside the unnamed namespace so that lookup
// through the type of its argument can find it.
char* toString(const Range& r)
{
    return qstrdup(describe(r).toUtf8().constData());
}

// Has no fields, so the slots share no state and can be run one by one.
class TestRange : public QObject
{
    Q_OBJECT

private slots:
    void constructors_data();
    void constructors();
    void equality_data();
    void equality();
    void contains_data();
    void contains();
    void isValid_data();
    void isValid();
    void translate_data();
    void translate();
    void setRelativeOffset_data();
    void setRelativeOffset();
    void assignCoordinatesKeepsValues();
    void storedValue_data();
    void storedValue();
    void columnsAndRowsOfRanges_data();
    void columnsAndRowsOfRanges();
    void sortedUniqueIndexesLeavesOutputForEmptyInput();
    void translateRangesDropsInvalidCells();
    void countRangeValues();
    void firstRowOfNegativeRanges_data();
    void firstRowOfNegativeRanges();
    void transposeRange_data();
    void transposeRange();
    void normalize_data();
    void normalize();
    void normalizeMatchesRowByRowDefinition();
    void normalizeWholeColumnsOfLargeTable();
    void rangeVectorEquality();
    void metaTypes();
};

void TestRange::constructors_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("indexType");
    // The four numbers are row1, col1, row2, col2.
    QTest::addColumn<QList<int>>("corners");

    QTest::newRow("cell") << Range(2, 3, 2, 3, 0) << int(RangeKind::Cell) << 0 << QList<int>{2, 3, 2, 3};
    QTest::newRow("row") << Range(2, 3, 2, 7, 0) << int(RangeKind::Row) << 0 << QList<int>{2, 3, 2, 7};
    QTest::newRow("column") << Range(2, 3, 9, 3, 0) << int(RangeKind::Column) << 0 << QList<int>{2, 3, 9, 3};
    QTest::newRow("block") << Range(2, 3, 9, 7, 1) << int(RangeKind::Block) << 1 << QList<int>{2, 3, 9, 7};
    // Reversed corners are stored as given and still make a block, so code that needs ordered
    // corners has to order them itself.
    QTest::newRow("corners not reordered")
        << Range(9, 7, 2, 3, 0) << int(RangeKind::Block) << 0 << QList<int>{9, 7, 2, 3};
    QTest::newRow("single cell") << Range(4, 5, 2) << int(RangeKind::Cell) << 2 << QList<int>{4, 5, 4, 5};
    QTest::newRow("whole row") << Range(5, RangeKind::Row, 0) << int(RangeKind::Row) << 0 << QList<int>{5, 0, 5, Open};
    QTest::newRow("whole column") << Range(5, RangeKind::Column, 0) << int(RangeKind::Column) << 0
                                  << QList<int>{0, 5, Open, 5};
    // With a kind other than row or column, the one index becomes both the first row and the first
    // column, and both ends are open.
    QTest::newRow("index with cell kind")
        << Range(5, RangeKind::Cell, 0) << int(RangeKind::Cell) << 0 << QList<int>{5, 5, Open, Open};
    // A default range and one built from the kind All alone differ in their start, 0 against -1.
    // That start matters to contains, though not to equality.
    QTest::newRow("default") << Range() << int(RangeKind::All) << 4 << QList<int>{0, 0, Open, Open};
    QTest::newRow("kind all") << Range(RangeKind::All) << int(RangeKind::All) << 4 << QList<int>{-1, -1, Open, Open};
    QTest::newRow("kind block") << Range(RangeKind::Block) << int(RangeKind::Block) << 4
                                << QList<int>{0, 0, Open, Open};
    QTest::newRow("kind all with index type")
        << Range(RangeKind::All, 1) << int(RangeKind::All) << 1 << QList<int>{0, 0, Open, Open};
}

void TestRange::constructors()
{
    QFETCH(Range, range);
    QFETCH(int, kind);
    QFETCH(int, indexType);
    QFETCH(QList<int>, corners);
    QCOMPARE(range.kind, kind);
    QCOMPARE(range.index_type, indexType);
    // The inner parentheses keep the commas of the braced list from being read as separators of
    // macro arguments.
    QCOMPARE((QList<int>{range.row1, range.col1, range.row2, range.col2}), corners);
    QVERIFY(!range.is_relative);
    // Offsets start at -1, which stands for unset, and have a meaning only together with
    // is_relative.
    QCOMPARE(range.relative_offset, -1);
    QCOMPARE(range.relative_row_offset, -1);
    QCOMPARE(range.relative_col_offset, -1);
    QVERIFY(!range.value.isValid() && range.values.empty() && range.block_values.empty());
}

void TestRange::equality_data()
{
    QTest::addColumn<Range>("a");
    QTest::addColumn<Range>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("all kinds alike") << Range(RangeKind::All) << Range(RangeKind::All, 1) << true;
    QTest::newRow("default and all") << Range() << Range(RangeKind::All) << true;
    Range rowA(3, 1, 3, 5, 0);
    Range rowB(3, 1, 3, 5, 1);
    // Gives the row an end row that does not fit it, along with other values, index type and mark,
    // to show that none of these takes part in comparing rows.
    rowB.row2 = 8;
    rowB.values = {QVariant(1)};
    rowB.is_relative = true;
    QTest::newRow("row ignores row2, index type, values") << rowA << rowB << true;
    QTest::newRow("row differs in col2") << rowA << Range(3, 1, 3, 6, 0) << false;
    // For a cell only the first corner counts, so the ends 7, 7 change nothing.
    QTest::newRow("cell ignores ends") << Range(3, 1, 0) << block(3, 1, 7, 7, RangeKind::Cell) << true;
    QTest::newRow("column differs in row2") << Range(1, 2, 5, 2, 0) << Range(1, 2, 6, 2, 0) << false;
    QTest::newRow("block compares all") << Range(1, 2, 5, 6, 0) << Range(1, 2, 5, 7, 0) << false;
    // A block that covers one cell is still not equal to that cell, because the kinds must match.
    QTest::newRow("kinds differ") << Range(1, 1, 0) << block(1, 1, 1, 1, RangeKind::Block) << false;
}

void TestRange::equality()
{
    QFETCH(Range, a);
    QFETCH(Range, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

void TestRange::contains_data()
{
    QTest::addColumn<Range>("outer");
    QTest::addColumn<Range>("inner");
    QTest::addColumn<bool>("result");

    // Covers rows 2 to 5 and columns 1 to 4, corners included: the cell (5, 4) is inside, (6, 4)
    // is not.
    const Range blk(2, 1, 5, 4, 0);
    QTest::newRow("block has row part") << blk << Range(3, 2, 3, 3, 0) << true;
    QTest::newRow("block has column") << blk << Range(2, 4, 5, 4, 0) << true;
    QTest::newRow("block lacks wider row") << blk << Range(3, 0, 3, 3, 0) << false;
    QTest::newRow("block has block") << blk << Range(3, 2, 4, 3, 0) << true;
    QTest::newRow("block has cell") << blk << Range(5, 4, 0) << true;
    QTest::newRow("block lacks cell") << blk << Range(6, 4, 0) << false;
    QTest::newRow("row lacks block") << Range(3, 0, 3, 9, 0) << Range(3, 1, 4, 2, 0) << false;
    QTest::newRow("column lacks block") << Range(0, 1, 9, 1, 0) << Range(3, 1, 4, 2, 0) << false;
    QTest::newRow("cell has equal cell") << Range(1, 1, 0) << Range(1, 1, 1) << true;
    QTest::newRow("cell lacks other cell") << Range(1, 1, 0) << Range(1, 2, 0) << false;
    QTest::newRow("row has cell on it") << Range(3, 0, 3, 9, 0) << Range(3, 9, 0) << true;
    // A row is judged by row1 alone. If the leftover row2 of 8 were used, the cell in row 4 would
    // wrongly count as inside.
    QTest::newRow("row ignores stale row2") << block(3, 0, 8, 9, RangeKind::Row) << Range(4, 1, 0) << false;
    QTest::newRow("row has row part") << Range(3, 0, 3, 9, 0) << Range(3, 2, 3, 9, 0) << true;
    QTest::newRow("row lacks other row") << Range(3, 0, 3, 9, 0) << Range(4, 2, 4, 3, 0) << false;
    QTest::newRow("column has column part") << Range(0, 2, 9, 2, 0) << Range(3, 2, 7, 2, 0) << true;
    QTest::newRow("open column has cell") << Range(2, RangeKind::Column, 0) << Range(900000, 2, 0) << true;
    // The start of the range decides: from -1, cell (0, 0) is inside, and a default range starting
    // at 0 has it as well but refuses a cell in row -1.
    QTest::newRow("all(-1) has any cell") << Range(RangeKind::All) << Range(0, 0, 0) << true;
    QTest::newRow("default has cell from 0") << Range() << Range(0, 0, 0) << true;
    QTest::newRow("default lacks negative cell") << Range() << Range(-1, 0, 0) << false;
    // Ranges of kind All hold cells but none of the rows, blocks or other All ranges tried here,
    // so contains cannot serve as a general overlap test.
    QTest::newRow("all lacks row") << Range(RangeKind::All) << Range(1, 0, 1, 3, 0) << false;
    QTest::newRow("all lacks block") << Range(RangeKind::All) << Range(1, 0, 2, 3, 0) << false;
    QTest::newRow("all never contained") << Range(RangeKind::All) << Range(RangeKind::All) << false;
}

void TestRange::contains()
{
    QFETCH(Range, outer);
    QFETCH(Range, inner);
    QFETCH(bool, result);
    QCOMPARE(outer.contains(inner), result);
}

void TestRange::isValid_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("valid");

    // Validity looks at the one coordinate that places the range: the row of a row, the column of
    // a column, both for a cell. Blocks pass even with negative corners, and ranges of kind All
    // are invalid.
    QTest::newRow("all") << Range(RangeKind::All) << false;
    QTest::newRow("default") << Range() << false;
    QTest::newRow("all with index type") << Range(RangeKind::All, 1) << false;
    QTest::newRow("cell") << Range(0, 0, 0) << true;
    QTest::newRow("cell negative column") << Range(0, -1, 0) << false;
    QTest::newRow("row negative column") << block(2, -1, 2, 3, RangeKind::Row) << true;
    QTest::newRow("row negative row") << block(-2, 1, -2, 3, RangeKind::Row) << false;
    QTest::newRow("column negative row") << block(-1, 1, 3, 1, RangeKind::Column) << true;
    QTest::newRow("column negative column") << block(1, -1, 3, -1, RangeKind::Column) << false;
    QTest::newRow("block negative") << block(-5, -5, -1, -1) << true;
}

void TestRange::isValid()
{
    QFETCH(Range, range);
    QFETCH(bool, valid);
    QCOMPARE(range.isValid(), valid);
}

void TestRange::translate_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("dRow");
    QTest::addColumn<int>("dCol");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("corners");

    // Without dropping, a cell pushed past the edge stays at 0, so moving it back does not restore
    // the original place.
    QTest::newRow("cell clamped") << Range(0, 4, 0) << -1 << 0 << false << int(RangeKind::Cell)
                                  << QList<int>{0, 4, 0, 4};
    // With dropping, the cell turns into kind All and keeps the negative row it reached. It is
    // then invalid, which is how a list can pick it out for removal.
    QTest::newRow("cell dropped") << Range(0, 4, 0) << -1 << 0 << true << int(RangeKind::All)
                                  << QList<int>{-1, 4, 0, 4};
    // Moving a cell changes its first corner only. The ends stay at 3, 4, so row2 and col2 of a
    // moved cell must not be read.
    QTest::newRow("cell moves") << Range(3, 4, 0) << 2 << -1 << true << int(RangeKind::Cell) << QList<int>{5, 3, 3, 4};
    QTest::newRow("open column stays open")
        << Range(1, 2, Open, 2, 0) << 3 << 0 << false << int(RangeKind::Column) << QList<int>{4, 2, Open, 2};
    QTest::newRow("bounded column") << Range(1, 2, 10, 2, 0) << 3 << 0 << false << int(RangeKind::Column)
                                    << QList<int>{4, 2, 13, 2};
    // Both ends move by -5 and the start is clamped by itself: 1 becomes 0 and 10 becomes 5, so
    // the column shrinks from ten rows to six.
    QTest::newRow("column clamped") << Range(1, 2, 10, 2, 0) << -5 << 0 << false << int(RangeKind::Column)
                                    << QList<int>{0, 2, 5, 2};
    // Adding 5 to this end would go past Open, so the end is left alone and only the start moves.
    QTest::newRow("column near open end")
        << Range(1, 2, Open - 2, 2, 0) << 5 << 0 << false << int(RangeKind::Column) << QList<int>{6, 2, Open - 2, 2};
    // A row shifts row1 and both columns but leaves row2 at 4.
    QTest::newRow("row keeps row2") << Range(4, 1, 4, 6, 0) << 2 << 3 << false << int(RangeKind::Row)
                                    << QList<int>{6, 4, 4, 9};
    QTest::newRow("open row moves left") << Range(4, RangeKind::Row, 0) << 0 << -2 << false << int(RangeKind::Row)
                                         << QList<int>{4, 0, 4, Open};
    // The drop flag does not turn a block into kind All: rows 2 to 5 move by -3, the start is
    // clamped to 0, and 0 to 2 remains.
    QTest::newRow("block") << Range(2, 2, 5, 6, 0) << -3 << 2 << true << int(RangeKind::Block)
                           << QList<int>{0, 4, 2, 8};
    QTest::newRow("all unchanged") << Range(RangeKind::All) << 5 << 5 << true << int(RangeKind::All)
                                   << QList<int>{-1, -1, Open, Open};
}

void TestRange::translate()
{
    QFETCH(Range, range);
    QFETCH(int, dRow);
    QFETCH(int, dCol);
    QFETCH(bool, drop);
    QFETCH(int, kind);
    QFETCH(QList<int>, corners);
    range.translate(dRow, dCol, drop);
    QCOMPARE(range.kind, kind);
    QCOMPARE((QList<int>{range.row1, range.col1, range.row2, range.col2}), corners);
}

void TestRange::setRelativeOffset_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<Range>("cell");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QList<int>>("offsets");

    // A row stores the distance in columns, 5 - 3 = 2, and a column the distance in rows, 7 - 4 =
    // 3. A block stores both: 6 - 4 = 2 and 4 - 1 = 3.
    QTest::newRow("row") << Range(2, 3, 2, 8, 0) << Range(2, 5, 0) << true << QList<int>{2, -1, -1};
    QTest::newRow("column") << Range(4, 1, 9, 1, 0) << Range(7, 1, 0) << true << QList<int>{3, -1, -1};
    QTest::newRow("block") << Range(4, 1, 9, 5, 0) << Range(6, 4, 0) << true << QList<int>{-1, 2, 3};
    QTest::newRow("cell") << Range(4, 1, 0) << Range(4, 1, 0) << true << QList<int>{-1, -1, -1};
    // A cell outside the range clears the flag but leaves the old offset of 1 in place, so offsets
    // must be read only while is_relative is set.
    Range stale = relative(Range(2, 3, 2, 8, 0), 1);
    QTest::newRow("outside clears flag") << stale << Range(3, 5, 0) << false << QList<int>{1, -1, -1};
}

void TestRange::setRelativeOffset()
{
    QFETCH(Range, range);
    QFETCH(Range, cell);
    QFETCH(bool, flag);
    QFETCH(QList<int>, offsets);
    range.setRelativeOffset(cell);
    QCOMPARE(range.is_relative, flag);
    QCOMPARE((QList<int>{range.relative_offset, range.relative_row_offset, range.relative_col_offset}), offsets);
}

void TestRange::assignCoordinatesKeepsValues()
{
    Range target(1, 1, 0);
    target.value = QStringLiteral("new");
    target.previous_value = QStringLiteral("old");
    Range source = relative(Range(2, 3, 6, 3, 1), 2);
    source.value = QStringLiteral("ignored");
    source.flagged_rows = {4};
    source.flagged_cells = {{2, 3}};

    // Takes over place, kind, offsets and flagged cells, while the target keeps its own values. A
    // range can thus be moved elsewhere without losing its edit.
    target.assignCoordinates(source);
    QCOMPARE(describe(target), describe(source));
    QCOMPARE(target.flagged_rows, source.flagged_rows);
    QCOMPARE(target.flagged_cells, source.flagged_cells);
    QCOMPARE(target.value.toString(), QStringLiteral("new"));
    QCOMPARE(target.previous_value.toString(), QStringLiteral("old"));

    // Assigning a range to itself must not empty the flagged lists.
    target.assignCoordinates(target);
    QCOMPARE(target.flagged_rows, source.flagged_rows);
}

void TestRange::storedValue_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<QString>("expected");

    // The list index is the column minus col1, so column 4 gives index 1 and "b". Column 9 (index
    // 6) and column 1 (index -2) fall outside the list and get the single value instead.
    Range row(2, 3, 2, 5, 0);
    row.values = {QVariant("a"), QVariant("b"), QVariant("c")};
    // The previous list has one entry, so column 3 finds "pa" and column 4 falls back to the
    // previous single value. Each list falls back to the single value of its own side.
    row.previous_values = {QVariant("pa")};
    row.value = QStringLiteral("single");
    row.previous_value = QStringLiteral("psingle");
    QTest::newRow("row element") << row << 2 << 4 << false << "b";
    QTest::newRow("row past list") << row << 2 << 9 << false << "single";
    QTest::newRow("row before list") << row << 2 << 1 << false << "single";
    QTest::newRow("row previous") << row << 2 << 3 << true << "pa";
    QTest::newRow("row previous past list") << row << 2 << 4 << true << "psingle";

    Range col(4, 1, 6, 1, 0);
    col.values = {QVariant("x"), QVariant("y")};
    QTest::newRow("column element") << col << 5 << 1 << false << "y";

    Range blk(1, 1, 2, 2, 0);
    // The second row of values is shorter than the block is wide. Cell (2, 1) finds "r", while (2,
    // 2) has no entry and gets the fallback value.
    blk.block_values = {{QVariant("p"), QVariant("q")}, {QVariant("r")}};
    blk.value = QStringLiteral("fallback");
    QTest::newRow("block element") << blk << 2 << 1 << false << "r";
    QTest::newRow("block short row") << blk << 2 << 2 << false << "fallback";

    Range cell(1, 1, 0);
    cell.value = QStringLiteral("v");
    cell.previous_value = QStringLiteral("pv");
    // A cell returns its value whatever position is asked for.
    QTest::newRow("cell") << cell << 7 << 7 << false << "v";
    QTest::newRow("cell previous") << cell << 1 << 1 << true << "pv";
}

void TestRange::storedValue()
{
    QFETCH(Range, range);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, previous);
    QFETCH(QString, expected);
    QCOMPARE(range.storedValue(row, col, previous).toString(), expected);
}

void TestRange::columnsAndRowsOfRanges_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("rowLimit");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QList<int>>("rows");

    // A whole row adds -1 to the columns, meaning that they are not limited. The lists come back
    // sorted and without duplicates.
    QTest::newRow("row, cell, block") << RangeVector(
                                             {Range(1, RangeKind::Row, 0), Range(5, 7, 0), Range(2, 2, 3, 3, 0)})
                                      << -1 << QList<int>{-1, 2, 3, 7} << QList<int>{1, 2, 3, 5};
    // The row limit is exclusive: 10 lets rows 4 to 9 through.
    QTest::newRow("open column with limit") << RangeVector({Range(4, 1, Open, 1, 0)}) << 10 << QList<int>{1}
                                            << QList<int>{4, 5, 6, 7, 8, 9};
    // Without a limit an open column adds no rows, since there is no last row to stop at.
    QTest::newRow("open column without limit") << RangeVector({Range(4, 1, Open, 1, 0)}) << -1 << QList<int>{1}
                                               << QList<int>{};
    // The column starts at row 4, beyond the limit of 3, and adds no rows, but its column index is
    // still reported.
    QTest::newRow("limit below start") << RangeVector({Range(4, 1, 8, 1, 0), Range(0, 3, 0)}) << 3
                                       << QList<int>{1, 3} << QList<int>{0};
    QTest::newRow("limit cuts block") << RangeVector({Range(1, 0, 6, 2, 0)}) << 3 << QList<int>{0, 1, 2}
                                      << QList<int>{1, 2};
    QTest::newRow("block open right") << RangeVector({Range(1, 2, 2, Open, 0)}) << -1 << QList<int>{-1}
                                      << QList<int>{1, 2};
    QTest::newRow("all uses first row and column")
        << RangeVector({Range(RangeKind::All)}) << -1 << QList<int>{-1} << QList<int>{-1};
}

void TestRange::columnsAndRowsOfRanges()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, rowLimit);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, rows);
    std::vector<int> cols, rws;
    columnsOfRanges(ranges.ranges, cols);
    rowsOfRanges(ranges.ranges, rws, rowLimit);
    QCOMPARE(QList<int>(cols.begin(), cols.end()), columns);
    QCOMPARE(QList<int>(rws.begin(), rws.end()), rows);
    // The forms that return a list must agree with those that fill an output argument.
    QCOMPARE(columnsOfRanges(ranges), cols);
    QCOMPARE(rowsOfRanges(ranges, rowLimit), rws);
}

void TestRange::sortedUniqueIndexesLeavesOutputForEmptyInput()
{
    // The 9 is there to show that empty input leaves the output as it was, so a caller that reuses
    // a vector has to clear it first.
    std::vector<int> out{9};
    std::vector<int> in;
    sortedUniqueIndexes(out, in);
    QCOMPARE(out, std::vector<int>{9});

    in = {5, 1, 5, 3};
    sortedUniqueIndexes(out, in);
    QCOMPARE(out, (std::vector<int>{1, 3, 5}));
    // The input is sorted in place and keeps its duplicates, so callers must not rely on its order
    // afterwards.
    QCOMPARE(in, (std::vector<int>{1, 3, 5, 5}));
}

void TestRange::translateRangesDropsInvalidCells()
{
    std::vector<Range> list{Range(0, 4, 0), Range(3, 3, 0), Range(0, 0, 2, 2, 0)};
    std::vector<Range> kept = list;
    translateRanges(kept, -1, 0, false);
    QCOMPARE(kept.size(), std::size_t(3));
    // Without dropping, the cell in row 0 is clamped and stays in the list.
    QCOMPARE(kept[0], Range(0, 4, 0));

    translateRanges(list, -1, 0, true);
    // The cell from row 0 is gone. The other cell moves to row 2 with its old end row 3 still set,
    // and the block shrinks from rows 0-2 to 0-1.
    QCOMPARE(describe(list), describe(std::vector<Range>{block(2, 3, 3, 3, RangeKind::Cell), block(0, 0, 1, 2)}));
}

void TestRange::countRangeValues()
{
    Range cell(0, 0, 0);
    Range row(1, 0, 1, 2, 0);
    row.previous_values.resize(3);
    Range blk(2, 0, 3, 1, 0);
    blk.previous_block_values = {std::vector<QVariant>(2), std::vector<QVariant>(2)};
    Range emptyBlock(4, 0, 5, 1, 0);
    // A cell counts 1, while rows and blocks count their stored previous values: 3 and 2 + 2. The
    // block without such values adds 0 although it covers four cells, and so does the range of
    // kind All.
    QCOMPARE(::countRangeValues(std::vector<Range>{cell, row, blk, emptyBlock, Range(RangeKind::All)}), 1 + 3 + 4);
    QCOMPARE(::countRangeValues(RangeVector({cell, cell})), 2);
}

void TestRange::firstRowOfNegativeRanges_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("byColumn");
    QTest::addColumn<int>("byRow");

    // The result -1 means that nothing was found. It also comes back when there are negative
    // ranges but no other ones.
    QTest::newRow("empty") << RangeVector() << -1 << -1;
    QTest::newRow("none negative") << RangeVector({Range(2, 2, 0), Range(1, 1, 0)}) << -1 << -1;
    QTest::newRow("all negative") << RangeVector({Range(-3, -1, 0), Range(-2, -1, 0)}) << -1 << -1;
    QTest::newRow("leading negatives") << RangeVector({Range(5, 5, 0), Range(-4, -1, 0), Range(-2, -1, 0)})
                                       << -4 << -4;
    // Sorting puts (2, -1) first. Its negative column makes the column search return row 2, while
    // the row search finds no negative row and gives -1.
    QTest::newRow("negative column after sort") << RangeVector({Range(7, 1, 0), Range(2, -1, 0)}) << 2 << -1;
}

void TestRange::firstRowOfNegativeRanges()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, byColumn);
    QFETCH(int, byRow);
    // The call sorts the list it is given, as the is_sorted check shows, so each function gets a
    // fresh copy.
    RangeVector copy = ranges;
    QCOMPARE(firstRowOfNegativeColumnRanges(copy.ranges), byColumn);
    QVERIFY(std::is_sorted(copy.ranges.begin(), copy.ranges.end(), compareRangesByFirstRow));
    copy = ranges;
    QCOMPARE(firstOpenEndedRowIndex(copy), byRow);
    copy = ranges;
    QCOMPARE(firstOpenEndedColumnIndex(copy), byColumn);
}

void TestRange::transposeRange_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<Range>("expected");

    Range cell(3, 5, 0);
    cell.is_relative = true;
    cell.value = QStringLiteral("dropped");
    Range cellT(5, 3, 1);
    cellT.is_relative = true;
    QTest::newRow("cell") << cell << cellT;

    // The row's columns 1 to 4 become rows 1 to 4 of column 2. The offset of 2 runs along the
    // strip and stays the same.
    QTest::newRow("row") << relative(Range(2, 1, 2, 4, 0), 2) << relative(block(1, 2, 4, 2, RangeKind::Column), 2);
    QTest::newRow("single-column row stays a strip")
        << block(2, 1, 2, 1, RangeKind::Row) << block(1, 2, 1, 2, RangeKind::Column);
    QTest::newRow("column") << Range(3, RangeKind::Column, 0) << block(3, 0, 3, Open, RangeKind::Row);
    // In a block the row and column offsets change places along with the corners: 1, 3 becomes 3,
    // 1.
    QTest::newRow("block") << relative(Range(1, 2, 3, 6, 2), -1, 1, 3) << relative(Range(2, 1, 6, 3, 1), -1, 3, 1);
    QTest::newRow("all") << Range(RangeKind::All, 0) << Range();
}

void TestRange::transposeRange()
{
    QFETCH(Range, range);
    QFETCH(Range, expected);
    Range out = ::transposeRange(range);
    // Except for kind All the result carries IndexModel whatever index type went in, so the index
    // types written in the table do not matter.
    if (expected.kind != RangeKind::All)
        expected.index_type = IndexModel;
    QCOMPARE(describe(out), describe(expected));
    QVERIFY(!out.value.isValid() && out.values.empty());
    // All three functions are held to the same transposed result, without values.
    QCOMPARE(describe(transposedRange(range)), describe(out));
    QCOMPARE(describe(rangeWithoutValues(range)), describe(out));
}

void TestRange::normalize_data()
{
    QTest::addColumn<RangeVector>("input");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << RangeVector() << QStringList{};
    QTest::newRow("four cells make a block")
        << RangeVector({Range(0, 0, 1), Range(0, 1, 1), Range(1, 0, 1), Range(1, 1, 1)})
        << QStringList{describe(Range(0, 0, 1, 1, 1))};
    QTest::newRow("separate cells") << RangeVector({Range(0, 0, 0), Range(0, 2, 0)})
                                    << QStringList{describe(Range(0, 0, 0)), describe(Range(0, 2, 0))};
    QTest::newRow("adjacent blocks")
        << RangeVector({Range(0, 0, 1, 2, 0), Range(0, 3, 1, 4, 0)}) << QStringList{describe(Range(0, 0, 1, 4, 0))};

    // With no known bound the open end gives rows 0 to 999.
    RangeVector column({Range(3, RangeKind::Column, 0)});
    QTest::newRow("whole column, unknown bounds") << column << QStringList{describe(Range(0, 3, 999, 3, 0))};
    // The bound is the last valid index, not a count: 49 gives rows 0 to 49.
    column.maxRow = 49;
    QTest::newRow("whole column, maxRow 49") << column << QStringList{describe(Range(0, 3, 49, 3, 0))};

    RangeVector row({Range(2, RangeKind::Row, 1)});
    row.maxCol = 4;
    QTest::newRow("whole row, maxCol 4") << row << QStringList{describe(Range(2, 0, 2, 4, 1))};

    RangeVector clipped({Range(5, 1, 90, 2, 0)});
    clipped.maxRow = 8;
    QTest::newRow("block clipped to maxRow") << clipped << QStringList{describe(Range(5, 1, 8, 2, 0))};
    clipped.maxRow = 2;
    QTest::newRow("bound below start keeps first row") << clipped << QStringList{describe(Range(5, 1, 5, 2, 0))};

    // The main cell is (1, 1). The single cell is absorbed by the block, and the offsets stay the
    // same because the block's corner does not move.
    QTest::newRow("main cell kept in block")
        << RangeVector({Range(0, 0, 0), relative(Range(0, 0, 2, 2, 0), -1, 1, 1)})
        << QStringList{describe(relative(Range(0, 0, 2, 2, 0), -1, 1, 1))};
    // The main cell is in column 2 + 1 = 3. The merged row starts at column 0, so the offset is
    // counted anew from there and becomes 3.
    QTest::newRow("main cell moves into merged row")
        << RangeVector({Range(1, 0, 1, 1, 0), relative(Range(1, 2, 1, 3, 0), 1)})
        << QStringList{describe(relative(Range(1, 0, 1, 3, 0), 3))};
    // Offset 5 points at column 5, outside columns 0 to 1, so the mark is ignored and the search
    // goes on to the next relative range.
    QTest::newRow("main cell outside its range is ignored")
        << RangeVector({relative(Range(1, 0, 1, 1, 0), 5), relative(Range(4, 4, 0), -1)})
        << QStringList{describe(Range(1, 0, 1, 1, 0)), describe(relative(Range(4, 4, 0), -1))};
    QTest::newRow("negative cell dropped") << RangeVector({Range(-1, 0, 0)}) << QStringList{};
    // The cell in row -1 covers nothing, yet it is the main cell and therefore survives, sorted
    // ahead of the others.
    QTest::newRow("negative main cell appended")
        << RangeVector({relative(Range(-1, 0, 0), -1), Range(2, 2, 0)})
        << QStringList{describe(relative(Range(-1, 0, 0), -1)), describe(Range(2, 2, 0))};
    QTest::newRow("all ranges dropped") << RangeVector({Range(RangeKind::All), Range(1, 1, 0)})
                                        << QStringList{describe(Range(1, 1, 4))};
    // Row 1 is covered by both blocks and merges to columns 0-2, which matches neither the row
    // above nor the one below, so three one-row blocks result.
    QTest::newRow("staircase stays row-aligned")
        << RangeVector({Range(0, 0, 1, 1, 0), Range(1, 1, 2, 2, 0)})
        << QStringList{describe(Range(0, 0, 0, 1, 0)), describe(Range(1, 0, 1, 2, 0)),
                       describe(Range(2, 1, 2, 2, 0))};
    QTest::newRow("reading order") << RangeVector({Range(5, 0, 0), Range(0, 5, 0), Range(0, 1, 0)})
                                   << QStringList{describe(Range(0, 1, 0)), describe(Range(0, 5, 0)),
                                                  describe(Range(5, 0, 0))};
}

void TestRange::normalize()
{
    QFETCH(RangeVector, input);
    QFETCH(QStringList, expected);
    RangeVector rv = input;
    normalizeRanges(rv);
    QCOMPARE(describe(rv.ranges), expected);
    QCOMPARE(rv.maxRow, input.maxRow);
    QCOMPARE(rv.maxCol, input.maxCol);
    // Also holds the reference itself to the hand-written results, which gives the random
    // comparison below its footing.
    QCOMPARE(describe(rv.ranges), describe(referenceNormalize(input)));
}

void TestRange::normalizeMatchesRowByRowDefinition()
{
    // The fixed seed repeats the same inputs on each run, so the round number of a failure is
    // enough to find it again.
    QRandomGenerator gen(20240611);
    for (int round = 0; round < 3000; ++round) {
        RangeVector rv;
        rv.maxRow = gen.bounded(3) == 0 ? -1 : gen.bounded(-1, 12);
        rv.maxCol = gen.bounded(3) == 0 ? -1 : gen.bounded(-1, 12);
        const int count = gen.bounded(1, 7);
        for (int i = 0; i < count; ++i) {
            const int kind = gen.bounded(5);
            // Coordinates between -1 and 9 make overlapping, touching and negative ranges
            // frequent.
            auto coord = [&]() { return gen.bounded(10) == 0 ? -1 : gen.bounded(10); };
            // An end can be open, or lie one before the start up to five after it, so reversed
            // ranges occur too. Kind and corners are drawn separately, which gives strips with
            // ends that do not fit.
            auto end = [&](int first) { return gen.bounded(4) == 0 ? Open : first + gen.bounded(-1, 6); };
            Range r;
            r.kind = kind;
            r.index_type = gen.bounded(3);
            r.row1 = coord();
            r.col1 = coord();
            r.row2 = end(r.row1);
            r.col2 = end(r.col1);
            if (gen.bounded(3) == 0) {
                r.is_relative = true;
                r.relative_offset = gen.bounded(-1, 5);
                r.relative_row_offset = gen.bounded(-1, 5);
                r.relative_col_offset = gen.bounded(-1, 5);
            }
            rv.ranges.push_back(r);
        }
        const std::vector<Range> expected = referenceNormalize(rv);
        RangeVector actual = rv;
        normalizeRanges(actual);
        // Compares first and prints the input before QCOMPARE, because a failing QCOMPARE leaves
        // the function at once.
        if (describe(actual.ranges) != describe(expected)) {
            qDebug() << "round" << round << "input" << describe(rv.ranges) << rv.maxRow << rv.maxCol;
            QCOMPARE(describe(actual.ranges), describe(expected));
        }
    }
}

void TestRange::normalizeWholeColumnsOfLargeTable()
{
    // Ten million rows: the row-by-row definition would need one entry per row.
    RangeVector rv({Range(3, RangeKind::Column, 1), Range(5, RangeKind::Row, 1),
                    relative(Range(7, RangeKind::Column, 1), 6000000)});
    // The last row index, so the table has rows 0 to 9999999.
    rv.maxRow = 9999999;
    rv.maxCol = 9;
    normalizeRanges(rv);
    // Row 5 spans the full width and cuts both columns into rows 0-4 and 6-9999999. The main cell
    // in row 6000000 lands in the lower part of column 7, at offset 6000000 - 6 = 5999994.
    QCOMPARE(describe(rv.ranges),
             (QStringList{describe(Range(0, 3, 4, 3, 1)), describe(Range(0, 7, 4, 7, 1)),
                          describe(Range(5, 0, 5, 9, 1)), describe(Range(6, 3, 9999999, 3, 1)),
                          describe(relative(Range(6, 7, 9999999, 7, 1), 5999994))}));
}

void TestRange::rangeVectorEquality()
{
    RangeVector a({Range(1, 1, 0), Range(2, RangeKind::Row, 0)});
    RangeVector b = a;
    QVERIFY(a == b);
    // Values do not take part in comparing vectors, whereas the bounds and the number of ranges
    // do.
    b.ranges[0].value = 5;
    QVERIFY(a == b);
    b.maxRow = 3;
    QVERIFY(a != b);
    b = a;
    b.ranges.pop_back();
    QVERIFY(a != b);
    QVERIFY(RangeVector() == RangeVector(std::vector<Range>{}));
}

void TestRange::metaTypes()
{
    // Lookup by name succeeds only for registered types, and the pointer types need an entry of
    // their own.
    for (const char* name : {"Range", "Range*", "RangeVector", "RangeVector*"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
    QCOMPARE(QMetaType::fromName("Range"), QMetaType::fromType<Range>());

    Range a(1, 2, 1, 5, 0);
    Range b = a;
    b.values = {QVariant(1)};
    b.index_type = 1;
    // QVariant compares through the equality operator of Range, so differing values and index
    // types still give equal variants, and a different col2 does not.
    QVERIFY(QVariant::fromValue(a) == QVariant::fromValue(b));
    QVERIFY(QVariant::fromValue(a) != QVariant::fromValue(Range(1, 2, 1, 6, 0)));
    const RangeVector rv({a});
    QCOMPARE(QVariant::fromValue(rv).value<RangeVector>(), rv);
}

// None of these tests needs a window system, so the variant without a GUI application is enough.
QTEST_GUILESS_MAIN(TestRange)
#include "test_range.moc"
