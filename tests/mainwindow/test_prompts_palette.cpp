/*
 * Tests the command palette and the prompts around it on a real main window, with files written by
 * a fixture. Most tests open a prompt through a window method or slot, answer it by typing and
 * pressing Enter or by handing the launcher an option's text, then check the table, the undo stack
 * or the next prompt. What the palette should list is worked out from the window's own command
 * table and context, so the comparison follows the commands as they change. Preview tests call the
 * window's highlight functions directly, but need a prompt on screen to read its feedback label. A
 * launcher may outlive its answer until the event loop runs, which is why several checks retry.
 */
#include "support/FakeTranslator.h"
#include "support/ModalAnswerer.h"
#include "view/Launcher.h"
#include "view/OptionListWidget.h"
#include "view/PrevOptionWidget.h"
#include "window_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

#include <climits>
#include <functional>

using windowtest::WindowFixture;

namespace {

// A table file of rows × cols cells named "r<row>c<col>".
QByteArray namedCells(int rows, int cols)
{
    // For 2 rows and 2 cols the result is "r0c0,r0c1\nr1c0,r1c1\n". Since a cell's text holds its
    // own zero-based position, a test can tell from the text which raw cell it is looking at.
    QByteArray bytes;
    for (int r = 0; r < rows; ++r) {
        // The comma goes before each cell but the first, so a row has no trailing delimiter that
        // would read as an extra empty column.
        for (int c = 0; c < cols; ++c)
            bytes += (c ? "," : "") + QByteArray("r") + QByteArray::number(r) + "c" + QByteArray::number(c);
        bytes += "\n";
    }
    return bytes;
}

// Gives the options in list order, which lets callers compare order as well as content. Without a
// launcher or an option list the result is empty, so a caller comparing two lists should also make
// sure that something is listed.
QStringList optionTexts(Launcher* launcher)
{
    QStringList texts;
    OptionListWidget* list = launcher ? launcher->optionList() : nullptr;
    for (int i = 0; list && i < list->optionCount(); ++i)
        texts << list->rowOfOption(i)->text();
    return texts;
}

// The two pills of the option with that text, "value|shortcut".
QString optionPills(Launcher* launcher, const QString& text)
{
    OptionListWidget* list = launcher ? launcher->optionList() : nullptr;
    for (int i = 0; list && i < list->optionCount(); ++i) {
        OptionWidget* row = list->rowOfOption(i);
        if (row->text() != text)
            continue;
        // A row may not have its labels yet, and the pills can be read only once they are built.
        if (!row->labelsBuilt())
            row->buildLabels();
        // A missing pill reads as empty text, so ",|" means the value "," without a shortcut and
        // "|ctrl+s" a shortcut without a value.
        const QString value = row->firstPillLabel() ? row->firstPillLabel()->text() : QString();
        const QString shortcut = row->secondPillLabel() ? row->secondPillLabel()->text() : QString();
        return value + QLatin1Char('|') + shortcut;
    }
    // Holds no bar, unlike a found option's result, so a misspelt option name shows up plainly in
    // the failed comparison.
    return QStringLiteral("(no such option)");
}

// The palette names of the listed commands (all of the table when empty) that pass the
// availability test and the listing flag in the window's current context.
QStringList expectedNames(MainWindow* window, const QStringList& names = QStringList())
{
    QStringList expected;
    const Commands& commands = window->windowCommands();
    // Both tests must pass. The context is read afresh for each command, so the result depends on
    // when this helper is called: with the palette open, the context includes the LauncherOpen
    // flag.
    const auto offer = [&](const Command& command) {
        if (command.showInCommandLauncher && command.isAvailable(window->context()))
            expected << window->makeCommandLauncherName(command);
    };
    if (names.isEmpty()) {
        for (const Command& command : commands.commands)
            offer(command);
    } else {
        // Keeps the order of the given names rather than that of the command table, because the
        // smaller palettes have an order of their own.
        for (const QString& name : names)
            offer(commands.at(name));
    }
    return expected;
}

// Types the text into the open prompt and presses Enter.
void typePromptAnswer(MainWindow* window, const QString& text)
{
    // A failed check leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on. The prompt must already be open when this is called.
    Launcher* launcher = window->launcher();
    QVERIFY(launcher);
    QTest::keyClicks(launcher->promptEditor(), text);
    // Enter answers with the option selected after filtering, or with the typed text when no
    // option is left. Typing part of a name is therefore enough to choose a command.
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
}

QList<PrevOptionWidget*> shownBreadcrumbs(MainWindow* window)
{
    QList<PrevOptionWidget*> shown;
    // isHidden() looks at the widget's own state. isVisible() would also be false when a parent is
    // not shown, and would make the breadcrumbs disappear from this list in an unshown window.
    for (PrevOptionWidget* crumb : window->currentPane()->findChildren<PrevOptionWidget*>())
        if (!crumb->isHidden())
            shown << crumb;
    return shown;
}

// Switches column naming between numbers and letters. The changed settings are handed to the
// active table, so a test opens its file before calling this.
void setLetters(MainWindow* window, bool on)
{
    Settings settings = window->windowSettings();
    settings.setBool(40, on);
    window->activeTable()->processSettings(settings);
}

} // namespace

// Each test builds its own WindowFixture, so tables, settings and open prompts do not carry over
// and the tests can run in any order or alone.
class TestPromptsPalette : public QObject
{
    Q_OBJECT

private slots:
    void paletteListsTheAvailableCommands();
    void paletteEndsEditingAndLeavesOutReadOnlyExclusions();
    void palettePillsShowValuesAndShortcuts();
    void typingPartOfANameRunsTheCommand();
    void typingPartOfANameSortsTheSelectedColumn();
    void answerThatNamesNoCommandRunsNothing();
    // A slot ending in _data fills the rows for the test of the same name, which then runs once
    // per row.
    void subPalettesListTheirCommands_data();
    void subPalettesListTheirCommands();
    void subPaletteAnswerRunsTheChosenCommand();
    void commandNamesInPrompts();
    void breadcrumbsGoBack();
    void escapeRestoresTheScrollPositionOfItsOwnPrompt();
    void pagingMovesThroughThePaletteNotTheTable();
    void filterLocationTexts_data();
    void filterLocationTexts();
    void goToColumnAnswers_data();
    void goToColumnAnswers();
    void lettersNameTheVisibleColumn();
    void cellPreviews();
    void lineAndColumnPreviews();
    void reloadWithDelimiter();
    void saveParameterPrompts();
    void reloadWithEncodingAndStandard();
};

