/*
 * Feeds single cells to a run collector in mixed order and checks the ranges it hands back, from
 * their order and bounds to the emptied collector.
 */
#include "view/CellRuns.h"

#include <QtTest>

class TestCellRuns : public QObject
{
    Q_OBJECT

private slots:
    // Runs down a column join; another column, a gap or a cell out of order starts a new range.
    void cellRunsMerge()
    {
        CellRuns runs;
        for (int row = 0; row < 1000; ++row)
            runs.add(row, 3);
        runs.add(0, 4);
        // Column 3 stopped at row 999 and a cell of column 4 came between, yet row 1000 still
        // extends ranges[0].
        runs.add(1000, 3);
        // Row 1001 is absent, so this cell stands alone as ranges[2].
        runs.add(1002, 3);
        runs.add(1, 4);
        const RangeVector ranges = runs.take();
        QCOMPARE(int(ranges.ranges.size()), 3);
        const Range& first = ranges.ranges[0];
        QCOMPARE(first.kind, int(RangeKind::Block));
        QCOMPARE(first.row1, 0);
        QCOMPARE(first.row2, 1000);
        QCOMPARE(first.col1, 3);
        QCOMPARE(first.col2, 3);
        QVERIFY(first.is_relative);
        QCOMPARE(first.relative_row_offset, 0);
        QCOMPARE(ranges.ranges[1].row2, 1);
        QCOMPARE(ranges.ranges[2].kind, int(RangeKind::Cell));
        QVERIFY(!ranges.ranges[1].is_relative);
        QVERIFY(runs.isEmpty());
    }
};

QTEST_MAIN(TestCellRuns)
#include "test_cell_runs.moc"
