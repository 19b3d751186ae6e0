#include "panels/FindReplaceWidget.h"
#include "panels/FindResultsView.h"
#include "panels/FindResultsWidget.h"
#include "prompt_fixture.h"
#include "support/Files.h"
#include "view/QuickEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QUndoStack>
#include <QtTest>

// Previews are drawn, never stored: while the series prompt or in-cell typing shows its text
// over the selected cells (the text the grid paints), saving, copying, Find All and the
// statistics see the table's own cells, and every way out of a preview leaves the file and the
// undo stack as they were.

using namespace prompttest;
using support::readFile;

namespace {

const QString kPreviewTable = QStringLiteral("n,m|1,a|2,b|3,c");

// The first line of the Find All results for the text.
QString findAllAnswer(PromptFixture& f, const QString& text)
{
    f.window->findReplaceWidget()->findEdit()->setText(text);
    f.run(QStringLiteral("Find All Matches"));
    FindResultsView* list = f.window->findResultsWidget()->table();
    QAbstractItemModel* results = list ? list->model() : nullptr;
    return results && results->rowCount() > 0 ? results->index(0, 0).data().toString() : QString();
}

QString statistics(TableView* view)
{
    return view->tableModel()->computeSelectionStats();
}

// What the table gives out of its cells: the file File > Save writes, the plain and HTML forms
// that Copy puts on the clipboard for the selection, and the selection's statistics.
QStringList readings(PromptFixture& f, TableView* view)
{
    if (!f.window->commandSaveFile())
        return {QStringLiteral("not saved")};
    QApplication::clipboard()->clear();
    f.run(QStringLiteral("Copy Cell(s)"));
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    return {QString::fromUtf8(readFile(view->document()->filePath())), copied ? copied->text() : QString(),
            copied ? copied->html() : QString(), statistics(view)};
}

} // namespace

class TestCellPreviews : public QObject
{
    Q_OBJECT

private slots:
    // File > Save, Copy, Find All and the statistics during the Fill Series preview read the
    // table's own cells; Escape, or the Find All that ends the prompt, leaves the file, the cells
    // and the undo stack as they were.
    void seriesPreviewIsNotStored()
    {
        PromptFixture f;
        TableView* view = f.open(kPreviewTable);
        QVERIFY(view);
        const QString path = view->document()->filePath();
        f.run(QStringLiteral("Find"));
        selectModelBlock(view, 1, 0, 3, 0);
        const QStringList before = readings(f, view);
        QVERIFY(before.last().contains(QStringLiteral("6")));
        const QByteArray saved = readFile(path);
        const int steps = view->undoStack()->count();

        f.run(QStringLiteral("Fill Selected Cells with Series"));
        f.prompt.type(QStringLiteral("100 10"));
        QCOMPARE(paintedText(view), QStringLiteral("n,m|100,a|110,b|120,c"));
        QCOMPARE(shownText(view), kPreviewTable);
        QCOMPARE(readings(f, view), before);
        QVERIFY(f.prompt.isOpen());
        QCOMPARE(paintedText(view), QStringLiteral("n,m|100,a|110,b|120,c"));
        f.prompt.escape();
        QTRY_VERIFY(!f.prompt.isOpen());
        QCOMPARE(paintedText(view), kPreviewTable);

        f.run(QStringLiteral("Fill Selected Cells with Series"));
        f.prompt.type(QStringLiteral("100 10"));
        QCOMPARE(findAllAnswer(f, QStringLiteral("110")), QStringLiteral("0 matches found."));
        QCOMPARE(findAllAnswer(f, QStringLiteral("2")), QStringLiteral("1 match found:"));
        QVERIFY(!f.prompt.isOpen());
        QCOMPARE(paintedText(view), kPreviewTable);
        QCOMPARE(shownText(view), kPreviewTable);
        QCOMPARE(view->undoStack()->count(), steps);
        QVERIFY(view->undoStack()->isClean());
        QCOMPARE(readFile(path), saved);
    }

