/*
 * Builds a window's pane, tab strip and side bar and keeps them agreeing on which tables are open
 * and which is active. A view is made over a document, connected to the workspace, then placed in
 * all three widgets; closing takes it out of them and deletes the view before its document.
 * Choices in the tab strip or side bar lead to setActiveTable, which rebuilds m_context, the flags
 * that setContext hands to the pane and announces. m_activeTable and m_activeModel are plain
 * pointers, so both must be replaced or cleared together when their table goes.
 */
#include "mainwindow/workspace/Workspace.h"

#include "commands/Commands.h"
#include "core/ConfigPaths.h"
#include "document/DocumentManager.h"
#include "document/FileParameterLookup.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QDir>
#include <QFileSystemWatcher>

#include <algorithm>

Workspace::Workspace(Commands& commands, const Settings& settings, const ExtensionDataVec& extensions,
                     OpeningQuestions& questions, QWidget* parent)
    : QObject(parent),
      m_commands(commands),
      m_settings(settings),
      m_extensions(extensions),
      m_questions(questions),
      m_defaultFolder(QDir::homePath()),
      m_preferenceFilePaths{settingsUserFilePath(), shortcutsUserFilePath(), fileExtensionsUserFilePath()}
{
    qRegisterMetaType<TableView*>("TableView*");
    m_documents = new DocumentManager(this);
    m_fileWatcher = new QFileSystemWatcher(this);
    m_outsideWatcher = new FileWatcher(m_fileWatcher, this);
    connect(m_outsideWatcher, &FileWatcher::fileChangedSignal, this, &Workspace::outsideChangeSignal);
    connect(m_outsideWatcher, &FileWatcher::fileVanishedSignal, this, &Workspace::fileVanishedSignal);
    setupWidgets(parent);
}

Workspace::~Workspace()
{
    // In a window the widgets went with it; alone, the views still hold their documents.
    detachTables();
    // A QPointer turns null once its widget is destroyed elsewhere, and deleting null does
    // nothing, so widgets already gone with the window are not deleted twice. Detaching first
    // keeps these deletes from calling back into onTableViewDestroyed.
    for (const QPointer<PaneView>& pane : m_panes)
        delete pane.data();
    delete m_tabBar.data();
    delete m_sideBar.data();
}

void Workspace::setupWidgets(QWidget* parent)
{
    m_sideBar = new SideBar(m_commands, parent);
    m_sideBar->setTableViewInfo(&m_tableInfo);

    m_pane = new PaneView(m_commands, parent);
    m_panes.push_back(m_pane);
    m_tabBar = new TabBar(m_commands, parent);
    m_tabBar->setTableViewInfo(&m_tableInfo);
    m_tabBar->setFixedHeight(28);
    m_pane->setTabBar(m_tabBar);
    // Qt runs slots in the order they were connected: the pane handles a tab change before
    // setActiveTable, connected to the same signal further down.
    connect(m_tabBar, &TabBar::tabBarIndexChangedSignal, m_pane, &PaneView::onTabIndexChanged);
    m_pane->setSettings(m_settings);
    connect(m_pane, &PaneView::addContextSignal, this, &Workspace::onAddContext);
    connect(m_pane, &PaneView::removeContextSignal, this, &Workspace::onRemoveContext);
    connect(m_pane, &PaneView::loadFinishedSignal, this, &Workspace::onLoadFinished);
    // A table chosen in the tab strip or the side bar becomes the active one.
    connect(m_tabBar, &TabBar::tabBarIndexChangedSignal, this, &Workspace::setActiveTable);
    connect(m_sideBar, &SideBar::sideBarItemActivatedSignal, this, &Workspace::setActiveTable);
    connect(m_sideBar, &SideBar::numOpenFoldersChangedSignal, this, &Workspace::onNumOpenFoldersChanged);
}

TabBar* Workspace::tabBar() const
{
    return m_tabBar;
}

SideBar* Workspace::sideBar() const
{
    return m_sideBar;
}

void Workspace::detachTables()
{
    for (TableView* view : getAllTableViews()) {
        // Drops every connection from this view whose receiver is the workspace, the lambdas given
        // it as context included; connections to other receivers stay.
        disconnect(view, nullptr, this, nullptr);
        if (view->document())
            disconnect(view->document(), nullptr, this, nullptr);
    }
    for (const QPointer<PaneView>& pane : m_panes) {
        if (pane)
            disconnect(pane, nullptr, this, nullptr);
    }
}

