/*
 * Lets code outside the window use it for a few file chores. New windows, the file system view and
 * terminals are requested by signal, while closing a folder and reacting to outside changes go to
 * the window's own prompts.
 */
#include "mainwindow/MainWindow.h"

#include "document/TableDocument.h"
#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "view/TableView.h"

// What the File commands, the outside-change handler and the file-parameter commands ask of the
// window's shell (hosts/FileShell.h).

void MainWindow::openNewWindow(const QStringList& filepaths)
{
    emit addMainWindowSignal(filepaths);
}

void MainWindow::showFilePropertiesPage()
{
    showUtilitiesPanelPage(true, 0, true);
}

bool MainWindow::askFolderToClose()
{
    return onCloseFolderPrompt();
}

bool MainWindow::askChangedExternallyBehavior()
{
    return onSetBehaviorWhenFileIsChangedExternally();
}

void MainWindow::showInFileSystem(const QString& filepath)
{
    emit showFileInFileSystemSignal(filepath);
}

void MainWindow::openExternalTerminal(const QString& folderpath)
{
    emit openExternalTerminalToFilesDirectorySignal(folderpath);
}

// The path test runs first, so an untitled table's document is not read.
void MainWindow::closeTutorialOf(TableView* table)
{
    if (hasFilepath(table) && table->document()->filePath() == tutorialPath())
        forgetTutorialWindow();
}

// Without the comparison glue the answer is false.
bool MainWindow::comparesTable(TableView* table) const
{
    return compareColumnsGlue() && compareColumnsGlue()->isUsingTable(table);
}
