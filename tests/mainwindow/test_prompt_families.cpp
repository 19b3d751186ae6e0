/*
 * Runs commands that ask for an answer in the launcher and compares what follows: the next prompt,
 * the message box, the settings, the grid, the undo stack. The number, choice and reshape tests
 * are data driven; the number and choice rows carry functions, one that opens the prompt and one
 * that judges or samples the result. Each test run builds its own Fixture with a window and files.
 * Where an answer brings up a modal box, the ModalAnswerer must be prepared before Enter is
 * pressed, because the key event does not return until the box is closed.
 */
#include "core/TableLimits.h"
#include "support/ModalAnswerer.h"
#include "view/Launcher.h"
#include "view/OptionListWidget.h"
#include "view/PrevOptionWidget.h"
#include "window_helpers.h"
#include "support/ModelHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <functional>

// The prompt families as a user meets them: the command opens its prompt, the answer is typed
// into the launcher and Enter pressed; then the table, the settings and one undo step.

using namespace windowtest;

namespace familytest {

using Slot = std::function<bool(MainWindow*)>;
using Check = std::function<bool(MainWindow*, TableView*)>;

// The expected strings show the form: rows are joined by "|" and cells by ",", so the file h, abc
// reads "h|abc". Test data that held either character in a cell would be ambiguous here.
QString gridText(TableView* view)
{
    return modeltest::tableText(*view->tableModel());
}

// Types the text into the open prompt and presses Enter, as a user does.
void typeInPrompt(MainWindow* window, const QString& text, bool enter = true)
{
    // QVERIFY returns from this helper alone: with no launcher the failure is recorded, nothing is
    // typed and the calling test runs on.
    Launcher* launcher = window->launcher();
    QVERIFY(launcher);
    // The keys are added to what the line already holds. QTest delivers them synchronously, so
    // callers can compare right after this returns; with enter false the answer stays in the line
    // and its preview can be read.
    QTest::keyClicks(launcher->promptEditor(), text);
    if (enter)
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
}

// An empty string stands for no launcher, no label and an empty label alike, so a comparison with
// a non-empty text fails cleanly where a null pointer would crash.
QString feedbackText(MainWindow* window)
{
    Launcher* launcher = window->launcher();
    return launcher && launcher->feedbackLabel() ? launcher->feedbackLabel()->text() : QString();
}

// Follows the same rule as feedbackText(): whatever is missing on the way to the label gives an
// empty string.
QString descriptionText(MainWindow* window)
{
    Launcher* launcher = window->launcher();
    return launcher && launcher->descriptionLabel() ? launcher->descriptionLabel()->text() : QString();
}

// Reads the row widgets, so it gives the labels as shown and in their order. A null launcher ends
// the loop at once through the list test and gives an empty result.
QStringList shownOptions(Launcher* launcher)
{
    QStringList texts;
    OptionListWidget* list = launcher ? launcher->optionList() : nullptr;
    for (int i = 0; list && i < list->optionCount(); ++i)
        texts << list->rowOfOption(i)->text();
    return texts;
}

// Searches the current pane and not the launcher, so it can also be asked after a prompt has
// closed. isHidden() looks at the crumb's own state; isVisible() would depend on its parents being
// shown too.
QList<PrevOptionWidget*> crumbsShown(MainWindow* window)
{
    QList<PrevOptionWidget*> shown;
    for (PrevOptionWidget* crumb : window->currentPane()->findChildren<PrevOptionWidget*>())
        if (!crumb->isHidden())
            shown << crumb;
    return shown;
}

// Both corners are included: (1, 0, 2, 0) selects two cells, one below the other. The first corner
// also becomes the main cell, from which commands such as "Select From Main Cell To ..." start.
void selectCells(TableView* view, int r1, int c1, int r2, int c2)
{
    view->tableModel()->setSelectionWithMainCell(Range(r1, c1, IndexModel),
                                                 RangeVector({Range(r1, c1, r2, c2, IndexModel)}));
}

// Adds tables made from literal text to the window fixture. Both open functions return null when
// the file cannot be opened, so a test has to check the pointer before it uses it.
struct Fixture : WindowFixture
{
    TableView* open(const QByteArray& csv)
    {
        // A new name for each call, t1.csv, t2.csv and so on, keeps a second table in one test
        // from overwriting or reusing the first one's file.
        const QString path = write(QStringLiteral("t%1.csv").arg(++count), csv);
        if (!window->openFiles({path}))
            return nullptr;
        window->show();
        return table(path);
    }
    // Two columns of numbers, the first selected: what the number prompts act on.
    TableView* openWithFirstColumnSelected()
    {
        TableView* view = open("a,b\n1,2\n3,4\n");
        if (view)
            view->tableModel()->setSelectionWithMainCell(Range(0, 0, IndexModel),
                                                         RangeVector({Range(0, RangeKind::Column, IndexModel)}));
        return view;
    }
    int count = 0;
};

// Wraps a command as a function that can sit in a data row and run later. It returns false when
// the command has no action or is disabled, so QVERIFY on the call also tests that the command is
// offered in the present state. Only the pointer to the name is captured: pass a string literal or
// something else that outlives the function.
Slot command(const char* name)
{
    return [name](MainWindow* w) {
        QAction* action = w->windowCommands().at(QString::fromLatin1(name)).action;
        if (!action || !action->isEnabled())
            return false;
        // trigger() runs directly connected slots before it returns, which is why tests compare
        // the prompt's text on the very next line.
        action->trigger();
        return true;
    };
}

} // namespace familytest

