#include "mainwindow/MainWindow.h"

#include "core/FilePaths.h"
#include "document/DocumentManager.h"
#include "document/FileWatcher.h"
#include "mainwindow/CompareColumnsGlue.h"
#include "mainwindow/FileTransfer.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
#include "mainwindow/handlers/FileCommands.h"
#include "mainwindow/prompts/FilePrompts.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUndoStack>

bool MainWindow::closeFile(TableView* table_view)
{
    if (!table_view)
        return false;
    // The tutorial window belongs to its sample table: it closes with it, before any question.
    if (hasFilepath(table_view) && table_view->tableModel()->getFilePath() == tutorialPath())
        forgetTutorialWindow();
    if (compareColumnsGlue() && compareColumnsGlue()->isUsingTable(table_view)) {
        const QPointer<TableView> shown(table_view);
        Question question;
        question.text = tr("This file is open in Compare and Reconcile Columns. Closing it will remove it from "
                           "that window.");
        question.buttons = {{tr("&Close"), QMessageBox::AcceptRole}, {tr("&Cancel"), QMessageBox::RejectRole}};
        question.defaultButton = 1;
        if (askQuestion(this, question) != 0 || !shown)
            return false;
    }
    // The question follows the undo stack and the read-only mode only: "Save After Each
    // Edit" saves nothing for an untitled table nor edits made before it was switched on.
    if (m_tableInfo.isSaved(table_view))
        return closeFileWithoutPrompt(table_view);
    if (table_view != m_activeTable)
        setActiveTable(table_view);
    QPointer<TableView> table(table_view);
    Question question;
    question.text = tr("Do you want to save changes to %1?").arg(table_view->document()->fileName());
    question.buttons = {{tr("&Save"), QMessageBox::AcceptRole},
                        {tr("Do&n't Save"), QMessageBox::DestructiveRole},
                        {tr("&Cancel"), QMessageBox::RejectRole}};
    const int answer = askQuestion(this, question);
    // The box's event loop may have closed the table meanwhile.
    if (!table)
        return true;
    if (answer == 0) {
        const bool saved = hasFilepath(table) ? saveFileSlot(table) : m_fileCommands->saveTableAs(table, false);
        return saved && table && closeFileWithoutPrompt(table);
    }
    if (answer == 1)
        return closeFileWithoutPrompt(table);
    return false;
}

bool MainWindow::closeFiles(std::vector<TableView*> table_view_list)
{
    std::vector<QPointer<TableView>> tables(table_view_list.begin(), table_view_list.end());
    for (const QPointer<TableView>& table : tables) {
        if (table)
            closeFile(table);
    }
    return true;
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

bool MainWindow::renameFile(QString filepath_old, QString filepath_new)
{
    TableView* table = getTableView(filepath_old);
    // An existing target (the user chose to overwrite it) is replaced in one step, never
    // removed first: a rename that fails leaves both files as they were.
    if (moveFileSafely(filepath_old, filepath_new) != TransferResult::Done) {
        showMessage(this, tr("The file could not be renamed."));
        return false;
    }
    if (table) {
        outsideChangeWatcher()->replacePath(table->document()->filePath(), filepath_new);
        setTableFilePath(table, filepath_new);
        m_sideBar->updateTableView(table);
        m_tabBar->updateTableView(table);
        removeRecentFilepath(filepath_old);
        addRecentFilepath(filepath_new);
        if (table == m_activeTable) {
            updateWindowTitle();
            onFilePropertiesChanged();
        }
    }
    return true;
}

bool MainWindow::moveFile(QString src_filepath)
{
    if (!QDir(m_defaultFolder).exists())
        m_defaultFolder = QDir::homePath();
    QString start = getCurrentFolderpath();
    if (start.isEmpty())
        start = m_defaultFolder;
    const QString folder = QFileDialog::getExistingDirectory(nullptr, tr("Select Folder"), start,
                                                             QFileDialog::ShowDirsOnly
                                                                 | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return false;
    const QFileInfo source(src_filepath);
    const QString destination = QDir(folder).filePath(source.fileName());
    // Its own folder, however written, is no move.
    if (isSameFile(folder, source.absolutePath()))
        return false;
    if (!source.isFile()) {
        showMessage(this, tr("The file doesn't exist. Save it first."));
        return false;
    }
    if (QFileInfo::exists(destination)) {
        switch (askOverwriteAnswer(this)) {
        case OverwriteAnswer::Overwrite:
            break;
        case OverwriteAnswer::DontOverwrite:
            // The folder dialog again, for the same file.
            return moveFile(src_filepath);
        case OverwriteAnswer::Cancel:
            return false;
        }
    }
    return moveFileToFolder(src_filepath, folder);
}

bool MainWindow::moveFileToFolder(QString src_filepath, QString folderpath)
{
    const QString destination = QDir(folderpath).filePath(QFileInfo(src_filepath).fileName());
    TableView* table = getTableView(src_filepath);
    // The source goes only once the destination is complete; a failure leaves both.
    if (moveFileSafely(src_filepath, destination) != TransferResult::Done) {
        showMessage(this, tr("The file could not be moved."));
        return false;
    }
    if (table) {
        outsideChangeWatcher()->replacePath(table->document()->filePath(), destination);
        setTableFilePath(table, destination);
    }
    return true;
}
