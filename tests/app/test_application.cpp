// The application object in a process of its own: the test copies its binary
// into a temporary folder (so that the configuration folder and the instance
// key are the copy's) and runs the copy, in which an Application is the
// application object and the test functions below run against it.
#include "app/AboutWidget.h"
#include "app/Application.h"
#include "app/PreferenceFiles.h"
#include "core/Languages.h"
#include "core/OptionLists.h"
#include "filetools/SplitFileWindow.h"
#include "panels/PreferencesWindow.h"
#include "panels/SettingsWidget.h"
#include "model/TableModel.h"
#include "settings/SettingIds.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "support/FileBytes.h"
#include "support/ModalAnswerer.h"
#include "support/WheelTurns.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstdio>

namespace {

// runChild puts this name into the environment of the process it starts, and main asks whether it
// is set, not what it holds. A plain start of the binary thus takes the parent's road, and the
// copy goes straight to the tests instead of starting a further copy.
const char* const kChildVariable = "QUILLGRID_APPLICATION_TEST_CHILD";

// The cast is unchecked. It holds in the child process, where main has built an Application before
// a test runs. In the parent the instance is a plain QCoreApplication, so this must not be called
// there.
Application* app() { return static_cast<Application*>(QCoreApplication::instance()); }

// The files of the window's open tables.
QStringList openPaths(const MainWindow* window)
{
    // Tables without a file are left out, so an untitled table in a new window does not disturb
    // the exact comparisons with one path. The order is that of getAllTableViews().
    QStringList paths;
    for (TableView* view : window->getAllTableViews()) {
        if (window->hasFilepath(view))
            paths << view->tableModel()->getFilePath();
    }
    return paths;
}


// Collects the addresses handed to the desktop's URL handlers.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices finds this slot by the name "open" given as a string, so a new name or
    // another parameter type breaks the registration at run time, not at compile time.
    void open(const QUrl& url) { urls.append(url); }
};

// Every setting as "name=value", one line each.
QStringList settingValues(const Settings& settings)
{
    // Used as a snapshot: two lists taken before and after an action are equal when no setting's
    // text form has changed. The order is that of the settings list itself.
    QStringList values;
    for (const Setting* setting : settings.settings)
        values << setting->name + QLatin1Char('=') + setting->value.toString();
    return values;
}

// What the value boxes under `root` show, one line each.
QStringList boxStates(const QWidget* root)
{
    // The index stands beside the text so that a move between two entries with equal text still
    // shows. For the spin boxes, text() covers integer, decimal and date boxes alike, with prefix
    // and suffix. Two results can be compared as long as no box was added or removed in between.
    QStringList states;
    for (const QComboBox* combo : root->findChildren<const QComboBox*>())
        states << QStringLiteral("%1 %2").arg(combo->currentIndex()).arg(combo->currentText());
    for (const QAbstractSpinBox* spin : root->findChildren<const QAbstractSpinBox*>())
        states << spin->text();
    return states;
}

// The shown preferences window, opened as the user opens it: the Edit Settings command.
PreferencesWindow* openPreferences(MainWindow* window)
{
    // The command's action is triggered, and the window is then looked for among the top-level
    // widgets. The visibility check passes over a preferences window that was closed but not yet
    // deleted. The result is null when none is showing, which callers check.
    window->windowCommands().at(QStringLiteral("Edit Settings")).action->trigger();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preferences = qobject_cast<PreferencesWindow*>(top); preferences && preferences->isVisible())
            return preferences;
    return nullptr;
}

// A small table opened in the window, as its file; the folder outlives the test.
bool openSmallTable(MainWindow* window)
{
    // Static, so the folder stays until the process ends and the table can remain open after the
    // test that opened it. A second call writes the same bytes to the same path and opens it
    // again.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.csv"));
    // The steps stop at the first failure. The last one makes sure that the active table is this
    // file and not one left from an earlier test. The file has four rows and three columns, so row
    // 2, column 1, counted from 0, exists.
    return writeFileBytes(path, "a,b,c\r\n1,2,3\r\n4,5,6\r\n7,8,9\r\n") && window->openFiles({path}) &&
           window->activeTable() && window->activeTable()->tableModel()->getFilePath() == path;
}

// Chooses the interface language as the user does on the settings page: its Language box.
bool chooseLanguageInPreferences(PreferencesWindow* preferences, LanguageType language)
{
    auto* page = preferences->findChild<SettingsWidget*>();
    auto* box = page ? qobject_cast<QComboBox*>(page->editorOf(SettingId::Language)) : nullptr;
    // The entry is found by its data, the language's text form, and not by its visible label, so
    // the search works whatever language the interface is in. A missing page, box or entry all end
    // in -1 and a false result.
    const int index = box ? box->findData(languageToText(language)) : -1;
    if (index < 0)
        return false;
    // Setting the index sends the change signal just when the index differs, so choosing the
    // language already shown changes nothing.
    box->setCurrentIndex(index);
    return true;
}

} // namespace

