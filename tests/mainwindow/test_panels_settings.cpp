#include "mainwindow/MainWindow.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "model/TableModel.h"
#include "panels/FilePropertiesWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "support/FakeTranslator.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A shown window of the usual size; panels are measured on a laid-out window.
std::unique_ptr<MainWindow> shownWindow(Settings settings = Settings(), Commands commands = Commands(),
                                        int width = 900)
{
    auto window = std::make_unique<MainWindow>(settings, commands, ExtensionDataVec(), MainWindowConfig());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(width, 600);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

int sideBarWidth(const MainWindow& w) { return w.horizontalSplitter()->sizes().value(0); }
int utilitiesWidth(const MainWindow& w) { return w.horizontalSplitter()->sizes().value(2); }
int tabBarHeight(const MainWindow& w) { return w.tabBar()->height(); }
int bottomHeight(const MainWindow& w)
{
    QSplitter* splitter = w.verticalSplitter();
    return w.bottomPanel()->isHidden() ? 0 : splitter->sizes().value(splitter->indexOf(w.bottomPanel()));
}
bool editorPaneOpen(const MainWindow& w) { return w.context() & EditorPaneOpen; }

QAction* action(const MainWindow& w, const char* name)
{
    return w.windowCommands().at(QString::fromLatin1(name)).action;
}

int editorPaneState(const MainWindow& w) { return editorPaneOpen(w) ? 1 : 0; }

using Measure = int (*)(const MainWindow&);
const Measure kMeasures[] = {sideBarWidth, tabBarHeight, utilitiesWidth, editorPaneState};

} // namespace

class TestPanelsSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sideBarAndTabBarRememberTheirSizes();
    void utilitiesAndBottomPanels();
    void utilitiesPanelLeavesTheTableRoom_data();
    void utilitiesPanelLeavesTheTableRoom();
    void hidingTheEditorPaneEndsAnEdit();
    void panelTogglesFlipSettingAndPanel_data();
    void panelTogglesFlipSettingAndPanel();
    void globalTogglesApplyHereAndElsewhereAtTheNextPropagation_data();
    void globalTogglesApplyHereAndElsewhereAtTheNextPropagation();
    void sideBarListTogglesChangeThisWindowOnly();
    void settingsRelayAndPropagation();
    void changedShortcutWorksInEveryWindow();
    void languageSwitchRetranslatesOnce();
    void promptsOfTheViewCommands();
};

void TestPanelsSettings::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPanelsSettings::sideBarAndTabBarRememberTheirSizes()
{
    auto window = shownWindow();
    QVERIFY(window);
    const Settings& settings = window->windowSettings();

    window->setSidebarWidthSlot(300);
    QCOMPARE(sideBarWidth(*window), 300);
    window->showSideBar(false, false);
    QCOMPARE(sideBarWidth(*window), 0);
    QCOMPARE(settings.getBool(53), false);
    window->showSideBar(true, false);
    QCOMPARE(sideBarWidth(*window), 300);
    QCOMPARE(settings.getBool(53), true);
    // Shown already: only the setting is recorded.
    settings.settingsById.at(53)->value = false;
    window->showSideBar(true, false);
    QCOMPARE(sideBarWidth(*window), 300);
    QCOMPARE(settings.getBool(53), true);

    // A narrow window opens the side bar at most two thirds of its width.
    window->showSideBar(false, false);
    window->resize(360, 600);
    QTRY_COMPARE(window->width(), 360);
    window->showSideBar(true, false);
    QVERIFY(sideBarWidth(*window) > 0);
    QVERIFY2(sideBarWidth(*window) <= 240, qPrintable(QString::number(sideBarWidth(*window))));

    const int usual = tabBarHeight(*window);
    QVERIFY(usual > 0);
    window->showTabBar(false, false);
    QCOMPARE(tabBarHeight(*window), 0);
    QCOMPARE(settings.getBool(54), false);
    window->showTabBar(true, false);
    QCOMPARE(tabBarHeight(*window), usual);
    // A tab bar stretched over 100 px comes back 21 px high.
    window->setTabbarHeightSlot(150);
    window->showTabBar(false, false);
    window->showTabBar(true, false);
    QCOMPARE(tabBarHeight(*window), 21);
}