TableView* Workspace::makeTableView(Settings settings, TableModel* model, TableDelegate* delegate)
{
    TableDocument* document = documents()->newUntitled(model);
    // An untitled document has no file to take a format from, so it gets the one for new tables of
    // the "csv" row.
    document->setFormat(document->extension(), newTableFormat(m_extensions, QStringLiteral("csv")));
    return makeViewOf(document, std::move(settings), delegate);
}

TableView* Workspace::makeViewOf(TableDocument* document, Settings settings, TableDelegate* delegate)
{
    auto* view = new TableView;
    if (!delegate)
        delegate = new TableDelegate;
    view->setupContextMenu(m_commands);
    view->setDocument(document);
    view->setItemDelegate(delegate);
    view->processSettings(settings);

    connect(view, &TableView::tableViewDestroyedSignal, this, &Workspace::onTableViewDestroyed);
    // The document may report after the tab strip is destroyed; m_tabBar is then null and the
    // report is dropped.
    connect(document, &TableDocument::undoStackCleanChangedSignal, this, [this, view](bool is_saved) {
        if (m_tabBar)
            m_tabBar->onSavedStatusChanged(is_saved, view);
    });
    // The view has its document, delegate and settings by now but is not in the pane yet:
    // addTableToWorkspace comes after this in the callers.
    emit tableViewMadeSignal(view);
    return view;
}

// The new table is placed but not made active; addUntitledTable does that next.
TableView* Workspace::addNewTable()
{
    TableView* view = makeTableView(m_settings);
    addTableToWorkspace(view, false);
    return view;
}

void Workspace::addTableToWorkspace(TableView* view, bool read_only)
{
    if (!view)
        return;
    m_pane->addTableView(view);
    m_tabBar->addTableView(view);
    m_sideBar->addTableView(view);
    // The read-only mode goes into a clone, so one table's mode does not reach the settings the
    // whole window shares.
    Settings own = m_settings.clone();
    own.setBool(SettingId::ReadOnly, read_only);
    view->processSettings(own);
    // A view takes its per-file settings only once, when it is made: the mode is set here.
    if (read_only)
        view->document()->setReadOnly(true, false);
    // An untitled table has nothing to watch. closeFileWithoutPrompt takes the path out again
    // under the same condition.
    if (hasFilepath(view))
        m_outsideWatcher->addPath(view->document()->filePath());
}

// Null means that no table shows the file, which showOrOpenTable and openEach take as the cue to
// make one.
TableView* Workspace::getTableView(QString filepath) const
{
    for (const QPointer<PaneView>& pane : m_panes) {
        if (!pane)
            continue;
        if (TableView* view = pane->findTableView(filepath))
            return view;
    }
    return nullptr;
}

// The order is that of the pane's stack, and callers rely on it: closeFileWithoutPrompt indexes
// the list by position, and finishOpening takes its front as the starting table.
std::vector<TableView*> Workspace::getAllTableViews() const
{
    std::vector<TableView*> views;
    for (const QPointer<PaneView>& pane : m_panes) {
        if (!pane)
            continue;
        for (QWidget* widget : pane->tableViews()) {
            if (auto* view = qobject_cast<TableView*>(widget))
                views.push_back(view);
        }
    }
    return views;
}

bool Workspace::hasFilepath(TableView* view) const
{
    return view && view->document() && !view->document()->filePath().isEmpty();
}

// The disk itself is not asked: a path and a finished load are enough. A null view gives false, as
// hasFilepath stops before isLoading is reached.
bool Workspace::isFileOnDisk(TableView* view) const
{
    return hasFilepath(view) && !view->isLoading();
}

void Workspace::onLoadFinished(TableView* view)
{
    if (!view)
        return;
    view->refreshViewport();
    // The tab and the side-bar entry show the loaded file's name. A table that loaded on a
    // thread keeps its loading flags until it is made active again.
    m_tabBar->updateTableView(view);
    m_sideBar->updateTableView(view);
    emit tableLoadedSignal(view);
}

void Workspace::onTableViewDestroyed()
{
    // The sender is on its way out, so only its address is compared and nothing is called on it.
    QObject* gone = sender();
    if (gone == m_activeTable) {
        m_activeTable = nullptr;
        m_activeModel = nullptr;
    }
}

void Workspace::switchToTab(int number)
{
    // Tab numbers count from 1 and indexes from 0: number 1 selects index 0.
    m_tabBar->setCurrentIndex(number - 1);
}

TableView* Workspace::currentTable() const
{
    return m_pane ? m_pane->currentTableView() : nullptr;
}

