/*
 * Carries out the save commands by ending any open cell edit, writing through saveTable or
 * saveTableAs, and then refreshing the file-on-disk context. saveTable writes to the table's own
 * file and hands an untitled table to saveTableAs, which asks for a path and takes on the save
 * parameters of the chosen extension. A visible-only copy or a failed write puts the old
 * parameters and path back. The closing commands call the two methods directly and keep a table
 * open when they return false.
 */
#include "mainwindow/handlers/FileCommands.h"

#include "document/FileParameterLookup.h"
#include "document/TableDocument.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/FileShell.h"
#include "mainwindow/prompts/FilePrompts.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QFileDialog>
#include <QFileInfo>

// Saving a table in its file, under another name, its visible cells as a copy, and copying
// its file. Every write goes through the document, which keeps the old file when one fails.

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

bool FileCommands::saveFile(TableView& target)
{
    // The cell editor is ended before the write, so no edit is still pending when the document is
    // saved.
    target.stopEditing(true);
    const bool saved = saveTable(&target);
    // Refreshed whatever the result, since saving an untitled table can give it a file.
    m_workspace.updateFileOnDiskContext();
    return saved;
}

bool FileCommands::saveFileAs(TableView& target)
{
    target.stopEditing(true);
    const bool saved = saveTableAs(&target, false);
    m_workspace.updateFileOnDiskContext();
    return saved;
}

bool FileCommands::saveVisibleDataAs(TableView& target)
{
    target.stopEditing(true);
    const bool saved = saveTableAs(&target, true);
    m_workspace.updateFileOnDiskContext();
    return saved;
}

void FileCommands::saveAllFiles()
{
    if (TableView* active = m_workspace.activeTable())
        active->stopEditing(true);
    // Results are ignored, so one failed or cancelled save does not stop the rest. Each untitled
    // table brings up its own Save As dialog in turn.
    for (TableView* table : m_workspace.getAllTableViews())
        saveTable(table);
    // Flag 128 follows the active table, untitled or not.
    m_workspace.updateFileOnDiskContext();
}

bool FileCommands::duplicateFile(const QString& filepath)
{
    return m_prompts->askDuplicate(fileOf(filepath));
}

bool FileCommands::saveTable(TableView* table_view)
{
    if (!table_view || !table_view->document())
        return false;
    TableDocument* document = table_view->document();
    // A cancelled dialog comes back as false, which closeTable relies on to leave the table open.
    if (!m_workspace.hasFilepath(table_view)) {
        table_view->stopEditing(true);
        const bool saved = saveTableAs(table_view, false);
        m_workspace.updateFileOnDiskContext();
        return saved;
    }
    const bool via_backup = !m_workspace.isPreferenceFile(document->filePath());
    // The rows and columns are removed from the document itself, not just from the output, so this
    // has to come before save.
    if (m_settings.getBool(SettingId::RemoveExtraneousRowsColumnsOnFileSave))
        document->removeExtraneousRowsAndCols();
    const bool saved = document->save(via_backup);
    if (!saved)
        showMessage(m_host.dialogParent(), QStringLiteral("File failed to save."));
    table_view->scrollToMainCell(true, false);
    table_view->updateFileAnalysisWindow();
    return saved;
}

bool FileCommands::saveTableAs(TableView* table_view, bool visible_only)
{
    if (!table_view || !table_view->document())
        return false;
    TableDocument* document = table_view->document();
    const QString old_path = document->filePath();
    const QString extension = document->extension();
    // Preselects the current type in the dialog: extension "csv" gives "CSV File (*.csv)".
    QString selected = tr("%1 File (*.%2)").arg(extension.toUpper(), extension.toLower());
    const QString new_path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save File"), old_path,
                                                          fileDialogFilters(false), &selected);
    if (new_path.isEmpty())
        return false;

    QString new_ext = getExtensionFromPath(new_path, extension);
    // A name without an extension is looked up under the "(none)" key.
    if (new_ext.isEmpty())
        new_ext = QStringLiteral("(none)");
    // Must be taken before the setters below, which overwrite the values it records.
    const ExtensionData before = saveParametersOf(*document);
    const ExtensionData row = m_workspace.saveParametersForExtension(new_ext);
    document->setExtension(new_ext);
    // A delimiter, encoding or parsing standard the user set outlasts the change of extension;
    // otherwise the row's value applies. Saving a .csv table as .tsv thus takes the tsv row's
    // delimiter unless one was chosen by hand. The line ending has no such check and always comes
    // from the row.
    if (!document->delimiterSetByUser())
        document->setDelimiter(delimiterForTable(row.delimiter), delimiterForTable(row.saveDelimiter), true);
    document->setLineEnding(LineEndingType(row.lineEnding), true);
    if (!document->encodingSetByUser())
        document->setEncoding(EncodingType(row.encoding), true);
    if (!document->parsingStandardSetByUser())
        document->setParsingStandard(ParsingStandard(row.parsingStandard), true);

    const bool written = document->saveAs(new_path, !m_workspace.isPreferenceFile(new_path), visible_only);
    if (visible_only || !written) {
        // A copy, or a write that failed: the table keeps its own file, parameters and state.
        document->setExtensionData(before);
        // For an untitled table old_path is empty, so it stays untitled.
        m_workspace.setTableFilePath(table_view, old_path);
    }
    if (!written) {
        showMessage(m_host.dialogParent(), QStringLiteral("File failed to save."));
        return false;
    }
    if (visible_only)
        return openVisibleCopy(new_path);

    // Reached only after a full, successful Save As: the table now matches its new file.
    document->setUndoStackClean();
    // The watch follows the table to its new file.
    m_workspace.followSavedAs(table_view, old_path, new_path);
    table_view->updateFileAnalysisWindow();
    return true;
}

// Returns true on every path, because the copy is already written; the size question only decides
// whether and how it opens.
bool FileCommands::openVisibleCopy(const QString& new_path)
{
    const qint64 size = QFileInfo(new_path).size();
    bool read_only = false;
    if (asksLargeFileQuestion(size, m_settings.getInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb))) {
        switch (m_workspace.askLargeNewFile(wholeMebibytes(size))) {
        case OpeningQuestions::LargeFileAnswer::ReadOnly:
            read_only = true;
            break;
        case OpeningQuestions::LargeFileAnswer::Edit:
            break;
        // The copy stays on disk but is neither opened nor added to the recent files.
        case OpeningQuestions::LargeFileAnswer::Skip:
            m_shell.updateWindowTitle();
            return true;
        }
    }
    TableView* copy = m_workspace.showOrOpenTable(new_path, read_only);
    m_workspace.addRecentFilepath(new_path);
    m_workspace.setActiveTable(copy);
    copy->document()->setUndoStackClean();
    m_shell.updateWindowTitle();
    copy->updateFileAnalysisWindow();
    return true;
}
