/*
 * Closes, reloads, moves, renames, deletes and reopens files, asking first where edits or an
 * existing file could be lost. Questions and saves can let a table disappear, so table pointers
 * used after them are held in QPointer and tested again. Move, rename and delete put their path
 * into a member first; the rename prompt and its answer both read it from there. After closing,
 * the on-disk context is refreshed, because another table may then be current.
 */
#include "mainwindow/MainWindow.h"

#include "core/FilePaths.h"
#include "document/FileParameterLookup.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/FileCommands.h"
#include "mainwindow/prompts/FilePrompts.h"
#include "view/Launcher.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/FileActions.h"
#include "widgets/QuestionBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUndoStack>

// The File commands. Each slot with a path acts on the table of that path, each without one
// on the pane's current table; without a target it returns false and changes nothing.

bool MainWindow::commandOpenRecentFile()
{
    return onOpenRecentFilePrompt();
}

bool MainWindow::commandCloseFile(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    const bool closed = closeFile(table);
    updateFileOnDiskContext();
    return closed;
}

QUILLGRID_WITHOUT_PATH(commandCloseFile)

bool MainWindow::closeUntilRefused(int count, TableView* kept)
{
    // Closes tables until one refuses. With a kept table, the others are closed; without one, the
    // current table is closed count times. If the second of three refuses, one is closed, two stay
    // open and the result is false.
    const QString kept_path = kept && kept->document() ? kept->document()->filePath() : QString();
    bool all = true;
    if (kept) {
        // The list is gathered before anything closes, because closing changes the set of open
        // tables. An entry that has gone in the meantime is skipped.
        std::vector<QPointer<TableView>> others;
        for (TableView* table : getAllTableViews()) {
            // A second table showing the kept table's file stays open as well.
            if (table != kept && table->document()->filePath() != kept_path)
                others.emplace_back(table);
        }
        for (const QPointer<TableView>& table : others) {
            if (table && !closeFile(table)) {
                all = false;
                break;
            }
        }
    } else {
        for (int i = 0; i < count; ++i) {
            if (!closeFile(currentTable())) {
                all = false;
                break;
            }
        }
    }
    // Needed after a refusal too, since some tables may already have closed.
    updateFileOnDiskContext();
    return all;
}

bool MainWindow::commandCloseAllFiles()
{
    return closeUntilRefused(m_pane->tableViewCount(), nullptr);
}

bool MainWindow::commandCloseAllFilesExceptCurrent(QString filepath)
{
    TableView* kept = commandTarget(filepath);
    if (!kept)
        return false;
    return closeUntilRefused(0, kept);
}

QUILLGRID_WITHOUT_PATH(commandCloseAllFilesExceptCurrent)

bool MainWindow::commandCloseFolder(QString folderpath)
{
    // True only when a folder of the side bar was closed.
    const qsizetype before = m_sideBar->folderPaths().size();
    m_sideBar->closeFolder(folderpath);
    return m_sideBar->folderPaths().size() < before;
}

bool MainWindow::commandCloseFolder()
{
    // With two or more folders the user has to say which one. With one there is nothing to choose,
    // and with none the count cannot shrink, so the result is false.
    if (m_sideBar->folderPaths().size() >= 2)
        return onCloseFolderPrompt();
    const qsizetype before = m_sideBar->folderPaths().size();
    m_sideBar->closeFolder();
    return m_sideBar->folderPaths().size() < before;
}

bool MainWindow::confirmReloadDroppingEdits(TableView* table_view)
{
    // A read-only table or a clean undo stack has no edits to lose.
    if (table_view->document()->isReadOnly() || table_view->document()->undoStack()->isClean())
        return true;
    Question question;
    question.text = tr("Do you want to save changes to %1?").arg(table_view->document()->fileName());
    question.informativeText = tr("If not, changes will be lost.");
    question.buttons = {{tr("&Save"), QMessageBox::AcceptRole},
                        {tr("Do&n't Save"), QMessageBox::DestructiveRole},
                        {tr("&Cancel"), QMessageBox::RejectRole}};
    // The table can go while the question is open, so each answer tests it first. Save passes on
    // the result of the save, and a failed one therefore stops the reload instead of losing the
    // edits.
    const QPointer<TableView> table(table_view);
    switch (askQuestion(this, question)) {
    case 0:
        return table && saveFileSlot(table);
    case 1:
        return bool(table);
    default:
        return false;
    }
}

bool MainWindow::commandReloadFile(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table || !hasFilepath(table))
        return false;
    // Unsaved edits are not dropped without a question.
    const QPointer<TableView> guard(table);
    if (!confirmReloadDroppingEdits(table) || !guard)
        return false;
    TableDocument* document = table->document();
    document->loadAgain();
    // Filters are dropped after the load, and the context flag is cleared to match. The undo stack
    // goes last, because its steps belong to the contents from before the reload.
    if (!document->model()->getFilters().empty())
        document->model()->setFilters({}, true, false);
    removeContext(FiltersApplied, true);
    document->clearUndoStack();
    return true;
}

