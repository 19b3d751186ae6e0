#include "mainwindow/MainWindow.h"
#include "mainwindow/handlers/OutsideChanges.h"

#include "document/FileWatcher.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QFileSystemWatcher>

#include <algorithm>

// The window's side of the tool commands (handlers/ToolHost.h).

ToolHost::AnalysisOptions MainWindow::analysisOptions() const
{
    return {m_fileAnalysisTabIndex, m_useThousandsSeparator, m_hideColsWithNoData, m_excludeEmptyCells};
}

std::vector<TableView*> MainWindow::toolTables() const
{
    return getAllTableViews();
}

void MainWindow::activateToolTable(TableView* table)
{
    setActiveTable(table);
}

TableView* MainWindow::activeToolTable() const
{
    return m_activeTable;
}

TableView* MainWindow::findToolTable(const QString& filepath) const
{
    return getTableView(filepath);
}

TableView* MainWindow::openToolTable(const QString& filepath)
{
    return addTableFromFile(filepath, false, false);
}

TableView* MainWindow::openToolTable(const QString& filepath, const ExtensionData& params)
{
    return addTableFromFile(filepath, false, params);
}

void MainWindow::openToolFiles(const QStringList& filepaths)
{
    openFiles(filepaths);
}

void MainWindow::openToolFiles(const QStringList& filepaths, const ExtensionData& params)
{
    openFiles(filepaths, params);
}

TableView* MainWindow::makeToolTable(const Settings& settings, TableModel* model)
{
    return makeTableView(settings, model);
}

void MainWindow::addToolTable(TableView* table)
{
    addTableToWorkspace(table, false);
}

void MainWindow::makeTableUntitled(TableView* table)
{
    TableModel* model = table->tableModel();
    const QString path = model ? model->getFilePath() : QString();
    if (!path.isEmpty() && outsideChangeWatcher()->isTracked(path))
        outsideChangeWatcher()->removePath(path);
    if (!path.isEmpty() && m_fileWatcher->files().contains(path))
        m_fileWatcher->removePath(path);
    if (model)
        model->setFilePath(QString());
    table->updateFileAnalysisWindow();
    table->setUndoStackClean();
    m_sideBar->updateTableView(table);
    m_tabBar->updateTableView(table);
    if (table == m_activeTable) {
        removeContext(FileOnDisk, false);
        setContext();
        updateWindowTitle();
        updateStatusBar();
    }
}

QString MainWindow::toolDefaultFolder() const
{
    return m_defaultFolder;
}

const ExtensionDataVec& MainWindow::toolExtensionOptions() const
{
    return m_extensionOptions;
}

QStringList MainWindow::recentToolFiles() const
{
    return m_recentFilepaths;
}

void MainWindow::forgetRecentFile(const QString& filepath)
{
    removeRecentFilepath(filepath);
}

MainWindowConfig& MainWindow::toolConfig()
{
    return m_config;
}

void MainWindow::saveToolConfig()
{
    updateConfig();
}

void MainWindow::rememberPrintWindow(TableView* table, QWidget* print_window)
{
    m_outsideChanges->rememberPrintWindow(table, print_window);
}

TableView* MainWindow::showFileTable(const QString& filepath)
{
    openFile(filepath);
    return getTableView(filepath);
}

QStringList MainWindow::sideBarFilePaths() const
{
    return m_sideBar ? m_sideBar->getAllFilepaths() : QStringList();
}

void MainWindow::showToolToast(const QString& text)
{
    showToast(text);
}

CliCommandsWidget* MainWindow::cliCommandsPage() const
{
    return m_cliCommandsPage;
}

TerminalWidget* MainWindow::openToolTerminal()
{
    return openTerminalTab();
}

bool MainWindow::chooseCliCommand(const QString& prompt, const QString& empty_text, std::function<void(int)> on_answer)
{
    return showCliCommandChooser(prompt, empty_text, std::move(on_answer));
}

bool MainWindow::runListedCliCommand(int command_index)
{
    return runCliCommandAt(command_index);
}

void MainWindow::removeListedCliCommand(int command_index)
{
    removeCliCommandAt(command_index);
}

void MainWindow::forgetPromptOptions()
{
    m_pane->clearPrevOptionList();
}

void MainWindow::toggleBottomPanel()
{
    // The panel's show operation records "Show Bottom Panel".
    showBottomPanel(!m_settings.getBool(SettingId::ShowBottomPanel), true);
}
