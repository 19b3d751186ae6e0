// Splitting and joining the selected cells through the table document, each one undo step, with
// the move-rest-of-row forms touching only the affected rows.

#include "support/DocumentFixture.h"

#include "support/ModelHelpers.h"

#include <QTest>

using namespace support;

namespace {

QString splitGrid(const DocumentFixture& f, int rows, int cols) { return modeltest::gridText(*f.model, rows, cols); }

// The table's data (without the empty grid around it).
QString splitData(const DocumentFixture& f) { return modeltest::tableText(*f.model); }

} // namespace

class TestSplitJoin : public QObject
{
    Q_OBJECT

private slots:
    // Plain splits across insert columns after the split column, for every row; the
    // move-rest-of-row forms move only the split cell's row. One undo step restores the table.
    void splitAcross_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("by"); // "positions" or a delimiter
        QTest::addColumn<bool>("moveRestOfRow");
        QTest::addColumn<QString>("expected");
        QTest::newRow("positions 2 4 -3")
            << "Lorem Ipsum,x|a,b" << "positions" << false << "Lo,re,m Ip,sum,x|a,,,,b";
        QTest::newRow("positions, rest of row moved")
            << "Lorem Ipsum,x|a,b" << "positions" << true << "Lo,re,m Ip,sum,x|a,b,,,";
        QTest::newRow("delimiter keeps empty pieces") << "\"a,,b\",x|c,d" << "," << false << "a,,b,x|c,,,d";
        QTest::newRow("delimiter ignores case") << "aXb,y|c,d" << "x" << false << "a,b,y|c,,d";
        QTest::newRow("delimiter, rest of row moved") << "aXb,y|c,d" << "x" << true << "a,b,y|c,d,";
    }
    void splitAcross()
    {
        QFETCH(QString, table);
        QFETCH(QString, by);
        QFETCH(bool, moveRestOfRow);
        QFETCH(QString, expected);
        DocumentFixture f(csv(table));
        const QString before = splitData(f);
        f.select(0, 0);
        const std::vector<int> positions{2, 4, -3};
        if (by == QLatin1String("positions"))
            moveRestOfRow ? f.document->splitSelectedCellsHorizontallyByIndexMoveRestOfRow(positions)
                          : f.document->splitSelectedCellsHorizontallyByIndex(positions);
        else
            moveRestOfRow ? f.document->splitSelectedCellsHorizontallyByDelimiterMoveRestOfRow(by)
                          : f.document->splitSelectedCellsHorizontallyByDelimiter(by);
        QCOMPARE(splitData(f), expected);
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(splitData(f), before);
        f.document->redo(false);
        QCOMPARE(splitData(f), expected);
    }

    // Two cells of one row needing 2 and 1 extra cells: the second cell's pieces start two
    // columns right of where it was, the cells after it move by 3 in all, other rows stay.
    void splitTwoCellsMovingTheRestOfTheRow()
    {
        DocumentFixture f(csv(QStringLiteral("a-b-c,d-e,z|1,2,3")));
        f.selectBlock(0, 0, 0, 1, 0, 0);
        f.document->splitSelectedCellsHorizontallyByDelimiterMoveRestOfRow(QStringLiteral("-"));
        QCOMPARE(splitGrid(f, 2, 6), QStringLiteral("a,b,c,d,e,z|1,2,3,,,"));
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.document->undoStack()->text(0), QStringLiteral("Split Selected Cells Horizontally, Move Rest of Row Right"));
        f.document->undo(false);
        QCOMPARE(splitGrid(f, 2, 6), QStringLiteral("a-b-c,d-e,z,,,|1,2,3,,,"));
        QCOMPARE(f.model->getSelection().ranges.size(), std::size_t(1));
        QCOMPARE(f.model->getSelection().ranges[0].col2, 1);
    }

    // Positions outside the text change nothing; the plain split down inserts rows.
    void splitOutsideTheTextAndDown()
    {
        DocumentFixture f(csv(QStringLiteral("Lorem Ipsum,x|a,b")));
        f.select(0, 0);
        f.document->splitSelectedCellsHorizontallyByIndex({20, -20});
        QCOMPARE(splitData(f), QStringLiteral("Lorem Ipsum,x|a,b"));
        f.document->splitSelectedCellsVerticallyByDelimiter(QStringLiteral(" "));
        QCOMPARE(splitData(f), QStringLiteral("Lorem,x|Ipsum,|a,b"));
        f.document->undo(false);
        QCOMPARE(splitData(f), QStringLiteral("Lorem Ipsum,x|a,b"));
    }

    // Joining a run of three cells fills the first and empties the others; undo restores the
    // cells and the selection, and the main cell stays on the joined cell.
    void joinAcross()
    {
        DocumentFixture f(csv(QStringLiteral("a,b,c,d|e,f,g,h")));
        f.selectBlock(0, 0, 0, 2, 0, 1);
        const RangeVector before = f.model->getSelection();
        f.document->joinSelectedCellsHorizontally(QStringLiteral("-"), true);
        QCOMPARE(splitData(f), QStringLiteral("a-b-c,,,d|e,f,g,h"));
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.mainCell().row1, 0);
        QCOMPARE(f.mainCell().col1, 0);
        QCOMPARE(f.model->numSelectedCells(), 1);
        f.document->undo(false);
        QCOMPARE(splitData(f), QStringLiteral("a,b,c,d|e,f,g,h"));
        QCOMPARE(f.model->getSelection(), before);
        QCOMPARE(f.mainCell().col1, 1);
    }

    // The rest of the row moves left over the joined cells; selection on the joined cell.
    void joinAcrossMovingTheRestOfTheRow()
    {
        DocumentFixture f(csv(QStringLiteral("a,b,c,d|e,f,g,h")));
        f.selectBlock(0, 0, 0, 1, 0, 0);
        f.document->joinSelectedCellsHorizontallyMoveRestOfRow(QStringLiteral(" "));
        QCOMPARE(splitGrid(f, 2, 4), QStringLiteral("a b,c,d,|e,f,g,h"));
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.document->undoStack()->text(0), QStringLiteral("Join Selected Cells Horizontally, Move Rest of Row Left"));
        QCOMPARE(f.model->numSelectedCells(), 1);
        QCOMPARE(f.mainCell().col1, 0);
        f.document->undo(false);
        QCOMPARE(splitGrid(f, 2, 4), QStringLiteral("a,b,c,d|e,f,g,h"));
        QCOMPARE(f.model->numSelectedCells(), 2);
        f.document->redo(false);
        QCOMPARE(splitGrid(f, 2, 4), QStringLiteral("a b,c,d,|e,f,g,h"));
    }

    // Two runs in one row: the second run's joined cell moves left by the first run's gap.
    void joinTwoRunsMovingTheRestOfTheRow()
    {
        DocumentFixture f(csv(QStringLiteral("a,b,c,d,e,f")));
        Range first(0, 0, 0, 1, IndexModel);
        Range second(0, 3, 0, 4, IndexModel);
        f.model->setSelectionWithMainCell(Range(0, 3, IndexModel), RangeVector({first, second}));
        f.document->joinSelectedCellsHorizontallyMoveRestOfRow(QStringLiteral("+"));
        QCOMPARE(splitGrid(f, 1, 6), QStringLiteral("a+b,c,d+e,f,,"));
        QCOMPARE(f.mainCell().col1, 2);
        QCOMPARE(f.model->numSelectedCells(), 2);
    }

    // One column over several rows: runs of one cell, nothing changes and no step is made.
    void joinSingleCellRunsMovesNothing()
    {
        DocumentFixture f(csv(QStringLiteral("a,b|c,d|e,f")));
        f.selectBlock(0, 0, 2, 0, 0, 0);
        f.document->joinSelectedCellsHorizontallyMoveRestOfRow(QStringLiteral(" "));
        QCOMPARE(splitData(f), QStringLiteral("a,b|c,d|e,f"));
        QCOMPARE(f.undoCount(), 0);
    }

    // Joining down: rows 1 and 3 selected (row 2 not) end in row 1; row 3 is emptied.
    void joinDown()
    {
        DocumentFixture f(csv(QStringLiteral("h,i|a,x|b,y|c,z")));
        Range top(1, 0, IndexModel);
        Range bottom(3, 0, IndexModel);
        f.model->setSelectionWithMainCell(Range(3, 0, IndexModel), RangeVector({bottom, top}));
        f.document->joinSelectedCellsVertically(QStringLiteral("/"));
        QCOMPARE(splitData(f), QStringLiteral("h,i|a/c,x|b,y|,z"));
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.mainCell().row1, 1);
        f.document->undo(false);
        QCOMPARE(splitData(f), QStringLiteral("h,i|a,x|b,y|c,z"));
        QCOMPARE(f.mainCell().row1, 3);
    }

    // A join along rows needs a row of the selection holding two cells (along columns: a
    // column holding two), however the selection's ranges lie.
    void joinGroup_data()
    {
        QTest::addColumn<RangeVector>("selection");
        QTest::addColumn<bool>("acrossRows");
        QTest::addColumn<bool>("downColumns");
        QTest::newRow("one cell") << RangeVector({Range(1, 1, IndexModel)}) << false << false;
        QTest::newRow("a row of three") << RangeVector({Range(0, 0, 0, 2, IndexModel)}) << true << false;
        QTest::newRow("a column of three") << RangeVector({Range(0, 0, 2, 0, IndexModel)}) << false << true;
        QTest::newRow("two cells apart in one row")
            << RangeVector({Range(2, 0, IndexModel), Range(2, 2, IndexModel)}) << true << false;
        QTest::newRow("two cells apart in one column")
            << RangeVector({Range(0, 1, IndexModel), Range(2, 1, IndexModel)}) << false << true;
        QTest::newRow("a block") << RangeVector({Range(0, 0, 1, 1, IndexModel)}) << true << true;
    }
    void joinGroup()
    {
        QFETCH(RangeVector, selection);
        QFETCH(bool, acrossRows);
        QFETCH(bool, downColumns);
        DocumentFixture f(csv(QStringLiteral("a,b,c|d,e,f|g,h,i")));
        const Range& first = selection.ranges.front();
        f.model->setSelectionWithMainCell(Range(first.row1, first.col1, IndexModel), selection);
        QCOMPARE(f.document->selectionHasJoinGroup(Axis::Row), acrossRows);
        QCOMPARE(f.document->selectionHasJoinGroup(Axis::Column), downColumns);
    }
};

QTEST_MAIN(TestSplitJoin)
#include "test_splitjoin.moc"
