#include "mainwindow/handlers/FileCommands.h"

#include "document/FileParameterLookup.h"
#include "document/TableDocument.h"
#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/FileCommandHost.h"
#include "mainwindow/prompts/FilePrompts.h"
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
    target.stopEditing(true);
    const bool saved = saveTable(&target);
    m_files.updateFileOnDiskContext();
    return saved;
}

bool FileCommands::saveFileAs(TableView& target)
{
    target.stopEditing(true);
    const bool saved = saveTableAs(&target, false);
    m_files.updateFileOnDiskContext();
    return saved;
}

bool FileCommands::saveVisibleDataAs(TableView& target)
{
    target.stopEditing(true);
    const bool saved = saveTableAs(&target, true);
    m_files.updateFileOnDiskContext();
    return saved;
}

void FileCommands::saveAllFiles()
{
    if (TableView* active = m_files.activeFileTable())
        active->stopEditing(true);
    for (TableView* table : m_files.workspaceTables())
        saveTable(table);
    // Flag 128 follows the active table, untitled or not.
    m_files.updateFileOnDiskContext();
}

bool FileCommands::duplicateFile(const QString& filepath)
{
    TableView* current = m_host.commandTarget(QString());
    return m_prompts->askDuplicate(!filepath.isEmpty() ? filepath
                                   : current           ? current->document()->filePath()
                                                       : QString());
}

bool FileCommands::saveTable(TableView* table_view)
{
    if (!table_view || !table_view->document())
        return false;
    TableDocument* document = table_view->document();
    if (!m_files.showsFile(table_view)) {
        table_view->stopEditing(true);
        const bool saved = saveTableAs(table_view, false);
        m_files.updateFileOnDiskContext();
        return saved;
    }
    const bool via_backup = !m_files.isPreferenceFile(document->filePath());
    if (m_host.hostSettings().getBool(SettingId::RemoveExtraneousRowsColumnsOnFileSave))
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
    QString selected = tr("%1 File (*.%2)").arg(extension.toUpper(), extension.toLower());
    const QString new_path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save File"), old_path,
                                                          fileDialogFilters(false), &selected);
    if (new_path.isEmpty())
        return false;

    QString new_ext = getExtensionFromPath(new_path, extension);
    if (new_ext.isEmpty())
        new_ext = QStringLiteral("(none)");
    const ExtensionData before = saveParametersOf(*document);
    const ExtensionData row = m_files.saveParametersForExtension(new_ext);
    document->setExtension(new_ext);
    if (!document->delimiterSetByUser())
        document->setDelimiter(delimiterForTable(row.delimiter), delimiterForTable(row.saveDelimiter), true);
    document->setLineEnding(LineEndingType(row.lineEnding), true);
    if (!document->encodingSetByUser())
        document->setEncoding(EncodingType(row.encoding), true);
    if (!document->parsingStandardSetByUser())
        document->setParsingStandard(ParsingStandard(row.parsingStandard), true);

    const bool written = document->saveAs(new_path, !m_files.isPreferenceFile(new_path), visible_only);
    if (visible_only || !written) {
        // A copy, or a write that failed: the table keeps its own file, parameters and state.
        document->setExtensionData(before);
        m_files.setTableFilePath(table_view, old_path);
    }
    if (!written) {
        showMessage(m_host.dialogParent(), QStringLiteral("File failed to save."));
        return false;
    }
    if (visible_only)
        return openVisibleCopy(new_path);

    document->setUndoStackClean();
    // The watch follows the table to its new file.
    m_files.followSavedAs(table_view, old_path, new_path);
    table_view->updateFileAnalysisWindow();
    return true;
}

bool FileCommands::openVisibleCopy(const QString& new_path)
{
    const qint64 size = QFileInfo(new_path).size();
    bool read_only = false;
    if (asksLargeFileQuestion(size, m_host.hostSettings().getInt(SettingId::MinimumFileSizeForReadOnlyModeQueryMb))) {
        switch (m_files.askLargeNewFile(wholeMebibytes(size))) {
        case FileCommandHost::LargeFileChoice::ReadOnly:
            read_only = true;
            break;
        case FileCommandHost::LargeFileChoice::Edit:
            break;
        case FileCommandHost::LargeFileChoice::Skip:
            m_files.updateTitle();
            return true;
        }
    }
    TableView* copy = m_files.showOrOpenTable(new_path, read_only);
    m_files.addRecentFile(new_path);
    m_files.activateTable(copy);
    copy->document()->setUndoStackClean();
    m_files.updateTitle();
    copy->updateFileAnalysisWindow();
    return true;
}
