#pragma once

#include "core/Context.h"
#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "mainwindow/workspace/OpeningQuestions.h"
#include "mainwindow/workspace/RecentFiles.h"
#include "mainwindow/workspace/TableViewInfo.h"
#include "settings/Settings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Commands;
class DocumentManager;
class EarlyLoads;
class FileWatcher;
class PaneView;
class QFileSystemWatcher;
class QWidget;
class SideBar;
class TabBar;
class TableDelegate;
class TableDocument;
class TableModel;
class TableView;

// The open tables of a window: their documents, the pane that shows them with its tab strip,
// the side bar, the recent files, the active table with the action-state word, and the road by
// which files become tables. The window places the widgets (made as children of the parent it
// gives) and follows the workspace through its signals; the questions of the opening road go
// to the OpeningQuestions it is given.
class Workspace : public QObject
{
    Q_OBJECT

public:
    // The registries are the window's: the workspace reads them as they are at each use.
    Workspace(Commands& commands, const Settings& settings, const ExtensionDataVec& extensions,
              OpeningQuestions& questions, QWidget* parent);
    // The views go before the documents they show.
    ~Workspace() override;

    // ---- Tables (Workspace.cpp) ----
    // The documents of the tables; the views show them and the workspace closes them.
    DocumentManager* documents() { return m_documents; }
    // A view over a new untitled document (over the model when given) in the rows of "csv".
    TableView* makeTableView(Settings settings, TableModel* model = nullptr, TableDelegate* delegate = nullptr);
    // A view over one of the documents; tableViewMadeSignal lets the window tie it to itself.
    TableView* makeViewOf(TableDocument* document, Settings settings, TableDelegate* delegate = nullptr);
    TableView* addNewTable();
    void addTableToWorkspace(TableView* view, bool read_only);
    TableView* getTableView(QString filepath) const;
    std::vector<TableView*> getAllTableViews() const;
    bool hasFilepath(TableView* view) const;
    void switchToTab(int number);
    // Removes the table from the workspace without a question.
    bool closeFileWithoutPrompt(TableView* table_view);
    // The pane's current table.
    TableView* currentTable() const;
    // The target of a command: the table of the path, else the pane's current table.
    TableView* commandTarget(const QString& filepath) const;
    // Stops following the tables and the panes: the window calls it as it goes.
    void detachTables();

    PaneView* pane() const { return m_pane; }
    TabBar* tabBar() const;
    SideBar* sideBar() const;
    QFileSystemWatcher* fileWatcher() const { return m_fileWatcher; }
    const TableViewInfo& tableInfo() const { return m_tableInfo; }

    // ---- The active table and the action-state word (Workspace.cpp) ----
    TableView* activeTable() const { return m_activeTable; }
    TableModel* activeModel() const { return m_activeModel; }
    Context context() const { return m_context; }
    void addContext(Context context, bool set_context);
    void removeContext(Context context, bool set_context);
    // Hands the word to the pane and announces it (contextChangedSignal).
    void setContext();
    void setActiveTable(TableView* table_view);

    // ---- Opening (WorkspaceOpening.cpp) ----
    // Opens each readable file of the list that no table shows yet, in its extension's
    // parameters (a preference file in its own), showing the loads that began early. With
    // "Detect Imported File Type Upon Opening File" its JSON and XML files are first offered
    // to the import window together (OpeningQuestions::askImportTogether).
    bool openFiles(const QStringList& filepath_list, EarlyLoads* early);
    // The same in the given parameters; the preference files get no rule of their own, and
    // each JSON or XML file is offered alone (OpeningQuestions::askImport).
    bool openFiles(const QStringList& filepath_list, const ExtensionData& params);
    TableView* addTableFromFile(QString filepath, bool read_only, bool is_preference_file);
    TableView* addTableFromFile(QString filepath, bool read_only, ExtensionData params);
    // The empty untitled table a window holds when no file is open in it.
    void addStartingTable();
    ExtensionData getExtensionData(QString extension) const;
    // Delimiter texts of the extension rows; "(auto)" detected on the current table's file
    // unless no_detection.
    QString getDelimiterForExtension(QString extension, bool for_opening, bool no_detection) const;
    QString resolveDelimiterText(QString text, bool no_detection) const;
    LineEndingType getLineEndingForExtension(QString extension) const;
    EncodingType getEncodingForExtension(QString extension) const;
    ParsingStandard getParsingStandardForExtension(QString extension) const;
    // The folder of the current table's file; empty for an untitled table or a folder gone.
    QString getCurrentFolderpath() const;
    bool openFolder(QString folderpath);
    QString defaultFolder() const { return m_defaultFolder; }
    void setDefaultFolder(QString folderpath) { m_defaultFolder = std::move(folderpath); }

