/*
 * Drives cell editing through key and mouse events and checks three things apart from each other:
 * the cells of the model, the texts painted on screen and the undo history. A key or double click
 * on the view opens a line edit, later keys go to that editor, and Escape, Tab, Return or a click
 * elsewhere commits its text. Until the commit the model keeps its old texts, while the painting
 * may already show the new ones. Each test shows and activates the view first, since the events
 * and the focus depend on it.
 */
#include "view_helpers.h"

#include "view/FrozenTableView.h"
#include "view/QuickEdit.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>

using viewtest::csv;
using viewtest::ViewFixture;

class TestEditing : public QObject
{
    Q_OBJECT

private:
    // Null when no editor is open or when it is not a line edit. Ask again after each commit or
    // re-opening, because the view may then have another editor.
    static QLineEdit* editorOf(ViewFixture& f) { return qobject_cast<QLineEdit*>(f.view->currentEditor()); }

private slots:
    void typingFillsEverySelectedCellInOneUndoStep()
    {
        ViewFixture f(csv("a0,b0,c0|a1,b1,c1|a2,b2,c2|a3,b3,c3|a4,b4,c4"));
        QVERIFY(f.showActive());
        // Five cells of column b, main cell at the top.
        f.selectBlock(0, 1, 4, 1, 0, 1);
        // The key that opens the editor is also its first character, so the old text "b0" is
        // replaced and not extended.
        QTest::keyClick(f.view.get(), Qt::Key_X);
        QLineEdit* editor = editorOf(f);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("x"));
        // The other selected cells show the typed text, drawn over their own.
        for (int r = 1; r < 5; ++r) {
            // The painted text comes from the running edit, the model still holds "b1" to "b4".
            // Writing the cells on each key would fail the second check.
            QCOMPARE(f.paintedCell(r, 1), QStringLiteral("x"));
            QCOMPARE(f.cell(r, 1), QStringLiteral("b%1").arg(r));
        }
        QTest::keyClicks(editor, QStringLiteral("yz"));
        QCOMPARE(f.paintedCell(4, 1), QStringLiteral("xyz"));
        // Three characters typed and still no step: the history grows at the commit, not per key.
        QCOMPARE(f.undoCount(), 0);

        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(f.undoCount(), 1);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(f.cell(r, 1), QStringLiteral("xyz"));
        // Escape commits and stays.
        QCOMPARE(f.mainCell().row1, 0);
        QCOMPARE(f.mainCell().col1, 1);
        // The context is a set of flags, so the one for editing is tested by its bit.
        QVERIFY(!(int(f.view->context()) & int(Editing)));

