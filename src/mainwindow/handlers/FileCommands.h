#pragma once

#include "core/ExtensionData.h"
#include "settings/SettingIds.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CommandHost;
class FileShell;
class FilePrompts;
class OutsideChanges;
class Settings;
class TableDocument;
class TableView;
class Workspace;

// The File commands: new tables and windows, opening, saving, closing, reloading, the file
// operations on a table's file (copy, move, rename, delete, its paths on the clipboard, the
// desktop's programs) and the File settings. The tables, files, folders and the watch are the
// Workspace's; what only the window does (its opening road, title, other windows) they ask of
// the FileShell (hosts/FileShell.h); the prompts of the family are prompts/FilePrompts.h.
class FileCommands
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // The settings and extension rows are the window's, read as they are at each use; its own
    // writes of a file are announced to the outside-change handler.
    FileCommands(CommandHost& host, Workspace& workspace, FileShell& shell, OutsideChanges& outside_changes,
                 Settings& settings, const ExtensionDataVec& extensions);
    ~FileCommands();
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    FilePrompts& filePrompts() { return *m_prompts; }

    // ---- New, open, exit (FileCommands.cpp) ----
    void newFile();
    void newWindow();
    void newWindow(const QStringList& filepaths);
    // With a path the dialog is skipped.
    void openFile(const QString& filepath);
    bool openFile();
    bool openFolder();
    bool openRecentFile();
    void exit();

    // ---- Saving (FileCommandsSaving.cpp) ----
    bool saveFile(TableView& target);
    bool saveFileAs(TableView& target);
    bool saveVisibleDataAs(TableView& target);
    void saveAllFiles();
    // The file of the path, else the current table's; false for an untitled table.
    bool duplicateFile(const QString& filepath);
    // Saves the table in its file, or an untitled one under a name asked for; false when
    // nothing was written (the old file stays as it was).
    bool saveTable(TableView* table_view);
    // Saves the table under a name asked for and shows it there, or (visible_only) writes the
    // cells it shows to that file and opens it beside the table.
    bool saveTableAs(TableView* table_view, bool visible_only);

    // ---- Closing, reloading, moving, renaming, deleting (FileCommandsClosing.cpp) ----
    bool closeFile(TableView& target);
    bool closeAllFiles();
    bool closeAllFilesExceptCurrent(TableView& target);
    // With two or more folders in the side bar, the prompt that chooses one.
    bool closeFolder();
    // True only when a folder of the side bar was closed.
    bool closeSideBarFolder(const QString& folderpath);
    bool reloadFile(TableView& target);
    // With a path that file, else the current table's: a table of the file follows it.
    bool moveFile(const QString& filepath);
    bool renameFile(const QString& filepath);
    // With a path the file goes and a table of it stays; without one the current table's
    // file goes with the table.
    bool deleteFile(const QString& filepath);
    // Closes the table, asking first about unsaved edits and a compare window that reads it;
    // false when it stays.
    bool closeTable(TableView* table_view);
    bool closeTables(const std::vector<TableView*>& table_views);
    // Asks for a folder and moves the file there; "Don't Overwrite" asks again.
    bool moveFileToChosenFolder(const QString& src_filepath);
    bool moveFileToFolder(const QString& src_filepath, const QString& folderpath);
    bool renameTableFile(const QString& filepath_old, const QString& filepath_new);

    // ---- The file's place: clipboard, file manager, terminal, text editor ----
    void copyFilePathToClipboard(TableDocument& target);
    void copyFolderPathToClipboard(TableDocument& target);
    void copyFileNameToClipboard(TableDocument& target);
    void showFileInFileSystem(TableDocument& target);
    void openExternalTerminalToFilesDirectory(TableDocument& target);
    void openFileInTextEditor(TableDocument& target);

    // ---- File settings ----
    bool setTextEditor();
    bool setBehaviorWhenFileIsChangedExternally();

    // The dialog filters of the extension rows: for opening one of all table files, for
    // saving one per extension (and its gzip form).
    QString fileDialogFilters(bool for_open) const;

private:
    // Closes the current table count times, or every table but kept (and the tables of its
    // file); stops at the first that stays.
    bool closeUntilRefused(int count, TableView* kept);
    bool confirmReloadDroppingEdits(TableView* table_view);
    // The path, else the current table's file (empty for an untitled one).
    QString fileOf(const QString& filepath) const;
    // Opens the file Save Visible Data As wrote, asking first when it is large.
    bool openVisibleCopy(const QString& new_path);

    CommandHost& m_host;
    Workspace& m_workspace;
    FileShell& m_shell;
    OutsideChanges& m_outsideChanges;
    Settings& m_settings;
    const ExtensionDataVec& m_extensions;
    std::unique_ptr<FilePrompts> m_prompts;
};