void TestPromptsPalette::paletteListsTheAvailableCommands()
{
    WindowFixture f;
    // An untitled table, then a file on disk: the listed commands follow the context.
    QVERIFY(f.window->onCommandLauncher());
    QCOMPARE(f.window->launcher()->promptLabel()->text(), QStringLiteral("Command:"));
    const QStringList untitled = optionTexts(f.window->launcher());
    // Compares the whole list, so a missing, additional or misplaced command fails. The two
    // contains checks below pin one command on each side, in case the expected list were wrong in
    // the same way as the palette.
    QCOMPARE(untitled, expectedNames(f.window));
    QVERIFY(!untitled.contains(QStringLiteral("File/Reload: Reload File")));
    QVERIFY(untitled.contains(QStringLiteral("File: New File")));
    // The palette's own command is not offered in it.
    QVERIFY(!untitled.contains(QStringLiteral("Tools: Command Launcher")));
    // Closed before the file is opened, so the next palette is built from the new context and not
    // left over from the untitled table.
    f.window->closeLauncher();

    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), "x,y\n1,2\n")}));
    // The closed prompt leaves once its launcher is gone.
    QTRY_VERIFY(!(f.window->context() & LauncherOpen));
    const Context before = f.window->context();
    QVERIFY(f.window->onCommandLauncher());
    const QStringList on_disk = optionTexts(f.window->launcher());
    QVERIFY(on_disk.contains(QStringLiteral("File/Reload: Reload File")));
    QVERIFY(f.window->context() & LauncherOpen);
    // Tested against the context before the palette's own prompt flag.
    QVERIFY(!(before & LauncherOpen));
    // Built from the saved context instead of through expectedNames(), which would read the
    // context with the second palette's LauncherOpen flag already set.
    QCOMPARE(on_disk, [&] {
        QStringList expected;
        for (const Command& command : f.window->windowCommands().commands)
            if (command.showInCommandLauncher && command.isAvailable(before))
                expected << f.window->makeCommandLauncherName(command);
        return expected;
    }());
}

void TestPromptsPalette::paletteEndsEditingAndLeavesOutReadOnlyExclusions()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), "x,y\n1,2\n")}));
    // Opening the palette has to end this edit before the commands are tested. Otherwise the
    // Editing flag would still be set and "Stop Editing" would be offered for an edit that is
    // over.
    f.active()->editMainCell();
    QVERIFY(f.active()->isEditing());
    QVERIFY(f.window->context() & Editing);
    QVERIFY(f.window->onCommandLauncher());
    QVERIFY(!f.active()->isEditing());
    const QStringList listed = optionTexts(f.window->launcher());
    QVERIFY(!listed.contains(QStringLiteral("Edit: Stop Editing")));
    QCOMPARE(listed, expectedNames(f.window));
    f.window->closeLauncher();

    // The reload commands differ in read-only mode: plain reload drops out of the list, while
    // reload with a delimiter stays. The two checks at the end hold that difference fixed.
    f.active()->setReadOnly(true, true);
    QVERIFY(f.window->context() & ReadOnly);
    QVERIFY(f.window->onCommandLauncher());
    const QStringList read_only = optionTexts(f.window->launcher());
    QCOMPARE(read_only, expectedNames(f.window));
    QVERIFY(!read_only.contains(QStringLiteral("File/Reload: Reload File")));
    QVERIFY(read_only.contains(QStringLiteral("File/Reload: Reload File with Delimiter")));
}

void TestPromptsPalette::palettePillsShowValuesAndShortcuts()
{
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), "x,y\n1,2\n")}));
    QVERIFY(f.window->onCommandLauncher());
    Launcher* palette = f.window->launcher();
    // A per-file setting shows the table's value, a global one the window's, and every
    // command its stored shortcut specification.
    QCOMPARE(optionPills(palette, QStringLiteral("File/Reload: Reload File with Delimiter")), QStringLiteral(",|"));
    // Nothing stands after the bar, as this command has a value to show but no shortcut. Save File
    // below is the opposite case.
    QCOMPARE(optionPills(palette, QStringLiteral("Edit: Set Minimum File Size for Read-Only Mode Query (MB)")),
             QStringLiteral("100|"));
    QCOMPARE(optionPills(palette, QStringLiteral("File: Save File")), QStringLiteral("|ctrl+s"));
    f.window->closeLauncher();

    // The pills are read when a palette is built, so the delimiter is changed between two palettes
    // and the second must show ";" where the first showed ",".
    f.active()->setDelimiter(QStringLiteral(";"), QStringLiteral(";"), false);
    QVERIFY(f.window->onCommandLauncher());
    QCOMPARE(optionPills(f.window->launcher(), QStringLiteral("File/Reload: Reload File with Delimiter")),
             QStringLiteral(";|"));
}

void TestPromptsPalette::typingPartOfANameRunsTheCommand()
{
    WindowFixture f;
    // Counted beforehand and compared as a difference, so the test does not depend on how many
    // tables the window starts with.
    const int tables = f.tableCount();
    QVERIFY(f.window->onCommandLauncher());
    // The selected option of the filtered list answers, not the typed text.
    typePromptAnswer(f.window, QStringLiteral("new fil"));
    QCOMPARE(f.tableCount(), tables + 1);
    // The new table is there at once, but the launcher goes away only after the event loop has
    // run, hence the retry.
    QTRY_VERIFY(!f.window->launcher());
}

