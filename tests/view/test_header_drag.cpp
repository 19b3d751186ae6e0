/*
 * Checks what presses, moves and releases on the row and column headers do to the selection, the
 * sort order and the order of rows and columns. Most tests call the view's handlers directly in
 * the order a mouse would cause them: a click, entered sections, then a release or a drag stop. A
 * few send real mouse or wheel events to a shown window. Results are read as a selection string,
 * as cell texts that name their original place, and as the undo count. A plain press selects,
 * while a Shift press on a line that is already selected starts moving it.
 */
#include "grid_text.h"
#include "view_helpers.h"

#include "view/FrozenTableView.h"
#include "view/HeaderView.h"
#include "view/TLCornerButton.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

using viewtest::selectionText;
using viewtest::ViewFixture;

namespace {

// Each cell's text names the row and column it started in, so after a move the text tells where
// the cell came from.
QByteArray dragTable(int rows, int cols) { return viewtest::namedCells(rows, cols); }

// Column 0 of every visible row, as the row numbers of its texts ("r3c0" -> "3").
QString rowOrder(const TableModel& model)
{
    // Taking the part before 'c' turns "r3c0" into "r3", and mid(1) drops the "r". An untouched
    // table of three rows gives "0 1 2".
    QStringList out;
    for (int r = 0; r < model.rowCountModel(); ++r)
        out << model.data(model.index(r, 0)).toString().section(QLatin1Char('c'), 0, 0).mid(1);
    return out.join(QLatin1Char(' '));
}

// The centre of a section of the header, in its viewport.
QPoint sectionCentre(const QHeaderView* header, int section)
{
    // The position already includes the header's scroll offset, so the point lies on the section
    // only while that section is in view. A section at 60 that is 24 long gives 72.
    const int along = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
    const int across = (header->orientation() == Qt::Horizontal ? header->height() : header->width()) / 2;
    return header->orientation() == Qt::Horizontal ? QPoint(along, across) : QPoint(across, along);
}

// Casts from plain numbers: drags of rows stop with axis 0, drags of columns with axis 1.
constexpr Axis RowsAxis = Axis(0);
constexpr Axis ColsAxis = Axis(1);

} // namespace

class TestHeaderDrag : public QObject
{
    Q_OBJECT

private slots:
    void clickAndDragAcrossColumnHeaders()
    {
        ViewFixture f(dragTable(5, 8));
        f.view->onHorizontalSectionClicked(2);
        // Ranges read as row,column to row,column, with * for the end of the table and the main
        // cell after the @.
        QCOMPARE(selectionText(*f.model), QStringLiteral("col:0,2-*,2 @0,2"));
        f.view->onHorizontalSectionEntered(5);
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:0,2-*,5 @0,2"));
        // The range is always rebuilt from the pressed column 2. Going from 5 back to 0 gives
        // columns 0 to 2, not 0 to 5, and the main cell stays put.
        f.view->onHorizontalSectionEntered(0);
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:0,0-*,2 @0,2"));
        f.view->onHorizontalMouseReleased();
        // No press running: moving over a header changes nothing.
        f.view->onHorizontalSectionEntered(6);
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:0,0-*,2 @0,2"));
    }

    void ctrlClicksAddColumnsAndADragKeepsThem()
    {
        ViewFixture f(dragTable(5, 8));
        f.view->onHorizontalSectionClicked(1);
        f.view->onHorizontalMouseReleased();
        f.view->onHorizontalSectionCtrlClicked(4);
        QCOMPARE(selectionText(*f.model), QStringLiteral("col:0,1-*,1 col:0,4-*,4 @0,1"));
        // With Ctrl the running press belongs to column 4, so moving to 6 stretches that range
        // alone. Column 1 and the main cell are left as they were.
        f.view->onHorizontalSectionEntered(6);
        QCOMPARE(selectionText(*f.model), QStringLiteral("col:0,1-*,1 block:0,4-*,6 @0,1"));
    }

    void shiftClickExtendsFromTheMainCellsColumn()
    {
        ViewFixture f(dragTable(5, 8));
        f.view->onHorizontalSectionClicked(1);
        // The release has to come first, so that the Shift click is a press of its own and not
        // part of the first one.
        f.view->onHorizontalMouseReleased();
        f.view->onHorizontalSectionShiftClicked(4);
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:0,1-*,4 @0,1"));
        // Column 4 was not selected, so Shift extends the selection; only Shift on a selected line
        // starts a drag.
        QCOMPARE(f.view->arrayDragAxis(), int(ViewAxisNone));
        // The release of that Shift press ends no drag and keeps the selection.
        f.view->onArrayDragStop(ColsAxis, 4);
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:0,1-*,4 @0,1"));
    }

