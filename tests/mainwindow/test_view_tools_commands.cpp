/*
 * Drives the window's view, header, size, tools, help and preference commands against a real
 * MainWindow and reads the outcome from the table, the settings registry or the open prompt. A
 * test writes small CSV files or grids through a fixture, runs a command either by its slot or by
 * its action name, and then compares state. Where a command asks something, emitPromptAnswer plays
 * the user by sending the launcher's response signal, and ModalAnswerer presses the button of the
 * message box that a refusal brings up. Addresses that commands would open go to ToolsUrlCatcher
 * instead of the desktop, so their order and content can be compared.
 */
#include "support/ModalAnswerer.h"
#include "view/Launcher.h"
#include "widgets/Toast.h"
#include "window_helpers.h"

#include <QDesktopServices>
#include <QUrl>
#include <QtTest>

using namespace windowtest;

namespace {

// Answers the window's open prompt as the launcher would.
void emitPromptAnswer(MainWindow* window, const QString& answer)
{
    // The launcher is fetched anew for each answer, because a refused or chained answer replaces
    // the prompt and a pointer kept from the previous step could refer to the old one.
    Launcher* launcher = window->launcher();
    // A failed QVERIFY here returns from this helper only: the failure is recorded, but the
    // calling test goes on with its next line.
    QVERIFY(launcher);
    // The checks that follow calls to this helper read the result straight away, so they count on
    // the window handling the signal before emit returns.
    emit launcher->launcherResponseSignal(answer);
}

} // namespace

// Records the addresses handed to the system's handler.
class ToolsUrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival, which makerPages compares as a whole; it clears the list before
    // checking that nothing more arrives.
    QList<QUrl> urls;

public slots:
    // QDesktopServices invokes this by its name, given as the string "open", so it has to stay a
    // slot taking one QUrl; renaming it would still compile but catch nothing.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the test