// All test functions share one Application, and Qt Test runs them in the order of their
// declaration. Windows, settings and the current window therefore carry over: a test that adds
// windows closes them again, and many end by sending the first window's focus signal so that the
// next one finds it current. Keep to this when adding a test, since several compare the number of
// windows exactly.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void startsWithOneWindow();
    void windowListFollowsFocusAndClosing();
    void relaysReachEveryWindow();
    void argumentsResizeMoveAndOpen();
    void messagesWithoutArgumentsOpenAWindow();
    void messagesActOnTheFocusedWindow();
    void fileOpenEvent();
    void savedShortcutsReachEveryWindowTwice();
    void changedSettingsAndExtensionsReachEveryWindow();
    void showFileInFileSystem();
    void terminalStartsInTheFilesFolder();
    void ignoredUpdateVersionIsWrittenAtOnce();
    void aboutWindowIsCentredOverTheCurrentWindow();
    void newWindowTakesTheKeyboard();
    void escapeTakesBackAPreviewedTheme();
    void wheelScrollsThePreferencesAndSetsNothing();
    void wheelTurnsAToolWindowBoxOnlyWithTheFocus();
    void promptTakesTheKeyboardBackFromThePreferences();
    void promptFollowsALanguageChosenInThePreferences();

private:
    // The main window is a child of its frame, and the frame is what the tests close, move and
    // resize. The result is null for a window whose parent is not a MainWindowWrapper.
    MainWindowWrapper* wrapperOf(MainWindow* window) const
    {
        return qobject_cast<MainWindowWrapper*>(window->parentWidget());
    }
};

void TestApplication::startsWithOneWindow()
{
    // This test comes first because main adds no window itself: the one counted here is the
    // Application's own, before other tests add theirs.
    QCOMPARE(app()->mainWindows().size(), std::size_t(1));
    QVERIFY(app()->currentMainWindow());
    QVERIFY(!app()->isFirstRun()); // the test prepared the configuration folder
    // The ini file that runChild wrote names 3.b0 as the version of the preference files, the same
    // version the About window shows.
    QVERIFY(!app()->hasVersionChanged());
    // The start-up editor-pane state is false.
    QCOMPARE(app()->currentMainWindow()->windowSettings().getBool(49), false);
    // The process's current folder is the home folder.
    QCOMPARE(QDir::currentPath(), QDir::homePath());
}

void TestApplication::windowListFollowsFocusAndClosing()
{
    // The first window stays open through the whole test, so this pointer remains valid while the
    // others come and go.
    MainWindow* first = app()->mainWindows().front();
    app()->addMainWindow();
    app()->addMainWindow();
    QCOMPARE(app()->mainWindows().size(), std::size_t(3));
    MainWindow* second = app()->mainWindows()[1];
    MainWindow* third = app()->mainWindows()[2];
    // Adding a window makes it current at once, without a focus signal.
    QCOMPARE(app()->currentMainWindow(), third);

    // The signal is sent by hand in place of a real change of focus, so the outcome does not
    // depend on when the window system activates a window.
    emit second->mainWindowFocusChangedSignal();
    QCOMPARE(app()->currentMainWindow(), second);
    // Closing another window leaves the current one.
    QVERIFY(wrapperOf(third)->close());
    QCOMPARE(app()->mainWindows().size(), std::size_t(2));
    QCOMPARE(app()->currentMainWindow(), second);
    // Closing the current window makes the first remaining one current.
    app()->addMainWindow();
    MainWindow* fourth = app()->mainWindows().back();
    // The list is now first, second, fourth, and second was current before fourth. After fourth
    // closes, first is expected, which tells the rule "front of the list" from "the one used
    // before".
    emit fourth->mainWindowFocusChangedSignal();
    QVERIFY(wrapperOf(fourth)->close());
    QCOMPARE(app()->currentMainWindow(), first);
    QVERIFY(wrapperOf(second)->close());
    QCOMPARE(app()->mainWindows(), std::vector<MainWindow*>{first});
    // Deletions posted by closing wait for the event loop, which does not run between these lines,
    // so they are carried out here before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A window asked for by a window is added like any other.
    const QString csv = QDir::temp().filePath(QStringLiteral("quillgrid-new-window.csv"));
    // The unnamed QFile creates an empty file and closes it at the end of the statement, so it
    // exists and is free when the window opens it.
    QVERIFY(QFile(csv).open(QIODevice::WriteOnly));
    emit first->addMainWindowSignal(QStringList{csv});
    QCOMPARE(app()->mainWindows().size(), std::size_t(2));
    QCOMPARE(openPaths(app()->mainWindows().back()), QStringList{csv});
    QFile::remove(csv);
    QVERIFY(wrapperOf(app()->mainWindows().back())->close());
    emit first->mainWindowFocusChangedSignal();
}

