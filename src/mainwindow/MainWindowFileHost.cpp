#include "mainwindow/MainWindow.h"

#include "document/DocumentManager.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/CompareColumnsGlue.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QDir>

// The window's side of the File commands (handlers/FileCommandHost.h): its workspace, its
// lists of files and folders, and the table a command slot acts on.

TableView* MainWindow::currentTable() const
{
    return m_pane ? m_pane->currentTableView() : nullptr;
}

TableView* MainWindow::commandTarget(const QString& filepath) const
{
    return filepath.isEmpty() ? currentTable() : getTableView(filepath);
}

void MainWindow::updateFileOnDiskContext()
{
    if (m_activeTable && hasFilepath(m_activeTable) && !m_activeTable->isLoading())
        addContext(FileOnDisk, true);
    else
        removeContext(FileOnDisk, true);
}

// ---- The workspace ----

std::vector<TableView*> MainWindow::workspaceTables() const
{
    return getAllTableViews();
}

TableView* MainWindow::tableOfFile(const QString& filepath) const
{
    return getTableView(filepath);
}

bool MainWindow::showsFile(TableView* table) const
{
    return hasFilepath(table);
}

bool MainWindow::isTableSaved(TableView* table) const
{
    return m_tableInfo.isSaved(table);
}

TableView* MainWindow::activeFileTable() const
{
    return m_activeTable;
}

void MainWindow::activateTable(TableView* table)
{
    setActiveTable(table);
}

void MainWindow::addUntitledTable()
{
    TableView* table = addNewTable();
    setActiveTable(table);
    table->document()->setReadOnly(false, true);
    addContext(FileOpen, true);
    removeContext(FileOnDisk, true);
}

void MainWindow::openFileInWorkspace(const QString& filepath)
{
    openFile(filepath);
}

bool MainWindow::openFilesInWorkspace(const QStringList& filepaths)
{
    return openFiles(filepaths);
}

TableView* MainWindow::showOrOpenTable(const QString& filepath, bool read_only)
{
    TableView* table = getTableView(filepath);
    return table ? table : addTableFromFile(filepath, read_only, false);
}

void MainWindow::setTableFilePath(TableView* table_view, const QString& filepath)
{
    if (!table_view || !table_view->document())
        return;
    documents()->setFilePath(table_view->document(), filepath);
    table_view->updateFileAnalysisWindow();
}

bool MainWindow::closeTableView(TableView* table)
{
    return closeFileWithoutPrompt(table);
}

bool MainWindow::closeFileWithoutPrompt(TableView* table_view)
{
    if (!table_view)
        return false;
    // The compare window stops reading the table and forgets it before it goes.
    if (compareColumnsGlue())
        compareColumnsGlue()->onTableClosing(table_view);
    if (hasFilepath(table_view))
        outsideChangeWatcher()->removePath(table_view->document()->filePath());
    const int count = m_pane->tableViewCount();
    const int position = m_pane->indexOfTableView(table_view);
    const bool active = table_view == m_activeTable;
    m_pane->removeTableView(table_view);
    m_sideBar->removeTableView(table_view);
    if (active && count >= 2) {
        // The neighbour in the pane's stack to the left, or for the first the next one.
        const std::vector<TableView*> rest = getAllTableViews();
        const int next = std::min(count - 2, std::max(0, position - 1));
        if (next >= 0 && next < int(rest.size()))
            setActiveTable(rest[std::size_t(next)]);
    }
    TableDocument* document = table_view->document();
    delete table_view;
    // The view goes first: it lets go of the document, which then closes with its load.
    documents()->close(document);
    if (active && count < 2) {
        m_activeTable = nullptr;
        m_activeModel = nullptr;
        m_activeDelegate = nullptr;
        commandNewFile();
    }
    return true;
}

void MainWindow::followSavedAs(TableView* table, const QString& old_path, const QString& new_path)
{
    m_tabBar->onSavedStatusChanged(true, table);
    m_sideBar->updateTableView(table);
    m_tabBar->updateTableView(table);
    outsideChangeWatcher()->replacePath(old_path, new_path);
    addRecentFilepath(new_path);
    updateWindowTitle();
}

