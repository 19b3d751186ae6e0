/*
 * Tests the scans of a TableModel: gathering selected cells into groups, joined runs and samples,
 * reading lines as byte strings, and finding duplicate lines, empty lines and value types. The
 * helpers in the unnamed namespace work out expected results a second, plainer way, or build input
 * with known repeats. A test loads a small table into a fresh model, may hide lines, transpose it
 * or set header counts, runs one scan, and compares the outcome as text or as line numbers. Many
 * expectations turn on whether a number is a model index, which counts shown lines only, or a raw
 * index, which counts hidden ones too.
 */
#include "table_text.h"

#include "model/DuplicateLines.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace modeltest;

namespace {

// Works on its own copy, so the caller's range keeps its old anchor. The anchor is passed as a
// cell position, but is read back as an offset from the range's first cell: see how
// referenceGroups adds relative_offset to row1 or col1.
Range anchoredAt(Range range, int row, int col)
{
    range.setRelativeOffset(Range(row, col, IndexModel));
    return range;
}

// The gathering as the cell-group rules state it, step by step: the ranges sorted, cut into
// ranges of one cell each, sorted stably by group, each group sorted stably and stripped of
// repeats. Slow and plain on purpose.
std::vector<RangeVector> referenceGroups(const TableModel& model, std::vector<Range> ranges, bool by_columns,
                                         bool fill_a)
{
    const int rows = model.rowCountModel();
    const int cols = model.columnCountModel();
    const auto byRow = [](const Range& a, const Range& b) { return a.row1 < b.row1; };
    const auto byCol = [](const Range& a, const Range& b) { return a.col1 < b.col1; };
    // Two stable sorts, lesser key first, order the ranges by both keys: the second sort leaves
    // ties as the first placed them. The unary plus turns each captureless lambda into a function
    // pointer, because the two lambdas have different types and the conditional operator needs a
    // common one.
    std::stable_sort(ranges.begin(), ranges.end(), by_columns ? +byRow : +byCol);
    std::stable_sort(ranges.begin(), ranges.end(), by_columns ? +byCol : +byRow);
    std::vector<Range> cells;
    // Gives the last index a range reaches inside the model. With 4 columns, an open end gives 3,
    // an end of 6 gives 3, and an end of 2 stays 2.
    const auto lastOf = [](int last, int count) {
        return last == RangeOpenEnd ? count - 1 : std::min(last, count - 1);
    };
    for (const Range& r : ranges) {
        int r1 = r.row1, r2 = r.row1, c1 = r.col1, c2 = r.col1;
        // A single cell skips the clamping below, so it keeps its index type and its flag, and
        // survives even when it lies beyond the last data row or column.
        if (r.kind == RangeKind::Cell) {
            cells.push_back(r);
            continue;
        }
        // Only the direction in which a range extends is clamped. With 4 columns, a row range from
        // (2,1) with an open end covers columns 1 to 3 of row 2. A row range lying below the data
        // still yields cells, while one that starts past the last column yields none, because the
        // loop's start exceeds its end.
        if (r.kind == RangeKind::Row || r.kind == RangeKind::Block)
            c2 = lastOf(r.col2, cols);
        if (r.kind == RangeKind::Column || r.kind == RangeKind::Block)
            r2 = lastOf(r.row2, rows);
        // A range of kind All has to be skipped here; otherwise the loops would add the one cell
        // at its row1 and col1.
        if (r.kind == RangeKind::All)
            continue;
        for (int row = r1; row <= r2; ++row) {
            for (int col = c1; col <= c2; ++col) {
                Range cell(row, col, IndexModel);
                // The anchor is stored as an offset from the range's start and must become a
                // position before cells can be matched with it. A row range from (1,2) with
                // relative_offset 1 marks (1,3). If the anchor falls outside the clamped range, no
                // cell is marked.
                int anchorRow = r.row1, anchorCol = r.col1;
                if (r.kind == RangeKind::Row)
                    anchorCol += r.relative_offset;
                if (r.kind == RangeKind::Column)
                    anchorRow += r.relative_offset;
                if (r.kind == RangeKind::Block) {
                    anchorRow += r.relative_row_offset;
                    anchorCol += r.relative_col_offset;
                }
                cell.is_relative = r.is_relative && row == anchorRow && col == anchorCol;
                cells.push_back(cell);
            }
        }
    }
    // Texts are filled in before grouping, so that the cells dropped as repeats and the ones kept
    // have been treated alike.
    for (Range& cell : cells)
        if (fill_a)
            cell.value = model.data(model.index(cell.row1, cell.col1));
    // Sorting by the group key makes the cells of one group neighbours, which the run search below
    // depends on.
    std::stable_sort(cells.begin(), cells.end(), by_columns ? +byCol : +byRow);
    std::vector<RangeVector> groups;
    // Takes one run of equal keys at a time: i is its first cell and j ends one past its last.
    // Keys 1, 1, 2 give the runs [0,2) and [2,3). A run has at least one cell, so the loop moves
    // forward and no empty group is made.
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t j = i;
        const int key = by_columns ? cells[i].col1 : cells[i].row1;
        while (j < cells.size() && (by_columns ? cells[j].col1 : cells[j].row1) == key)
            ++j;
        std::vector<Range> group(cells.begin() + std::ptrdiff_t(i), cells.begin() + std::ptrdiff_t(j));
        std::stable_sort(group.begin(), group.end(), by_columns ? +byRow : +byCol);
        // std::unique drops only neighbouring repeats and keeps the first, so the group must be
        // sorted before this. Since the sorts are stable, the survivor comes from the range that
        // was sorted first, and its flag is the one compared later.
        group.erase(std::unique(group.begin(), group.end()), group.end());
        groups.push_back(RangeVector(group));
        i = j;
    }
    return groups;
}

