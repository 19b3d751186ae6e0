/*
 * Carries out on the main window the steps that the file handlers ask for through their host
 * interfaces. Many methods pass one request on to the window, its workspace, tab bar, side bar or
 * pane; the longer ones keep several of these in step when a table is added, saved under another
 * path or renamed. The object keeps no copy of the window's state, so an answer reflects the
 * window at the time of the call. Some requests that reach past the window, such as opening
 * another one or an external terminal, leave as signals of the window.
 */
#include "mainwindow/MainWindowFileHost.h"

#include "document/DocumentManager.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/CompareColumnsGlue.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "mainwindow/handlers/FileParameterCommands.h"
#include "mainwindow/handlers/OutsideChanges.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QDir>
#include <QFileSystemWatcher>

#include <algorithm>

// FileOnDisk holds only while there is an active table that has a path and has finished loading;
// in every other case it is removed. Nothing is watched here, so the method has to run again after
// one of these conditions changes.
void MainWindowFileHost::updateFileOnDiskContext()
{
    TableView* active = m_window.workspace().activeTable();
    if (active && m_window.hasFilepath(active) && !active->isLoading())
        m_window.addContext(FileOnDisk, true);
    else
        m_window.removeContext(FileOnDisk, true);
}

std::vector<TableView*> MainWindowFileHost::workspaceTables() const
{
    return m_window.getAllTableViews();
}

TableView* MainWindowFileHost::tableOfFile(const QString& filepath) const
{
    return m_window.getTableView(filepath);
}

bool MainWindowFileHost::showsFile(TableView* table) const
{
    return m_window.hasFilepath(table);
}

bool MainWindowFileHost::isTableSaved(TableView* table) const
{
    return m_window.workspace().tableInfo().isSaved(table);
}

// Returns the active table whether or not it has a path; showsFile answers that. Callers must
// expect null, as updateFileOnDiskContext does.
TableView* MainWindowFileHost::activeFileTable() const
{
    return m_window.workspace().activeTable();
}

void MainWindowFileHost::activateTable(TableView* table)
{
    m_window.setActiveTable(table);
}

// The new table becomes the active one before the contexts change, so they describe the table the
// user now sees. It has no file yet, hence FileOpen is set and FileOnDisk is taken away.
void MainWindowFileHost::addUntitledTable()
{
    TableView* table = m_window.addNewTable();
    m_window.setActiveTable(table);
    table->document()->setReadOnly(false, true);
    m_window.addContext(FileOpen, true);
    m_window.removeContext(FileOnDisk, true);
}

void MainWindowFileHost::openFileInWorkspace(const QString& filepath)
{
    m_window.openFile(filepath);
}

bool MainWindowFileHost::openFilesInWorkspace(const QStringList& filepaths)
{
    return m_window.openFiles(filepaths);
}

// A table that already shows the file is returned as it is, and read_only then has no effect: a
// file open for editing stays editable even when read_only is true. The flag counts only when the
// lookup finds nothing and a table is added.
TableView* MainWindowFileHost::showOrOpenTable(const QString& filepath, bool read_only)
{
    TableView* table = m_window.getTableView(filepath);
    return table ? table : m_window.addTableFromFile(filepath, read_only, false);
}

// Changes the path through the document manager and then refreshes the table's file analysis
// window. A null table, or one without a document, is ignored. The bars, the recent files and the
// outside-change watcher are left to the caller, as in followRenamedFile.
void MainWindowFileHost::setTableFilePath(TableView* table_view, const QString& filepath)
{
    if (!table_view || !table_view->document())
        return;
    m_window.documents()->setFilePath(table_view->document(), filepath);
    table_view->updateFileAnalysisWindow();
}

// The user is asked nothing on this route, so any question about unsaved edits belongs before the
// call.
bool MainWindowFileHost::closeTableView(TableView* table)
{
    return m_window.closeFileWithoutPrompt(table);
}

