/*
 * Writes tables to disk, under their own path or a newly chosen one, and copies a file under a
 * prompted name. A table without a path is passed from saveFileSlot to saveTableAs, which sets the
 * document up for the new extension before writing and puts the old parameters back when the write
 * fails or was a copy of the visible cells. Such a copy is then opened by openVisibleCopy.
 * Duplicating starts from m_fileToDuplicate, which must be set before the prompt is shown; the
 * prompt's answer comes back through a signal and may lead to a new prompt.
 */
#include "mainwindow/MainWindow.h"

#include "core/FilePaths.h"
#include "document/DocumentManager.h"
#include "document/FileParameterLookup.h"
#include "document/FileWatcher.h"
#include "document/TableDocument.h"
#include "mainwindow/FileTransfer.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QUndoStack>

namespace {

// The parameters a document saves with, to put back after a copy or a failed Save As.
ExtensionData saveParametersOf(const TableDocument& document)
{
    const FileFormat& format = document.format();
    return ExtensionData(document.extension(), delimiterString(format.delimiter),
                         delimiterString(format.saveDelimiter), format.lineEnding, format.encoding,
                         format.parsingStandard);
}

} // namespace

// Both save methods negate this answer to choose whether a write goes through a backup, so a path
// listed here is saved without one.
bool MainWindow::isPreferenceFilePath(QString filepath) const
{
    return m_preferenceFilePaths.contains(filepath);
}

bool MainWindow::saveFileSlot(TableView* table_view)
{
    if (!table_view || !table_view->document())
        return false;
    TableDocument* document = table_view->document();
    if (!hasFilepath(table_view)) {
        // Editing ends before the dialog opens, so that the save starts from a table with no open
        // cell editor.
        table_view->stopEditing(true);
        const bool saved = saveTableAs(table_view, false);
        updateFileOnDiskContext();
        return saved;
    }
    const bool via_backup = !isPreferenceFilePath(document->filePath());
    // The trimming changes the document itself, not just the written file, and so has to come
    // before the save.
    if (m_settings.getBool(SettingId::RemoveExtraneousRowsColumnsOnFileSave))
        document->removeExtraneousRowsAndCols();
    const bool saved = document->save(via_backup);
    if (!saved)
        showMessage(this, QStringLiteral("File failed to save."));
    // Scrolling and the analysis update run after a failed save too; the return value alone tells
    // the caller how it went.
    table_view->scrollToMainCell(true, false);
    table_view->updateFileAnalysisWindow();
    return saved;
}

// False means a missing table, a cancelled dialog or a failed write; a message is shown just for
// the last of these.
bool MainWindow::saveTableAs(TableView* table_view, bool visible_only)
{
    if (!table_view || !table_view->document())
        return false;
    TableDocument* document = table_view->document();
    const TableModel* model = document->model();
    const QString old_path = document->filePath();
    const QString extension = document->extension();
    // The name filter the dialog starts on: extension "csv" gives "CSV File (*.csv)". The dialog
    // writes the user's choice back here, but the new extension is taken from the path, not from
    // this text.
    QString selected = tr("%1 File (*.%2)").arg(extension.toUpper(), extension.toLower());
    const QString new_path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save File"), old_path,
                                                          getFileDialogFilters(false), &selected);
    // An empty path is a cancelled dialog. Nothing on the document has changed yet, so there is
    // nothing to put back.
    if (new_path.isEmpty())
        return false;

    QString new_ext = getExtensionFromPath(new_path, extension);
    // A file name without an extension looks up its parameters under the literal key "(none)", and
    // the document takes that key as its extension.
    if (new_ext.isEmpty())
        new_ext = QStringLiteral("(none)");
    // This has to be taken before the first setter below, or it would hold the new file's values
    // and the restore would do nothing.
    const ExtensionData before = saveParametersOf(*document);
    const QString load_delimiter = delimiterForTable(getDelimiterForExtension(new_ext, true, false));
    const QString save_delimiter = delimiterForTable(getDelimiterForExtension(new_ext, false, false));
    document->setExtension(new_ext);
    // A delimiter, encoding or parsing standard the user picked by hand outlives the change of
    // extension. The line ending has no such flag and follows the new extension each time.
    if (!model->delimiter_set_by_user)
        document->setDelimiter(load_delimiter, save_delimiter, true);
    document->setLineEnding(getLineEndingForExtension(new_ext), true);
    if (!model->encoding_set_by_user)
        document->setEncoding(getEncodingForExtension(new_ext), true);
    if (!model->parsing_standard_set_by_user)
        document->setParsingStandard(getParsingStandardForExtension(new_ext), true);

    // The preference check looks at the new path, since that is the file being written.
    const bool written = document->saveAs(new_path, !isPreferenceFilePath(new_path), visible_only);
    if (visible_only || !written) {
        // A copy, or a write that failed: the table keeps its own file, parameters and state.
        document->setExtensionData(before);
        setTableFilePath(table_view, old_path);
    }
    if (!written) {
        showMessage(this, QStringLiteral("File failed to save."));
        return false;
    }
    if (visible_only)
        return openVisibleCopy(new_path);

    // From here on the table belongs to the new file, so the present undo position is the one that
    // counts as saved.
    document->setUndoStackClean();
    m_tabBar->onSavedStatusChanged(true, table_view);
    m_sideBar->updateTableView(table_view);
    m_tabBar->updateTableView(table_view);
    // The watch follows the table to its new file.
    outsideChangeWatcher()->replacePath(old_path, new_path);
    addRecentFilepath(new_path);
    updateWindowTitle();
    table_view->updateFileAnalysisWindow();
    return true;
}

