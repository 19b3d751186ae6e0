/*
 * Lets three groups of handlers reach the main window through one object, each seeing only the
 * interface it needs. A call comes in through a host interface, is passed to the referenced window
 * and its parts, and the result goes back the same way. Where two interfaces need the same thing
 * it appears under two names, as with tableOfFile and tableShowingFile.
 */
#pragma once

#include "mainwindow/handlers/FileCommandHost.h"
#include "mainwindow/handlers/FileParameterHost.h"
#include "mainwindow/handlers/OutsideChangeHost.h"

// A forward declaration is enough, because only a reference to the window is stored here; the full
// type is needed where the methods are defined.
class MainWindow;

// The window's side of the File commands, of the outside-change handler and of the File/Reload
// and File/Save Options commands: its workspace, its lists of files and folders, the bars that
// name a table's file. A class of its own so that the window's header does not carry the hosts.
class MainWindowFileHost final : public FileCommandHost, public OutsideChangeHost, public FileParameterHost
{
public:
    // Only binds the reference and calls nothing on the window, so a host can be made while the
    // window is still being constructed.
    explicit MainWindowFileHost(MainWindow& window) : m_window(window) {}

    // FileCommandHost
    std::vector<TableView*> workspaceTables() const override;
    // Null when no table shows the file; showOrOpenTable relies on this to decide whether to open
    // it.
    TableView* tableOfFile(const QString& filepath) const override;
    bool showsFile(TableView* table) const override;
    bool isTableSaved(TableView* table) const override;
    TableView* activeFileTable() const override;
    void activateTable(TableView* table) override;
    void addUntitledTable() override;
    void openFileInWorkspace(const QString& filepath) override;
    bool openFilesInWorkspace(const QStringList& filepaths) override;
    TableView* showOrOpenTable(const QString& filepath, bool read_only) override;
    bool closeTableView(TableView* table) override;
    void setTableFilePath(TableView* table, const QString& filepath) override;
    void followSavedAs(TableView* table, const QString& old_path, const QString& new_path) override;
    void followRenamedFile(TableView* table, const QString& old_path, const QString& new_path) override;
    void openNewWindow(const QStringList& filepaths) override;
    void closeWindow() override;
    LargeFileChoice askLargeNewFile(qint64 mebibytes) override;
    QString dialogStartFolder() override;
    void setDefaultFolder(const QString& folderpath) override;
    bool openFolderInSideBar(const QString& folderpath) override;
    QStringList sideBarFolders() const override;
    void closeSideBarFolder(const QString& folderpath) override;
    bool askFolderToClose() override;
    QStringList recentFiles() const override;
    void addRecentFile(const QString& filepath) override;
    // Gives a reference and not a copy, so it must not be kept longer than the list it refers to.
    const ExtensionDataVec& extensionRows() const override;
    bool isPreferenceFile(const QString& filepath) const override;
    ExtensionData saveParametersForExtension(const QString& extension) const override;
    FileWatcher& fileChangeWatcher() override;
    void ownWriteFinished(const QString& filepath) override;
    void showInFileSystem(const QString& filepath) override;
    void openExternalTerminal(const QString& folderpath) override;
    void openInTextEditor(const QString& filepath, const QString& editor) override;
    void toggleFileSetting(SettingId id) override;
    void setFileSettingText(SettingId id, const QString& text) override;
    bool askChangedExternallyBehavior() override;
    void leaveContext(Context context) override;
    void updateFileOnDiskContext() override;
    void updateTitle() override;
    void filePropertiesChanged() override;
    void closeTutorialOf(TableView* table) override;
    bool comparesTable(TableView* table) const override;
    void forgetPromptOptions() override;

    // OutsideChangeHost
    TableView* tableShowingFile(const QString& filepath) const override;
    void closeTableOfGoneFile(TableView* table) override;
    void showSavedFileProperties() override;

    // FileParameterHost
    void showFilePropertiesPage() override;

private:
    // Not owned: the window must outlive this host. Const methods can still change the window,
    // since constness does not extend through a reference.
    MainWindow& m_window;
};
