// Structural edits reached through the view: cells dragged onto the grid, delete requests of
// the frozen bands, and the slots that follow inserted and removed lines.

#include "view_helpers.h"

#include "support/LineText.h"
#include "support/ModelHelpers.h"

#include "view/FrozenTableView.h"

#include <QScrollBar>
#include <QSignalSpy>

using viewtest::csv;
using viewtest::selectRanges;
using viewtest::ViewFixture;

using support::columnText;

class TestStructure : public QObject
{
    Q_OBJECT

private slots:
    // A single cell moved above row 0 is dropped; the other cell moves, the old places empty.
    void moveCellContents()
    {
        ViewFixture f(csv("a|b|c|d"));
        selectRanges(f, {Range(0, 0, IndexModel), Range(2, 0, IndexModel)}, Range(2, 0, IndexModel));
        f.view->moveCellContentsTo(1, -1);
        QCOMPARE(columnText(f, 0, 4), QStringLiteral(",c,,d"));
        QCOMPARE(f.undoCount(), 1);
        f.view->undo(false);
        QCOMPARE(columnText(f, 0, 4), QStringLiteral("a,b,c,d"));

        // A block dragged one column right.
        ViewFixture g(csv("a,b,x|c,d,y"));
        selectRanges(g, {Range(0, 0, 1, 1, IndexModel)}, Range(0, 0, IndexModel));
        emit g.view->moveCellContentsAbsoluteSignal(g.model->getSelection(), g.model->getMainCell(), 0, 1);
        QCOMPARE(modeltest::tableText(*g.model), QStringLiteral(",a,b|,c,d"));
        g.view->undo(false);
        QCOMPARE(modeltest::tableText(*g.model), QStringLiteral("a,b,x|c,d,y"));
    }

    // The grids' delete requests reach deleteCells: one step that clears the selection.
    void deleteFromFrozenBand()
    {
        ViewFixture f(csv("a,b|c,d"));
        selectRanges(f, {Range(0, 0, 1, 0, IndexModel)}, Range(0, 0, IndexModel));
        emit f.view->horizontalFrozenView()->deleteCellsSignal();
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral(",b|,d"));
        QCOMPARE(f.undoCount(), 1);
    }

    // The dormant slots that follow inserted and removed lines, called directly.
    void insertAndRemoveSlots()
    {
        ViewFixture f(csv("a|b|c|d"));
        const int rows = f.model->rowCount();
        // Positions 1 and 3: each insertion point moves on by the lines inserted before it.
        f.view->insertRowsSlot(1, 2);
        QCOMPARE(f.model->rowCount(), rows + 2);
        QCOMPARE(f.view->rowHeight(1), 0);
        QCOMPARE(f.view->rowHeight(3), 0);
        QTRY_COMPARE(f.view->rowHeight(3), f.view->defaultRowHeight());
        // The data did not change: the next layout refresh recounts it.
        QCOMPARE(columnText(f, 0, 1), QStringLiteral("a"));

        std::vector<int> cols{0};
        f.view->insertColsSlot(cols);
        QCOMPARE(f.view->columnWidth(0), 0);
        QTRY_COMPARE(f.view->columnWidth(0), f.view->defaultColWidth());

        f.view->enforceTableSize();
        QCOMPARE(f.model->rowCount(), rows);
        // Consecutive lines leave the item view in one call once the closing animation ends;
        // the layout is recounted afterwards.
        QSignalSpy removedSpy(f.model, &QAbstractItemModel::rowsRemoved);
        std::vector<int> removed{1, 2};
        f.view->removeRowsSlot(removed);
        QTRY_COMPARE(removedSpy.count(), 1);
        QCOMPARE(removedSpy.first().at(1).toInt(), 1);
        QCOMPARE(removedSpy.first().at(2).toInt(), 2);
        QCOMPARE(f.model->rowCount(), rows);
        QCOMPARE(columnText(f, 0, 4), QStringLiteral("a,b,c,d"));
        QVERIFY(f.view->verticalScrollBar()->maximum() >= 0);
    }
};

QTEST_MAIN(TestStructure)
#include "test_structure.moc"