void TestPanelsSettings::utilitiesAndBottomPanels()
{
    auto window = shownWindow();
    QVERIFY(window);
    const Settings& settings = window->windowSettings();
    QCOMPARE(utilitiesWidth(*window), 0);
    QVERIFY(window->bottomPanel()->isHidden());

    // Without animation the panel takes its minimum width at once.
    window->showUtilitiesPanelPage(true, 2, false);
    QVERIFY(utilitiesWidth(*window) > 0);
    QCOMPARE(window->utilitiesPanel()->minimumWidth(), 380);
    QCOMPARE(window->utilitiesPanel()->currentIndex(), 2);
    QCOMPARE(settings.getBool(55), true);
    window->showUtilitiesPanelPage(true, 3, false);
    QCOMPARE(window->utilitiesPanel()->currentIndex(), 2);

    // Animated: no minimum width while it runs, 380 afterwards, also when collapsed.
    window->showUtilitiesPanel(false, true);
    QCOMPARE(window->utilitiesPanel()->minimumWidth(), 0);
    QTRY_COMPARE(utilitiesWidth(*window), 0);
    QTRY_COMPARE(window->utilitiesPanel()->minimumWidth(), 380);
    QCOMPARE(utilitiesWidth(*window), 0);
    QCOMPARE(settings.getBool(55), false);
    window->showUtilitiesPanel(true, true);
    QTRY_VERIFY(utilitiesWidth(*window) >= 380);

    // The bottom panel starts hidden, opens at its remembered height and closes by its button.
    window->showBottomPanel(true, false);
    QVERIFY(!window->bottomPanel()->isHidden());
    QCOMPARE(bottomHeight(*window), 250);
    QCOMPARE(settings.getBool(47), true);
    auto* close = window->bottomPanel()->findChild<QPushButton*>(QStringLiteral("bottom_panel_close_button"));
    QVERIFY(close);
    close->click();
    QCOMPARE(settings.getBool(47), false);
    QTRY_COMPARE(bottomHeight(*window), 0);
    window->showBottomPanel(true, true);
    QTRY_COMPARE(bottomHeight(*window), 250);
}

void TestPanelsSettings::utilitiesPanelLeavesTheTableRoom_data()
{
    QTest::addColumn<bool>("animated");
    QTest::newRow("at once") << false;
    QTest::newRow("animated") << true;
}

// A file name without a break is wider than any panel: the File Properties page opens no wider
// than two thirds of the window, however it opens, and shows the whole name on more lines, its
// buttons beside it, nothing to scroll sideways.
void TestPanelsSettings::utilitiesPanelLeavesTheTableRoom()
{
    QFETCH(bool, animated);
    QTemporaryDir dir;
    const QString name = QString(150, u'n') + QStringLiteral(".csv");
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("a,b\n1,2\n") > 0);
    file.close();
    auto window = shownWindow();
    QVERIFY(window);
    window->openFiles({path});
    QTRY_VERIFY(window->activeTable() && window->activeTable()->tableModel()->rowCount() > 0);
    window->showUtilitiesPanelPage(true, UtilitiesPanelWidget::FilePropertiesPage, animated);
    QTRY_VERIFY(window->utilitiesPanel()->minimumWidth() > 0);
    QTest::qWait(50);
    QVERIFY2(utilitiesWidth(*window) <= 2 * window->width() / 3,
             qPrintable(QStringLiteral("%1 of %2").arg(utilitiesWidth(*window)).arg(window->width())));
    auto* page = window->utilitiesPanel()->findChild<FilePropertiesWidget*>();
    QVERIFY(page && page->isVisible());
    QTRY_VERIFY(!page->horizontalScrollBar()->isVisible());
    QLabel* label = page->controls().fileName;
    QCOMPARE(label->text(), name);
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("%1 high at %2, %3 shown").arg(label->heightForWidth(label->width()))
                            .arg(label->width()).arg(label->height())));
    for (QWidget* shown : {static_cast<QWidget*>(label), static_cast<QWidget*>(page->controls().rename),
                           static_cast<QWidget*>(page->controls().move)}) {
        QVERIFY(shown->isVisible());
        const QRect at(shown->mapTo(page->viewport(), QPoint(0, 0)), shown->size());
        QVERIFY2(page->viewport()->rect().contains(at), qPrintable(shown->objectName() + QStringLiteral(" at %1,%2 %3x%4")
                                                                        .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
    }
}

void TestPanelsSettings::hidingTheEditorPaneEndsAnEdit()
{
    auto window = shownWindow();
    QVERIFY(window);
    window->showEditorPane(true, false);
    QVERIFY(editorPaneOpen(*window));
    TableView* table = window->activeTable();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_X);
    QVERIFY(window->context() & Editing);
    const int steps = table->undoStack()->count();
    window->showEditorPane(false, false);
    QCOMPARE(table->undoStack()->count(), steps + 1);
    QVERIFY(!(window->context() & Editing));
    QVERIFY(!editorPaneOpen(*window));
    QCOMPARE(window->windowSettings().getBool(49), false);
}

