/*
 * Tests how TableModel moves the main cell and reshapes the selection: step and block extension,
 * shifting, jumps to the edge of filled data, inversion, and cutting off parts outside the grid.
 * The data-driven slots take their rows from the matching _data function and build a new model for
 * each row. Where the main cell matters, anchoredAtMain() marks a range, setSelection() takes the
 * main cell from it, and the test compares selection and main cell after the operation. Directions
 * are 0 up, 1 down, 2 left and 3 right throughout.
 */
#include "support/ModelHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace modeltest;

namespace {

// Marks the copy as the range the main cell belongs to. Both offsets are 0, so setSelection() with
// true puts the main cell on the range's first row and column; for span(0, 1, 1, 2) that is (0,
// 1).
Range anchoredAtMain(Range range)
{
    range.is_relative = true;
    range.relative_offset = 0;
    range.relative_row_offset = range.relative_col_offset = 0;
    return range;
}

Range cell(int row, int col)
{
    return Range(row, col, IndexModel);
}
Range span(int row1, int col1, int row2, int col2)
{
    return Range(row1, col1, row2, col2, IndexModel);
}

// Filled columns 0-2 and 5-6, empty columns 3-4; row 3 is empty.
const QByteArray EdgeFixture = "1,1,1,,,1,1\n1,1,1,,,1,1\n1,1,1,,,1,1\n,,,,,,\n1,1,1,,,1,1\n1,1,1,,,1,1\n";

} // namespace

class TestTableModelMovement : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    void load(TableModel& model, const QByteArray& bytes, bool readOnly = false)
    {
        // QtTest runs all slots on one object, so the counter gives each load a name of its own:
        // m1.csv, m2.csv and so on.
        const QString file = m_dir.filePath(QStringLiteral("m%1.csv").arg(++m_files));
        QVERIFY(writeFile(file, bytes));
        QVERIFY(loadAndWait(model, file, false, readOnly));
    }

    // Order counts: ranges are matched position by position. The size check comes first because a
    // failed QCOMPARE returns from this helper, which keeps the loop from indexing past the end of
    // expected; the calling slot itself goes on.
    static void compareRanges(const RangeVector& got, const RangeVector& expected)
    {
        QCOMPARE(got.ranges.size(), expected.ranges.size());
        for (std::size_t i = 0; i < got.ranges.size(); ++i)
            QCOMPARE(got.ranges[i], expected.ranges[i]);
    }