void TestPromptsPalette::typingPartOfANameSortsTheSelectedColumn()
{
    WindowFixture f;
    // Looks the slot up by signature in the window's meta-object, so the test is skipped instead
    // of failing where the command has nothing to run.
    if (f.window->metaObject()->indexOfSlot("commandSortSelectedColumnAscending()") < 0)
        QSKIP("the sort commands' slots are not in this tree yet");
    // Row 0 is the header row, which stays in place.
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), "n,t\n3,c\n1,a\n2,b\n")}));
    // Any cell of column 0 would do, since the command sorts by the selected cell's column. This
    // one lies below the header.
    f.active()->selectRange(Range(1, 0, IndexModel));
    QVERIFY(f.window->onCommandLauncher());
    typePromptAnswer(f.window, QStringLiteral("sort selected column - asc"));
    // The data rows 3,c then 1,a then 2,b must become 1,a then 2,b then 3,c. The last check reads
    // "c" in column 1 of row 3, which proves that whole rows moved and not just the cells of the
    // sorted column.
    QTRY_COMPARE(windowtest::cell(f.active(), 1, 0), QStringLiteral("1"));
    QCOMPARE(windowtest::cell(f.active(), 0, 0), QStringLiteral("n"));
    QCOMPARE(windowtest::cell(f.active(), 2, 0), QStringLiteral("2"));
    QCOMPARE(windowtest::cell(f.active(), 3, 1), QStringLiteral("c"));
}

void TestPromptsPalette::answerThatNamesNoCommandRunsNothing()
{
    WindowFixture f;
    f.window->show();
    const int tables = f.tableCount();
    QVERIFY(f.window->onCommandLauncher());
    // Typing that filters every option away answers with the typed text, which names nothing;
    // the prompt is gone all the same.
    typePromptAnswer(f.window, QStringLiteral("qqqzzzxxx"));
    QTRY_VERIFY(!f.window->launcher());
    QCOMPARE(f.tableCount(), tables);
    QVERIFY(!(f.window->context() & LauncherOpen));
    // Calls the handler directly with an empty answer and with a name that matches no command.
    // Both must return false and leave the number of tables alone.
    QVERIFY(!f.window->onCommandLauncherResponseReceived(QString()));
    QVERIFY(!f.window->onCommandLauncherResponseReceived(QStringLiteral("File: New File (old wording)")));
    QCOMPARE(f.tableCount(), tables);
}

void TestPromptsPalette::subPalettesListTheirCommands_data()
{
    // The names are keys of the command table, without the menu path in front, and stand in the
    // order the palette should show them. Commands that are not available on the test's file stay
    // in the list here and are dropped by expectedNames().
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("delimiter") << "onDelimiterOptionsPrompt"
                               << "Delimiter Commands:"
                               << QStringList{"Reload File with Delimiter", "Set Delimiter for File Save"};
    QTest::newRow("encoding") << "onEncodingOptionsPrompt"
                              << "Encoding Commands:"
                              << QStringList{"Reload File with Encoding", "Set Encoding for File Save"};
    QTest::newRow("file mode") << "onFileModeOptionsPrompt"
                               << "File Mode Commands:"
                               << QStringList{"Toggle Read-Only",
                                              "Set Minimum File Size for Read-Only Mode Query (MB)"};
    QTest::newRow("filters") << "onFiltersOptionsPrompt"
                             << "Filter Commands:"
                             << QStringList{"View/Edit Filter(s)",
                                            "Remove Individual Filter(s)",
                                            "Remove All Filters",
                                            "Add Filter",
                                            "Add Filter with Regular Expressions",
                                            "Filter Selected Row",
                                            "Filter Selected Column",
                                            "Filter Selected Row(s) with Selected Cell Contents",
                                            "Filter Selected Column(s) with Selected Cell Contents",
                                            "Filter Selected Row with Regular Expressions",
                                            "Filter Selected Column with Regular Expressions",
                                            "Select Values in Selected Column to Filter"};
    QTest::newRow("table dimensions") << "onTableDimensionsOptionsPrompt"
                                      << "Table Dimensions Commands:"
                                      << QStringList{"Remove Extraneous Rows and Columns",
                                                     "Set Minimum Number of Table Rows",
                                                     "Set Minimum Number of Table Columns", "Set Number of Buffer Rows",
                                                     "Set Number of Buffer Columns"};
}

void TestPromptsPalette::subPalettesListTheirCommands()
{
    QFETCH(QString, slot);
    QFETCH(QString, prompt);
    QFETCH(QStringList, names);
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), "x,y\n1,2\n")}));
    bool opened = false;
    // Invoked by name so that one test body serves all rows. Window and test live in the same
    // thread, so the default connection is a direct call and the returned bool can be read
    // immediately.
    QVERIFY(QMetaObject::invokeMethod(f.window, slot.toLatin1().constData(), Q_RETURN_ARG(bool, opened)));
    QVERIFY(opened);
    QCOMPARE(f.window->launcher()->promptLabel()->text(), prompt);
    const QStringList listed = optionTexts(f.window->launcher());
    QCOMPARE(listed, expectedNames(f.window, names));
    // Two empty lists would compare equal above, so this check is what proves that the palette
    // offers something.
    QVERIFY(!listed.isEmpty());
    if (slot == QLatin1String("onFiltersOptionsPrompt")) {
        // Without filters the commands that need one are left out; the order stays.
        QCOMPARE(listed.first(), QStringLiteral("Data/Filter: Add Filter"));
        QVERIFY(!listed.contains(QStringLiteral("Data/Filter: View/Edit Filter(s)")));
    }
    if (slot == QLatin1String("onTableDimensionsOptionsPrompt")) {
        // Reads the values of untouched settings, 50 rows and 2 buffer columns, before one of them
        // is changed below.
        QCOMPARE(optionPills(f.window->launcher(), QStringLiteral("View/Table Size: Set Minimum Number of Table Rows")),
                 QStringLiteral("50|"));
        QCOMPARE(optionPills(f.window->launcher(), QStringLiteral("View/Table Size: Set Number of Buffer Columns")),
                 QStringLiteral("2|"));
        // The chosen command opens its number prompt; the palette then shows the new value.
        f.window->launcher()->returnOptionResponseString(QStringLiteral("View/Table Size: Set Number of Buffer Rows"));
        QCOMPARE(f.window->launcher()->promptLabel()->text(), QStringLiteral("Number of Buffer Rows:"));
        typePromptAnswer(f.window, QStringLiteral("5"));
        // The palette has to be opened again, because the answer 5 was given in the number prompt
        // that replaced it. The pill must now read "5|".
        QVERIFY(f.window->onTableDimensionsOptionsPrompt());
        QCOMPARE(optionPills(f.window->launcher(), QStringLiteral("View/Table Size: Set Number of Buffer Rows")),
                 QStringLiteral("5|"));
    }
}

