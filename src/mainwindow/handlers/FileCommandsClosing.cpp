#include "mainwindow/handlers/FileCommands.h"

#include "core/FilePaths.h"
#include "core/FileTransfer.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/handlers/OutsideChanges.h"
#include "mainwindow/hosts/FileShell.h"
#include "mainwindow/prompts/FilePrompts.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/Workspace.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QUndoStack>

// Closing tables and folders, reloading a table's file, and moving, renaming and deleting it.
// The questions are asked here; the Workspace then closes the tables without one of its own.

namespace {

// "Do you want to save changes to <name>?" with "&Save" (0), "Do&n't Save" (1) and "&Cancel";
// informative_text under it when given.
int askSaveChanges(QWidget* parent, const TableDocument& document, const QString& informative_text)
{
    Question question;
    question.text = FileCommands::tr("Do you want to save changes to %1?").arg(document.fileName());
    question.informativeText = informative_text;
    question.buttons = {{FileCommands::tr("&Save"), QMessageBox::AcceptRole},
                        {FileCommands::tr("Do&n't Save"), QMessageBox::DestructiveRole},
                        {FileCommands::tr("&Cancel"), QMessageBox::RejectRole}};
    return askQuestion(parent, question);
}

} // namespace

// ---- Closing ----

bool FileCommands::closeFile(TableView& target)
{
    const bool closed = closeTable(&target);
    m_workspace.updateFileOnDiskContext();
    return closed;
}

bool FileCommands::closeAllFiles()
{
    return closeUntilRefused(int(m_workspace.getAllTableViews().size()), nullptr);
}

bool FileCommands::closeAllFilesExceptCurrent(TableView& target)
{
    return closeUntilRefused(0, &target);
}

bool FileCommands::closeFolder()
{
    if (m_workspace.sideBar()->folderPaths().size() >= 2)
        return m_shell.askFolderToClose();
    return closeSideBarFolder(QString());
}

bool FileCommands::closeSideBarFolder(const QString& folderpath)
{
    return m_workspace.closeFolder(folderpath);
}

bool FileCommands::closeTable(TableView* table_view)
{
    if (!table_view)
        return false;
    // The tutorial window belongs to its sample table: it closes with it, before any question.
    m_shell.closeTutorialOf(table_view);
    if (m_shell.comparesTable(table_view)) {
        const QPointer<TableView> shown(table_view);
        Question question;
        question.text = tr("This file is open in Compare and Reconcile Columns. Closing it will remove it from "
                           "that window.");
        question.buttons = {{tr("&Close"), QMessageBox::AcceptRole}, {tr("&Cancel"), QMessageBox::RejectRole}};
        question.defaultButton = 1;
        if (askQuestion(m_host.dialogParent(), question) != 0 || !shown)
            return false;
    }
    // The question follows the undo stack and the read-only mode only: "Save After Each
    // Edit" saves nothing for an untitled table nor edits made before it was switched on.
    if (m_workspace.tableInfo().isSaved(table_view))
        return m_workspace.closeFileWithoutPrompt(table_view);
    if (table_view != m_workspace.activeTable())
        m_workspace.setActiveTable(table_view);
    QPointer<TableView> table(table_view);
    const int answer = askSaveChanges(m_host.dialogParent(), *table_view->document(), QString());
    // The box's event loop may have closed the table meanwhile.
    if (!table)
        return true;
    if (answer == 0) {
        const bool saved = m_workspace.hasFilepath(table) ? saveTable(table) : saveTableAs(table, false);
        return saved && table && m_workspace.closeFileWithoutPrompt(table);
    }
    if (answer == 1)
        return m_workspace.closeFileWithoutPrompt(table);
    return false;
}

bool FileCommands::closeTables(const std::vector<TableView*>& table_views)
{
    std::vector<QPointer<TableView>> tables(table_views.begin(), table_views.end());
    for (const QPointer<TableView>& table : tables) {
        if (table)
            closeTable(table);
    }
    return true;
}

bool FileCommands::closeUntilRefused(int count, TableView* kept)
{
    const QString kept_path = kept && kept->document() ? kept->document()->filePath() : QString();
    bool all = true;
    if (kept) {
        std::vector<QPointer<TableView>> others;
        for (TableView* table : m_workspace.getAllTableViews()) {
            if (table != kept && table->document()->filePath() != kept_path)
                others.emplace_back(table);
        }
        for (const QPointer<TableView>& table : others) {
            if (table && !closeTable(table)) {
                all = false;
                break;
            }
        }
    } else {
        for (int i = 0; i < count; ++i) {
            if (!closeTable(m_host.commandTarget(QString()))) {
                all = false;
                break;
            }
        }
    }
    m_workspace.updateFileOnDiskContext();
    return all;
}

// ---- Reloading ----

bool FileCommands::reloadFile(TableView& target)
{
    if (!m_workspace.hasFilepath(&target))
        return false;
    // Unsaved edits are not dropped without a question.
    const QPointer<TableView> guard(&target);
    if (!confirmReloadDroppingEdits(&target) || !guard)
        return false;
    TableDocument* document = target.document();
    document->loadAgain();
    document->dropFiltersAfterReload();
    m_workspace.removeContext(FiltersApplied, true);
    document->clearUndoStack();
    return true;
}

