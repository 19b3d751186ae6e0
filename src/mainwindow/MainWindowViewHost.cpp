/*
 * Carries out requests of the View, Window and Data commands by passing them to a MainWindow, its
 * workspace, its panels or its prompt objects. The host holds no state of its own: the context
 * word, the settings and the active table are read from the window at each call. Most methods are
 * a single forward, while openFindBar(), listAllMatches() and enterEditingContext() run several
 * steps whose order matters. Signals are emitted on the window, so receivers connect to the window
 * and need not know the host.
 */
#include "mainwindow/MainWindowViewHost.h"

#include "core/ConfigPaths.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/DataCommands.h"
#include "mainwindow/handlers/ViewCommands.h"
#include "mainwindow/handlers/WindowCommands.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/DateNumberPrompts.h"
#include "mainwindow/prompts/DomainPrompts.h"
#include "mainwindow/prompts/FilterListPrompts.h"
#include "mainwindow/prompts/FilterPrompts.h"
#include "mainwindow/prompts/HiddenRangePrompts.h"
#include "mainwindow/prompts/PositionPrompts.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/ReshapePrompts.h"
#include "model/TableModel.h"
#include "panels/BottomPanelWidget.h"
#include "panels/CliCommandsWidget.h"
#include "panels/CliExpansion.h"
#include "panels/FilePropertiesWidget.h"
#include "panels/FilterManagerWidget.h"
#include "panels/FindReplaceWidget.h"
#include "panels/FindResultsWidget.h"
#include "panels/PreferencesWindow.h"
#include "panels/TerminalWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Height in pixels that listAllMatches() gives the results list, taken from the area above the
// bottom panel.
constexpr int kFindResultsHeight = 150;

} // namespace

// Maps a shared prompt to the object that asks it. The three move prompts are asked without the
// table, while the number, choice and filter list prompts receive it. The result is that of the
// prompt asked.
bool MainWindowViewHost::askSharedPrompt(SharedPrompt prompt, TableView* table)
{
    switch (prompt) {
    case SharedPrompt::MoveCellContentsTo:
        return m_window.m_positionPrompts->ask(PositionPrompts::Id::MoveCellContentsTo);
    case SharedPrompt::MoveColumnsToTheLeftOfColumn:
        return m_window.m_positionPrompts->ask(PositionPrompts::Id::MoveColContentsTo);
    case SharedPrompt::MoveRowsJustAboveRow:
        return m_window.m_positionPrompts->ask(PositionPrompts::Id::MoveRowContentsTo);
    case SharedPrompt::MinFileSizeReadOnlyQuery:
        return m_window.askNumber(MainWindow::NumberPromptId::MinFileSizeReadOnlyQuery, table);
    case SharedPrompt::ZeroFill:
        return m_window.askNumber(MainWindow::NumberPromptId::ZeroFill, table);
    case SharedPrompt::NumberOfDecimals:
        return m_window.askNumber(MainWindow::NumberPromptId::NumDecimals, table);
    case SharedPrompt::NumberFormat:
        return m_window.m_windowCommands->choicePrompts().ask(ChoicePrompts::Id::NumberFormat, table);
    case SharedPrompt::DateOrdering:
        return m_window.m_windowCommands->choicePrompts().ask(ChoicePrompts::Id::DateOrdering, table);
    case SharedPrompt::ViewEditFilters:
        return m_window.m_filterListPrompts->askEdit(table);
    case SharedPrompt::RemoveIndividualFilters:
        return m_window.m_filterListPrompts->askRemove(table);
    }
    // Reached when the value matches no case; the switch has no default, which lets a compiler
    // warn about an enumerator that was added but not handled.
    return false;
}

QString MainWindowViewHost::cellInputInstructions()
{
    return m_window.getCellInputInstructions();
}

void MainWindowViewHost::highlightCellAnswer(const QString& answer)
{
    m_window.highlightRangeFromUserResponse(answer);
}

// Marks the window as editing. EntireLinesSelected is written in both branches, so a flag left by
// an earlier selection cannot survive into a single-cell edit, and setContext() follows once both
// flags are settled.
void MainWindowViewHost::enterEditingContext(bool more_than_one_cell)
{
    m_window.addContext(Editing, true);
    if (more_than_one_cell)
        m_window.addContext(EntireLinesSelected, true);
    else
        m_window.removeContext(EntireLinesSelected, true);
    m_window.setContext();
}