void MainWindow::followRenamedFile(TableView* table, const QString& old_path, const QString& new_path)
{
    outsideChangeWatcher()->replacePath(table->document()->filePath(), new_path);
    setTableFilePath(table, new_path);
    m_sideBar->updateTableView(table);
    m_tabBar->updateTableView(table);
    removeRecentFilepath(old_path);
    addRecentFilepath(new_path);
    if (table == m_activeTable) {
        updateWindowTitle();
        onFilePropertiesChanged();
    }
}

void MainWindow::openNewWindow(const QStringList& filepaths)
{
    emit addMainWindowSignal(filepaths);
}

void MainWindow::closeWindow()
{
    close();
}

FileCommandHost::LargeFileChoice MainWindow::askLargeNewFile(qint64 mebibytes)
{
    switch (askLargeFileQuestion(mebibytes, true)) {
    case LargeFileAnswer::ReadOnly:
        return LargeFileChoice::ReadOnly;
    case LargeFileAnswer::Edit:
        return LargeFileChoice::Edit;
    case LargeFileAnswer::Skip:
        break;
    }
    return LargeFileChoice::Skip;
}

// ---- Folders and files ----

QString MainWindow::dialogStartFolder()
{
    if (!QDir(m_defaultFolder).exists())
        m_defaultFolder = QDir::homePath();
    const QString current = getCurrentFolderpath();
    return current.isEmpty() ? m_defaultFolder : current;
}

void MainWindow::setDefaultFolder(const QString& folderpath)
{
    m_defaultFolder = folderpath;
}

bool MainWindow::openFolderInSideBar(const QString& folderpath)
{
    return openFolder(folderpath);
}

QStringList MainWindow::sideBarFolders() const
{
    return m_sideBar->folderPaths();
}

void MainWindow::closeSideBarFolder(const QString& folderpath)
{
    if (folderpath.isEmpty())
        m_sideBar->closeFolder();
    else
        m_sideBar->closeFolder(folderpath);
}

bool MainWindow::askFolderToClose()
{
    return onCloseFolderPrompt();
}

QStringList MainWindow::recentFiles() const
{
    return m_recentFilepaths;
}

void MainWindow::addRecentFile(const QString& filepath)
{
    addRecentFilepath(filepath);
}

const ExtensionDataVec& MainWindow::extensionRows() const
{
    return m_extensionOptions;
}

bool MainWindow::isPreferenceFile(const QString& filepath) const
{
    return m_preferenceFilePaths.contains(filepath);
}

ExtensionData MainWindow::saveParametersForExtension(const QString& extension) const
{
    return ExtensionData(extension, getDelimiterForExtension(extension, true, false),
                         getDelimiterForExtension(extension, false, false), getLineEndingForExtension(extension),
                         getEncodingForExtension(extension), getParsingStandardForExtension(extension));
}

// ---- Outside changes ----

FileWatcher& MainWindow::fileChangeWatcher()
{
    return *outsideChangeWatcher();
}

void MainWindow::ownWriteFinished(const QString& filepath)
{
    onSaveFinished(filepath);
}

// ---- The desktop ----

void MainWindow::showInFileSystem(const QString& filepath)
{
    emit showFileInFileSystemSignal(filepath);
}

void MainWindow::openExternalTerminal(const QString& folderpath)
{
    emit openExternalTerminalToFilesDirectorySignal(folderpath);
}

void MainWindow::openInTextEditor(const QString& filepath, const QString& editor)
{
    openFileInTextEditor(filepath, editor);
}

// ---- Settings and the action-state word ----

void MainWindow::toggleFileSetting(SettingId id)
{
    m_settings.toggleBool(id);
    m_pane->processSettings();
}

void MainWindow::setFileSettingText(SettingId id, const QString& text)
{
    m_settings.setString(id, text);
    m_pane->processSettings();
}

bool MainWindow::askChangedExternallyBehavior()
{
    return onSetBehaviorWhenFileIsChangedExternally();
}

void MainWindow::leaveContext(Context context)
{
    removeContext(context, true);
}

void MainWindow::updateTitle()
{
    updateWindowTitle();
}

void MainWindow::filePropertiesChanged()
{
    onFilePropertiesChanged();
}

// ---- Closing a table that a tool window holds ----

void MainWindow::closeTutorialOf(TableView* table)
{
    if (hasFilepath(table) && table->tableModel()->getFilePath() == tutorialPath())
        forgetTutorialWindow();
}

bool MainWindow::comparesTable(TableView* table) const
{
    return compareColumnsGlue() && compareColumnsGlue()->isUsingTable(table);
}
