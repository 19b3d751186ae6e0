#pragma once

#include "commands/Commands.h"
#include "core/Context.h"
#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "core/MainWindowConfig.h"
#include "core/QueryRecords.h"
#include "core/Range.h"
#include "mainwindow/TableViewInfo.h"
#include "model/SortState.h"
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
#include <optional>
#include <vector>

class AbstractTableView;
class Launcher;
class FileWatcher;
class QMenu;
class PaneView;
class QFileSystemWatcher;
class QLabel;
class QSplitter;
class QStackedLayout;
class QToolBar;
class QVBoxLayout;
class SideBar;
class SideButton;
class TabBar;
class TableDelegate;
class TableModel;
class TableView;

// What the tab bar and the side bar read of the window's tables.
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
// MainWindowStatusBar.cpp, the file roads in MainWindowFiles.cpp.
class MainWindow : public QMainWindow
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
    TableView* makeTableView(Settings settings, TableModel* model = nullptr, TableDelegate* delegate = nullptr);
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

    // ---- What the application shell calls (MainWindowShell.cpp) ----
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
    void onMainCellChanged(Range main_cell);
    void onMainCellLengthChanged(int cell_length);
    void onStatsLabelUpdated(QString label_str);
    void onSelectionChanged(TableView* abs_table_view);
    void onSelectionExpanding(AbstractTableView* abs_table_view);
    void updateWindowTitle();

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
    // Connects sender's signal to this window's slot of that signature, when the window has it.
    bool connectToWindowSlot(QObject* sender, const char* signal, const char* slot);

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

    // Column lookup table references; cleared when their view goes.
    TableView* m_lookupTables[3] = {nullptr, nullptr, nullptr};

    // Shell state.
    QRect m_normalGeometry = QRect(0, 0, 300, 150);
    bool m_maximized = false;
    bool m_isActive = true;

    // Opening, File commands, saving, closing and outside changes
    // (MainWindowOpening.cpp, MainWindowFileCommands.cpp, MainWindowSaving.cpp,
    // MainWindowClosing.cpp, MainWindowOutsideChanges.cpp)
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

    // ---- Saving (MainWindowSaving.cpp) ----
    bool saveTableAs(TableView* table_view, bool visible_only);
    QString getFileDialogFilters(bool for_open) const;
    bool isPreferenceFilePath(QString filepath) const;
    // The duplicate prompt's proposal for the file to duplicate, and the part of it that the
    // prompt selects (start, length).
    QString duplicateFileProposal(int* select_start = nullptr, int* select_length = nullptr) const;

    // ---- Closing, renaming and moving (MainWindowClosing.cpp) ----
    bool closeFileWithoutPrompt(TableView* table_view);
    bool moveFileToFolder(QString src_filepath, QString folderpath);

    // ---- Outside changes (MainWindowOutsideChanges.cpp) ----
    FileWatcher* outsideChangeWatcher();

public slots:
    // ---- Opening (MainWindowOpening.cpp) ----
    bool openFiles(QStringList filepath_list);
    bool openFiles(QStringList filepath_list, ExtensionData params);
    void openFile(QString filepath);
    void openRecentFile();

    // ---- File commands (MainWindowFileCommands.cpp) ----
    bool commandNewFile();
    bool commandNewWindow(QStringList filepath_list);
    bool commandNewWindow();
    bool commandOpenFile(QString filepath);
    bool commandOpenFile();
    bool commandOpenFolder();
    bool commandOpenRecentFile();
    bool commandSaveFile(QString filepath);
    bool commandSaveFile();
    bool commandSaveFileAs(QString filepath);
    bool commandSaveFileAs();
    bool commandSaveVisibleDataAs(QString filepath);
    bool commandSaveVisibleDataAs();
    bool commandSaveAllFiles();
    bool commandCloseFile(QString filepath);
    bool commandCloseFile();
    bool commandCloseAllFiles();
    bool commandCloseAllFilesExceptCurrent(QString filepath);
    bool commandCloseAllFilesExceptCurrent();
    bool commandCloseFolder(QString folderpath);
    bool commandCloseFolder();
    bool commandReloadFile(QString filepath);
    bool commandReloadFile();
    bool commandCopyFilePathToClipboard(QString filepath);
    bool commandCopyFilePathToClipboard();
    bool commandCopyFolderPathToClipboard(QString filepath);
    bool commandCopyFolderPathToClipboard();
    bool commandCopyFileNameToClipboard(QString filepath);
    bool commandCopyFileNameToClipboard();
    bool commandDuplicateFile(QString filepath);
    bool commandDuplicateFile();
    bool commandMoveFile(QString filepath);
    bool commandMoveFile();
    bool commandRenameFile(QString filepath);
    bool commandRenameFile();
    bool commandDeleteFile(QString filepath);
    bool commandDeleteFile();
    bool commandShowFileInFileSystem(QString filepath);
    bool commandShowFileInFileSystem();
    bool commandOpenExternalTerminalToFilesDirectory(QString filepath);
    bool commandOpenExternalTerminalToFilesDirectory();
    bool commandOpenFileInTextEditor(QString filepath);
    bool commandOpenFileInTextEditor();
    bool commandExit();
    bool commandSetTextEditor();
    bool commandToggleSaveWithTrailingDelimiters();
    bool commandToggleSaveAfterEachEdit();
    bool commandToggleRemoveExtraneousRowsColumnsOnFileSave();

    // ---- Saving (MainWindowSaving.cpp) ----
    bool saveFileSlot(TableView* table_view);
    void onSavedStatusChanged(bool is_saved);
    bool onDuplicateFilePrompt();
    bool onDuplicateFilePromptReceived(QString filepath_str);

    // ---- Closing, renaming and moving (MainWindowClosing.cpp) ----
    bool closeFile(TableView* table_view);
    bool closeFiles(std::vector<TableView*> table_view_list);
    bool renameFile(QString filepath_old, QString filepath_new);
    bool moveFile(QString src_filepath);

    // ---- Outside changes (MainWindowOutsideChanges.cpp) ----
    void onFileChanged(QString filepath);
    void onSaveStarted(QString filepath);
    void onSaveFinished(QString filepath);
    void resetFilepathSavedList();