void TestPromptsPalette::subPaletteAnswerRunsTheChosenCommand()
{
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), "x,y\n1,2\n")}));
    QVERIFY(f.window->onDelimiterOptionsPrompt());
    // Hands over the option's full text as if it had been chosen. The command it names opens a
    // prompt of its own, so a launcher must be present again right after the answer.
    f.window->launcher()->returnOptionResponseString(QStringLiteral("File/Save Options: Set Delimiter for File Save"));
    QVERIFY(f.window->launcher());
    QCOMPARE(f.window->launcher()->promptLabel()->text(), QStringLiteral("Set Delimiter:"));
    typePromptAnswer(f.window, QStringLiteral(";"));
    QCOMPARE(f.active()->saveDelimiter(), QStringLiteral(";"));
    // The save delimiter is changed through an undo step, so one undo must bring back the comma.
    QVERIFY(f.active()->undoStack()->canUndo());
    f.active()->undoStack()->undo();
    QCOMPARE(f.active()->saveDelimiter(), QStringLiteral(","));

    // The status bar's line-ending field opens the line-ending prompt of the active table.
    QVERIFY(f.window->onLineEndingOptionsPrompt());
    QCOMPARE(f.window->launcher()->promptLabel()->text(), QStringLiteral("Set Line Ending:"));
    QCOMPARE(optionTexts(f.window->launcher()), (QStringList{"Windows (CR LF)", "Mac/Linux (LF)", "Record Separator"}));
}

void TestPromptsPalette::commandNamesInPrompts()
{
    WindowFixture f;
    // A reference into the window's table. The same Command objects are named again under the
    // different translators below, so the name must be made at each call and not stored with the
    // command.
    const Commands& commands = f.window->windowCommands();
    QCOMPARE(f.window->makeCommandLauncherName(commands.at(QStringLiteral("Sort Selected Column - Ascending"))),
             QStringLiteral("Data/Sort: Sort Selected Column - Ascending"));
    // Commands outside the menus are named alone.
    QCOMPARE(f.window->makeCommandLauncherName(commands.at(QStringLiteral("Close All Files Except Current"))),
             QStringLiteral("Close All Files Except Current"));
    QCOMPARE(f.window->makeCommandLauncherName(commands.at(QStringLiteral("Set Language"))),
             QStringLiteral("View: Set Language"));
    {
        // In German the language command can still be found by its English name.
        FakeTranslator german({{QStringLiteral("Commands|Set Language"), QStringLiteral("Sprache einstellen")},
                               {QStringLiteral("Commands|View"), QStringLiteral("Ansicht")}});
        const QString name = f.window->makeCommandLauncherName(commands.at(QStringLiteral("Set Language")));
        // The English name follows in parentheses and without its menu path. New File in the next
        // block gets no such addition, as its answer there is just "Datei: Neue Datei".
        QCOMPARE(name, QStringLiteral("Ansicht: Sprache einstellen (Set Language)"));
    }
    {
        // After a change of language an answer in the old wording names no command.
        FakeTranslator german({{QStringLiteral("Commands|New File"), QStringLiteral("Neue Datei")},
                               {QStringLiteral("Commands|File"), QStringLiteral("Datei")}});
        const int tables = f.tableCount();
        // The answer is matched against names made in the current language, so the English wording
        // fails although the command still exists. The German wording for the same command then
        // opens a table.
        QVERIFY(!f.window->onCommandLauncherResponseReceived(QStringLiteral("File: New File")));
        QCOMPARE(f.tableCount(), tables);
        QVERIFY(f.window->onCommandLauncherResponseReceived(QStringLiteral("Datei: Neue Datei")));
        QCOMPARE(f.tableCount(), tables + 1);
    }
    {
        // A translation's own mnemonic serves the menus; the palette names the command without it,
        // in both the Latin and the parenthesised East Asian form.
        FakeTranslator translated({{QStringLiteral("Commands|New File"), QStringLiteral("Neue &Datei")},
                                   {QStringLiteral("Commands|File"), QStringLiteral("&Datei")},
                                   {QStringLiteral("Commands|Save File"), QStringLiteral("ファイルを保存(&S)")}});
        // "&Datei" loses only its ampersand, while "(&S)" goes as a whole, since the letter in
        // parentheses is there just for the mnemonic.
        QCOMPARE(f.window->makeCommandLauncherName(commands.at(QStringLiteral("Save File"))),
                 QStringLiteral("Datei: ファイルを保存"));
        const int tables = f.tableCount();
        // The handler must strip mnemonics in the same way as the list does. If it compared with
        // "Neue &Datei", the option shown in the palette would name no command.
        QVERIFY(f.window->onCommandLauncherResponseReceived(QStringLiteral("Datei: Neue Datei")));
        QCOMPARE(f.tableCount(), tables + 1);
    }
}

