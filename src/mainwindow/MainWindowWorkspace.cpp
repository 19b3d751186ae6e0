#include "mainwindow/MainWindow.h"

#include "mainwindow/FileParameterLookup.h"

#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QFileSystemWatcher>

TableView* MainWindow::makeTableView(Settings settings, TableModel* model, TableDelegate* delegate)
{
    auto* view = new TableView;
    if (!model)
        model = new TableModel;
    if (!delegate)
        delegate = new TableDelegate;
    view->setupContextMenu(m_commands);
    view->setModel(model);
    view->setItemDelegate(delegate);

    const QString csv = QStringLiteral("csv");
    view->setDelimiter(delimiterForTable(getDelimiterForExtension(csv, true, true)),
                       delimiterForTable(getDelimiterForExtension(csv, false, true)), true);
    view->setLineEnding(getLineEndingForExtension(csv), true);
    view->setEncoding(getEncodingForExtension(csv), true);
    view->setParsingStandard(getParsingStandardForExtension(csv), true);
    view->processSettings(settings);

    connect(view, &TableView::tableSizeChangedSignal, this, &MainWindow::onTableSizeChanged);
    connect(view, &TableView::updateStatusBarSignal, this, &MainWindow::updateStatusBar);
    connect(view, &TableView::tableViewDestroyedSignal, this, &MainWindow::onTableViewDestroyed);
    connect(view, &TableView::thousandsSeparatorsToggledSignal, this, &MainWindow::onUseThousandsSeparatedToggled);
    connect(view, &TableView::hideColsWithNoDataToggledSignal, this, &MainWindow::onHideColsWithNoDataToggled);
    connect(view, &TableView::excludeEmptyCellsToggledSignal, this, &MainWindow::onExcludeEmptyCellsToggled);
    connect(model, &TableModel::updateStatsLabelSignal, this, &MainWindow::onStatsLabelUpdated);
    // The file roads' slots: each request reaches its slot once the window has it.
    connectToWindowSlot(view, SIGNAL(undoStackCleanChangedSignal(bool)), SLOT(onSavedStatusChanged(bool)));
    connectToWindowSlot(view, SIGNAL(saveStartedSignal(QString)), SLOT(onSaveStarted(QString)));
    connectToWindowSlot(view, SIGNAL(saveFinishedSignal(QString)), SLOT(onSaveFinished(QString)));
    connectToWindowSlot(view, SIGNAL(noMatchSignal(QString)), SLOT(onNoMatch(QString)));
    connectToWindowSlot(view, SIGNAL(renameFileSignal(QString, QString)), SLOT(renameFile(QString, QString)));
    connectToWindowSlot(view, SIGNAL(moveFileSignal(QString)), SLOT(moveFile(QString)));
    connectToWindowSlot(view, SIGNAL(saveFileSignal(TableView*)), SLOT(saveFileSlot(TableView*)));
    connectToWindowSlot(view, SIGNAL(filePropertiesChangedSignal()), SLOT(onFilePropertiesChanged()));
    connectToWindowSlot(view, SIGNAL(concealedChangedSignal()), SLOT(onFiltersChanged()));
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
    own.setBool(37, read_only);
    view->processSettings(own);
    // A view takes its per-file settings only once, when it is made: the mode is set here.
    if (read_only)
        view->setReadOnly(true, false);
    if (hasFilepath(view))
        m_fileWatcher->addPath(view->tableModel()->getFilePath());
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
    return view && view->tableModel() && !view->tableModel()->getFilePath().isEmpty();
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
    for (TableView*& table : m_lookupTables) {
        if (table == gone)
            table = nullptr;
    }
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
