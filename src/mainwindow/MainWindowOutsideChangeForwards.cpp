#include "mainwindow/MainWindow.h"

#include "mainwindow/handlers/OutsideChanges.h"

// The window's outside-change slots, each a forward to the handler (handlers/OutsideChanges.h),
// and what the handler asks of the workspace (OutsideChangeHost).

FileWatcher* MainWindow::outsideChangeWatcher()
{
    return m_outsideChanges->watcher();
}

void MainWindow::onFileChanged(QString filepath)
{
    m_outsideChanges->onFileChanged(filepath);
}

void MainWindow::onSaveStarted(QString filepath)
{
    m_outsideChanges->onSaveStarted(filepath);
}

void MainWindow::onSaveFinished(QString filepath)
{
    m_outsideChanges->onSaveFinished(filepath);
}

void MainWindow::resetFilepathSavedList()
{
    m_outsideChanges->resetOwnWrites();
}

// ---- What the outside-change handling asks of the workspace ----

TableView* MainWindow::tableShowingFile(const QString& filepath) const
{
    return getTableView(filepath);
}

void MainWindow::closeTableOfGoneFile(TableView* table)
{
    closeFileWithoutPrompt(table);
}

void MainWindow::showSavedFileProperties()
{
    onFilePropertiesChanged();
}