void TestPanelsSettings::panelTogglesFlipSettingAndPanel_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("measure");
    QTest::addColumn<bool>("startsShown");
    QTest::newRow("side bar") << "Toggle Show Side Bar" << 53 << 0 << true;
    QTest::newRow("tab bar") << "Toggle Show Tab Bar" << 54 << 1 << true;
    QTest::newRow("utilities") << "Toggle Show Utilities Panel" << 55 << 2 << false;
    QTest::newRow("editor pane") << "Toggle Show Editor Pane" << 49 << 3 << false;
}

void TestPanelsSettings::panelTogglesFlipSettingAndPanel()
{
    QFETCH(QString, command);
    QFETCH(int, setting);
    QFETCH(int, measure);
    QFETCH(bool, startsShown);
    const Measure size = kMeasures[measure];
    auto window = shownWindow();
    QVERIFY(window);
    QCOMPARE(size(*window) > 0, startsShown);
    // Each trigger flips the setting and animates the panel to the other state.
    for (bool shown : {!startsShown, startsShown}) {
        window->windowCommands().at(command).action->trigger();
        QCOMPARE(window->windowSettings().getBool(setting), shown);
        QTRY_COMPARE(size(*window) > 0, shown);
    }
}

void TestPanelsSettings::globalTogglesApplyHereAndElsewhereAtTheNextPropagation_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("setting");
    QTest::newRow("row labels") << "Toggle Show Row Labels" << 50;
    QTest::newRow("column labels") << "Toggle Show Column Labels" << 48;
    QTest::newRow("letters") << "Toggle Represent Columns as Letters" << 40;
    QTest::newRow("shade rows") << "Toggle Shade Every Other Row" << 46;
    QTest::newRow("shade columns") << "Toggle Shade Every Other Column" << 45;
    QTest::newRow("main row") << "Toggle Highlight Main Selected Cell's Row" << 21;
    QTest::newRow("main column") << "Toggle Highlight Main Selected Cell's Column" << 20;
    QTest::newRow("snap row") << "Toggle Snap to Row After Scrolling" << 57;
    QTest::newRow("snap column") << "Toggle Snap to Column After Scrolling" << 56;
    QTest::newRow("trailing delimiters") << "Toggle Save With Trailing Delimiters" << 43;
    QTest::newRow("save after each edit") << "Toggle Save After Each Edit" << 42;
    QTest::newRow("extraneous on save") << "Toggle Remove Extraneous Rows/Columns on File Save" << 39;
    QTest::newRow("check for updates") << "Toggle Enable Check for Updates" << 10;
    QTest::newRow("detect imported type") << "Toggle Detect Imported File Type Upon Opening File" << 8;
}

void TestPanelsSettings::globalTogglesApplyHereAndElsewhereAtTheNextPropagation()
{
    QFETCH(QString, command);
    QFETCH(int, setting);
    // Two windows over one application registry.
    Settings shared;
    auto a = shownWindow(shared);
    auto b = shownWindow(shared);
    QVERIFY(a && b);
    const bool before = shared.getBool(setting);
    a->windowCommands().at(command).action->trigger();
    QCOMPARE(shared.getBool(setting), !before);
    QCOMPARE(b->windowSettings().getBool(setting), !before);
    a->windowCommands().at(command).action->trigger();
    QCOMPARE(shared.getBool(setting), before);
}

