/*
 * Builds the main window, wires its parts together and takes them apart again. The constructor
 * creates the actions, then the title bar, the workspace and the command handlers, and last the
 * central layout, panels and status bar; each stage uses objects made by the ones before. Signals
 * of the tab strip, side bar and pane are then routed to slots of the window. The destructor cuts
 * such connections by hand, because the child widgets outlive the window's own members.
 */
#include "mainwindow/MainWindow.h"

#include "panels/PreferencesWindow.h"
#include "panels/UtilitiesPanelWidget.h"

#include "core/ConfigPaths.h"
#include "document/TableDocument.h"
#include "mainwindow/handlers/DataCommands.h"
#include "mainwindow/handlers/FileCommands.h"
#include "mainwindow/handlers/OutsideChanges.h"
#include "mainwindow/handlers/FileParameterCommands.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "mainwindow/handlers/ToolCommands.h"
#include "mainwindow/handlers/ViewCommands.h"
#include "mainwindow/handlers/WindowCommands.h"
#include "mainwindow/prompts/SharedPrompts.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/TitleBarButton.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

MainWindow::MainWindow(Settings settings, Commands commands, ExtensionDataVec extension_options,
                       MainWindowConfig config, WindowStart start, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_settings(settings)
    , m_commands(std::move(commands))
    , m_extensionOptions(std::move(extension_options))
    , m_config(std::move(config))
{
    // The window deletes itself once a close is accepted, so it must be created on the heap and
    // not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setupThemesWatcher();
    reloadThemes(false);

    // The actions have to exist before the title bar and the workspace are handed the commands,
    // and before the update check's action is hidden or shown below.
    m_commands.createActions(this);
    // "Check for Updates" is offered only while the update check is enabled.
    Command& check = m_commands.at(QStringLiteral("Check for Updates"));
    // The reference matters: the change has to land in m_commands itself, not in a copy. The
    // command stays registered either way; only its place in the launcher and the visibility of
    // its action follow the setting.
    check.showInCommandLauncher = m_settings.getBool(SettingId::EnableCheckForUpdates);
    if (check.action)
        check.action->setVisible(m_settings.getBool(SettingId::EnableCheckForUpdates));
    // The menus take the actions before the workspace's bars put them in menus of their own: built
    // the other way round, the window takes some 4 ms longer to build.
    setupTitleBar();
    m_workspace = new Workspace(m_commands, m_settings, m_extensionOptions, *this, this);
    fillRecentFilesMenu();
    // The handlers take references to one another, so the order of creation is fixed: the shared
    // prompts come before the view and data commands, and the outside changes before the file and
    // tool commands. Moving one up would dereference a pointer that is still null.
    m_sharedPrompts = std::make_unique<SharedPrompts>(*this, *m_workspace, m_settings, *this,
                                                      [this] { return onAddFilterPrompt(); });
    m_viewCommands = std::make_unique<ViewCommands>(*this, *m_workspace, m_settings, *m_sharedPrompts, *this);
    m_windowCommands = std::make_unique<WindowCommands>(*this, *m_workspace, m_settings, m_commands,
                                                        m_extensionOptions, m_toolHooks, *this);
    m_dataCommands = std::make_unique<DataCommands>(*this, *m_workspace, m_settings, *m_sharedPrompts, *this);
    m_outsideChanges = std::make_unique<OutsideChanges>(*this, *m_workspace, *this);
    m_fileCommands =
        std::make_unique<FileCommands>(*this, *m_workspace, *this, *m_outsideChanges, m_settings, m_extensionOptions);
    m_fileParameterCommands = std::make_unique<FileParameterCommands>(*this, *this);
    m_toolCommands = std::make_unique<ToolCommands>(*this, *this, *m_workspace, *m_outsideChanges, m_config,
                                                    m_extensionOptions, m_analysisOptions);
    followWorkspace();

    // The window sees every object's events: the status bar labels and the CLI shortcuts.
    QCoreApplication::instance()->installEventFilter(this);
    // The central widget comes first, because the panels are set up in the splitter it returns.
    QSplitter* horizontal_splitter = setupCentralWidget();
    setupPanels(*horizontal_splitter);
    setupStatusBar();

    // The window always holds a table: the first, empty and untitled, unless files follow at
    // once to take its place.
    if (start == WindowStart::UntitledTable) {
        m_workspace->addStartingTable();
    } else {
        // Should no opening come after all, the window is not left without a table.
        QTimer::singleShot(0, this, [this] {
            // A timer of zero fires when control is back in the event loop, after the code that
            // created the window had its chance to open files. If a table is there by then,
            // nothing is added. With the window as context, the call is dropped should the window
            // be gone first.
            if (getAllTableViews().empty())
                m_workspace->addStartingTable();
        });
    }
    setMinimumWidth(200);

    connectWorkspaceSignals();
    connect(fileWatcher(), &QFileSystemWatcher::fileChanged, this, &MainWindow::onFileChanged);
    propagateSettings(true);

    sideBar()->setFileExtensionOptions(m_extensionOptions);
    sideBar()->refreshFolderFilters();
    updateWindowTitle();
    updateStatusBar();
}

// Child widgets are deleted by the base class, after this body has run and the members declared
// here are destroyed. A signal still connected at that point would run a slot on those dead
// members, so every sender that may speak up during its own deletion is disconnected first.
MainWindow::~MainWindow()
{
    // The preferences window tells this window when it is destroyed: it must go while the
    // window it tells is still whole.
    delete preferencesWindow();
    // Nothing of the tables may reach a window that is half gone, nor the workspace.
    m_workspace->detachTables();
    for (TableView* view : getAllTableViews()) {
        // With null for signal and slot, this removes every connection from the view to the window
        // at once, whichever were made. The document and its model are senders of their own and
        // need the same; a view may have no document.
        disconnect(view, nullptr, this, nullptr);
        if (view->document()) {
            disconnect(view->document(), nullptr, this, nullptr);
            disconnect(view->document()->model(), nullptr, this, nullptr);
        }
    }
    // Nor the panes, which pass on an edit that a table's focus leaving ends.
    for (PaneView* pane : findChildren<PaneView*>())
        disconnect(pane, nullptr, this, nullptr);
    // Nor the panels' pages, which send their closing signals as they go.
    for (QObject* page : m_pages->madePages()) {
        // The pages report both to the window and to m_pages, so both receivers are cut off.
        disconnect(page, nullptr, this, nullptr);
        disconnect(page, nullptr, m_pages, nullptr);
    }
    m_pages->clearCliCommandShortcuts();
    m_commands.deleteActions();
    updateConfig();
}

// Nests the layout: the vertical splitter holds a top widget, and in that the horizontal splitter
// holds the side bar on the left and the pane beside it. The workspace must exist already, as it
// is given its place among the window's children here. The horizontal splitter is returned so that
// the caller can add to it.
QSplitter* MainWindow::setupCentralWidget()
{
    auto* central_widget = new QWidget(this);
    auto* central_layout = new QVBoxLayout(central_widget);
    central_layout->setSpacing(0);
    central_layout->setContentsMargins(0, 0, 0, 0);
    auto* horizontal_splitter = new QSplitter(Qt::Horizontal);
    horizontal_splitter->setHandleWidth(5);
    horizontal_splitter->setContentsMargins(0, 0, 0, 0);

    auto* top_widget = new QWidget;
    auto* top_layout = new QVBoxLayout(top_widget);
    top_layout->setSpacing(0);
    top_layout->setContentsMargins(0, 0, 0, 0);
    top_layout->addWidget(horizontal_splitter);

    m_verticalSplitter = new QSplitter(Qt::Vertical);
    m_verticalSplitter->setHandleWidth(5);
    m_verticalSplitter->setContentsMargins(0, 0, 0, 0);
    m_verticalSplitter->addWidget(top_widget);
    // The top widget takes the extra height when the window grows.
    m_verticalSplitter->setStretchFactor(0, 1);
    central_layout->addWidget(m_verticalSplitter, 1);
    setCentralWidget(central_widget);
    // The workspace goes after the central widget: the views in it let go of their documents
    // before the documents close.
    m_workspace->setParent(nullptr);
    // A parent deletes its children in the order of its list. Leaving and joining again moves the
    // workspace to the end of that list, behind the central widget set just above.
    m_workspace->setParent(this);

    SideBar* side_bar = sideBar();
    // sizePolicy returns a copy, so the changed policy has to be set back. A stretch of 0 here and
    // 1 for the pane lets the pane take the width gained when the window is made wider.
    QSizePolicy side_policy = side_bar->sizePolicy();
    side_policy.setHorizontalStretch(0);
    side_bar->setSizePolicy(side_policy);
    horizontal_splitter->addWidget(side_bar);

    PaneView* pane = currentPane();
    QSizePolicy policy = pane->sizePolicy();
    policy.setHorizontalStretch(1);
    pane->setSizePolicy(policy);
    horizontal_splitter->addWidget(pane);
    horizontal_splitter->setStretchFactor(horizontal_splitter->indexOf(pane), 1);

    // Only the pane that is current at this moment is connected here.
    connect(pane, &PaneView::tableSizeChangedSignal, this, &MainWindow::onTableSizeChanged);
    connect(pane, &PaneView::selectionSizeChangedSignal, this, &MainWindow::onSelectionSizeChanged);
    connect(pane, &PaneView::mainCellChangedSignal, this, &MainWindow::onMainCellChanged);
    connect(pane, &PaneView::selectionChangedSignal, this, &MainWindow::onSelectionChanged);
    connect(pane, &PaneView::selectionExpandingSignal, this, &MainWindow::onSelectionExpanding);
    connect(pane, &PaneView::mainCellLengthChangedSignal, this, &MainWindow::onMainCellLengthChanged);
    // The numbers act as weights rather than pixels: of the width these two share, the side bar
    // gets about a fifth, 250 of 1250.
    horizontal_splitter->setSizes({250, 1000});
    return horizontal_splitter;
}

void MainWindow::connectWorkspaceSignals()
{
    TabBar* tab_bar = tabBar();
    SideBar* side_bar = sideBar();
    connect(side_bar, &SideBar::openNewFileSignal, this, &MainWindow::openFile);
    connect(tab_bar, &TabBar::closeFileSignal, this, &MainWindow::closeFile);
    connect(tab_bar, &TabBar::closeFilesSignal, this, &MainWindow::closeFiles);

    // The requests of the tab strip's and the side bar's menus go to the command slots of
    // their file.
    using PathSlot = bool (MainWindow::*)(QString);
    // The cast names the form that takes a path and returns bool; for an overloaded slot the bare
    // name would not tell connect which one is meant. The returned bool is dropped by the
    // connection.
    connect(tab_bar, &TabBar::closeFileCommandSignal, this, PathSlot(&MainWindow::commandCloseFile));
    connect(tab_bar, &TabBar::closeAllFilesCommandSignal, this, &MainWindow::commandCloseAllFiles);
    connect(tab_bar, &TabBar::newFileCommandSignal, this, &MainWindow::commandNewFile);
    connect(tab_bar, &TabBar::hideTabBarCommandSignal, this, &MainWindow::commandToggleShowTabBar);
    connectFileMenuRequests(tab_bar);
    connectFileMenuRequests(side_bar);
    connect(side_bar, &SideBar::openFileCommandSignal, this, PathSlot(&MainWindow::commandOpenFile));
    connect(side_bar, &SideBar::closeFolderCommandSignal, this, PathSlot(&MainWindow::commandCloseFolder));
    connect(side_bar, &SideBar::hideSideBarCommandSignal, this, &MainWindow::commandToggleShowSideBar);
    connect(side_bar, &SideBar::toggleOpenFilesCommandSignal, this, &MainWindow::commandToggleShowSideBarOpenFiles);
    connect(side_bar, &SideBar::toggleFoldersCommandSignal, this, &MainWindow::commandToggleShowSideBarFolders);
}

// One body serves the tab strip and the side bar: it asks only that Bar has signals of these
// names, not that the two share a base class. A request added here must therefore exist as a
// signal in both. As the body is in this source file, only code here can instantiate it.
template <typename Bar>
void MainWindow::connectFileMenuRequests(Bar* bar)
{
    using PathSlot = bool (MainWindow::*)(QString);
    connect(bar, &Bar::copyFilePathToClipboardCommandSignal, this,
            PathSlot(&MainWindow::commandCopyFilePathToClipboard));
    connect(bar, &Bar::copyFolderPathToClipboardCommandSignal, this,
            PathSlot(&MainWindow::commandCopyFolderPathToClipboard));
    connect(bar, &Bar::copyFileNameToClipboardCommandSignal, this,
            PathSlot(&MainWindow::commandCopyFileNameToClipboard));
    connect(bar, &Bar::duplicateFileCommandSignal, this, PathSlot(&MainWindow::commandDuplicateFile));
    connect(bar, &Bar::moveFileCommandSignal, this, PathSlot(&MainWindow::commandMoveFile));
    connect(bar, &Bar::renameFileCommandSignal, this, PathSlot(&MainWindow::commandRenameFile));
    connect(bar, &Bar::deleteFileCommandSignal, this, PathSlot(&MainWindow::commandDeleteFile));
    connect(bar, &Bar::showFileInFileSystemCommandSignal, this, PathSlot(&MainWindow::commandShowFileInFileSystem));
    connect(bar, &Bar::openExternalTerminalToFilesDirectoryCommandSignal, this,
            PathSlot(&MainWindow::commandOpenExternalTerminalToFilesDirectory));
    connect(bar, &Bar::openFileInTextEditorCommandSignal, this, PathSlot(&MainWindow::commandOpenFileInTextEditor));
}

// QWidget::close is not virtual, so a call through a QWidget pointer goes straight to the base
// version and does not pass through here. Tables closed before a refusal are not reopened by this
// method.
bool MainWindow::close()
{
    // Every table is closed first, as Close All Files does; a refusal keeps the window open.
    if (!m_fileCommands->closeAllFiles())
        return false;
    return QMainWindow::close();
}

void MainWindow::setupTitleBar()
{
    // The texts are translated before the title bar takes the actions. In English those from
    // createActions stand.
    if (m_settings.getLanguage() != LANGUAGE_ENGLISH)
        m_commands.retranslateActions();
    // The menu is made first because the title bar takes it by reference; the constructor fills it
    // later, once the workspace exists.
    m_recentFilesMenu = new QMenu(tr("Open &Recent File"), this);
    m_titleBar = std::make_unique<TitleBar>(*this, m_commands, *m_recentFilesMenu);
    // The clicks are only passed on as signals of the window; nothing here minimizes, maximizes or
    // closes it. The buttons count from 0: minimize, maximize, close.
    connect(m_titleBar->button(0), &QPushButton::clicked, this, &MainWindow::minimizeButtonClickedSignal);
    connect(m_titleBar->button(1), &QPushButton::clicked, this, &MainWindow::maximizeButtonClickedSignal);
    connect(m_titleBar->button(2), &QPushButton::clicked, this, &MainWindow::closeButtonClickedSignal);
    m_desktopWindowColor = QGuiApplication::palette().color(QPalette::Window);
    updateMenuBarColors();
}

// Valid only after setupTitleBar, as m_titleBar is null until then; the same holds for the icon.
QWidget* MainWindow::titleBar() const
{
    return m_titleBar->toolBar();
}

QWidget* MainWindow::titleBarIcon() const
{
    return m_titleBar->icon();
}

// Returns true even when no table is active. The context is removed in that case too, since no
// entire line can be selected any more.
bool MainWindow::deselectAllButTheMainCell()
{
    if (TableView* active = activeTable())
        active->deselectAllButMainCell();
    removeContext(EntireLinesSelected, true);
    return true;
}

// This toggle and the two after it only store the choice in m_analysisOptions, which the
// constructor hands to the tool commands; none of them starts an analysis.
void MainWindow::onUseThousandsSeparatedToggled(bool use)
{
    m_analysisOptions.useThousandsSeparator = use;
}

void MainWindow::onHideColsWithNoDataToggled(bool hide)
{
    m_analysisOptions.hideColsWithNoData = hide;
}

void MainWindow::onExcludeEmptyCellsToggled(bool hide)
{
    m_analysisOptions.excludeEmptyCells = hide;
}

// The tab strip and the side bar both end in setActiveTable, so a table is activated the same way
// wherever it was picked.
void MainWindow::onTabIndexChanged(TableView* table_view)
{
    setActiveTable(table_view);
}

void MainWindow::onSideBarItemActivated(TableView* table_view)
{
    setActiveTable(table_view);
}