void TestPromptsPalette::breadcrumbsGoBack()
{
    WindowFixture f;
    f.window->show();
    MainWindow* w = f.window;
    // Counts how often each step was opened, which tells a reopened first step apart from one that
    // merely stayed on screen.
    int opened[3] = {0, 0, 0};
    // Declared before it is assigned because the lambda calls itself through this variable. It is
    // captured by reference and so has to live as long as the prompts can respond, which here is
    // to the end of the test.
    std::function<void(int)> open_step;
    open_step = [&](int step) {
        ++opened[step];
        Launcher* launcher = w->makePrompt(QStringLiteral("Step %1:").arg(step + 1));
        // The launcher and the step number are captured by value, as they are local to this call
        // and would be gone when the response arrives. The window, the counters and open_step
        // outlast it and are taken by reference.
        QObject::connect(launcher, &Launcher::launcherResponseSignal, w, [&, launcher, step](QString text) {
            if (step == 2) {
                w->currentPane()->clearPrevOptionList();
                return;
            }
            // The breadcrumb is added before the next step opens and carries the callback that
            // reopens this step. Going back runs that callback, so a chain of prompts only has to
            // say how each step is opened.
            w->addBreadcrumb(launcher, text, [&, step] { open_step(step); });
            open_step(step + 1);
        });
        w->showPrompt(launcher);
    };

    open_step(0);
    typePromptAnswer(w, QStringLiteral("a"));
    // Left without a modifier stays in the step; Ctrl+Left goes back to the first step.
    QTest::keyClick(w->launcher()->promptEditor(), Qt::Key_Left);
    QCOMPARE(w->launcher()->promptLabel()->text(), QStringLiteral("Step 2:"));
    QCOMPARE(shownBreadcrumbs(w).size(), 1);
    QCOMPARE(shownBreadcrumbs(w).first()->promptText(), QStringLiteral("Step 1:"));
    QCOMPARE(shownBreadcrumbs(w).first()->responseText(), QStringLiteral("a"));
    QTest::keyClick(w->launcher()->promptEditor(), Qt::Key_Left, Qt::ControlModifier);
    // The count goes from 1 to 2: once for the first opening and once for Ctrl+Left. The
    // breadcrumb must be gone as well, since the step it stood for is the open one again.
    QCOMPARE(opened[0], 2);
    QCOMPARE(w->launcher()->promptLabel()->text(), QStringLiteral("Step 1:"));
    QVERIFY(shownBreadcrumbs(w).isEmpty());

    // Three steps: clicking the first breadcrumb removes both and reopens the first step.
    typePromptAnswer(w, QStringLiteral("a"));
    typePromptAnswer(w, QStringLiteral("b"));
    QCOMPARE(w->launcher()->promptLabel()->text(), QStringLiteral("Step 3:"));
    const QList<PrevOptionWidget*> crumbs = shownBreadcrumbs(w);
    QCOMPARE(crumbs.size(), 2);
    // Finds the first step's breadcrumb by its text, so the test does not rely on the order in
    // which the child widgets are found.
    PrevOptionWidget* first = crumbs.first()->promptText() == QLatin1String("Step 1:") ? crumbs.first() : crumbs.last();
    QTest::mouseClick(first, Qt::LeftButton);
    // Clicking the older breadcrumb jumps over the second step, so the first step opens for the
    // third time and the later breadcrumb disappears together with the one clicked.
    QCOMPARE(opened[0], 3);
    QCOMPARE(w->launcher()->promptLabel()->text(), QStringLiteral("Step 1:"));
    QVERIFY(shownBreadcrumbs(w).isEmpty());

    // The last step clears the breadcrumbs before it acts.
    typePromptAnswer(w, QStringLiteral("a"));
    typePromptAnswer(w, QStringLiteral("b"));
    typePromptAnswer(w, QStringLiteral("c"));
    QVERIFY(shownBreadcrumbs(w).isEmpty());
    QTRY_VERIFY(!w->launcher());
}

void TestPromptsPalette::escapeRestoresTheScrollPositionOfItsOwnPrompt()
{
    WindowFixture f;
    f.window->show();
    // The window must be laid out on screen before the scroll bar has a usable range; without it
    // the preview might have nowhere to scroll.
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("tall.csv"), namedCells(400, 3))}));
    QScrollBar* bar = f.active()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    // A prompt that keeps the position: its preview scrolls, Escape scrolls back.
    Launcher* go = f.window->makePrompt(QStringLiteral("Go to Cell:"));
    go->showFeedbackLabel();
    // Saves the position that Escape returns to. It has to happen before anything is typed,
    // because the preview scrolls with the first edit and would make the saved position the wrong
    // one.
    f.active()->saveScrollPosition();
    QObject::connect(go, &Launcher::promptEditedSignal, f.window, &MainWindow::highlightRangeFromUserResponse);
    f.window->showPrompt(go);
    // Each keystroke updates the preview, so the table scrolls and highlights while the prompt is
    // still unanswered. Closing the launcher must undo both.
    QTest::keyClicks(go->promptEditor(), QStringLiteral("300"));
    QVERIFY(bar->value() > 0);
    QVERIFY(!f.active()->tableModel()->getHighlightedRanges().ranges.empty());
    f.window->closeLauncher();
    QCOMPARE(bar->value(), 0);
    QVERIFY(f.active()->tableModel()->getHighlightedRanges().ranges.empty());

    // Answered, it leaves the table where it is; a later prompt's Escape does not jump back.
    go = f.window->makePrompt(QStringLiteral("Go to Cell:"));
    go->showFeedbackLabel();
    f.active()->saveScrollPosition();
    QObject::connect(go, &Launcher::promptEditedSignal, f.window, &MainWindow::highlightRangeFromUserResponse);
    f.window->showPrompt(go);
    QTest::keyClicks(go->promptEditor(), QStringLiteral("300"));
    // Taken after the preview has scrolled. Enter keeps this position and must also discard the
    // saved one; if that stayed behind, closing the unrelated palette below would jump back to the
    // top.
    const int scrolled = bar->value();
    QTest::keyClick(go->promptEditor(), Qt::Key_Return);
    QVERIFY(f.window->onCommandLauncher());
    f.window->closeLauncher();
    QCOMPARE(bar->value(), scrolled);
}

// PgUp and PgDown are also the window's shortcuts of "Go Up/Down One Screen": in the
// palette they move its list five options, and the table behind keeps its main cell.
void TestPromptsPalette::pagingMovesThroughThePaletteNotTheTable()
{
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("tall.csv"), namedCells(400, 3))}));
    f.window->show();
    // Shortcuts and keyboard focus work only in an active window, so the test waits for activation
    // before sending keys.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window));
    TableView* table = f.active();
    const QAction* down = f.window->windowCommands().at(QStringLiteral("Go Down One Screen")).action;
    // With the action disabled, the shortcut could not compete for the key and the test would
    // prove nothing.
    QVERIFY(down->isEnabled());
    QCOMPARE(table->tableModel()->getMainCell().row1, 0);

    QVERIFY(f.window->onCommandLauncher());
    Launcher* launcher = f.window->launcher();
    QLineEdit* editor = launcher->promptEditor();
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    OptionListWidget* list = launcher->optionList();
    QCOMPARE(list->selectedIndex(), 0);
    QTest::keyClick(editor, Qt::Key_PageDown);
    QTest::keyClick(editor, Qt::Key_PageDown);
    // Two pages of five options lead from 0 to 10. One page back gives 5, and Down moves a single
    // option to 6.
    QCOMPARE(list->selectedIndex(), 10);
    QTest::keyClick(editor, Qt::Key_PageUp);
    QCOMPARE(list->selectedIndex(), 5);
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(list->selectedIndex(), 6);
    // The main cell still being in row 0 shows that none of the keys reached the table, and the
    // unchanged launcher pointer that none of them closed or replaced the palette.
    QCOMPARE(table->tableModel()->getMainCell().row1, 0);
    QCOMPARE(f.window->launcher(), launcher);

    // Without the palette the keys page the table as before.
    f.window->closeLauncher();
    QTest::keyClick(table, Qt::Key_PageDown);
    QVERIFY(table->tableModel()->getMainCell().row1 > 0);
}