void TestApplication::relaysReachEveryWindow()
{
    app()->addMainWindow();
    MainWindow* first = app()->mainWindows().front();
    MainWindow* second = app()->mainWindows().back();

    // A copy of the setting is changed, so the window's own value stays as it was until the signal
    // brings the new one. Otherwise the check on the first window would prove nothing.
    Setting textSize = *first->windowSettings().getSetting(QStringLiteral("Text Size"));
    textSize.value = 16;
    emit first->settingUpdatedSignal(textSize);
    // The null pointer stands for the application's own settings, so that one loop checks both
    // windows and the application.
    for (MainWindow* window : {first, second, static_cast<MainWindow*>(nullptr)}) {
        const Settings& settings = window ? window->windowSettings() : app()->settings;
        QCOMPARE(settings.getInt(textSize.id), 16);
    }

    // Again a copy. The signal comes from the second window this time, so the relay is checked
    // from a window other than the first.
    Command newFile = app()->commands.at(QStringLiteral("New File"));
    newFile.shortcut = QStringLiteral("f7");
    emit second->shortcutUpdatedSignal(newFile);
    QCOMPARE(app()->commands.at(QStringLiteral("New File")).shortcut, QStringLiteral("f7"));
    QCOMPARE(first->windowCommands().at(QStringLiteral("New File")).shortcut, QStringLiteral("f7"));
    QCOMPARE(second->windowCommands().at(QStringLiteral("New File")).shortcut, QStringLiteral("f7"));

    ExtensionDataVec list = defaultExtensionDataList();
    // An entry with an empty extension is put in second place. The three comparisons below expect
    // the plain default list, so such an entry has to be dropped before the list is stored or
    // passed on.
    list.insert(list.begin() + 1, ExtensionData(QString(), QStringLiteral(","), QStringLiteral(","), 0, 0, 0));
    emit first->fileExtensionOptionsUpdatedSignal(list);
    QCOMPARE(app()->extensionDataList, defaultExtensionDataList());
    QCOMPARE(first->fileExtensionOptions(), defaultExtensionDataList());
    QCOMPARE(second->fileExtensionOptions(), defaultExtensionDataList());

    // The theme sent is the one already in the settings, so later tests keep the look they had
    // while the style sheet can still be compared.
    Theme theme = app()->settings.getTheme();
    emit second->setThemeSignal(theme);
    QCOMPARE(app()->styleSheet(), theme.styleSheet());

    QVERIFY(wrapperOf(second)->close());
    emit first->mainWindowFocusChangedSignal();
}

void TestApplication::argumentsResizeMoveAndOpen()
{
    MainWindow* window = app()->currentMainWindow();
    MainWindowWrapper* wrapper = wrapperOf(window);
    // A known start for the checks below, which compare exact sizes and positions.
    wrapper->resize(700, 500);
    wrapper->move(5, 6);
    const QString csv = QDir::temp().filePath(QStringLiteral("quillgrid-arguments.csv"));
    QVERIFY(QFile(csv).open(QIODevice::WriteOnly));

    // "-w" alone keeps the main window's height and the position.
    app()->handleArguments({QStringLiteral("quillgrid"), QStringLiteral("-w"), QStringLiteral("800")});
    // The expected height is read from the inner main window after the call, so the check does not
    // rest on the 500 given to the frame above.
    QCOMPARE(wrapper->size(), QSize(800, window->height()));
    QCOMPARE(wrapper->pos(), QPoint(5, 6));

    // The file name stands between the options, and the last "-h" has no value after it. The
    // expected height is still 768, so an option without a value must leave the earlier one in
    // force.
    app()->handleArguments({QStringLiteral("quillgrid"), QStringLiteral("-x"), QStringLiteral("10"),
                            QStringLiteral("-y"), QStringLiteral("20"), QStringLiteral("-w"), QStringLiteral("1024"),
                            QStringLiteral("-h"), QStringLiteral("768"), csv, QStringLiteral("-h")});
    QCOMPARE(wrapper->geometry(), QRect(10, 20, 1024, 768));
    QVERIFY(openPaths(window).contains(csv));
    QFile::remove(csv);

    // A program path alone does nothing.
    app()->handleArguments({QStringLiteral("quillgrid")});
    QCOMPARE(wrapper->geometry(), QRect(10, 20, 1024, 768));
}