using namespace familytest;

// QtTest calls each function ending in _data first and then runs the test of the same name once
// per row. The fixture is built inside the test, so a table changed by one row is not met by the
// next.
class TestPromptFamilies : public QObject
{
    Q_OBJECT

private slots:
    void numberPrompts_data();
    void numberPrompts();
    void numberPromptUpperBounds_data();
    void numberPromptUpperBounds();
    void choicePrompts_data();
    void choicePrompts();
    void splitChain();
    void splitIndexRefusalAsksAgain();
    void reshapePreviewsAndLimits_data();
    void reshapePreviewsAndLimits();
    void insertRowsCount();
    void positionPrompts();
    void filterListOrderAndAnswers();
    void filterListWithLettersAndHiddenColumn();
};

void TestPromptFamilies::numberPrompts_data()
{
    // Rows stream their values in this column order, and string literals arrive as QString.
    // "message" is only the start of the expected box text; left empty, it means that no box is
    // expected. "asksAgain" tells whether the same prompt is open again afterwards.
    QTest::addColumn<Slot>("open");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("asksAgain");
    QTest::addColumn<Check>("check");

    // The inner function captures by value because it runs long after this one has returned.
    const auto setting = [](SettingId id, QVariant value) -> Check {
        return [id, value](MainWindow* w, TableView*) { return w->windowSettings().setting(id)->value == value; };
    };
    // The fraction is cut off, not rounded: 120.7 becomes 120 and not 121.
    QTest::newRow("default width truncates") << command("Set Default Column Width") << "Set Default Column Width:"
                                             << "120.7" << "" << false
                                             << setting(SettingId::DefaultColumnWidth, QStringLiteral("120"));
    // 0.9 has no whole part left once the fraction is cut, so it is refused although it is above
    // zero. This refusal ends the prompt, unlike those of the whole-number prompts below.
    QTest::newRow("default width below one") << command("Set Default Column Width") << "Set Default Column Width:"
                                             << "0.9" << "Invalid column width. Enter a value greater than 0." << false
                                             << Check();
    QTest::newRow("min file size") << command("Set Minimum File Size for Read-Only Mode Query (MB)")
                                   << "Min File Size (MB) to Launch a Read Only Mode Query:" << "7" << "" << false
                                   << setting(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, 7);
    // Zero is in range for buffer rows, while the minimum number of table rows in the next row
    // starts at 1.
    QTest::newRow("buffer rows zero") << command("Set Number of Buffer Rows") << "Number of Buffer Rows:" << "0" << ""
                                      << false << setting(SettingId::NumberOfBufferRows, 0);
    QTest::newRow("min rows zero") << command("Set Minimum Number of Table Rows") << "Minimum Number of Table Rows:"
                                   << "0" << "Must be a whole number 1 or greater." << true << Check();
    // A count past what the grid offers names the range (numberPromptUpperBounds has every row).
    QTest::newRow("min rows past the bound") << command("Set Minimum Number of Table Rows")
                                             << "Minimum Number of Table Rows:" << "2000000000"
                                             << "Must be a whole number from 1 to 1000000." << true << Check();
    QTest::newRow("text size") << command("Set Text Size") << "Text Size (Whole Number):" << "15" << "" << false
                               << setting(SettingId::TextSize, 15);
    // Negative indexes are accepted. The check reads the table's model, where this prompt puts its
    // answer, and not the window's settings.
    QTest::newRow("first row index negative") << command("Set First Row Index") << "First Row Index:" << "-5" << ""
                                              << false << Check([](MainWindow*, TableView* t) {
                                                     return t->tableModel()->first_row_index == -5;
                                                 });
    // Here a fraction is refused, not cut off as it is for widths: 2.5 does not become 2.
    QTest::newRow("first row index not whole") << command("Set First Row Index") << "First Row Index:" << "2.5"
                                               << "Must be a whole number." << true << Check();
    // The same kind of value as for the default width, yet no box appears: the prompt just ends.
    QTest::newRow("selected widths silent refusal") << command("Set Selected Column Width(s)")
                                                    << "Set Selected Column Widths:" << "0.99" << "" << false << Check();
    // The answer goes to the settings of this file alone: the table has 3 header rows while the
    // window's value is still 1.
    QTest::newRow("header rows stay with the table")
        << command("Set Number of Header Rows") << "Number of Header Rows:" << "3" << "" << false
        << Check([](MainWindow* w, TableView* t) {
               return t->getFileSettings().getInt(SettingId::NumberOfHeaderRows) == 3
                      && w->windowSettings().getInt(SettingId::NumberOfHeaderRows) == 1;
           });
    QTest::newRow("decimals below zero") << command("Set Number of Decimals") << "Number of Decimals:" << "-1"
                                         << "Must be a whole number 0 or greater." << true << Check();
    // The number does not fit into 32 bits. It still has to be recognised as below zero and get
    // the same text as -1, so it must not wrap or fail as unreadable.
    QTest::newRow("decimals far below zero") << command("Set Number of Decimals") << "Number of Decimals:"
                                             << "-99999999999" << "Must be a whole number 0 or greater." << true
                                             << Check();
}