QUILLGRID_WITHOUT_PATH(commandReloadFile)
bool MainWindow::commandMoveFile(QString filepath)
{
    TableView* current = currentTable();
    // The given path wins, then the current table's path; without either it is empty.
    m_fileToMove = !filepath.isEmpty() ? filepath : current ? current->document()->filePath() : QString();
    // An open cell editor is closed before the move, on the current table even if the path names
    // another file.
    if (current)
        current->stopEditing(true);
    return moveFile(m_fileToMove);
}

QUILLGRID_WITHOUT_PATH(commandMoveFile)

bool MainWindow::commandRenameFile(QString filepath)
{
    TableView* current = currentTable();
    m_fileToRename = !filepath.isEmpty() ? filepath : current ? current->document()->filePath() : QString();
    return onRenameFilePrompt();
}

QUILLGRID_WITHOUT_PATH(commandRenameFile)

bool MainWindow::commandDeleteFile(QString filepath)
{
    // Without a path the current table's file goes, and with it the table; with a path (the
    // side bar's folders) a table of that file stays open.
    TableView* table = filepath.isEmpty() ? currentTable() : nullptr;
    if (filepath.isEmpty() && (!table || !hasFilepath(table)))
        return false;
    m_fileToDelete = table ? table->document()->filePath() : filepath;
    const FilePathParts parts = splitFilePath(m_fileToDelete);
    const QString shown = parts.filePath.isEmpty() ? m_fileToDelete : parts.filePath;
    Question question;
    question.text = tr("Are you sure you want to delete file %1?").arg(shown);
    question.buttons = {{tr("&Delete"), QMessageBox::AcceptRole}, {tr("Do&n't Delete"), QMessageBox::DestructiveRole}};
    // Index 1 is Don't Delete, so pressing Enter at once deletes nothing.
    question.defaultButton = 1;
    const QPointer<TableView> guard(table);
    if (askQuestion(nullptr, question) != 0)
        return false;

    // The program's own deletion is no outside change: a tab of the file stays.
    outsideChangeWatcher()->addOwnWrite(m_fileToDelete);
    // The table may hold the path in another spelling than the caller, so both are announced to
    // the watcher before the file goes.
    TableView* shown_in = table ? table : getTableView(m_fileToDelete);
    if (shown_in)
        outsideChangeWatcher()->addOwnWrite(shown_in->document()->filePath());
    const bool removed = QFile::remove(m_fileToDelete);
    // Called whether or not the removal succeeded, before the result is looked at.
    onSaveFinished(m_fileToDelete);
    if (!removed) {
        showMessage(this, tr("The file could not be deleted."));
        return false;
    }
    // The file is gone, so the table closes without a prompt, provided it outlived the question.
    if (table && guard)
        closeFileWithoutPrompt(guard);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandDeleteFile)

bool MainWindow::onOpenRecentFilePrompt()
{
    // An empty list counts as handled: no prompt opens, yet the result is true.
    if (m_recentFilepaths.isEmpty())
        return true;
    PromptChain::Step step;
    step.prompt = tr("Open Recent File:");
    for (const QString& path : m_recentFilepaths) {
        const FilePathParts parts = splitFilePath(path);
        if (parts.kind != 1 || parts.fileName.isEmpty() || !QFile::exists(parts.filePath))
            continue;
        // The name and folder are what the user reads; the full path is the answer that comes
        // back.
        step.options.emplace_back(parts.fileName, QDir::toNativeSeparators(parts.folderPath), parts.filePath);
    }
    return PromptChain::askWindow(*this, step, [this](const QString& answer) { onOpenRecentFilePromptResponseReceived(answer); });
}

bool MainWindow::onOpenRecentFilePromptResponseReceived(QString file_string)
{
    // A file removed since the list was shown (or typed text) opens nothing.
    if (!QFile::exists(file_string))
        return false;
    openFile(file_string);
    return true;
}

bool MainWindow::onRenameFilePrompt()
{
    const QString path = m_fileToRename;
    const FilePathParts parts = splitFilePath(path);
    PromptChain::Step step;
    step.prompt = tr("Rename File:");
    step.prefill = path;
    if (!PromptChain::askWindow(*this, step, [this](const QString& answer) { onRenameFilePromptReceived(answer); }))
        return false;
    // The base name is selected, the suffix left out.
    const qsizetype start = parts.fileName.isEmpty() ? -1 : path.indexOf(parts.fileName);
    if (m_launcher && start >= 0)
        m_launcher->setPromptEditorSelection(int(start), int(parts.baseName.size()));
    return true;
}

bool MainWindow::onRenameFilePromptReceived(QString filepath_str)
{
    const QString path = m_fileToRename;
    // Tested before the existence check below; otherwise an unchanged name would find its own file
    // and ask about overwriting it.
    if (filepath_str == splitFilePath(path).filePath)
        return false;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showMessage(this, tr("The file doesn't exist. Save it first."));
        return false;
    }
    if (QFileInfo::exists(filepath_str)) {
        switch (askOverwriteAnswer(this)) {
        case OverwriteAnswer::Overwrite:
            // The target is not removed here: the rename replaces it, or leaves both files.
            break;
        case OverwriteAnswer::DontOverwrite:
            // Opens the prompt again, filled with the old path; Cancel ends the rename instead.
            return onRenameFilePrompt();
        case OverwriteAnswer::Cancel:
            return false;
        }
    }
    return renameFile(path, filepath_str);
}