private:
    enum class LargeFileAnswer { ReadOnly, Edit, Skip };
    LargeFileAnswer askLargeFileQuestion(qint64 mebibytes, bool new_file);
    // Read-only from the setting, the write probe and the size question; false: skip the file.
    bool decideReadOnly(const QString& filepath, bool* read_only);
    // Opens each existing file of the list that no table shows yet, with make_table.
    bool openEach(const QStringList& filepath_list, bool preference_rule,
                  const std::function<TableView*(const QString&, bool)>& make_table);
    // The activation, context and initial-table steps after tables were opened.
    bool finishOpening(TableView* first);
    void placeOpenedTable(TableView* view, const QString& filepath, bool read_only);
    std::optional<QString> currentTablePath() const;
    // Points the table at another file: its store's path and its analysis page.
    void setTableFilePath(TableView* table_view, const QString& filepath);
    // The target of a command slot: the table of the path, else the pane's current table.
    TableView* commandTarget(const QString& filepath) const;
    // Flag 128 from the active table: a file on disk that is not loading.
    void updateFileOnDiskContext();
    bool closeUntilRefused(int count, TableView* kept);
    TableView* currentTable() const;
    bool confirmReloadDroppingEdits(TableView* table_view);
    // Opens the file Save Visible Data As wrote, asking first when it is large.
    bool openVisibleCopy(const QString& new_path);
    enum class OverwriteAnswer { Overwrite, DontOverwrite, Cancel };
    OverwriteAnswer askOverwrite();
    void onOutsideChange(const QString& filepath);
    void onFileVanished(const QString& filepath);
    void reloadAfterOutsideChange(TableView* table_view, const QString& filepath);
    void onReloadFinished(TableView* table_view);

    FileWatcher* m_outsideChanges = nullptr;
    QMenu* m_recentFilesMenu = nullptr;
    QString m_fileToDuplicate;
    QString m_fileToMove;
    QString m_fileToRename;
    QString m_fileToDelete;
    // Paths whose outside-change question is open; further notices fold into it.
    QSet<QString> m_askingPaths;
    // The sort and filters kept over one reload (setting 41).
    SortState m_retainedRowSort;
    SortState m_retainedColSort;
    std::vector<FilterData> m_retainedFilters;
    bool m_hasRetainedState = false;

    // Prompt building and ending (MainWindowPrompts.cpp)
public:
    // Steps every prompt shares: ends in-cell editing when asked, clears the active table's
    // highlights, makes a launcher with the window's settings and sets its prompt line.
    Launcher* makePrompt(const QString& prompt_text, bool stop_editing = true);
    // Hands the launcher to the pane, which closes the prompt shown before, and keeps it as
    // the window's current prompt.
    void showPrompt(Launcher* launcher);
    // A one-step prompt: the answer clears the breadcrumbs and goes to on_answer.
    Launcher* askText(const QString& prompt_text, std::function<void(const QString&)> on_answer,
                      const QString& description = QString(), const QString& prefill = QString());
    // A one-step choice among fixed texts; the answer is the chosen (or typed) text.
    Launcher* askChoice(const QString& prompt_text, const QStringList& choices,
                        std::function<void(const QString&)> on_answer);
    Launcher* launcher() const;

public slots:
    // Ends the open prompt: breadcrumbs, launcher, highlights of the active table.
    void closeLauncher();

private:
    QPointer<Launcher> m_launcher;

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
    // Shortcut texts (portable, lower case) of the CLI commands to their index.
    void setCliShortcutIndexes(QHash<QString, int> indexes) { m_cliShortcutIndexes = std::move(indexes); }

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
    const char* statusLabelPromptSlot(const QObject* watched) const;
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
    // Remembered panel sizes: what a panel opens with again.
    int m_sideBarShowWidth = 250;
    int m_utilitiesPanelShowWidth = 250;
    int m_bottomPanelShowHeight = 250;
    QHash<QString, int> m_cliShortcutIndexes;
    // The desktop palette's window colour last seen; asking the desktop's mode is slow.
    QColor m_desktopWindowColor;
};