    void rightClickKeepsASelectedColumn()
    {
        ViewFixture f(dragTable(5, 8));
        f.view->onHorizontalSectionClicked(1);
        f.view->onHorizontalSectionEntered(3);
        f.view->onHorizontalMouseReleased();
        // Column 2 lies within the selected 1 to 3, so a menu opened there can act on all of them.
        // Column 5 lies outside and replaces the selection.
        f.view->onHorizontalSectionRightClicked(2);
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:0,1-*,3 @0,1"));
        f.view->onHorizontalSectionRightClicked(5);
        QCOMPARE(selectionText(*f.model), QStringLiteral("col:0,5-*,5 @0,5"));
    }

    void doubleClicksAlternateTheSortOrder()
    {
        ViewFixture f(QByteArray("b,2\nc,1\na,3\n"));
        // The first double click sorts ascending, the second descending, and the third ascending
        // again. Each one adds a single undo step.
        const QStringList expected = {"a b c", "c b a", "a b c"};
        for (const QString& order : expected) {
            f.view->onHorizontalSectionDoubleClicked(0);
            QStringList column;
            for (int r = 0; r < 3; ++r)
                column << f.cell(r, 0);
            QCOMPARE(column.join(QLatin1Char(' ')), order);
        }
        QCOMPARE(f.undoCount(), 3);
        // A row header sorts the columns by that row.
        f.view->onVerticalSectionDoubleClicked(1);
        const SortState columns = f.model->getColSortState();
        QCOMPARE(columns.type, 0);
        QCOMPARE(columns.axis, 1);
        QCOMPARE(columns.index, 1);
    }

    void dragRowsThreeAndFourDownByTwo()
    {
        ViewFixture f(dragTable(10, 3));
        f.view->onVerticalSectionClicked(3);
        f.view->onVerticalSectionEntered(4);
        f.view->onVerticalMouseReleased();
        // Row 3 is already selected, so this Shift press picks up both selected rows. No line is
        // drawn until the pointer reaches another section.
        f.view->onVerticalSectionShiftClicked(3);
        QCOMPARE(f.view->arrayDragAxis(), int(ViewAxisRows));
        QCOMPARE(f.view->draggedIndices(), std::vector<int>({3, 4}));
        QVERIFY(f.view->rowLines().empty());
        // The distance runs from the pressed row 3 to row 5, so both rows move by 2 and will fill
        // places 5 and 6.
        f.view->onVerticalSectionEntered(5);
        // A line under the landing place: the top edge of row 7.
        QCOMPARE(f.view->rowLines(), std::vector<int>({7}));
        QCOMPARE(f.view->horizontalFrozenView()->rowLines(), std::vector<int>({7}));
        const int before = f.undoCount();
        f.view->onArrayDragStop(RowsAxis, 5);
        // Moving two rows is one undo step, so the single undo below restores the whole order.
        QCOMPARE(f.undoCount(), before + 1);
        QCOMPARE(rowOrder(*f.model), QStringLiteral("0 1 2 5 6 3 4 7 8 9"));
        // The selection follows the moved rows to 5 and 6, but covers only their first column
        // instead of the full rows.
        QCOMPARE(selectionText(*f.model), QStringLiteral("col:5,0-6,0 @5,0"));
        QVERIFY(f.view->rowLines().empty());
        QCOMPARE(f.view->arrayDragAxis(), int(ViewAxisNone));
        f.view->undo(true);
        QCOMPARE(rowOrder(*f.model), QStringLiteral("0 1 2 3 4 5 6 7 8 9"));
    }

