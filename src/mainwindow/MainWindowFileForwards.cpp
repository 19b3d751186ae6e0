#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/FileCommands.h"

// The window's File slots written by hand (the others are generated in
// MainWindowCommandForwards.cpp): each hands its request to FileCommands.

// With a path the file is opened, not looked for among the tables.
bool MainWindow::commandOpenFile(QString filepath)
{
    m_fileCommands->openFile(filepath);
    return true;
}
bool MainWindow::commandOpenFile()
{
    return m_fileCommands->openFile();
}
bool MainWindow::commandNewWindow(QStringList filepath_list)
{
    m_fileCommands->newWindow(filepath_list);
    return true;
}
QString MainWindow::getFileDialogFilters(bool for_open) const
{
    return m_fileCommands->fileDialogFilters(for_open);
}
