/*
 * Checks how a TableModel normalises a selection, ties it to one main cell and reports changes to
 * it. A test passes ranges to a model of its own, with at most one of them carrying the anchor
 * flag; the model derives its main cell from that anchor, and the test reads back the normalised
 * ranges, counts, sizes and recorded signals. One test loads a file, because translating raw and
 * header indices needs a hidden row. The others run on an empty model, whose grid is widened where
 * cells are to be counted.
 */
#include "support/ModelHelpers.h"

#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace modeltest;

namespace {

// Marks the range as the holder of the main cell and puts that cell at the range's start, so an
// anchored block (0, 0, 1, 1) stands for main cell (0, 0). A row or column range has one offset
// along its length, a block has two, and a single cell needs none.
Range anchoredRange(Range range)
{
    range.is_relative = true;
    if (range.kind == RangeKind::Row || range.kind == RangeKind::Column)
        range.relative_offset = 0;
    if (range.kind == RangeKind::Block)
        range.relative_row_offset = range.relative_col_offset = 0;
    return range;
}

// A normalised selection must give 1 here: 0 would mean the main cell was lost, 2 that two ranges
// claim it.
int anchorCount(const RangeVector& selection)
{
    int n = 0;
    for (const Range& r : selection.ranges)
        n += r.is_relative ? 1 : 0;
    return n;
}

} // namespace

class TestTableModelSelection : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    void load(TableModel& model, int rows, int cols)
    {
        const QString file = m_dir.filePath(QStringLiteral("s.csv"));
        QVERIFY(writeFile(file, filledTable(rows, cols)));
        QVERIFY(loadAndWait(model, file));
    }