// Brings the bars, watcher, recent files and title in line after a save under another path. The
// document's own path is not set here, and old_path is not taken off the recent files, unlike in
// followRenamedFile.
void MainWindowFileHost::followSavedAs(TableView* table, const QString& old_path, const QString& new_path)
{
    m_window.workspace().tabBar()->onSavedStatusChanged(true, table);
    m_window.workspace().sideBar()->updateTableView(table);
    m_window.workspace().tabBar()->updateTableView(table);
    m_window.outsideChangeWatcher()->replacePath(old_path, new_path);
    m_window.addRecentFilepath(new_path);
    m_window.updateWindowTitle();
}

void MainWindowFileHost::followRenamedFile(TableView* table, const QString& old_path, const QString& new_path)
{
    // This must come before setTableFilePath. It reads the path the document still has; one line
    // later that would already be new_path, and the watcher would be told to replace the new path
    // with itself.
    m_window.outsideChangeWatcher()->replacePath(table->document()->filePath(), new_path);
    setTableFilePath(table, new_path);
    m_window.workspace().sideBar()->updateTableView(table);
    m_window.workspace().tabBar()->updateTableView(table);
    m_window.removeRecentFilepath(old_path);
    m_window.addRecentFilepath(new_path);
    if (table == m_window.workspace().activeTable()) {
        m_window.updateWindowTitle();
        m_window.onFilePropertiesChanged();
    }
}

void MainWindowFileHost::openNewWindow(const QStringList& filepaths)
{
    emit m_window.addMainWindowSignal(filepaths);
}

void MainWindowFileHost::closeWindow()
{
    m_window.close();
}

// Turns the window's answer into the host's own enum. Skip leaves the switch and reaches the final
// return, which also catches a value outside the listed ones, so such a file is skipped and not
// opened.
FileCommandHost::LargeFileChoice MainWindowFileHost::askLargeNewFile(qint64 mebibytes)
{
    switch (m_window.askLargeFileQuestion(mebibytes, true)) {
    case MainWindow::LargeFileAnswer::ReadOnly:
        return LargeFileChoice::ReadOnly;
    case MainWindow::LargeFileAnswer::Edit:
        return LargeFileChoice::Edit;
    case MainWindow::LargeFileAnswer::Skip:
        break;
    }
    return LargeFileChoice::Skip;
}

// A default folder that no longer exists is replaced by the home folder, and the replacement is
// stored, not just returned. This happens even when the current folder wins below; the default is
// returned only if the current folder is empty.
QString MainWindowFileHost::dialogStartFolder()
{
    if (!QDir(m_window.workspace().defaultFolder()).exists())
        m_window.workspace().setDefaultFolder(QDir::homePath());
    const QString current = m_window.getCurrentFolderpath();
    return current.isEmpty() ? m_window.workspace().defaultFolder() : current;
}

void MainWindowFileHost::setDefaultFolder(const QString& folderpath)
{
    m_window.workspace().setDefaultFolder(folderpath);
}

bool MainWindowFileHost::openFolderInSideBar(const QString& folderpath)
{
    return m_window.openFolder(folderpath);
}

QStringList MainWindowFileHost::sideBarFolders() const
{
    return m_window.workspace().sideBar()->folderPaths();
}

// An empty path does not mean "nothing to close": it calls the side bar's closeFolder without an
// argument and leaves the choice to the side bar.
void MainWindowFileHost::closeSideBarFolder(const QString& folderpath)
{
    if (folderpath.isEmpty())
        m_window.workspace().sideBar()->closeFolder();
    else
        m_window.workspace().sideBar()->closeFolder(folderpath);
}

bool MainWindowFileHost::askFolderToClose()
{
    return m_window.onCloseFolderPrompt();
}

QStringList MainWindowFileHost::recentFiles() const
{
    return m_window.recentFilepaths();
}

void MainWindowFileHost::addRecentFile(const QString& filepath)
{
    m_window.addRecentFilepath(filepath);
}

