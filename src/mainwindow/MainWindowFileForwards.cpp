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
QString MainWindow::getFileDialogFilters(bool for_open) const
{
    return m_fileCommands->fileDialogFilters(for_open);
}

// ---- Saving ----

// A table's own save request (its Save After Each Edit).
bool MainWindow::saveFileSlot(TableView* table_view)
{
    return m_fileCommands->saveTable(table_view);
}

// With a path that file is copied, whether a table shows it or not.
bool MainWindow::commandDuplicateFile(QString filepath)
{
    return m_fileCommands->duplicateFile(filepath);
}
QUILLGRID_WITHOUT_PATH(commandDuplicateFile)

// ---- File prompts (prompts/FilePrompts.h) ----

bool MainWindow::onDuplicateFilePrompt()
{
    return m_fileCommands->filePrompts().askDuplicateName();
}
bool MainWindow::onDuplicateFilePromptReceived(QString filepath_str)
{
    return m_fileCommands->filePrompts().duplicateAnswered(filepath_str);
}
QString MainWindow::duplicateFileProposal(int* select_start, int* select_length) const
{
    return m_fileCommands->filePrompts().duplicateProposal(select_start, select_length);
}