void TestApplication::messagesWithoutArgumentsOpenAWindow()
{
    const QString before = app()->launchDirectoryPath();
    // A message is the sender's folder and then its arguments, the program name first, joined by
    // "<". Here just the program name follows, so a window opens and the folder "/elsewhere" is
    // not taken over as the launch directory.
    app()->onMessageReceived(1, QByteArray("/elsewhere<quillgrid"));
    QCOMPARE(app()->mainWindows().size(), std::size_t(2));
    QCOMPARE(app()->launchDirectoryPath(), before);

    const QString folder = QDir::temp().filePath(QStringLiteral("quillgrid-message"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile(QDir(folder).filePath(QStringLiteral("b.csv"))).open(QIODevice::WriteOnly));
    // With a file argument the launch directory does change, and the relative name "b.csv" is
    // resolved against the folder in the message, not against this process's current folder, which
    // is the home folder.
    app()->onMessageReceived(2, (folder + QStringLiteral("<quillgrid<b.csv")).toUtf8());
    QCOMPARE(app()->launchDirectoryPath(), folder);
    // The new window is current and receives the file.
    QCOMPARE(openPaths(app()->mainWindows().back()), QStringList{QDir(folder).filePath(QStringLiteral("b.csv"))});
    QDir(folder).removeRecursively();
    QVERIFY(wrapperOf(app()->mainWindows().back())->close());
    emit app()->mainWindows().front()->mainWindowFocusChangedSignal();
}

void TestApplication::messagesActOnTheFocusedWindow()
{
    MainWindow* first = app()->mainWindows().front();
    app()->addMainWindow();
    MainWindow* second = app()->mainWindows().back();
    wrapperOf(first)->move(1, 2);
    // The order matters: the second window reports its focus last, so it is the one the message
    // has to act on.
    emit first->mainWindowFocusChangedSignal();
    emit second->mainWindowFocusChangedSignal();
    app()->onMessageReceived(3, QByteArray("/w<quillgrid<-x<100<-y<100"));
    QCOMPARE(wrapperOf(second)->pos(), QPoint(100, 100));
    // The first window was put at (1, 2) beforehand, so a move applied to the wrong window would
    // show here.
    QCOMPARE(wrapperOf(first)->pos(), QPoint(1, 2));
    QVERIFY(wrapperOf(second)->close());
    emit first->mainWindowFocusChangedSignal();
}

void TestApplication::fileOpenEvent()
{
    MainWindow* window = app()->currentMainWindow();
    const qsizetype opened = openPaths(window).size();
    // An event without a path must open nothing, so the number of open files is compared.
    // sendEvent delivers at once, and no waiting is needed before the check.
    QFileOpenEvent empty{QString()};
    QCoreApplication::sendEvent(app(), &empty);
    QCOMPARE(openPaths(window).size(), opened);
    const QString one = QDir::temp().filePath(QStringLiteral("quillgrid-one.csv"));
    QVERIFY(QFile(one).open(QIODevice::WriteOnly));
    QFileOpenEvent event{one};
    QCoreApplication::sendEvent(app(), &event);
    QVERIFY(openPaths(window).contains(one));
    QFile::remove(one);
}

void TestApplication::savedShortcutsReachEveryWindowTwice()
{
    app()->addMainWindow();
    const QString file = app()->configLocation().shortcutsUserFilePath();
    // Two rounds with different keys: the second shows that a save is still noticed after an
    // earlier one has been handled.
    for (const char* key : {"f9", "f10"}) {
        // A new Commands object with one shortcut changed, so the file on disk is the whole set
        // and not just the difference.
        Commands commands;
        commands.at(QStringLiteral("Save File")).shortcut = QString::fromLatin1(key);
        QVERIFY(saveShortcutsFile(commands, file));
        for (MainWindow* window : app()->mainWindows()) {
            // The test writes the file and sends no signal, so the new shortcut arrives through
            // the event loop some time later. The check repeats for up to five seconds per window.
            QTRY_COMPARE_WITH_TIMEOUT(window->windowCommands().at(QStringLiteral("Save File")).shortcut,
                                      QString::fromLatin1(key), 5000);
        }
        QCOMPARE(app()->commands.at(QStringLiteral("Save File")).shortcut, QString::fromLatin1(key));
    }
    QVERIFY(wrapperOf(app()->mainWindows().back())->close());
    emit app()->mainWindows().front()->mainWindowFocusChangedSignal();
}

void TestApplication::changedSettingsAndExtensionsReachEveryWindow()
{
    app()->addMainWindow();
    const ConfigLocation& location = app()->configLocation();
    Settings settings;
    // The setter takes the value as text, as a settings file gives it. An earlier test left the
    // text size at 16, so 18 is a visible change.
    settings.getSetting(QStringLiteral("Text Size"))->setter(QStringLiteral("18"));
    QVERIFY(saveSettingsFile(settings, location.settingsUserFilePath()));
    ExtensionDataVec extensions = defaultExtensionDataList();
    // Appended to the default list, which brings the number of entries to the six awaited below.
    extensions.emplace_back(QStringLiteral("txt"), QStringLiteral(";"), QStringLiteral(";"), 0, 0, 0);
    QVERIFY(saveExtensionsFile(extensions, location.fileExtensionsUserFilePath()));

    // The id is read from the local Settings object and then used to look up the same setting in
    // the windows and in the application.
    const int textSize = settings.getSetting(QStringLiteral("Text Size"))->id;
    for (MainWindow* window : app()->mainWindows()) {
        QTRY_COMPARE_WITH_TIMEOUT(window->windowSettings().getInt(textSize), 18, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(window->fileExtensionOptions().size(), std::size_t(6), 5000);
    }
    QCOMPARE(app()->settings.getInt(textSize), 18);
    QCOMPARE(app()->extensionDataList.back().extension, QStringLiteral("txt"));
    QVERIFY(wrapperOf(app()->mainWindows().back())->close());
    emit app()->mainWindows().front()->mainWindowFocusChangedSignal();
}

void TestApplication::showFileInFileSystem()
{
    UrlCatcher catcher;
    // The handler catches the "file" addresses, so no real file manager opens during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const QString folder = QDir::temp().filePath(QStringLiteral("quillgrid-show"));
    QVERIFY(QDir().mkpath(folder));
    // "c.csv" is not created. The folder exists, and its own address is what the catcher must
    // receive, not the file's.
    app()->showFileInFileSystem(QDir(folder).filePath(QStringLiteral("c.csv")));
    // A folder that does not exist must lead to no request at all, hence the single address in the
    // comparison below.
    app()->showFileInFileSystem(QStringLiteral("/no/such/folder/c.csv"));
    // Taken back before the comparison, because a failing QCOMPARE returns from the function and
    // the handler would then point at a destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    QDir(folder).removeRecursively();
}

void TestApplication::terminalStartsInTheFilesFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The space in the name checks that the value of TERMINAL is taken whole as a program path and
    // not split into words.
    const QString script = dir.filePath(QStringLiteral("fake terminal"));
    const QString out = dir.filePath(QStringLiteral("cwd.txt"));
    {
        // The block closes the file, so the script is complete on disk before it is made
        // executable and started.
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\npwd > \"$QUILLGRID_TEST_OUT\"\n");
    }
    QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner));
    qputenv("TERMINAL", script.toUtf8());
    qputenv("QUILLGRID_TEST_OUT", out.toUtf8());

    // A folder name that a shell would expand stays a plain name.
    const QString folder = dir.filePath(QStringLiteral("a $(touch x) ; b"));
    QVERIFY(QDir().mkpath(folder));
    app()->openExternalTerminalToFilesDirectory(folder);
    // The script runs as a process of its own, so the test waits for its output. trimmed() takes
    // off the newline that pwd adds.
    QTRY_COMPARE_WITH_TIMEOUT(readFileBytes(out).trimmed(), folder.toUtf8(), 5000);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x"))));

    // The first output goes away before the second run, so what is read next was written by that
    // run.
    QFile::remove(out);
    // This folder was not created. The terminal must still start, in the process's current folder.
    app()->openExternalTerminalToFilesDirectory(dir.filePath(QStringLiteral("gone")));
    QTRY_COMPARE_WITH_TIMEOUT(readFileBytes(out).trimmed(), QDir::currentPath().toUtf8(), 5000);
    qunsetenv("TERMINAL");
}