    // The find bar's replace preview is drawn as well: while it shows the replacement in the
    // matched cells, saving, copying (every clipboard form), Find All and the statistics read
    // the cells themselves, and closing the bar leaves the file and the undo stack as they were.
    void replacePreviewIsNotStored()
    {
        PromptFixture f;
        TableView* view = f.open(kPreviewTable);
        QVERIFY(view);
        const QString path = view->document()->filePath();
        selectModelBlock(view, 1, 0, 3, 0);
        const QStringList before = readings(f, view);
        QVERIFY(before.at(2).contains(QStringLiteral("2")));
        const QByteArray saved = readFile(path);
        const int steps = view->undoStack()->count();

        f.run(QStringLiteral("Replace"));
        FindReplaceWidget* bar = f.window->findReplaceWidget();
        QTRY_VERIFY(bar->isVisible());
        QTest::keyClicks(bar->findEdit(), QStringLiteral("2"));
        QTest::keyClicks(bar->replaceEdit(), QStringLiteral("9"));
        QTest::mouseClick(bar->optionButton(FindReplaceWidget::PreviewReplace), Qt::LeftButton);
        const QString previewed = QStringLiteral("n,m|1,a|9,b|3,c");
        QTRY_COMPARE(paintedText(view), previewed);
        QCOMPARE(shownText(view), kPreviewTable);
        QCOMPARE(readings(f, view), before);
        f.run(QStringLiteral("Find All Matches"));
        const QAbstractItemModel* results = f.window->findResultsWidget()->table()->model();
        QCOMPARE(results->index(0, 0).data().toString(), QStringLiteral("1 match found:"));
        QCOMPARE(results->index(1, 1).data().toString(), QStringLiteral("2"));
        QCOMPARE(paintedText(view), previewed);

        QTest::keyClick(bar->findEdit(), Qt::Key_Escape);
        QTRY_VERIFY(!bar->isVisible());
        QTRY_COMPARE(paintedText(view), kPreviewTable);
        QCOMPARE(shownText(view), kPreviewTable);
        QCOMPARE(view->undoStack()->count(), steps);
        QVERIFY(view->undoStack()->isClean());
        QCOMPARE(readFile(path), saved);
    }

    // A middle-button fill draws its texts while the button is held: a save or a copy meanwhile
    // reads the cells themselves; the release writes the fill in one undo step.
    void fillPreviewIsNotStored()
    {
        PromptFixture f;
        TableView* view = f.open(QStringLiteral("n,m|7,a|x,b|y,c"));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        selectModelBlock(view, 1, 0, 3, 0);
        const QStringList before = readings(f, view);
        const int steps = view->undoStack()->count();

        QWidget* grid = view->viewport();
        const QPoint origin = view->visualRect(view->tableModel()->index(1, 0)).center();
        const QPoint target = view->visualRect(view->tableModel()->index(3, 0)).center();
        QTest::mousePress(grid, Qt::MiddleButton, Qt::NoModifier, origin);
        QTest::keyPress(view, Qt::Key_Plus, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, target, grid->mapToGlobal(target), Qt::NoButton, Qt::MiddleButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid, &move);
        QCOMPARE(paintedText(view), QStringLiteral("n,m|7,a|8,b|9,c"));
        selectModelBlock(view, 1, 0, 3, 0);
        QCOMPARE(readings(f, view), before);
        QCOMPARE(view->undoStack()->count(), steps);

        QTest::keyRelease(view, Qt::Key_Plus, Qt::NoModifier);
        QTest::mouseRelease(grid, Qt::MiddleButton, Qt::NoModifier, target);
        QCOMPARE(shownText(view), QStringLiteral("n,m|7,a|8,b|9,c"));
        QCOMPARE(view->undoStack()->count(), steps + 1);
    }

