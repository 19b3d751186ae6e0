#pragma once

#include "commands/Commands.h"
#include "core/Context.h"
#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "core/MainWindowConfig.h"
#include "core/QueryRecords.h"
#include "core/Range.h"
#include "io/ImportSource.h"
#include "mainwindow/MainWindowCommandSlots.h"
#include "mainwindow/TableViewInfo.h"
#include "mainwindow/ToolWindowHooks.h"
#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/DataCommandHost.h"
#include "mainwindow/handlers/FileCommandHost.h"
#include "mainwindow/handlers/OutsideChangeHost.h"
#include "mainwindow/handlers/FileParameterHost.h"
#include "mainwindow/handlers/ToolHost.h"
#include "mainwindow/handlers/ViewCommandHost.h"
#include "mainwindow/handlers/WindowCommandHost.h"
#include "mainwindow/prompts/NumberPrompts.h"
#include "mainwindow/prompts/PromptChain.h"
#include "model/SortState.h"
#include "view/OptionData.h"
#include "settings/Settings.h"
#include "settings/Theme.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AbstractTableView;
class BottomPanelWidget;
class CompareColumnsGlue;
class DataCommands;
class FileCommands;
class FileParameterCommands;
class CliCommandsWidget;
class FilterListPrompts;
class FilterManagerWidget;
class FilePropertiesWidget;
class UtilitiesPanelWidget;
class FindReplaceWidget;
class FindResultsWidget;
class QShortcut;
class TerminalWidget;
struct CliExpansionValues;
class Launcher;
class DocumentManager;
class FileWatcher;
class ImportWindow;
class QMenu;
class OutsideChanges;
class PaneView;
class PositionPrompts;
class PreferencesWindow;
class QFileSystemWatcher;
class QLabel;
class QSplitter;
class QStackedWidget;
class QStackedLayout;
class QToolBar;
class QUrl;
class QVBoxLayout;
class SideBar;
class SideButton;
class TabBar;
class TableDelegate;
class TableDocument;
class TableModel;
class TableView;
class ToolCommands;
class PrintDialog;
class ViewCommands;
class WindowCommands;

// What the tab bar and the side bar read of the window's tables.
class MergeFilesWindow;

class LiveTableViewInfo : public TableViewInfo
{
public:
    QString filePath(const TableView* view) const override;
    bool isUndoStackClean(const TableView* view) const override;
    bool isReadOnly(const TableView* view) const override;
};