private slots:
    // Keys: R, L, U, D for Shift+arrow, with a leading ^ for Ctrl+Shift+arrow. The main cell's
    // column (row) 0 test is made before each key, as the commands do.
    void extension_data()
    {
        QTest::addColumn<RangeVector>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<RangeVector>("expected");
        QTest::addColumn<bool>("lastResult");
        QTest::addColumn<bool>("lastUndone");
        // The steps that can still be taken back, oldest first. A single step is stored as its
        // direction, a block step as direction + 4, so ^R is 3 + 4 = 7 and ^L is 2 + 4 = 6.
        QTest::addColumn<std::vector<int>>("steps");

        QTest::newRow("right twice then left leaves two cells")
            << RangeVector({anchoredAtMain(cell(1, 1))}) << "R R L" << RangeVector({span(1, 1, 1, 2)}) << true << true
            << std::vector<int>{3};
        // R moves the free edge to column 2. ^L goes from there to the start of the filled run,
        // column 0, so the range now spans anchor column 1 and column 0, and column 2 is dropped.
        // The 3 stays stored because 6 is not its opposite.
        QTest::newRow("a block step does not take back a single step")
            << RangeVector({anchoredAtMain(cell(1, 1))}) << "R ^L" << RangeVector({span(1, 0, 1, 1)}) << true << false
            << std::vector<int>{3, 6};
        // D opens a new run, with the two cells from R as its anchor and the old step forgotten. U
        // then takes back the only step, so the list ends empty and not as {3}.
        QTest::newRow("down starts a vertical run that up takes back")
            << RangeVector({anchoredAtMain(cell(1, 1))}) << "R D U" << RangeVector({span(1, 1, 1, 2)}) << true << true
            << std::vector<int>{};
        QTest::newRow("left from column 0 is refused")
            << RangeVector({anchoredAtMain(cell(2, 0))}) << "L" << RangeVector({cell(2, 0)}) << false << false
            << std::vector<int>{};
        // The take-back must be tried before the column 0 test: the main cell still stands in
        // column 0 while the free edge is in column 1.
        QTest::newRow("left from column 0 still takes back a right step")
            << RangeVector({anchoredAtMain(cell(2, 0))}) << "R L" << RangeVector({cell(2, 0)}) << true << true
            << std::vector<int>{};
        QTest::newRow("up from row 0 is refused") << RangeVector({anchoredAtMain(cell(0, 2))}) << "U"
                                                  << RangeVector({cell(0, 2)}) << false << false << std::vector<int>{};
        QTest::newRow("left from inside the row grows to the left")
            << RangeVector({anchoredAtMain(cell(1, 5))}) << "L" << RangeVector({span(1, 4, 1, 5)}) << true << false
            << std::vector<int>{2};
        QTest::newRow("a block grows by one column")
            << RangeVector({anchoredAtMain(span(0, 1, 1, 2))}) << "R" << RangeVector({span(0, 1, 1, 3)}) << true << false
            << std::vector<int>{3};
        // One key stores one step, however many ranges grow.
        QTest::newRow("every range of the anchor grows")
            << RangeVector({anchoredAtMain(cell(1, 0)), cell(4, 0)}) << "R"
            << RangeVector({span(1, 0, 1, 1), span(4, 0, 4, 1)}) << true << false << std::vector<int>{3};
        QTest::newRow("block right stops at the end of the filled run")
            << RangeVector({anchoredAtMain(cell(0, 0))}) << "^R" << RangeVector({span(0, 0, 0, 2)}) << true << false
            << std::vector<int>{7};
        QTest::newRow("block right twice jumps the empty columns")
            << RangeVector({anchoredAtMain(cell(0, 0))}) << "^R ^R" << RangeVector({span(0, 0, 0, 5)}) << true << false
            << std::vector<int>{7, 7};
        // Taking back a block step returns to the earlier edge, column 2. A new search leftwards
        // from column 5 would stop there too, but would store a 6.
        QTest::newRow("block left takes back block right")
            << RangeVector({anchoredAtMain(cell(0, 0))}) << "^R ^R ^L" << RangeVector({span(0, 0, 0, 2)}) << true << true
            << std::vector<int>{7};
        QTest::newRow("block down jumps the empty row")
            << RangeVector({anchoredAtMain(cell(0, 0))}) << "^D ^D" << RangeVector({span(0, 0, 4, 0)}) << true << false
            << std::vector<int>{5, 5};
        // Each D succeeds and is stored although the selection cannot grow past row 5.
        QTest::newRow("down at the last grid row is clamped")
            << RangeVector({anchoredAtMain(cell(5, 0))}) << "D D" << RangeVector({cell(5, 0)}) << true << false
            << std::vector<int>{1, 1};
    }
    void extension()
    {
        QFETCH(RangeVector, start);
        QFETCH(QString, keys);
        QFETCH(RangeVector, expected);
        QFETCH(bool, lastResult);
        QFETCH(bool, lastUndone);
        QFETCH(std::vector<int>, steps);

        TableModel model;
        auto tester = attachTester(model);
        // Read-only, so that the grid ends at row 5, the last data row; the case that clamps
        // depends on it.
        load(model, EdgeFixture, true);
        model.setSelection(start, true);
        // 4 is no direction: it means that no extension run is in progress.
        QCOMPARE(model.getLastExtensionDirection(), 4);
        bool result = false;
        bool undone = false;
        for (QString key : keys.split(QLatin1Char(' '))) {
            const bool block = key.startsWith(QLatin1Char('^'));
            if (block)
                key.remove(0, 1);
            const Range main = model.getMainCell();
            // The edge flag is passed for both directions of a key pair but refuses only L and U,
            // since R from column 0 must still work. result and undone end up with the values of
            // the last key.
            if (key == QLatin1String("L") || key == QLatin1String("R"))
                result = model.selectHorizontally(key == QLatin1String("L") ? 2 : 3, main.col1 == 0, block, &undone);
            else
                result = model.selectVertically(key == QLatin1String("U") ? 0 : 1, main.row1 == 0, block, &undone);
        }
        QCOMPARE(result, lastResult);
        QCOMPARE(undone, lastUndone);
        QCOMPARE(model.getExtensionSteps(), steps);
        compareRanges(model.getSelection(), expected);
        // The main cell never moves during an extension.
        QCOMPARE(model.getMainCell(), cell(start.ranges.front().row1, start.ranges.front().col1));
    }

    void runsAndResets()
    {
        TableModel model;
        load(model, EdgeFixture);
        model.setSelectionToCell(cell(1, 1));
        // A wrong direction changes nothing.
        bool undone = true;
        QVERIFY(!model.selectHorizontally(0, false, false, &undone));
        // undone was set to true beforehand, so this shows that an invalid direction leaves the
        // output untouched.
        QVERIFY(undone);
        QVERIFY(!model.selectVertically(3, false, false, nullptr));
        QCOMPARE(model.getLastExtensionDirection(), 4);

        // A vertical step after a horizontal run takes the current selection as its anchor.
        QVERIFY(model.selectHorizontally(3, false, false));
        QVERIFY(model.selectVertically(1, false, false));
        QCOMPARE(model.getLastExtensionDirection(), 1);
        compareRanges(model.getExtensionAnchor(), RangeVector({span(1, 1, 1, 2)}));
        compareRanges(model.getSelection(), RangeVector({span(1, 1, 2, 2)}));

        // Any outside change resets the extension.
        model.addToSelection(cell(4, 4));
        QCOMPARE(model.getLastExtensionDirection(), 4);
        QVERIFY(model.getExtensionSteps().empty());
        QVERIFY(model.getExtensionAnchor().ranges.empty());
        QCOMPARE(model.getExtensionAnchor().maxRow, -1);
    }

    void moveMainCell()
    {
        TableModel model;
        auto tester = attachTester(model);
        load(model, filledTable(8, 8));
        model.setSelection(RangeVector({anchoredAtMain(span(3, 2, 4, 3)), cell(5, 5)}), true);
        model.setMainCell(cell(3, 3));
        QSignalSpy main(&model, &TableModel::mainCellChangedSignal);
        QSignalSpy changed(&model, &TableModel::selectionChangedSignal);

        // The offset is limited by the main cell (row 3): everything moves up by 3.
        model.moveMainCellBy(-10, 0);
        QCOMPARE(model.getMainCell(), cell(0, 3));
        // The row shift is cut from -10 to -3, so rows 3 to 4 become 0 to 1 and row 5 becomes 2.
        // The distances between the ranges are kept.
        compareRanges(model.getSelection(), RangeVector({span(0, 2, 1, 3), cell(2, 5)}));
        QCOMPARE(main.count(), 1);
        QCOMPARE(main.at(0).at(0).value<Range>().value.toString(), QStringLiteral("3"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.isInSelection(model.getMainCell()));

        // To the right, the main cell stops at the last grid column.
        model.moveMainCellBy(2, 100);
        const int last = model.columnCount() - 1;
        QCOMPARE(model.getMainCell(), cell(2, last));
        // The column shift is cut to last - 3, so the range at columns 2 to 3 lands on last - 1 to
        // last.
        QCOMPARE(model.getSelection().ranges.at(0), span(2, last - 1, 3, last));
        // The anchoredAtMain range still gives the main cell.
        model.setSelection(model.getSelection(), true);
        QCOMPARE(model.getMainCell(), cell(2, model.columnCount() - 1));

        // A range starting left of the main cell keeps the main cell inside when clipped at 0.
        model.setSelection(RangeVector({anchoredAtMain(span(1, 0, 1, 4))}), true);
        model.setMainCell(cell(1, 3));
        // Shifted by -2 the range would cover columns -2 to 2 and is cut to 0 to 2. The main cell
        // goes from column 3 to 1, so its offset within the range must drop from 3 to 1; the
        // repeated setSelection() below reads that offset back.
        model.moveMainCellBy(0, -2);
        QCOMPARE(model.getMainCell(), cell(1, 1));
        model.setSelection(model.getSelection(), true);
        QCOMPARE(model.getMainCell(), cell(1, 1));
    }

    void dataEdge_data()
    {
        QTest::addColumn<Range>("from");
        QTest::addColumn<int>("direction");
        // lo and hi bound the lines that are looked at across the direction: rows for a move left
        // or right, columns for a move up or down.
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<Range>("expected");
        QTest::newRow("filled run to its last column") << cell(0, 0) << 3 << 0 << 0 << cell(0, 2);
        QTest::newRow("filled to empty jumps to the next filled") << cell(0, 2) << 3 << 0 << 0 << cell(0, 5);
        QTest::newRow("empty to empty stops on the first filled") << cell(0, 3) << 3 << 0 << 0 << cell(0, 5);
        QTest::newRow("empty to filled moves one") << cell(0, 4) << 3 << 0 << 0 << cell(0, 5);
        QTest::newRow("at the table's last column it stays") << cell(0, 6) << 3 << 0 << 0 << cell(0, 6);
        QTest::newRow("leftwards along a filled run") << cell(0, 6) << 2 << 0 << 0 << cell(0, 5);
        QTest::newRow("down across the empty row") << cell(2, 0) << 1 << 0 << 1 << cell(4, 0);
        QTest::newRow("up inside a run") << cell(5, 0) << 0 << 0 << 0 << cell(4, 0);
        // Column 3 is empty in every row, and a line counts as filled only if all its cells from
        // lo to hi are. No row qualifies, so the search runs to the last data row, 5.
        QTest::newRow("a span with an empty column is never filled") << cell(0, 0) << 1 << 0 << 3 << cell(5, 0);
    }
    void dataEdge()
    {
        QFETCH(Range, from);
        QFETCH(int, direction);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(Range, expected);
        TableModel model;
        load(model, EdgeFixture);
        Range out;
        QVERIFY(model.findDataEdge(from, &out, direction, lo, hi));
        QCOMPARE(out, expected);
        // out starts as a default Range, so findDataEdge() has to set the numbering as well as the
        // position.
        QCOMPARE(out.index_type, int(IndexModel));
    }

    void dataEdgeSkipsHiddenColumns()
    {
        TableModel model;
        load(model, EdgeFixture);
        // Raw column 1 hidden: model columns 0, 1 are raw 0, 2; raw 5 is model 4.
        model.setHiddenCols({1}, true);
        Range out;
        model.findDataEdge(cell(0, 0), &out, 3, 0, 0);
        QCOMPARE(out, cell(0, 1));
        // From raw 2 the search crosses the empty raw 3 and 4, which are model 2 and 3, and lands
        // on model 4.
        model.findDataEdge(cell(0, 1), &out, 3, 0, 0);
        QCOMPARE(out, cell(0, 4));
    }

    void inversion_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        // Header columns, or header rows when byRows is true; they are left out of the inversion.
        QTest::addColumn<int>("header");
        QTest::addColumn<bool>("byRows");
        QTest::addColumn<RangeVector>("selection");
        QTest::addColumn<RangeVector>("expected");
        QTest::addColumn<Range>("main");

        QTest::newRow("cells of a row, header column left out")
            << 6 << 5 << 1 << false << RangeVector({anchoredAtMain(cell(2, 1)), cell(2, 3)})
            << RangeVector({cell(2, 2), cell(2, 4)}) << cell(2, 2);
        QTest::newRow("neighbouring cells merged into a row range")
            << 6 << 6 << 0 << false << RangeVector({anchoredAtMain(cell(2, 1)), cell(2, 2), cell(2, 3)})
            << RangeVector({cell(2, 0), span(2, 4, 2, 5)}) << cell(2, 0);
        QTest::newRow("a block inverts within its rows only")
            << 6 << 6 << 0 << false << RangeVector({anchoredAtMain(span(2, 1, 3, 2))})
            << RangeVector({span(2, 0, 3, 0), span(2, 3, 3, 5)}) << cell(2, 0);
        QTest::newRow("a cell and a row range in one row")
            << 6 << 6 << 0 << false << RangeVector({anchoredAtMain(cell(2, 0)), span(2, 3, 2, 5)})
            << RangeVector({span(2, 1, 2, 2)}) << cell(2, 1);
        // Row 1 lacks columns 0 and 3, row 2 lacks only column 0. The missing cells in column 0
        // join across the two rows, and (1, 3) stays alone.
        QTest::newRow("a block over rows of different cells")
            << 6 << 4 << 0 << false << RangeVector({anchoredAtMain(span(1, 1, 2, 2)), cell(2, 3)})
            << RangeVector({span(1, 0, 2, 0), cell(1, 3)}) << cell(1, 0);
        // Whole columns give ranges down to row 999, far below the six data rows, while the
        // columns still end at the table's last, 3.
        QTest::newRow("whole columns give the other whole columns")
            << 6 << 4 << 0 << false
            << RangeVector({anchoredAtMain(Range(1, RangeKind::Column, IndexModel)), Range(3, RangeKind::Column, IndexModel)})
            << RangeVector({span(0, 0, 999, 0), span(0, 2, 999, 2)}) << cell(0, 0);
        // Columns 1 to 5 are all selected and column 0 is a header, so nothing is left. (0, 0) is
        // the fallback that keeps the selection from being empty, even though it lies in the
        // header column.
        QTest::newRow("every non-header cell of the row selected gives (0, 0)")
            << 6 << 6 << 1 << false << RangeVector({anchoredAtMain(span(2, 1, 2, 5))}) << RangeVector({cell(0, 0)})
            << cell(0, 0);
        QTest::newRow("by rows: cells of a column, header row left out")
            << 5 << 6 << 1 << true << RangeVector({anchoredAtMain(cell(1, 2)), cell(3, 2)})
            << RangeVector({cell(2, 2), cell(4, 2)}) << cell(2, 2);
        QTest::newRow("by rows: a block inverts within its columns only")
            << 6 << 6 << 0 << true << RangeVector({anchoredAtMain(span(1, 2, 2, 3))})
            << RangeVector({span(0, 2, 0, 3), span(3, 2, 5, 3)}) << cell(0, 2);
        QTest::newRow("by rows: a column range and a cell in one column")
            << 6 << 6 << 0 << true << RangeVector({anchoredAtMain(span(0, 1, 2, 1)), cell(5, 1)})
            << RangeVector({span(3, 1, 4, 1)}) << cell(3, 1);
    }
    void inversion()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, header);
        QFETCH(bool, byRows);
        QFETCH(RangeVector, selection);
        QFETCH(RangeVector, expected);
        QFETCH(Range, main);

        TableModel model;
        auto tester = attachTester(model);
        load(model, filledTable(rows, cols));
        (byRows ? model.num_header_rows : model.num_header_cols) = header;
        model.setSelection(selection, true);
        if (byRows)
            model.invertSelectionByRows();
        else
            model.invertSelectionByColumns();
        compareRanges(model.getSelection(), expected);
        QCOMPARE(model.getMainCell(), main);
    }

    void removeBeyondLastColumn()
    {
        TableModel model;
        auto tester = attachTester(model);
        // A read-only grid is exactly its data: 3 x 3.
        load(model, filledTable(3, 3), true);
        model.setSelection(RangeVector({anchoredAtMain(cell(1, 5)), span(0, 0, 0, 1)}), true);
        QSignalSpy main(&model, &TableModel::mainCellChangedSignal);
        QSignalSpy changed(&model, &TableModel::selectionChangedSignal);
        bool moved = false;
        model.removeSelectionBeyondLastCol(&moved);
        QVERIFY(moved);
        // The main cell keeps its row and goes to the last column, from 5 to 2. Its move replaces
        // the whole selection, which is why the range in row 0 goes too, although it lies inside
        // the grid.
        QCOMPARE(model.getMainCell(), cell(1, 2));
        compareRanges(model.getSelection(), RangeVector({cell(1, 2)}));
        QCOMPARE(main.count(), 2);
        QCOMPARE(changed.count(), 2);

        // With the anchor still inside, only the outside parts go.
        model.setSelection(RangeVector({anchoredAtMain(cell(1, 1)), cell(2, 4), span(0, 0, 0, 1)}), true);
        model.removeSelectionBeyondLastCol(&moved);
        QVERIFY(!moved);
        QCOMPARE(model.getMainCell(), cell(1, 1));
        // The kept ranges come back sorted by first row, so row 0 now stands before the main
        // cell's range that was given first.
        compareRanges(model.getSelection(), RangeVector({span(0, 0, 0, 1), cell(1, 1)}));
    }

    void removeBeyondLastRow()
    {
        TableModel model;
        load(model, filledTable(3, 3), true);
        model.setSelection(RangeVector({anchoredAtMain(cell(5, 1)), span(1, 0, 1, 1)}), true);
        bool moved = false;
        model.removeSelectionBeyondLastRow(&moved);
        QVERIFY(moved);
        QCOMPARE(model.getMainCell(), cell(2, 1));
        compareRanges(model.getSelection(), RangeVector({cell(2, 1)}));
    }

    // An empty read-only table has a grid of no rows and no columns: there is no cell to fall
    // back on, so the selection stays as it is.
    void removeBeyondOnAnEmptyGrid()
    {
        TableModel model;
        load(model, QByteArray(), true);
        QCOMPARE(model.rowCount(), 0);
        model.setSelection(RangeVector({anchoredAtMain(cell(2, 2))}), true);
        const RangeVector before = model.getSelection();
        // Set to true before each call, so that false proves the output was written.
        bool moved = true;
        model.removeSelectionBeyondLastCol(&moved);
        QVERIFY(!moved);
        moved = true;
        model.removeSelectionBeyondLastRow(&moved);
        QVERIFY(!moved);
        compareRanges(model.getSelection(), before);
        QCOMPARE(model.getMainCell(), cell(2, 2));
    }
};

QTEST_MAIN(TestTableModelMovement)
#include "test_tablemodel_movement.moc"
