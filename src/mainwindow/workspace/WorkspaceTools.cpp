/*
 * Lists the side bar's files and turns a table into an untitled one, clearing its path before the
 * views that show it are refreshed.
 */
#include "mainwindow/workspace/Workspace.h"

#include "document/FileWatcher.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "model/TableModel.h"
#include "view/TableView.h"

// What the tool windows ask of the open tables and files beyond the workspace's own steps.

QStringList Workspace::sideBarFilePaths() const
{
    return m_sideBar ? m_sideBar->getAllFilepaths() : QStringList();
}

void Workspace::makeTableUntitled(TableView* table)
{
    TableModel* model = table->tableModel();
    const QString path = model ? model->getFilePath() : QString();
    // Uses the path read before the model's is cleared; an already untitled table has nothing to
    // unwatch.
    if (!path.isEmpty())
        outsideChangeWatcher()->removePath(path);
    if (model)
        model->setFilePath(QString());
    table->updateFileAnalysisWindow();
    table->setUndoStackClean();
    m_sideBar->updateTableView(table);
    m_tabBar->updateTableView(table);
    // The action state changes only when the table is the active one.
    if (table == m_activeTable) {
        removeContext(FileOnDisk, false);
        setContext();
        emit activeFileChangedSignal();
    }
}
