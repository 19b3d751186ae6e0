#include "mainwindow/MainWindow.h"

#include "document/TableDocument.h"
#include "mainwindow/CommandNames.h"
#include "mainwindow/workspace/SideBar.h"
#include "model/TableModel.h"
#include "panels/FilePropertiesWidget.h"
#include "panels/FilterManagerWidget.h"
#include "panels/UtilitiesPanelWidget.h"
#include "view/PaneView.h"
#include "view/TableDelegate.h"
#include "view/TableView.h"

#include <QAction>
#include <QSet>

void MainWindow::addContext(Context context, bool set_context)
{
    addContextFlags(m_context, context);
    if (set_context)
        setContext();
}

void MainWindow::addContext(Context context)
{
    addContext(context, true);
}

void MainWindow::removeContext(Context context, bool set_context)
{
    removeContextFlags(m_context, context);
    if (set_context)
        setContext();
}

void MainWindow::removeContext(Context context)
{
    removeContext(context, true);
}

void MainWindow::setContext()
{
    if (m_pane)
        m_pane->setContext(m_context);
    if (m_filterManagerPage)
        m_filterManagerPage->setContext(m_context);
    if (m_filePropertiesPage)
        m_filePropertiesPage->setContext(m_context);
    // Every command is tested only when the word changed since the last walk.
    if (!m_contextApplied || m_context != m_appliedContext) {
        for (const Command& command : m_commands.commands) {
            if (command.action)
                command.action->setEnabled(command.isAvailable(m_context));
        }
        m_appliedContext = m_context;
        m_contextApplied = true;
    }
    m_settings.setBool(SettingId::ShowEditorPane, (m_context & EditorPaneOpen) != 0);
    updateStatusBar();
}

void MainWindow::setActiveTable(TableView* table_view)
{
    if (!table_view)
        return;
    if ((m_context & Editing) && m_activeTable && m_activeTable != table_view)
        m_activeTable->stopEditing(true);
    // A cell preview is drawn on the shown table only: the table left behind shows its cells.
    if (m_activeModel && m_activeTable != table_view)
        m_activeModel->setCellPreview(RangeVector(), nullptr);
    // The next table's analysis page opens on the tab that the shown page has in front.
    if (TableView* shown = m_pane->currentTableView(); fileAnalysisContainer() && shown && shown->fileAnalysisWindow())
        m_fileAnalysisTabIndex = shown->fileAnalysisWindow()->currentTab();
    // Read before the pane shows the table: the pane hands the window's word to its table.
    const Context table_context = table_view->context();
    m_pane->setCurrentTableView(table_view);
    m_activeTable = table_view;
    m_activeModel = table_view->tableModel();
    m_activeDelegate = table_view->tableDelegate();

    m_context = Context((int(m_context) & WindowContextFlags) | (int(table_context) & TableContextFlags));
    const bool loading = table_view->isLoading();
    if (!loading)
        addContextFlags(m_context, FileOpen);
    if (!hasFilepath(table_view) || loading)
        removeContextFlags(m_context, FileOnDisk);
    else
        addContextFlags(m_context, FileOnDisk);
    if (table_view->document() && table_view->document()->isReadOnly())
        addContextFlags(m_context, ReadOnly);
    else
        removeContextFlags(m_context, ReadOnly);
    setContext();

    m_sideBar->setCurrentTableView(table_view);
    m_utilitiesPanel->setTableView(table_view);
    table_view->setFocus(Qt::OtherFocusReason);
    closeFindReplace();
    updateWindowTitle();
    updateStatusBar();
    setCurrentFileAnalysisWindow();

    const QString path = hasFilepath(table_view) ? m_activeModel->getFilePath() : QString();
    if (!path.isEmpty())
        moveRecentFilepathToFront(path);
}

void MainWindow::onNumOpenFoldersChanged(int num_folders)
{
    if (num_folders < 1)
        removeContext(FoldersOpen, true);
    else
        addContext(FoldersOpen, true);
}