        // One undo has to bring back all five cells, as the edit was pushed as a single step.
        f.view->undo(false);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(f.cell(r, 1), QStringLiteral("b%1").arg(r));
        f.view->redo(false);
        QCOMPARE(f.cell(2, 1), QStringLiteral("xyz"));
    }

    void tabTabEnterReturnsToStartingColumn()
    {
        ViewFixture f(csv("a,b,c,d|e,f,g,h|i,j,k,l"));
        QVERIFY(f.showActive());
        f.select(0, 1);
        QTest::keyClick(f.view.get(), Qt::Key_Tab);
        QTest::keyClick(f.view.get(), Qt::Key_Tab);
        QCOMPARE(f.mainCell().col1, 3);
        // The Tabs went from column 1 to column 3, and Return goes to the next row in the column
        // where they began: (1, 1), not (1, 3).
        QTest::keyClick(f.view.get(), Qt::Key_Return);
        QCOMPARE(f.mainCell().row1, 1);
        QCOMPARE(f.mainCell().col1, 1);
        // Shift+Tab moves left without touching the anchor; Enter without Tabs goes down.
        QTest::keyClick(f.view.get(), Qt::Key_Tab);
        // From (1, 1) the keys lead to columns 2, 1 and 2 again, and Return still ends at (2, 1).
        QTest::keyClick(f.view.get(), Qt::Key_Backtab);
        QTest::keyClick(f.view.get(), Qt::Key_Tab);
        QTest::keyClick(f.view.get(), Qt::Key_Return);
        QCOMPARE(f.mainCell().row1, 2);
        QCOMPARE(f.mainCell().col1, 1);
        f.select(0, 0);
        // No Tab came after the new selection, so Enter goes straight down from (0, 0) to (1, 0).
        // The keypad key must act like Return.
        QTest::keyClick(f.view.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.mainCell().row1, 1);
        QCOMPARE(f.mainCell().col1, 0);
    }

    // Tab and Return typed into the editor commit and also move the main cell as they do without
    // an editor. Three edits give three steps, and Return after two Tabs goes back to column 0 of
    // the next row.
    void tabInsideTheEditorCommitsAndMoves()
    {
        ViewFixture f(csv("a,b,c|d,e,f"));
        QVERIFY(f.showActive());
        f.select(0, 0);
        QTest::keyClick(f.view.get(), Qt::Key_Q);
        QTest::keyClick(editorOf(f), Qt::Key_Tab);
        QCOMPARE(f.cell(0, 0), QStringLiteral("q"));
        QTest::keyClick(f.view.get(), Qt::Key_W);
        QTest::keyClick(editorOf(f), Qt::Key_Tab);
        QCOMPARE(f.cell(0, 1), QStringLiteral("w"));
        QTest::keyClick(f.view.get(), Qt::Key_E);
        QTest::keyClick(editorOf(f), Qt::Key_Return);
        QCOMPARE(f.cell(0, 2), QStringLiteral("e"));
        QCOMPARE(f.undoCount(), 3);
        QCOMPARE(f.mainCell().row1, 1);
        QCOMPARE(f.mainCell().col1, 0);
    }

    void editOfExistingTextWithoutChangeLeavesNoStep()
    {
        ViewFixture f(csv("abc,def"));
        QVERIFY(f.showActive());
        f.select(0, 0);
        f.view->editMainCell();
        QLineEdit* editor = editorOf(f);
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("abc"));
        // The cursor stands behind the last character and nothing is selected, so typing would
        // extend "abc" and not replace it.
        QCOMPARE(editor->cursorPosition(), 3);
        QVERIFY(!editor->hasSelectedText());
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(f.undoCount(), 0);
        QCOMPARE(f.cell(0, 0), QStringLiteral("abc"));
    }

    void readOnlyViewOpensNoEditor()
    {
        ViewFixture f(csv("a,b"));
        QVERIFY(f.showActive());
        // Both ways into an editor, a typed key and a double click, are tried after the switch.
        f.view->setReadOnly(true, false);
        f.select(0, 0);
        QTest::keyClick(f.view.get(), Qt::Key_X);
        QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           f.view->visualRect(f.model->index(0, 0)).center());
        QVERIFY(!f.view->currentEditor());
        QCOMPARE(f.cell(0, 0), QStringLiteral("a"));
    }

    void doubleClickCutsTheSelectionToTheMainCell()
    {
        ViewFixture f(csv("a,b|c,d"));
        QVERIFY(f.showActive());
        f.selectBlock(0, 0, 1, 1, 0, 0);
        QTest::mouseDClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           f.view->visualRect(f.model->index(0, 0)).center());
        QLineEdit* editor = editorOf(f);
        QVERIFY(editor);
        // The 2x2 block has shrunk to the clicked cell, so the text typed next reaches (0, 0) and
        // leaves "d" in (1, 1). Without the cut it would fill the whole block.
        QCOMPARE(f.model->getSelection().ranges.size(), std::size_t(1));
        QCOMPARE(f.model->getSelection().ranges.front().kind, int(RangeKind::Cell));
        // QLineEdit sends textEdited for changes by the user and not for setText, so the key click
        // after it is what reports an edit.
        editor->setText(QString());
        QTest::keyClicks(editor, QStringLiteral("z"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(f.cell(0, 0), QStringLiteral("z"));
        QCOMPARE(f.cell(1, 1), QStringLiteral("d"));
    }

    // An edit inside the frozen header band keeps committing after the editor was re-opened
    // to keep the growing cell visible, and the main grid's commits stay single.
    void frozenBandEditCommitsOnceAfterReopen()
    {
        // The viewport is far narrower than the maximum column width of 2000, so auto-fit can push
        // the edited cell past the edge.
        ViewFixture f(csv("h0,h1,h2,h3|a,b,c,d|e,f,g,h"), 300, 300, [](Settings& s) {
            s.setInt(33, 1);     // one header row
            s.setBool(17, true); // frozen
            s.setBool(0, true);  // column auto-fit
            s.setInt(24, 2000);  // maximum column width
        });
        QVERIFY(f.showActive());
        QVERIFY(f.view->horizontalFrozenView()->isVisible());
        f.select(0, 1);
        QTest::keyClick(f.view.get(), Qt::Key_A);
        QLineEdit* editor = editorOf(f);
        QVERIFY(editor);
        // Row 0 is drawn by the frozen view, so the editor sits in that view's viewport and not in
        // the main one.
        QCOMPARE(editor->parentWidget(), f.view->horizontalFrozenView()->viewport());
        // A QPointer turns null when its object is deleted. A plain pointer could dangle, and a
        // new editor might even get the same address.
        const QPointer<QLineEdit> first = editor;
        const QString longText(120, QLatin1Char('w'));
        QTest::keyClicks(editor, longText);
        // The growing cell passed the viewport's edge: the editor was re-opened.
        QVERIFY(editorOf(f));
        QVERIFY(editorOf(f) != first.data());
        // All 121 characters are there, so the swap of editors lost none.
        QCOMPARE(editorOf(f)->text(), QStringLiteral("a") + longText);
        QVERIFY(f.view->horizontalScrollBar()->value() > 0);
        // Clicking another cell ends the edit through the delegate's focus-out.
        f.view->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 60));
        // Retries for a while, as the commit may arrive through the event loop. A count of 1 also
        // shows that the main and the frozen view did not both commit the edit.
        QTRY_COMPARE(f.undoCount(), 1);
        QCOMPARE(f.cell(0, 1), QStringLiteral("a") + longText);
        f.view->undo(false);
        QCOMPARE(f.cell(0, 1), QStringLiteral("h1"));

        f.view->scrollToTopLeft();
        f.select(2, 0);
        // Row 2 lies below the frozen row, so this edit opens in the main viewport.
        QTest::keyClick(f.view.get(), Qt::Key_Z);
        QVERIFY(editorOf(f));
        QCOMPARE(editorOf(f)->parentWidget(), f.view->viewport());
        QTest::keyClick(editorOf(f), Qt::Key_Escape);
        // The undone step was still on the stack; the new commit drops it and takes its place. The
        // count therefore stays 1, and a double commit would make it 2.
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.undoIndex(), 1);
        QCOMPARE(f.cell(2, 0), QStringLiteral("z"));
    }

    // The filled texts are drawn while the middle button is held, the cells keep theirs; the
    // release writes them in one undo step.
    void middleButtonFillIsOneUndoStep()
    {
        ViewFixture f(csv("Item 7|x|y|z"));
        QVERIFY(f.showActive());
        QWidget* vp = f.view->viewport();
        const QPoint origin = f.view->visualRect(f.model->index(0, 0)).center();
        const QPoint target = f.view->visualRect(f.model->index(3, 0)).center();
        const QPoint back = f.view->visualRect(f.model->index(1, 0)).center();
        // Built by hand so that the event names the middle button as held during the move.
        const auto moveTo = [vp](QPoint point) {
            QMouseEvent move(QEvent::MouseMove, point, vp->mapToGlobal(point), Qt::NoButton, Qt::MiddleButton,
                             Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        };
        QTest::mousePress(vp, Qt::MiddleButton, Qt::NoModifier, origin);
        // Pressed while the button is down. The number at the end of the text then rises by one
        // per row: "Item 7" gives "Item 8" in row 1 and "Item 10" in row 3, so the digits count as
        // a number.
        QTest::keyPress(f.view.get(), Qt::Key_Plus, Qt::NoModifier);
        moveTo(target);
        QCOMPARE(f.paintedCell(3, 0), QStringLiteral("Item 10"));
        QCOMPARE(f.cell(3, 0), QStringLiteral("z"));
        // Back over the cells: those left show their own texts again.
        moveTo(back);
        QCOMPARE(f.paintedCell(1, 0), QStringLiteral("Item 8"));
        QCOMPARE(f.paintedCell(3, 0), QStringLiteral("z"));
        moveTo(target);
        QTest::mouseRelease(vp, Qt::MiddleButton, Qt::NoModifier, target);
        QCOMPARE(f.paintedCell(3, 0), QStringLiteral("Item 10"));
        // The way there, back and there again leaves one step, since nothing was written before
        // the release.
        QCOMPARE(f.undoCount(), 1);
        QCOMPARE(f.cell(1, 0), QStringLiteral("Item 8"));
        f.view->undo(false);
        QCOMPARE(f.cell(1, 0), QStringLiteral("x"));
        QCOMPARE(f.cell(3, 0), QStringLiteral("z"));
    }
};

QTEST_MAIN(TestEditing)
#include "test_editing.moc"
