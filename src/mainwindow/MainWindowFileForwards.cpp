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

// ---- Closing, moving, renaming, deleting ----

// The tab strip's and the shell's requests to close tables.
bool MainWindow::closeFile(TableView* table_view)
{
    return m_fileCommands->closeTable(table_view);
}
bool MainWindow::closeFiles(std::vector<TableView*> table_view_list)
{
    return m_fileCommands->closeTables(table_view_list);
}
bool MainWindow::commandCloseFolder(QString folderpath)
{
    return m_fileCommands->closeFolder(folderpath);
}
// A table's own requests for its file.
bool MainWindow::renameFile(QString filepath_old, QString filepath_new)
{
    return m_fileCommands->renameTableFile(filepath_old, filepath_new);
}
bool MainWindow::moveFile(QString src_filepath)
{
    return m_fileCommands->moveFileToChosenFolder(src_filepath);
}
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

// ---- File prompts (prompts/FilePrompts.h) ----

bool MainWindow::onOpenRecentFilePrompt()
{
    return m_fileCommands->filePrompts().askRecentFile();
}
bool MainWindow::onOpenRecentFilePromptResponseReceived(QString file_string)
{
    return m_fileCommands->filePrompts().recentFileAnswered(file_string);
}
bool MainWindow::onRenameFilePrompt()
{
    return m_fileCommands->filePrompts().askRenameName();
}
bool MainWindow::onRenameFilePromptReceived(QString filepath_str)
{
    return m_fileCommands->filePrompts().renameAnswered(filepath_str);
}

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
