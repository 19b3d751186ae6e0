#pragma once

#include "commands/Commands.h"
#include "core/Context.h"
#include "core/ExtensionData.h"
#include "core/FileParameters.h"
#include "core/MainWindowConfig.h"
#include "core/Range.h"
#include "io/ImportSource.h"
#include "mainwindow/MainWindowCommandSlots.h"
#include "mainwindow/MainWindowForwardSlots.h"
#include "mainwindow/PanelPages.h"
#include "mainwindow/StatusBarLabels.h"
#include "mainwindow/TitleBar.h"
#include "mainwindow/WindowPanels.h"
#include "mainwindow/toolwindows/ToolWindowHooks.h"
#include "mainwindow/workspace/OpeningQuestions.h"
#include "mainwindow/workspace/Workspace.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/FileShell.h"
#include "mainwindow/hosts/ToolShell.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/hosts/WindowShell.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/NumberPrompts.h"
#include "model/SortState.h"
#include "settings/Settings.h"
#include "settings/Theme.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class AbstractTableView;
class CompareColumnsGlue;
class DataCommands;
class EarlyLoads;
class FileCommands;
class FileParameterCommands;
class FileWatcher;
class ImportWindow;
class MergeFilesWindow;
class OutsideChanges;
class SharedPrompts;
class SideButton;
class ToolCommands;
class WindowCommands;

// The editor window: the title bar, the menus, the panels and the status bar around the open
// tables, which its Workspace (workspace/Workspace.h) owns with the action-state word; the window
// applies the word to its actions and answers the opening road's questions. The commands and
// prompts are the handlers' (handlers/, prompts/); the window's slots forward to them, and the
// handlers reach the window through the shell's interfaces (hosts/), which it implements.
// What a window holds when it is built: the untitled table, or nothing yet because files
// follow at once (openFiles), which leave the untitled table only where none of them opened.
enum class WindowStart { UntitledTable, FilesFollow };

class MainWindow : public QMainWindow, public PromptHost, public CommandHost, public OpeningQuestions,
                   public FileShell, public ViewShell, public WindowShell, public ToolShell
{
    Q_OBJECT
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setActiveTextColor NOTIFY activeTextColorChanged)
    Q_PROPERTY(
        QColor inactiveTextColor READ inactiveTextColor WRITE setInactiveTextColor NOTIFY inactiveTextColorChanged)
    Q_PROPERTY(QColor titleBarColor READ titleBarColor WRITE setTitleBarColor NOTIFY titleBarColorChanged)