// Every number prompt, answered just above its upper bound: the message names the range, the
// rows that ask again do, and neither the settings nor the table change. The bounds are those
// of the settings page for what it also edits, the grid's for counts of lines and characters.
void TestPromptFamilies::numberPromptUpperBounds_data()
{
    using Probe = std::function<QVariant(MainWindow*, TableView*)>;
    QTest::addColumn<Slot>("open");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("asksAgain");
    // A probe reads one value. The test takes it before and after the refused answer and wants
    // both equal, so no row has to know the default.
    QTest::addColumn<Probe>("probe");

    const auto setting = [](SettingId id) -> Probe {
        return [id](MainWindow* w, TableView*) { return w->windowSettings().setting(id)->value; };
    };
    // Header counts are kept with the table's file, so a probe on the window's settings would stay
    // equal even if the prompt had changed something.
    const auto tableSetting = [](SettingId id) -> Probe {
        return [id](MainWindow*, TableView* t) { return QVariant(t->getFileSettings().getInt(id)); };
    };
    // Commands that rewrite cells are probed by the text of the whole grid.
    const Probe grid = [](MainWindow*, TableView* t) { return QVariant(gridText(t)); };
    // Widths and heights may be typed with a fraction, hence "a number"; counts and indexes have
    // to be whole. A change to one of these limits has to be repeated in the answers below,
    // several of which lie exactly one above it.
    const QString number = QStringLiteral("Must be a number from 1 to 1000000.");
    const QString lines1 = QStringLiteral("Must be a whole number from 1 to 1000000.");
    const QString lines0 = QStringLiteral("Must be a whole number from 0 to 1000000.");
    const QString chars = QStringLiteral("Must be a whole number from 0 to 10000.");
    const QString index = QStringLiteral("Must be a whole number from -1000000000 to 1000000000.");

    QTest::newRow("default column width") << command("Set Default Column Width") << "Set Default Column Width:"
                                          << "1000001" << number << false << setting(SettingId::DefaultColumnWidth);
    // Exponents are read: 1e7 is 10000000, ten times the bound.
    QTest::newRow("default row height") << command("Set Default Row Height") << "Set Default Row Height:" << "1e7"
                                        << number << false << setting(SettingId::DefaultRowHeight);
    QTest::newRow("min file size") << command("Set Minimum File Size for Read-Only Mode Query (MB)")
                                   << "Min File Size (MB) to Launch a Read Only Mode Query:" << "99999999999"
                                   << lines0 << true << setting(SettingId::MinimumFileSizeForReadOnlyModeQueryMb);
    QTest::newRow("min table columns") << command("Set Minimum Number of Table Columns")
                                       << "Minimum Number of Table Columns:" << "1000001" << lines1 << true
                                       << setting(SettingId::MinimumNumberOfTableColumns);
    QTest::newRow("min table rows") << command("Set Minimum Number of Table Rows") << "Minimum Number of Table Rows:"
                                    << "1000001" << lines1 << true << setting(SettingId::MinimumNumberOfTableRows);
    QTest::newRow("buffer columns") << command("Set Number of Buffer Columns") << "Number of Buffer Columns:"
                                    << "1000001" << lines0 << true << setting(SettingId::NumberOfBufferColumns);
    QTest::newRow("buffer rows") << command("Set Number of Buffer Rows") << "Number of Buffer Rows:" << "1000001"
                                 << lines0 << true << setting(SettingId::NumberOfBufferRows);
    QTest::newRow("text size") << command("Set Text Size") << "Text Size (Whole Number):" << "1000001" << lines1
                               << true << setting(SettingId::TextSize);
    // Fraction and exponent together: 1000000.5e1 is 10000005. Read only as far as the point, it
    // would be 1000000 and pass.
    QTest::newRow("max column width") << command("Set Maximum Column Width for Auto-Fit")
                                      << "Set Maximum Column Width:" << "1000000.5e1" << number << false
                                      << Probe([](MainWindow*, TableView* t) {
                                             return QVariant(t->tableModel()->max_col_width_auto_fit);
                                         });
    // One more than the largest 32-bit int, so the bound has to be tested before the number is
    // narrowed to an int.
    QTest::newRow("max row height") << command("Set Maximum Row Height for Auto-Fit") << "Set Maximum Row Height:"
                                    << "2147483648" << number << false << Probe([](MainWindow*, TableView* t) {
                                           return QVariant(t->tableModel()->max_row_height_auto_fit);
                                       });
    // Half above the bound. Cutting the fraction first would leave 1000000, which is allowed, so
    // the order matters: compare, then cut.
    QTest::newRow("selected column widths") << command("Set Selected Column Width(s)") << "Set Selected Column Widths:"
                                            << "1000000.5" << number << false
                                            << Probe([](MainWindow*, TableView* t) { return QVariant(t->columnWidth(0)); });
    QTest::newRow("selected row heights") << command("Set Selected Row Height(s)") << "Set Selected Row Heights:"
                                          << "1000001" << number << false
                                          << Probe([](MainWindow*, TableView* t) { return QVariant(t->rowHeight(0)); });
    QTest::newRow("first column index") << command("Set First Column Index") << "First Column Index:" << "1000000001"
                                        << index << true << Probe([](MainWindow*, TableView* t) {
                                               return QVariant(t->tableModel()->first_col_index);
                                           });
    // Too large for 32 bits, and still answered with the range and not with a text about
    // unreadable input.
    QTest::newRow("first row index") << command("Set First Row Index") << "First Row Index:" << "99999999999"
                                     << index << true << Probe([](MainWindow*, TableView* t) {
                                            return QVariant(t->tableModel()->first_row_index);
                                        });
    QTest::newRow("header columns") << command("Set Number of Header Columns") << "Number of Header Columns:"
                                    << "1000001" << lines0 << true << tableSetting(SettingId::NumberOfHeaderColumns);
    QTest::newRow("header rows") << command("Set Number of Header Rows") << "Number of Header Rows:" << "2000000000"
                                 << lines0 << true << tableSetting(SettingId::NumberOfHeaderRows);
    // Decimals and zero-filling would lengthen the texts of the selected cells, so their limit is
    // a number of characters, 10000, and the probe is the grid.
    QTest::newRow("decimals") << command("Set Number of Decimals") << "Number of Decimals:" << "10001" << chars << true
                              << grid;
    QTest::newRow("zero-fill") << command("Zero-Fill Whole Numbers") << "Total Number of Digits:" << "10001" << chars
                               << true << grid;
}