bool MainWindowViewHost::moreThanOneCellSelected() const
{
    // EntireLinesSelected stands for more than one selected cell here, the same flag that
    // enterEditingContext() sets or removes. The masked value converts to true when the bit is
    // set.
    return m_window.workspace().context() & EntireLinesSelected;
}

void MainWindowViewHost::showUniqueValuesOfSelectedColumn()
{
    m_window.uniqueValuesSelectedColumn();
}

void MainWindowViewHost::toggleWindowSetting(SettingId id, SettingReach reach)
{
    // The flip precedes either way of applying it. With SettingReach::Pane the pane alone
    // processes its settings again; any other reach goes through the window's propagation.
    m_window.m_settings.toggleBool(id);
    if (reach == SettingReach::Pane)
        m_window.workspace().pane()->processSettings();
    else
        m_window.propagateSettings(false);
}

void MainWindowViewHost::listAllMatches(TableView& table, const FindReplaceQuery& query)
{
    // The list is built and given its settings before it receives matches, and it is shown before
    // the splitter is measured, so the sizes below are those with the list visible.
    m_window.findResultsWidget()->setupUi();
    m_window.findResultsWidget()->applySettings(m_window.windowSettings());
    m_window.findResultsWidget()->setFindMatches(table.findAllMatches(query));
    // The list is given the searched table itself beside the matches, since the active table may
    // be another one by the time the list is used.
    m_window.findResultsWidget()->setSearchedTable(&table);
    m_window.findResultsWidget()->show();
    const QList<int> sizes = m_window.verticalSplitter()->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    // QList::value() yields 0 for an index outside the list, so a bottom panel that is not in the
    // splitter counts as having no height.
    const int bottom = sizes.value(m_window.verticalSplitter()->indexOf(m_window.bottomPanel()));
    // The total stays the same and the bottom panel keeps its height. With sizes {500, 0, 200} the
    // total is 700, and the new sizes are {350, 150, 200}. The order must match the splitter's
    // children: main area, results, bottom panel.
    m_window.verticalSplitter()->setSizes({total - bottom - kFindResultsHeight, kFindResultsHeight, bottom});
}

// Opens the bar in one of its two layouts, records that in the context, sets the selection option
// and then reports the query as if it had been edited, so the search state matches the bar from
// the start.
void MainWindowViewHost::openFindBar(bool replace)
{
    FindReplaceWidget* bar = m_window.findReplaceWidget();
    if (replace)
        bar->showReplaceLayout();
    else
        bar->showFindLayout();
    bar->show();
    // The inner brackets are needed because the conditional operator binds more weakly than the
    // bitwise or. Opening for replace adds FindReplaceOpen and ReplaceOpen, opening for find adds
    // FindReplaceOpen and FindOpen.
    m_window.addContext(FindReplaceOpen | (replace ? ReplaceOpen : FindOpen), true);
    // "Match Only in Selected Cells" follows the selection at every opening.
    bar->optionButton(FindReplaceWidget::InSelection)
        ->setChecked((m_window.workspace().context() & EntireLinesSelected) != 0);
    // The query is taken after the check box has been set; taken earlier, it could carry the
    // selection option of the previous opening.
    m_window.onFindReplaceEdited(m_window.findBarQuery(true));
    if (replace)
        QTimer::singleShot(10, &m_window, &MainWindow::setFocusOnFindReplaceWidget);
    else
        bar->setFocus(Qt::OtherFocusReason);
}

Context MainWindowViewHost::commandContext() const
{
    return m_window.workspace().context();
}

TableView* MainWindowViewHost::activeCommandTable() const
{
    return m_window.workspace().activeTable();
}

bool MainWindowViewHost::openWindowPrompt(WindowPrompt prompt)
{
    // Each of these prompts belongs to the window and takes no table. A value without a case falls
    // through to false.
    switch (prompt) {
    case WindowPrompt::SelectFromMainCellTo:
        return m_window.onSelectFromMainCellToPrompt();
    case WindowPrompt::SearchEngine:
        return m_window.onSetSearchEnginePrompt();
    case WindowPrompt::OnlineMap:
        return m_window.onSetOnlineMapPrompt();
    }
    return false;
}

FindReplaceQuery MainWindowViewHost::findBarQuery() const
{
    return m_window.findBarQuery(true);
}

void MainWindowViewHost::focusPane()
{
    m_window.workspace().pane()->setFocus(Qt::OtherFocusReason);
}