    // ---- Recent files (WorkspaceOpening.cpp) ----
    const RecentFiles& recentFiles() const { return m_recentFiles; }
    void setRecentFilepaths(QStringList paths);
    void addRecentFilepath(QString filepath);
    void removeRecentFilepath(QString filepath);
    void moveRecentFilepathToFront(const QString& path);
    // Announces the list as it is now (recentFilesChangedSignal).
    void cleanRecentFilepaths();

    // ---- What the tool windows ask of the tables and files (WorkspaceTools.cpp) ----
    // The files listed in the side bar, open or not.
    QStringList sideBarFilePaths() const;
    // The table keeps its cells but shows no file any more: the watcher, the tab strip and the
    // side bar follow, and for the active table the word and activeFileChangedSignal.
    void makeTableUntitled(TableView* table);

    // ---- Files: the steps of the File commands on tables, files and folders (WorkspaceFiles.cpp) ----
    // A new untitled table, made the active one, editable.
    void addUntitledTable();
    // The table of the file when one shows it, else a new one opened with the read-only mode.
    TableView* showOrOpenTable(const QString& filepath, bool read_only);
    // Points the table at another file: its document's path and its analysis page.
    void setTableFilePath(TableView* table, const QString& filepath);
    // The tab strip, the side bar, the watch and the recent files follow a table saved under a
    // new path (its tab shown saved; tableSavedAsSignal) or whose file was renamed (the table is
    // pointed at it here; activeFileRenamedSignal when it is the active one).
    void followSavedAs(TableView* table, const QString& old_path, const QString& new_path);
    void followRenamedFile(TableView* table, const QString& old_path, const QString& new_path);
    // FileOnDisk from the active table: a file on disk that is not loading.
    void updateFileOnDiskContext();
    // How to open a new file past the large-file threshold.
    OpeningQuestions::LargeFileAnswer askLargeNewFile(qint64 mebibytes);
    // The folder a file or folder dialog starts in: the current table's, else the default
    // folder (the home folder when that one is gone).
    QString dialogStartFolder();
    // Preference files are written in place, not through a backup.
    bool isPreferenceFile(const QString& filepath) const;
    // The delimiter, line ending, encoding and parsing standard of the extension's row, as Save
    // As gives a file of a new extension; "(auto)" detected on the current table's file.
    ExtensionData saveParametersForExtension(const QString& extension) const;
    // The watch of the tables' files over the system watcher: a table's file is tracked while
    // the table is in the workspace. Its reports come as outsideChangeSignal and fileVanishedSignal.
    FileWatcher* outsideChangeWatcher() const { return m_outsideWatcher; }
signals:
    // The window's title names the table's new file.
    void tableSavedAsSignal(TableView* view);
    void activeFileRenamedSignal(TableView* view);
    // The settled reports of the watch: a file changed by another program, a file gone.
    void outsideChangeSignal(QString filepath);
    void fileVanishedSignal(QString filepath);

public slots:
    void onLoadFinished(TableView* view);
    void onTableViewDestroyed();
    void onAddContext(Context context);
    void onRemoveContext(Context context);
    // FoldersOpen while the side bar shows at least one folder.
    void onNumOpenFoldersChanged(int num_folders);

signals:
    // A view was made over a document: the window connects what it follows of every table.
    void tableViewMadeSignal(TableView* view);
    // A table is about to leave the workspace.
    void tableClosingSignal(TableView* view);
    // The last table left the workspace.
    void lastTableClosedSignal();
    // The empty untitled table gives way to the files just opened.
    void closeTableRequestedSignal(TableView* view);
    // A table's load ended; the tab and the side bar show its file already.
    void tableLoadedSignal(TableView* view);
    // Before the pane shows another table: the table it shows now (null without one).
    void activeTableLeavingSignal(TableView* shown);
    // The pane shows the table, the word and the side bar follow it.
    void activeTableChangedSignal(TableView* view);
    void contextChangedSignal(Context context);
    void recentFilesChangedSignal();
    // The active table shows no file any more: the window's title and status bar follow.
    void activeFileChangedSignal();

public:
    // ---- What the View, Window and Data commands ask (WorkspaceViews.cpp) ----
    // In-cell editing starts: the Editing flag of the word, and the flag of a selection of more
    // than one cell as it stands.
    void enterEditing(bool more_than_one_cell);
    // Closes the side bar's opened folder of the path (the last opened one for an empty path);
    // false when no folder was closed.
    bool closeFolder(const QString& folderpath);

private:
    void setupWidgets(QWidget* parent);
    // The table shows a file on disk that is not loading: the FileOnDisk rule.
    bool isFileOnDisk(TableView* view) const;
    // Read-only from the setting, the write probe and the size question; false: skip the file.
    bool decideReadOnly(const QString& filepath, bool* read_only);
    // The import offer of "Detect Imported File Type Upon Opening File": the JSON and XML files
    // of the list asked about together, the paths left to open returned; or one file asked
    // about alone, false when it is not to open as a table.
    QStringList offerImportTogether(const QStringList& filepath_list);
    bool keepAfterImportOffer(const QString& filepath);
    // The two forms of the road: each file in its extension's parameters (the preference files
    // in their own, the importable files offered together), or all in given ones (each
    // importable file offered alone).
    enum class Parameters { EachFilesOwn, Given };
    // Opens each readable file of the list that no table shows yet, with make_table, after the
    // import offer; names every path that opened nothing, with the reason, in one message.
    bool openEach(const QStringList& filepath_list, Parameters parameters,
                  const std::function<TableView*(const QString&, bool)>& make_table);
    // The activation, context and initial-table steps after tables were opened.
    bool finishOpening(TableView* first);
    // A table whose load runs on a thread leaves the workspace with a message when it fails.
    void closeIfLoadFails(TableView* view, const QString& filepath);
    // Opens the file in the resolved parameters as a document and places its view; a load of
    // the same request that began early is shown instead of a new one.
    TableView* openTable(const QString& filepath, bool read_only, const ExtensionData& params,
                         EarlyLoads* early = nullptr);

    Commands& m_commands;
    const Settings& m_settings;
    const ExtensionDataVec& m_extensions;
    OpeningQuestions& m_questions;

    DocumentManager* m_documents = nullptr;
    QPointer<SideBar> m_sideBar;
    std::vector<QPointer<PaneView>> m_panes;
    PaneView* m_pane = nullptr;
    QPointer<TabBar> m_tabBar;
    LiveTableViewInfo m_tableInfo;
    QFileSystemWatcher* m_fileWatcher = nullptr;

    TableView* m_activeTable = nullptr;
    TableModel* m_activeModel = nullptr;
    Context m_context = Context(FileOpen | Navigating);

    QString m_defaultFolder;
    RecentFiles m_recentFiles;

    // The watch of the tables' files (outsideChangeWatcher) and the preference files' paths.
    FileWatcher* m_outsideWatcher = nullptr;
    QStringList m_preferenceFilePaths;
};
