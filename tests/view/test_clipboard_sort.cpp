#include "view_helpers.h"

#include "support/ModelHelpers.h"

#include <QClipboard>
#include <QMimeData>

using viewtest::csv;
using viewtest::selectRanges;
using viewtest::ViewFixture;

namespace {

// r rows x c columns named "r<row>c<col>".
QByteArray named(int rows, int cols)
{
    QByteArray bytes;
    for (int r = 0; r < rows; ++r) {
        QByteArrayList cells;
        for (int c = 0; c < cols; ++c)
            cells << "r" + QByteArray::number(r) + "c" + QByteArray::number(c);
        bytes += cells.join(',') + "\n";
    }
    return bytes;
}

QString clipboardText() { return QApplication::clipboard()->text(); }

} // namespace

class TestClipboardSort : public QObject
{
    Q_OBJECT

private slots:
    void copyAndPaste()
    {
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
        QTRY_VERIFY(f.view->hasFocus());
        selectRanges(f, {Range(0, 0, 1, 0, IndexModel)}, Range(0, 0, IndexModel));
        f.view->cutCells();
        QCOMPARE(clipboardText().remove(QLatin1Char('\r')).trimmed(), QStringLiteral("a\nc"));
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral(",b|,d"));
        QCOMPARE(f.undoCount(), 1);
        f.view->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b|c,d"));
    }

    void sortSelectedCells_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // A 3 x 2 block and a single cell outside it, which stays.
        const QString mixed = QStringLiteral("10,z,q|1,x,w|2,y,p|k,k,k");
        QTest::newRow("vertically ascending") << 0 << false << mixed << "1,x,q|2,y,w|10,z,p|k,k,k";
        QTest::newRow("vertically descending") << 0 << true << mixed << "10,z,q|2,y,w|1,x,p|k,k,k";
        QTest::newRow("horizontally ascending") << 1 << false << "z,3,q|x,1,w|2,y,p|k,k,k"
                                                << "3,z,q|1,x,w|2,y,p|k,k,k";
    }
    void sortSelectedCells()
    {
        QFETCH(int, axis);
        QFETCH(bool, descending);
        QFETCH(QString, before);
        QFETCH(QString, after);
        ViewFixture f(csv(before));
        selectRanges(f, {Range(0, 0, 2, 1, IndexModel), Range(3, 2, IndexModel)}, Range(0, 0, IndexModel));
        f.view->sortSelectedCells(Axis(axis), descending);
        QCOMPARE(modeltest::tableText(*f.model), after);
        QCOMPARE(f.undoCount(), 1);
        f.view->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), before);
    }

    void sortRowsOfTable()
    {
        ViewFixture f(csv("b,2|c,3|a,1"));
        f.select(0, 0);
        f.view->sortSelected(Axis::Column, false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,1|b,2|c,3"));
        QCOMPARE(f.undoCount(), 1);
        f.view->sortSelected(Axis::Column, true);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("c,3|b,2|a,1"));
        // A state with a field at its none value does nothing.
        SortState none;
        none.type = 0;
        none.axis = 0;
        f.view->sort(none);
        QCOMPARE(f.undoCount(), 2);
        SortState byFirst;
        byFirst.type = 0;
        byFirst.axis = 0;
        byFirst.index = 0;
        f.view->sort(byFirst);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,1|b,2|c,3"));
        f.view->undo(false);
        f.view->undo(false);
        f.view->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("b,2|c,3|a,1"));
    }

    // The block rows 2-3 x columns 5-7 lands in rows 2-4 x columns 5-6.
    void transposeBlock()
    {
        ViewFixture f(named(5, 8));
        const QString before = modeltest::tableText(*f.model);
        selectRanges(f, {Range(2, 5, 3, 7, IndexModel)}, Range(2, 5, IndexModel));
        f.view->transposeSelectedCells();
        QCOMPARE(f.cell(2, 5), QStringLiteral("r2c5"));
        QCOMPARE(f.cell(2, 6), QStringLiteral("r3c5"));
        QCOMPARE(f.cell(3, 5), QStringLiteral("r2c6"));
        QCOMPARE(f.cell(3, 6), QStringLiteral("r3c6"));
        QCOMPARE(f.cell(4, 5), QStringLiteral("r2c7"));
        QCOMPARE(f.cell(4, 6), QStringLiteral("r3c7"));
        QCOMPARE(f.cell(2, 7), QString());
        QCOMPARE(f.cell(3, 7), QString());
        QCOMPARE(f.cell(4, 7), QStringLiteral("r4c7"));
        QCOMPARE(f.cell(1, 5), QStringLiteral("r1c5"));
        QCOMPARE(f.undoCount(), 1);
        f.view->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), before);
    }

    // Two whole rows become the columns left and left + 1 from the top row.
    void transposeWholeRows()
    {
        ViewFixture f(csv("a0,b0,c0|a1,b1,c1|a2,b2,c2|a3,b3,c3"));
        selectRanges(f, {Range(1, RangeKind::Row, IndexModel), Range(2, RangeKind::Row, IndexModel)},
                     Range(1, 0, IndexModel));
        f.view->transposeSelectedCells();
        QCOMPARE(modeltest::gridText(*f.model, 4, 3), QStringLiteral("a0,b0,c0|a1,a2,|b1,b2,|c1,c2,c3"));
        f.view->undo(false);
        QCOMPARE(modeltest::gridText(*f.model, 4, 3), QStringLiteral("a0,b0,c0|a1,b1,c1|a2,b2,c2|a3,b3,c3"));
    }

    // a, b, c / d, e, f from (0, 0): column-wise in 3 rows, row-wise in 2 columns.
    void reshape_data()
    {
        QTest::addColumn<bool>("colWise");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("after");
        QTest::newRow("column-wise, 3 rows") << true << 3 << "a,d,|b,e,|c,f,";
        QTest::newRow("row-wise, 2 columns") << false << 2 << "a,b,|c,d,|e,f,";
        QTest::newRow("row-wise, 3 columns") << false << 3 << "a,b,c|d,e,f|,,";
        QTest::newRow("column-wise, 1 row") << true << 1 << "a,b,c,d,e,f|,,,,,|,,,,,";
    }
    void reshape()
    {
        QFETCH(bool, colWise);
        QFETCH(int, size);
        QFETCH(QString, after);
        ViewFixture f(csv("a,b,c|d,e,f"));
        selectRanges(f, {Range(0, 0, 1, 2, IndexModel)}, Range(0, 0, IndexModel));
        if (colWise)
            f.view->reshapeSelectedCellsColWise(size);
        else
            f.view->reshapeSelectedCellsRowWise(size);
        const int cols = after.section(QLatin1Char('|'), 0, 0).count(QLatin1Char(',')) + 1;
        QCOMPARE(modeltest::gridText(*f.model, 3, cols), after);
        QCOMPARE(f.undoCount(), 1);
        f.view->undo(false);
        QCOMPARE(modeltest::tableText(*f.model), QStringLiteral("a,b,c|d,e,f"));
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