void MainWindowViewHost::selectNeighbourTab(bool right)
{
    if (right)
        m_window.workspace().tabBar()->selectNextTab();
    else
        m_window.workspace().tabBar()->selectPreviousTab();
}

void MainWindowViewHost::selectTabNumber(int number)
{
    m_window.switchToTab(number);
}

QStringList MainWindowViewHost::listedFilePaths() const
{
    return m_window.workspace().sideBar()->getAllFilepaths();
}

QStringList MainWindowViewHost::openedFolderPaths() const
{
    return m_window.workspace().sideBar()->folderPaths();
}

void MainWindowViewHost::openListedFile(const QString& path)
{
    m_window.openFile(path);
}

bool MainWindowViewHost::closeOpenedFolder(const QString& path)
{
    return m_window.commandCloseFolder(path);
}

Launcher* MainWindowViewHost::shownPrompt() const
{
    return m_window.launcher();
}

Settings& MainWindowViewHost::editableSettings()
{
    // Hands out the window's own settings, not a copy. A change made through the reference is
    // stored at once, but applySettings() has to follow for the window to take it up.
    return m_window.m_settings;
}

void MainWindowViewHost::applySettings()
{
    m_window.propagateSettings(false);
}

void MainWindowViewHost::showPart(Part part, bool show)
{
    // The four panels go through the window's show methods with animation. The two sections lie
    // inside the side bar and are switched on it directly, which writes no setting here.
    switch (part) {
    case Part::TabBar:
        m_window.showTabBar(show, true);
        break;
    case Part::SideBar:
        m_window.showSideBar(show, true);
        break;
    case Part::UtilitiesPanel:
        m_window.showUtilitiesPanel(show, true);
        break;
    case Part::EditorPane:
        m_window.showEditorPane(show, true);
        break;
    case Part::SideBarOpenFiles:
        m_window.workspace().sideBar()->showOpenFiles(show);
        break;
    case Part::SideBarFolders:
        m_window.workspace().sideBar()->showFolders(show);
        break;
    }
}

void MainWindowViewHost::showTheme(const Theme& theme, bool store)
{
    // With store false the theme is just shown, as for a preview; with true it is kept as the
    // chosen one.
    m_window.setTheme(theme, store);
}

void MainWindowViewHost::showLanguage(LanguageType language)
{
    m_window.setLanguage(language);
}

const ToolWindowHooks& MainWindowViewHost::shellHooks() const
{
    return m_window.toolWindowHooks();
}

void MainWindowViewHost::showTutorialWindow()
{
    m_window.showTutorial(true);
}

void MainWindowViewHost::restoreTutorialFile()
{
    m_window.onTutorialFileRestored();
}

void MainWindowViewHost::showChangelog()
{
    m_window.showChangelogWindow();
}

void MainWindowViewHost::showWindowToast(const QString& text)
{
    m_window.showToast(text);
}

void MainWindowViewHost::requestAboutWindow()
{
    // Qt signals are public member functions, so the host can emit them for the window. The window
    // remains the sender.
    emit m_window.aboutWindowSignal(m_window.windowSettings());
}

void MainWindowViewHost::requestUpdateCheck()
{
    emit m_window.checkForUpdatesSignal();
}

const Commands& MainWindowViewHost::commandTable() const
{
    return m_window.windowCommands();
}

const ExtensionDataVec& MainWindowViewHost::extensionOptions() const
{
    return m_window.fileExtensionOptions();
}

void MainWindowViewHost::relayPreferences(PreferencesWindow& window)
{
    // The connection ends with either window, but the lambda uses the host through its captured
    // pointer, so the host has to live as long as the signal can arrive.
    QObject::connect(&window, &PreferencesWindow::openFilePropertiesSignal, &m_window,
                     [this] { m_window.showUtilitiesPanelPage(true, 0, true); });
    // Connecting a signal to a signal emits the window's own signal with the same arguments, so
    // listeners of the window hear of changes made in the preferences.
    QObject::connect(&window, &PreferencesWindow::settingUpdatedSignal, &m_window, &MainWindow::settingUpdatedSignal);
    QObject::connect(&window, &PreferencesWindow::shortcutUpdatedSignal, &m_window, &MainWindow::shortcutUpdatedSignal);
    QObject::connect(&window, &PreferencesWindow::fileExtensionOptionsUpdatedSignal, &m_window,
                     &MainWindow::fileExtensionOptionsUpdatedSignal);
}

void MainWindowViewHost::forgetPromptOptions()
{
    m_window.workspace().pane()->clearPrevOptionList();
}