void TestPromptsPalette::filterLocationTexts_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    // Cells and blocks have no location text; whole rows and columns do. Letters count from A for
    // column 0, so column 3 becomes D, while rows keep their number in both modes.
    QTest::newRow("cell") << Range(1, 1, IndexRaw) << false << "";
    QTest::newRow("block") << Range(1, 1, 3, 3, IndexRaw) << false << "";
    QTest::newRow("row") << Range(4, RangeKind::Row, IndexRaw) << false << "Row 4";
    QTest::newRow("column") << Range(3, RangeKind::Column, IndexRaw) << false << "Column 3";
    QTest::newRow("column letters") << Range(3, RangeKind::Column, IndexRaw) << true << "Column D";
    QTest::newRow("row letters") << Range(4, RangeKind::Row, IndexRaw) << true << "Row 4";
}

void TestPromptsPalette::filterLocationTexts()
{
    QFETCH(Range, range);
    QFETCH(bool, letters);
    QFETCH(QString, text);
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), namedCells(6, 6))}));
    setLetters(f.window, letters);
    QCOMPARE(f.window->cellDataToString(range), text);
    if (text.isEmpty()) {
        // Empty text reads back as the whole table and not as the cell or block it came from, so
        // the round trip below is left out for these rows.
        QCOMPARE(f.window->stringToCellData(text).kind, int(RangeKind::All));
        return;
    }
    // The text reads back as the same location, in header numbers.
    const Range back = f.window->stringToCellData(text);
    QCOMPARE(back.kind, range.kind);
    // The range went in with raw numbers and comes back with header numbers. The plain comparison
    // below is valid because the numbering starts at 0 and no column is hidden, so both give the
    // same number.
    QCOMPARE(back.index_type, int(IndexHeader));
    QCOMPARE(range.kind == RangeKind::Row ? back.row1 : back.col1,
             range.kind == RangeKind::Row ? range.row1 : range.col1);

    FilterData filter;
    filter.location = range;
    // The pattern contains the separator itself. In "Row 4|a|b" the location is "Row 4" and the
    // rest, with its second bar, belongs to the pattern, so a reader has to split at the first bar
    // only.
    filter.pattern = QStringLiteral("a|b");
    QCOMPARE(f.window->getFilterResponseString(filter), text + QStringLiteral("|a|b"));
    // The response highlights the location it names.
    f.window->highlightRangeFromFilterString(text + QStringLiteral("|a|b"));
    const RangeVector& highlights = f.active()->tableModel()->getHighlightedRanges();
    QCOMPARE(int(highlights.ranges.size()), 1);
    QCOMPARE(highlights.ranges.front().kind, range.kind);
    // Text that names no location must also clear the highlight left by the previous call,
    // otherwise a stale row or column would remain marked.
    f.window->highlightRangeFromFilterString(QStringLiteral("Add new filter"));
    QVERIFY(f.active()->tableModel()->getHighlightedRanges().ranges.empty());
}

void TestPromptsPalette::goToColumnAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<int>("hidden_before");
    QTest::addColumn<int>("column");
    // The text before the colon is read as a number with its grouping comma removed. 1234 is
    // returned although the table has only 40 columns, so a caller cannot take the result for an
    // existing column.
    QTest::newRow("grouped number") << "1,234: Amount" << false << 0 << 1234;
    QTest::newRow("plain") << " 12 " << false << 0 << 12;
    QTest::newRow("no number") << "Amount" << false << 0 << INT_MIN;
    // With A as 0, Z is 25, AA is 26 and AB is 27. Hidden columns are skipped in the lettering, so
    // with two of them before it the same letters mean column 29.
    QTest::newRow("letters") << "AB: Name" << true << 0 << 27;
    QTest::newRow("letters, two hidden before") << "AB: Name" << true << 2 << 29;
    // ZZ would be position 26 * 26 + 25 = 701, far beyond the 40 columns, and gives INT_MIN, the
    // value that stands for no column. Unlike numbers, letters are limited to the table.
    QTest::newRow("letters past the table") << "ZZ" << true << 0 << INT_MIN;
}

void TestPromptsPalette::goToColumnAnswers()
{
    QFETCH(QString, text);
    QFETCH(bool, letters);
    QFETCH(int, hidden_before);
    QFETCH(int, column);
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("wide.csv"), namedCells(3, 40))}));
    setLetters(f.window, letters);
    if (hidden_before > 0) {
        std::vector<int> hidden;
        // Hides columns from 3 on, so two hidden columns are 3 and 4. Both lie before AB, which is
        // what shifts its result.
        for (int c = 0; c < hidden_before; ++c)
            hidden.push_back(3 + c);
        f.active()->tableModel()->setHiddenCols(hidden, true);
    }
    QCOMPARE(f.window->getColUserFromGoToColResponseStr(text), column);
}

void TestPromptsPalette::lettersNameTheVisibleColumn()
{
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), namedCells(4, 5))}));
    // Numbering from 1 and a hidden first column are set together, so that raw number, header
    // number and visible position all differ and a mix-up between them shows.
    f.active()->setFirstColIndex(1, false);
    f.active()->tableModel()->setHiddenCols({0}, true);
    setLetters(f.window, true);
    // "A" is the first visible column: raw column 1, whose header number is 1 with letters.
    const Range location = f.window->stringToCellData(QStringLiteral("Column A"));
    QCOMPARE(location.kind, int(RangeKind::Column));
    QCOMPARE(location.col1, 1);
    QCOMPARE(f.window->cellDataToString(Range(1, RangeKind::Column, IndexRaw)), QStringLiteral("Column A"));
    // A hidden column has no visible position, hence no letters.
    QCOMPARE(f.window->cellDataToString(Range(0, RangeKind::Column, IndexRaw)), QString());
    // The example in the instructions follows the naming mode, A8 with letters and c8 with
    // numbers, so the user is not shown a form that the prompt would read differently.
    QVERIFY(f.window->getCellInputInstructions().contains(QStringLiteral("<b>A8</b>")));
    setLetters(f.window, false);
    QVERIFY(f.window->getCellInputInstructions().contains(QStringLiteral("<b>c8</b>")));
    QVERIFY(f.window->getCellInputInstructions().startsWith(QStringLiteral("Examples:<br>• ")));
}

