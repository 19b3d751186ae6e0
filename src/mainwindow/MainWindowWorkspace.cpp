#include "mainwindow/MainWindow.h"

#include "document/DocumentManager.h"
#include "document/FileParameterLookup.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/CompareColumnsGlue.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QFileSystemWatcher>

#include <algorithm>

DocumentManager* MainWindow::documents()
{
    if (!m_documents)
        m_documents = new DocumentManager(this);
    return m_documents;
}

TableView* MainWindow::makeTableView(Settings settings, TableModel* model, TableDelegate* delegate)
{
    TableDocument* document = documents()->newUntitled(model);
    document->setFormat(document->extension(), newTableFormat(m_extensionOptions, QStringLiteral("csv")));
    return makeViewOf(document, std::move(settings), delegate);
}

TableView* MainWindow::makeViewOf(TableDocument* document, Settings settings, TableDelegate* delegate)
{
    auto* view = new TableView;
    if (!delegate)
        delegate = new TableDelegate;
    TableModel* model = document->model();
    view->setupContextMenu(m_commands);
    view->setDocument(document);
    view->setItemDelegate(delegate);
    view->processSettings(settings);

    connect(view, &TableView::tableSizeChangedSignal, this, &MainWindow::onTableSizeChanged);
    connect(view, &TableView::updateStatusBarSignal, this, &MainWindow::updateStatusBar);
    connect(view, &TableView::tableViewDestroyedSignal, this, &MainWindow::onTableViewDestroyed);
    connect(view, &TableView::thousandsSeparatorsToggledSignal, this, &MainWindow::onUseThousandsSeparatedToggled);
    connect(view, &TableView::hideColsWithNoDataToggledSignal, this, &MainWindow::onHideColsWithNoDataToggled);
    connect(view, &TableView::excludeEmptyCellsToggledSignal, this, &MainWindow::onExcludeEmptyCellsToggled);
    connect(view, &TableView::noMatchSignal, this, &MainWindow::onNoMatch);
    connect(model, &TableModel::updateStatsLabelSignal, this, &MainWindow::onStatsLabelUpdated);
    // The file roads: the document's saves and clean state, the view's requests.
    connect(document, &TableDocument::undoStackCleanChangedSignal, this,
            [this, view](bool is_saved) { m_tabBar->onSavedStatusChanged(is_saved, view); });
    connect(document, &TableDocument::saveStartedSignal, this, &MainWindow::onSaveStarted);
    connect(document, &TableDocument::saveFinishedSignal, this, &MainWindow::onSaveFinished);
    connect(view, &TableView::renameFileSignal, this, &MainWindow::renameFile);
    connect(view, &TableView::moveFileSignal, this, &MainWindow::moveFile);
    connect(view, &TableView::saveFileSignal, this, &MainWindow::saveFileSlot);
    // The utilities panel's pages follow the active table only.
    const auto whenActive = [this, view](void (MainWindow::*slot)()) {
        return [this, view, slot] {
            if (view == m_activeTable)
                (this->*slot)();
        };
    };
    connect(view, &TableView::filePropertiesChangedSignal, this, whenActive(&MainWindow::onFilePropertiesChanged));
    connect(view, &TableView::concealedChangedSignal, this, whenActive(&MainWindow::onFiltersChanged));
    connect(view, &TableView::loadFinishedSignal, this, whenActive(&MainWindow::onFilePropertiesChanged));
    connect(view, &TableView::loadFinishedSignal, this, whenActive(&MainWindow::onFiltersChanged));
    return view;
}

TableView* MainWindow::addNewTable()
{
    TableView* view = makeTableView(m_settings);
    addTableToWorkspace(view, false);
    return view;
}

void MainWindow::addTableToWorkspace(TableView* view, bool read_only)
{
    if (!view)
        return;
    m_pane->addTableView(view);
    m_tabBar->addTableView(view);
    m_sideBar->addTableView(view);
    Settings own = m_settings.clone();
    own.setBool(SettingId::ReadOnly, read_only);
    view->processSettings(own);
    // A view takes its per-file settings only once, when it is made: the mode is set here.
    if (read_only)
        view->document()->setReadOnly(true, false);
    if (hasFilepath(view))
        m_fileWatcher->addPath(view->document()->filePath());
}

TableView* MainWindow::getTableView(QString filepath) const
{
    for (PaneView* pane : m_panes) {
        if (TableView* view = pane->findTableView(filepath))
            return view;
    }
    return nullptr;
}

std::vector<TableView*> MainWindow::getAllTableViews() const
{
    std::vector<TableView*> views;
    for (PaneView* pane : m_panes) {
        for (QWidget* widget : pane->tableViews()) {
            if (auto* view = qobject_cast<TableView*>(widget))
                views.push_back(view);
        }
    }
    return views;
}

bool MainWindow::hasFilepath(TableView* view) const
{
    return view && view->document() && !view->document()->filePath().isEmpty();
}

void MainWindow::onLoadFinished(TableView* view)
{
    if (!view)
        return;
    view->refreshViewport();
    // The tab and the side-bar entry show the loaded file's name. A table that loaded on a
    // thread keeps its loading flags until it is made active again.
    m_tabBar->updateTableView(view);
    m_sideBar->updateTableView(view);
    // A gzip file loads from an inflated copy, whose name the title showed until now.
    if (view == m_activeTable)
        updateWindowTitle();
    if (compareColumnsGlue())
        compareColumnsGlue()->onTableLoadFinished(view);
    // The table of a spilled merge result becomes untitled once it has loaded.
    const QVariant mergeTemp = view->property("_merge_temp_filepath");
    if (mergeTemp.isValid()) {
        view->setProperty("_merge_temp_filepath", QVariant());
        finishMerge(view, mergeTemp.toString());
    }
}

void MainWindow::onTableViewDestroyed()
{
    QObject* gone = sender();
    if (gone == m_activeTable) {
        m_activeTable = nullptr;
        m_activeModel = nullptr;
        m_activeDelegate = nullptr;
    }
}

void MainWindow::switchToTab(int number)
{
    m_tabBar->setCurrentIndex(number - 1);
}

TableView* MainWindow::currentTable() const
{
    return m_pane ? m_pane->currentTableView() : nullptr;
}

TableView* MainWindow::commandTarget(const QString& filepath) const
{
    return filepath.isEmpty() ? currentTable() : getTableView(filepath);
}

bool MainWindow::closeFileWithoutPrompt(TableView* table_view)
{
    if (!table_view)
        return false;
    // The compare window stops reading the table and forgets it before it goes.
    if (compareColumnsGlue())
        compareColumnsGlue()->onTableClosing(table_view);
    if (hasFilepath(table_view))
        outsideChangeWatcher()->removePath(table_view->document()->filePath());
    const int count = m_pane->tableViewCount();
    const int position = m_pane->indexOfTableView(table_view);
    const bool active = table_view == m_activeTable;
    m_pane->removeTableView(table_view);
    m_sideBar->removeTableView(table_view);
    if (active && count >= 2) {
        // The neighbour in the pane's stack to the left, or for the first the next one.
        const std::vector<TableView*> rest = getAllTableViews();
        const int next = std::min(count - 2, std::max(0, position - 1));
        if (next >= 0 && next < int(rest.size()))
            setActiveTable(rest[std::size_t(next)]);
    }
    TableDocument* document = table_view->document();
    delete table_view;
    // The view goes first: it lets go of the document, which then closes with its load.
    documents()->close(document);
    if (active && count < 2) {
        m_activeTable = nullptr;
        m_activeModel = nullptr;
        m_activeDelegate = nullptr;
        commandNewFile();
    }
    return true;
}