public:
    MainWindow(Settings settings, Commands commands, ExtensionDataVec extension_options, MainWindowConfig config,
               WindowStart start = WindowStart::UntitledTable, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~MainWindow() override;

    // ---- Lifetime (MainWindow.cpp) ----
    void updateConfig() override;
    void adjustFilePropertiesGeometry() { m_pages->adjustFilePropertiesGeometry(); }
    const Settings& windowSettings() const { return m_settings; }
    const Commands& windowCommands() const { return m_commands; }
    const ExtensionDataVec& fileExtensionOptions() const { return m_extensionOptions; }
    // The title bar with the menus (TitleBar.h); the frame around the window takes its bar and icon.
    TitleBar& titleBarPart() const { return *m_titleBar; }
    QWidget* titleBar() const;
    QWidget* titleBarIcon() const;
    QString windowTitleText() const { return m_titleBar->title(); }

    // ---- The open tables: forwards to the workspace (the longer ones in MainWindowWorkspace.cpp) ----
    Workspace& workspace() const { return *m_workspace; }
    void addContext(Context context, bool set_context) { m_workspace->addContext(context, set_context); }
    void removeContext(Context context, bool set_context) { m_workspace->removeContext(context, set_context); }
    void setContext() { m_workspace->setContext(); }
    Context context() const { return m_workspace->context(); }
    TableView* activeTable() const { return m_workspace->activeTable(); }
    TableModel* activeModel() const { return m_workspace->activeModel(); }
    TableView* makeTableView(Settings settings, TableModel* model = nullptr, TableDelegate* delegate = nullptr);
    TableView* addNewTable() { return m_workspace->addNewTable(); }
    void addTableToWorkspace(TableView* view, bool read_only) { m_workspace->addTableToWorkspace(view, read_only); }
    TableView* getTableView(QString filepath) const { return m_workspace->getTableView(std::move(filepath)); }
    std::vector<TableView*> getAllTableViews() const { return m_workspace->getAllTableViews(); }
    bool hasFilepath(TableView* view) const { return m_workspace->hasFilepath(view); }
    bool closeFileWithoutPrompt(TableView* table_view) { return m_workspace->closeFileWithoutPrompt(table_view); }
    PaneView* currentPane() const { return m_workspace->pane(); }
    TabBar* tabBar() const { return m_workspace->tabBar(); }
    SideBar* sideBar() const { return m_workspace->sideBar(); }
    QFileSystemWatcher* fileWatcher() const { return m_workspace->fileWatcher(); }

    // ---- Status bar and window title (MainWindowStatusBar.cpp) ----
    void updateStatsLabel();
    using StatusLabels = StatusBarLabels;
    const StatusLabels& statusLabels() const { return m_status; }

    // ---- What the application shell calls (MainWindowConfig.cpp, MainWindowSettings.cpp) ----
    MainWindowConfig getMainWindowConfig() const;
    void setConfig(MainWindowConfig config);
    void setSetting(Setting setting);
    void setSettings(Settings settings, bool reloaded);
    void setCommandShortcut(Command command);
    void setCommandShortcuts(Commands commands);
    void setFileExtensionOptions(ExtensionDataVec extensions);
    void setThemeStyleSheet(Theme theme);
    void showEditorPane(bool show, bool animate) { m_panels->showEditorPane(show, animate); }
    void setMaximized(bool maximized);
    void setNormalGeometry(QRect geometry) { m_normalGeometry = geometry; }
    void setIsActive(bool active);
    void clearTitleBarButtonsHover() { m_titleBar->clearButtonsHover(); }
    int globalX() const { return mapToGlobal(QPoint(0, 0)).x(); }
    int globalY() const { return mapToGlobal(QPoint(0, 0)).y(); }

    // ---- Opening and file parameters: forwards to workspace/WorkspaceOpening.cpp ----
    TableView* addTableFromFile(QString filepath, bool read_only, bool is_preference_file);
    TableView* addTableFromFile(QString filepath, bool read_only, ExtensionData params);
    ExtensionData getExtensionData(QString extension) const { return m_workspace->getExtensionData(extension); }
    bool openFolder(QString folderpath) { return m_workspace->openFolder(std::move(folderpath)); }
    void addRecentFilepath(QString filepath) { m_workspace->addRecentFilepath(std::move(filepath)); }
    void removeRecentFilepath(QString filepath) { m_workspace->removeRecentFilepath(std::move(filepath)); }
    void cleanRecentFilepaths() { m_workspace->cleanRecentFilepaths(); }
    QStringList recentFilepaths() const { return m_workspace->recentFiles().paths(); }
    QString defaultFolder() const { return m_workspace->defaultFolder(); }

    // ---- The window's side of opening (MainWindowOpening.cpp) ----
    // The "Open Recent File" submenu, rebuilt with every change of the list (fillRecentFilesMenu).
    QMenu* recentFilesMenu() const { return m_recentFilesMenu; }
    void fillRecentFilesMenu();
    void moveRecentFilepathToFront(QString path);
    // The opening road's questions, as boxes over the window.
    LargeFileAnswer askLargeFileQuestion(qint64 mebibytes, bool new_file) override;
    void showUnopenedFiles(const QString& text) override;
    // The import offer's boxes are the Tools commands', as is the import window that takes the
    // files (importFile, among the generated forwards).
    ImportAnswer askImportTogether(const std::vector<ImportableFile>& files) override;
    ImportAnswer askImport(const QString& path, ExchangeFormat format) override;

    // ---- What the prompt chains ask of the window (prompts/PromptChain.h; MainWindowPrompts.cpp) ----
    Launcher* makePrompt(const QString& prompt_text, bool stop_editing = true) override;
    // The launcher shown is kept as the window's current prompt.
    void showPrompt(Launcher* launcher) override;
    Launcher* launcher() const override;
    void addBreadcrumb(QObject* answering_launcher, const QString& shown_answer, std::function<void()> reopen) override;
    void clearBreadcrumbs() override;
    TableView* currentPromptTable() const override;
    void showPromptMessage(const QString& text) override;
    bool columnsAsLetters() const override;
    // The rest of what the command handlers ask of the window.
    PromptHost& promptHost() override { return *this; }
    const Settings& hostSettings() const override { return m_settings; }
    QWidget* dialogParent() override { return this; }

    // ---- The parts shown and hidden: forwards to WindowPanels.h (placed in MainWindowPanels.cpp) ----
    // Each records its setting, remembers the size the part had and sets or animates the new one.
    void showSideBar(bool show, bool animate) { m_panels->showSideBar(show, animate); }
    void showTabBar(bool show, bool animate) { m_panels->showTabBar(show, animate); }
    void showUtilitiesPanel(bool show, bool animate) { m_panels->showUtilitiesPanel(show, animate); }
    // Page 0 file properties, 1 CLI commands, 2 filter manager, 3 keeps the current page.
    void showUtilitiesPanelPage(bool show, int page, bool animate)
    {
        m_panels->showUtilitiesPanelPage(show, page, animate);
    }
    void showBottomPanel(bool show, bool animate) override { m_panels->showBottomPanel(show, animate); }
    UtilitiesPanelWidget* utilitiesPanel() const { return m_pages->utilitiesPanel(); }
    QWidget* bottomPanel() const;
    QSplitter* horizontalSplitter() const { return m_panels->horizontalSplitter(); }
    QSplitter* verticalSplitter() const { return m_verticalSplitter; }

    // ---- Settings, shortcuts and extension options (MainWindowSettings.cpp) ----
    // Applies the window's settings to its parts; emits setThemeSignal first when theme_changed.
    void propagateSettings(bool theme_changed);
    void setCommandShortcuts(std::vector<Command> commands);

    // ---- Themes and language (MainWindowThemes.cpp, MainWindowLanguage.cpp) ----
    void setTheme(Theme theme, bool store) override;
    // Rebuilds the custom themes from the "Themes" folder; propagates when asked.
    void reloadThemes(bool propagate);
    void loadThemeFile(QString filepath, Theme& theme);
    // Null when the "Themes" folder did not exist when the window was built.
    QFileSystemWatcher* themesWatcher() const { return m_themesWatcher; }
    void setLanguage(LanguageType language) override;

    // ---- The panels' pages, the find bar and the terminal tab: forwards to PanelPages.h ----
    FindReplaceWidget* findReplaceWidget() const { return m_pages->findBar(); }
    FindResultsWidget* findResultsWidget() const { return m_pages->findResults(); }
    BottomPanelWidget* bottomPanelWidget() const { return m_pages->bottomPanel(); }
    CliCommandsWidget* cliCommandsWidget() const override { return m_pages->cliCommandsPage(); }
    FilterManagerWidget* filterManagerWidget() const { return m_pages->filterManagerPage(); }
    FilePropertiesWidget* filePropertiesWidget() const { return m_pages->filePropertiesPage(); }
    TerminalWidget* openTerminalTab() override { return m_pages->openTerminalTab(); }
    bool showCliCommandChooser(const QString& prompt, const QString& empty_text,
                               std::function<void(int)> on_answer) override
    {
        return m_pages->showCliCommandChooser(prompt, empty_text, std::move(on_answer));
    }

    // ---- Menus and title bar: forwards to the title bar; its colours (MainWindowThemes.cpp) ----
    void retranslateMenu(QMenu* menu) { TitleBar::retranslateMenu(menu); }
    void retranslateMenuAction(QAction* action) { TitleBar::retranslateMenuAction(action); }
    QMenuBar* windowMenuBar() const { return m_titleBar->menuBar(); }
    void updateMenuBarColors();
    void fitTitleBar(int width);
    bool isInMinimizeButton(int x, int y) const { return m_titleBar->isInButton(0, x, y); }
    bool isInMaximizeButton(int x, int y) const { return m_titleBar->isInButton(1, x, y); }
    bool isInCloseButton(int x, int y) const { return m_titleBar->isInButton(2, x, y); }
    QColor activeTextColor() const { return m_activeTextColor; }
    QColor inactiveTextColor() const { return m_inactiveTextColor; }
    QColor titleBarColor() const { return m_titleBarColor; }
    void setActiveTextColor(QColor color);
    void setInactiveTextColor(QColor color);
    void setTitleBarColor(QColor color);

    // ---- Tool windows and toasts (MainWindowToolWindows.cpp) ----
    void setToolWindowHooks(ToolWindowHooks hooks);
    // A new print window (export_mode false) or export-to-PDF window for the table, without a
    // parent; the window sizes, places and shows it after asking about a large table. Without a
    // maker set, the print floor's own window (ToolCommands::makePrintWindow).
    using PrintWindowMaker = std::function<QWidget*(TableView* table, bool export_mode)>;
    void showTutorial(bool show) override;
    void showChangelogWindow() override;
    void showToast(const QString& text) override;
    QWidget* fileAnalysisContainer() const;
    QWidget* tutorialWindow() const { return m_tutorialWindow; }

    // The compare window's sides, edits and history; made with the first compare window.
    CompareColumnsGlue* compareColumnsGlue() const;

    // ---- The rest of what the handlers ask of the shell (hosts/, MainWindowViewShell.cpp) ----
    void applySettings() override;
    FindReplaceQuery findBarQuery() const override;
    void openFindBar(bool replace) override;
    void listAllMatches(TableView& table, const FindReplaceQuery& query) override;
    void showPart(Part part, bool show) override;
    void showUniqueValuesOfSelectedColumn() override;
    void requestAboutWindow() override;
    void requestUpdateCheck() override;
    void relayPreferences(PreferencesWindow& window) override;

public slots:
    // ---- Lifetime (MainWindow.cpp) ----
    bool close() override;
    bool closeFindReplace() { return m_pages->closeFindReplace(); }
    bool deselectAllButTheMainCell();
    void onUseThousandsSeparatedToggled(bool use);
    void onHideColsWithNoDataToggled(bool hide);
    void onExcludeEmptyCellsToggled(bool hide);
    void onTabIndexChanged(TableView* table_view);
    void onSideBarItemActivated(TableView* table_view);

    // ---- Action-state contexts (MainWindowContexts.cpp) ----
    void addContext(Context context);
    void removeContext(Context context);
    void setActiveTable(TableView* table_view) { m_workspace->setActiveTable(table_view); }
    void onNumOpenFoldersChanged(int num_folders);

    // ---- Table views and the workspace (workspace/Workspace.cpp, forwarded) ----
    void onLoadFinished(TableView* view) { m_workspace->onLoadFinished(view); }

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
    void updateWindowTitle() override;

    // ---- Opening (MainWindowOpening.cpp): the workspace's road, whose questions the window
    //      answers above ----
    // Showing the loads of the files that began before the window was built, when given.
    bool openFiles(const QStringList& filepath_list, EarlyLoads* early = nullptr);
    bool openFiles(const QStringList& filepath_list, const ExtensionData& params);
    void openFile(QString filepath) override;
    void openRecentFile();

    // ---- Written by hand beside their handler's other forwards (MainWindowDataForwards.cpp, ...) ----
    bool commandNewWindow(QStringList filepath_list);
    bool commandShowAllHidden(QString filepath);
    bool commandShowAllHidden();
    bool onLineEndingOptionsPrompt();
    // The feedback goes to the prompt that sent the answer.
    bool highlightRangeFromUserResponse(QString response_str);
    // The window that sent the signal is the one closed.
    void onFileAnalysisWindowClosed();

    // ---- Every command's slot (docs/commands.md, MainWindowCommandForwards.cpp), then the
    //      one-call methods and slots (docs/slots.md, MainWindowSlotForwards.cpp) ----
    QUILLGRID_COMMAND_SLOT_DECLARATIONS
    QUILLGRID_FORWARD_SLOT_DECLARATIONS

    // Ends the open prompt: breadcrumbs, launcher, highlights of the active table.
    void closeLauncher() override;

    // ---- The parts shown and hidden (WindowPanels.h, forwarded) ----
    void setTabbarHeightSlot(const QVariant& height) { m_panels->setTabbarHeightSlot(height); }
    void setSidebarWidthSlot(const QVariant& width) { m_panels->setSidebarWidthSlot(width); }
    void setUtilitiesPanelWidthSlot(const QVariant& width) { m_panels->setUtilitiesPanelWidthSlot(width); }
    void setBottomPanelHeightSlot(const QVariant& height) { m_panels->setBottomPanelHeightSlot(height); }
    void onFinishedPropertiesAnimation() { m_panels->onFinishedPropertiesAnimation(); }
    void onHorizontalSplitterMoved(int pos, int index) { m_panels->onHorizontalSplitterMoved(pos, index); }
    void onBottomPanelCloseButtonClicked() { m_panels->onBottomPanelCloseButtonClicked(); }

    // ---- Themes (MainWindowThemes.cpp) ----
    void onSystemThemeChanged();
    void onThemesDirectoryChanged(QString folderpath);
    void onThemesFileChanged(QString filepath);

    // ---- The panels' contents: forwards to PanelPages.h ----
    void onFindReplaceEdited(FindReplaceQuery query) { m_pages->onFindReplaceEdited(query); }
    void onFindReplaceClosed() { m_pages->onFindReplaceClosed(); }
    void onNoMatch(QString find_str) { m_pages->onNoMatch(find_str); }
    void onFindAllResultSelected(Range cell) { m_pages->onFindAllResultSelected(cell); }
    void removeCliCommandAt(int command_index) override { m_pages->removeCliCommandAt(command_index); }
    // A table's view settings or filters changed: the pages read them again.
    void onFilePropertiesChanged() override { m_pages->onFilePropertiesChanged(); }
    void onFiltersChanged() { m_pages->onFiltersChanged(); }
    void setFocusOnFindReplaceWidget() { m_pages->setFocusOnFindReplaceWidget(); }

    // ---- Tool windows (MainWindowToolWindows.cpp, MainWindowToolForwards.cpp) ----
    void setCurrentFileAnalysisWindow();
    void onTutorialWindowClosed();
    void onTutorialFileRestored();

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
    // The open prompt built again in the language just applied, with what was typed into it
    // (MainWindowPrompts.cpp); part of the language switch, which is the window's.
    void showPromptAgain();

    // ---- Construction steps (MainWindow.cpp) ----
    void setupTitleBar();
    // Returns the horizontal splitter, which the panels take next (setupPanels).
    QSplitter* setupCentralWidget();
    void connectWorkspaceSignals();
    // The requests of a bar's file menu (the tab strip's or the side bar's) to the command slots.
    template <typename Bar>
    void connectFileMenuRequests(Bar* bar);
    void setupStatusBar();

    // ---- What the window follows of the workspace (MainWindowWorkspace.cpp) ----
    // Connects the workspace's signals to the window's steps below.
    void followWorkspace();
    // The window's ties to a new view: status bar, file roads, the pages of the active table.
    void onTableViewMade(TableView* view);
    void onTableClosing(TableView* view);
    void onTableLoaded(TableView* view);
    void onActiveTableLeaving(TableView* shown);
    void onActiveTableChanged(TableView* view);
    void onRecentFilesChanged();
    // The word applied to the panels' pages and the actions (MainWindowContexts.cpp).
    void applyContext(Context context);

    // ---- The table a command acts on: forwards to the workspace ----
    // The target of a command slot: the table of the path, else the pane's current table.
    TableView* commandTarget(const QString& filepath) const override { return m_workspace->commandTarget(filepath); }
    TableView* currentTable() const { return m_workspace->currentTable(); }

    // ---- Panels and themes (MainWindowPanels.cpp, MainWindowThemes.cpp) ----
    void setupPanels(QSplitter& horizontal_splitter);
    // The pages' requests to the window's commands.
    void connectUtilitiesPanel();
    void setupThemesWatcher();
    // Theme with the custom themes of the folder; what reloadThemes and a changed file share.
    void applyReloadedTheme(Theme theme, bool propagate);
    FindReplaceQuery findBarQuery(bool from_line_edits) const { return m_pages->findBarQuery(from_line_edits); }
    bool runCliCommandAt(int command_index) override { return m_pages->runCliCommandAt(command_index); }

    // ---- Events (MainWindowEvents.cpp) ----
    // The "System" theme rebuilt from the desktop's mode, applied and announced.
    void followSystemTheme();
    // The prompt slot that a press on a status bar label opens; null for other objects.
    using PromptOpener = bool (MainWindow::*)();
    PromptOpener statusLabelPromptSlot(const QObject* watched) const;

    // ---- What the File commands ask of the shell (hosts/FileShell.h; MainWindowFileShell.cpp) ----
    void openNewWindow(const QStringList& filepaths) override;
    void showFilePropertiesPage() override;
    bool askFolderToClose() override;
    bool askChangedExternallyBehavior() override;
    void showInFileSystem(const QString& filepath) override;
    void openExternalTerminal(const QString& folderpath) override;
    void closeTutorialOf(TableView* table) override;
    bool comparesTable(TableView* table) const override;

    // ---- Tool windows (MainWindowToolWindows.cpp) ----
    void forgetTutorialWindow();
    void closeTutorialTable();
    // The tutorial sample table's path: the hooks' one, else the program's default place.
    QString tutorialPath() const;

    // Registries: shared copies of the application's.
    Settings m_settings;
    Commands m_commands;
    ExtensionDataVec m_extensionOptions;
    MainWindowConfig m_config;

    // The vertical splitter that places the tables, the find results and the bottom panel.
    QSplitter* m_verticalSplitter = nullptr;
    // The open tables and the action-state word; a child of the window placed after its central
    // widget (setupCentralWidget), so that it goes after the views it holds the documents of.
    Workspace* m_workspace = nullptr;

    // The last applied word: the action walk is skipped while the word is unchanged.
    Context m_appliedContext = Context(0);
    bool m_contextApplied = false;

    // The title bar with the menus.
    std::unique_ptr<TitleBar> m_titleBar;

    // Status bar.
    StatusLabels m_status;
    SideButton* m_sideBarButton = nullptr;
    SideButton* m_filePropertiesButton = nullptr;

    // Window values kept with the configuration.
    AnalysisOptions m_analysisOptions;

    // Shell state.
    QRect m_normalGeometry = QRect(0, 0, 300, 150);

    // Outside changes (handlers/OutsideChanges.h) and the File commands (handlers/FileCommands.h).
    std::unique_ptr<OutsideChanges> m_outsideChanges;
    std::unique_ptr<FileCommands> m_fileCommands;
    QMenu* m_recentFilesMenu = nullptr;

    QPointer<Launcher> m_launcher;

    std::unique_ptr<DataCommands> m_dataCommands;
    std::unique_ptr<ViewCommands> m_viewCommands;

    // The panels' pages and the find bar; a child of the window, made after its central widget.
    PanelPages* m_pages = nullptr;
    // Showing and hiding the side bar, the tab bar and the panels, with the sizes they keep.
    std::unique_ptr<WindowPanels> m_panels;
    QFileSystemWatcher* m_themesWatcher = nullptr;

    // The title bar's colour properties; invalid until set.
    QColor m_activeTextColor;
    QColor m_inactiveTextColor;
    QColor m_titleBarColor;

    // The File/Reload and File/Save Options commands; Help, Preferences and the palette; the
    // prompt families that several handlers open.
    std::unique_ptr<FileParameterCommands> m_fileParameterCommands;
    std::unique_ptr<WindowCommands> m_windowCommands;
    std::unique_ptr<SharedPrompts> m_sharedPrompts;

    // The Tools commands and the windows they open (handlers/ToolCommands.h).
    std::unique_ptr<ToolCommands> m_toolCommands;
    // Receives the ends of the tool windows; declared last, so that it goes first when the
    // window is destroyed and no end reaches a window half gone.
    ToolWindowHooks m_toolHooks;
    QPointer<QWidget> m_tutorialWindow;
    QObject m_toolWindowEnds;
    // The desktop palette's window colour last seen; asking the desktop's mode is slow.
    QColor m_desktopWindowColor;
};