void TestPromptsPalette::cellPreviews()
{
    WindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), namedCells(60, 12))}));
    TableView* table = f.active();
    // Row numbers now begin at 1 while columns still begin at 0. Typed rows are therefore one
    // higher than the raw rows checked below, and typed columns are equal to them.
    table->setFirstRowIndex(1, false);
    table->selectRange(Range(2, 1, IndexModel));
    QCOMPARE(table->tableModel()->getMainCell().row1, 2);

    // Go to Cell: 25 with first row number 1 is raw row 24, so the selection moves by 22 rows.
    Launcher* go = f.window->makePrompt(QStringLiteral("Go to Cell:"));
    go->showFeedbackLabel();
    f.window->showPrompt(go);
    // The function is called directly, without a signal from the prompt. The shown prompt is
    // needed all the same, since its feedback label receives the text.
    QVERIFY(f.window->highlightRangeFromUserResponse(QStringLiteral("25")));
    RangeVector highlights = table->tableModel()->getHighlightedRanges();
    QCOMPARE(int(highlights.ranges.size()), 1);
    QCOMPARE(highlights.ranges.front().row1, 24);
    // Only a row was typed, so the column stays that of the main cell. The feedback names the row
    // by its header number, 25, not by raw row 24.
    QCOMPARE(highlights.ranges.front().col1, 1);
    QCOMPARE(go->feedbackLabel()->text(), QStringLiteral("Row 25"));
    QVERIFY(f.window->highlightRangeFromUserResponse(QStringLiteral("nothing here")));
    QVERIFY(table->tableModel()->getHighlightedRanges().ranges.empty());
    QCOMPARE(go->feedbackLabel()->text(), QStringLiteral("(No cell selected)"));

    // Select From Main Cell To: c8 reaches up to the first raw row in column 8, as one block.
    QVERIFY(f.window->highlightFromMainCellToUserResponse(QStringLiteral("c8")));
    highlights = table->tableModel()->getHighlightedRanges();
    QCOMPARE(int(highlights.ranges.size()), 1);
    const Range block = highlights.ranges.front();
    // The main cell is at row 2, column 1 and the target at row 0, column 8. The corners come out
    // in ascending order although the target lies above, giving rows 0 to 2 and columns 1 to 8.
    QCOMPARE(block.row1, 0);
    QCOMPARE(block.col1, 1);
    QCOMPARE(block.row2, 2);
    QCOMPARE(block.col2, 8);
    f.window->closeLauncher();
}

void TestPromptsPalette::lineAndColumnPreviews()
{
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), namedCells(10, 6))}));
    TableView* table = f.active();
    // One prompt serves the row, column and highlight checks alike, because the functions write to
    // the open launcher's feedback label whatever its prompt line says.
    Launcher* move = f.window->makePrompt(QStringLiteral("Move Above Row:"));
    move->showFeedbackLabel();
    f.window->showPrompt(move);

    QVERIFY(f.window->highlightRowLineFromUserResponse(QStringLiteral("4")));
    QCOMPARE(move->feedbackLabel()->text(), QStringLiteral("Row 4"));
    QCOMPARE(table->rowLines(), std::vector<int>{4});
    // An answer that names no row takes the earlier line away, so the table does not keep pointing
    // at a place the text no longer names.
    QVERIFY(f.window->highlightRowLineFromUserResponse(QStringLiteral("x")));
    QVERIFY(table->rowLines().empty());

    QVERIFY(f.window->highlightColLineFromUserResponse(QStringLiteral("3")));
    QCOMPARE(move->feedbackLabel()->text(), QStringLiteral("Column 3"));
    QCOMPARE(table->colLines(), std::vector<int>{3});
    setLetters(f.window, true);
    // With raw column 0 hidden, A is raw column 1, B is 2 and C is 3. Lines are kept as model
    // columns, which leave out hidden ones, so B draws its line at 1.
    table->tableModel()->setHiddenCols({0}, true);
    QVERIFY(f.window->highlightColLineFromUserResponse(QStringLiteral("b")));
    // Letters name the visible position: B is raw column 2 now, model column 1.
    QCOMPARE(table->colLines(), std::vector<int>{1});
    QCOMPARE(move->feedbackLabel()->text(), QStringLiteral("Column B"));

    // Go to Column by Name: the whole column is highlighted; an empty answer clears first.
    QVERIFY(f.window->highlightColFromUserResponse(QStringLiteral("C: r0c3")));
    const RangeVector& highlights = table->tableModel()->getHighlightedRanges();
    QCOMPARE(int(highlights.ranges.size()), 1);
    QCOMPARE(highlights.ranges.front().kind, int(RangeKind::Column));
    // The highlight for C holds 3, the raw number, where a line would hold the model number. The
    // text after the colon is the column's header cell and plays no part in the lookup.
    QCOMPARE(highlights.ranges.front().col1, 3);
    QVERIFY(f.window->highlightColFromUserResponse(QString()));
    QVERIFY(table->tableModel()->getHighlightedRanges().ranges.empty());

    // Escape takes back lines and highlights.
    QVERIFY(f.window->highlightColFromUserResponse(QStringLiteral("C")));
    f.window->closeLauncher();
    QVERIFY(table->colLines().empty());
    QVERIFY(table->tableModel()->getHighlightedRanges().ranges.empty());
}