// The parent: prepares a program folder with a configuration of the current
// version, runs the copy and passes its output and exit code on.
void TestApplication::ignoredUpdateVersionIsWrittenAtOnce()
{
    // What the new-version box reports when it closes with its tick set.
    QCOMPARE(app()->ignoredUpdateVersionText(), QString());
    // The handler is called directly, so no version box has to be shown.
    app()->onIgnoredUpdateVersionChanged(QStringLiteral("3.b7"));
    QCOMPARE(app()->ignoredUpdateVersionText(), QStringLiteral("3.b7"));
    QSettings state(QDir(app()->configLocation().dirPath()).filePath(QStringLiteral("Quillgrid.ini")),
                    QSettings::IniFormat);
    QCOMPARE(state.value("main/update_ignore_version").toString(), QStringLiteral("3.b7"));
    // Writing the ignored version must leave the version that runChild stored untouched. The
    // geometry checked next was not in that file at the start, so the program itself has added it.
    QCOMPARE(state.value("main/preference_file_version").toString(), QStringLiteral("3.b0"));
    QVERIFY(state.contains("main/window_geometry"));
}

void TestApplication::aboutWindowIsCentredOverTheCurrentWindow()
{
    MainWindow* window = app()->currentMainWindow();
    app()->aboutWindow(window->windowSettings());
    // The About window is a child of the main window, so it is looked for there and not among all
    // top-level widgets.
    const QList<AboutWidget*> abouts = window->findChildren<AboutWidget*>();
    QCOMPARE(abouts.size(), qsizetype(1));
    AboutWidget* about = abouts.front();
    QVERIFY(about->isVisible());
    QVERIFY(about->textLabel && about->textLabel->text().contains(QStringLiteral("Version 3.b0")));
    // Half the difference in width, moved to the window's place on the screen: a window 800 wide
    // at x 100 and a box 300 wide give 250 + 100 = 350. The height works in the same way.
    QCOMPARE(about->x(), (window->width() - about->width()) / 2 + window->globalX());
    QCOMPARE(about->y(), (window->height() - about->height()) / 2 + window->globalY());
    about->close();
    // Closing leaves the deletion to the event loop. It is forced here so that the next check
    // finds no About window left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChildren<AboutWidget*>().isEmpty());
}