void TestPanelsSettings::sideBarListTogglesChangeThisWindowOnly()
{
    Settings shared;
    auto a = shownWindow(shared);
    auto b = shownWindow(shared);
    QVERIFY(a && b);
    // Row labels follow at once here, in the other window only when it propagates.
    QVERIFY(!a->activeTable()->verticalHeader()->isHidden());
    action(*a, "Toggle Show Row Labels")->trigger();
    QVERIFY(a->activeTable()->verticalHeader()->isHidden());
    QVERIFY(!b->activeTable()->verticalHeader()->isHidden());
    b->propagateSettings(false);
    QVERIFY(b->activeTable()->verticalHeader()->isHidden());

    QVERIFY(!a->sideBar()->folderContainer()->isHidden());
    action(*a, "Toggle Show Side Bar Folders")->trigger();
    QCOMPARE(shared.getBool(51), false);
    QVERIFY(a->sideBar()->folderContainer()->isHidden());
    QVERIFY(!b->sideBar()->folderContainer()->isHidden());
    b->propagateSettings(false);
    QVERIFY(!b->sideBar()->folderContainer()->isHidden());
    action(*a, "Toggle Show Side Bar Folders")->trigger();
    QVERIFY(!a->sideBar()->folderContainer()->isHidden());

    action(*b, "Toggle Show Side Bar Open Files")->trigger();
    QCOMPARE(shared.getBool(52), false);
    action(*b, "Toggle Show Side Bar Open Files")->trigger();
    QCOMPARE(shared.getBool(52), true);
}

void TestPanelsSettings::settingsRelayAndPropagation()
{
    Settings shared;
    auto window = shownWindow(shared);
    QVERIFY(window);
    QSignalSpy themes(window.get(), &MainWindow::setThemeSignal);

    // Only the theme setting re-styles the window.
    window->titleBar()->setStyleSheet(QString());
    window->setSetting(*shared.settingsById.at(59));
    QCOMPARE(themes.count(), 0);
    QCOMPARE(window->titleBar()->styleSheet(), QString());
    window->setSetting(*shared.settingsById.at(60));
    QCOMPARE(themes.count(), 1);
    QVERIFY(window->titleBar()->styleSheet().startsWith(QStringLiteral("QToolBar {")));

    // "Check for Updates" follows its setting at the next propagation.
    const Command& check = window->windowCommands().at(QStringLiteral("Check for Updates"));
    shared.setBool(10, false);
    window->propagateSettings(false);
    QCOMPARE(check.action->isVisible(), false);
    QCOMPARE(check.showInCommandLauncher, false);
    shared.setBool(10, true);
    window->propagateSettings(false);
    QCOMPARE(check.action->isVisible(), true);
    QCOMPARE(check.showInCommandLauncher, true);

    // The window's own registry stays as it is; another one is taken over.
    window->setSettings(window->windowSettings(), false);
    QCOMPARE(window->windowSettings().settings, shared.settings);
    Settings other;
    other.setInt(59, 17);
    window->setSettings(other, false);
    QCOMPARE(window->windowSettings().settings, other.settings);
    QCOMPARE(window->windowSettings().getInt(59), 17);

    ExtensionDataVec extensions{ExtensionData(QStringLiteral("txt"), QStringLiteral(";"), QStringLiteral(";"), 0, 0, 0)};
    window->setFileExtensionOptions(extensions);
    QCOMPARE(window->fileExtensionOptions(), extensions);
}

void TestPanelsSettings::changedShortcutWorksInEveryWindow()
{
    // The application hands a changed command to every window (Application::onShortcutUpdated);
    // each window's own action must then answer the new key.
    Commands application;
    auto a = shownWindow(Settings(), application);
    auto b = shownWindow(Settings(), application);
    QVERIFY(a && b);
    Command changed = application.at(QStringLiteral("Toggle Show Side Bar"));
    changed.shortcut = QStringLiteral("f7");
    for (MainWindow* window : {a.get(), b.get()})
        window->setCommandShortcut(changed);
    // A name the window's table does not hold changes nothing.
    Command unknown = changed;
    unknown.name = QStringLiteral("No Such Command");
    a->setCommandShortcut(unknown);

    for (MainWindow* window : {a.get(), b.get()}) {
        QAction* toggle = action(*window, "Toggle Show Side Bar");
        QCOMPARE(toggle->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F7)});
        QCOMPARE(window->windowCommands().at(QStringLiteral("Toggle Show Side Bar")).shortcut, QStringLiteral("f7"));
        // Window shortcuts need the action on a widget of the window; the menu bar puts it there.
        if (toggle->associatedObjects().isEmpty())
            window->addAction(toggle);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QSignalSpy triggered(toggle, &QAction::triggered);
        QTest::keyClick(window->activeTable(), Qt::Key_F7);
        QCOMPARE(triggered.count(), 1);
        QTRY_COMPARE(sideBarWidth(*window), 0);
    }

    // The whole list, as after the shortcuts file changed on disk.
    application.at(QStringLiteral("Toggle Show Side Bar")).shortcut = QStringLiteral("f8|ctrl+f8");
    b->setCommandShortcuts(application);
    QCOMPARE(action(*b, "Toggle Show Side Bar")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::Key_F8), QKeySequence(Qt::CTRL | Qt::Key_F8)}));
    QCOMPARE(action(*a, "Toggle Show Side Bar")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F7)});
}