void TestPromptsPalette::reloadWithDelimiter()
{
    WindowFixture f;
    const QString path = f.write(QStringLiteral("semi.tsv"), "a;b;c\n1;2;3\n");
    QVERIFY(f.window->openFiles({path}));
    TableView* table = f.active();
    // The file separates its fields with semicolons, which are not taken as the delimiter on
    // opening, so the whole line is one column. This is the state the reload has to change.
    QCOMPARE(table->tableModel()->columnCountModel(), 1);

    QVERIFY(f.window->commandReloadFileWithDelimiter());
    QCOMPARE(f.window->launcher()->promptLabel()->text(), QStringLiteral("Set Delimiter:"));
    QVERIFY(f.window->launcher()->descriptionLabel()->text().contains(QStringLiteral("limited to one ASCII")));
    {
        // Two characters are refused with a message, and the prompt asks again.
        support::ModalAnswerer answers;
        // The answer is queued before Enter is pressed, because the message box blocks inside the
        // key press and the test could not click it afterwards.
        answers.button(QStringLiteral("OK"));
        typePromptAnswer(f.window, QStringLiteral("ab"));
        // Makes sure the message really appeared and was closed. The launcher checked next is the
        // prompt asking again after the refusal.
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    }
    QVERIFY(f.window->launcher());
    QCOMPARE(f.window->launcher()->promptLabel()->text(), QStringLiteral("Set Delimiter:"));
    typePromptAnswer(f.window, QStringLiteral(";"));
    // The reload may finish after the answer returns, so the column count is retried; the
    // delimiter and the cell are read once it has reached 3.
    QTRY_COMPARE(table->tableModel()->columnCountModel(), 3);
    QCOMPARE(table->openDelimiter(), QStringLiteral(";"));
    QCOMPARE(windowtest::cell(table, 1, 2), QStringLiteral("3"));
    // A path that belongs to no open table is refused with false, and no prompt is opened for it.
    QVERIFY(!f.window->commandReloadFileWithDelimiter(f.dir.filePath(QStringLiteral("not-open.csv"))));
}

void TestPromptsPalette::saveParameterPrompts()
{
    WindowFixture f;
    QVERIFY(f.window->openFiles({f.write(QStringLiteral("a.csv"), "x,y\n1,2\n")}));
    TableView* table = f.active();
    const LineEndingType ending = table->lineEnding();

    QVERIFY(f.window->commandSetLineEndingForFileSave());
    // Picks whichever ending the table does not have, so the answer is a real change and leaves an
    // undo step whatever the file was opened with.
    const LineEndingType chosen = ending == LineEndingType::LF ? LineEndingType::CRLF : LineEndingType::LF;
    f.window->launcher()->returnOptionResponseString(chosen == LineEndingType::LF ? QStringLiteral("Mac/Linux (LF)")
                                                                                  : QStringLiteral("Windows (CR LF)"));
    QCOMPARE(table->lineEnding(), chosen);
    table->undoStack()->undo();
    QCOMPARE(table->lineEnding(), ending);

    QVERIFY(f.window->commandSetEncodingForFileSave());
    QCOMPARE(f.window->launcher()->promptLabel()->text(), QStringLiteral("Set Encoding:"));
    QVERIFY(optionTexts(f.window->launcher()).contains(encodingToText(EncodingType::UTF16LE)));
    f.window->launcher()->returnOptionResponseString(encodingToText(EncodingType::UTF16LE));
    QCOMPARE(table->encoding(), EncodingType::UTF16LE);

    QVERIFY(f.window->commandSetParsingStandardForFileSave());
    QCOMPARE(optionTexts(f.window->launcher()),
             (QStringList{"RFC 4180", "Delimiter Only", "All Quotes", "Sparse Quotes"}));
    f.window->launcher()->returnOptionResponseString(QStringLiteral("Sparse Quotes"));
    QCOMPARE(table->parsingStandard(), ParsingStandard::SPARSE_QUOTES);

    // Answers that name no option change nothing.
    const int steps = table->undoStack()->count();
    QVERIFY(f.window->commandSetParsingStandardForFileSave());
    f.window->launcher()->returnOptionResponseString(QStringLiteral("Quotes Everywhere"));
    QVERIFY(f.window->commandSetLineEndingForFileSave());
    f.window->launcher()->returnOptionResponseString(QStringLiteral("sideways"));
    QCOMPARE(table->undoStack()->count(), steps);

    // A prompt opened for one table answers for that table, even when another became current.
    QVERIFY(f.window->commandSetDelimiterForFileSave());
    // A new table becomes current while the first table's prompt is still open. The prompt
    // therefore has to remember its table from the moment it was opened instead of asking for the
    // active one on Enter.
    QVERIFY(f.window->commandNewFile());
    TableView* other = f.active();
    QVERIFY(other != table);
    typePromptAnswer(f.window, QStringLiteral("tab"));
    // The word "tab" is accepted as an answer and stored as the tab character. The new table keeps
    // its comma, which shows that the answer did not go to the current table.
    QCOMPARE(table->saveDelimiter(), QStringLiteral("\t"));
    QCOMPARE(other->saveDelimiter(), QStringLiteral(","));
}

void TestPromptsPalette::reloadWithEncodingAndStandard()
{
    WindowFixture f;
    // The quoted comma makes the parsing standards distinguishable: read with quotes, the first
    // line has the two fields a,b and c; split at every delimiter, it has three.
    const QString path = f.write(QStringLiteral("q.csv"), "\"a,b\",c\n1,2\n");
    QVERIFY(f.window->openFiles({path}));
    TableView* table = f.active();
    QCOMPARE(table->tableModel()->columnCountModel(), 2);

    QVERIFY(f.window->commandReloadFileWithParsingStandard());
    QCOMPARE(f.window->launcher()->promptLabel()->text(), QStringLiteral("Select a Parsing Option:"));
    f.window->launcher()->returnOptionResponseString(QStringLiteral("Delimiter Only"));
    QTRY_COMPARE(table->tableModel()->columnCountModel(), 3);
    QCOMPARE(table->parsingStandard(), ParsingStandard::DELIMITER_ONLY);

    QVERIFY(f.window->commandReloadFileWithEncoding());
    f.window->launcher()->returnOptionResponseString(encodingToText(EncodingType::ISO_8859_1));
    QTRY_COMPARE(table->encoding(), EncodingType::ISO_8859_1);
    // An unknown encoding leaves the table as it is.
    QVERIFY(f.window->commandReloadFileWithEncoding());
    // The answer is compared with an encoding the table did not start the test by choosing, so a
    // fallback to some default would be noticed as well as a wrong conversion.
    f.window->launcher()->returnOptionResponseString(QStringLiteral("Klingon-8"));
    QCOMPARE(table->encoding(), EncodingType::ISO_8859_1);
}

// Creates the QApplication and runs the test class; the moc output below is needed because the
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestPromptsPalette)
#include "test_prompts_palette.moc"