bool FileCommands::confirmReloadDroppingEdits(TableView* table_view)
{
    if (table_view->document()->isReadOnly() || table_view->document()->undoStack()->isClean())
        return true;
    const QPointer<TableView> table(table_view);
    switch (askSaveChanges(m_host.dialogParent(), *table_view->document(), tr("If not, changes will be lost."))) {
    case 0:
        return table && saveTable(table);
    case 1:
        return bool(table);
    default:
        return false;
    }
}

// ---- Moving, renaming, deleting ----

QString FileCommands::fileOf(const QString& filepath) const
{
    TableView* current = m_host.commandTarget(QString());
    return !filepath.isEmpty() ? filepath : current ? current->document()->filePath() : QString();
}

bool FileCommands::moveFile(const QString& filepath)
{
    const QString file = fileOf(filepath);
    if (TableView* current = m_host.commandTarget(QString()))
        current->stopEditing(true);
    return moveFileToChosenFolder(file);
}

bool FileCommands::renameFile(const QString& filepath)
{
    return m_prompts->askRename(fileOf(filepath));
}

bool FileCommands::moveFileToChosenFolder(const QString& src_filepath)
{
    const QString folder =
        QFileDialog::getExistingDirectory(nullptr, tr("Select Folder"), m_workspace.dialogStartFolder(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return false;
    const QFileInfo source(src_filepath);
    const QString destination = QDir(folder).filePath(source.fileName());
    // Its own folder, however written, is no move.
    if (isSameFile(folder, source.absolutePath()))
        return false;
    if (!source.isFile()) {
        showMessage(m_host.dialogParent(), tr("The file doesn't exist. Save it first."));
        return false;
    }
    if (QFileInfo::exists(destination)) {
        switch (askOverwriteAnswer(m_host.dialogParent())) {
        case OverwriteAnswer::Overwrite:
            break;
        case OverwriteAnswer::DontOverwrite:
            // The folder dialog again, for the same file.
            return moveFileToChosenFolder(src_filepath);
        case OverwriteAnswer::Cancel:
            return false;
        }
    }
    return moveFileToFolder(src_filepath, folder);
}

bool FileCommands::moveFileToFolder(const QString& src_filepath, const QString& folderpath)
{
    const QString destination = QDir(folderpath).filePath(QFileInfo(src_filepath).fileName());
    TableView* table = m_workspace.getTableView(src_filepath);
    // The source goes only once the destination is complete; a failure leaves both.
    if (moveFileSafely(src_filepath, destination) != TransferResult::Done) {
        showMessage(m_host.dialogParent(), tr("The file could not be moved."));
        return false;
    }
    if (table) {
        m_workspace.outsideChangeWatcher()->replacePath(table->document()->filePath(), destination);
        m_workspace.setTableFilePath(table, destination);
    }
    return true;
}

bool FileCommands::renameTableFile(const QString& filepath_old, const QString& filepath_new)
{
    TableView* table = m_workspace.getTableView(filepath_old);
    // An existing target (the user chose to overwrite it) is replaced in one step, never
    // removed first: a rename that fails leaves both files as they were.
    if (moveFileSafely(filepath_old, filepath_new) != TransferResult::Done) {
        showMessage(m_host.dialogParent(), tr("The file could not be renamed."));
        return false;
    }
    if (table)
        m_workspace.followRenamedFile(table, filepath_old, filepath_new);
    return true;
}

bool FileCommands::deleteFile(const QString& filepath)
{
    // Without a path the current table's file goes, and with it the table; with a path (the
    // side bar's folders) a table of that file stays open.
    TableView* table = filepath.isEmpty() ? m_host.commandTarget(QString()) : nullptr;
    if (filepath.isEmpty() && (!table || !m_workspace.hasFilepath(table)))
        return false;
    const QString doomed = table ? table->document()->filePath() : filepath;
    const FilePathParts parts = splitFilePath(doomed);
    const QString shown = parts.filePath.isEmpty() ? doomed : parts.filePath;
    Question question;
    question.text = tr("Are you sure you want to delete file %1?").arg(shown);
    question.buttons = {{tr("&Delete"), QMessageBox::AcceptRole}, {tr("Do&n't Delete"), QMessageBox::DestructiveRole}};
    question.defaultButton = 1;
    const QPointer<TableView> guard(table);
    if (askQuestion(nullptr, question) != 0)
        return false;

    // The program's own deletion is no outside change: a tab of the file stays.
    FileWatcher& watcher = *m_workspace.outsideChangeWatcher();
    watcher.addOwnWrite(doomed);
    TableView* shown_in = table ? table : m_workspace.getTableView(doomed);
    if (shown_in)
        watcher.addOwnWrite(shown_in->document()->filePath());
    const bool removed = QFile::remove(doomed);
    m_outsideChanges.onSaveFinished(doomed);
    if (!removed) {
        showMessage(m_host.dialogParent(), tr("The file could not be deleted."));
        return false;
    }
    if (table && guard)
        m_workspace.closeFileWithoutPrompt(guard);
    return true;
}