void TestPanelsSettings::languageSwitchRetranslatesOnce()
{
    FakeTranslator german({{QStringLiteral("MainWindow|Open or Close the Sidebar (%1)"),
                            QStringLiteral("Seitenleiste (%1)")},
                           {QStringLiteral("Commands|Toggle Show Side Bar"), QStringLiteral("Seitenleiste umschalten")}});
    Settings settings;
    auto window = shownWindow(settings);
    QVERIFY(window);
    auto* button = window->findChild<QWidget*>(QStringLiteral("left_bar_button"));
    QVERIFY(button);
    QAction* toggle = action(*window, "Toggle Show Side Bar");

    window->setLanguage(LANGUAGE_GERMAN);
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(toggle->text(), QStringLiteral("Seitenleiste umschalten"));
    QCOMPARE(button->toolTip(), QStringLiteral("Seitenleiste (ctrl+k,ctrl+b)"));

    // The language in effect again: nothing at all, not even the tool tip's shortcut.
    Command changed = window->windowCommands().at(QStringLiteral("Toggle Show Side Bar"));
    changed.shortcut = QStringLiteral("f6");
    window->setCommandShortcut(changed);
    window->setLanguage(LANGUAGE_GERMAN);
    QCOMPARE(button->toolTip(), QStringLiteral("Seitenleiste (ctrl+k,ctrl+b)"));

    // English sets its locale and retranslates; 16 is English and does nothing more.
    window->setLanguage(LANGUAGE_ENGLISH);
    QCOMPARE(QLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(button->toolTip(), QStringLiteral("Seitenleiste (f6)"));
    changed.shortcut = QStringLiteral("f9");
    window->setCommandShortcut(changed);
    window->setLanguage(LanguageType(16));
    QCOMPARE(button->toolTip(), QStringLiteral("Seitenleiste (f6)"));
    // Propagation applies the registry's language (English): still nothing to do.
    window->propagateSettings(false);
    QCOMPARE(button->toolTip(), QStringLiteral("Seitenleiste (f6)"));
}

void TestPanelsSettings::promptsOfTheViewCommands()
{
    Settings settings;
    auto window = shownWindow(settings);
    QVERIFY(window);
    // Text size: a whole number of 1 or more, stored and applied.
    QVERIFY(window->commandSetTextSize());
    QVERIFY(window->launcher());
    window->onSetTextSizePromptReceived(QStringLiteral("15"));
    QCOMPARE(settings.getInt(59), 15);
    // First row index of the current table.
    QVERIFY(window->commandSetFirstRowIndex());
    window->onSetFirstRowIndexPromptReceived(QStringLiteral("-3"));
    QCOMPARE(window->activeTable()->getFileSettings().getInt(14), -3);
    // Theme: the answer is stored; the window and the application are re-styled.
    QSignalSpy themes(window.get(), &MainWindow::setThemeSignal);
    QVERIFY(window->commandSetTheme());
    window->onSetThemePromptReceived(QStringLiteral("Dracula"));
    QCOMPARE(settings.getTheme().name, QStringLiteral("Dracula"));
    QCOMPARE(themes.count(), 1);
    // A preview styles without storing.
    window->onSetThemePromptSelectionChanged(QStringLiteral("Sepia"));
    QCOMPARE(settings.getTheme().name, QStringLiteral("Dracula"));
    QCOMPARE(themes.last().first().value<Theme>().name, QStringLiteral("Sepia"));
    // Language: a name that is no language changes nothing.
    QVERIFY(window->commandSetLanguage());
    window->onSetLanguagePromptReceived(QStringLiteral("Klingon"));
    QCOMPARE(settings.getLanguage(), LANGUAGE_ENGLISH);
    window->onSetLanguagePromptReceived(QStringLiteral(" French "));
    QCOMPARE(settings.getLanguage(), LANGUAGE_FRENCH);
    QCOMPARE(QLocale().language(), QLocale::French);
    window->onSetLanguagePromptReceived(QStringLiteral("English"));
    QCOMPARE(QLocale().language(), QLocale::English);
}

QTEST_MAIN(TestPanelsSettings)
#include "test_panels_settings.moc"
