/*
 * Drives a real MainWindow through the events that Qt would send it and checks what it did. Each
 * test builds its own WindowFixture, sends key, mouse, drag, drop or theme-change events, and then
 * reads the window's context flags, prompt text, tables and signals. Several tests set a context
 * flag by hand instead of going through the user interface, so that only the reaction to that flag
 * is tested. The last group passes a MainWindowConfig in and out of the window. Application-wide
 * state, such as the dark-theme probe and the palette, is put back so that no test depends on the
 * one before it.
 */
#include "core/PlatformTheme.h"
#include "mainwindow/workspace/SideBar.h"
#include "panels/CliCommandsWidget.h"
#include "support/Files.h"
#include "view/Launcher.h"
#include "widgets/Toast.h"
#include "window_helpers.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QSplitter>
#include <QtTest>

using namespace windowtest;

namespace {

// Delivers the key straight to the window, whichever widget has the focus, and returns once it has
// been handled. A key event starts out accepted, so false means that the handling ignored it.
bool sendEscape(QWidget* window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    return press.isAccepted();
}

// The prompt line of the window's open prompt; empty without one.
bool has(MainWindow* window, Context flag)
{
    // True if at least one bit of the flag is set, so a mask of several flags would not require
    // all of them.
    return (window->context() & flag) != 0;
}

// A drag or a drop of these addresses (or of plain text when there are none).
QMimeData* dragData(const QList<QUrl>& urls)
{
    // The object has no parent and the drag events do not take it over. The caller owns it and
    // must keep it alive until the last event that uses it has been handled.
    auto* mime = new QMimeData;
    if (urls.isEmpty())
        mime->setText(QStringLiteral("a,b"));
    else
        mime->setUrls(urls);
    return mime;
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like a test plus _data fills the table of
// rows for that test, which then runs once per row and reads its values with QFETCH.
class TestWindowEvents : public QObject
{
    Q_OBJECT

private slots:
    // Text formatted through the default QLocale would otherwise depend on the machine that runs
    // the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after each test and each data row, even when a check failed and returned early, so a
    // probe set by the theme test does not reach later tests.
    void cleanup() { setSystemDarkThemeProbe({}); }

    // ---- Escape ----

    void escapeClosesThePrompt()
    {
        WindowFixture f;
        QVERIFY(f.window->onSetDefaultColumnWidthPrompt());
        QVERIFY(has(f.window, LauncherOpen) && has(f.window, Navigating));
        QPointer<Launcher> launcher = f.window->launcher();
        QVERIFY(sendEscape(f.window));
        // The QPointer turns null when the launcher is destroyed. The retrying check keeps the
        // event loop running, so a deferred deletion counts as well.
        QTRY_VERIFY(!launcher);
        QVERIFY(!has(f.window, LauncherOpen));
    }

    void escapeEndsTheCellEditWithAnUndoStep()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "a,b\n1,2\n");
        QVERIFY(f.window->openFiles({path}));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        TableView* table = f.active();
        table->startEditing(true, false);
        QVERIFY(has(f.window, Editing));
        auto* editor = qobject_cast<QLineEdit*>(table->currentEditor());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("z"));
        // Counted after the typing, so the one extra step checked below can only come from Escape.
        // Escape therefore commits the edit rather than dropping it: the cell ends up holding just
        // z.
        const int steps = table->undoStack()->count();
        QVERIFY(sendEscape(f.window));
        QVERIFY(!has(f.window, Editing));
        QCOMPARE(table->undoStack()->count(), steps + 1);
        QCOMPARE(cell(table, 0, 0), QStringLiteral("z"));
    }

    void escapeClosesTheFindBar()
    {
        WindowFixture f;
        // Only the flag is set and no bar is opened: the test covers how Escape answers the flag.
        f.window->addContext(FindReplaceOpen, true);
        QVERIFY(sendEscape(f.window));
        QVERIFY(!has(f.window, FindReplaceOpen));
    }

    void escapeKeepsOnlyTheMainCellOfWholeColumns()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "a,b\n1,2\n3,4\n");
        QVERIFY(f.window->openFiles({path}));
        TableView* table = f.active();
        table->selectCol(1);
        // Set by hand, as selectCol() is called on the table directly. Escape acts on this flag
        // and must also clear it.
        f.window->addContext(EntireLinesSelected, true);
        QVERIFY(sendEscape(f.window));
        QVERIFY(!has(f.window, EntireLinesSelected));
        const std::vector<Range> selection = table->tableModel()->getSelection().ranges;
        QCOMPARE(selection.size(), std::size_t(1));
        // Equal rows mean that the column has shrunk to a single cell. Which row it is in is left
        // open; only column 1 is required.
        QCOMPARE(selection.front().row1, selection.front().row2);
        QCOMPARE(selection.front().col1, 1);
        QCOMPARE(selection.front().col2, 1);
    }

    // The decision alone, for words the cases above do not reach.
    void escapeGoesOnWhenNothingIsOpen_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("accepted");
        // A mask of flags that must still be set after Escape. With 0 the last check compares 0
        // with 0 and asks nothing.
        QTest::addColumn<int>("unchanged");
        QTest::newRow("one cell, nothing open") << int(FileOpen | Navigating) << false << 0;
        // Editing a read-only table: the edit goes on and the key passes to the window.
        QTest::newRow("editing a read-only table") << int(FileOpen | Editing | ReadOnly) << false << int(Editing);
        // The read-only edit takes precedence here: Escape leaves the lines selected, although
        // without an edit it would clear this flag.
        QTest::newRow("lines selected while editing a read-only table")
            << int(FileOpen | Editing | ReadOnly | EntireLinesSelected) << false << int(EntireLinesSelected);
    }
    void escapeGoesOnWhenNothingIsOpen()
    {
        QFETCH(int, word);
        QFETCH(bool, accepted);
        QFETCH(int, unchanged);
        WindowFixture f;
        // Clears the flags that building the window has set, so that the row's word alone decides
        // what Escape finds.
        f.window->removeContext(Context(~0), false);
        f.window->addContext(Context(word), false);
        // The word exactly as given (the implied flags of adding it are not wanted here).
        QCOMPARE(int(f.window->context()) & word, word);
        QCOMPARE(sendEscape(f.window), accepted);
        QCOMPARE(int(f.window->context()) & unchanged, unchanged);
    }

    // ---- Status bar labels and CLI shortcuts ----

    void statusLabelsOpenTheirSubPalettes()
    {
        WindowFixture f;
        MainWindow* window = f.window;
        const MainWindow::StatusLabels& labels = window->statusLabels();
        const std::pair<QLabel*, const char*> presses[] = {
            {labels.fileMode, "File Mode Commands:"},   {labels.encoding, "Encoding Commands:"},
            {labels.lineEnding, "Set Line Ending:"},    {labels.delimiter, "Delimiter Commands:"},
            {labels.filters, "Filter Commands:"},       {labels.tableSize, "Table Dimensions Commands:"},
            {labels.stats, nullptr},                    {labels.mainCell, nullptr},
        };
        for (const auto& [label, prompt] : presses) {
            // Without this a prompt left by the previous label could satisfy the check. The two
            // labels with a null prompt must leave the text empty.
            window->closeLauncher();
            QTest::mousePress(label, Qt::LeftButton);
            QTest::mouseRelease(label, Qt::LeftButton);
            QCOMPARE(promptText(window), prompt ? QString::fromLatin1(prompt) : QString());
        }

        // A read-only table's size cannot be changed: its label opens nothing.
        window->activeTable()->setReadOnly(true, true);
        // The table is made active again before the check below, which looks at the window's own
        // ReadOnly flag and not at the table's.
        window->setActiveTable(window->activeTable());
        QVERIFY(window->context() & ReadOnly);
        window->closeLauncher();
        QTest::mousePress(labels.tableSize, Qt::LeftButton);
        QCOMPARE(promptText(window), QString());
        // The counterpart of the empty result above: on the same read-only table another label
        // still opens its prompt. The press alone is enough, as no release is sent.
        QTest::mousePress(labels.delimiter, Qt::LeftButton);
        QCOMPARE(promptText(window), QStringLiteral("Delimiter Commands:"));
    }

    // A CLI command's shortcut runs that command (here one without syntax, which says so) and
    // reaches nothing else; another shortcut of the same window works as usual.
    void cliShortcutRunsItsCommandOnly()
    {
        WindowFixture f;
        QVERIFY(f.window->openFiles({f.write("a.csv", "a,b\n1,2\n")}));
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        CliCommandsWidget* page = f.window->cliCommandsWidget();
        // The list is saved beside the program and shared by its tests: what is added goes again.
        QDir().mkpath(QFileInfo(page->filePath()).absolutePath());
        // Index of the first command added here. With two stored commands it is 2, the new one
        // gets index 2, and the guard removes index 2 until two are left.
        const int first_own = int(page->getCliCommands().size());
        // Runs on early returns from failed checks too. It is declared after the fixture and so
        // runs before the fixture is destroyed, while the page still exists.
        const auto take_own = qScopeGuard([page, first_own] {
            while (int(page->getCliCommands().size()) > first_own)
                page->removeCliCommand(first_own);
        });
        page->addCliCommand(CliCommand{QStringLiteral("empty"), QString(), QStringLiteral("Ctrl+Alt+1")});
        QShortcut* mapped = nullptr;
        // The page offers no handle to the shortcut it created, so it is found among the window's
        // children by its key sequence.
        for (QShortcut* shortcut : f.window->findChildren<QShortcut*>())
            if (shortcut->key() == QKeySequence(QStringLiteral("Ctrl+Alt+1")))
                mapped = shortcut;
        QVERIFY(mapped);
        auto* other = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+2")), f.window);
        QSignalSpy mapped_activated(mapped, &QShortcut::activated);
        QSignalSpy other_activated(other, &QShortcut::activated);

        QTest::keySequence(f.window, QKeySequence(QStringLiteral("Ctrl+Alt+1")));
        const QList<Toast*> toasts = f.window->currentPane()->findChildren<Toast*>();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first()->text(), QStringLiteral("The selected CLI command has no syntax."));
        // The toast shows that the command ran, yet the QShortcut has not emitted activated: the
        // key press was handled by another route and went no further.
        QCOMPARE(mapped_activated.count(), 0);
        QTest::keySequence(f.window, QKeySequence(QStringLiteral("Ctrl+Alt+2")));
        QCOMPARE(other_activated.count(), 1);
        // Still the one toast from before, so the second shortcut did not run the CLI command
        // again.
        QCOMPARE(f.window->currentPane()->findChildren<Toast*>().size(), 1);
    }

    // ---- Dragging and dropping ----

    void dragsOfferADropOnlyForLocalFiles_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain text") << QList<QUrl>() << false;
        QTest::newRow("web address") << QList<QUrl>({QUrl("https://example.org/a.csv")}) << false;
        QTest::newRow("local file") << QList<QUrl>({QUrl::fromLocalFile("/tmp/a.csv")}) << true;
        // One local file among the addresses is enough for the drag to be accepted.
        QTest::newRow("web address and local file")
            << QList<QUrl>({QUrl("https://example.org/a.csv"), QUrl::fromLocalFile("/tmp/a.csv")}) << true;
    }
    void dragsOfferADropOnlyForLocalFiles()
    {
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, accepted);
        WindowFixture f;
        std::unique_ptr<QMimeData> mime(dragData(urls));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        // Starting from not accepted, a true result can only come from the handling of the event.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(f.window, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
        // Qt passes a move on to the widget that accepted the entry, so a refused entry leaves the
        // move unaccepted as well.
        QDragMoveEvent move(QPoint(20, 20), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        move.setAccepted(false);
        QCoreApplication::sendEvent(f.window, &move);
        QCOMPARE(move.isAccepted(), accepted);
        // The drag ends; Qt forgets its target.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(f.window, &leave);
    }

    void droppingTwoFilesAndAFolder()
    {
        WindowFixture f;
        const QString first = f.write("first.csv", "a,b\n1,2\n");
        const QString second = f.write("second.tsv", "a\tb\n1\t2\n");
        QVERIFY(QDir(f.dir.path()).mkdir("folder"));
        const QString folder = f.dir.filePath("folder");
        // The second file is dropped ahead of the first, so the tab order checked below can come
        // neither from the names nor from the order of writing. The web address must add no table,
        // which leaves two.
        std::unique_ptr<QMimeData> mime(dragData({QUrl::fromLocalFile(second), QUrl::fromLocalFile(folder),
                                                  QUrl("https://example.org/x.csv"), QUrl::fromLocalFile(first)}));
        // Qt delivers a drop to the widget that accepted the drag's entry.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.window, &drop);
        QCOMPARE(f.window->sideBar()->folderPaths(), QStringList({QDir::cleanPath(folder)}));
        QCOMPARE(f.tableCount(), 2);
        QVERIFY(f.table(first) && f.table(second));
        // In drop order: the first dropped file is active, the next tab follows it.
        QCOMPARE(f.active(), f.table(second));
        QCOMPARE(f.tabTexts(), QStringList({"second.tsv", "first.csv"}));
    }

    // ---- Activation and the system theme ----

    void activationAnnouncesTheWindowAndFocusesTheTable()
    {
        WindowFixture f;
        // Created before the window is shown, so that no early signal is missed. Activation may be
        // announced more than once, hence the check for at least one.
        QSignalSpy focus_changed(f.window, &MainWindow::mainWindowFocusChangedSignal);
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        QTRY_VERIFY(focus_changed.count() >= 1);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.active()));
    }

    void systemThemeFollowsTheDesktop_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("restyled");
        QTest::newRow("system, theme change") << "System" << int(QEvent::ThemeChange) << true;
        QTest::newRow("system, palette change") << "System" << int(QEvent::PaletteChange) << true;
        QTest::newRow("named theme") << "Solarized Light" << int(QEvent::ThemeChange) << false;
    }
    void systemThemeFollowsTheDesktop()
    {
        QFETCH(QString, theme);
        QFETCH(int, event);
        QFETCH(bool, restyled);
        // The desktop counts as light while the window is built and the theme is set. Switching
        // the probe to dark later is then a real change for the window to find.
        setSystemDarkThemeProbe([] { return false; });
        WindowFixture f;
        f.settings.setTheme(Theme(theme));
        const QString before = f.settings.getTheme().name;
        // Created after setTheme(), so whatever that call announces is not counted.
        QSignalSpy announced(f.window, &MainWindow::setThemeSignal);

        setSystemDarkThemeProbe([] { return true; });
        const QPalette light = QGuiApplication::palette();
        QEvent change{QEvent::Type(event)};
        if (event == QEvent::PaletteChange) {
            // The desktop's palette turns dark; the window hears of it as a palette change.
            QPalette dark = light;
            dark.setColor(QPalette::Window, QColor(30, 30, 30));
            // Setting the application palette can itself notify widgets, in addition to the event
            // sent next. The window must still announce the new theme only once.
            QApplication::setPalette(dark);
            QCoreApplication::sendEvent(f.window, &change);
            // Restored before the checks, since a failing check returns at once and would leave
            // the dark palette to later tests.
            QApplication::setPalette(light);
        } else {
            QCoreApplication::sendEvent(f.window, &change);
        }
        QCOMPARE(announced.count(), restyled ? 1 : 0);
        // The stored choice keeps its name, so a followed desktop change does not replace System
        // with a named theme. Only its dark state and the announced colours differ.
        QCOMPARE(f.settings.getTheme().name, before);
        if (restyled) {
            QVERIFY(f.settings.getTheme().systemIsDark);
            QCOMPARE(announced.at(0).at(0).value<Theme>().StaticTextColor, Theme("Dark").StaticTextColor);
        }
        // The same mode again changes nothing.
        QCoreApplication::sendEvent(f.window, &change);
        QCOMPARE(announced.count(), restyled ? 1 : 0);
    }

    // ---- Window configuration ----

    void configurationRoundTrip()
    {
        WindowFixture f;
        QVERIFY(QDir(f.dir.path()).mkdir("folder"));
        MainWindowConfig config;
        // These three values are taken over only when their flags are set;
        // configurationWithoutItsFlagsKeepsTheWindowsValues() covers the opposite case.
        config.hasDefaultOpenFolderpath = config.hasRecentFilepathList = config.hasSidebarFolderpathList = true;
        config.defaultOpenFolderpath = f.dir.path();
        config.sidebarFolderpathList = {QDir::cleanPath(f.dir.filePath("folder"))};
        for (int i = 0; i < 60; ++i)
            config.recentFilepathList << f.dir.filePath(QStringLiteral("recent%1.csv").arg(i));
        config.sideBarShowWidth = 310;
        config.editorPaneShowHeight = 90;
        config.bottomPanelShowHeight = 120;
        config.showSideBarOpenFiles = false;
        config.useThousandsSeparator = false;
        config.excludeEmptyCells = true;
        config.importOptions.delimiter = QStringLiteral(";");
        config.openFilesAfterImport = false;
        config.printSettings.copies = 3;
        f.window->setConfig(config);
        f.window->setNormalGeometry(QRect(40, 50, 900, 600));

        // The window keeps all 60 recent files and reports the 50 most recent.
        QCOMPARE(f.window->recentFilepaths().size(), 60);
        const MainWindowConfig reported = f.window->getMainWindowConfig();
        // The front of the list is the most recent end: recent0.csv to recent49.csv are reported,
        // and recent50.csv to recent59.csv are left out.
        QCOMPARE(reported.recentFilepathList, config.recentFilepathList.mid(0, 50));
        QCOMPARE(reported.sidebarFolderpathList, config.sidebarFolderpathList);
        QCOMPARE(reported.defaultOpenFolderpath, config.defaultOpenFolderpath);
        QCOMPARE(reported.editorPaneShowHeight, 90);
        QCOMPARE(reported.bottomPanelShowHeight, 120);
        QVERIFY(!reported.showSideBarOpenFiles);
        QVERIFY(!reported.useThousandsSeparator && reported.excludeEmptyCells);
        QCOMPARE(reported.importOptions.delimiter, QStringLiteral(";"));
        QCOMPARE(reported.printSettings.copies, 3);

        // A new window given that configuration reports the same one.
        MainWindow second(f.settings, Commands(), defaultExtensions(), MainWindowConfig());
        second.resize(900, 600);
        second.setConfig(reported);
        // Never shown; it only turns the saved geometry bytes back into a rectangle, which can be
        // compared and handed to the second window.
        QWidget placed;
        QVERIFY(placed.restoreGeometry(reported.windowGeometry));
        second.setNormalGeometry(placed.geometry());
        QCOMPARE(placed.geometry(), QRect(40, 50, 900, 600));
        // Compares the whole configuration, including fields not checked one by one above. The 50
        // recent files given to the second window come back as the same 50.
        QCOMPARE(second.getMainWindowConfig(), reported);
    }

    void hiddenPanelsReportTheSizeTheyOpenWith()
    {
        WindowFixture f;
        f.settings.setBool(53, false);
        MainWindowConfig config;
        config.sideBarShowWidth = 280;
        config.bottomPanelShowHeight = 140;
        f.window->setConfig(config);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        auto* splitter = f.window->findChild<QSplitter*>();
        QVERIFY(splitter);
        // A hidden widget can keep a nonzero width, so the width is multiplied by its visibility:
        // the product is 0 when the side bar is hidden.
        QCOMPARE(f.window->sideBar()->width() * int(f.window->sideBar()->isVisible()), 0);
        const MainWindowConfig reported = f.window->getMainWindowConfig();
        // The configured size is reported although the side bar takes up no room, so it is not
        // lost when a hidden panel's configuration is saved.
        QCOMPARE(reported.sideBarShowWidth, 280);
        QCOMPARE(reported.bottomPanelShowHeight, 140);
        QVERIFY(!reported.showSideBar);
        f.settings.setBool(53, true);
    }

    void configurationWithoutItsFlagsKeepsTheWindowsValues()
    {
        WindowFixture f;
        const QString path = f.write("a.csv", "1\n");
        QVERIFY(f.window->openFiles({path}));
        const QStringList recent = f.window->recentFilepaths();
        const QString folder = f.window->defaultFolder();
        // The flags for the recent files and the default folder stay unset, so the two values
        // filled in below must be ignored.
        MainWindowConfig config;
        config.recentFilepathList = {QStringLiteral("/elsewhere/b.csv")};
        config.defaultOpenFolderpath = QStringLiteral("/elsewhere");
        f.window->setConfig(config);
        QCOMPARE(f.window->recentFilepaths(), recent);
        QCOMPARE(f.window->defaultFolder(), folder);
    }
};

// Supplies main(), which creates the application object and runs the slots. The include after it
// is needed because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestWindowEvents)
#include "test_window_events.moc"