void TestPromptFamilies::numberPromptUpperBounds()
{
    using Probe = std::function<QVariant(MainWindow*, TableView*)>;
    QFETCH(Slot, open);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, asksAgain);
    QFETCH(Probe, probe);

    Fixture f;
    // The selection matters to the rows on selected widths, decimals and zero-filling, which act
    // on the selected column; the other prompts pay no attention to it.
    TableView* table = f.openWithFirstColumnSelected();
    QVERIFY(table);
    // Taken before the command runs, so that a change made by merely opening the prompt would show
    // as well.
    const QVariant before = probe(f.window, table);
    QVERIFY(open(f.window));
    QCOMPARE(promptText(f.window), prompt);
    // Has to be ready before Enter: the box runs its own event loop inside the key press, and
    // nothing after typeInPrompt() is reached until it has been answered.
    support::ModalAnswerer answers;
    answers.button(QStringLiteral("OK"));
    typeInPrompt(f.window, answer);
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    // value(0) gives an empty text if no box was seen. It does not start with the message, so the
    // test fails with the report instead of reading past the end.
    QVERIFY2(answers.seen().value(0).startsWith(message), qPrintable(answers.report()));
    // promptText() is empty once no prompt is open, which makes one comparison do for both
    // outcomes.
    QCOMPARE(promptText(f.window), asksAgain ? prompt : QString());
    QCOMPARE(probe(f.window, table), before);
}

void TestPromptFamilies::numberPrompts()
{
    QFETCH(Slot, open);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(bool, asksAgain);
    QFETCH(Check, check);

    Fixture f;
    TableView* table = f.openWithFirstColumnSelected();
    QVERIFY(table);
    // A copy, taken before the command, for the rows that have no check of their own.
    const Settings before = f.window->windowSettings();
    QVERIFY(open(f.window));
    QCOMPARE(promptText(f.window), prompt);
    // A row without a message queues no answer, but waitDone() is still asked below, so both kinds
    // of row take the same path.
    support::ModalAnswerer answers;
    if (!message.isEmpty())
        answers.button(QStringLiteral("OK"));
    typeInPrompt(f.window, answer);
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    if (!message.isEmpty())
        QVERIFY2(answers.seen().value(0).startsWith(message), qPrintable(answers.report()));
    // A refusal reopens the same prompt with an empty line, or ends the prompt.
    QCOMPARE(promptText(f.window), asksAgain ? prompt : QString());
    if (asksAgain)
        QVERIFY(f.window->launcher()->promptEditor()->text().isEmpty());
    // Rows without a check that were accepted silently or ended the prompt compare the text size
    // as a sample of the settings. Rows that ask again are judged by the message and the reopened,
    // empty line.
    if (check)
        QVERIFY(check(f.window, table));
    else if (message.isEmpty() || !asksAgain)
        QCOMPARE(f.window->windowSettings().getInt(SettingId::TextSize), before.getInt(SettingId::TextSize));
}

void TestPromptFamilies::choicePrompts_data()
{
    QTest::addColumn<Slot>("open");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Check>("check");

    // The checks compare the stored value with the option's position, counted from 0. Here
    // "Ignore" leaves only the third option, so 2 is expected; "Year Month" likewise gives 2 and
    // "Comma" gives 1. Reordering the options would therefore change what is stored.
    QTest::newRow("behaviour") << command("Set Behavior When File Is Changed Externally")
                               << "Behavior When File Is Changed Externally:"
                               << QStringList{"Refresh automatically.", "Ask me what to do.", "Ignore it (do nothing)."}
                               << "Ignore" << Check([](MainWindow* w, TableView*) {
                                      return int(w->windowSettings().getRefreshBehavior(SettingId::BehaviorWhenFileIsChangedExternally)) == 2;
                                  });
    QTest::newRow("date ordering") << command("Set Date Ordering") << "Date Ordering:"
                                   << QStringList{"Month Day Year", "Day Month Year", "Year Month Day"} << "Year Month"
                                   << Check([](MainWindow*, TableView* t) { return int(t->tableModel()->date_ordering) == 2; });
    // Typing that filters every option out answers with the typed text: the first option.
    QTest::newRow("date ordering unmatched") << command("Set Date Ordering") << "Date Ordering:"
                                             << QStringList{"Month Day Year", "Day Month Year", "Year Month Day"}
                                             << "zzz" << Check([](MainWindow*, TableView* t) {
                                                    return int(t->tableModel()->date_ordering) == 0;
                                                });
    QTest::newRow("number format") << command("Set Number Format") << "Number Format:"
                                   << QStringList{"Dot Decimal", "Comma Decimal"} << "Comma"
                                   << Check([](MainWindow*, TableView* t) { return int(t->tableModel()->number_format) == 1; });
}