TableView* Workspace::commandTarget(const QString& filepath) const
{
    return filepath.isEmpty() ? currentTable() : getTableView(filepath);
}

bool Workspace::closeFileWithoutPrompt(TableView* table_view)
{
    if (!table_view)
        return false;
    emit tableClosingSignal(table_view);
    if (hasFilepath(table_view))
        m_outsideWatcher->removePath(table_view->document()->filePath());
    // Count and position are read before the removal, which changes both.
    const int count = m_pane->tableViewCount();
    const int position = m_pane->indexOfTableView(table_view);
    const bool active = table_view == m_activeTable;
    m_pane->removeTableView(table_view);
    m_sideBar->removeTableView(table_view);
    // The neighbour is activated while the closed view still exists, because setActiveTable may
    // still call stopEditing on the old m_activeTable and clear the preview of its model.
    if (active && count >= 2) {
        // The neighbour in the pane's stack to the left, or for the first the next one.
        const std::vector<TableView*> rest = getAllTableViews();
        // With three tables, closing position 2 gives min(1, max(0, 1)) = 1, the left neighbour;
        // closing position 0 gives min(1, max(0, -1)) = 0, the table that was second.
        const int next = std::min(count - 2, std::max(0, position - 1));
        if (next >= 0 && next < int(rest.size()))
            setActiveTable(rest[std::size_t(next)]);
    }
    // Fetched now, since the view cannot be asked for its document once it is deleted.
    TableDocument* document = table_view->document();
    delete table_view;
    // The view goes first: it lets go of the document, which then closes with its load.
    documents()->close(document);
    if (active && count < 2) {
        m_activeTable = nullptr;
        m_activeModel = nullptr;
        emit lastTableClosedSignal();
    }
    return true;
}

// With set_context false only the stored word changes; the pane and the listeners learn of it at
// the next setContext. This lets several flags change under one announcement.
void Workspace::addContext(Context context, bool set_context)
{
    addContextFlags(m_context, context);
    if (set_context)
        setContext();
}

void Workspace::removeContext(Context context, bool set_context)
{
    removeContextFlags(m_context, context);
    if (set_context)
        setContext();
}

void Workspace::onAddContext(Context context)
{
    addContext(context, true);
}

void Workspace::onRemoveContext(Context context)
{
    removeContext(context, true);
}

void Workspace::onNumOpenFoldersChanged(int num_folders)
{
    if (num_folders < 1)
        removeContext(FoldersOpen, true);
    else
        addContext(FoldersOpen, true);
}

void Workspace::setContext()
{
    // The pane gets the word before the signal goes out, so a listener that looks at the pane
    // finds it up to date.
    if (m_pane)
        m_pane->setContext(m_context);
    emit contextChangedSignal(m_context);
}

void Workspace::setActiveTable(TableView* table_view)
{
    if (!table_view)
        return;
    // An edit under way is ended here, while m_activeTable still names the table being left.
    if ((m_context & Editing) && m_activeTable && m_activeTable != table_view)
        m_activeTable->stopEditing(true);
    // A cell preview is drawn on the shown table only: the table left behind shows its cells.
    if (m_activeModel && m_activeTable != table_view)
        m_activeModel->setCellPreview(RangeVector(), nullptr);
    emit activeTableLeavingSignal(m_pane->currentTableView());
    // Read before the pane shows the table: the pane hands the workspace's word to its table.
    const Context table_context = table_view->context();
    m_pane->setCurrentTableView(table_view);
    m_activeTable = table_view;
    m_activeModel = table_view->tableModel();

    // Window flags carry over from the old word and table flags come from the new table. FileOpen,
    // FileOnDisk and ReadOnly are then settled from the table's present state, as its own word may
    // be out of date.
    m_context = Context((int(m_context) & WindowContextFlags) | (int(table_context) & TableContextFlags));
    // A table still loading does not gain FileOpen here, but the flag is not removed either if the
    // masks above kept it.
    const bool loading = table_view->isLoading();
    if (!loading)
        addContextFlags(m_context, FileOpen);
    if (isFileOnDisk(table_view))
        addContextFlags(m_context, FileOnDisk);
    else
        removeContextFlags(m_context, FileOnDisk);
    if (table_view->document() && table_view->document()->isReadOnly())
        addContextFlags(m_context, ReadOnly);
    else
        removeContextFlags(m_context, ReadOnly);
    setContext();

    m_sideBar->setCurrentTableView(table_view);
    // Sent last, so that listeners find the pane, the word and the side bar already on the new
    // table.
    emit activeTableChangedSignal(table_view);
}