// of the same name, which then runs once per row. Each test builds its own window fixture, so
// tables and prompts do not carry over; the default locale and the URL handlers are process-wide
// and are set explicitly.
class TestViewToolsCommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. A fixed US English locale keeps decimal answers
    // such as "2.5" and the expected English texts independent of the machine's locale.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Every command of these menus has its slot on the window.
    void slotsOfTheseMenus()
    {
        WindowFixture f;
        // A command is picked if its category is listed here, if its name is in the second list,
        // or if it belongs to Tools and is not in the third list. The third list limits only the
        // Tools rule.
        const QStringList categories = {"View/Grid Size", "View/Headers", "View/Table Size",
                                        "Help",           "Preferences",  "Contact Us"};
        const QStringList others = {"Print",
                                    "Import from JSON or XML",
                                    "Export to JSON or XML",
                                    "Export to PDF",
                                    "Merge Files",
                                    "Split File",
                                    "Toggle Enable Check for Updates",
                                    "Toggle Detect Imported File Type Upon Opening File"};
        const QStringList later = {"Command Launcher", "Add CLI Command",    "Edit CLI Command",
                                   "Run CLI Command",  "Remove CLI Command", "Duplicate CLI Command"};
        int checked = 0;
        const Commands& commands = f.window->windowCommands();
        // Walks the whole registry by index; memberAt and slotSignature must agree on that index,
        // as the signature looked up is taken to belong to the command just classified.
        for (int i = 0; i < Commands::Count; ++i) {
            const Command& command = commands.memberAt(i);
            const bool mine = categories.contains(command.category) || others.contains(command.name) ||
                              (command.category == "Tools" && !later.contains(command.name));
            if (!mine)
                continue;
            // Counted once per command, even if it meets more than one of the conditions.
            ++checked;
            const char* signature = Commands::slotSignature(i);
            // indexOfSlot gives -1 when the meta-object has no slot with exactly this signature,
            // and the signature is printed as the failure message.
            QVERIFY2(f.window->metaObject()->indexOfSlot(signature) >= 0, signature);
        }
        // The total of 62 guards the selection itself: if a category or a command were renamed,
        // the loop would skip it silently and still pass without this count. Adding a command to
        // one of these groups means raising the sum.
        QCOMPARE(checked, 8 + 13 + 4 + 6 + 5 + 4 + 8 + 14);
    }

    // "Set Headers to Selected Cell" with the main cell in the third visible row and second
    // visible column gives 3 header rows and 2 header columns; the removals clear them.
    void headersFromTheMainCell()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "a,b,c\n1,2,3\n4,5,6\n7,8,9\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        // Row 1 is hidden to show that it still counts: the main cell at model row 2 gives 2 + 1 =
        // 3 header rows, and model column 1 gives 2 header columns.
        table->tableModel()->setHiddenRows({1}, true);
        table->selectRange(Range(2, 1, IndexModel));
        QVERIFY(f.window->commandSetHeadersToSelectedCell());
        QCOMPARE(table->numberOfHeaderRows(), 3);
        QCOMPARE(table->numberOfHeaderCols(), 2);
        QVERIFY(f.window->commandRemoveHeaderColumns());
        QCOMPARE(table->numberOfHeaderRows(), 3);
        QCOMPARE(table->numberOfHeaderCols(), 0);
        // The selection has not moved since the first command, so column 1 again gives 2 header
        // columns after the removal.
        QVERIFY(f.window->commandSetHeaderColumnsToSelectedColumn());
        QCOMPARE(table->numberOfHeaderCols(), 2);
        QVERIFY(f.window->commandRemoveAllHeaders());
        QCOMPARE(table->numberOfHeaderRows(), 0);
        QCOMPARE(table->numberOfHeaderCols(), 0);
        // A path with no open table makes the command return false instead of falling back to the
        // active table.
        QVERIFY(!f.window->commandRemoveAllHeaders(f.dir.filePath("not-open.csv")));
    }

    // Each header command through its action, from the main cell in the third row and second
    // column of a table with one header row and one header column.
    void headerFamilies_data()
    {
        // The test starts from 1 header row and 1 header column, so a 1 in these columns means
        // that the command must leave that direction alone, while 3, 2 and 0 are values it has to
        // set.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::newRow("header rows to the selected row") << "Set Header Rows to Selected Row" << 3 << 1;
        QTest::newRow("header columns to the selected column") << "Set Header Columns to Selected Column" << 1 << 2;
        QTest::newRow("headers to the selected cell") << "Set Headers to Selected Cell" << 3 << 2;
        QTest::newRow("remove header rows") << "Remove Header Rows" << 0 << 1;
        QTest::newRow("remove header columns") << "Remove Header Columns" << 1 << 0;
        QTest::newRow("remove all headers") << "Remove All Headers" << 0 << 0;
    }

    // Runs the command by its name, so that the action's connection to its slot is tested along
    // with the effect.
    void headerFamilies()
    {
        QFETCH(QString, command);
        QFETCH(int, rows);
        QFETCH(int, cols);
        // In the grid text "|" ends a row and "," separates cells, giving 4 rows of 3 columns; the
        // last argument is the starting number of header rows.
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b,c|d,e,f|g,h,i|j,k,l"), 1);
        f.view->setNumberOfHeaderCols(1, true);
        f.view->selectRange(Range(2, 1, IndexModel));
        QVERIFY(f.run(command));
        QCOMPARE(f.view->numberOfHeaderRows(), rows);
        QCOMPARE(f.view->numberOfHeaderCols(), cols);
    }

    // Each toggle of the View menus through its action flips its own setting, of the table
    // (per table) or of the window, and leaves every other one of these settings as it was.
    void togglesFlipTheirSetting_data()
    {
        // The perTable flag says where the setting lives: true is read from the table's file
        // settings, false from the window's settings. A row added here needs its setting in the
        // matching list of the test below, or the position of the expected change cannot be found.
        QTest::addColumn<QString>("command");
        QTest::addColumn<SettingId>("setting");
        QTest::addColumn<bool>("perTable");
        QTest::newRow("auto-fit row height") << "Toggle Auto-Fit Row Height" << SettingId::AutoFitRowHeight << true;
        QTest::newRow("auto-fit column width") << "Toggle Auto-Fit Column Width" << SettingId::AutoFitColumnWidth
                                               << true;
        QTest::newRow("highlight header rows") << "Toggle Highlight Header Rows" << SettingId::HighlightHeaderRows
                                               << true;
        QTest::newRow("highlight header columns") << "Toggle Highlight Header Columns"
                                                  << SettingId::HighlightHeaderColumns << true;
        QTest::newRow("freeze header rows") << "Toggle Freeze Header Rows" << SettingId::FreezeHeaderRows << true;
        QTest::newRow("freeze header columns") << "Toggle Freeze Header Columns" << SettingId::FreezeHeaderColumns
                                               << true;
        QTest::newRow("row labels") << "Toggle Show Row Labels" << SettingId::ShowRowLabels << false;
        QTest::newRow("column labels") << "Toggle Show Column Labels" << SettingId::ShowColumnLabels << false;
        QTest::newRow("columns as letters") << "Toggle Represent Columns as Letters"
                                            << SettingId::RepresentColumnsAsLetters << false;
        QTest::newRow("shade rows") << "Toggle Shade Every Other Row" << SettingId::ShadeEveryOtherRow << false;
        QTest::newRow("shade columns") << "Toggle Shade Every Other Column" << SettingId::ShadeEveryOtherColumn
                                       << false;
        QTest::newRow("highlight the main cell's row") << "Toggle Highlight Main Selected Cell's Row"
                                                       << SettingId::HighlightMainSelectedCellsRow << false;
        QTest::newRow("highlight the main cell's column") << "Toggle Highlight Main Selected Cell's Column"
                                                          << SettingId::HighlightMainSelectedCellsColumn << false;
        QTest::newRow("snap to row") << "Toggle Snap to Row After Scrolling" << SettingId::SnapToRowAfterScrolling
                                     << false;
        QTest::newRow("snap to column") << "Toggle Snap to Column After Scrolling"
                                        << SettingId::SnapToColumnAfterScrolling << false;
        QTest::newRow("tab bar") << "Toggle Show Tab Bar" << SettingId::ShowTabBar << false;
        QTest::newRow("side bar") << "Toggle Show Side Bar" << SettingId::ShowSideBar << false;
        QTest::newRow("utilities panel") << "Toggle Show Utilities Panel" << SettingId::ShowUtilitiesPanel << false;
        QTest::newRow("editor pane") << "Toggle Show Editor Pane" << SettingId::ShowEditorPane << false;
        QTest::newRow("side bar open files") << "Toggle Show Side Bar Open Files" << SettingId::ShowSideBarOpenFiles
                                             << false;
        QTest::newRow("side bar folders") << "Toggle Show Side Bar Folders" << SettingId::ShowSideBarFolders << false;
    }

    // Takes a snapshot of all listed settings before the command, flips one entry in the copy and
    // expects the new snapshot to equal it. That catches a toggle that does nothing as well as one
    // that changes a neighbouring setting.
    void togglesFlipTheirSetting()
    {
        QFETCH(QString, command);
        QFETCH(SettingId, setting);
        QFETCH(bool, perTable);
        const QList<SettingId> table_settings{SettingId::AutoFitRowHeight,    SettingId::AutoFitColumnWidth,
                                              SettingId::HighlightHeaderRows, SettingId::HighlightHeaderColumns,
                                              SettingId::FreezeHeaderRows,    SettingId::FreezeHeaderColumns};
        const QList<SettingId> window_settings{
            SettingId::ShowRowLabels,           SettingId::ShowColumnLabels,
            SettingId::RepresentColumnsAsLetters, SettingId::ShadeEveryOtherRow,
            SettingId::ShadeEveryOtherColumn,   SettingId::HighlightMainSelectedCellsRow,
            SettingId::HighlightMainSelectedCellsColumn, SettingId::SnapToRowAfterScrolling,
            SettingId::SnapToColumnAfterScrolling, SettingId::ShowTabBar,
            SettingId::ShowSideBar,             SettingId::ShowUtilitiesPanel,
            SettingId::ShowEditorPane,          SettingId::ShowSideBarOpenFiles,
            SettingId::ShowSideBarFolders};
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d"), 1);
        // The order of the result matters: the 6 table settings come first and the window settings
        // after them, which is what the index computed below relies on.
        const auto values = [&] {
            QList<bool> out;
            for (SettingId id : table_settings)
                out << f.view->getFileSettings().getBool(id);
            for (SettingId id : window_settings)
                out << f.window->windowSettings().getBool(id);
            return out;
        };
        QList<bool> expected = values();
        // A window setting's place is shifted by the size of the table list: ShowColumnLabels is
        // at 1 in its own list and so at 6 + 1 = 7 in the snapshot.
        const qsizetype flipped = perTable ? table_settings.indexOf(setting)
                                           : table_settings.size() + window_settings.indexOf(setting);
        QVERIFY(flipped >= 0);
        expected[flipped] = !expected[flipped];
        QVERIFY(f.run(command));
        // Reads the snapshot again until it matches or time runs out, so a setting that is written
        // only once the event loop has run also passes.
        QTRY_COMPARE(values(), expected);
    }

    // Each number prompt of the View menus opens with its own question.
    void numberPromptsOfTheirCommands_data()
    {
        // The label is spelled out in each row because it cannot be derived from the command's
        // name: "Set Maximum Row Height for Auto-Fit", for instance, asks "Set Maximum Row
        // Height:".
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("label");
        QTest::newRow("selected row heights") << "Set Selected Row Height(s)" << "Set Selected Row Heights:";
        QTest::newRow("selected column widths") << "Set Selected Column Width(s)" << "Set Selected Column Widths:";
        QTest::newRow("default row height") << "Set Default Row Height" << "Set Default Row Height:";
        QTest::newRow("default column width") << "Set Default Column Width" << "Set Default Column Width:";
        QTest::newRow("maximum row height") << "Set Maximum Row Height for Auto-Fit" << "Set Maximum Row Height:";
        QTest::newRow("maximum column width") << "Set Maximum Column Width for Auto-Fit"
                                              << "Set Maximum Column Width:";
        QTest::newRow("header rows") << "Set Number of Header Rows" << "Number of Header Rows:";
        QTest::newRow("header columns") << "Set Number of Header Columns" << "Number of Header Columns:";
        QTest::newRow("minimum rows") << "Set Minimum Number of Table Rows" << "Minimum Number of Table Rows:";
        QTest::newRow("minimum columns") << "Set Minimum Number of Table Columns" << "Minimum Number of Table Columns:";
        QTest::newRow("buffer rows") << "Set Number of Buffer Rows" << "Number of Buffer Rows:";
        QTest::newRow("buffer columns") << "Set Number of Buffer Columns" << "Number of Buffer Columns:";
        QTest::newRow("first row index") << "Set First Row Index" << "First Row Index:";
        QTest::newRow("first column index") << "Set First Column Index" << "First Column Index:";
        QTest::newRow("text size") << "Set Text Size" << "Text Size (Whole Number):";
    }

    // Only the opening of the prompt is tested here; none is answered. What the answers do is
    // covered by numberPrompts.
    void numberPromptsOfTheirCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, label);
        GridFixture f(QStringLiteral("t.csv"), QStringLiteral("a,b|c,d"));
        QVERIFY(f.run(command));
        QCOMPARE(promptText(f.window), label);
    }

    // Per-table toggles change their target only.
    void perTableTogglesLeaveOtherTables()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "x,y\n1,2\n");
        const QString b = f.write("b.csv", "x,y\n3,4\n");
        QVERIFY(f.window->openFiles({a, b}));
        // Taken from b but also used as the starting value of a, which works because both files
        // are opened alike and start with the same setting. The comparison of the two tables after
        // the second toggle rests on the same equality.
        const bool before = f.table(b)->autoFitColWidth();
        QVERIFY(f.window->commandToggleAutoFitColumnWidth(a));
        QCOMPARE(f.table(a)->autoFitColWidth(), !before);
        QCOMPARE(f.table(b)->autoFitColWidth(), before);
        QVERIFY(f.window->commandToggleHighlightHeaderRows(a));
        QVERIFY(f.table(a)->highlightHeaderRows() != f.table(b)->highlightHeaderRows());
    }

    // Only the header rows frozen: both freeze; again: both thaw.
    void freezeRowsAndColumns()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x,y\n1,2\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        // The mixed state is the case of interest: flipping each direction separately would give
        // rows thawed and columns frozen, whereas the command must bring both to the same state.
        table->setFreezeHeaderRows(true, true);
        table->setFreezeHeaderCols(false, true);
        QVERIFY(f.window->commandToggleFreezeHeaderRowsAndColumns());
        QVERIFY(table->freezeHeaderRows() && table->freezeHeaderCols());
        QVERIFY(f.window->commandToggleFreezeHeaderRowsAndColumns());
        QVERIFY(!table->freezeHeaderRows() && !table->freezeHeaderCols());
    }

    // The number prompts: accepted answers take effect, refusals show their message and some
    // open the prompt again.
    void numberPrompts()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "x,y,z\n1,2,3\n4,5,6\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.table(path);
        support::ModalAnswerer answers;

        QVERIFY(f.window->commandSetNumberOfHeaderRows());
        // The press of OK is arranged before the answer is sent, since the message box comes up as
        // a reaction to that answer.
        answers.button("OK");
        emitPromptAnswer(f.window, "2.5");
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().last(), QString("Must be a whole number 0 or greater. |  [OK]"));
        // Asked again, with a new prompt.
        emitPromptAnswer(f.window, "3");
        // The command was not run a second time, so this value can only have arrived through the
        // prompt that the refusal opened again.
        QCOMPARE(table->numberOfHeaderRows(), 3);

        QVERIFY(f.window->commandSetDefaultColumnWidth());
        emitPromptAnswer(f.window, "120.7");
        // The fraction is cut off, not rounded: 120.7 is stored as 120 and not 121.
        QCOMPARE(f.window->windowSettings().getValueString(4), QString("120"));
        QVERIFY(f.window->commandSetDefaultColumnWidth());
        answers.button("OK");
        emitPromptAnswer(f.window, "0.9");
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        // 0.9 is above 0 and is still refused, in line with the cutting seen above, which would
        // leave 0. The check after this one shows that the refusal kept the earlier 120.
        QCOMPARE(answers.seen().last(), QString("Invalid column width. Enter a value greater than 0. |  [OK]"));
        QCOMPARE(f.window->windowSettings().getValueString(4), QString("120"));

        // Rounded half away from zero; a value under 1 is dropped without a word.
        table->selectRange(Range(0, 1, IndexModel));
        // Widens the one-cell selection at column 1 to the entire column, whose width is the one
        // read back below.
        table->selectEntireCols();
        QVERIFY(f.window->commandSetSelectedColumnWidths());
        emitPromptAnswer(f.window, "40.5");
        QCOMPARE(table->columnWidth(1), 41);
        QVERIFY(f.window->commandSetSelectedColumnWidths());
        emitPromptAnswer(f.window, "0.99");
        // The lower limit applies to the number as typed: rounded first, 0.99 would become 1 and
        // be accepted, but the width stays at 41.
        QCOMPARE(table->columnWidth(1), 41);

        // Zero is a valid number of buffer rows, while the minimum number of table rows right
        // after it starts at 1 and refuses the same answer.
        QVERIFY(f.window->commandSetNumberOfBufferRows());
        emitPromptAnswer(f.window, "0");
        QCOMPARE(f.window->windowSettings().getInt(31), 0);
        QVERIFY(f.window->commandSetMinimumNumberOfTableRows());
        answers.button("OK");
        emitPromptAnswer(f.window, "0");
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        QCOMPARE(answers.seen().last(), QString("Must be a whole number 1 or greater. |  [OK]"));
        // Sent without running the command again: this prompt, too, comes back after a refusal.
        emitPromptAnswer(f.window, "75");
        QCOMPARE(f.window->windowSettings().getInt(27), 75);

        QVERIFY(f.window->commandSetMaximumRowHeightForAutoFit());
        emitPromptAnswer(f.window, "64.9");
        // Heights for auto-fit are cut like the default width, 64.9 to 64, and the result is read
        // from the table and not from the window's settings.
        QCOMPARE(table->maxRowHeight(), 64);
        // No arranged button press may be left over, which would mean that an expected message box
        // never appeared.
        QVERIFY(answers.done());
    }

    // Help and contact pages open as https addresses of the maker's site, and only those.
    void makerPages()
    {
        WindowFixture f;
        ToolsUrlCatcher catcher;
        // All three schemes are caught, not just https, so that an address with the wrong scheme
        // shows up in the list and no test run opens a real browser or file manager.
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        ToolWindowHooks hooks;
        // The site address ends in a slash and the commands append their page to it, as in
        // "report-a-bug/".
        hooks.websiteUrl = "https://example.org/";
        hooks.configDirPath = f.dir.path();
        f.window->setToolWindowHooks(hooks);

        QVERIFY(f.window->commandReportABug());
        QVERIFY(f.window->commandDocumentation());
        QVERIFY(f.window->commandGeneralFeedbackQuestions());
        QVERIFY(f.window->commandOpenPreferenceFileFolder());
        QCOMPARE(catcher.urls,
                 (QList<QUrl>{QUrl("https://example.org/report-a-bug/"), QUrl("https://example.org/documentation/"),
                              QUrl("https://example.org/contact-us/"), QUrl::fromLocalFile(f.dir.path())}));
        QCOMPARE(catcher.urls.last().toString(), "file://" + f.dir.path());

        // A site that is not a web address is never handed on; the command reports that it
        // opened nothing.
        catcher.urls.clear();
        // The hooks are set again in each round because the window has to be told of the changed
        // site; changing the local struct alone is not relied upon.
        for (const QString& site : {QString("file:///etc"), QString("javascript:alert(1)"), QString()}) {
            hooks.websiteUrl = site;
            f.window->setToolWindowHooks(hooks);
            QVERIFY(!f.window->commandTakeASurvey());
        }
        QVERIFY(catcher.urls.isEmpty());
        // The user is told about the refusal by a toast in the current pane, besides the command's
        // false return value.
        QVERIFY(f.window->currentPane()->findChild<Toast*>());
        // The handlers are registered for the whole process and point to a local object, so they
        // are taken back before it goes out of scope.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("file");
    }

    // About and the update check do nothing visible in the window itself: they emit a signal,
    // counted here, for whoever owns the window to act on. The two toggles are checked through the
    // settings they flip.
    void helpSignalsAndToggles()
    {
        WindowFixture f;
        QSignalSpy about(f.window.data(), &MainWindow::aboutWindowSignal);
        QSignalSpy updates(f.window.data(), &MainWindow::checkForUpdatesSignal);
        QVERIFY(f.window->commandAbout());
        QVERIFY(f.window->commandCheckForUpdates());
        QCOMPARE(about.count(), 1);
        QCOMPARE(updates.count(), 1);

        // Both values are copied before the commands run, because the fixture's settings object
        // changes together with the window's and could not supply the old state afterwards.
        const bool check = f.settings.getBool(10);
        const bool detect = f.settings.getBool(8);
        QVERIFY(f.window->commandToggleEnableCheckForUpdates());
        QVERIFY(f.window->commandToggleDetectImportedFileTypeUponOpeningFile());
        QCOMPARE(f.window->windowSettings().getBool(10), !check);
        QCOMPARE(f.window->windowSettings().getBool(8), !detect);
        // Copies of a registry share its settings.
        QCOMPARE(f.settings.getBool(10), !check);
    }

    // Values of b.csv by key into a.csv, in new columns; one undo step takes them out again.
    void columnLookupChain()
    {
        WindowFixture f;
        const QString a = f.write("a.csv", "id,name\n1,x\n2,y\n3,z\n");
        const QString b = f.write("b.csv", "id,score,rank\n3,30,c\n1,10,a\n1,11,b\n");
        QVERIFY(f.window->openFiles({a, b}));
        // Starting from a makes the later check meaningful: b becomes active only because the
        // first answer names it, and the chain returns to a when that path is given.
        f.window->setActiveTable(f.table(a));
        QVERIFY(f.window->commandColumnLookup());
        emitPromptAnswer(f.window, b);
        QCOMPARE(f.active(), f.table(b));
        // Each answer opens the next prompt, so their order is fixed. For b, "0" picks the key
        // column and "*" takes its other columns; after the path of a, "0" picks the key column
        // there.
        emitPromptAnswer(f.window, "0");
        emitPromptAnswer(f.window, "*");
        emitPromptAnswer(f.window, a);
        QCOMPARE(f.active(), f.table(a));
        emitPromptAnswer(f.window, "0");
        emitPromptAnswer(f.window, "");
        emitPromptAnswer(f.window, "Insert new columns");
        TableView* table = f.table(a);
        // Two columns of its own plus score and rank from b; the key column of b is not copied a
        // second time.
        QCOMPARE(table->tableModel()->columnCountRaw(), 4);
        // The last source row of a key wins; header rows take part.
        const QStringList expected = {"id,score,rank,name", "1,11,b,x", "2,,,y", "3,30,c,z"};
        // Traced by key: 1 occurs twice in b, as 10,a and then 11,b, and gets 11,b; 2 does not
        // occur and gets empty cells; 3 gets 30,c although it comes first in b. The header "id"
        // matches "id" and brings the new column names. The new columns stand right after the key,
        // before name.
        for (int r = 0; r < 4; ++r) {
            QStringList row;
            for (int c = 0; c < 4; ++c)
                row << cell(table, r, c);
            QCOMPARE(row.join(','), expected[r]);
        }
        // A single undo has to remove both the inserted columns and their values, leaving the two
        // original columns with "x" back at column 1.
        table->undo(true);
        QCOMPARE(table->tableModel()->columnCountRaw(), 2);
        QCOMPARE(cell(table, 1, 1), QString("x"));

        // A path that opens no table ends the chain, with the reason.
        QVERIFY(f.window->commandColumnLookup());
        support::ModalAnswerer answers;
        answers.button("OK");
        emitPromptAnswer(f.window, f.dir.filePath("missing.csv"));
        QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
        // The failed path must leave nothing behind: no file is created on disk, and the number of
        // open tables stays at the two opened at the start.
        QVERIFY(!QFileInfo::exists(f.dir.filePath("missing.csv")));
        QCOMPARE(f.tableCount(), 2);
    }
};

// Supplies main() with an application object and runs the tests of this class. The moc output
// included after it is needed because the Q_OBJECT classes are defined in a source file and not in
// a header.
QTEST_MAIN(TestViewToolsCommands)
#include "test_view_tools_commands.moc"
