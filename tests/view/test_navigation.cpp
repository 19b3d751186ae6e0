/*
 * Runs a TableView over generated grids and checks where keys, commands, header clicks and wheel
 * events leave the selection, the data and the scroll position. A test builds a ViewFixture, sets
 * a starting selection, acts on the view, and then reads the result back from the model or the
 * scroll bar. Selections are compared as text, so one string covers the shape, the corners and the
 * main cell.
 */
#include "grid_text.h"
#include "view_helpers.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

using viewtest::selectionText;
using viewtest::ViewFixture;

namespace {

// A 30 x 6 table: "r<row>c<col>", with row 10 and column 4 empty and row 20 empty from
// column 2 on, so that block moves meet data edges.
QByteArray navigationGrid()
{
    // Column 0 is filled in rows 0 to 9 and again from row 11, so a block move down from row 0
    // stops at 9 and the next one lands on 11. Row 0 is filled up to column 3, where a block move
    // right stops.
    return viewtest::namedCells(30, 6, [](int r, int c, const QByteArray& name) {
        const bool empty = r == 10 || c == 4 || (r == 20 && c >= 2);
        return empty ? QByteArray() : name;
    });
}

} // namespace

// Qt Test runs the private slots one by one. Each builds its own fixture, so no selection or
// scroll position carries over between tests.
class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void selectionCommands_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("operation");
        // The expected text gives the shape, the corners of the range and, after the @, the main
        // cell. A * stands for a range that reaches the end of the grid.
        QTest::addColumn<QString>("expected");
        // start: "r1,c1,r2,c2,mainRow,mainCol"
        QTest::newRow("down on the last row stays") << "30,0,30,0,30,0" << "down" << "cell:30,0 @30,0";
        QTest::newRow("up on row 0 does nothing") << "0,2,0,2,0,2" << "up" << "cell:0,2 @0,2";
        // The main cell in row 2 has room to move, but the range starts at row 0, so neither of
        // them moves.
        QTest::newRow("up refused when the selection starts at row 0")
            << "0,1,3,1,2,1" << "up" << "col:0,1-3,1 @2,1";
        QTest::newRow("block moves down whole") << "2,1,4,3,3,2" << "down" << "block:3,1-5,3 @4,2";
        QTest::newRow("left at column 0 refused") << "5,0,6,1,5,1" << "left" << "block:5,0-6,1 @5,1";
        QTest::newRow("whole rows") << "2,1,3,2,2,1" << "rows" << "block:2,0-3,* @2,1";
        QTest::newRow("whole columns") << "2,1,3,2,3,2" << "cols" << "block:0,1-*,2 @3,2";
        // With the header variants the range starts at column 1 or row 1 instead of 0, while the
        // main cell stays put.
        QTest::newRow("whole rows without header columns") << "4,3,4,3,4,3" << "rowsNoHeader" << "row:4,1-4,* @4,3";
        QTest::newRow("whole columns without header rows") << "4,3,4,3,4,3" << "colsNoHeader" << "col:1,3-*,3 @4,3";
        QTest::newRow("up to top stops at the header rows") << "5,2,5,2,5,2" << "toTop" << "col:1,2-5,2 @5,2";
        QTest::newRow("left to start of row") << "5,3,5,3,5,3" << "toLeft" << "row:5,1-5,3 @5,3";
        // A block of several columns stays as it is, whereas the single cell in the next case is
        // extended to the end of its row.
        QTest::newRow("down to bottom keeps a block") << "2,1,3,2,2,1" << "toBottom" << "block:2,1-3,2 @2,1";
        QTest::newRow("right to end of a cell") << "2,1,2,1,2,1" << "toRight" << "row:2,1-2,* @2,1";
        // The operation passes -1 for the row, which keeps the main cell's row 7 and extends only
        // the columns, from 1 to 3.
        QTest::newRow("from main cell to a column") << "7,1,7,1,7,1" << "toCol3" << "row:7,1-7,3 @7,1";
        QTest::newRow("block down to the data edge") << "0,0,0,0,0,0" << "blockDown" << "cell:9,0 @9,0";
        QTest::newRow("block down over a gap") << "9,0,9,0,9,0" << "blockDown" << "cell:11,0 @11,0";
        QTest::newRow("block right to the data edge") << "0,0,0,0,0,0" << "blockRight" << "cell:0,3 @0,3";
        // The range still counts as a column, not a cell, although its first row is now the last
        // row of the grid.
        QTest::newRow("edge down keeps the shape") << "2,1,3,1,2,1" << "edgeDown" << "col:30,1-*,1 @30,1";
        QTest::newRow("screen down") << "0,0,0,0,0,0" << "screenDown" << "cell:12,0 @12,0";
        QTest::newRow("go to bottom") << "4,2,4,2,4,2" << "bottom" << "cell:30,2 @30,2";
        QTest::newRow("go to far right") << "4,2,4,2,4,2" << "farRight" << "cell:4,6 @4,6";
    }

    void selectionCommands()
    {
        QFETCH(QString, start);
        QFETCH(QString, operation);
        QFETCH(QString, expected);
        ViewFixture f(navigationGrid(), 400, 24 * 8 + 40, [](Settings& s) {
            s.setInt(33, 1);
            s.setInt(32, 1);
            s.setBool(17, false);
            s.setBool(16, false);
            s.setInt(27, 1); // minimum rows and columns, buffer rows and columns: a 31 x 7 grid
            s.setInt(26, 1);
            s.setInt(31, 1);
            s.setInt(30, 1);
        });
        QVERIFY(f.showActive());
        // 30 data rows and 6 data columns plus one buffer line each. Row 30 and column 6 in the
        // expected texts are therefore the empty lines past the data.
        QCOMPARE(f.model->rowCount(), 31);
        QCOMPARE(f.model->columnCount(), 7);
        const QStringList n = start.split(QLatin1Char(','));
        f.selectBlock(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt(), n[4].toInt(), n[5].toInt());
        TableView& v = *f.view;
        // Each operation named in the data table needs an entry here. The lambdas hold the view by
        // reference and must not outlive the fixture.
        const std::map<QString, std::function<void()>> ops = {
            {"down", [&] { QTest::keyClick(&v, Qt::Key_Down); }},
            {"up", [&] { QTest::keyClick(&v, Qt::Key_Up); }},
            {"left", [&] { QTest::keyClick(&v, Qt::Key_Left); }},
            {"rows", [&] { v.selectEntireRows(); }},
            {"cols", [&] { v.selectEntireCols(); }},
            {"rowsNoHeader", [&] { v.selectEntireRowsHeaderExcluded(); }},
            {"colsNoHeader", [&] { v.selectEntireColsHeaderExcluded(); }},
            {"toTop", [&] { v.selectUpToTopOfCol(); }},
            {"toLeft", [&] { v.selectLeftToStartOfRow(); }},
            {"toBottom", [&] { v.selectDownToBottomOfCol(); }},
            {"toRight", [&] { v.selectRightToEndOfRow(); }},
            {"toCol3", [&] { v.selectFromMainCellTo(-1, 3); }},
            {"blockDown", [&] { v.moveSelectionByBlock(DirectionDown); }},
            {"blockRight", [&] { v.moveSelectionByBlock(DirectionRight); }},
            {"edgeDown", [&] { v.moveSelectionToEdge(DirectionDown); }},
            {"screenDown", [&] { v.moveSelectionOneScreen(DirectionDown); }},
            {"bottom", [&] { v.goToBottom(); }},
            {"farRight", [&] { v.goToFarRight(); }},
        };
        // at() throws for an unknown name, so a misspelled operation cannot pass unnoticed.
        ops.at(operation)();
        QCOMPARE(selectionText(*f.model), expected);
    }

    void hiddenRowsAreSkipped()
    {
        ViewFixture f(navigationGrid());
        f.model->setHiddenRows({1, 2}, true);
        f.select(0, 0);
        QTest::keyClick(f.view.get(), Qt::Key_Down);
        // With rows 1 and 2 hidden, the next row down holds the data of row 3. The selection text
        // below numbers it 1, because hidden rows are not counted.
        QCOMPARE(f.cell(f.mainCell().row1, 0), QStringLiteral("r3c0"));
        f.view->selectRow(f.mainCell().row1);
        QCOMPARE(selectionText(*f.model), QStringLiteral("row:1,0-1,* @1,0"));
    }

    // Whole rows and columns reach the table's end, not the 1000 lines an unbounded selection
    // covers, and so do the edits started from them.
    void wholeLinesReachTheTableEnd()
    {
        // 1500 rows exceed the 1000 line limit, so a selection cut off there would miss row 1499,
        // which is checked after the edit.
        ViewFixture tall(viewtest::namedCells(1500, 2));
        tall.view->selectCol(1);
        QCOMPARE(tall.model->numSelectedCells(), tall.model->rowCount());
        QVERIFY(tall.model->rowCount() >= 1500);
        tall.view->upperCase();
        QCOMPARE(tall.cell(1499, 1), QStringLiteral("R1499C1"));
        QCOMPARE(tall.cell(1499, 0), QStringLiteral("r1499c0"));
        // Starting at row 1200, the selection must grow upwards as well as downwards to cover the
        // whole column.
        tall.select(1200, 0);
        tall.view->selectEntireCols();
        QCOMPARE(tall.model->numSelectedCells(), tall.model->rowCount());
        tall.view->onHorizontalSectionClicked(0);
        tall.view->onHorizontalSectionCtrlClicked(1);
        // The click selects column 0 and the Ctrl click adds column 1, giving two full columns.
        QCOMPARE(tall.model->numSelectedCells(), 2 * tall.model->rowCount());

        ViewFixture wide(viewtest::namedCells(2, 1200));
        wide.view->selectRow(1);
        QCOMPARE(wide.model->numSelectedCells(), wide.model->columnCount());
        QVERIFY(wide.model->columnCount() >= 1200);
        wide.view->deleteCells();
        QCOMPARE(wide.cell(1, 1199), QString());
        QCOMPARE(wide.cell(0, 1199), QStringLiteral("r0c1199"));
        wide.select(0, 1100);
        wide.view->selectEntireRowsHeaderExcluded();
        QCOMPARE(wide.model->numSelectedCells(), wide.model->columnCount());
    }

    void scrollingBringsCellsIntoView()
    {
        ViewFixture f(navigationGrid(), 300, 24 * 6 + 40);
        QVERIFY(f.showActive());
        TableView& v = *f.view;
        // A hidden main cell is centred; a visible one stays.
        f.select(20, 0);
        v.scrollToMainCell(true, false);
        const int row20 = v.rowViewportPosition(20);
        QVERIFY(row20 > 0 && row20 + 24 < v.viewport()->height());
        const int before = v.verticalScrollBar()->value();
        // The row in the middle of the viewport is certain to be visible, so the scroll bar must
        // not move.
        f.select(v.rowAt(v.viewport()->height() / 2), 0);
        v.scrollToMainCell(true, true);
        QCOMPARE(v.verticalScrollBar()->value(), before);
        // A wheel notch with snapping scrolls by the whole rows that fit into 75 pixels.
        v.scrollToTopLeft();
        // The pixel delta is empty and the angle delta of -120 is one notch downwards. With rows
        // 24 pixels high, 75 / 24 leaves three whole rows, so the view ends at the top of row 3.
        QWheelEvent notch(QPointF(10, 10), v.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(v.viewport(), &notch);
        QCOMPARE(v.verticalScrollBar()->value(), v.verticalHeader()->sectionPosition(3));
        // Keypad arrows scroll and keep the main cell.
        f.select(0, 0);
        // The keypad modifier is what separates this from a plain Down key, which would move the
        // selection.
        QTest::keyClick(&v, Qt::Key_Down, Qt::KeypadModifier);
        QCOMPARE(f.mainCell().row1, 0);
        QVERIFY(v.verticalScrollBar()->value() > v.verticalHeader()->sectionPosition(3));
    }

    void wheelSnapSettlesOnAWholeRow()
    {
        ViewFixture f(navigationGrid(), 300, 24 * 6 + 40);
        QVERIFY(f.showActive());
        TableView& v = *f.view;
        QWheelEvent touch(QPointF(10, 10), v.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -37), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Less than a notch scrolls by its raw 37 pixels at once. The snap comes later from the
        // event loop, so the last check has to wait for it, and it goes back to the start of row
        // 1.
        QApplication::sendEvent(v.viewport(), &touch);
        QCOMPARE(v.verticalScrollBar()->value(), 37);
        QTRY_COMPARE(v.verticalScrollBar()->value(), v.verticalHeader()->sectionPosition(1));
    }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
