#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CommandHost;
class FileCommandHost;
class TableDocument;
class TableView;

// The File commands: new tables and windows, opening, saving, closing, reloading, the file
// operations on a table's file (copy, move, rename, delete, its paths on the clipboard, the
// desktop's programs) and the File settings. The window's workspace (a view opened for a file,
// a view closed) they reach through FileCommandHost; the prompts of the family are
// prompts/FilePrompts.h.
class FileCommands
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    FileCommands(CommandHost& host, FileCommandHost& files);
    ~FileCommands();
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    // ---- New, open, exit (FileCommands.cpp) ----
    void newFile();
    void newWindow();
    void newWindow(const QStringList& filepaths);
    // With a path the dialog is skipped.
    void openFile(const QString& filepath);
    bool openFile();
    bool openFolder();
    void exit();

    // ---- The file's place: clipboard, file manager, terminal, text editor ----
    void copyFilePathToClipboard(TableDocument& target);
    void copyFolderPathToClipboard(TableDocument& target);
    void copyFileNameToClipboard(TableDocument& target);
    void showFileInFileSystem(TableDocument& target);
    void openExternalTerminalToFilesDirectory(TableDocument& target);
    void openFileInTextEditor(TableDocument& target);

    // ---- File settings ----
    bool setTextEditor();
    void toggleSaveWithTrailingDelimiters();
    void toggleSaveAfterEachEdit();
    void toggleRemoveExtraneousRowsColumnsOnFileSave();
    bool setBehaviorWhenFileIsChangedExternally();

    // The dialog filters of the extension rows: for opening one of all table files, for
    // saving one per extension (and its gzip form).
    QString fileDialogFilters(bool for_open) const;

private:
    CommandHost& m_host;
    FileCommandHost& m_files;
};
