/*
 * Carries out the tool commands' requests by passing them to the main window, its workspace and
 * its outside-change handler. Most methods are a single call that adds fixed arguments or picks
 * the right part of the window. Detaching a table from its file is the exception: it runs several
 * steps whose order matters. No state is kept here, so every answer reflects the window at the
 * moment of the call.
 */
#include "mainwindow/MainWindowToolHost.h"

#include "document/FileWatcher.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "mainwindow/handlers/OutsideChanges.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QFileSystemWatcher>

#include <algorithm>

// Returned by value: a later change to the window's settings does not reach options already handed
// out. The values are matched by position, so their order must follow the fields of the struct.
ToolHost::AnalysisOptions MainWindowToolHost::analysisOptions() const
{
    return {m_window.m_fileAnalysisTabIndex, m_window.m_useThousandsSeparator, m_window.m_hideColsWithNoData,
            m_window.m_excludeEmptyCells};
}

std::vector<TableView*> MainWindowToolHost::toolTables() const
{
    return m_window.getAllTableViews();
}

void MainWindowToolHost::activateToolTable(TableView* table)
{
    m_window.setActiveTable(table);
}

TableView* MainWindowToolHost::activeToolTable() const
{
    return m_window.workspace().activeTable();
}

TableView* MainWindowToolHost::findToolTable(const QString& filepath) const
{
    return m_window.getTableView(filepath);
}

TableView* MainWindowToolHost::openToolTable(const QString& filepath)
{
    return m_window.addTableFromFile(filepath, false, false);
}

TableView* MainWindowToolHost::openToolTable(const QString& filepath, const ExtensionData& params)
{
    return m_window.addTableFromFile(filepath, false, params);
}

void MainWindowToolHost::openToolFiles(const QStringList& filepaths)
{
    m_window.openFiles(filepaths);
}

void MainWindowToolHost::openToolFiles(const QStringList& filepaths, const ExtensionData& params)
{
    m_window.openFiles(filepaths, params);
}

TableView* MainWindowToolHost::makeToolTable(const Settings& settings, TableModel* model)
{
    return m_window.makeTableView(settings, model);
}

void MainWindowToolHost::addToolTable(TableView* table)
{
    m_window.addTableToWorkspace(table, false);
}

// Cuts the table's link to its file and then refreshes what displays the path. A table with no
// model or no path skips the watcher steps but is still marked clean and refreshed.
void MainWindowToolHost::makeTableUntitled(TableView* table)
{
    TableModel* model = table->tableModel();
    // Copied before the model's path is cleared, because both watchers are addressed by it.
    const QString path = model ? model->getFilePath() : QString();
    if (!path.isEmpty() && m_window.outsideChangeWatcher()->isTracked(path))
        m_window.outsideChangeWatcher()->removePath(path);
    // The workspace's file watcher is separate from the outside-change watcher, so the path has to
    // be removed from each.
    if (!path.isEmpty() && m_window.workspace().fileWatcher()->files().contains(path))
        m_window.workspace().fileWatcher()->removePath(path);
    if (model)
        model->setFilePath(QString());
    // From here on the views are updated, which must follow the clearing of the path or they would
    // still read the old one.
    table->updateFileAnalysisWindow();
    table->setUndoStackClean();
    m_window.workspace().sideBar()->updateTableView(table);
    m_window.workspace().tabBar()->updateTableView(table);
    // The context, title and status bar describe the active table only, so a table in the
    // background leaves them alone.
    if (table == m_window.workspace().activeTable()) {
        // The file flag is dropped before the context is set again and the title is rebuilt.
        m_window.removeContext(FileOnDisk, false);
        m_window.setContext();
        m_window.updateWindowTitle();
        m_window.updateStatusBar();
    }
}

QString MainWindowToolHost::toolDefaultFolder() const
{
    return m_window.workspace().defaultFolder();
}

const ExtensionDataVec& MainWindowToolHost::toolExtensionOptions() const
{
    return m_window.fileExtensionOptions();
}

QStringList MainWindowToolHost::recentToolFiles() const
{
    return m_window.recentFilepaths();
}

void MainWindowToolHost::forgetRecentFile(const QString& filepath)
{
    m_window.removeRecentFilepath(filepath);
}

MainWindowConfig& MainWindowToolHost::toolConfig()
{
    // This is the window's own configuration, not a copy, so edits through it take effect on the
    // window at once.
    return m_window.m_config;
}

void MainWindowToolHost::saveToolConfig()
{
    m_window.updateConfig();
}

void MainWindowToolHost::rememberPrintWindow(TableView* table, QWidget* print_window)
{
    m_window.m_outsideChanges->rememberPrintWindow(table, print_window);
}

TableView* MainWindowToolHost::showFileTable(const QString& filepath)
{
    // Opening gives no table back here, so it is looked up afterwards by the same path.
    m_window.openFile(filepath);
    return m_window.getTableView(filepath);
}

QStringList MainWindowToolHost::sideBarFilePaths() const
{
    // Before the side bar exists the list is empty.
    return m_window.workspace().sideBar() ? m_window.workspace().sideBar()->getAllFilepaths() : QStringList();
}

void MainWindowToolHost::showToolToast(const QString& text)
{
    m_window.showToast(text);
}

CliCommandsWidget* MainWindowToolHost::cliCommandsPage() const
{
    return m_window.cliCommandsWidget();
}

TerminalWidget* MainWindowToolHost::openToolTerminal()
{
    return m_window.openTerminalTab();
}

bool MainWindowToolHost::chooseCliCommand(const QString& prompt, const QString& empty_text,
                                          std::function<void(int)> on_answer)
{
    // The callback is moved on to the window, so it is no longer usable here after the call.
    return m_window.showCliCommandChooser(prompt, empty_text, std::move(on_answer));
}

bool MainWindowToolHost::runListedCliCommand(int command_index)
{
    return m_window.runCliCommandAt(command_index);
}

void MainWindowToolHost::removeListedCliCommand(int command_index)
{
    m_window.removeCliCommandAt(command_index);
}

// Passes the opposite of the stored setting: if the panel is recorded as shown, it is asked to
// hide.
void MainWindowToolHost::toggleBottomPanel()
{
    // The panel's show operation records "Show Bottom Panel".
    m_window.showBottomPanel(!m_window.windowSettings().getBool(SettingId::ShowBottomPanel), true);
}

void MainWindowToolHost::forgetPromptOptions()
{
    m_window.workspace().pane()->clearPrevOptionList();
}