// Ctrl+Shift+N in a window opens a new one that takes the keyboard at once: typed text lands in
// its table, without a click into the grid, and Save As writes it.
void TestApplication::newWindowTakesTheKeyboard()
{
    MainWindow* first = app()->currentMainWindow();
    MainWindowWrapper* firstFrame = wrapperOf(first);
    firstFrame->activateWindow();
    // The focus widget is null while no window of the program is active, so the activation has to
    // be complete before a key is sent to it.
    QVERIFY(QTest::qWaitForWindowActive(firstFrame));
    QVERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(app()->mainWindows().size(), std::size_t(2));
    MainWindow* added = app()->mainWindows().back();
    // The new window is current as soon as it is added, before the window system has activated it.
    QCOMPARE(app()->currentMainWindow(), added);
    // The window system activates the window it has just mapped.
    QVERIFY(QTest::qWaitForWindowActive(wrapperOf(added)));

    // Typed as a keyboard types: into whatever has the focus.
    const auto type = [](const QString& text) {
        // The focus widget is asked for again at each character, because typing the first one can
        // move the focus from the table into a cell editor.
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };
    QVERIFY(QApplication::focusWidget());
    type(QStringLiteral("hello"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("typed.csv"));
    // The answers are set up before the key is pressed: a modal dialog runs its own event loop
    // inside keyClick, and nothing after that call would run until the dialog closes.
    support::ModalAnswerer answers;
    answers.path(target);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY2(answers.waitDone(), qPrintable(answers.report()));
    // One cell was filled, so the file is one line with a CRLF ending, without empty rows or
    // columns around it.
    QCOMPARE(readFileBytes(target), QByteArray("hello\r\n"));
    QCOMPARE(openPaths(added), QStringList{target});

    // Back in the first window, the keyboard is its table's, and outside requests go to it.
    firstFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(firstFrame));
    // No click is made into the grid here either: activating the frame alone must return the
    // keyboard to the table.
    QCOMPARE(QApplication::focusWidget(), first->currentPane()->currentTableView());
    QCOMPARE(app()->currentMainWindow(), first);
    QVERIFY(wrapperOf(added)->close());
}

// Escape on a prompt of a framed window takes back what the prompt previewed: a theme highlighted
// in Select a Theme gives way to the stored one.
void TestApplication::escapeTakesBackAPreviewedTheme()
{
    MainWindow* window = app()->currentMainWindow();
    MainWindowWrapper* frame = wrapperOf(window);
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    // The style sheet is where the preview shows, so this copy is what Escape has to bring back.
    const QString stored = qApp->styleSheet();
    QVERIFY(QMetaObject::invokeMethod(window, "onSetThemePrompt", Qt::DirectConnection));
    QVERIFY(window->launcher());
    QVERIFY(QApplication::focusWidget());
    // Down moves the highlight to another theme, which previews it without choosing it. The wait
    // below lets the preview arrive.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_VERIFY(qApp->styleSheet() != stored);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window->launcher());
    // Compared after the launcher has gone, so whatever closing the prompt sets off has already
    // happened.
    QCOMPARE(qApp->styleSheet(), stored);
}

// The wheel over the settings page scrolls it, whichever box passes under the pointer: no box
// turns, no setting changes, and the settings file the program writes stays as it was.
void TestApplication::wheelScrollsThePreferencesAndSetsNothing()
{
    MainWindow* window = app()->currentMainWindow();
    // The file as the program writes it on its way out, before and after.
    const QString file = app()->configLocation().settingsUserFilePath();
    // The file is first written anew from the settings in memory. An earlier test may have left
    // other contents in it, and the comparison at the end needs both versions written from the
    // same source.
    QVERIFY(saveSettingsFile(app()->settings, file));
    const QByteArray before = readFileBytes(file);
    QVERIFY(!before.isEmpty());
    const QStringList windowSettings = settingValues(window->windowSettings());

    PreferencesWindow* preferences = openPreferences(window);
    QVERIFY(preferences);
    QVERIFY(QTest::qWaitForWindowExposed(preferences));
    auto* page = preferences->findChild<SettingsWidget*>();
    QVERIFY(page && page->isVisible());
    QScrollArea* area = page->scrollArea();
    QScrollBar* bar = area->verticalScrollBar();
    // Without something to scroll, the turns below could not move the page and the test would say
    // nothing.
    QVERIFY(bar->maximum() > 0);
    // The reference for the check after each turn. With the settings and the file bytes compared
    // at the end, a change is caught in the box, in the window or on disk.
    const QStringList shown = boxStates(area->widget());

    QList<QWidget*> boxes;
    for (QComboBox* combo : area->widget()->findChildren<QComboBox*>())
        boxes << combo;
    for (QAbstractSpinBox* spin : area->widget()->findChildren<QAbstractSpinBox*>())
        boxes << spin;
    // Guards against a search that finds few boxes or none, with which the loop would pass almost
    // unused.
    QVERIFY(boxes.size() > 10);
    for (QWidget* box : std::as_const(boxes)) {
        // The box is brought into the visible part first, and the events are processed so that its
        // position is up to date before the point under the pointer is worked out.
        area->ensureWidgetVisible(box);
        QCoreApplication::processEvents();
        const QPoint centre = box->mapTo(preferences, box->rect().center());
        QWidget* under = preferences->childAt(centre);
        // The widget at the centre may be a part of the box, such as a spin box's line edit, so a
        // descendant counts as well.
        QVERIFY2(under == box || box->isAncestorOf(under), qPrintable(box->objectName()));
        // Down the page, or up where it has reached its end.
        const int scrolled = bar->value();
        // A negative turn scrolls down. At the bottom that would not move the bar, so the turn
        // goes up: with a maximum of 400, a value of 120 gets -1 and a value of 400 gets 1.
        const int notches = scrolled == bar->maximum() ? 1 : -1;
        QVERIFY(support::turnWheel(box, notches));
        QCoreApplication::processEvents();
        QVERIFY2(bar->value() != scrolled, qPrintable(box->metaObject()->className()));
        // The turn must not give the box the keyboard either, since a box with the focus may take
        // the wheel for itself.
        QVERIFY(!box->hasFocus());
        QCOMPARE(boxStates(area->widget()), shown);
    }

    preferences->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(settingValues(window->windowSettings()), windowSettings);
    QVERIFY(saveSettingsFile(app()->settings, file));
    QCOMPARE(readFileBytes(file), before);
}

