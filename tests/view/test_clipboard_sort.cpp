/*
 * Drives copy, cut, paste and transposing through a real view, then compares the model's text and
 * the undo count with what each step should leave. Tables are written inline, with commas between
 * cells and a bar between rows, and read back in the same notation. The clipboard is shared by the
 * whole process and outlives each fixture, so a test that depends on its contents fills it first.
 */
#include "view_helpers.h"

#include "support/ModelHelpers.h"

#include <QClipboard>
#include <QMimeData>

using viewtest::csv;
using viewtest::selectRanges;
using viewtest::ViewFixture;

namespace {

QString clipboardText() { return QApplication::clipboard()->text(); }

} // namespace

class TestClipboardSort : public QObject
{
    Q_OBJECT

private slots:
    void copyAndPaste()
    {
        // The copied block a,b over d,e lands with its top left at 1,1, giving d,a,b and g,d,e in
        // the last two rows. Copying adds no undo step, and the paste of four cells is a single
        // one, so one undo restores the table.
        ViewFixture f(csv("a,b,c|d,e,f|g,h,i"));
        selectRanges(f, {Range(0, 0, 1, 1, IndexModel)}, Range(0, 0, IndexModel));
        f.view->copyCells(false);
        QCOMPARE(f.undoCount(), 0);
        f.select(1, 1);
        f.view->pasteCells();
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,c|d,a,b|g,d,e"));
        QCOMPARE(f.undoCount(), 1);
        f.view->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,c|d,e,f|g,h,i"));
    }

    void pasteWithEmptyClipboardPushesNothing()
    {
        ViewFixture f(csv("a,b"));
        // Mime data without formats replaces whatever an earlier test left behind; the clipboard
        // takes ownership of the object.
        QApplication::clipboard()->setMimeData(new QMimeData);
        f.view->pasteCells();
        QCOMPARE(f.undoCount(), 0);
        QVERIFY(f.view->undoStack()->isClean());
    }

    // The copy of a cut goes to the analysis window while it holds the focus; the table's cells
    // never reached the clipboard, so none is cleared.
    void cutWithFocusInAnalysisWindowClearsNothing()
    {
        ViewFixture f(csv("a,b|c,d"));
        f.view->openFileAnalysisWindow();
        QVERIFY(f.view->fileAnalysisWindow());
        f.view->fileAnalysisWindow()->show();
        f.view->fileAnalysisWindow()->activateWindow();
        f.view->fileAnalysisWindow()->setFocus();
        // The marker must be set before the cut: finding it unchanged afterwards shows that
        // neither call below wrote to the clipboard.
        QApplication::clipboard()->setText(QStringLiteral("sentinel"));
        selectRanges(f, {Range(0, 0, 1, 1, IndexModel)}, Range(0, 0, IndexModel));
        f.view->cutCells();
        f.view->copyCells(true);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b|c,d"));
        QCOMPARE(f.undoCount(), 0);
        QCOMPARE(clipboardText(), QStringLiteral("sentinel"));
    }

    void cutWithFocusInGridCopiesAndClears()
    {
        ViewFixture f(csv("a,b|c,d"));
        f.view->openFileAnalysisWindow();
        QVERIFY(f.showActive());
        f.view->setFocus();
        // Focus arrives through the event loop, so this waits for it; the cut below is meant to
        // act on the grid, not on the open analysis window.
        QTRY_VERIFY(f.view->hasFocus());
        selectRanges(f, {Range(0, 0, 1, 0, IndexModel)}, Range(0, 0, IndexModel));
        f.view->cutCells();
        // Carriage returns and the trailing line end are dropped, so the check holds for either
        // line ending.
        QCOMPARE(clipboardText().remove(QLatin1Char('\r')).trimmed(), QStringLiteral("a\nc"));
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral(",b|,d"));
        QCOMPARE(f.undoCount(), 1);
        f.view->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b|c,d"));
    }

    // Two header rows and row shading become two header columns and column shading.
    void transposeTableSwapsHeaderSettings()
    {
        ViewFixture f(csv("a,b,c|d,e,f|g,h,i"), 640, 400, [](Settings& s) {
            s.setInt(33, 2);
            s.setInt(32, 0);
            s.setBool(46, true);
            s.setBool(45, false);
            s.setBool(17, true);
            s.setBool(16, false);
        });
        QCOMPARE(f.view->numberOfHeaderRows(), 2);
        QVERIFY(f.model->shade_every_other_row);
        // Gives rows and columns different starting indexes, so the swap shows: 3 for rows and 0
        // for columns become 0 and 3 after transposing.
        f.view->setFirstRowIndex(3, false);
        f.select(0, 0);
        f.view->transposeTable();
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,d,g|b,e,h|c,f,i"));
        QCOMPARE(f.view->numberOfHeaderRows(), 0);
        QCOMPARE(f.view->numberOfHeaderCols(), 2);
        QVERIFY(!f.model->shade_every_other_row);
        QVERIFY(f.model->shade_every_other_col);
        QVERIFY(!f.view->freezeHeaderRows());
        QVERIFY(f.view->freezeHeaderCols());
        QCOMPARE(f.view->firstRowIndex(), 0);
        QCOMPARE(f.view->firstColIndex(), 3);
        // One undo has to bring back the header counts and the shading along with the cells.
        f.view->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,c|d,e,f|g,h,i"));
        QCOMPARE(f.view->numberOfHeaderRows(), 2);
        QCOMPARE(f.view->numberOfHeaderCols(), 0);
        QVERIFY(f.model->shade_every_other_row);
    }

    // With letters, the first row index takes the shown column index (0) and the column's
    // number shown stays 0.
    void toggleTransposeWithLetters()
    {
        ViewFixture f(csv("a,b|c,d"), 640, 400, [](Settings& s) { s.setBool(40, true); });
        f.view->setFirstRowIndex(5, false);
        // The 7 is not reported back, as the next check shows, so the toggle passes 0 to the rows.
        f.view->setFirstColIndex(7, false);
        QCOMPARE(f.view->firstColIndex(), 0);
        f.view->toggleTranspose();
        QCOMPARE(f.view->firstRowIndex(), 0);
        QCOMPARE(f.view->firstColIndex(), 0);
        QCOMPARE(f.model->first_col_index, 0);
        QCOMPARE(f.model->first_row_index, 0);
    }
};

QTEST_MAIN(TestClipboardSort)
#include "test_clipboard_sort.moc"