private slots:
    // Qt Test runs normalisation() once for each row added here. The expected ranges carry no
    // anchor flag, so the comparison there relies on range equality leaving the flag out; the
    // anchor is checked separately.
    void normalisation_data()
    {
        QTest::addColumn<RangeVector>("input");
        QTest::addColumn<RangeVector>("expected");
        QTest::newRow("two neighbouring cells become one row range")
            << RangeVector({anchoredRange(Range(1, 1, IndexModel)), Range(1, 2, IndexModel)})
            << RangeVector({Range(1, 1, 1, 2, IndexModel)});
        // Rows 2, 3 and 4 cover the same columns, 1 to 3, which is what lets them join.
        QTest::newRow("one column interval over three rows becomes a block")
            << RangeVector({anchoredRange(Range(2, 1, 2, 3, IndexModel)), Range(3, 1, 3, 3, IndexModel),
                            Range(4, 1, 4, 3, IndexModel)})
            << RangeVector({Range(2, 1, 4, 3, IndexModel)});
        // Rows 0, 1 and 2 cover columns 0-1, 0-2 and 1-2. No two neighbouring rows have the same
        // interval, so nothing joins into a block, and the shared cell (1, 1) is listed once.
        QTest::newRow("overlapping blocks")
            << RangeVector({anchoredRange(Range(0, 0, 1, 1, IndexModel)), Range(1, 1, 2, 2, IndexModel)})
            << RangeVector({Range(0, 0, 0, 1, IndexModel), Range(1, 0, 1, 2, IndexModel),
                            Range(2, 1, 2, 2, IndexModel)});
    }
    void normalisation()
    {
        QFETCH(RangeVector, input);
        QFETCH(RangeVector, expected);
        TableModel model;
        model.setSelection(input, true);
        const RangeVector got = model.getSelection();
        // A failed QCOMPARE returns from the test, so comparing the sizes first keeps the loop
        // from indexing past the end of expected.
        QCOMPARE(got.ranges.size(), expected.ranges.size());
        for (std::size_t i = 0; i < got.ranges.size(); ++i)
            QCOMPARE(got.ranges[i], expected.ranges[i]);
        // Exactly one range carries the anchor, and it covers the main cell.
        QCOMPARE(anchorCount(got), 1);
        for (const Range& r : got.ranges)
            if (r.is_relative)
                QVERIFY(r == model.getMainCell() || r.contains(model.getMainCell()));
    }

    void mainCellRules()
    {
        TableModel model;
        // No anchoredRange range: (0, 0) is the main cell and joins the selection.
        QSignalSpy context(&model, &TableModel::addContextSignal);
        QSignalSpy main(&model, &TableModel::mainCellChangedSignal);
        // Both spies have to exist before this call, since a QSignalSpy records nothing that was
        // emitted before its construction.
        model.setSelection(RangeVector({Range(3, 3, IndexModel)}), true);
        QCOMPARE(model.getMainCell(), Range(0, 0, IndexModel));
        QVERIFY(model.getMainCell().is_relative);
        // Cells (0, 0) and (3, 3) do not touch, so they stay two ranges.
        QCOMPARE(model.getSelection().ranges.size(), std::size_t(2));
        QCOMPARE(context.count(), 1);
        QCOMPARE(context.at(0).at(0).value<Context>(), Context(0x20));
        QCOMPARE(main.count(), 1);

        // The anchor of a block gives the main cell through its offsets.
        Range block(2, 2, 4, 5, IndexModel);
        block.is_relative = true;
        // Offsets count from the block's first row and column: 2 + 1 = 3 and 2 + 2 = 4.
        block.relative_row_offset = 1;
        block.relative_col_offset = 2;
        model.setSelection(RangeVector({block}), true);
        QCOMPARE(model.getMainCell(), Range(3, 4, IndexModel));

        // An empty selection normalises to the main cell alone, limits unknown.
        model.setSelectionWithMainCell(Range(1, 1, IndexModel), RangeVector());
        QCOMPARE(model.getSelection().ranges.size(), std::size_t(1));
        QCOMPARE(model.getSelection().maxRow, -1);
        QVERIFY(model.getSelection().ranges[0].is_relative);

        // The main cell moves inside the current selection.
        model.setSelection(RangeVector({anchoredRange(Range(0, 0, 0, 3, IndexModel))}), true);
        // Column 2 lies inside the selected columns 0 to 3, so the range stays in one piece and
        // its offset becomes 2 - 0 = 2.
        model.setMainCell(Range(0, 2, IndexModel));
        QCOMPARE(model.getSelection().ranges.size(), std::size_t(1));
        QCOMPARE(model.getSelection().ranges[0].relative_offset, 2);

        // selectOnlyMainCell ignores an unset cell and keeps the old main cell.
        model.selectOnlyMainCell(Range(-1, 4, IndexModel));
        QCOMPARE(model.getMainCell(), Range(0, 2, IndexModel));
        QCOMPARE(model.getSelection().ranges.size(), std::size_t(1));
    }

    // Without a limit a whole row ends at column 999, the thousandth counted from 0. A maxCol in
    // the passed selection replaces that end and is itself the last column included.
    void wholeRowReachesThousandColumnsWithoutLimits()
    {
        TableModel model;
        RangeVector row({anchoredRange(Range(2, RangeKind::Row, IndexModel))});
        model.setSelection(row, true);
        const Range got = model.getSelection().ranges.at(0);
        QCOMPARE(got.col2, 999);
        QVERIFY(model.isInSelection(Range(2, 999, IndexModel)));
        QVERIFY(!model.isInSelection(Range(2, 1000, IndexModel)));
        // Counts clip far ends to the grid.
        model.setMinNumCols(5);
        QCOMPARE(model.numSelectedCells(), 5);
        RangeVector limited({anchoredRange(Range(2, RangeKind::Row, IndexModel))});
        limited.maxCol = 1199;
        model.setSelection(limited, true);
        QCOMPARE(model.getSelection().ranges.at(0).col2, 1199);
    }

    void exceptionsLeaveTheSelectionAlone()
    {
        TableModel model;
        model.setSelectionToCell(Range(1, 1, IndexModel));
        try {
            // A normal return reaches QFAIL, which ends the test, so a missing exception cannot go
            // unnoticed.
            model.setSelectionToCell(Range(-1, 3, IndexModel));
            QFAIL("no exception");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Invalid main range_model."));
        }
        QCOMPARE(model.getMainCell(), Range(1, 1, IndexModel));

        // In preview mode normalizeSelection() has no single main cell to work from and throws,
        // although (1, 1) was the main cell just before.
        model.setPreviewMode(true);
        try {
            model.normalizeSelection();
            QFAIL("no exception");
        } catch (const std::runtime_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Main cell not a single cell."));
        }
    }

    void selectionThroughRawAndHeaderIndices()
    {
        TableModel model;
        load(model, 6, 3);
        // Hiding raw row 1 shifts the rows after it: raw 0, 2, 3 and 4 become model 0, 1, 2 and 3.
        model.setHiddenRows({1}, true);
        model.first_row_index = 1;
        // Raw row 3 is model row 2; header number 5 is raw 4, model 3.
        model.setSelectionToCell(Range(3, 1, IndexRaw));
        QCOMPARE(model.getMainCell(), Range(2, 1, IndexModel));
        QSignalSpy main(&model, &TableModel::mainCellChangedSignal);
        model.setSelection(RangeVector({anchoredRange(Range(5, 0, IndexHeader))}), true);
        QCOMPARE(model.getMainCell(), Range(3, 0, IndexModel));
        // The signal carries the main cell's current text.
        QCOMPARE(main.at(0).at(0).value<Range>().value.toString(), QStringLiteral("40"));
        // The way back gives raw 4 for model row 3, because the hidden row lies before it.
        QCOMPARE(model.rangesToRaw(model.getSelection()).ranges.at(0).row1, 4);
    }

    void addAndDeselect()
    {
        TableModel model;
        model.setSelectionToCell(Range(0, 0, IndexModel));
        QSignalSpy changed(&model, &TableModel::selectionChangedSignal);
        QSignalSpy size(&model, &TableModel::selectionSizeChangedSignal);
        // Adding a range announces a new size but not a changed selection.
        QVERIFY(model.addToSelection(Range(4, 2, 6, 4, IndexModel)));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(size.count(), 1);
        // Counts clip to the grid, so it has to reach past row 6 and column 4. The main cell and
        // the 3 x 3 block then give 1 + 9 = 10.
        model.setMinNumRows(20);
        model.setMinNumCols(20);
        QCOMPARE(model.numSelectedCells(), 10);
        RangeSize s;
        model.getSelectionSize(s);
        QCOMPARE(s.cells, 10);

        // Alt+click: the main cell stays; a block cell goes once.
        QVERIFY(!model.deselectCell(0, 0));
        QVERIFY(model.deselectCell(5, 3));
        QVERIFY(!model.deselectCell(5, 3));
        // A cell outside the selection is refused, and the refusal must not select it.
        QVERIFY(!model.deselectCell(9, 9));
        QVERIFY(!model.isInSelection(Range(9, 9, IndexModel)));
        QVERIFY(model.addRangesToSelection(
            RangeVector({Range(8, RangeKind::Row, IndexModel), Range(3, RangeKind::Column, IndexModel)})));
        // With a whole row selected the size is given in rows, and the cell count drops to 0
        // although single cells were selected before.
        model.getSelectionSize(s);
        QCOMPARE(s.rows, 1);
        QCOMPARE(s.cells, 0);
        // One cell can be taken out of a whole row; the second call finds it already gone.
        QVERIFY(model.deselectCell(8, 7));
        QVERIFY(!model.deselectCell(8, 7));
    }

    void dragCorners()
    {
        TableModel model;
        model.setSelectionToCell(Range(2, 3, IndexModel));
        QSignalSpy size(&model, &TableModel::selectionSizeChangedSignal);
        QSignalSpy corner(&model, &TableModel::newPendingSelectionCornerSignal);
        // The flag true starts a drag at this cell; later calls with false move the opposite
        // corner.
        QVERIFY(model.setPendingSelectionCorner(Range(2, 3, IndexModel), true));
        QVERIFY(model.hasPendingSelectionCorner());
        QVERIFY(model.setPendingSelectionCorner(Range(2, 3, IndexModel), false));
        // A drag over one cell reports 1 cell and no block size. Once the corners differ it is the
        // other way round: a block size and 0 cells.
        RangeSize s = size.last().at(0).value<RangeSize>();
        QCOMPARE(s.cells, 1);
        QCOMPARE(s.blockHeight, 0);
        // The same cell again changes nothing.
        QVERIFY(!model.setPendingSelectionCorner(Range(2, 3, IndexModel), false));
        QCOMPARE(corner.count(), 1);
        // Rows 2 to 5 give height 4, columns 3 back to 1 give width 3; the moving corner may lie
        // before the starting one.
        QVERIFY(model.setPendingSelectionCorner(Range(5, 1, IndexModel), false));
        s = size.last().at(0).value<RangeSize>();
        QCOMPARE(s.cells, 0);
        QCOMPARE(s.blockHeight, 4);
        QCOMPARE(s.blockWidth, 3);
        // Row and column -1 in both corners end the drag.
        model.setPendingCorners(Range(-1, -1, IndexModel), Range(-1, -1, IndexModel));
        QVERIFY(!model.hasPendingSelectionCorner());
    }
};

// QTEST_MAIN supplies main(). The .moc include after it is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_MAIN(TestTableModelSelection)
#include "test_tablemodel_selection.moc"
