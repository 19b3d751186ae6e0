/*
 * Types row and column ranges into the prompts that hide them, then compares the model's hidden
 * lines with an expected text. One test starts with nothing hidden, the other first hides a range
 * and then changes it. Both finally undo the steps they counted and require the earlier state
 * back, which shows that the steps cover the whole change.
 */
#include "prompt_fixture.h"

#include <QUndoStack>
#include <QtTest>

// The hidden-range prompts driven through the launcher: the feedback line while typing, the
// hidden rows and columns after Enter, and the undo steps.

using namespace prompttest;

namespace {

// Six rows of three columns under a header row; rows and columns count from 0.
const QString kHiddenTable = QStringLiteral("a,b,c|0,x,p|1,y,q|2,z,r|3,w,s|4,v,t|5,u,o");

// Gives one text for all hidden lines, such as rows 3,4; cols 1. With nothing hidden both lists
// are empty but the labels and the space after each remain, so expected texts need that trailing
// space.
QString hiddenText(TableView* view)
{
    QStringList rows;
    QStringList cols;
    for (int r : view->tableModel()->getHiddenRows())
        rows << QString::number(r);
    for (int c : view->tableModel()->getHiddenCols())
        cols << QString::number(c);
    return QStringLiteral("rows %1; cols %2").arg(rows.join(QLatin1Char(',')), cols.join(QLatin1Char(',')));
}

} // namespace

class TestHiddenRangePrompts : public QObject
{
    Q_OBJECT

private slots:
    void addHiddenRanges_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("hidden");
        QTest::addColumn<int>("steps");
        // Rows and columns in one answer are hidden as separate undo steps, hence 2 here and 1
        // where only one kind is named.
        QTest::newRow("rows and columns") << false << "1-5, c1-2" << "Rows 1-5, Columns 1-2"
                                          << "rows 1,2,3,4,5; cols 1,2" << 2;
        // A run typed backwards is put in order: 5-3 hides rows 3, 4 and 5.
        QTest::newRow("descending run") << false << "5-3" << "Rows 3-5" << "rows 3,4,5; cols " << 1;
        QTest::newRow("one row") << false << "r2" << "Row 2" << "rows 2; cols " << 1;
        // Letters change only how columns are written; the bare 2 is still a row, and B-C are
        // columns 1 and 2.
        QTest::newRow("letters") << true << "2, B-C" << "Row 2, Columns B-C" << "rows 2; cols 1,2" << 2;
        // Unreadable text gives an empty feedback line, and Enter then closes the prompt without
        // hiding anything.
        QTest::newRow("nothing") << false << "hello" << "" << "rows ; cols " << 0;
    }
    void addHiddenRanges()
    {
        QFETCH(bool, letters);
        QFETCH(QString, answer);
        QFETCH(int, steps);
        PromptFixture f;
        f.setLetters(letters);
        TableView* view = f.open(kHiddenTable);
        QVERIFY(view);
        const int before = view->undoStack()->count();
        QVERIFY(f.window->onAddHiddenRangePrompt());
        QCOMPARE(f.prompt.prompt(), QStringLiteral("Rows/Columns to Hide:"));
        QVERIFY(f.prompt.description().startsWith(QStringLiteral("Examples:<br>")));
        f.prompt.type(answer);
        QTEST(f.prompt.feedback(), "feedback");
        f.prompt.enter();
        QVERIFY(!f.prompt.isOpen());
        QTEST(hiddenText(view), "hidden");
        QCOMPARE(view->undoStack()->count(), before + steps);
        // Undoes exactly the expected number of steps, so the comparison after it fails if a step
        // left something hidden.
        for (int i = 0; i < steps; ++i)
            view->undoStack()->undo();
        QCOMPARE(hiddenText(view), QStringLiteral("rows ; cols "));
    }

    // The change prompt opens with the range's own text; a column prompt reads bare numbers as
    // columns and refuses rows; the change is two undo steps (show the old, hide the new).
    void changeHiddenRange_data()
    {
        QTest::addColumn<bool>("columns");
        QTest::addColumn<QString>("prefill");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("hidden");
        // The pre-fill carries the r prefix, but the answer may leave it out, since this prompt
        // reads bare numbers as rows.
        QTest::newRow("rows 3-4 to 3-6") << false << "r3-4" << "3-6" << "Rows 3-6" << "rows 3,4,5,6; cols " ;
        QTest::newRow("rows refuse columns") << false << "r3-4" << "c1" << "(Please enter row ranges only)"
                                             << "rows 3,4; cols ";
        QTest::newRow("bare number is a column") << true << "c1" << "2" << "Column 2" << "rows ; cols 2";
        QTest::newRow("columns refuse rows") << true << "c1" << "r2" << "(Please enter column ranges only)"
                                             << "rows ; cols 1";
    }
    void changeHiddenRange()
    {
        QFETCH(bool, columns);
        QFETCH(QString, answer);
        PromptFixture f;
        TableView* view = f.open(kHiddenTable);
        QVERIFY(view);
        // Builds the range as the caller would list it. It starts as one line, and the end is then
        // set: rows 3 to 4, or column 1 alone.
        Range listed = columns ? Range(1, RangeKind::Column, IndexHeader) : Range(3, RangeKind::Row, IndexHeader);
        if (!columns)
            listed.row2 = 4;
        else
            listed.col2 = 1;
        QVERIFY(f.window->onAddHiddenRangePrompt());
        // Hides the same lines that the listed range names, so the change has something to
        // replace.
        QVERIFY(f.prompt.answer(columns ? QStringLiteral("c1") : QStringLiteral("3-4")));
        const QString original = hiddenText(view);
        // Taken after the first hiding, so undoing below stops at the original range and not at a
        // table with nothing hidden.
        const int before = view->undoStack()->count();

        QVERIFY(f.window->onChangeHiddenRange(listed));
        QCOMPARE(f.prompt.prompt(), columns ? QStringLiteral("Columns to Hide:") : QStringLiteral("Rows to Hide:"));
        QTEST(f.prompt.text(), "prefill");
        f.prompt.type(answer);
        QTEST(f.prompt.feedback(), "feedback");
        f.prompt.enter();
        QTEST(hiddenText(view), "hidden");
        const int steps = view->undoStack()->count() - before;
        // A refused answer adds no step and a change adds two; a single step would mean that only
        // half of the change was recorded.
        QVERIFY(steps == 0 || steps == 2);
        for (int i = 0; i < steps; ++i)
            view->undoStack()->undo();
        QCOMPARE(hiddenText(view), original);
    }
};

QTEST_MAIN(TestHiddenRangePrompts)
#include "test_hidden_range_prompts.moc"