void TestPromptFamilies::choicePrompts()
{
    QFETCH(Slot, open);
    QFETCH(QString, prompt);
    QFETCH(QStringList, options);
    QFETCH(QString, typed);
    QFETCH(Check, check);

    Fixture f;
    TableView* table = f.open("a,b\n1,2\n");
    QVERIFY(table);
    // The unmatched answer has to end at ordering 0. Starting from 1 makes that a visible change;
    // from 0, a prompt that did nothing would pass as well.
    if (typed == QLatin1String("zzz"))
        table->setDateOrdering(1, false);
    QVERIFY(open(f.window));
    QCOMPARE(promptText(f.window), prompt);
    // Compared before typing, because the typed text filters the list.
    QCOMPARE(shownOptions(f.window->launcher()), options);
    typeInPrompt(f.window, typed);
    QVERIFY(check(f.window, table));
    QCOMPARE(promptText(f.window), QString());
}

// Follows the two-step split prompt forwards, back by both ways, and forwards again to the result,
// then does a split by index and an answer that breaks the chain off.
void TestPromptFamilies::splitChain()
{
    Fixture f;
    TableView* table = f.open("h\na-b\nc-d\n");
    QVERIFY(table);
    // Row 0 holds the header, so rows 1 and 2 are the cells a-b and c-d.
    selectCells(table, 1, 0, 2, 0);

    QVERIFY(command("Split Selected Cells Horizontally, Move Rest of Row Right")(f.window));
    QCOMPARE(promptText(f.window), QStringLiteral("Select a Split Option:"));
    // The parentheses keep the preprocessor from splitting the braced list at its comma into
    // further macro arguments.
    QCOMPARE(shownOptions(f.window->launcher()), (QStringList{"Split by Delimiter", "Split by Index"}));
    // Part of the label is enough: it narrows the list to one option, and Enter takes that one.
    // The breadcrumb below shows the full label and not the typed part.
    typeInPrompt(f.window, QStringLiteral("Delim"));
    QCOMPARE(promptText(f.window), QStringLiteral("Type in a Delimiter:"));
    QVERIFY(descriptionText(f.window).contains(QStringLiteral("If none, it will separate each character.")));
    QCOMPARE(crumbsShown(f.window).size(), 1);
    QCOMPARE(crumbsShown(f.window).first()->promptText(), QStringLiteral("Select a Split Option:"));
    QCOMPARE(crumbsShown(f.window).first()->responseText(), QStringLiteral("Split by Delimiter"));

    // The breadcrumb goes back to the first step; Ctrl+Left from the second step does too.
    QTest::mouseClick(crumbsShown(f.window).first(), Qt::LeftButton);
    QCOMPARE(promptText(f.window), QStringLiteral("Select a Split Option:"));
    // Going back takes the crumb away again; left in place, the next pass would show the first
    // step twice.
    QVERIFY(crumbsShown(f.window).isEmpty());
    typeInPrompt(f.window, QStringLiteral("Delim"));
    QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(promptText(f.window), QStringLiteral("Select a Split Option:"));
    typeInPrompt(f.window, QStringLiteral("Delim"));

    typeInPrompt(f.window, QStringLiteral("-"));
    QVERIFY(crumbsShown(f.window).isEmpty());
    // section() from 1 drops the header row, whose own cells are not the point here. The two cells
    // have become a and b, c and d.
    QCOMPARE(gridText(table).section(QLatin1Char('|'), 1), QStringLiteral("a,b|c,d"));
    table->undoStack()->undo();
    // One undo takes back the whole split. The inner section() picks row 1 and the outer one its
    // first cell, which holds a-b again.
    QCOMPARE(gridText(table).section(QLatin1Char('|'), 1, 1).section(QLatin1Char(','), 0, 0), QStringLiteral("a-b"));

    // By index, vertically: "2, x 4" reads 2 and 4, the letter is skipped.
    f.window->closeLauncher();
    // A second file in the same window, which becomes the active table; the first one's pointer is
    // no longer used from here on.
    QVERIFY(f.open("h\nabcdef\n"));
    TableView* other = f.active();
    selectCells(other, 1, 0, 1, 0);
    QVERIFY(command("Split Selected Cells Horizontally")(f.window));
    typeInPrompt(f.window, QStringLiteral("Index"));
    QCOMPARE(promptText(f.window), QStringLiteral("Type in Indexes:"));
    typeInPrompt(f.window, QStringLiteral("2, x 4"));
    // The indexes are positions between characters: cutting abcdef after 2 and after 4 gives ab,
    // cd and ef.
    QCOMPARE(gridText(other).section(QLatin1Char('|'), 1), QStringLiteral("ab,cd,ef"));

    // An answer that matches neither option ends the chain without a step.
    QVERIFY(command("Split Selected Cells Vertically")(f.window));
    typeInPrompt(f.window, QStringLiteral("nothing"));
    QCOMPARE(promptText(f.window), QString());
    QVERIFY(crumbsShown(f.window).isEmpty());
}