// A tool window's box keeps the wheel for the page unless the user has put the keyboard in it.
void TestApplication::wheelTurnsAToolWindowBoxOnlyWithTheFocus()
{
    MainWindow* window = app()->currentMainWindow();
    // The command acts on the active table, so one with a file is opened first.
    QVERIFY(openSmallTable(window));
    window->windowCommands().at(QStringLiteral("Split File")).action->trigger();
    // A message shown instead of the tool window would be modal, and it is ruled out before the
    // search.
    QVERIFY(!QApplication::activeModalWidget());
    auto* split = window->findChild<SplitFileWindow*>();
    QVERIFY(split);
    QVERIFY(QTest::qWaitForWindowExposed(split));
    // The loop does not stop at a match, so the last suitable box is used. It has to be below its
    // maximum, or the upward turn at the end could not raise its value.
    QSpinBox* box = nullptr;
    for (QSpinBox* spin : split->findChildren<QSpinBox*>())
        if (spin->isVisible() && spin->isEnabled() && spin->value() < spin->maximum())
            box = spin;
    QVERIFY(box);
    const int value = box->value();
    QWidget* under = split->childAt(box->mapTo(split, box->rect().center()));
    QVERIFY(under == box || box->isAncestorOf(under));

    QVERIFY(support::turnWheel(box, 1));
    QCoreApplication::processEvents();
    // The box has a step to spare, so an unchanged value means that the wheel was not taken.
    QCOMPARE(box->value(), value);
    QVERIFY(!box->hasFocus());

    // Once clicked into, the box is the user's to turn.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
    // The click falls 4 pixels from the left edge, in the text and away from the step buttons, so
    // it gives the focus without changing the value. The check after the turn counts on that.
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(support::turnWheel(box, 1));
    QCoreApplication::processEvents();
    QCOMPARE(box->value(), value + 1);
    split->close();
}

// A prompt open under the preferences has the keyboard again once they close: what the user
// types and Enter answer the prompt, and the table's main cell moves where it says.
void TestApplication::promptTakesTheKeyboardBackFromThePreferences()
{
    MainWindow* window = app()->currentMainWindow();
    MainWindowWrapper* frame = wrapperOf(window);
    QVERIFY(openSmallTable(window));
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    window->windowCommands().at(QStringLiteral("Go to Cell")).action->trigger();
    // A QPointer becomes null when the launcher is deleted. The test uses this twice: the same
    // prompt must survive the preferences, and it must be gone once answered.
    QPointer<Launcher> launcher = window->launcher();
    QVERIFY(launcher);
    QTRY_COMPARE(QApplication::focusWidget(), launcher->promptEditor());

    PreferencesWindow* preferences = openPreferences(window);
    QVERIFY(preferences);
    // The preferences must really have taken the activation, or the keyboard would have nothing to
    // come back from.
    QVERIFY(QTest::qWaitForWindowActive(preferences));
    QTest::mouseClick(preferences->closeButton(), Qt::LeftButton);
    QVERIFY(!preferences->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QVERIFY(launcher && launcher->isVisible());
    // The focus can return a little after the frame is active, so this is awaited before the first
    // key.
    QTRY_COMPARE(QApplication::focusWidget(), launcher->promptEditor());

    // Row 2, column 1, the rows and columns numbered from 0.
    for (const char c : QByteArrayLiteral("2 1"))
        QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!launcher);
    const Range main = window->activeTable()->getMainCell();
    // QPoint takes the column as x and the row as y, so the typed "2 1" appears here as (1, 2).
    QCOMPARE(QPoint(main.col1, main.row1), QPoint(1, 2));
}

