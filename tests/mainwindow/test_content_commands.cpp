/*
 * Qt Test cases that drive the window's commands on cell contents, mostly by triggering the menu
 * action and answering the launcher prompts it opens, then comparing the whole table as one
 * string. A case writes a small CSV file, opens it in a fresh window, sets a selection, triggers
 * the command and feeds the answers in prompt order. Table strings use '|' between rows and ','
 * between cells, both for the input file and for the expected result. Many cases come in pairs,
 * where a _data method fills the rows and the method of the same name runs once per row. Undo
 * steps, window flags and prompt texts are checked next to the cells, since a command can get the
 * cells right and still leave these wrong.
 */
#include "commands/Commands.h"
#include "support/ModalAnswerer.h"
#include "view/Launcher.h"
#include "window_helpers.h"

#include "core/DateTimeUtils.h"
#include "support/ModelHelpers.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// The Data commands on cell contents, each run through its window action on a small table.

using namespace windowtest;

namespace {

// The cells the model shows: rows joined by '|', cells by ','.
QString tableText(TableView* view)
{
    return modeltest::tableText(*view->tableModel());
}

// Writes "h,i|a,b" as the lines "h,i" and "a,b", with a line break at the end. Nothing is quoted,
// so a cell in a test table cannot itself hold '|', a comma or a line break.
QByteArray csvOf(const QString& table)
{
    return table.split(QLatin1Char('|')).join(QLatin1Char('\n')).toUtf8() + "\n";
}

// One block of the selection with its main cell at the top left.
struct Block
{
    // Zero-based model coordinates, both ends included, row before column. With the header in row
    // 0, {1, 0, 2, 0} is the first two data cells of column 0.
    int r1, c1, r2, c2;
};

// The main cell is taken from the first block, so the order of the blocks matters and the vector
// must not be empty: front() on an empty one is undefined.
void selectBlocks(TableView* view, const std::vector<Block>& blocks)
{
    std::vector<Range> ranges;
    // A block of one cell is passed as a cell range, built from one row and column, and anything
    // larger as an area with two corners.
    for (const Block& b : blocks)
        ranges.push_back(b.r1 == b.r2 && b.c1 == b.c2 ? Range(b.r1, b.c1, IndexModel)
                                                      : Range(b.r1, b.c1, b.r2, b.c2, IndexModel));
    view->tableModel()->setSelectionWithMainCell(Range(blocks.front().r1, blocks.front().c1, IndexModel),
                                                 RangeVector(ranges));
}

// Answers the open prompt as the launcher does.
bool emitAnswer(MainWindow* window, const QString& text)
{
    // A QPointer turns null if the launcher is deleted, so a window without a live, visible
    // launcher gives false here. Callers check that result, which makes an answer without an open
    // prompt fail the test.
    QPointer<Launcher> launcher = window->launcher();
    if (!launcher || !launcher->isVisible())
        return false;
    // Hiding comes before the signal because a slot may open the next prompt while the signal is
    // being delivered. Hidden afterwards, that follow-up prompt would vanish and the next answer
    // in a list would find nothing open.
    launcher->hide();
    emit launcher->launcherResponseSignal(text);
    return true;
}

// Adds table files to the window fixture. A new instance is made in each test run, so undo stacks,
// filters and flags start fresh.
struct ContentFixture : WindowFixture
{
    // Opens the table (one header row, as by default) and shows the window.
    TableView* open(const QString& table)
    {
        // The counter gives each table its own file, t1.csv, then t2.csv, so one test can have two
        // tables open under different paths.
        const QString path = write(QStringLiteral("t%1.csv").arg(++m_count), csvOf(table));
        // A failed open is reported as a null pointer for the caller to verify, because QVERIFY
        // returns without a value and cannot be used in a function that returns one.
        if (!window->openFiles({path}))
            return nullptr;
        window->show();
        return this->table(path);
    }
    int m_count = 0;
};

} // namespace

// The block list travels through QTest::addColumn and QFETCH, which need its type known to Qt's
// meta-type system. The macro specializes a Qt template and so has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Block)
Q_DECLARE_METATYPE(std::vector<Block>)

class TestContentCommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. A fixed default locale keeps number and date text from
    // depending on the settings of the machine that runs the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Walks the command table and asks the window's meta-object for two slots per Data command:
    // one without arguments for the current table, and one that takes a file path.
    void everyCommandHasBothSlotForms()
    {
        ContentFixture f;
        const QStringList categories = {"Data/Case", "Data/Numbers", "Data/Date and Time", "Data/String Manipulation",
                                        "Data/Sort", "Data/Filter", "Data"};
        const QMetaObject* meta = f.window->metaObject();
        int count = 0;
        for (int position = 0; position < Commands::Count; ++position) {
            const Command& command = f.window->windowCommands().memberAt(position);
            if (!categories.contains(command.category))
                continue;
            ++count;
            // The signature ends in "()", which is swapped below for "(QString)". That is the
            // normalized form indexOfSlot compares with, so a slot declared with const QString&
            // matches as well.
            QByteArray signature = Commands::slotSignature(position);
            QVERIFY2(meta->indexOfSlot(signature) >= 0, signature.constData());
            // This command switches a window setting and needs no table, so it is not required to
            // have a path form.
            if (command.name == QLatin1String("Toggle Case Sensitive Sorting"))
                continue;
            signature.replace("()", "(QString)");
            QVERIFY2(meta->indexOfSlot(signature) >= 0, signature.constData());
        }
        // Guards the loop itself: if a category were renamed, its commands would be skipped
        // silently and the checks above would still pass. Adding or removing a Data command means
        // changing this number.
        QCOMPARE(count, 54);
    }

    // Runs the commands one after another on the same empty table, so whatever an earlier command
    // leaves behind is also present for the later ones.
    void commandsOnTheEmptyUntitledTableChangeNothing()
    {
        ContentFixture f;
        f.window->show();
        TableView* view = f.active();
        QVERIFY(view);
        QCOMPARE(tableText(view), QString());
        const QStringList categories = {"Data/Case", "Data/Numbers", "Data/Date and Time", "Data/String Manipulation",
                                        "Data/Sort", "Data/Filter", "Data"};
        for (int position = 0; position < Commands::Count; ++position) {
            const Command& command = f.window->windowCommands().memberAt(position);
            // The analysis window is not the business of this test.
            if (!categories.contains(command.category) ||
                command.name == QLatin1String("Select Values in Selected Column to Filter"))
                continue;
            // QAction::trigger does nothing on a disabled action, so a command that is disabled
            // for an empty table also passes.
            f.action(command.name)->trigger();
            // Dismisses a prompt the command may have opened, without answering it, so that it is
            // not still open when the next command runs.
            f.window->closeLauncher();
            QVERIFY2(tableText(view).isEmpty(), qPrintable(command.name));
        }
    }

    // Each row gives the command, the table before, the selection, the launcher answers in the
    // order they are asked, and the table after. An empty answer list states that the command must
    // not ask anything.
    void commandsChangeCellsAndUndo_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("before");
        QTest::addColumn<std::vector<Block>>("selection");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("after");

        using B = std::vector<Block>;
        QTest::newRow("upper case") << "Upper Case" << "h|ab|cd" << B{{1, 0, 2, 0}} << QStringList() << "h|AB|CD";
        QTest::newRow("remove leading zeros") << "Remove Leading Zeros" << "h|007|010" << B{{1, 0, 2, 0}}
                                              << QStringList() << "h|7|10";
        // The answer is the total width, not the number of zeros to add: with 3, "7" gains two
        // zeros and "12" gains one.
        QTest::newRow("zero-fill") << "Zero-Fill Whole Numbers" << "h|7|12" << B{{1, 0, 2, 0}} << QStringList{"3"}
                                   << "h|007|012";
        QTest::newRow("decimals") << "Set Number of Decimals" << "h|1.5" << B{{1, 0, 1, 0}} << QStringList{"2"}
                                  << "h|1.50";
        // The result is still a single cell. Its decimal comma looks like a cell separator in the
        // table string, because the text is joined without quoting.
        QTest::newRow("to comma decimal") << "Convert Number Format" << "h|1.5" << B{{1, 0, 1, 0}}
                                          << QStringList{"Comma Decimal"} << "h|1,5";
        // Two prompts follow each other, first the format to read and then the format to write.
        // The date-only target drops the time of day.
        QTest::newRow("iso date only") << "Convert Date/Time Format" << "h|2020-04-10T08:57:02" << B{{1, 0, 1, 0}}
                                       << QStringList{"Auto-Detected Format", "ISO 8601 Format (date only)"}
                                       << "h|2020-04-10";
        // The joined text lands in the first selected cell and the second is emptied but kept, so
        // "c" stays in column 2.
        QTest::newRow("join with a separator") << "Join Selected Cells Horizontally" << "h,i,j|a,b,c" << B{{1, 0, 1, 1}}
                                               << QStringList{"-"} << "h,i,j|a-b,,c";
        // The answer is a backslash and a "t", two typed characters that the command turns into a
        // tab. Here "c" moves left into the freed place and an empty cell at the end keeps the row
        // three cells wide.
        QTest::newRow("join, move rest left") << "Join Selected Cells Horizontally, Move Rest of Row Left"
                                              << "h,i,j|a,b,c" << B{{1, 0, 1, 1}} << QStringList{"\\t"}
                                              << "h,i,j|a\tb,c,";
        QTest::newRow("join vertically") << "Join Selected Cells Vertically" << "h|a|b" << B{{1, 0, 2, 0}}
                                         << QStringList{" "} << "h|a b|";
        // Only the split row shifts: "c" moves from column 1 to column 2, while the header "i"
        // stays in column 1 and gets an empty cell after it. Compare "split across" below, where
        // the header moves too.
        QTest::newRow("split by delimiter") << "Split Selected Cells Horizontally, Move Rest of Row Right"
                                            << "h,i|a-b,c" << B{{1, 0, 1, 0}}
                                            << QStringList{"Split by Delimiter", "-"} << "h,i,|a,b,c";
        // The index is the number of characters before the cut, so 2 divides "abcd" into "ab" and
        // "cd". The second part needs a row the table did not have, and the table grows by one.
        QTest::newRow("split by index") << "Split Selected Cells Vertically" << "h|abcd" << B{{1, 0, 1, 0}}
                                        << QStringList{"Split by Index", "2"} << "h|ab|cd";
        QTest::newRow("keep left") << "Keep Only Left Part of Selected Cells" << "h|abcd" << B{{1, 0, 1, 0}}
                                   << QStringList{"2"} << "h|ab";
        // The first number is a zero-based start and the second a length: from index 1, three
        // characters of "abcdef" are "bcd".
        QTest::newRow("keep middle") << "Keep Only Middle Part of Selected Cells" << "h|abcdef" << B{{1, 0, 1, 0}}
                                     << QStringList{"1, 3"} << "h|bcd";
        // A negative number is accepted here: -1 keeps all but the first character.
        QTest::newRow("keep right") << "Keep Only Right Part of Selected Cells" << "h|abcd" << B{{1, 0, 1, 0}}
                                    << QStringList{"-1"} << "h|bcd";
        QTest::newRow("prepend one text") << "Prepend Cell Contents" << "h|a" << B{{1, 0, 1, 0}} << QStringList{"x "}
                                          << "h|x a";
        QTest::newRow("append one text") << "Append Cell Contents" << "h|a" << B{{1, 0, 1, 0}} << QStringList{"!"}
                                         << "h|a!";
        QTest::newRow("trim") << "Trim Selected Cell(s)" << "h| a |b " << B{{1, 0, 2, 0}} << QStringList() << "h|a|b";
        // Whole rows move with the sorted column, so "a" keeps its 2 and "c" its 1, and the header
        // row stays on top.
        QTest::newRow("sort column") << "Sort Selected Column - Ascending" << "h,n|c,1|a,2|b,3" << B{{1, 0, 1, 0}}
                                     << QStringList() << "h,n|a,2|b,3|c,1";
        // Whole columns move, header included: the values 1, 3, 2 become 3, 2, 1 and the headers
        // h, i, j follow them as i, j, h.
        QTest::newRow("sort row descending") << "Sort Selected Row - Descending" << "h,i,j|1,3,2" << B{{1, 0, 1, 0}}
                                             << QStringList() << "i,j,h|3,2,1";
        // In contrast to sorting a column, only the selected cells move. Column 1 keeps 1, 2, 3,
        // so the pairs of the original rows are broken up on purpose.
        QTest::newRow("sort cells vertically") << "Sort Selected Cells Vertically - Descending" << "h,n|a,1|c,2|b,3"
                                               << B{{1, 0, 3, 0}} << QStringList() << "h,n|c,1|b,2|a,3";
        QTest::newRow("sort column descending") << "Sort Selected Column - Descending" << "h,n|c,1|a,2|b,3"
                                                << B{{1, 0, 1, 0}} << QStringList() << "h,n|c,1|b,3|a,2";
        QTest::newRow("sort row") << "Sort Selected Row - Ascending" << "h,i,j|1,3,2" << B{{1, 0, 1, 0}}
                                  << QStringList() << "h,j,i|1,2,3";
        QTest::newRow("sort cells vertically ascending") << "Sort Selected Cells Vertically - Ascending"
                                                         << "h,n|c,1|a,2|b,3" << B{{1, 0, 3, 0}} << QStringList()
                                                         << "h,n|a,1|b,2|c,3";
        QTest::newRow("sort cells horizontally") << "Sort Selected Cells Horizontally - Ascending" << "h,i,j|c,a,b"
                                                 << B{{1, 0, 1, 2}} << QStringList() << "h,i,j|a,b,c";
        QTest::newRow("sort cells horizontally descending") << "Sort Selected Cells Horizontally - Descending"
                                                            << "h,i,j|a,c,b" << B{{1, 0, 1, 2}} << QStringList()
                                                            << "h,i,j|c,b,a";
        // The other members of the families that share one method, each with its own value.
        QTest::newRow("lower case") << "Lower Case" << "h|aB cD" << B{{1, 0, 1, 0}} << QStringList() << "h|ab cd";
        QTest::newRow("title case") << "Title Case" << "h|hello big world" << B{{1, 0, 1, 0}} << QStringList()
                                  << "h|Hello Big World";
        QTest::newRow("upper camel case") << "Upper Camel Case" << "h|hello big world" << B{{1, 0, 1, 0}} << QStringList()
                                  << "h|HelloBigWorld";
        QTest::newRow("lower camel case") << "Lower Camel Case" << "h|hello big world" << B{{1, 0, 1, 0}} << QStringList()
                                  << "h|helloBigWorld";
        QTest::newRow("upper snake case") << "Upper Snake Case" << "h|hello big world" << B{{1, 0, 1, 0}} << QStringList()
                                  << "h|HELLO_BIG_WORLD";
        QTest::newRow("lower snake case") << "Lower Snake Case" << "h|hello big world" << B{{1, 0, 1, 0}} << QStringList()
                                  << "h|hello_big_world";
        QTest::newRow("acronym") << "Convert to Acronym" << "h|hello big world" << B{{1, 0, 1, 0}} << QStringList()
                                  << "h|HBW";
        // Without the move option a new column is inserted after the split one for the whole
        // table, which is why the header gains an empty cell between "h" and "i".
        QTest::newRow("split across") << "Split Selected Cells Horizontally" << "h,i|a-b,c" << B{{1, 0, 1, 0}}
                                      << QStringList{"Split by Delimiter", "-"} << "h,,i|a,b,c";
        // Filtering a row hides columns. Row 1 is filtered for "1", so the column with 2
        // disappears together with its header "k".
        QTest::newRow("filter rows with cell contents") << "Filter Selected Row(s) with Selected Cell Contents"
                                                        << "h,k,l|1,2,1" << B{{1, 0, 1, 0}} << QStringList()
                                                        << "h,l|1,1";
        // No header reads as an ID column, so one is inserted in front. The answer is the first
        // number and may be negative: -5 is followed by -4.
        QTest::newRow("new id column") << "Add or Update ID Column" << "name|x|y" << B{{1, 0, 1, 0}}
                                       << QStringList{"-5"} << "ID,name|-5,x|-4,y";
        // The existing "Id" column is found although its spelling differs from the "ID" of a new
        // one, and no prompt opens. The number 1 is kept and the empty cell gets the next one, 2.
        QTest::newRow("update id column") << "Add or Update ID Column" << "Id,name|,x|1,y" << B{{1, 1, 1, 1}}
                                          << QStringList() << "Id,name|2,x|1,y";
        // The last column and the last row hold nothing but empty cells and are both removed, in
        // one undoable step.
        QTest::newRow("extraneous lines") << "Remove Extraneous Rows and Columns" << "h,|a,|," << B{{1, 0, 1, 0}}
                                          << QStringList() << "h|a";
    }

    // Runs one row of the table above: trigger, answer, compare, then undo and redo once each. A
    // single undo must restore the table, so a command that pushed several steps for one run would
    // fail here.
    void commandsChangeCellsAndUndo()
    {
        QFETCH(QString, command);
        QFETCH(QString, before);
        QFETCH(std::vector<Block>, selection);
        QFETCH(QStringList, answers);
        QFETCH(QString, after);

        ContentFixture f;
        TableView* view = f.open(before);
        QVERIFY(view);
        // Makes sure the file was read as written, so that a later mismatch can be put down to the
        // command.
        QCOMPARE(tableText(view), before);
        selectBlocks(view, selection);
        QAction* action = f.action(command);
        // Checked first because triggering a disabled action does nothing, which would otherwise
        // show up as a puzzling difference in the cells.
        QVERIFY2(action->isEnabled(), qPrintable(command));
        action->trigger();
        for (const QString& text : answers)
            QVERIFY2(emitAnswer(f.window, text), qPrintable(QStringLiteral("no prompt for answer ") + text));
        // After the last answer no prompt may remain. This catches a command that asks for more
        // than its row lists, and the failure message shows the text of the extra prompt.
        QVERIFY2(!f.window->launcher() || !f.window->launcher()->isVisible(), qPrintable(promptText(f.window)));
        // QTRY_COMPARE keeps processing events until the texts match or its timeout ends, so a
        // change that arrives through the event loop is accepted too.
        QTRY_COMPARE(tableText(view), after);

        view->undoStack()->undo();
        QTRY_COMPARE(tableText(view), before);
        view->undoStack()->redo();
        QTRY_COMPARE(tableText(view), after);
    }

    // Each row has an answer the command must refuse, the start of the message it then shows, an
    // answer it must take, and the table after that. The table before is "h|abc" in each case.
    void refusedNumbersReopenTheirPrompt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("after");

        QTest::newRow("keep left, two numbers") << "Keep Only Left Part of Selected Cells" << "4 5"
                                                << "Must input a single valid index." << "1" << "h|a";
        // "1 1" asks for one character from index 1, which is the "b" of "abc". The separator may
        // be a space here, while the row "keep middle" above uses a comma.
        QTest::newRow("keep middle, one number") << "Keep Only Middle Part of Selected Cells" << "2"
                                                 << "Must input two numbers - an index and number of characters."
                                                 << "1 1" << "h|b";
        // Zero passes the check for 0 or greater. The cell keeps its text because "abc" is not a
        // number that could be filled.
        QTest::newRow("zero-fill, negative") << "Zero-Fill Whole Numbers" << "-1" << "Must be a whole number 0 or greater."
                                             << "0" << "h|abc";
        QTest::newRow("decimals, text") << "Set Number of Decimals" << "two" << "Must be a whole number 0 or greater."
                                        << "1" << "h|abc";
        QTest::newRow("first id, decimal") << "Add or Update ID Column" << "2.5" << "Must be a whole number." << "0"
                                           << "ID,h|0,abc";
    }

    // Sends the bad answer first and the good one second through the same command run, so the
    // second can only work if the refusal has opened the prompt again.
    void refusedNumbersReopenTheirPrompt()
    {
        QFETCH(QString, command);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        QFETCH(QString, accepted);
        QFETCH(QString, after);

        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h|abc"));
        QVERIFY(view);
        selectBlocks(view, {{1, 0, 1, 0}});
        f.action(command)->trigger();
        const QString prompt = promptText(f.window);
        QVERIFY(!prompt.isEmpty());
        // Taken before the refused answer, to show below that a refusal adds nothing to the undo
        // stack.
        const int steps = view->undoStack()->count();

        // Prepared before the answer goes out, because the message box can open while the
        // launcher's signal is still being delivered and has to be closed with OK for the test to
        // go on.
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        QVERIFY(emitAnswer(f.window, refused));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        // value(0) gives an empty text if no message was seen, so a missing message fails the
        // check instead of reading past the end of the list.
        QVERIFY2(answers.seen().value(0).startsWith(message), qPrintable(answers.seen().value(0)));
        QCOMPARE(view->undoStack()->count(), steps);
        // The prompt text must equal the first one, so the user is asked the same question again.
        QCOMPARE(promptText(f.window), prompt);

        QVERIFY(emitAnswer(f.window, accepted));
        QCOMPARE(tableText(view), after);
    }

    // The table has four rows of three cells. A horizontal join needs two selected cells in the
    // same row and a vertical one two in the same column; otherwise no prompt may open.
    void joinOpensItsPromptOnlyForTwoCellsInALine_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<std::vector<Block>>("selection");
        QTest::addColumn<bool>("opens");

        using B = std::vector<Block>;
        const QString horizontal = QStringLiteral("Join Selected Cells Horizontally");
        const QString vertical = QStringLiteral("Join Selected Cells Vertically");
        QTest::newRow("one column") << horizontal << B{{0, 0, 3, 0}} << false;
        QTest::newRow("two columns") << horizontal << B{{0, 0, 1, 1}} << true;
        // The two cells, in columns 0 and 2 of row 2, do not touch. Sharing a row is enough.
        QTest::newRow("two cells of one row") << horizontal << B{{2, 0, 2, 0}, {2, 2, 2, 2}} << true;
        QTest::newRow("two cells of one column") << horizontal << B{{0, 1, 0, 1}, {3, 1, 3, 1}} << false;
        // The block spans columns 2 to 5 but the table ends at column 2. Only cells that exist
        // count, which leaves one per row and nothing to join.
        QTest::newRow("block past the last column") << horizontal << B{{0, 2, 1, 5}} << false;
        QTest::newRow("vertical, one row") << vertical << B{{1, 0, 1, 2}} << false;
        QTest::newRow("vertical, two rows") << vertical << B{{1, 0, 2, 0}} << true;
    }

    // With no prompt open, promptText gives an empty string, so one comparison covers both
    // outcomes.
    void joinOpensItsPromptOnlyForTwoCellsInALine()
    {
        QFETCH(QString, command);
        QFETCH(std::vector<Block>, selection);
        QFETCH(bool, opens);

        ContentFixture f;
        TableView* view = f.open(QStringLiteral("a,b,c|d,e,f|g,h,i|j,k,l"));
        QVERIFY(view);
        selectBlocks(view, selection);
        f.action(command)->trigger();
        QCOMPARE(promptText(f.window), opens ? QStringLiteral("Type in a Separator:") : QString());
    }

    // The plain join and split and their move variants are told apart by a flag on the window that
    // has to survive from the trigger to the answer. The test follows that flag through refused,
    // answered and dismissed prompts.
    void joinAnswerClearsTheMoveRestOfRowFlag()
    {
        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h,i|a,b"));
        QVERIFY(view);
        selectBlocks(view, {{1, 0, 1, 0}});
        // One cell per row: nothing opens and the flag keeps its value.
        f.action(QStringLiteral("Join Selected Cells Horizontally, Move Rest of Row Left"))->trigger();
        QVERIFY(!f.window->moveRestOfRow());
        selectBlocks(view, {{1, 0, 1, 1}});
        f.action(QStringLiteral("Join Selected Cells Horizontally, Move Rest of Row Left"))->trigger();
        // The prompt is open now and the flag waits for the answer to use it.
        QVERIFY(f.window->moveRestOfRow());
        // An empty separator is a valid answer: "a" and "b" become "ab", and the freed place at
        // the end of the row stays empty.
        QVERIFY(emitAnswer(f.window, QString()));
        QVERIFY(!f.window->moveRestOfRow());
        QCOMPARE(tableText(view), QStringLiteral("h,i|ab,"));

        f.action(QStringLiteral("Split Selected Cells Horizontally, Move Rest of Row Right"))->trigger();
        QVERIFY(f.window->moveRestOfRow());
        // This prompt is closed without an answer. The plain split that follows must therefore
        // make sure the flag is off by itself, or its answer would shift the rest of the row.
        f.window->closeLauncher();
        f.action(QStringLiteral("Split Selected Cells Horizontally"))->trigger();
        QVERIFY(!f.window->moveRestOfRow());
    }

    // Rows for the filter commands run on a table whose column 0 is already filtered by "a*". The
    // prefill is the text the prompt's editor must start with.
    void filterSelectedLinePrefillsThePattern_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("prefill");

        // Model row 2 is raw row 3 once the filter hides "cd".
        QTest::newRow("column, existing filter") << "Filter Selected Column" << "Edit Filter for Column 0:" << "a*";
        // A leading "#" marks a pattern as a regular expression. This form starts with the bare
        // mark even though the column already has the filter "a*".
        QTest::newRow("column, regular expression") << "Filter Selected Column with Regular Expressions"
                                                    << "Edit Filter for Column 0:" << "#";
        QTest::newRow("row of the main cell") << "Filter Selected Row" << "Edit Filter for Row 3:" << "";
        QTest::newRow("row, regular expression") << "Filter Selected Row with Regular Expressions"
                                                 << "Edit Filter for Row 3:" << "#";
    }

    // Sets a first filter through the prompt, then runs the command of the row on the filtered
    // table and looks at the title, the prefilled text and the window's flag for regular
    // expressions.
    void filterSelectedLinePrefillsThePattern()
    {
        QFETCH(QString, command);
        QFETCH(QString, prompt);
        QFETCH(QString, prefill);

        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h,k|ab,1|cd,2|ae,3"));
        QVERIFY(view);
        selectBlocks(view, {{2, 0, 2, 0}});
        f.action(QStringLiteral("Filter Selected Column"))->trigger();
        QCOMPARE(promptText(f.window), QStringLiteral("Edit Filter for Column 0:"));
        QCOMPARE(f.window->launcher()->promptEditor()->text(), QString());
        // "a*" keeps "ab" and "ae" and hides "cd". The header row stays although "h" does not
        // match.
        QVERIFY(emitAnswer(f.window, QStringLiteral("a*")));
        QTRY_COMPARE(tableText(view), QStringLiteral("h,k|ab,1|ae,3"));

        // Whole columns selected: the row command still takes the main cell's row.
        view->tableModel()->setSelectionWithMainCell(
            Range(2, 0, IndexModel), view->boundedToGrid({Range(0, RangeKind::Column, IndexModel),
                                                          Range(1, RangeKind::Column, IndexModel)}));
        f.action(command)->trigger();
        QCOMPARE(promptText(f.window), prompt);
        QCOMPARE(f.window->launcher()->promptEditor()->text(), prefill);
        // In the rows above, "#" is prefilled exactly for the regular expression commands, so it
        // also tells which value the flag must have.
        QCOMPARE(f.window->filterWithRegularExpressions(), prefill == QLatin1String("#"));

        f.window->closeLauncher();
        f.action(QStringLiteral("Remove All Filters"))->trigger();
        QTRY_COMPARE(tableText(view), QStringLiteral("h,k|ab,1|cd,2|ae,3"));
        // Removing the filters is itself an undo step: taking it back hides "cd" again.
        view->undoStack()->undo();
        QTRY_COMPARE(tableText(view), QStringLiteral("h,k|ab,1|ae,3"));
    }

    // Takes one filter through its life by prompts: add, find again, edit from the list, remove.
    // Each stage relies on the pattern the stage before has set.
    void filterPromptsAddListAndRemove()
    {
        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h,k|ab,1|cd,2|ae,3"));
        QVERIFY(view);
        selectBlocks(view, {{1, 0, 1, 0}});
        f.action(QStringLiteral("Add Filter with Regular Expressions"))->trigger();
        QCOMPARE(promptText(f.window), QStringLiteral("Column or Row to Filter:"));
        // "c1" names column 1, and the later answer "1" reaches the same column, so the letter can
        // be left out.
        QVERIFY(emitAnswer(f.window, QStringLiteral("c1")));
        QCOMPARE(promptText(f.window), QStringLiteral("Edit Filter for Column 1:"));
        QCOMPARE(f.window->launcher()->promptEditor()->text(), QStringLiteral("#"));
        // The pattern accepts exactly "1" or "2" in column 1, which hides the row with 3.
        QVERIFY(emitAnswer(f.window, QStringLiteral("#^[12]$")));
        QTRY_COMPARE(tableText(view), QStringLiteral("h,k|ab,1|cd,2"));

        // A line that has a filter edits it, pattern pre-filled.
        f.action(QStringLiteral("Add Filter"))->trigger();
        QVERIFY(emitAnswer(f.window, QStringLiteral("1")));
        QCOMPARE(f.window->launcher()->promptEditor()->text(), QStringLiteral("#^[12]$"));
        f.window->closeLauncher();

        f.action(QStringLiteral("View/Edit Filter(s)"))->trigger();
        QCOMPARE(promptText(f.window), QStringLiteral("Edit Filter:"));
        // An entry is the line's name, a '|' and its current pattern. It must match the filter as
        // it stands, so this text changes whenever the pattern does.
        QVERIFY(emitAnswer(f.window, QStringLiteral("Column 1|#^[12]$")));
        QCOMPARE(promptText(f.window), QStringLiteral("Edit Filter for Column 1:"));
        // Without the "#" this is a plain pattern. It replaces the old one instead of joining it,
        // and only the row with 3 remains.
        QVERIFY(emitAnswer(f.window, QStringLiteral("3")));
        QTRY_COMPARE(tableText(view), QStringLiteral("h,k|ae,3"));

        f.action(QStringLiteral("Remove Individual Filter(s)"))->trigger();
        QCOMPARE(promptText(f.window), QStringLiteral("Clear Filter:"));
        QVERIFY(emitAnswer(f.window, QStringLiteral("Column 1|3")));
        QTRY_COMPARE(tableText(view), QStringLiteral("h,k|ab,1|cd,2|ae,3"));
        // The visible rows alone would not show whether a filter that matches everything is still
        // stored, so the model's list is checked too.
        QVERIFY(view->tableModel()->getFilters().empty());
    }

    // The selected cell's text, "cd", becomes the filter of its column without any prompt, and one
    // undo takes it away.
    void filterWithSelectedCellContents()
    {
        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h,k|ab,1|cd,2|ae,3"));
        QVERIFY(view);
        selectBlocks(view, {{2, 0, 2, 0}});
        f.action(QStringLiteral("Filter Selected Column(s) with Selected Cell Contents"))->trigger();
        QTRY_COMPARE(tableText(view), QStringLiteral("h,k|cd,2"));
        view->undoStack()->undo();
        QTRY_COMPARE(tableText(view), QStringLiteral("h,k|ab,1|cd,2|ae,3"));
    }

    // One selected cell goes straight to the text prompt, several first ask whether the text is
    // the same for all. Prompts and answers are paired by position and must have equal length.
    void appendAndPrependChooseTheirPromptBySelection_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("several");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QString>("after");

        QTest::newRow("append, one cell") << "Append Cell Contents" << false << QStringList{"!"}
                                          << QStringList{"Append the Following Text:"} << "h|a!|b";
        QTest::newRow("append, same text") << "Append Cell Contents" << true
                                           << QStringList{"Same text for all cells.", "!"}
                                           << QStringList{"Select an Append Option:", "Append the Following Text:"}
                                           << "h|a!|b!";
        // Two numbers are read as the start of a number series and its step, so "1 2" gives 1 and
        // then 3, not 2.
        QTest::newRow("append, series") << "Append Cell Contents" << true
                                        << QStringList{"Different text for each cell.", "1 2"}
                                        << QStringList{"Select an Append Option:", "Append the Following Series:"}
                                        << "h|a1|b3";
        // Texts that are not numbers are used as a list in order: "x" goes to the first cell and
        // "y" to the second.
        QTest::newRow("prepend, series") << "Prepend Cell Contents" << true
                                         << QStringList{"Different text for each cell.", "x y"}
                                         << QStringList{"Select a Prepend Option:", "Prepend the Following Series:"}
                                         << "h|xa|yb";
        QTest::newRow("prepend, empty text") << "Prepend Cell Contents" << false << QStringList{""}
                                             << QStringList{"Prepend the Following Text:"} << "h|a|b";
    }

    void appendAndPrependChooseTheirPromptBySelection()
    {
        QFETCH(QString, command);
        QFETCH(bool, several);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, prompts);
        QFETCH(QString, after);

        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h|a|b"));
        QVERIFY(view);
        selectBlocks(view, {{1, 0, several ? 2 : 1, 0}});
        // Flag 32 comes with the selection of more than one cell.
        if (several)
            f.window->addContext(EntireLinesSelected, true);
        else
            f.window->removeContext(EntireLinesSelected, true);
        f.action(command)->trigger();
        for (int i = 0; i < answers.size(); ++i) {
            // The prompt is checked before it is answered, so a wrong turn shows up at the
            // question and not only in the final cells.
            QCOMPARE(promptText(f.window), prompts[i]);
            QVERIFY(emitAnswer(f.window, answers[i]));
        }
        QCOMPARE(tableText(view), after);
    }

    // The stamp must be the time at which the command was triggered, not the time at which a
    // format was chosen. The window keeps that moment as its reference time.
    void stampWritesTheMomentTheCommandRan()
    {
        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h|a|b"));
        QVERIFY(view);
        selectBlocks(view, {{1, 0, 2, 0}});
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        f.action(QStringLiteral("Place Current Date/Time Stamp (Now) in Selected Cells"))->trigger();
        const QDateTime reference = f.window->referenceTime();
        QVERIFY(reference.toMSecsSinceEpoch() >= before);
        // Lets the clock move on between trigger and answer. If the stamp were taken at the
        // answer, it would differ from the reference by about 20 milliseconds or more.
        QTest::qWait(20);
        QVERIFY(emitAnswer(f.window, QStringLiteral("Unix Epoch Time (milliseconds)")));
        const QString stamp = QString::number(reference.toMSecsSinceEpoch());
        // Both cells get the same moment. A single arg() call replaces both uses of %1.
        QCOMPARE(tableText(view), QStringLiteral("h|%1|%1").arg(stamp));

        // The custom format formats the same moment.
        f.action(QStringLiteral("Place Current Date/Time Stamp (Now) in Selected Cells"))->trigger();
        const QDateTime second = f.window->referenceTime();
        QVERIFY(emitAnswer(f.window, QStringLiteral("Custom Format")));
        QCOMPARE(promptText(f.window), QStringLiteral("Enter Date/Time Format:"));
        // The quoted "at" is fixed text inside the format. The expected value comes from
        // formatDateTime with the reference time of this second run, which is newer than the
        // first.
        QVERIFY(emitAnswer(f.window, QStringLiteral("yyyy \"at\" HH:mm:ss.zzz")));
        const QString text = formatDateTime(second, QStringLiteral("yyyy \"at\" HH:mm:ss.zzz"));
        QCOMPARE(tableText(view), QStringLiteral("h|%1|%1").arg(text));
    }

    // The last answer of each row matches none of the offered choices. For the date command the
    // first answer is valid, so that the second prompt is reached.
    void unmatchedFormatAnswersChangeNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("answers");

        QTest::newRow("number format") << "Convert Number Format" << QStringList{"Hexadecimal"};
        QTest::newRow("date target") << "Convert Date/Time Format"
                                     << QStringList{"ISO 8601 Format", "Roman calendar"};
        QTest::newRow("stamp") << "Place Current Date/Time Stamp (Now) in Selected Cells" << QStringList{"Lunar"};
        QTest::newRow("split option") << "Split Selected Cells Vertically" << QStringList{"Split by Nothing"};
    }

    // An unknown choice ends the command quietly, unlike a refused number, which brings its prompt
    // back: no prompt is open, the cells are as before and no undo step exists.
    void unmatchedFormatAnswersChangeNothing()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, answers);

        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h|2020-04-10|1.5"));
        QVERIFY(view);
        selectBlocks(view, {{1, 0, 2, 0}});
        f.action(command)->trigger();
        for (const QString& text : answers)
            QVERIFY(emitAnswer(f.window, text));
        QCOMPARE(promptText(f.window), QString());
        QCOMPARE(tableText(view), QStringLiteral("h|2020-04-10|1.5"));
        QCOMPARE(view->undoStack()->count(), 0);
    }

    // These two commands store a format on the table's model and leave the cells alone. The stored
    // enum values are compared as plain integers.
    void tableFormatsFollowTheirPrompts()
    {
        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h|a"));
        QVERIFY(view);
        f.action(QStringLiteral("Set Number Format"))->trigger();
        QCOMPARE(promptText(f.window), QStringLiteral("Number Format:"));
        QVERIFY(emitAnswer(f.window, QStringLiteral("Comma Decimal")));
        QCOMPARE(int(view->tableModel()->number_format), 1);
        f.action(QStringLiteral("Set Date Ordering"))->trigger();
        QVERIFY(emitAnswer(f.window, QStringLiteral("Year Month Day")));
        QCOMPARE(int(view->tableModel()->date_ordering), 2);
        // No match: the first choice.
        f.action(QStringLiteral("Set Date Ordering"))->trigger();
        QVERIFY(emitAnswer(f.window, QStringLiteral("Lunar")));
        // The previous answer left 2 here, so 0 shows that an unknown answer selects the first
        // choice and does not keep the old one.
        QCOMPARE(int(view->tableModel()->date_ordering), 0);
    }

    // Random results cannot be compared exactly, so each cell is checked against the range. Both
    // ends, 7 and 9, are allowed.
    void randomIntegersDrawFromTheAnswer()
    {
        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h|a|b|c"));
        QVERIFY(view);
        selectBlocks(view, {{1, 0, 3, 0}});
        f.action(QStringLiteral("Random Integers in Selected Cells"))->trigger();
        QCOMPARE(f.window->launcher()->feedbackLabel()->text(), QStringLiteral("0 - 100"));
        QVERIFY(emitAnswer(f.window, QStringLiteral("7-9")));
        for (int row = 1; row <= 3; ++row) {
            // toInt gives 0 for text that is no number. That lies outside 7 to 9, so a cell that
            // kept its letter fails as well.
            const int value = cell(view, row, 0).toInt();
            QVERIFY2(value >= 7 && value <= 9, qPrintable(cell(view, row, 0)));
        }
        view->undoStack()->undo();
        QCOMPARE(tableText(view), QStringLiteral("h|a|b|c"));
    }

    // The decimal form of the random command asks for decimals, not whole numbers.
    void randomDecimalsDrawFromTheAnswer()
    {
        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h|a|b|c"));
        QVERIFY(view);
        selectBlocks(view, {{1, 0, 3, 0}});
        f.action(QStringLiteral("Random Decimals (Floats) in Selected Cells"))->trigger();
        QVERIFY(f.window->launcher()->descriptionLabel()->text().contains(QStringLiteral("0.0 to 10.0")));
        // The dash separates the two limits, and the dots remain part of the numbers.
        QVERIFY(emitAnswer(f.window, QStringLiteral("7.5-8.5")));
        for (int row = 1; row <= 3; ++row) {
            bool ok = false;
            const double value = cell(view, row, 0).toDouble(&ok);
            QVERIFY2(ok && value >= 7.5 && value <= 8.5, qPrintable(cell(view, row, 0)));
        }
        view->undoStack()->undo();
        QCOMPARE(tableText(view), QStringLiteral("h|a|b|c"));
    }

    // Calls the slots that take a path by name, as a caller outside the menus would. The command
    // must reach the table with that path although another was opened after it.
    void pathFormsTargetTheirTable()
    {
        ContentFixture f;
        TableView* first = f.open(QStringLiteral("h|ab"));
        TableView* second = f.open(QStringLiteral("h|cd"));
        QVERIFY(first && second);
        selectBlocks(first, {{1, 0, 1, 0}});
        bool result = true;
        QVERIFY(QMetaObject::invokeMethod(f.window, "commandUpperCase", Q_RETURN_ARG(bool, result),
                                          Q_ARG(QString, first->tableModel()->getFilePath())));
        QVERIFY(result);
        QCOMPARE(tableText(first), QStringLiteral("h|AB"));
        QCOMPARE(tableText(second), QStringLiteral("h|cd"));

        // A path that names no open table: false, and the window's state stays.
        QVERIFY(QMetaObject::invokeMethod(f.window, "commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft",
                                          Q_RETURN_ARG(bool, result), Q_ARG(QString, f.dir.filePath("none.csv"))));
        // The variable still held true from the first call, so false here must come from this one.
        QVERIFY(!result);
        // The flag may not be set before the table has been found; otherwise a call with a wrong
        // path would change how a later join or split behaves.
        QVERIFY(!f.window->moveRestOfRow());
        QVERIFY(QMetaObject::invokeMethod(f.window, "commandAddFilterWithRegularExpressions", Q_RETURN_ARG(bool, result),
                                          Q_ARG(QString, f.dir.filePath("none.csv"))));
        QVERIFY(!result);
        QVERIFY(!f.window->filterWithRegularExpressions());
        QCOMPARE(promptText(f.window), QString());
    }

    // With all tables closed, the command must still succeed, because it flips a value in the
    // window's settings. Running it twice brings the setting back to where it started.
    void toggleCaseSensitiveSortingNeedsNoTable()
    {
        ContentFixture f;
        for (TableView* view : f.window->getAllTableViews())
            f.window->closeFileWithoutPrompt(view);
        const bool initial = f.window->windowSettings().getBool(2);
        bool result = false;
        QVERIFY(QMetaObject::invokeMethod(f.window, "commandToggleCaseSensitiveSorting", Q_RETURN_ARG(bool, result)));
        QVERIFY(result);
        QCOMPARE(f.window->windowSettings().getBool(2), !initial);
        QVERIFY(QMetaObject::invokeMethod(f.window, "commandToggleCaseSensitiveSorting", Q_RETURN_ARG(bool, result)));
        QCOMPARE(f.window->windowSettings().getBool(2), initial);
    }

    // The table shrinks from three rows and two columns to two rows and one, while the selection
    // covers cells in the part that goes away.
    void extraneousLinesTrimTheSelectionFirst()
    {
        ContentFixture f;
        TableView* view = f.open(QStringLiteral("h,|a,|,"));
        QVERIFY(view);
        // The selection reaches past the table's end; the removal keeps it inside.
        selectBlocks(view, {{1, 0, 2, 1}});
        f.action(QStringLiteral("Remove Extraneous Rows and Columns"))->trigger();
        QCOMPARE(tableText(view), QStringLiteral("h|a"));
        const Range main = view->tableModel()->getMainCell();
        // The bounds come from the table after the removal, so the main cell may be in row 1 and
        // column 0 at the furthest.
        QVERIFY(main.row1 < view->tableModel()->rowCount());
        QVERIFY(main.col1 < view->tableModel()->columnCount());
    }
};

// Supplies main(), which creates the application object and runs the private slots as tests. The
// moc file has to be included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestContentCommands)
#include "test_content_commands.moc"