// An answer with no number in it must cost the user nothing: the second step stays open, the grid
// is unchanged and the undo stack does not grow.
void TestPromptFamilies::splitIndexRefusalAsksAgain()
{
    Fixture f;
    TableView* table = f.open("h\nabc\n");
    QVERIFY(table);
    selectCells(table, 1, 0, 1, 0);
    QVERIFY(command("Split Selected Cells Vertically")(f.window));
    typeInPrompt(f.window, QStringLiteral("Index"));
    support::ModalAnswerer answers;
    answers.button(QStringLiteral("OK"));
    // Neither x nor y is a number, and with every part skipped no index is left. In splitChain()
    // the letter was skipped without complaint because 2 and 4 remained.
    typeInPrompt(f.window, QStringLiteral("x y"));
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    QVERIFY(answers.seen().value(0).startsWith(QStringLiteral("Must input a valid index (or indexes).")));
    QCOMPARE(promptText(f.window), QStringLiteral("Type in Indexes:"));
    QCOMPARE(gridText(table), QStringLiteral("h|abc"));
    // Zero steps, not one empty step: otherwise the next undo would appear to do nothing.
    QVERIFY(table->undoStack()->count() == 0);
}

void TestPromptFamilies::reshapePreviewsAndLimits_data()
{
    QTest::addColumn<bool>("colWise");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("preview");
    // The start of the grid's text after Enter. Left empty, it means that the test either expects
    // no change or compares the preview alone.
    QTest::addColumn<QString>("after");

    // Ten cells a..j in one column below the header.
    QTest::newRow("3 rows") << true << "3" << "3 rows, 4 columns" << "h,,,|a,d,g,j|b,e,h,|c,f,i,|";
    // "cols" turns the number into columns: 10 / 8, rounded up, is 2 rows. Filled downwards, two
    // cells to a column, the ten cells use only five of the eight columns, which is why the grid
    // below is five wide.
    QTest::newRow("8 cols") << true << "8 cols" << "8 columns, 2 rows" << "h,,,,|a,c,e,g,i|b,d,f,h,j|";
    // In the row-wise command a bare number counts columns instead, so 1 gives one column of ten
    // rows.
    QTest::newRow("row-wise 1") << false << "1" << "1 column, 10 rows" << "";
    // Zero and plain letters give no shape. Enter then does nothing, and no box appears.
    QTest::newRow("zero") << true << "0" << "(No shape defined)" << "";
    QTest::newRow("letters") << false << "abc" << "(No shape defined)" << "";
    // A shape whose block passes the table's limits is refused with the text it previews.
    QTest::newRow("too wide") << false << "r1" << "1 row, 10 columns" << "";
    QTest::newRow("past the limits") << true << "c2000000000" << "The table cannot grow by that many lines." << "";
}

void TestPromptFamilies::reshapePreviewsAndLimits()
{
    QFETCH(bool, colWise);
    QFETCH(QString, answer);
    QFETCH(QString, preview);
    QFETCH(QString, after);

    Fixture f;
    TableView* table = f.open("h\na\nb\nc\nd\ne\nf\ng\nh\ni\nj\n");
    QVERIFY(table);
    // Rows 1 to 10, the cells a to j without the header.
    selectCells(table, 1, 0, 10, 0);
    QVERIFY(command(colWise ? "Reshape Selected Cells Column-Wise" : "Reshape Selected Cells Row-Wise")(f.window));
    QCOMPARE(feedbackText(f.window), QStringLiteral("(No shape defined)"));
    // Typed without Enter, so that the preview can be compared and the grid is still untouched
    // when its text is saved below.
    typeInPrompt(f.window, answer, false);
    QCOMPARE(feedbackText(f.window), preview);
    const QString before = gridText(table);
    support::ModalAnswerer answers;
    // Only the limit text comes back as a box after Enter; it is the one preview that begins this
    // way.
    if (preview.startsWith(QLatin1String("The table")))
        answers.button(QStringLiteral("OK"));
    QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Return);
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    if (!after.isEmpty()) {
        QVERIFY2(gridText(table).startsWith(after), qPrintable(gridText(table)));
        table->undoStack()->undo();
        // Sections 0 to 10 are the header and the ten cells. They must be as before the reshape,
        // added columns gone too, after a single undo.
        QCOMPARE(gridText(table).section(QLatin1Char('|'), 0, 10), before.section(QLatin1Char('|'), 0, 10));
    } else if (!preview.contains(QLatin1String("10"))) {
        // Reached by the zero, letters and past the limits rows. The two previews that mention 10
        // do have a shape, so their grid is not held to the old text.
        QCOMPARE(gridText(table), before);
    }
}

void TestPromptFamilies::insertRowsCount()
{
    Fixture f;
    TableView* table = f.open("h\na\n");
    QVERIFY(table);
    selectCells(table, 1, 0, 1, 0);
    // Read from the model, not counted from the two lines of the file, since only the difference
    // matters below.
    const int rows = table->tableModel()->rowCountRaw();
    QVERIFY(command("Insert Row(s) Before Multiple Times")(f.window));
    QCOMPARE(promptText(f.window), QStringLiteral("Number of Rows:"));
    typeInPrompt(f.window, QStringLiteral("3"));
    QCOMPARE(table->tableModel()->rowCountRaw(), rows + 3);
    // Zero, a negative number, a fraction and an empty line are all refused alike. This prompt
    // closes after a refusal, so each round has to run the command again and prepare a new
    // answerer.
    for (const QString& bad : {QStringLiteral("0"), QStringLiteral("-2"), QStringLiteral("2.5"), QString()}) {
        QVERIFY(command("Insert Row(s) Before Multiple Times")(f.window));
        support::ModalAnswerer answers;
        answers.button(QStringLiteral("OK"));
        typeInPrompt(f.window, bad);
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QVERIFY(answers.seen().value(0).startsWith(QStringLiteral("Must be a whole number 1 or greater.")));
        QCOMPARE(promptText(f.window), QString());
    }
    // Still only the three rows from the accepted answer: four refusals have added none.
    QCOMPARE(table->tableModel()->rowCountRaw(), rows + 3);
}