const ExtensionDataVec& MainWindowFileHost::extensionRows() const
{
    return m_window.fileExtensionOptions();
}

bool MainWindowFileHost::isPreferenceFile(const QString& filepath) const
{
    return m_window.m_preferenceFilePaths.contains(filepath);
}

// The delimiter is looked up twice, with the second argument true and then false, to fill two
// separate constructor arguments. Their order matters, since swapping them would still compile.
ExtensionData MainWindowFileHost::saveParametersForExtension(const QString& extension) const
{
    return ExtensionData(extension, m_window.getDelimiterForExtension(extension, true, false),
                         m_window.getDelimiterForExtension(extension, false, false),
                         m_window.getLineEndingForExtension(extension), m_window.getEncodingForExtension(extension),
                         m_window.getParsingStandardForExtension(extension));
}

// Dereferences the window's pointer without a test, so the watcher must exist before a handler
// asks for it.
FileWatcher& MainWindowFileHost::fileChangeWatcher()
{
    return *m_window.outsideChangeWatcher();
}

void MainWindowFileHost::ownWriteFinished(const QString& filepath)
{
    m_window.onSaveFinished(filepath);
}

void MainWindowFileHost::showInFileSystem(const QString& filepath)
{
    emit m_window.showFileInFileSystemSignal(filepath);
}

void MainWindowFileHost::openExternalTerminal(const QString& folderpath)
{
    emit m_window.openExternalTerminalToFilesDirectorySignal(folderpath);
}

void MainWindowFileHost::openInTextEditor(const QString& filepath, const QString& editor)
{
    m_window.openFileInTextEditor(filepath, editor);
}

// The setting is changed first and the pane processes the settings afterwards; in the other order
// the pane would still work with the old value.
void MainWindowFileHost::toggleFileSetting(SettingId id)
{
    m_window.m_settings.toggleBool(id);
    m_window.workspace().pane()->processSettings();
}

void MainWindowFileHost::setFileSettingText(SettingId id, const QString& text)
{
    m_window.m_settings.setString(id, text);
    m_window.workspace().pane()->processSettings();
}

bool MainWindowFileHost::askChangedExternallyBehavior()
{
    return m_window.onSetBehaviorWhenFileIsChangedExternally();
}

void MainWindowFileHost::leaveContext(Context context)
{
    m_window.removeContext(context, true);
}

void MainWindowFileHost::updateTitle()
{
    m_window.updateWindowTitle();
}

void MainWindowFileHost::filePropertiesChanged()
{
    m_window.onFilePropertiesChanged();
}

// Only makes the window forget its tutorial window; the table itself is not closed here. A table
// without a path is passed over before the paths are compared.
void MainWindowFileHost::closeTutorialOf(TableView* table)
{
    if (m_window.hasFilepath(table) && table->tableModel()->getFilePath() == m_window.tutorialPath())
        m_window.forgetTutorialWindow();
}

// The compare-columns glue may be null, in which case no table counts as being compared.
bool MainWindowFileHost::comparesTable(TableView* table) const
{
    return m_window.compareColumnsGlue() && m_window.compareColumnsGlue()->isUsingTable(table);
}

void MainWindowFileHost::showFilePropertiesPage()
{
    m_window.showUtilitiesPanelPage(true, 0, true);
}

// The same lookup as tableOfFile, under the name that OutsideChangeHost asks for.
TableView* MainWindowFileHost::tableShowingFile(const QString& filepath) const
{
    return m_window.getTableView(filepath);
}

// Closes as closeTableView does but drops the result, so the caller does not learn whether the
// table closed.
void MainWindowFileHost::closeTableOfGoneFile(TableView* table)
{
    m_window.closeFileWithoutPrompt(table);
}

void MainWindowFileHost::showSavedFileProperties()
{
    m_window.onFilePropertiesChanged();
}

void MainWindowFileHost::forgetPromptOptions()
{
    m_window.workspace().pane()->clearPrevOptionList();
}