// A prompt left open while the language changes speaks the new language, with what was typed
// into it and the keyboard still in it.
void TestApplication::promptFollowsALanguageChosenInThePreferences()
{
    // This translator is not installed. It just supplies the expected texts from the catalogue, so
    // the test holds no German wording of its own.
    QTranslator german;
    QVERIFY(loadTranslation(*findLanguage(LANGUAGE_GERMAN), german, {}));
    const QString germanPrompt = german.translate("MainWindow", "Go to Cell:");
    const QString germanExamples = german.translate("MainWindow", "Examples:");
    // A text missing from the catalogue, or one equal to the English, could not show that the
    // prompt has changed its language.
    QVERIFY(!germanPrompt.isEmpty() && germanPrompt != QStringLiteral("Go to Cell:"));

    MainWindow* window = app()->currentMainWindow();
    MainWindowWrapper* frame = wrapperOf(window);
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    window->windowCommands().at(QStringLiteral("Go to Cell")).action->trigger();
    QVERIFY(window->launcher());
    // An unfinished answer, left in the editor so that the test can see whether it survives the
    // change of language.
    QTest::keyClicks(window->launcher()->promptEditor(), QStringLiteral("4"));

    PreferencesWindow* preferences = openPreferences(window);
    QVERIFY(preferences);
    // A failing check returns from the function at once, so the return to English sits in a guard
    // that runs on every way out. It opens the preferences anew, because the window used above may
    // be closed by then.
    const auto backToEnglish = qScopeGuard([window] {
        if (PreferencesWindow* again = openPreferences(window)) {
            chooseLanguageInPreferences(again, LANGUAGE_ENGLISH);
            again->close();
        }
    });
    QVERIFY(chooseLanguageInPreferences(preferences, LANGUAGE_GERMAN));
    preferences->close();
    QVERIFY(QTest::qWaitForWindowActive(frame));

    // Asked for again and not kept from before, so the checks hold whether the prompt was
    // translated in place or built anew.
    Launcher* launcher = window->launcher();
    QVERIFY(launcher && launcher->isVisible());
    QCOMPARE(launcher->promptLabel()->text(), germanPrompt);
    // The description goes on after this heading, so just its beginning is compared.
    QVERIFY2(launcher->descriptionLabel()->text().startsWith(germanExamples),
             qPrintable(launcher->descriptionLabel()->text()));
    QCOMPARE(launcher->promptEditor()->text(), QStringLiteral("4"));
    QTRY_COMPARE(QApplication::focusWidget(), launcher->promptEditor());
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    QTRY_VERIFY(!window->launcher() || !window->launcher()->isVisible());
}

// The temporary folder, the environment and the process object are locals here, so the wait at the
// end keeps the folder in place while the copy runs, and it is removed on return. The result
// becomes the exit code of the whole test: 1 when the preparation or the process fails, otherwise
// the child's own code.
static int runChild(int argc, char** argv)
{
    // The parent needs no windows, just its own path, its arguments and a QProcess, so the plain
    // core application is enough and no display is touched.
    QCoreApplication core(argc, argv);
    QTemporaryDir dir;
    const QDir root(dir.path());
    if (!dir.isValid() || !root.mkpath(QStringLiteral("bin/config")) || !root.mkpath(QStringLiteral("run"))
        || !root.mkpath(QStringLiteral("home")))
        return 1;
    // A runtime folder is expected to be open to its owner alone, and Qt checks XDG_RUNTIME_DIR
    // for this.
    QFile::setPermissions(root.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString program = root.filePath(QStringLiteral("bin/test_application"));
    // QFile::copy carries the permissions over, so the copy can be executed as it is.
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program))
        return 1;
    const ConfigLocation location(root.filePath(QStringLiteral("bin")));
    makeDefaultSettingsFile(location.settingsUserFilePath());
    makeDefaultShortcutsFile(location.shortcutsUserFilePath());
    makeDefaultExtensionsFile(location.fileExtensionsUserFilePath());
    // The unnamed QSettings writes the file when it is destroyed at the end of this statement, so
    // the version is on disk before the child starts.
    QSettings(QDir(location.dirPath()).filePath(QStringLiteral("Quillgrid.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("main/preference_file_version"), QStringLiteral("3.b0"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    // With a runtime folder and a home folder of its own, the child stays apart from the user's
    // files. The offscreen platform lets it open windows on a machine without a display.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The arguments after the program name are passed on, so test names and Qt Test options given
    // to the parent reach the tests in the child.
    child.start(program, QCoreApplication::arguments().mid(1));
    // The limit is two minutes. A crash counts as a failure here as well, since the exit code of a
    // crashed process says nothing about the tests.
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "The application test process did not finish.\n");
        return 1;
    }
    return child.exitCode();
}

int main(int argc, char** argv)
{
    // Decided before an application object exists, because the two roads build different ones and
    // a process may hold just one.
    if (!qEnvironmentVariableIsSet(kChildVariable))
        return runChild(argc, argv);
    Application application(argc, argv, true, SingleApplication::User, 1000);
    // A secondary instance would mean that another process already holds the instance key. The
    // tests need to be the primary one, so the run ends with an error.
    if (application.isSecondary())
        return 1;
    // Built after the application and destroyed before it, so the widgets and the application the
    // tests use exist for the whole life of the test object.
    TestApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