void TestPromptFamilies::positionPrompts()
{
    Fixture f;
    TableView* table = f.open("h0,h1,h2\na,b,c\nd,e,f\ng,h,i\n");
    QVERIFY(table);
    // Typed row numbers count from 1 from now on, so "2" is row 1 of the model, a,b,c. Columns
    // keep counting from 0, which the cell answers below rely on.
    table->setFirstRowIndex(1, false);

    // Move Above Row: the line previews the row, Enter moves the selected row above it.
    selectCells(table, 3, 0, 3, 2);
    QVERIFY(command("Move Row(s) Just Above Row ...")(f.window));
    QCOMPARE(promptText(f.window), QStringLiteral("Move Above Row:"));
    // Held back before Enter to read the preview. It names the row in the user's numbering, not
    // the model's.
    typeInPrompt(f.window, QStringLiteral("2"), false);
    QCOMPARE(feedbackText(f.window), QStringLiteral("Row 2"));
    QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Return);
    // The selected g,h,i has landed just above a,b,c, and the rows it passed have moved down by
    // one.
    QCOMPARE(gridText(table), QStringLiteral("h0,h1,h2|g,h,i|a,b,c|d,e,f"));
    table->undoStack()->undo();
    QCOMPARE(gridText(table), QStringLiteral("h0,h1,h2|a,b,c|d,e,f|g,h,i"));

    // Move to Cell: the whole guide, the target highlighted while typing, Escape changes nothing.
    selectCells(table, 1, 0, 1, 0);
    QVERIFY(command("Move Cell Contents To ...")(f.window));
    QVERIFY(descriptionText(f.window).startsWith(QStringLiteral("Examples:")));
    QVERIFY(descriptionText(f.window).endsWith(
        QStringLiteral("Alternatively, shift+left-click and drag the cells to a different location.")));
    QCOMPARE(feedbackText(f.window), QStringLiteral("(No cell selected)"));
    typeInPrompt(f.window, QStringLiteral("4 2"), false);
    QCOMPARE(feedbackText(f.window), QStringLiteral("Row 4, Column 2"));
    // The highlight follows the typed text. It has to be cleared on every way out of the prompt,
    // which the check after Escape covers.
    QVERIFY(!table->tableModel()->getHighlightedRanges().ranges.empty());
    QTest::keyClick(f.window->launcher()->promptEditor(), Qt::Key_Escape);
    QTRY_VERIFY(promptText(f.window).isEmpty());
    QVERIFY(table->tableModel()->getHighlightedRanges().ranges.empty());
    QCOMPARE(gridText(table), QStringLiteral("h0,h1,h2|a,b,c|d,e,f|g,h,i"));

    QVERIFY(command("Move Cell Contents To ...")(f.window));
    typeInPrompt(f.window, QStringLiteral("4 2"));
    // "4 2" is model row 3, column 2. The a replaces the i found there, and its old place is left
    // empty.
    QCOMPARE(gridText(table), QStringLiteral("h0,h1,h2|,b,c|d,e,f|g,h,a"));

    // Select to Cell: numbers only, from the main cell to row 3, column 1.
    selectCells(table, 1, 0, 1, 0);
    QVERIFY(command("Select From Main Cell To ...")(f.window));
    QCOMPARE(promptText(f.window), QStringLiteral("Select to Cell:"));
    typeInPrompt(f.window, QStringLiteral("3 1"));
    // "3 1" is model row 2, column 1. From the main cell at row 1, column 0, that spans two rows
    // and two columns, four cells.
    QCOMPARE(table->tableModel()->numSelectedCells(), 4);
}

