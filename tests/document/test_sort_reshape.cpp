// Sorting, transposing and reshaping the selected cells or the table, one undo step each.

#include "support/DocumentFixture.h"

#include "support/ModelHelpers.h"
#include "support/NamedCells.h"

using support::csv;
using support::DocumentFixture;
using support::namedCells;
using support::selectRanges;

// Most tests compare the whole table as one text, with commas between cells and | between rows, so
// a cell moved or lost outside the selection shows up too. Undo is then checked against the
// starting text.
class TestSortReshape : public QObject
{
    Q_OBJECT

private slots:
    void sortSelectedCells_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // A 3 x 2 block and a single cell outside it, which stays.
        const QString mixed = QStringLiteral("10,z,q|1,x,w|2,y,p|k,k,k");
        // 10 comes after 2, so numbers are ordered by value and not as text. The third column lies
        // outside the block and keeps q, w, p.
        QTest::newRow("vertically ascending") << 0 << false << mixed << "1,x,q|2,y,w|10,z,p|k,k,k";
        QTest::newRow("vertically descending") << 0 << true << mixed << "10,z,q|2,y,w|1,x,p|k,k,k";
        // Each row is ordered on its own: z,3 and x,1 swap their cells while 2,y stays. Moving
        // whole columns would have turned the third row into y,2.
        QTest::newRow("horizontally ascending") << 1 << false << "z,3,q|x,1,w|2,y,p|k,k,k"
                                                << "3,z,q|1,x,w|2,y,p|k,k,k";
    }

    void sortSelectedCells()
    {
        QFETCH(int, axis);
        QFETCH(bool, descending);
        QFETCH(QString, before);
        QFETCH(QString, after);
        DocumentFixture f(csv(before));
        // Two ranges in one selection: the block, and the lone cell (3, 2), which has nothing to
        // trade places with.
        selectRanges(f, {Range(0, 0, 2, 1, IndexModel), Range(3, 2, IndexModel)}, Range(0, 0, IndexModel));
        f.document->sortSelectedCells(Axis(axis), descending);
        QCOMPARE(modeltest::tableText(*f.model), after);
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), before);
    }

    void sortRowsOfTable()
    {
        DocumentFixture f(csv("b,2|c,3|a,1"));
        f.select(0, 0);
        // A single selected cell is enough: whole rows move by the values of its column, so 2, 3
        // and 1 travel with b, c and a.
        f.document->sortSelected(Axis::Column, false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,1|b,2|c,3"));
        QCOMPARE(f.undoCount(), 1);
        f.document->sortSelected(Axis::Column, true);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("c,3|b,2|a,1"));
        // A state with a field at its none value does nothing.
        SortState none;
        // The index is left unset here, which is enough to make the sort do nothing and add no
        // step.
        none.type = 0;
        none.axis = 0;
        f.document->sort(none);
        QCOMPARE(f.undoCount(), 2);
        SortState byFirst;
        byFirst.type = 0;
        byFirst.axis = 0;
        byFirst.index = 0;
        f.document->sort(byFirst);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,1|b,2|c,3"));
        // Three undos for three sorts that took effect: two from the selected cell and one from
        // byFirst.
        f.document->undo(false);
        f.document->undo(false);
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("b,2|c,3|a,1"));
    }

    // The block rows 2-3 x columns 5-7 lands in rows 2-4 x columns 5-6.
    void transposeBlock()
    {
        DocumentFixture f(namedCells(5, 8));
        const QString before = modeltest::tableText(*f.model);
        selectRanges(f, {Range(2, 5, 3, 7, IndexModel)}, Range(2, 5, IndexModel));
        f.document->transposeSelectedCells();
        // A cell's offsets from the corner (2, 5) swap: r2c6, at offset (0, 1), lands at offset
        // (1, 0), which is cell (3, 5).
        QCOMPARE(f.cell(2, 5), QStringLiteral("r2c5"));
        QCOMPARE(f.cell(2, 6), QStringLiteral("r3c5"));
        QCOMPARE(f.cell(3, 5), QStringLiteral("r2c6"));
        QCOMPARE(f.cell(3, 6), QStringLiteral("r3c6"));
        QCOMPARE(f.cell(4, 5), QStringLiteral("r2c7"));
        QCOMPARE(f.cell(4, 6), QStringLiteral("r3c7"));
        // The result is one column narrower than the block, so the source cells left over in
        // column 7 are emptied.
        QCOMPARE(f.cell(2, 7), QString());
        QCOMPARE(f.cell(3, 7), QString());
        // Row 4 is overwritten just in columns 5 and 6; its cell in column 7 lies outside both
        // shapes.
        QCOMPARE(f.cell(4, 7), QStringLiteral("r4c7"));
        QCOMPARE(f.cell(1, 5), QStringLiteral("r1c5"));
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), before);
    }

    // Two whole rows become the columns left and left + 1 from the top row.
    void transposeWholeRows()
    {
        DocumentFixture f(csv("a0,b0,c0|a1,b1,c1|a2,b2,c2|a3,b3,c3"));
        selectRanges(f, {Range(1, RangeKind::Row, IndexModel), Range(2, RangeKind::Row, IndexModel)},
                     Range(1, 0, IndexModel));
        f.document->transposeSelectedCells();
        // Three columns by two rows turn into rows 1 to 3 by columns 0 and 1. That overwrites a3
        // and b3 with c1 and c2, while c3 stays and the old c1 and c2 places are emptied.
        QCOMPARE(modeltest::gridText(*f.model, 4, 3), QStringLiteral("a0,b0,c0|a1,a2,|b1,b2,|c1,c2,c3"));
        f.document->undo(false);
        QCOMPARE(modeltest::gridText(*f.model, 4, 3), QStringLiteral("a0,b0,c0|a1,b1,c1|a2,b2,c2|a3,b3,c3"));
    }

    // a, b, c / d, e, f from (0, 0): column-wise in 3 rows, row-wise in 2 columns.
    void reshape_data()
    {
        QTest::addColumn<bool>("colWise");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("after");
        // The cells are read row by row, a to f, and then written down the columns: a, b, c fill
        // the first and d, e, f the second.
        QTest::newRow("column-wise, 3 rows") << true << 3 << "a,d,|b,e,|c,f,";
        QTest::newRow("row-wise, 2 columns") << false << 2 << "a,b,|c,d,|e,f,";
        // The shape is the one the block already has, so the cells do not change, yet the call
        // still counts as an undo step.
        QTest::newRow("row-wise, 3 columns") << false << 3 << "a,b,c|d,e,f|,,";
        // Six cells in one row need six columns, three more than the table had, and the old second
        // row is emptied.
        QTest::newRow("column-wise, 1 row") << true << 1 << "a,b,c,d,e,f|,,,,,|,,,,,";
    }

    void reshape()
    {
        QFETCH(bool, colWise);
        QFETCH(int, size);
        QFETCH(QString, after);
        DocumentFixture f(csv("a,b,c|d,e,f"));
        selectRanges(f, {Range(0, 0, 1, 2, IndexModel)}, Range(0, 0, IndexModel));
        // The size is the number of rows when filling by column and the number of columns when
        // filling by row.
        if (colWise)
            f.document->reshapeSelectedCellsColWise(size);
        else
            f.document->reshapeSelectedCellsRowWise(size);
        // Counts the commas of the first expected row: "a,d," has two, so three columns are
        // compared and the emptied third one is checked too.
        const int cols = after.section(QLatin1Char('|'), 0, 0).count(QLatin1Char(',')) + 1;
        QCOMPARE(modeltest::gridText(*f.model, 3, cols), after);
        QCOMPARE(f.undoCount(), 1);
        f.document->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,c|d,e,f"));
    }
};

QTEST_MAIN(TestSortReshape)
#include "test_sort_reshape.moc"
