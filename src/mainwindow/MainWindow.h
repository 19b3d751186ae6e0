#pragma once

#include "commands/Commands.h"
#include "core/Context.h"
#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "core/MainWindowConfig.h"
#include "core/Range.h"
#include "mainwindow/TableViewInfo.h"
#include "model/SortState.h"
#include "settings/Settings.h"
#include "settings/Theme.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class AbstractTableView;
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
public:
    void openFiles(QStringList filepaths);
    bool openFolder(QString folderpath);
    QString getDelimiterForExtension(QString extension, bool for_opening, bool resolve) const;
    LineEndingType getLineEndingForExtension(QString extension) const;
    EncodingType getEncodingForExtension(QString extension) const;
    ParsingStandard getParsingStandardForExtension(QString extension) const;

public slots:
    void openFile(QString filepath);
    bool closeFile(TableView* table_view);
    bool closeFiles(std::vector<TableView*> table_views);

private:
};
