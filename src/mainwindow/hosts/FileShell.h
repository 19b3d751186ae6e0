#pragma once

#include <QStringList>

class QString;
class TableView;

// What the File commands, the outside-change handler and the file-parameter commands need of
// the window's shell: its other windows, its title and File Properties page, the prompts other
// families hold for it, the desktop's programs and the tool windows that hold a table. The
// tables, files, folders, the watcher and the opening road are the Workspace's; the window
// implements this itself.
class FileShell
{
public:
    // ---- The window's siblings ----
    // Another window with the files (none: an empty one).
    virtual void openNewWindow(const QStringList& filepaths) = 0;
    // Closes the window once each of its tables has closed (a refusal keeps it); false then.
    virtual bool close() = 0;

    // ---- The title and the File Properties page of the utilities panel ----
    virtual void updateWindowTitle() = 0;
    // Opens the utilities panel, animated, on its File Properties page.
    virtual void showFilePropertiesPage() = 0;
    // The active table's file changed on disk or in name: the page reads it again.
    virtual void onFilePropertiesChanged() = 0;

    // ---- Prompts of other families ----
    // Chooses one of the side bar's folders to close.
    virtual bool askFolderToClose() = 0;
    // The setting "Behavior When File Is Changed Externally".
    virtual bool askChangedExternallyBehavior() = 0;

    // ---- The desktop: the system's file manager and terminal ----
    virtual void showInFileSystem(const QString& filepath) = 0;
    virtual void openExternalTerminal(const QString& folderpath) = 0;

    // ---- Tool windows that hold a table ----
    // The tutorial window closes with its sample table.
    virtual void closeTutorialOf(TableView* table) = 0;
    // Whether the compare window reads the table.
    virtual bool comparesTable(TableView* table) const = 0;

protected:
    ~FileShell() = default;
};