// A range of one of the four kinds inside (and a little beyond) a grid of rows x cols.
Range randomRange(QRandomGenerator& random, int rows, int cols)
{
    // Starts run from 0 to rows + 1 and from 0 to cols + 1, so some ranges begin beyond the data
    // and test the clamping.
    const int row = random.bounded(rows + 2);
    const int col = random.bounded(cols + 2);
    const bool open = random.bounded(3) == 0;
    switch (random.bounded(4)) {
    case 0: {
        // About one cell in four carries a raw index. Gathering must group it by its numbers as
        // they stand and hand the index type back unchanged.
        Range cell(row, col, random.bounded(4) == 0 ? IndexRaw : IndexModel);
        cell.is_relative = random.bounded(3) == 0;
        return cell;
    }
    case 1: {
        // The width may be a single cell while the anchor lies one column further on, so this also
        // produces row ranges whose anchor is on none of their cells.
        Range r(row, col, row, open ? RangeOpenEnd : col + random.bounded(4), IndexModel);
        r.kind = RangeKind::Row;
        return random.bounded(2) ? anchoredAt(r, row, col + random.bounded(2)) : r;
    }
    case 2: {
        Range r(row, col, open ? RangeOpenEnd : row + random.bounded(4), col, IndexModel);
        r.kind = RangeKind::Column;
        return random.bounded(2) ? anchoredAt(r, row + random.bounded(2), col) : r;
    }
    default: {
        // The end is at least one row and one column past the start, so the anchor at (row + 1,
        // col + 1) lies within the block as written. Clamping to the grid can still cut it off.
        Range r(row, col, row + 1 + random.bounded(3), open ? RangeOpenEnd : col + 1 + random.bounded(3), IndexModel);
        return random.bounded(2) ? anchoredAt(r, row + 1, col + 1) : r;
    }
    }
}

// A grid whose rows repeat every 5 rows and whose columns every 4 columns, among "a", "A",
// "a " and empty cells, with every 7th row cut short (its missing cells read as empty).
QString repeatingGrid(int rows, int cols)
{
    static const char* const words[] = {"a", "A", "", "a ", "b", ""};
    QStringList lines;
    for (int i = 0; i < rows; ++i) {
        QStringList cells;
        // Rows 6, 13, 20 and 27 lose three cells. cols must therefore be more than 3 for such a
        // row to hold anything.
        const int width = i % 7 == 6 ? cols - 3 : cols;
        for (int j = 0; j < width; ++j)
            cells << QString::fromLatin1(words[(i % 5) * (j % 4) % 6]);
        // The product is taken before the last remainder: row 4, column 3 gives 4 * 3 % 6 = 0,
        // thus "a", and row 1, column 3 gives 3, thus "a ". Row 0 is "a" throughout.
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('|'));
}

