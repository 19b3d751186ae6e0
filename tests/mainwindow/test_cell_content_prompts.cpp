/*
 * Opens a small table in a real window, selects a block, starts a command and answers its prompt
 * through the fixture's driver. Two readings of the table are compared throughout: paintedText
 * includes a preview drawn over the cells, shownText gives what the model holds. A preview should
 * change the first only, an accepted answer the second, and a cancelled or refused one neither.
 * The selection has to be made before the command runs, since the prompt works on the selected
 * cells.
 */
#include "prompt_fixture.h"
#include "support/ModalAnswerer.h"

#include <QUndoStack>
#include <QtTest>

// The cell-content prompts driven through the launcher: the series preview on screen and in the
// feedback line, Escape taking the preview back, Enter writing one undo step, the append chain's
// breadcrumb, and the duplicate-to highlight.

using namespace prompttest;

namespace {

// Row 0 is the header, so the data the tests select lies in rows 1 to 4.
const QString kCellTable = QStringLiteral("h,k|a,x|b,y|c,z|d,w");

} // namespace

class TestCellContentPrompts : public QObject
{
    Q_OBJECT

private slots:
    // For numbers the series is a start and an interval: "1 2" over four cells gives 1, 3, 5, 7.
    // For text the items are used in turn, and quotes keep "q r" together as one.
    void fillSeries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("filled");
        QTest::newRow("numbers") << "1 2" << "| 1 | 3 | 5 | 7 |" << "h,k|1,x|3,y|5,z|7,w";
        QTest::newRow("decimals") << "1.5 0.5" << "| 1.5 | 2 | 2.5 | 3 |" << "h,k|1.5,x|2,y|2.5,z|3,w";
        // A short text series leaves the remaining cells as they were.
        QTest::newRow("text") << "p \"q r\"" << "| p | q r |  |  |" << "h,k|p,x|q r,y|c,z|d,w";
    }
    // Runs once per data row, first cancelling the prompt and then accepting it with the same
    // series.
    void fillSeries()
    {
        QFETCH(QString, series);
        QFETCH(QString, filled);
        PromptFixture f;
        TableView* view = f.open(kCellTable);
        QVERIFY(view);
        // Four cells of column 0, which is why the feedback line lists four places.
        selectModelBlock(view, 1, 0, 4, 0);
        const int steps = view->undoStack()->count();

        f.run(QStringLiteral("Fill Selected Cells with Series"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Fill Selected Cells With Series:"));
        QVERIFY(f.prompt.description().endsWith(QStringLiteral("The second number is the interval.")));
        f.prompt.type(series);
        // QTEST looks up the expected value in the data column by name, so "feedback" is not
        // fetched above.
        QTEST(f.prompt.feedback(), "feedback");
        // The preview is drawn on screen and writes no undo step.
        QCOMPARE(paintedText(view), filled);
        QCOMPARE(view->undoStack()->count(), steps);
        f.prompt.escape();
        // Waits for the launcher to hide, as closing may need another turn of the event loop.
        QTRY_VERIFY(!f.prompt.isOpen());
        QCOMPARE(paintedText(view), kCellTable);
        QCOMPARE(shownText(view), kCellTable);

        // The selection survived the cancelled prompt, so the command can run again without
        // selecting anew.
        f.run(QStringLiteral("Fill Selected Cells with Series"));
        QVERIFY(f.prompt.answer(series));
        QCOMPARE(shownText(view), filled);
        // Four cells are written as one step, so a single undo brings the whole table back.
        QCOMPARE(view->undoStack()->count(), steps + 1);
        view->undoStack()->undo();
        QCOMPARE(shownText(view), kCellTable);
    }

    // "Different text for each cell." leaves a breadcrumb; clicking it shows the options again;
    // the append series previews the appended texts.
    void appendChain()
    {
        PromptFixture f;
        TableView* view = f.open(kCellTable);
        QVERIFY(view);
        // Covers x and y, the two cells the series is appended to.
        selectModelBlock(view, 1, 1, 2, 1);
        QVERIFY(f.window->onAppendCellContentsMultiCellPrompt());
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select an Append Option:"));
        QVERIFY(f.prompt.answer(QStringLiteral("Different text for each cell.")));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Append the Following Series:"));
        QCOMPARE(f.prompt.breadcrumbs(),
                 QStringList{QStringLiteral("Select an Append Option:|Different text for each cell.")});
        // Start 1 and interval 1 append 1 to x and 2 to y.
        f.prompt.type(QStringLiteral("1 1"));
        QCOMPARE(paintedText(view), QStringLiteral("h,k|a,x1|b,y2|c,z|d,w"));
        QVERIFY(f.prompt.clickBreadcrumb(0));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Select an Append Option:"));
        // Going back a step must also take away the preview of the step that was left.
        QCOMPARE(paintedText(view), kCellTable);
        QVERIFY(f.prompt.answer(QStringLiteral("Different text for each cell.")));
        QVERIFY(f.prompt.answer(QStringLiteral("1 1")));
        QCOMPARE(shownText(view), QStringLiteral("h,k|a,x1|b,y2|c,z|d,w"));
        // Accepting the last step ends the chain, and its breadcrumbs go with it.
        QVERIFY(f.prompt.breadcrumbs().isEmpty());
    }

    // A count of 0 is below the minimum of 1: a message appears and no row is duplicated.
    void countRefusal()
    {
        PromptFixture f;
        TableView* view = f.open(kCellTable);
        QVERIFY(view);
        selectModelBlock(view, 1, 0, 1, 0);
        f.run(QStringLiteral("Duplicate Row(s) Multiple Times"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Number of Rows:"));
        // Set up before Enter is pressed, because a modal message box can hold up answer() until
        // its button is clicked.
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        QVERIFY(f.prompt.answer(QStringLiteral("0")));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().first().startsWith(QStringLiteral("Must be a whole number 1 or greater.")));
        QCOMPARE(shownText(view), kCellTable);
    }

    // The duplicate-to prompt highlights where the selection would land and names the cell.
    void duplicateToPreview()
    {
        PromptFixture f;
        TableView* view = f.open(kCellTable);
        QVERIFY(view);
        selectModelBlock(view, 1, 0, 1, 0);
        f.run(QStringLiteral("Duplicate Cell Contents To ..."));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Duplicate Cell Contents To:"));
        QVERIFY(f.prompt.description().startsWith(QStringLiteral("Examples:")));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("(No cell selected)"));
        // A bare number names a row and the column stays that of the selection, so "3" means row
        // 3, column 0, where "c" is later replaced by "a".
        f.prompt.type(QStringLiteral("3"));
        QCOMPARE(f.prompt.feedback(), QStringLiteral("Row 3"));
        QVERIFY(rangesContainCell(view->tableModel()->getHighlightedRanges(), Range(3, 0, IndexModel)));
        f.prompt.enter();
        QCOMPARE(shownText(view), QStringLiteral("h,k|a,x|b,y|a,z|d,w"));
    }

    // The first ID: "1" pre-filled; a text that is no whole number is refused and asked again;
    // a negative number numbers the new ID column from it.
    void firstIdNumber()
    {
        PromptFixture f;
        TableView* view = f.open(kCellTable);
        QVERIFY(view);
        f.run(QStringLiteral("Add or Update ID Column"));
        QCOMPARE(f.prompt.prompt(), QStringLiteral("First ID Number:"));
        QCOMPARE(f.prompt.text(), QStringLiteral("1"));
        {
            // The block limits this answerer to the refused input; the valid answer further down
            // should raise no message.
            support::ModalAnswerer answers;
            answers.button(QStringLiteral("OK"));
            QVERIFY(f.prompt.answer(QStringLiteral("1.5")));
            QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
            QVERIFY(answers.seen().first().startsWith(QStringLiteral("Must be a whole number.")));
        }
        QCOMPARE(shownText(view), kCellTable);
        QCOMPARE(f.prompt.prompt(), QStringLiteral("First ID Number:"));
        // The line is back at its pre-filled "1" and does not keep the refused "1.5".
        QCOMPARE(f.prompt.text(), QStringLiteral("1"));
        // Counted after the refusal, so the one added step belongs to the valid answer alone.
        const int steps = view->undoStack()->count();
        QVERIFY(f.prompt.answer(QStringLiteral("-5")));
        TableModel* model = view->tableModel();
        QCOMPARE(model->data(model->index(1, 0)).toString(), QStringLiteral("-5"));
        // The header takes no ID, so row 1 holds -5 and row 4 holds -5 + 3 = -2.
        QCOMPARE(model->data(model->index(4, 0)).toString(), QStringLiteral("-2"));
        QCOMPARE(view->undoStack()->count(), steps + 1);
    }
};

// The tests show widgets, so they need the full application object that QTEST_MAIN creates.
QTEST_MAIN(TestCellContentPrompts)
#include "test_cell_content_prompts.moc"