    void dragWithTheMouseOnTheRowHeader()
    {
        ViewFixture f(dragTable(10, 3));
        // Section positions and mouse delivery need a window that is shown and laid out.
        QVERIFY(f.showActive());
        QHeaderView* header = f.view->verticalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, sectionCentre(header, 3));
        QCOMPARE(selectionText(*f.model), QStringLiteral("row:3,0-3,* @3,0"));
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::ShiftModifier, sectionCentre(header, 3));
        QTest::mouseMove(header->viewport(), sectionCentre(header, 5));
        // Row 3 moves by 2 to place 5, so the line is drawn at its far edge, 6.
        QCOMPARE(f.view->rowLines(), std::vector<int>({6}));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::ShiftModifier, sectionCentre(header, 5));
        QCOMPARE(rowOrder(*f.model), QStringLiteral("0 1 2 4 5 3 6 7 8 9"));
        QCOMPARE(selectionText(*f.model), QStringLiteral("cell:5,0 @5,0"));
        QCOMPARE(f.undoCount(), 1);
        QVERIFY(!f.view->verticalHeaderView()->arrayDragFlag());
        // A Shift click without a move ends the drag where it began; the header's own click
        // on release neither reselects the row nor sets a sort arrow.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::ShiftModifier, sectionCentre(header, 4));
        QCOMPARE(selectionText(*f.model), QStringLiteral("cell:4,0 @4,0"));
        QCOMPARE(header->sortIndicatorSection(), -1);
        QCOMPARE(f.undoCount(), 1);
    }

    void dragColumnsUpwardStopsAtTheStart()
    {
        ViewFixture f(dragTable(3, 8));
        f.view->onHorizontalSectionClicked(3);
        f.view->onHorizontalSectionCtrlClicked(5);
        f.view->onHorizontalMouseReleased();
        f.view->onHorizontalSectionShiftClicked(5);
        // Pressing column 5 takes along the other selected column, even though column 4 between
        // them is not selected.
        QCOMPARE(f.view->draggedIndices(), std::vector<int>({3, 5}));
        f.view->onHorizontalSectionEntered(0);
        // Moved back by 5, limited to 3: the runs land at 0 and 2.
        QCOMPARE(f.view->colLines(), std::vector<int>({0, 2}));
        f.view->onArrayDragStop(ColsAxis, 0);
        // Columns 3 and 5 land at 0 and 2 with their gap of one kept. The columns left behind fill
        // the free places in their old order, so 0 goes to place 1 and 1 to place 3.
        QCOMPARE(f.cell(0, 0), QStringLiteral("r0c3"));
        QCOMPARE(f.cell(0, 1), QStringLiteral("r0c0"));
        QCOMPARE(f.cell(0, 2), QStringLiteral("r0c5"));
        QCOMPARE(f.cell(0, 3), QStringLiteral("r0c1"));
    }

    void frozenHeaderRowsCannotBeDragged()
    {
        ViewFixture f(dragTable(8, 3));
        f.view->setNumberOfHeaderRows(2, false);
        f.view->setFreezeHeaderRows(true, false);
        f.view->onVerticalSectionClicked(1);
        f.view->onVerticalMouseReleased();
        // Row 1 is one of the two frozen header rows, so the press starts no drag. The move and
        // stop that follow then have nothing to work on, and no undo step is added.
        f.view->onVerticalSectionShiftClicked(1);
        QCOMPARE(f.view->arrayDragAxis(), int(ViewAxisNone));
        f.view->onVerticalSectionEntered(4);
        f.view->onArrayDragStop(RowsAxis, 4);
        QCOMPARE(rowOrder(*f.model), QStringLiteral("0 1 2 3 4 5 6 7"));
        QCOMPARE(f.undoCount(), 0);
    }

    void shiftOnAnotherHeaderDragsThatLineAlone()
    {
        ViewFixture f(dragTable(6, 3));
        f.view->onHorizontalSectionClicked(1);
        f.view->onHorizontalMouseReleased();
        // A Shift press on a row header with only a column selected drags that row.
        f.view->onVerticalSectionShiftClicked(2);
        QCOMPARE(f.view->draggedIndices(), std::vector<int>({2}));
        QCOMPARE(selectionText(*f.model), QStringLiteral("row:2,0-2,* @2,0"));
        // No section was entered before this, so the stop itself works out the distance from its
        // own index: 4 - 2 = 2 puts row 2 at place 4.
        f.view->onArrayDragStop(RowsAxis, 4);
        QCOMPARE(rowOrder(*f.model), QStringLiteral("0 1 3 4 2 5"));
    }

    void arrayDragTargets_data()
    {
        QTest::addColumn<QList<int>>("dragged");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QList<int>>("targets");
        // Moving down, a run's target is the edge after its last line: 3 and 4 become 5 and 6, so
        // the edge is 7. Moving up, it is the first line's new place: 3 - 2 = 1.
        QTest::newRow("one run down") << QList<int>({3, 4}) << 2 << QList<int>({7});
        QTest::newRow("one run up") << QList<int>({3, 4}) << -2 << QList<int>({1});
        // The move is limited so that the first line stops at 0: -6 becomes -3 for a run that
        // starts at 3.
        QTest::newRow("up past the start") << QList<int>({3, 4}) << -6 << QList<int>({0});
        QTest::newRow("no move") << QList<int>({3, 4}) << 0 << QList<int>();
        // Lines that do not touch form separate runs with a target each: 2 and 4 move to 5 and 7,
        // giving the edges 6 and 8.
        QTest::newRow("runs closing a small gap down") << QList<int>({2, 4}) << 3 << QList<int>({6, 8});
        QTest::newRow("runs with a wide gap down") << QList<int>({2, 9}) << 1 << QList<int>({4, 11});
        QTest::newRow("runs closing a gap up") << QList<int>({3, 5}) << -5 << QList<int>({0, 2});
        QTest::newRow("runs with a wide gap up") << QList<int>({3, 8, 9}) << -1 << QList<int>({2, 7});
    }

    void arrayDragTargets()
    {
        QFETCH(QList<int>, dragged);
        QFETCH(int, delta);
        QFETCH(QList<int>, targets);
        const std::vector<int> got = TableView::arrayDragTargets(std::vector<int>(dragged.begin(), dragged.end()), delta);
        QCOMPARE(QList<int>(got.begin(), got.end()), targets);
    }

    void cornerButtonSelectsEverything()
    {
        ViewFixture f(dragTable(5, 5));
        QVERIFY(f.showActive());
        f.select(2, 3);
        QTest::mouseClick(f.view->cornerButton(), Qt::LeftButton);
        // Selecting everything keeps the main cell at 2,3 instead of jumping to the first cell.
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:0,0-*,* @2,3"));
        f.select(2, 3);
        f.view->onTopLeftCornerButtonCtrlClicked();
        QCOMPARE(selectionText(*f.model), QStringLiteral("block:0,0-*,* @2,3"));
        // The button gets its size from the headers during layout, which may come later, so the
        // comparison is retried.
        QTRY_COMPARE(f.view->cornerButton()->width(), f.view->verticalHeader()->width());
        QTRY_COMPARE(f.view->cornerButton()->height(), f.view->horizontalHeader()->height());
    }

    void cornerButtonLeavesTheTableToAnUnfocusedAnalysisWindow()
    {
        ViewFixture f(dragTable(5, 5));
        f.view->openFileAnalysisWindow();
        f.select(2, 3);
        // With the analysis window open, the button must not select the whole table: the single
        // cell chosen before stays selected.
        f.view->onTopLeftCornerButtonClicked();
        QCOMPARE(selectionText(*f.model), QStringLiteral("cell:2,3 @2,3"));
    }

    void wheelOverAFrozenBandScrollsTheTable()
    {
        ViewFixture f(dragTable(300, 4), 400, 240);
        f.view->setNumberOfHeaderRows(1, false);
        f.view->setFreezeHeaderRows(true, false);
        f.view->show();
        QWidget* band = f.view->horizontalFrozenView()->viewport();
        const QPointF at(10, 5);
        // An angle delta of -120 is one notch of a common wheel, turned so that the content
        // scrolls down. The event needs the point both in the band's viewport and on the screen.
        QWheelEvent wheel(at, band->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent() delivers at once, so the grid's scroll bar can be read on the next line. The
        // band gets the event, but it is the grid that must move.
        QApplication::sendEvent(band, &wheel);
        QVERIFY(f.view->verticalScrollBar()->value() > 0);
    }

    void previewModeIgnoresHeaders()
    {
        ViewFixture f(dragTable(5, 5));
        f.select(2, 2);
        f.view->setPreviewMode(true);
        f.view->onHorizontalSectionClicked(1);
        f.view->onTopLeftCornerButtonClicked();
        // Outside preview mode this would sort the table and add an undo step, which is why the
        // undo count at the end shows whether it was ignored.
        f.view->onHorizontalSectionDoubleClicked(1);
        f.view->setPreviewMode(false);
        QCOMPARE(f.undoCount(), 0);
    }

    void frozenBandHeadersReachTheView()
    {
        ViewFixture f(dragTable(6, 6));
        f.view->setNumberOfHeaderCols(2, false);
        f.view->setFreezeHeaderCols(true, false);
        emit f.view->verticalFrozenView()->horizontalHeaderView()->sectionClicked(1);
        QCOMPARE(selectionText(*f.model), QStringLiteral("col:0,1-*,1 @0,1"));
        // Column 4 is not one of the two header columns, yet it is selected as 4: the band's
        // header passes on table column numbers, with no shift for the band.
        emit f.view->verticalFrozenView()->horizontalHeaderView()->sectionCtrlClicked(4);
        QCOMPARE(selectionText(*f.model), QStringLiteral("col:0,1-*,1 col:0,4-*,4 @0,1"));
        // The corner's row header is connected as well, and a plain click there replaces both
        // column ranges with the row.
        emit f.view->cornerFrozenView()->verticalHeaderView()->sectionClicked(3);
        QCOMPARE(selectionText(*f.model), QStringLiteral("row:3,0-3,* @3,0"));
    }
};

QTEST_MAIN(TestHeaderDrag)
#include "test_header_drag.moc"