    // Every way out ends the preview of the table it was shown on; only Enter changes the
    // cells, in one undo step.
    void seriesPreviewEndsOnEveryWayOut_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("cellsAfter");
        QTest::addColumn<int>("addedSteps");
        QTest::newRow("escape") << "escape" << kPreviewTable << 0;
        QTest::newRow("enter") << "enter" << "n,m|100,a|110,b|120,c" << 1;
        QTest::newRow("other table") << "other table" << kPreviewTable << 0;
        QTest::newRow("reload") << "reload" << kPreviewTable << 0;
    }
    void seriesPreviewEndsOnEveryWayOut()
    {
        QFETCH(QString, way);
        PromptFixture f;
        TableView* view = f.open(kPreviewTable);
        TableView* other = f.open(QStringLiteral("x,y|5,6"));
        QVERIFY(view && other);
        f.window->tabBar()->tabStrip()->setCurrentIndex(0);
        QCOMPARE(f.active(), view);
        selectModelBlock(view, 1, 0, 3, 0);
        const QString path = view->document()->filePath();
        const QByteArray bytes = readFile(path);
        const int steps = view->undoStack()->count();
        f.run(QStringLiteral("Fill Selected Cells with Series"));
        f.prompt.type(QStringLiteral("100 10"));
        QCOMPARE(paintedText(view), QStringLiteral("n,m|100,a|110,b|120,c"));

        if (way == QLatin1String("escape"))
            f.prompt.escape();
        else if (way == QLatin1String("enter"))
            f.prompt.enter();
        else if (way == QLatin1String("other table"))
            f.window->tabBar()->tabStrip()->setCurrentIndex(1);
        else
            QVERIFY(f.window->commandReloadFile(path));
        QApplication::processEvents();
        QVERIFY(view);
        view = f.table(path);
        QTEST(shownText(view), "cellsAfter");
        QTEST(paintedText(view), "cellsAfter");
        QTEST(view->undoStack()->count() - steps, "addedSteps");
        QCOMPARE(readFile(path), bytes);
    }

    // Closing the table while it shows a preview asks nothing and leaves the file whole.
    void closingDuringSeriesPreview()
    {
        PromptFixture f;
        TableView* view = f.open(kPreviewTable);
        QVERIFY(view);
        const QString path = view->document()->filePath();
        const QByteArray bytes = readFile(path);
        selectModelBlock(view, 1, 0, 3, 0);
        f.run(QStringLiteral("Fill Selected Cells with Series"));
        f.prompt.type(QStringLiteral("100 10"));
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("&Save"));
        QVERIFY(f.window->commandCloseFile());
        QApplication::processEvents();
        QVERIFY(answers.seen().isEmpty());
        QVERIFY(!f.table(path));
        QCOMPARE(readFile(path), bytes);
    }

    // Typing in a cell shows the text in the other selected cells; the table's search, the
    // statistics and its save read the cells themselves; the end of the edit writes all the
    // cells in one undo step, and undo brings the old ones back.
    void inCellTypingIsNotStored()
    {
        PromptFixture f;
        TableView* view = f.open(kPreviewTable);
        QVERIFY(view);
        const QString path = view->document()->filePath();
        QVERIFY(f.window->commandSaveFile());
        const QByteArray saved = readFile(path);
        selectModelBlock(view, 1, 0, 3, 0);
        const QString stats = statistics(view);
        const int steps = view->undoStack()->count();

        QVERIFY(QTest::qWaitForWindowActive(f.window));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_7, Qt::NoModifier);
        auto* editor = qobject_cast<QuickEdit*>(view->currentEditor());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_7, Qt::NoModifier);
        QCOMPARE(editor->text(), QStringLiteral("77"));
        // The main cell shows its editor; the other selected cells show the typed text.
        QCOMPARE(paintedText(view), QStringLiteral("n,m|1,a|77,b|77,c"));
        QCOMPARE(shownText(view), kPreviewTable);

        // The find commands wait for the edit's end; the table's search meanwhile finds the cells.
        FindReplaceQuery query;
        query.mode = 0;
        query.findText = QStringLiteral("77");
        QVERIFY(view->findAll(query).empty());
        QCOMPARE(statistics(view), stats);
        QVERIFY(view->isEditing());

        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!view->isEditing());
        QCOMPARE(shownText(view), QStringLiteral("n,m|77,a|77,b|77,c"));
        QCOMPARE(paintedText(view), QStringLiteral("n,m|77,a|77,b|77,c"));
        QCOMPARE(view->undoStack()->count(), steps + 1);
        view->undoStack()->undo();
        QCOMPARE(shownText(view), kPreviewTable);
        QCOMPARE(paintedText(view), kPreviewTable);
        QVERIFY(f.window->commandSaveFile());
        QCOMPARE(readFile(path), saved);

        // The table's own save while typing (as the file page's button asks) writes its cells.
        QTest::keyClick(view, Qt::Key_5, Qt::NoModifier);
        QVERIFY(view->isEditing());
        QCOMPARE(paintedText(view), QStringLiteral("n,m|1,a|5,b|5,c"));
        view->saveFile();
        QCOMPARE(readFile(path), saved);
    }
};

QTEST_MAIN(TestCellPreviews)
#include "test_cell_previews.moc"
