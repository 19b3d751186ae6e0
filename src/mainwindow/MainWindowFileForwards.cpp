#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/FileCommands.h"
#include "mainwindow/prompts/FilePrompts.h"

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

// ---- Saving ----

// A table's own save request (its Save After Each Edit).

// With a path that file is copied, whether a table shows it or not.
bool MainWindow::commandDuplicateFile(QString filepath)
{
    return m_fileCommands->duplicateFile(filepath);
}
QUILLGRID_WITHOUT_PATH(commandDuplicateFile)

// ---- Closing, moving, renaming, deleting ----

// The tab strip's and the shell's requests to close tables.
// A table's own requests for its file.
// With a path the file is the one acted on, whether a table shows it or not.
bool MainWindow::commandMoveFile(QString filepath)
{
    return m_fileCommands->moveFile(filepath);
}
QUILLGRID_WITHOUT_PATH(commandMoveFile)
bool MainWindow::commandRenameFile(QString filepath)
{
    return m_fileCommands->renameFile(filepath);
}
QUILLGRID_WITHOUT_PATH(commandRenameFile)
bool MainWindow::commandDeleteFile(QString filepath)
{
    return m_fileCommands->deleteFile(filepath);
}
QUILLGRID_WITHOUT_PATH(commandDeleteFile)