// The duplicate lines as their texts give them, plainly: each model line's cells across (the
// given model lines, or all shown ones) up to the last that is not empty, and a line whose cells
// an earlier line had is a duplicate.
std::vector<int> duplicateLinesOfTexts(const TableModel& model, Axis axis, bool basedOnSelection,
                                       const std::vector<int>& cross)
{
    const bool rows = axis == Axis::Row;
    const int count = rows ? model.rowCountModel() : model.columnCountModel();
    std::vector<int> others = cross;
    // Without a selection, the passed lines are ignored and the model's whole other axis is used,
    // which leaves hidden lines out.
    if (!basedOnSelection) {
        others.clear();
        for (int i = 0; i < (rows ? model.columnCountModel() : model.rowCountModel()); ++i)
            others.push_back(i);
    }
    QSet<QStringList> seen;
    std::vector<int> duplicates;
    for (int line = 0; line < count; ++line) {
        QStringList cells;
        for (const int other : others)
            cells << model.data(rows ? model.index(line, other) : model.index(other, line)).toString();
        // Trailing empty cells go, so "x" and "x" followed by two empty cells compare equal, while
        // an empty cell between two filled ones still counts. A wholly empty line becomes an empty
        // list, so the second such line is a duplicate of the first.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        // The lookup must come before the insertion, or a line would match itself. The first of
        // several equal lines is thus left out, and the result is in ascending order.
        if (seen.contains(cells))
            duplicates.push_back(line);
        seen.insert(cells);
    }
    return duplicates;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data is not a test of its
// own: it supplies the rows that the slot of the same name reads with QFETCH, so column names and
// types must agree between the two. The temporary directory is shared by the tests and removed
// with the object.
class TestTableModelScans : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The file name holds the size, so tests asking for the same size write the same file again.
    // The expected texts below fit a cell text of 10 * row + column. QVERIFY leaves only this
    // helper when it fails; the calling test goes on.
    void loadFilled(TableModel& model, int rows, int cols)
    {
        const QString file = m_dir.filePath(QStringLiteral("filled%1x%2.csv").arg(rows).arg(cols));
        QVERIFY(writeFile(file, filledTable(rows, cols)));
        QVERIFY(loadAndWait(model, file));
    }

private slots:
    void columnSubsetCopiesTheVisibleRows()
    {
        TableModel model;
        auto tester = attachTester(model);
        loadFilled(model, 5, 4);
        model.num_header_rows = 1;
        model.setHiddenRows({2}, true);

        // The columns come in the order asked for, not in table order: 3 before 1. Raw row 2 is
        // hidden, so four rows remain, and the third reads "33,31" from raw row 3. The result has
        // no parent, so the unique_ptr is its only owner.
        std::unique_ptr<TableModel> sub(model.getModelWithColSubset({3, 1}));
        QVERIFY(sub);
        auto subTester = attachTester(*sub);
        QVERIFY(!sub->parent());
        QCOMPARE(sub->rowCountModel(), 4);
        QCOMPARE(sub->columnCountModel(), 2);
        QCOMPARE(tableText(*sub), QStringLiteral("3,1|13,11|33,31|43,41"));
        QCOMPARE(sub->num_header_rows, 1);
        // The copy is a table of its own: it can be edited, and the source is free again.
        QVERIFY(sub->setData(sub->index(0, 0), QStringLiteral("x")));
        QCOMPARE(tableText(model).left(7), QStringLiteral("0,1,2,3"));
        QVERIFY(!model.isBusy());
    }

    void gatheringGroups_data()
    {
        QTest::addColumn<RangeVector>("ranges");
        QTest::addColumn<bool>("byColumns");
        QTest::addColumn<QString>("expected");
        // In the expected texts a cell is "row,column", a blank parts cells and a bar parts
        // groups. The row comes first even when the groups are columns. Here both blocks contain
        // (1,1), which must appear once.
        QTest::newRow("overlapping blocks give each cell once, by row then column")
            << RangeVector({Range(1, 1, 2, 2, IndexModel), Range(0, 0, 1, 1, IndexModel)}) << false
            << QStringLiteral("0,0 0,1|1,0 1,1 1,2|2,1 2,2");
        QTest::newRow("a whole row ends at the last data column, not in the buffer")
            << RangeVector({Range(1, RangeKind::Row, IndexModel)}) << false << QStringLiteral("1,0 1,1 1,2 1,3");
        QTest::newRow("a column range ends at the last data row")
            << RangeVector({Range(1, 2, RangeOpenEnd, 2, IndexModel)}) << true << QStringLiteral("1,2 2,2 3,2");
        QTest::newRow("vertical groups are columns, each top to bottom")
            << RangeVector({Range(0, 0, IndexModel), Range(1, 0, IndexModel), Range(0, 1, IndexModel)}) << true
            << QStringLiteral("0,0 1,0|0,1");
        QTest::newRow("a block by columns")
            << RangeVector({Range(2, 2, 3, 3, IndexModel)}) << true << QStringLiteral("2,2 3,2|2,3 3,3");
        QTest::newRow("a cell in the buffer is taken as it is")
            << RangeVector({Range(5, 6, IndexModel)}) << false << QStringLiteral("5,6");
        QTest::newRow("ranges of kind all give nothing") << RangeVector({Range(RangeKind::All)}) << false << QString();
    }

    void gatheringGroups()
    {
        QFETCH(RangeVector, ranges);
        QFETCH(bool, byColumns);
        QFETCH(QString, expected);
        TableModel model;
        // Three buffer lines each way put rows 4 to 6 and columns 4 to 6 behind the 4 x 4 data.
        // Open ends must stop before them, while the single cell (5,6) lies among them.
        model.setNumBufferRows(3);
        model.setNumBufferCols(3);
        auto tester = attachTester(model);
        loadFilled(model, 4, 4);
        std::vector<RangeVector> groups;
        if (byColumns)
            model.getSelectedValuesVertically(groups, ranges, false, false);
        else
            model.getSelectedValuesHorizontally(groups, ranges, false, false);
        QCOMPARE(cellGroupsText(groups), expected);
        for (const RangeVector& group : groups) {
            QCOMPARE(group.maxRow, -1);
            QCOMPARE(group.maxCol, -1);
        }
    }

    // Random mixes of the four kinds, anchors and cells of other index types against the
    // plain reading of the rules.
    void gatheringMatchesTheRules()
    {
        TableModel model;
        model.setNumBufferRows(2);
        model.setNumBufferCols(2);
        loadFilled(model, 6, 5);
        model.setHiddenCols({1}, true);
        // The fixed seed repeats the same draws on each run, so a failing round can be reproduced.
        QRandomGenerator random(20261213);
        for (int round = 0; round < 300; ++round) {
            RangeVector ranges;
            const int n = 1 + random.bounded(5);
            for (int i = 0; i < n; ++i)
                ranges.ranges.push_back(randomRange(random, 6, 4));
            for (bool byColumns : {false, true}) {
                const bool fill = random.bounded(2) == 0;
                std::vector<RangeVector> groups;
                if (byColumns)
                    model.getSelectedValuesVertically(groups, ranges, fill, false);
                else
                    model.getSelectedValuesHorizontally(groups, ranges, fill, false);
                const std::vector<RangeVector> expected = referenceGroups(model, ranges.ranges, byColumns, fill);
                // This comparison must stay ahead of the loops: a mismatch ends the test here, so
                // the indexing into expected below meets the same number of groups and cells.
                QCOMPARE(cellGroupsText(groups), cellGroupsText(expected));
                for (std::size_t g = 0; g < groups.size(); ++g) {
                    for (std::size_t c = 0; c < groups[g].ranges.size(); ++c) {
                        const Range& got = groups[g].ranges[c];
                        const Range& want = expected[g].ranges[c];
                        QCOMPARE(got.kind, int(RangeKind::Cell));
                        QCOMPARE(got.index_type, want.index_type);
                        QCOMPARE(got.is_relative, want.is_relative);
                        QCOMPARE(got.value, want.value);
                    }
                }
                // The bands hold the same cells in the same order.
                QStringList banded;
                // The callback receives the group's line first and the position along it second.
                // For columns that is column, then row, so the two are swapped to print
                // "row,column". The bands carry no group marks, hence the bars turned into blanks
                // in the comparison.
                forEachBandCell(model.selectedCellBands(ranges, byColumns), [&](int major, int minor) {
                    banded << (byColumns ? QStringLiteral("%1,%2").arg(minor).arg(major)
                                         : QStringLiteral("%1,%2").arg(major).arg(minor));
                    return true;
                });
                QCOMPARE(banded.join(QLatin1Char(' ')),
                         cellGroupsText(groups).replace(QLatin1Char('|'), QLatin1Char(' ')));
            }
        }
    }

    void selectionGroupsCarryTextsAndTheMainCell()
    {
        TableModel model;
        auto tester = attachTester(model);
        loadFilled(model, 4, 4);
        // The main cell (2,2) is also the block's last cell. It should come back as the only cell
        // with is_relative set, in the second group of the horizontal gathering.
        model.setSelectionWithMainCell(Range(2, 2, IndexModel), RangeVector({Range(1, 1, 2, 2, IndexModel)}));
        std::vector<RangeVector> groups;
        model.getSelectionValuesHorizontally(groups, true, false);
        QCOMPARE(cellGroupsText(groups), QStringLiteral("1,1 1,2|2,1 2,2"));
        QCOMPARE(groups[1].ranges[1].value.toString(), QStringLiteral("22"));
        QVERIFY(!groups[1].ranges[1].previous_value.isValid());
        QVERIFY(groups[1].ranges[1].is_relative);
        QCOMPARE(int(std::count_if(groups[0].ranges.begin(), groups[0].ranges.end(),
                                   [](const Range& r) { return r.is_relative; })),
                 0);

        // The two flags choose separately where a cell's text goes: the first fills value, the
        // second previous_value. The vector still holds the horizontal groups, so the comparison
        // also shows that a call replaces what was there.
        model.getSelectionValuesVertically(groups, false, true);
        QCOMPARE(cellGroupsText(groups), QStringLiteral("1,1 2,1|1,2 2,2"));
        QCOMPARE(groups[0].ranges[1].previous_value.toString(), QStringLiteral("21"));
        QVERIFY(!groups[0].ranges[1].value.isValid());
    }

    void joinedRunsSplitAtGaps()
    {
        TableModel model;
        loadFilled(model, 3, 8);
        std::vector<RangeVector> runs;
        // A run goes on while the next cell is the right-hand neighbour. Columns 1 to 3 come from
        // one range, and 5 and 6 are joined from two; missing column 4 splits them, and the change
        // of row starts the third run.
        model.getJoinedValues(runs,
                              RangeVector({Range(1, 1, 1, 3, IndexModel), Range(1, 5, IndexModel),
                                           Range(1, 6, IndexModel), Range(2, 0, IndexModel)}),
                              true, false);
        QCOMPARE(cellGroupsText(runs), QStringLiteral("1,1 1,2 1,3|1,5 1,6|2,0"));
        QCOMPARE(runs[1].ranges[0].value.toString(), QStringLiteral("15"));

        model.setSelectionWithMainCell(Range(0, 0, IndexModel),
                                       RangeVector({Range(0, 0, IndexModel), Range(0, 2, IndexModel)}));
        model.getSelectionJoinedValues(runs, false, false);
        QCOMPARE(cellGroupsText(runs), QStringLiteral("0,0|0,2"));
    }

    void lineReadersGiveOneByteStringPerLine()
    {
        TableModel model;
        QVERIFY(loadTableText(model, m_dir.path(), QStringLiteral("a\ta\tb|c\tc\tc|d\td\td")));
        std::string first, second, third;
        // The byte strings are only compared with each other, never with literal bytes, so the
        // tests do not depend on how a line is encoded. Columns 0 and 1 both read a, c, d, and
        // column 2 reads b, c, d.
        model.getColData(first, 0, LineSelection::All, {});
        model.getColData(second, 1, LineSelection::All, {});
        model.getColData(third, 2, LineSelection::All, {});
        QCOMPARE(first, second);
        QVERIFY(first != third);
        // Over the listed rows only (mode 0), and over the rows that are shown (mode 3).
        model.getColData(first, 0, LineSelection::Listed, {1});
        model.getColData(third, 2, LineSelection::Listed, {1});
        QCOMPARE(first, third);
        model.setHiddenRows({0}, true);
        model.getColData(first, 0, LineSelection::AllButHidden, {});
        model.getColData(third, 2, LineSelection::AllButHidden, {}); // "a" and "b" sit in the hidden row
        QCOMPARE(first, third);

        std::string row0, row1;
        model.getRowData(row0, 0, LineSelection::All, {}); // model row 0 is raw row 1 now
        model.getRowData(row1, 1, LineSelection::All, {});
        QVERIFY(row0 != row1);
        model.getRowData(row1, 0, LineSelection::Listed, {0, 1});
        std::string expected;
        model.getRowData(expected, 0, LineSelection::AllButListed, {2});
        QCOMPARE(row1, expected);
        // Mode 1 leaves out the listed columns in any order.
        model.getRowData(row1, 0, LineSelection::AllButListed, {2, 0});
        model.getRowData(expected, 0, LineSelection::Listed, {1});
        QCOMPARE(row1, expected);

        // A column without a raw index leaves the output as it was.
        std::string untouched = "kept";
        model.getColData(untouched, -1, LineSelection::All, {});
        QCOMPARE(untouched, std::string("kept"));
    }

    // The duplicate lines are those whose texts repeat an earlier line's, cell by cell, on any
    // number of threads, with hashes cut so short that distinct lines share them, and from the
    // on-disk store; whichever lines are compared: rows or columns, all lines across or the
    // selected ones, with hidden lines, transposed.
    void duplicateLinesOnSeveralThreads_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("basedOnSelection");
        QTest::addColumn<QList<int>>("across");
        QTest::addColumn<QList<int>>("hiddenRows");
        QTest::addColumn<QList<int>>("hiddenCols");
        QTest::addColumn<bool>("transposed");
        const QList<int> none;
        const QString grid = repeatingGrid(30, 24);
        QTest::newRow("rows") << grid << true << false << none << none << none << false;
        // Columns 1 and 5 always agree, and with column 6 they take only five patterns, one for
        // each value of the row number modulo 5. That makes 25 of the 30 rows duplicates.
        QTest::newRow("rows on selected columns")
            << grid << true << true << QList<int>{1, 5, 6} << none << none << false;
        QTest::newRow("rows, hidden lines")
            << grid << true << false << none << QList<int>{0, 12} << QList<int>{2, 9} << false;
        QTest::newRow("columns") << grid << false << false << none << none << none << false;
        QTest::newRow("columns on selected rows")
            << grid << false << true << QList<int>{0, 2, 3} << none << none << false;
        QTest::newRow("columns, hidden lines")
            << grid << false << false << none << QList<int>{3} << QList<int>{0, 4} << false;
        QTest::newRow("transposed rows") << grid << true << false << none << none << none << true;
        QTest::newRow("transposed columns") << grid << false << false << none << QList<int>{5} << none << true;
        QTest::newRow("different lines between equal ones")
            << QStringLiteral("v22700|v43338|v22700|v43338|x|v43338") << true << false << none << none << none << false;
        // Cells whose bytes run together the same, a delimiter inside a cell, empty and missing
        // cells, case and spaces: only equal cells make equal lines.
        QTest::newRow("cells run together") << QStringLiteral("a,b\tc|a\tb,c|a,b\tc|ab\tc|a\tbc|ab\tc|a\tb,c") << true
                                            << false << none << none << none << false;
        QTest::newRow("empty and missing cells")
            << QStringLiteral("x\t\ty|x\ty\t|x\t\ty|x|x\t\t|\t\t|\t|X\t\ty|x \t\ty") << true << false << none << none
            << none << false;
    }

    void duplicateLinesOnSeveralThreads()
    {
        QFETCH(QString, grid);
        QFETCH(bool, rows);
        QFETCH(bool, basedOnSelection);
        QFETCH(QList<int>, across);
        QFETCH(QList<int>, hiddenRows);
        QFETCH(QList<int>, hiddenCols);
        QFETCH(bool, transposed);
        const Axis axis = rows ? Axis::Row : Axis::Column;
        const std::vector<int> cross(across.begin(), across.end());
        std::vector<int> expected;
        // The writable pass must come first, because it computes the expected lines that the
        // read-only pass is then held to.
        for (const bool readOnly : {false, true}) {
            if (readOnly && transposed)
                continue;
            TableModel model;
            QVERIFY(loadTableText(model, m_dir.path(), grid, readOnly));
            if (transposed)
                model.toggleTranspose();
            model.setHiddenRows(std::vector<int>(hiddenRows.begin(), hiddenRows.end()), true);
            model.setHiddenCols(std::vector<int>(hiddenCols.begin(), hiddenCols.end()), true);
            if (!readOnly) {
                expected = duplicateLinesOfTexts(model, axis, basedOnSelection, cross);
                const int lines = rows ? model.rowCountModel() : model.columnCountModel();
                // Guards the test data itself: there must be at least one duplicate and at least
                // two distinct lines, so that answering "none" or "all but the first" cannot pass.
                QVERIFY(!expected.empty() && int(expected.size()) < lines - 1);
            }
            for (const int threads : {1, 2, 4, 7})
                for (const int hashBits : {32, 3, 0})
                    QCOMPARE(findDuplicateLines(model, axis, basedOnSelection, cross, threads, hashBits), expected);
        }
    }

    void emptyLineScans_data()
    {
        QTest::addColumn<bool>("skipHeader");
        QTest::addColumn<int>("mode");
        QTest::addColumn<std::vector<int>>("lines");
        QTest::addColumn<std::vector<int>>("expected");
        // The modes are the numeric values of LineSelection, cast in the test, so these rows
        // depend on the enumerators keeping their numbers. Column 3 is the telling one: its "x" in
        // row 1 keeps it out unless that row is left out of the scan.
        QTest::newRow("below the header, all rows") << true << 2 << std::vector<int>{} << std::vector<int>{1, 2};
        QTest::newRow("with the header row") << false << 2 << std::vector<int>{} << std::vector<int>{};
        QTest::newRow("mode 0 over row 2") << true << 0 << std::vector<int>{2} << std::vector<int>{1, 2, 3};
        QTest::newRow("mode 0 with no rows is mode 2") << true << 0 << std::vector<int>{} << std::vector<int>{1, 2};
        QTest::newRow("mode 1 leaves out row 1") << true << 1 << std::vector<int>{1} << std::vector<int>{1, 2, 3};
    }

    void emptyLineScans()
    {
        QFETCH(bool, skipHeader);
        QFETCH(int, mode);
        QFETCH(std::vector<int>, lines);
        QFETCH(std::vector<int>, expected);
        TableModel model;
        QVERIFY(loadTableText(model, m_dir.path(), QStringLiteral("h0\th1\th2\th3|1\t\t\tx|2\t\t\t")));
        model.num_header_rows = 1;
        std::vector<int> cols;
        model.findColsByContent(cols, skipHeader, LineSelection(mode), lines);
        QCOMPARE(cols, expected);

        // The row twin on the transposed table finds the same lines.
        model.toggleTranspose();
        model.num_header_cols = 1;
        model.num_header_rows = 0;
        std::vector<int> rows;
        model.findRowsByContent(rows, skipHeader, LineSelection(mode), lines);
        QCOMPARE(rows, expected);
    }

    void emptyLineScansAcrossHiddenLines()
    {
        TableModel model;
        QVERIFY(loadTableText(model, m_dir.path(), QStringLiteral("h0\th1\th2\th3|1\t\t\tx|2\t\t\t|\t\t\t")));
        model.num_header_rows = 1;
        model.setHiddenCols({1}, true);
        std::vector<int> out;
        model.findColsByContent(out, true, LineSelection::All, {});
        QCOMPARE(out, (std::vector<int>{1})); // raw column 2; raw column 1 is hidden
        // The InTable variant reports raw columns and includes hidden ones: raw 1 appears although
        // it is hidden, and raw 2 is the column reported as model column 1 above.
        model.findColsByContentInTable(out, true);
        QCOMPARE(out, (std::vector<int>{1, 2}));

        model.setHiddenRows({3}, true);
        model.findRowsByContent(out, false, LineSelection::Listed, {1, 2}); // model columns 1 and 2 are raw 2 and 3
        QCOMPARE(out, (std::vector<int>{2}));
        // The listed line is a raw index here too. Raw column 2 is empty in rows 1 to 3, hidden
        // row 3 included; read as a model index, 2 would mean raw column 3, whose "x" would rule
        // out row 1.
        model.findRowsByContentInTable(out, false, LineSelection::Listed, {2});
        QCOMPARE(out, (std::vector<int>{1, 2, 3}));
    }

    void readOnlyTablesHaveNoEmptyLines()
    {
        TableModel model;
        QVERIFY(loadTableText(model, m_dir.path(), QStringLiteral("a\t\tb|c\t\td"), true));
        QCOMPARE(model.columnCountModel(), 3);
        // The leftover 7 shows that the scan clears its output even when it finds nothing. Column
        // 1 is in fact empty in this table, so the empty answer comes from the table being
        // read-only.
        std::vector<int> out{7};
        model.findColsByContent(out, false, LineSelection::All, {});
        QVERIFY(out.empty());
        model.findRowsByContentInTable(out, false, LineSelection::All, {});
        QVERIFY(out.empty());
    }

    void samplingStopsAtTheLimit()
    {
        TableModel model;
        loadFilled(model, 40, 30);
        // A block of 1000 cells: rows from its first row, each to the last data column.
        std::vector<QVariant> sample;
        model.sampleSelectionValues(sample, RangeVector({Range(0, 0, 39, 24, IndexModel)}), 300);
        QCOMPARE(sample.size(), std::size_t(300));
        // Rows run on to column 29 although the block ends at 24, so index 25 is still in row 0
        // and index 30 is (1,0), text "10". Stopping at column 24 would put (1,5), text "15",
        // there. Index 299 is (9,29), text 9 * 10 + 29 = 119.
        QCOMPARE(sample[25].toString(), QStringLiteral("25"));
        QCOMPARE(sample[30].toString(), QStringLiteral("10"));
        QCOMPARE(sample[299].toString(), QStringLiteral("119"));

        // Range by range, in the order given: a cell, then a row from its first column.
        model.sampleSelectionValues(
            sample, RangeVector({Range(3, 4, IndexModel), Range(2, 28, 3, 29, IndexModel), Range(5, RangeKind::Row, IndexModel)}),
            4);
        QStringList texts;
        for (const QVariant& v : sample)
            texts << v.toString();
        QCOMPARE(texts, (QStringList{"34", "48", "49", "50"}));
    }

    void dateTimeFormatOfTheSelection()
    {
        TableModel model;
        QVERIFY(loadTableText(model, m_dir.path(), QStringLiteral("2024-01-31\tx|2023-12-01\ty|2022-06-15\tz")));
        model.setSelectionWithMainCell(Range(0, 0, IndexModel), RangeVector({Range(0, RangeKind::Column, IndexModel)}));
        int kind = 0;
        QString text, second;
        model.detectDateTimeFormats(kind, text, second);
        QCOMPARE(kind, 3);
        QCOMPARE(text, QStringLiteral("2024-01-31"));

        // Column 1 holds plain letters. Only the kind is checked for it, not the two texts.
        model.setSelectionWithMainCell(Range(0, 1, IndexModel), RangeVector({Range(1, RangeKind::Column, IndexModel)}));
        model.detectDateTimeFormats(kind, text, second);
        QCOMPARE(kind, 7);
    }

    void columnValueType_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("expected");
        QTest::newRow("numbers and an empty cell") << QStringLiteral("title|12|3.5||") << 1;
        QTest::newRow("numbers and a word") << QStringLiteral("title|12|3.5|word") << 5;
        QTest::newRow("dates") << QStringLiteral("title|5/6/2024|Jan 5, 2024") << 2;
        QTest::newRow("only the header") << QStringLiteral("title") << 0;
    }

    void columnValueType()
    {
        QFETCH(QString, table);
        QFETCH(int, expected);
        TableModel model;
        QVERIFY(loadTableText(model, m_dir.path(), table));
        // The header must be left out of the detection: "title" counted among the numbers would
        // make a mixed column, which the second data row expects as 5 instead of 1. With nothing
        // below the header the result is 0.
        model.num_header_rows = 1;
        QCOMPARE(model.detectColumnValueType(0), expected);
    }
};

// Supplies main() and runs the slots. The moc output is included after it because a class with
// Q_OBJECT declared in a source file needs its generated code compiled where the full class
// definition is visible.
QTEST_MAIN(TestTableModelScans)
#include "test_tablemodel_scans.moc"