void TestPromptFamilies::filterListOrderAndAnswers()
{
    Fixture f;
    // Eight rows and six columns, so that row 7 and column 5, used by the filters below, exist.
    TableView* table = f.open("a,b,c,d,e,f\n1,2,3,4,5,6\n7,8,9,0,1,2\n3,4,5,6,7,8\n4,5,6,7,8,9\n5,6,7,8,9,0\n6,7,8,9,0,1\n7,8,9,0,1,2\n");
    QVERIFY(table);

    // Without filters (the command is then disabled) the list holds the add option alone.
    QVERIFY(f.window->onViewEditFiltersPrompt());
    QCOMPARE(promptText(f.window), QStringLiteral("Edit Filter:"));
    QCOMPARE(shownOptions(f.window->launcher()), QStringList{QStringLiteral("Add new filter")});
    f.window->closeLauncher();

    // Puts a filter into the table's list directly, without going through the prompt that this
    // test is about.
    const auto addFilter = [&](Range location, const QString& pattern) {
        FilterData filter;
        filter.location = location;
        filter.pattern = pattern;
        table->includeFilterInList(filter);
    };
    // Added out of order on purpose: column 5, row 7, column 2. The list below comes out as
    // columns before rows, each by number.
    addFilter(Range(5, RangeKind::Column, IndexRaw), QStringLiteral("x"));
    addFilter(Range(7, RangeKind::Row, IndexRaw), QStringLiteral("a|b"));
    addFilter(Range(2, RangeKind::Column, IndexRaw), QStringLiteral("<b>&lt;"));
    const std::vector<OptionData> options = f.window->populateFilterOptionsList(table->tableModel()->getFilters());
    QCOMPARE(options.size(), std::size_t(3));
    QCOMPARE(options[0].text, QStringLiteral("Column 2: &lt;b&gt;&lt;"));
    // The response joins location and pattern with "|". Only the first one separates, so the
    // pattern a|b survives in "Row 7|a|b". The label is written for display, with angle brackets
    // as entities, while the response keeps the pattern as it was entered.
    QCOMPARE(options[0].response, QStringLiteral("Column 2|<b>&lt;"));
    QCOMPARE(options[1].text, QStringLiteral("Column 5: x"));
    QCOMPARE(options[2].response, QStringLiteral("Row 7|a|b"));

    // The highlighted option's line is highlighted; choosing it edits that filter below a
    // breadcrumb, with the whole pattern, "|" included.
    QVERIFY(command("View/Edit Filter(s)")(f.window));
    // The three filters and the add option, which populateFilterOptionsList() itself does not
    // include.
    QCOMPARE(shownOptions(f.window->launcher()).size(), 4);
    QCOMPARE(table->tableModel()->getHighlightedRanges().ranges.size(), std::size_t(1));
    // The first option, Column 2, is highlighted when the list opens, so the highlighted range is
    // a column.
    QCOMPARE(table->tableModel()->getHighlightedRanges().ranges.front().kind, RangeKind::Column);
    typeInPrompt(f.window, QStringLiteral("Row 7"));
    QCOMPARE(promptText(f.window), QStringLiteral("Edit Filter for Row 7:"));
    QCOMPARE(f.window->launcher()->promptEditor()->text(), QStringLiteral("a|b"));
    QCOMPARE(crumbsShown(f.window).size(), 1);
    QCOMPARE(crumbsShown(f.window).first()->promptText(), QStringLiteral("Edit Filter:"));
    QTest::mouseClick(crumbsShown(f.window).first(), Qt::LeftButton);
    QCOMPARE(promptText(f.window), QStringLiteral("Edit Filter:"));

    // Typed text that names no filter line changes nothing and opens no step.
    typeInPrompt(f.window, QStringLiteral("zzz"));
    QCOMPARE(promptText(f.window), QString());
    QVERIFY(crumbsShown(f.window).isEmpty());
    QCOMPARE(table->tableModel()->getFilters().size(), std::size_t(3));

    // The add option goes on to the prompt that adds a filter.
    QVERIFY(command("View/Edit Filter(s)")(f.window));
    typeInPrompt(f.window, QStringLiteral("Add new"));
    QCOMPARE(promptText(f.window), QStringLiteral("Column or Row to Filter:"));
    // Leaving the list must take its highlight along, or the filter's line would stay marked under
    // a prompt that has nothing to do with it.
    QVERIFY(table->tableModel()->getHighlightedRanges().ranges.empty());
}

void TestPromptFamilies::filterListWithLettersAndHiddenColumn()
{
    Fixture f;
    TableView* table = f.open("a,b,c,d\n1,2,3,4\n");
    QVERIFY(table);
    Settings settings = f.window->windowSettings();
    settings.setBool(SettingId::RepresentColumnsAsLetters, true);
    // The changed copy goes to this table only; the window's own settings keep their value.
    table->processSettings(settings);

    // Location texts read back to the same place: Column C becomes column 2, Row abc row 0,
    // and an empty text names nothing.
    QCOMPARE(f.window->stringToCellData(QStringLiteral("Column C")).col1, 2);
    QCOMPARE(f.window->stringToCellData(QStringLiteral("Row abc")).row1, 0);
    QCOMPARE(f.window->stringToCellData(QString()).kind, RangeKind::All);

    // Raw column 1 hidden: the letters name the shown columns, so "Column C" is raw column 3.
    FilterData left;
    left.location = Range(2, RangeKind::Column, IndexRaw);
    left.pattern = QStringLiteral("3");
    table->includeFilterInList(left);
    // Starts as a copy, so both the location and the pattern have to be replaced for it to be a
    // second filter.
    FilterData right = left;
    right.location = Range(3, RangeKind::Column, IndexRaw);
    right.pattern = QStringLiteral("4");
    table->includeFilterInList(right);
    // Cells of column 1 in both rows; hiding the selected columns then takes out the whole column.
    selectCells(table, 0, 1, 1, 1);
    table->hideSelectedCols();
    QVERIFY(command("View/Edit Filter(s)")(f.window));
    // Raw columns 0, 2 and 3 are left and are shown as A, B and C. The filter on raw column 2 is
    // therefore listed as B and the one on raw column 3 as C.
    QCOMPARE(shownOptions(f.window->launcher()), (QStringList{"Column B: 3", "Column C: 4", "Add new filter"}));
    typeInPrompt(f.window, QStringLiteral("Column C"));
    QCOMPARE(promptText(f.window), QStringLiteral("Edit Filter for Column C:"));
    // Proves the way back from letter to column: taken as a raw column, C would be 2 and the line
    // would hold 3, the other filter's pattern.
    QCOMPARE(f.window->launcher()->promptEditor()->text(), QStringLiteral("4"));
}

QTEST_MAIN(TestPromptFamilies)
#include "test_prompt_families.moc"