// The editor window: the side bar, the pane of open tables with its tab bar, and the status
// bar. It owns the open tables and keeps the action-state word from which every command's
// availability follows. Construction and lifetime are in MainWindow.cpp, the word in
// MainWindowContexts.cpp, the tables in MainWindowWorkspace.cpp, the status bar and title in
// MainWindowStatusBar.cpp, opening files in MainWindowOpening.cpp, saving and closing them in
// handlers/FileCommands.h (forwarded in MainWindowFileForwards.cpp).
class MainWindow : public QMainWindow, public PromptHost, public CommandHost, public ToolHost,
                   public ViewCommandHost, private DataCommandHost, private WindowCommandHost,
                   private OutsideChangeHost, private FileCommandHost, private FileParameterHost
{
    Q_OBJECT

public:
    MainWindow(Settings settings, Commands commands, ExtensionDataVec extension_options, MainWindowConfig config,
               QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;

    // ---- Lifetime (MainWindow.cpp) ----
    void updateConfig();
    void adjustFilePropertiesGeometry();
    const Settings& windowSettings() const { return m_settings; }
    const Commands& windowCommands() const { return m_commands; }
    const ExtensionDataVec& fileExtensionOptions() const { return m_extensionOptions; }
    QWidget* titleBar() const;
    QWidget* titleBarIcon() const;
    QLabel* titleLabel() const { return m_titleLabel; }
    QString windowTitleText() const { return m_windowTitle; }

    // ---- Action-state contexts (MainWindowContexts.cpp) ----
    void addContext(Context context, bool set_context);
    void removeContext(Context context, bool set_context);
    void setContext();
    Context context() const { return m_context; }
    TableView* activeTable() const { return m_activeTable; }
    TableModel* activeModel() const { return m_activeModel; }

    // ---- Table views and the workspace (MainWindowWorkspace.cpp) ----
    // A view over a new untitled document (over the model when given) in the rows of "csv".
    TableView* makeTableView(Settings settings, TableModel* model = nullptr, TableDelegate* delegate = nullptr);
    // A view over one of the window's documents, tied to the window as every table is.
    TableView* makeViewOf(TableDocument* document, Settings settings, TableDelegate* delegate = nullptr);
    // The documents of the window's tables; the views show them and the window closes them.
    DocumentManager* documents();
    TableView* addNewTable();
    void addTableToWorkspace(TableView* view, bool read_only);
    TableView* getTableView(QString filepath) const;
    std::vector<TableView*> getAllTableViews() const;
    bool hasFilepath(TableView* view) const;
    void switchToTab(int number);
    PaneView* currentPane() const { return m_pane; }
    TabBar* tabBar() const { return m_tabBar; }
    SideBar* sideBar() const { return m_sideBar; }
    QFileSystemWatcher* fileWatcher() const { return m_fileWatcher; }

    // ---- Status bar and window title (MainWindowStatusBar.cpp) ----
    void updateStatsLabel();
    struct StatusLabels
    {
        QLabel* tableSize = nullptr;
        QLabel* selectionSize = nullptr;
        QLabel* mainCell = nullptr;
        QLabel* stats = nullptr;
        QLabel* filters = nullptr;
        QLabel* delimiter = nullptr;
        QLabel* encoding = nullptr;
        QLabel* lineEnding = nullptr;
        QLabel* fileMode = nullptr;
    };
    const StatusLabels& statusLabels() const { return m_status; }

    // ---- What the application shell calls (MainWindowConfig.cpp, MainWindowSettings.cpp,
    //      MainWindowThemes.cpp, MainWindowTitleBar.cpp, MainWindowPanels.cpp) ----
    MainWindowConfig getMainWindowConfig() const;
    void setConfig(MainWindowConfig config);
    void setSetting(Setting setting);
    void setSettings(Settings settings, bool reloaded);
    void setCommandShortcut(Command command);
    void setCommandShortcuts(Commands commands);
    void setFileExtensionOptions(ExtensionDataVec extensions);
    void setThemeStyleSheet(Theme theme);
    void showEditorPane(bool show, bool animate);
    void setMaximized(bool maximized);
    void setNormalGeometry(QRect geometry);
    void setIsActive(bool active);
    void clearTitleBarButtonsHover();
    int globalX() const;
    int globalY() const;

public slots:
    // ---- Lifetime (MainWindow.cpp) ----
    bool close();
    bool closeFindReplace();
    bool deselectAllButTheMainCell();
    void onUseThousandsSeparatedToggled(bool use);
    void onHideColsWithNoDataToggled(bool hide);
    void onExcludeEmptyCellsToggled(bool hide);
    void onTabIndexChanged(TableView* table_view);
    void onSideBarItemActivated(TableView* table_view);

    // ---- Action-state contexts (MainWindowContexts.cpp) ----
    void addContext(Context context);
    void removeContext(Context context);
    void setActiveTable(TableView* table_view);
    void onNumOpenFoldersChanged(int num_folders);

    // ---- Table views and the workspace (MainWindowWorkspace.cpp) ----
    void onLoadFinished(TableView* view);
    void onTableViewDestroyed();

    // ---- Status bar and window title (MainWindowStatusBar.cpp) ----
    void updateStatusBar();
    void retranslateStatusBar();
    void onTableSizeChanged(int num_raw_rows, int num_raw_cols, int num_model_rows, int num_model_cols);
    void onSelectionSizeChanged(RangeSize size);
    void onMainCellChanged(Range main_cell, qsizetype text_length);
    void onMainCellLengthChanged(int cell_length);
    void onStatsLabelUpdated(QString label_str);
    void onSelectionChanged(TableView* abs_table_view);
    void onSelectionExpanding(AbstractTableView* abs_table_view);
    void updateWindowTitle();

    // ---- The slot of every command, declared from docs/commands.md: the bodies that forward
    //      to a handler are generated in MainWindowCommandForwards.cpp, the others written by
    //      hand beside the window's code or its handler's forwards ----
    QUILLGRID_COMMAND_SLOT_DECLARATIONS

signals:
    void updateConfigFileSignal(MainWindowConfig config);
    void setWindowTitleSignal(QString title);
    void setThemeSignal(Theme theme);
    void mainWindowFocusChangedSignal();
    void openExternalTerminalToFilesDirectorySignal(QString folder);
    void showFileInFileSystemSignal(QString path);
    void checkForUpdatesSignal();
    void addMainWindowSignal(QStringList files);
    void aboutWindowSignal(Settings settings);
    void settingUpdatedSignal(Setting setting);
    void shortcutUpdatedSignal(Command command);
    void fileExtensionOptionsUpdatedSignal(ExtensionDataVec extensions);

private:
    // ---- Construction steps (MainWindow.cpp) ----
    void setupTitleBar();
    void setupCentralWidget();
    void setupPane();
    void connectWorkspaceSignals();
    // The requests of a bar's file menu (the tab strip's or the side bar's) to the command slots.
    template <typename Bar>
    void connectFileMenuRequests(Bar* bar);

    // ---- Status bar (MainWindowStatusBar.cpp) ----
    void setupStatusBar();
    QString filtersText() const;

    // Registries: shared copies of the application's.
    Settings m_settings;
    Commands m_commands;
    ExtensionDataVec m_extensionOptions;
    MainWindowConfig m_config;

    // Workspace.
    QWidget* m_centralWidget = nullptr;
    QWidget* m_topWidget = nullptr;
    QSplitter* m_horizontalSplitter = nullptr;
    QSplitter* m_verticalSplitter = nullptr;
    SideBar* m_sideBar = nullptr;
    std::vector<PaneView*> m_panes;
    PaneView* m_pane = nullptr;
    TabBar* m_tabBar = nullptr;
    QWidget* m_tableStackWidget = nullptr;
    QStackedLayout* m_tableStack = nullptr;
    LiveTableViewInfo m_tableInfo;
    QFileSystemWatcher* m_fileWatcher = nullptr;
    DocumentManager* m_documents = nullptr;

    // The active table and the action-state word.
    TableView* m_activeTable = nullptr;
    TableModel* m_activeModel = nullptr;
    TableDelegate* m_activeDelegate = nullptr;
    Context m_context = Context(FileOpen | Navigating);
    // Context and last applied word: the action walk is skipped while the word is unchanged.
    Context m_appliedContext = Context(0);
    bool m_contextApplied = false;

    // Title bar and title.
    QToolBar* m_titleBar = nullptr;
    QLabel* m_titleIcon = nullptr;
    QLabel* m_titleLabel = nullptr;
    QString m_windowTitleBase = QStringLiteral("Quillgrid");
    QString m_windowTitle;
    int m_preferredTitleWidth = 167;

    // Status bar.
    StatusLabels m_status;
    SideButton* m_sideBarButton = nullptr;
    SideButton* m_filePropertiesButton = nullptr;

    // Window values kept with the configuration.
    QString m_defaultFolder;
    QStringList m_preferenceFilePaths;
    bool m_useThousandsSeparator = true;
    bool m_hideColsWithNoData = false;
    bool m_excludeEmptyCells = false;
    int m_fileAnalysisTabIndex = 5;
    QStringList m_recentFilepaths;


    // Shell state.
    QRect m_normalGeometry = QRect(0, 0, 300, 150);
    bool m_maximized = false;
    bool m_isActive = true;

    // Opening, File commands, saving, closing and outside changes
    // (MainWindowOpening.cpp, MainWindowOutsideChangeForwards.cpp; the File commands forward to
    // handlers/FileCommands.h in MainWindowFileForwards.cpp, the window's side of them is
    // MainWindowFileHost.cpp)
public:
    // ---- Opening and file parameters (MainWindowOpening.cpp) ----
    TableView* addTableFromFile(QString filepath, bool read_only, bool is_preference_file);
    TableView* addTableFromFile(QString filepath, bool read_only, ExtensionData params);
    ExtensionData getExtensionData(QString extension) const;
    // Delimiter texts of the extension rows; "(auto)" detected on the current table's file
    // unless no_detection.
    QString getDelimiterForExtension(QString extension, bool for_opening, bool no_detection) const;
    QString resolveDelimiterText(QString text, bool no_detection) const;
    LineEndingType getLineEndingForExtension(QString extension) const;
    EncodingType getEncodingForExtension(QString extension) const;
    ParsingStandard getParsingStandardForExtension(QString extension) const;
    bool openFolder(QString folderpath);
    void addRecentFilepath(QString filepath);
    void removeRecentFilepath(QString filepath);
    void cleanRecentFilepaths();
    QStringList recentFilepaths() const { return m_recentFilepaths; }
    // The "Open Recent File" submenu, rebuilt with every change of the list.
    QMenu* recentFilesMenu();
    void openFileInTextEditor(QString filepath, QString editor_path);
    QString getCurrentFolderpath() const;
    QString defaultFolder() const { return m_defaultFolder; }

    // ---- Saving (handlers/FileCommandsSaving.cpp, forwarded in MainWindowFileForwards.cpp) ----
    QString getFileDialogFilters(bool for_open) const;
    // The duplicate prompt's proposal for the file to duplicate, and the part of it that the
    // prompt selects (start, length).
    QString duplicateFileProposal(int* select_start = nullptr, int* select_length = nullptr) const;

    // ---- Closing a table without a question (MainWindowFileHost.cpp) ----
    bool closeFileWithoutPrompt(TableView* table_view);

    // ---- Outside changes (forwarded to handlers/OutsideChanges.h in
    //      MainWindowOutsideChangeForwards.cpp) ----
    FileWatcher* outsideChangeWatcher();

public slots:
    // ---- Opening (MainWindowOpening.cpp) ----
    bool openFiles(QStringList filepath_list);
    bool openFiles(QStringList filepath_list, ExtensionData params);
    void openFile(QString filepath);
    void openRecentFile();

    // ---- File commands (forwarded to handlers/FileCommands.h in MainWindowFileForwards.cpp) ----
    bool commandNewWindow(QStringList filepath_list);
    bool commandCloseFolder(QString folderpath);
    bool onSetBehaviorWhenFileIsChangedExternally();

    // ---- Saving (handlers/FileCommandsSaving.cpp, prompts/FilePrompts.h) ----
    bool saveFileSlot(TableView* table_view);
    bool onDuplicateFilePrompt();
    bool onDuplicateFilePromptReceived(QString filepath_str);

    // ---- Closing, renaming and moving (handlers/FileCommandsClosing.cpp) ----
    bool closeFile(TableView* table_view);
    bool closeFiles(std::vector<TableView*> table_view_list);
    bool renameFile(QString filepath_old, QString filepath_new);
    bool moveFile(QString src_filepath);

    // ---- Outside changes (MainWindowOutsideChangeForwards.cpp) ----
    void onFileChanged(QString filepath);
    void onSaveStarted(QString filepath);
    void onSaveFinished(QString filepath);
    void resetFilepathSavedList();

private:
    enum class LargeFileAnswer { ReadOnly, Edit, Skip };
    LargeFileAnswer askLargeFileQuestion(qint64 mebibytes, bool new_file);
    // Read-only from the setting, the write probe and the size question; false: skip the file.
    bool decideReadOnly(const QString& filepath, bool* read_only);
    // Opens each readable file of the list that no table shows yet, with make_table; names
    // every path that opened nothing, with the reason, in one box that does not block.
    bool openEach(const QStringList& filepath_list, bool preference_rule,
                  const std::function<TableView*(const QString&, bool)>& make_table);
    // The activation, context and initial-table steps after tables were opened.
    bool finishOpening(TableView* first);
    // The paths that opened nothing, each with its reason, in a box that does not block.
    void showUnopenedFiles(const QString& text);
    // A table whose load runs on a thread leaves the workspace with a message when it fails.
    void closeIfLoadFails(TableView* view, const QString& filepath);
    // Opens the file in the resolved parameters as a document and places its view.
    TableView* openTable(const QString& filepath, bool read_only, const ExtensionData& params);
    std::optional<QString> currentTablePath() const;
    // The target of a command slot: the table of the path, else the pane's current table.
    TableView* commandTarget(const QString& filepath) const override;
    TableView* currentTable() const;
    // Outside changes (handlers/OutsideChanges.h) and the workspace's side of them
    // (MainWindowOutsideChangeForwards.cpp).
    TableView* tableShowingFile(const QString& filepath) const override;
    void closeTableOfGoneFile(TableView* table) override;
    void showSavedFileProperties() override;
    std::unique_ptr<OutsideChanges> m_outsideChanges;

    // The File commands (handlers/FileCommands.h) and the window's side of them
    // (MainWindowFileHost.cpp).
    std::unique_ptr<FileCommands> m_fileCommands;
    std::vector<TableView*> workspaceTables() const override;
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
    void setTableFilePath(TableView* table_view, const QString& filepath) override;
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

    QMenu* m_recentFilesMenu = nullptr;

    // Prompt building and ending (MainWindowPrompts.cpp)
public:
    // Steps every prompt shares: ends in-cell editing when asked, clears the active table's
    // highlights, makes a launcher with the window's settings and sets its prompt line.
    Launcher* makePrompt(const QString& prompt_text, bool stop_editing = true) override;
    // Hands the launcher to the pane, which closes the prompt shown before, and keeps it as
    // the window's current prompt.
    void showPrompt(Launcher* launcher) override;
    Launcher* launcher() const;
    // The rest of what the prompt chains ask of the window.
    void clearBreadcrumbs() override;
    TableView* currentPromptTable() const override;
    void showPromptMessage(const QString& text) override;
    bool columnsAsLetters() const override;
    // The rest of what the command handlers ask of the window.
    PromptHost& promptHost() override { return *this; }
    const Settings& hostSettings() const override { return m_settings; }
    QWidget* dialogParent() override { return this; }

public slots:
    // Ends the open prompt: breadcrumbs, launcher, highlights of the active table.
    void closeLauncher() override;

private:
    QPointer<Launcher> m_launcher;

    // Data commands on rows, columns and cells, the Selection commands and their prompts
    // (MainWindowDataForwards.cpp to handlers/DataCommands.h and prompts/RowColPrompts.h,
    // MainWindowViewForwards.cpp to handlers/ViewCommands.h)
public slots:

    // ---- Data/Hide/Show ----
    // The filter manager's "Show All Ranges": hidden rows and columns in one step.
    bool commandShowAllHidden(QString filepath);
    bool commandShowAllHidden();


    // ---- Prompts of these commands (prompts/RowColPrompts.h, prompts/CellContentPrompts.h,
    //      prompts/ReshapePrompts.h; the move-to and select-to steps are rows of
    //      prompts/PositionPrompts.h) ----
    bool onInsertRowsMultipleTimesPrompt();
    bool onInsertRowsMultipleTimesPromptReceived(QString num_rows_str);
    bool onInsertColsMultipleTimesPrompt();
    bool onInsertColsMultipleTimesPromptReceived(QString num_rows_str);
    bool onDuplicateRowsMultipleTimesPrompt();
    bool onDuplicateRowsMultipleTimesPromptReceived(QString num_rows_str);
    bool onDuplicateColsMultipleTimesPrompt();
    bool onDuplicateColsMultipleTimesPromptReceived(QString num_cols_str);
    bool onDuplicateCellContentsToPrompt();
    bool onDuplicateCellContentsToPromptReceived(QString duplicate_to_string);
    bool onFillSelectedCellsWithSeriesPrompt();
    bool onMoveCellContentsToPrompt();
    bool onMoveRowContentsToPrompt();
    bool onMoveColContentsToPrompt();
    bool onReshapeSelectedCellsRowWisePrompt();
    bool onReshapeSelectedCellsColumnWisePrompt();
    bool onSelectFromMainCellToPrompt();

private:
    // Runs body on the command's target table; false without one.
    bool runOnTable(const QString& filepath, const std::function<void(TableView*)>& body);

    // What the Data and Edit commands ask of the window (MainWindowDataForwards.cpp).
    bool askSharedPrompt(SharedPrompt prompt, TableView* table) override;
    QString cellInputInstructions() override;
    void highlightCellAnswer(const QString& answer) override;
    void enterEditingContext(bool more_than_one_cell) override;
    bool moreThanOneCellSelected() const override;
    void toggleWindowSetting(SettingId id, SettingReach reach) override;
    void showUniqueValuesOfSelectedColumn() override;

    std::unique_ptr<DataCommands> m_dataCommands;

    // Data commands on cell contents, with the prompts they open (MainWindowDataForwards.cpp to
    // handlers/DataCommands.h, prompts/ContentPrompts.h, prompts/DateNumberPrompts.h,
    // prompts/SplitPrompts.h, prompts/FilterPrompts.h, prompts/HiddenRangePrompts.h; the filter
    // lists of prompts/FilterListPrompts.h)
public:
    // What the prompts read: the horizontal join and split mode, the add-filter chain's
    // regular-expression start, and the moment a date command started.
    bool moveRestOfRow() const;
    bool filterWithRegularExpressions() const;
    QDateTime referenceTime() const;

public slots:


    // ---- Prompts of these commands. Each works on the given table, or on the pane's current
    //      table without one. ----
    bool onZeroFillWholeNumbers(TableView* table = nullptr);
    bool onSetNumDecimals(TableView* table = nullptr);
    bool onRandomNumberIntPrompt(TableView* table = nullptr);
    bool onRandomNumberDecimalPrompt(TableView* table = nullptr);
    bool onSetNumberFormatPrompt(TableView* table = nullptr);
    bool onConvertNumberFormatTo(TableView* table = nullptr);
    bool onSetDateOrderingPrompt(TableView* table = nullptr);
    bool onConvertDateTimeFormatFrom(TableView* table = nullptr);
    bool onPlaceCurrentDateTimeStamp(TableView* table = nullptr);
    bool onCustomPlaceCurrentDateTimeStamp(TableView* table = nullptr);
    bool onJoinSelectedCellsHorizontallyPrompt(TableView* table = nullptr);
    bool onJoinSelectedCellsVerticallyPrompt(TableView* table = nullptr);
    bool onSplitSelectedCellsHorizontallyPrompt(TableView* table = nullptr);
    bool onSplitSelectedCellsVerticallyPrompt(TableView* table = nullptr);
    bool onKeepOnlyLeftPartPrompt(TableView* table = nullptr);
    bool onKeepOnlyMiddlePartPrompt(TableView* table = nullptr);
    bool onKeepOnlyRightPartPrompt(TableView* table = nullptr);
    bool onPrependCellContentsMultiCellPrompt(TableView* table = nullptr);
    bool onPrependCellContentsSingleValuePrompt(TableView* table = nullptr);
    bool onAppendCellContentsMultiCellPrompt(TableView* table = nullptr);
    bool onAppendCellContentsSingleValuePrompt(TableView* table = nullptr);
    bool onFirstIdValuePrompt(TableView* table = nullptr);
    // ---- Filter list prompts (prompts/FilterListPrompts.h) ----
    bool onViewEditFiltersPrompt(TableView* table = nullptr);
    bool onRemoveIndividualFiltersPrompt(TableView* table = nullptr);
    // ---- Filter prompts (prompts/FilterPrompts.h) ----
    bool onAddFilterPrompt(TableView* table = nullptr);
    bool onEditSpecificFilterPrompt(Range range, QString curr_filter_str = QString(), TableView* table = nullptr);
    bool onChangeFilterLocationPrompt(FilterData filter, bool retain_original = false, TableView* table = nullptr);
    bool onChangeFilterLocation(FilterData filter);
    bool duplicateFilter(FilterData filter);
    bool onEditFilterPattern(FilterData filter);
    // ---- Hidden-range prompts (prompts/HiddenRangePrompts.h); range in header numbers ----
    bool onAddHiddenRangePrompt(TableView* table = nullptr);
    bool onChangeHiddenRangePrompt(Range range, bool retain_original = false, TableView* table = nullptr);
    bool onChangeHiddenRange(Range range);

private:
    // Opens a prompt that finds its own table: the target only decides whether it opens.
    bool promptOnTarget(const QString& filepath, bool (MainWindow::*prompt)());
    // The pane's current table unless one is given.
    TableView* promptTable(TableView* given) const;
    // Edit, Find and Go To commands (MainWindowDataForwards.cpp, MainWindowViewForwards.cpp)
public:
    // What the find commands search for: the find bar's fields as last taken from the bar.
    FindReplaceQuery findReplaceQuery() const;

public slots:
    // ---- Edit commands (MainWindowDataForwards.cpp to handlers/DataCommands.h) ----
    bool onSetMinFileSizeReadOnlyQuery();


    // ---- Go To commands and tab switching (handlers/ViewCommandsGoTo.cpp, forwarded in
    //      MainWindowViewForwards.cpp; the prompts in prompts/NavigationPrompts.cpp) ----
    bool onGoToCellPrompt();
    bool onGoToCellPromptResponseReceived(QString goto_string);
    bool onGoToColumnByNamePrompt();
    bool onGoToColumnByNamePromptResponseReceived(QString goto_string);
    bool onGoToFilePrompt();
    bool onGoToFilePromptResponseReceived(QString goto_string);
    bool onCloseFolderPrompt();
    bool onCloseFolderPromptResponseReceived(QString goto_string);
    // The domain prompts (prompts/DomainPrompts.h, forwarded in MainWindowWindowForwards.cpp).
    bool onSetSearchEnginePrompt();
    bool onSetOnlineMapPrompt();
    bool onCustomSearchEnginePrompt();
    bool onCustomOnlineMapPrompt();

private:
    // What the View commands read and show of the window (MainWindowViewForwards.cpp).
    Context commandContext() const override;
    TableView* activeCommandTable() const override;
    bool openWindowPrompt(WindowPrompt prompt) override;
    void selectNeighbourTab(bool right) override;
    void selectTabNumber(int number) override;
    QStringList listedFilePaths() const override;
    QStringList openedFolderPaths() const override;
    void openListedFile(const QString& path) override;
    bool closeOpenedFolder(const QString& path) override;
    FindReplaceQuery findBarQuery() const override;
    void openFindBar(bool replace) override;
    void listAllMatches(TableView& table, const FindReplaceQuery& query) override;
    void focusPane() override;
    Launcher* shownPrompt() const override;
    Settings& editableSettings() override;
    void applySettings() override;
    void showPart(Part part, bool show) override;
    void showTheme(const Theme& theme, bool store) override;
    void showLanguage(LanguageType language) override;

    std::unique_ptr<ViewCommands> m_viewCommands;
    // Panels, settings and shortcuts in a window, themes, language and the View commands
    // (MainWindowPanels.cpp, MainWindowSettings.cpp, MainWindowThemes.cpp,
    // MainWindowLanguage.cpp, MainWindowViewForwards.cpp)
public:
    // ---- Panels (MainWindowPanels.cpp) ----
    // Each records its setting, remembers the size the part had and sets or animates the new one.
    void showSideBar(bool show, bool animate);
    void showTabBar(bool show, bool animate);
    void showUtilitiesPanel(bool show, bool animate);
    // Page 0 file properties, 1 CLI commands, 2 filter manager, 3 keeps the current page.
    void showUtilitiesPanelPage(bool show, int page, bool animate);
    void showBottomPanel(bool show, bool animate);
    UtilitiesPanelWidget* utilitiesPanel() const { return m_utilitiesPanel; }
    QWidget* bottomPanel() const { return m_bottomPanel; }
    QSplitter* horizontalSplitter() const { return m_horizontalSplitter; }
    QSplitter* verticalSplitter() const { return m_verticalSplitter; }

    // ---- Settings, shortcuts and extension options (MainWindowSettings.cpp) ----
    // Applies the window's settings to its parts; emits setThemeSignal first when theme_changed.
    void propagateSettings(bool theme_changed);
    void setCommandShortcuts(std::vector<Command> commands);

    // ---- Themes (MainWindowThemes.cpp) ----
    void setTheme(Theme theme, bool store);
    // Rebuilds the custom themes from the "Themes" folder; propagates when asked.
    void reloadThemes(bool propagate);
    void loadThemeFile(QString filepath, Theme& theme);
    // Null when the "Themes" folder did not exist when the window was built.
    QFileSystemWatcher* themesWatcher() const { return m_themesWatcher; }

    // ---- Language (MainWindowLanguage.cpp) ----
    void setLanguage(LanguageType language);

public slots:
    // ---- Panels (MainWindowPanels.cpp) ----
    void setTabbarHeightSlot(const QVariant& height);
    void setSidebarWidthSlot(const QVariant& width);
    void setUtilitiesPanelWidthSlot(const QVariant& width);
    void setBottomPanelHeightSlot(const QVariant& height);
    void onFinishedPropertiesAnimation();
    void onHorizontalSplitterMoved(int pos, int index);
    void onBottomPanelCloseButtonClicked();

    // ---- Themes (MainWindowThemes.cpp) ----
    void onSystemThemeChanged();
    void onThemesDirectoryChanged(QString folderpath);
    void onThemesFileChanged(QString filepath);


    // ---- Prompts of the View commands (prompts/AppearancePrompts.cpp, prompts/NumberPrompts.cpp) ----
    bool onSetFirstRowIndexPrompt();
    bool onSetFirstRowIndexPromptReceived(QString number_str);
    bool onSetFirstColIndexPrompt();
    bool onSetFirstColIndexPromptReceived(QString number_str);
    bool onSetFontPrompt();
    bool onSetFontPromptReceived(QString font_str);
    bool onSetTextSizePrompt();
    bool onSetTextSizePromptReceived(QString number_str);
    bool onSetThemePrompt();
    bool onSetThemePromptSelectionChanged(QString theme_name);
    bool onSetThemePromptReceived(QString theme_name);
    bool onSetLanguagePrompt();
    bool onSetLanguagePromptReceived(QString language_str);

private:
    void setupPanels();
    void setupThemesWatcher();
    // Theme with the custom themes of the folder; what reloadThemes and a changed file share.
    void applyReloadedTheme(Theme theme, bool propagate);

    UtilitiesPanelWidget* m_utilitiesPanel = nullptr;
    QWidget* m_bottomPanel = nullptr;

    // The panels' contents: find bar and results, terminal tab, CLI commands and filter
    // manager pages (MainWindowPanelPages.cpp)
public:
    FindReplaceWidget* findReplaceWidget() const { return m_findBar; }
    FindResultsWidget* findResultsWidget() const { return m_findResults; }
    BottomPanelWidget* bottomPanelWidget() const;
    CliCommandsWidget* cliCommandsWidget() const { return m_cliCommandsPage; }
    FilterManagerWidget* filterManagerWidget() const { return m_filterManagerPage; }
    FilePropertiesWidget* filePropertiesWidget() const { return m_filePropertiesPage; }
    // The terminal of the bottom panel's "Terminal" tab, made when needed; shown and focused.
    TerminalWidget* openTerminalTab();
    QString tableFolderPath(TableView* table) const;
    CliExpansionValues cliExpansionValues(TableView* table) const;
    bool showCliCommandChooser(const QString& prompt, const QString& empty_text, std::function<void(int)> on_answer);
    void rebuildCliCommandShortcuts();
    void clearCliCommandShortcuts();

public slots:
    void onFindReplaceEdited(FindReplaceQuery query);
    void onFindReplaceClosed();
    void onNoMatch(QString find_str);
    void onFindAllResultSelected(Range cell);
    void removeCliCommandAt(int command_index);
    // A table's view settings or filters changed: the pages read them again.
    void onFilePropertiesChanged();
    void onFiltersChanged();
    // The page's edit buttons: column 0-2 edits that field only, any other the whole command.
    bool editCliCommandAt(int command_index, int column);
    // Lists a copy of the command at once and edits the copy.
    bool duplicateCliCommandAt(int command_index);

private:
    void setupPanelPages();
    FindReplaceQuery findBarQuery(bool from_line_edits) const;
    bool runCliCommandAt(int command_index);
    void connectUtilitiesPanel();
    void connectFileProperties();

    FindReplaceWidget* m_findBar = nullptr;
    FindResultsWidget* m_findResults = nullptr;
    CliCommandsWidget* m_cliCommandsPage = nullptr;
    FilterManagerWidget* m_filterManagerPage = nullptr;
    FilePropertiesWidget* m_filePropertiesPage = nullptr;

private:
    QList<QShortcut*> m_cliShortcuts;
    class QVariantAnimation* m_tabBarAnimation = nullptr;
    QVariantAnimation* m_bottomPanelAnimation = nullptr;
    QVariantAnimation* m_sideBarAnimation = nullptr;
    QVariantAnimation* m_utilitiesPanelAnimation = nullptr;
    // Sizes the parts had when they were last hidden.
    int m_tabBarShowHeight = 0;
    int m_sideBarShowWidth = 250;
    int m_utilitiesPanelShowWidth = 250;
    int m_bottomPanelShowHeight = 250;
    QFileSystemWatcher* m_themesWatcher = nullptr;
    // Menus, title bar, window events and window configuration (MainWindowMenus.cpp,
    // MainWindowTitleBar.cpp, MainWindowEvents.cpp, MainWindowConfig.cpp)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setActiveTextColor NOTIFY activeTextColorChanged)
    Q_PROPERTY(
        QColor inactiveTextColor READ inactiveTextColor WRITE setInactiveTextColor NOTIFY inactiveTextColorChanged)
    Q_PROPERTY(QColor titleBarColor READ titleBarColor WRITE setTitleBarColor NOTIFY titleBarColorChanged)

public:
    // ---- Menus (MainWindowMenus.cpp) ----
    void retranslateMenu(QMenu* menu);
    void retranslateMenuAction(QAction* action);
    void moveRecentFilepathToFront(QString path);
    void updateMenuBarColors();
    // The menu width of the title bar: the built menu bar's width plus 10.
    void measureMenuBar();
    QMenuBar* windowMenuBar() const { return m_menuBar; }
    // The top menus and the submenus, in the order they were built.
    const QList<QMenu*>& windowMenus() const { return m_menus; }

    // ---- Title bar (MainWindowTitleBar.cpp) ----
    void fitTitleBar(int width);
    bool isInMinimizeButton(int x, int y) const;
    bool isInMaximizeButton(int x, int y) const;
    bool isInCloseButton(int x, int y) const;
    QColor activeTextColor() const { return m_activeTextColor; }
    QColor inactiveTextColor() const { return m_inactiveTextColor; }
    QColor titleBarColor() const { return m_titleBarColor; }
    void setActiveTextColor(QColor color);
    void setInactiveTextColor(QColor color);
    void setTitleBarColor(QColor color);
    bool isActive() const { return m_isActive; }
    // Type 0 minimise, 1 maximise, 2 close.
    class TitleBarButton* titleBarButton(int type) const;
    QWidget* menuContainer() const { return m_menuContainer; }
    int menuWidth() const { return m_menuWidth; }
    int preferredTitleWidth() const { return m_preferredTitleWidth; }

    // ---- Window configuration (MainWindowConfig.cpp) ----
    int sideBarShowWidth() const { return m_sideBarShowWidth; }
    int utilitiesPanelShowWidth() const { return m_utilitiesPanelShowWidth; }
    int bottomPanelShowHeight() const { return m_bottomPanelShowHeight; }

signals:
    void activeTextColorChanged();
    void inactiveTextColorChanged();
    void titleBarColorChanged();
    void minimizeButtonClickedSignal();
    void maximizeButtonClickedSignal();
    void closeButtonClickedSignal();

protected:
    // ---- Window events (MainWindowEvents.cpp) ----
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setupMenuBar();
    // The "System" theme rebuilt from the desktop's mode, applied and announced.
    void followSystemTheme();
    // The prompt slot that a press on a status bar label opens; null for other objects.
    using PromptOpener = bool (MainWindow::*)();
    PromptOpener statusLabelPromptSlot(const QObject* watched) const;
    bool isInButton(int type, int x, int y) const;

    QMenuBar* m_menuBar = nullptr;
    QList<QMenu*> m_menus;
    QWidget* m_menuContainer = nullptr;
    QWidget* m_titleSpacer = nullptr;
    class TitleBarButton* m_titleBarButtons[3] = {nullptr, nullptr, nullptr};
    int m_menuWidth = 567;
    QColor m_activeTextColor;
    QColor m_inactiveTextColor;
    QColor m_titleBarColor;
    QHash<QString, int> m_cliShortcutIndexes;

    // Prompt conventions, command palette, File/Reload and File/Save Options
    // (MainWindowPrompts.cpp, MainWindowViewForwards.cpp, MainWindowWindowForwards.cpp,
    // MainWindowFileParameterForwards.cpp)
public:
    // The breadcrumb of an answered step: the prompt line of the launcher that sent the answer
    // and the answer as the user recognises it. Clicking it, or Ctrl+Left in the next step,
    // reopens the step through reopen.
    void addBreadcrumb(QObject* answering_launcher, const QString& shown_answer, std::function<void()> reopen) override;

public slots:
    // ---- Texts and previews shared by the prompts (prompts/PromptHighlights.cpp, forwarded in
    //      MainWindowViewForwards.cpp; the focus step in MainWindowPanelPages.cpp) ----
    QString cellDataToString(Range range);
    QString getFilterResponseString(FilterData filter);
    Range stringToCellData(QString range_str);
    // The options of the filter list: by location, each answering with its location text and
    // pattern (prompts/FilterListPrompts.h, forwarded in MainWindowDataForwards.cpp).
    std::vector<OptionData> populateFilterOptionsList(std::vector<FilterData> filter_list);
    bool onViewEditFiltersPromptReceived(QString response_str);
    QString getCellInputInstructions();
    int getColUserFromGoToColResponseStr(QString str);
    bool highlightRangeFromUserResponse(QString response_str);
    bool highlightFromMainCellToUserResponse(QString response_str);
    bool highlightColFromUserResponse(QString response_str);
    bool highlightColLineFromUserResponse(QString response_str);
    bool highlightRowLineFromUserResponse(QString response_str);
    void highlightRangeFromFilterString(QString response_str);
    QString makeCommandLauncherName(Command command);
    void setFocusOnFindReplaceWidget();

    // ---- Command palette and sub-palettes (handlers/WindowCommandsPalette.cpp, forwarded in
    //      MainWindowWindowForwards.cpp) ----
    bool onCommandLauncher();
    bool onCommandLauncherResponseReceived(QString command);
    bool onDelimiterOptionsPrompt();
    bool onEncodingOptionsPrompt();
    bool onFileModeOptionsPrompt();
    bool onFiltersOptionsPrompt();
    bool onTableDimensionsOptionsPrompt();

    // ---- Prompts of the File/Reload and File/Save Options commands (prompts/FileParameterPrompts.h,
    //      forwarded in MainWindowFileParameterForwards.cpp) ----
    bool onReloadFileWithDelimiterPrompt();
    bool onReloadFileWithDelimiterPromptReceived(QString delimiter_str);
    bool onReloadFileWithEncodingPrompt();
    bool onReloadFileWithEncodingPromptReceived(QString encoding_str);
    bool onReloadFileWithParsingStandardPrompt();
    bool onReloadFileWithParsingStandardPromptReceived(QString standard_str);
    bool onSetDelimiterForFileSavePrompt();
    bool onSetDelimiterForFileSavePromptReceived(QString delimiter_str);
    bool onSetLineEndingForFileSavePrompt();
    bool onSetLineEndingForFileSavePromptReceived(QString line_ending_str);
    bool onSetEncodingForFileSavePrompt();
    bool onSetEncodingForFileSavePromptReceived(QString encoding_str);
    bool onSetParsingStandardForFileSavePrompt();
    bool onSetParsingStandardForFileSavePromptReceived(QString standard_str);
    bool onLineEndingOptionsPrompt();

private:
    // The File/Reload and File/Save Options commands and their prompts
    // (handlers/FileParameterCommands.h), and the window's side of them
    // (MainWindowFileParameterForwards.cpp).
    std::unique_ptr<FileParameterCommands> m_fileParameterCommands;
    void showFilePropertiesPage() override;
    // Tool windows and toasts; the View/Grid Size, View/Headers, View/Table Size, Tools, Help,
    // Preferences and Contact Us commands; the File commands that open tool windows
    // (MainWindowToolWindows.cpp; the Help, Preferences and Contact Us commands forward to
    // handlers/WindowCommands.h in MainWindowWindowForwards.cpp; the grid, header and table size
    // commands forward to handlers/ViewCommands.h in MainWindowViewForwards.cpp, the tool
    // commands to handlers/ToolCommands.h in MainWindowToolForwards.cpp)
public:
    void setToolWindowHooks(ToolWindowHooks hooks);
    const ToolWindowHooks& toolWindowHooks() const { return m_toolHooks; }
    // A new print window (export_mode false) or export-to-PDF window for the table, without a
    // parent; the window sizes, places and shows it after asking about a large table. Without a
    // maker set, the print floor's own window (ToolCommands::makePrintWindow).
    using PrintWindowMaker = std::function<QWidget*(TableView* table, bool export_mode)>;
    void setPrintWindowMaker(PrintWindowMaker maker);
    // The print (false) or export-to-PDF (true) window of the active table, after the question
    // about a large table; false when it did not open.
    bool openPrintDialog(bool export_mode);
    void showTutorial(bool show);
    void showChangelogWindow();
    void showToast(QString text);
    QWidget* fileAnalysisContainer() const;
    QWidget* tutorialWindow() const { return m_tutorialWindow; }

public slots:
    // ---- Tool windows (MainWindowToolWindows.cpp; the file analysis window forwards to
    //      ToolCommands, MainWindowToolForwards.cpp) ----
    void openFileAnalysisWindow();
    void setCurrentFileAnalysisWindow();
    void onFileAnalysisWindowClosed();
    void onTutorialWindowClosed();
    void onTutorialFileRestored();
    void chart();
    void columnAnalysisAllColumns();
    void columnAnalysisSelectedColumns();
    void pivotTable();
    void statisticsAllColumns();
    void statisticsSelectedCells();
    void statisticsSelectedCellsByColumn();
    void statisticsSelectedColumns();
    void uniqueValuesSelectedColumn();


    // ---- Import window, export prompts ----
    void onFilesImported(QStringList filepaths, ExtensionData params);
    void onImportWindowClosing();
    bool onExportWhichFilesPrompt();
    bool onExportWhichFormatPrompt();

public:
    void openImportWindow();
    // Offers the file to the import window, opened first when there is none.
    void importFile(const QString& filepath);
    ImportWindow* importWindow() const;
    // The export run of the chosen tables: the folder and file names it asks, the conversions,
    // and 20 ms later the completion message.
    void exportTables(const std::vector<QPointer<TableView>>& tables, ExchangeFormat format,
                      bool to_originating_folders);

private:
    // The open road's import questions (setting "Detect Imported File Type Upon Opening File"):
    // one question for all JSON and XML files of the list, or one per file; the files sent to
    // the import window leave the list.
    QStringList handleImportableFiles(QStringList filepath_list);
    QStringList askImportEach(QStringList filepath_list);

public slots:

    // ---- View/Grid Size, View/Headers, View/Table Size (handlers/ViewCommandsGrid.cpp, forwarded
    //      in MainWindowViewForwards.cpp; the number prompts in prompts/NumberPrompts.cpp) ----
    // The number prompts of these commands.
    bool onSetSelectedRowHeightsPrompt();
    bool onSetSelectedColWidthsPrompt();
    bool onSetDefaultRowHeightPrompt();
    bool onSetDefaultColumnWidthPrompt();
    bool onSetMaxRowHeightPrompt();
    bool onSetMaxColWidthPrompt();
    bool onSetNumberOfHeaderRowsPrompt();
    bool onSetNumberOfHeaderColsPrompt();
    bool onSetMinNumTableRowsPrompt();
    bool onSetMinNumTableColsPrompt();
    bool onSetNumBufferRowsPrompt();
    bool onSetNumBufferColsPrompt();

    // ---- Tools (forwards to ToolCommands: MainWindowToolForwards.cpp) ----
    // The user's command-line commands come with the terminal console.
    bool commandRunCliCommand(int command_index);
    // The column lookup's chain of prompts (prompts/ColumnLookupPrompts.h).
    bool onColumnLookupFromFilePrompt();

    // ---- Help, Preferences, Contact Us and the two toggles in no menu (handlers/WindowCommands.h,
    //      the window's side in MainWindowWindowForwards.cpp) ----
public:
    // The preferences window while it is open.
    PreferencesWindow* preferencesWindow() const;

private:
    // What the window commands ask of the window (MainWindowWindowForwards.cpp); the settings,
    // the action-state word, the active table and the prompt options are answered by the View
    // and Tool hosts' bodies.
    const ToolWindowHooks& shellHooks() const override;
    void showTutorialWindow() override;
    void restoreTutorialFile() override;
    void showChangelog() override;
    void showWindowToast(const QString& text) override;
    void requestAboutWindow() override;
    void requestUpdateCheck() override;
    const Commands& commandTable() const override;
    const ExtensionDataVec& extensionOptions() const override;
    void relayPreferences(PreferencesWindow& window) override;

    std::unique_ptr<WindowCommands> m_windowCommands;

public:
    // ---- One-step number prompts (prompts/NumberPrompts.h, forwarded in MainWindowViewForwards.cpp) ----
    using NumberPromptId = NumberPrompts::Id;
    // Opens the row's prompt; a table row answers for the given table, else the current one.
    bool askNumber(NumberPromptId id, TableView* table = nullptr);
    // The row's answer: true when it was accepted and applied.
    bool onNumberAnswer(NumberPromptId id, TableView* target, const QString& answer);

private:
    // ---- Cell position prompts (prompts/PositionPrompts.h) and filter list prompts
    //      (prompts/FilterListPrompts.h): each reads the previews of the View commands and
    //      answers into the Data commands (the move-to answers, the add-filter chain), so the
    //      window holds them beside both handlers ----
    std::unique_ptr<PositionPrompts> m_positionPrompts;
    std::unique_ptr<FilterListPrompts> m_filterListPrompts;

    // ---- File prompts (prompts/FilePrompts.h, forwarded in MainWindowFileForwards.cpp) ----
public slots:
    bool onOpenRecentFilePrompt();
    bool onOpenRecentFilePromptResponseReceived(QString file_string);
    bool onRenameFilePrompt();
    bool onRenameFilePromptReceived(QString filepath_str);

private:
    void placeCentred(QWidget* tool) const;
    void forgetTutorialWindow();
    void closeTutorialTable();
    // The tutorial sample table's path: the hooks' one, else the program's default place.
    QString tutorialPath() const;

    // "Compare and Reconcile Columns": the glue keeps the window's sides, edits and compare
    // history; it is made with the first window. Merge files: the merge window and the table
    // it hands over.
public:
    void openCompareColumnsWindow();
    CompareColumnsGlue* compareColumnsGlue() const;
    void openMergeFilesWindow();
    // Makes the table of a spilled merge result an untitled table and deletes the spill file.
    void finishMerge(TableView* table_view, QString temp_filepath);
    MergeFilesWindow* mergeFilesWindow() const;
public slots:
    void onMergeFilesRequested();
    void onMergeFilesWindowClosed();

private:
    // The Tools commands and the windows they open (handlers/ToolCommands.h), and the window's
    // side of them (MainWindowToolHost.cpp).
    std::unique_ptr<ToolCommands> m_toolCommands;
    AnalysisOptions analysisOptions() const override;
    std::vector<TableView*> toolTables() const override;
    void activateToolTable(TableView* table) override;
    TableView* activeToolTable() const override;
    TableView* findToolTable(const QString& filepath) const override;
    TableView* showFileTable(const QString& filepath) override;
    TableView* openToolTable(const QString& filepath) override;
    TableView* openToolTable(const QString& filepath, const ExtensionData& params) override;
    void openToolFiles(const QStringList& filepaths) override;
    void openToolFiles(const QStringList& filepaths, const ExtensionData& params) override;
    TableView* makeToolTable(const Settings& settings, TableModel* model) override;
    void addToolTable(TableView* table) override;
    void makeTableUntitled(TableView* table) override;
    QString toolDefaultFolder() const override;
    const ExtensionDataVec& toolExtensionOptions() const override;
    QStringList recentToolFiles() const override;
    void forgetRecentFile(const QString& filepath) override;
    QStringList sideBarFilePaths() const override;
    MainWindowConfig& toolConfig() override;
    void saveToolConfig() override;
    void rememberPrintWindow(TableView* table, QWidget* print_window) override;
    void showToolToast(const QString& text) override;
    CliCommandsWidget* cliCommandsPage() const override;
    TerminalWidget* openToolTerminal() override;
    bool chooseCliCommand(const QString& prompt, const QString& empty_text,
                          std::function<void(int)> on_answer) override;
    bool runListedCliCommand(int command_index) override;
    void removeListedCliCommand(int command_index) override;
    void forgetPromptOptions() override;
    void toggleBottomPanel() override;

    // Receives the ends of the tool windows; declared last, so that it goes first when the
    // window is destroyed and no end reaches a window half gone.
    ToolWindowHooks m_toolHooks;
    QPointer<QWidget> m_tutorialWindow;
    QObject m_toolWindowEnds;
    // The desktop palette's window colour last seen; asking the desktop's mode is slow.
    QColor m_desktopWindowColor;
};
