#pragma once

#include "core/Context.h"
#include "core/ExtensionData.h"
#include "settings/SettingIds.h"

#include <QString>
#include <QStringList>

#include <vector>

class FileWatcher;
class TableView;

// What the File commands need of the window beyond CommandHost: its workspace (the tables it
// shows, opening a file into a view, closing a view), its lists of files and folders and the
// bars that name a table's file. The window implements it (MainWindowFileHost.cpp). Opening and
// closing views are the workspace's, so the commands ask for them here instead of doing them.
class FileCommandHost
{
public:
    // ---- The workspace ----
    virtual std::vector<TableView*> workspaceTables() const = 0;
    // The open table of a file, or null.
    virtual TableView* tableOfFile(const QString& filepath) const = 0;
    // Whether the table shows a file (not an untitled table).
    virtual bool showsFile(TableView* table) const = 0;
    // The table is saved as far as closing asks: its undo stack is clean, or it is read-only.
    virtual bool isTableSaved(TableView* table) const = 0;
    // The table the window's status bar and contexts follow.
    virtual TableView* activeFileTable() const = 0;
    virtual void activateTable(TableView* table) = 0;
    // A new untitled table, made the active one.
    virtual void addUntitledTable() = 0;
    virtual void openFileInWorkspace(const QString& filepath) = 0;
    virtual bool openFilesInWorkspace(const QStringList& filepaths) = 0;
    // The table of the file when one shows it, else a new one opened with the read-only mode.
    virtual TableView* showOrOpenTable(const QString& filepath, bool read_only) = 0;
    // Removes the table from the workspace without a question; the last one is followed by an
    // untitled table.
    virtual bool closeTableView(TableView* table) = 0;
    // Points the table at another file: its document's path and its analysis page.
    virtual void setTableFilePath(TableView* table, const QString& filepath) = 0;
    // The tab strip, the side bar, the watch, the recent files and the title follow a table
    // saved under a new path (its tab shown saved) or whose file was renamed (the table is
    // pointed at it here).
    virtual void followSavedAs(TableView* table, const QString& old_path, const QString& new_path) = 0;
    virtual void followRenamedFile(TableView* table, const QString& old_path, const QString& new_path) = 0;
    // Another window with the files (none: an empty one).
    virtual void openNewWindow(const QStringList& filepaths) = 0;
    virtual void closeWindow() = 0;

    // ---- The window's question about a new file past the large-file threshold: open it
    //      read-only, for editing, or not at all ----
    enum class LargeFileChoice { ReadOnly, Edit, Skip };
    virtual LargeFileChoice askLargeNewFile(qint64 mebibytes) = 0;

    // ---- Folders and files ----
    // The folder a file or folder dialog starts in: the current table's, else the window's
    // default folder (the home folder when that one is gone).
    virtual QString dialogStartFolder() = 0;
    virtual void setDefaultFolder(const QString& folderpath) = 0;
    virtual bool openFolderInSideBar(const QString& folderpath) = 0;
    virtual QStringList sideBarFolders() const = 0;
    // Closes the folder of the side bar (with an empty path its only one).
    virtual void closeSideBarFolder(const QString& folderpath) = 0;
    // The prompt that chooses one of the side bar's folders to close.
    virtual bool askFolderToClose() = 0;
    virtual QStringList recentFiles() const = 0;
    virtual void addRecentFile(const QString& filepath) = 0;
    virtual const ExtensionDataVec& extensionRows() const = 0;
    // Preference files are written in place, not through a backup.
    virtual bool isPreferenceFile(const QString& filepath) const = 0;
    // The delimiter, line ending, encoding and parsing standard of the extension's row, as
    // Save As gives a file of a new extension; "(auto)" detected on the current table's file.
    virtual ExtensionData saveParametersForExtension(const QString& extension) const = 0;

    // ---- Outside changes ----
    virtual FileWatcher& fileChangeWatcher() = 0;
    // The program's own write of the path has ended.
    virtual void ownWriteFinished(const QString& filepath) = 0;

    // ---- The desktop: the system's file manager and terminal, a text editor ----
    virtual void showInFileSystem(const QString& filepath) = 0;
    virtual void openExternalTerminal(const QString& folderpath) = 0;
    virtual void openInTextEditor(const QString& filepath, const QString& editor) = 0;

    // ---- Settings and the action-state word ----
    // Each change is read again by the pane's tables.
    virtual void toggleFileSetting(SettingId id) = 0;
    virtual void setFileSettingText(SettingId id, const QString& text) = 0;
    // The prompt of the setting "Behavior When File Is Changed Externally".
    virtual bool askChangedExternallyBehavior() = 0;
    virtual void leaveContext(Context context) = 0;
    // Flag 128 from the active table: a file on disk that is not loading.
    virtual void updateFileOnDiskContext() = 0;
    virtual void updateTitle() = 0;
    virtual void filePropertiesChanged() = 0;

    // ---- Closing a table that a tool window holds ----
    // The tutorial window closes with its sample table.
    virtual void closeTutorialOf(TableView* table) = 0;
    // Whether the compare window reads the table.
    virtual bool comparesTable(TableView* table) const = 0;
    // Forgets the options the last prompt showed, so that the next prompt does not reuse them.
    virtual void forgetPromptOptions() = 0;

protected:
    ~FileCommandHost() = default;
};