// Opens the file just written by saveTableAs. It returns true even for Skip, because the save
// itself has succeeded and the answer concerns just the opening.
bool MainWindow::openVisibleCopy(const QString& new_path)
{
    // The size is that of the written copy, which can differ from the source's because it holds
    // the visible cells.
    const qint64 size = QFileInfo(new_path).size();
    bool read_only = false;
    if (asksLargeFileQuestion(size, m_settings.getInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb))) {
        switch (askLargeFileQuestion(wholeMebibytes(size), true)) {
        case LargeFileAnswer::ReadOnly:
            read_only = true;
            break;
        case LargeFileAnswer::Edit:
            break;
        case LargeFileAnswer::Skip:
            updateWindowTitle();
            return true;
        }
    }
    // A table already open on this path is brought forward instead of being added twice; read_only
    // matters for a newly added one.
    TableView* copy = getTableView(new_path);
    if (!copy)
        copy = addTableFromFile(new_path, read_only, false);
    addRecentFilepath(new_path);
    setActiveTable(copy);
    copy->document()->setUndoStackClean();
    updateWindowTitle();
    copy->updateFileAnalysisWindow();
    return true;
}

// If the source splits into "/data", "a" and "csv", the proposal is "/data/a Duplicate.csv", the
// selection starts at 7 and its length is 10: nine letters and the space before them. Either
// pointer may be null when the caller doesn't need it.
QString MainWindow::duplicateFileProposal(int* select_start, int* select_length) const
{
    const FilePathParts parts = splitFilePath(m_fileToDuplicate);
    const QString word = QStringLiteral("Duplicate");
    const QString proposal = QStringLiteral("%1/%2 %3.%4").arg(parts.folderPath, parts.baseName, word, parts.suffix);
    if (select_start)
        *select_start = int(proposal.indexOf(QStringLiteral(" %1.%2").arg(word, parts.suffix)));
    if (select_length)
        *select_length = int(word.size()) + 1;
    return proposal;
}

// Returns true once the prompt is shown, not once a file is copied; the answer arrives later in
// onDuplicateFilePromptReceived.
bool MainWindow::onDuplicateFilePrompt()
{
    // The proposal's " Duplicate" is selected, so that typing replaces the space and the word.
    int select_start = -1;
    int select_length = 0;
    const QString proposal = duplicateFileProposal(&select_start, &select_length);
    Launcher* launcher = makePrompt(tr("Duplicate File Name:"), false);
    launcher->setPromptEditorText(proposal);
    // The selection is given as positions in the proposal, so the text goes in first.
    launcher->setPromptEditorSelection(select_start, select_length);
    launcher->adjustHeight(0);
    connect(launcher, &Launcher::launcherResponseSignal, this, &MainWindow::onDuplicateFilePromptReceived);
    showPrompt(launcher);
    return true;
}

bool MainWindow::onDuplicateFilePromptReceived(QString filepath_str)
{
    m_pane->clearPrevOptionList();
    const QString source = m_fileToDuplicate;
    // The source written otherwise ("./a.csv", a linked folder) is the source too.
    if (filepath_str == source || isSameFile(filepath_str, source)) {
        // The prompt is opened again with the same proposal, and its answer enters this method
        // anew. This round ends with false.
        showMessage(this, tr("Choose a different name from the original."));
        onDuplicateFilePrompt();
        return false;
    }
    // The copy reads from disk, so a source that has no file yet, or is a folder, stops here.
    if (!QFileInfo(source).isFile()) {
        showMessage(this, tr("The file doesn't exist. Save it first."));
        return false;
    }
    // DontOverwrite asks for another name, Cancel ends quietly, and Overwrite alone goes on to the
    // copy.
    if (QFileInfo::exists(filepath_str)) {
        const OverwriteAnswer answer = askOverwrite();
        if (answer == OverwriteAnswer::DontOverwrite)
            onDuplicateFilePrompt();
        if (answer != OverwriteAnswer::Overwrite)
            return false;
    }
    // The target is replaced only by a complete copy.
    if (copyFileSafely(source, filepath_str) != TransferResult::Done) {
        showMessage(this, tr("The file could not be copied."));
        return false;
    }
    openFile(filepath_str);
    return true;
}

MainWindow::OverwriteAnswer MainWindow::askOverwrite()
{
    // The leading :: reaches the free function; the bare name would find this member instead.
    // Answers other than 0 and 1 count as Cancel, which leaves the existing file alone.
    switch (::askOverwrite(this)) {
    case 0:
        return OverwriteAnswer::Overwrite;
    case 1:
        return OverwriteAnswer::DontOverwrite;
    default:
        return OverwriteAnswer::Cancel;
    }
}
