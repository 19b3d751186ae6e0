/*
 * Most Edit commands here only pass on: undo, redo and clearing go to the document, the clipboard
 * and the end of editing to the view. Starting an edit first tells the workspace what kind of
 * selection it starts from, and the read-only switch checks the file on disk before the document
 * loads it again.
 */
#include "mainwindow/handlers/DataCommands.h"

#include "mainwindow/workspace/Workspace.h"
#include "view/TableView.h"

#include <QFileInfo>

// The Edit commands and Clear Cell Contents.

namespace {

// A single range of another kind than Cell counts as more than one cell, whatever its size: one
// selected row gives true, an empty selection false.
bool selectionIsMoreThanOneCell(const TableDocument& document)
{
    const RangeVector selection = document.selection();
    return selection.ranges.size() > 1 ||
           (!selection.ranges.empty() && selection.ranges.front().kind != RangeKind::Cell);
}

} // namespace

void DataCommands::undo(TableDocument& document) { document.undo(false); }
void DataCommands::redo(TableDocument& document) { document.redo(false); }
void DataCommands::cutCells(TableView& table) { table.cutCells(); }
void DataCommands::copyCells(TableView& table, CellCopy copy) { table.copyCells(copy == CellCopy::WithHeader); }
void DataCommands::pasteCells(TableView& table) { table.pasteCells(); }

void DataCommands::editSelectedCell(TableView& table)
{
    m_workspace.enterEditing(selectionIsMoreThanOneCell(*table.document()));
    table.editMainCell();
}

void DataCommands::stopEditing(TableView& table) { table.stopEditing(true); }

bool DataCommands::toggleReadOnly(TableView& table)
{
    TableDocument* document = table.document();
    // An empty path ends the test before the disk is asked; isFile also turns away a folder or a
    // deleted file.
    if (!document || document->filePath().isEmpty() || !QFileInfo(document->filePath()).isFile())
        return false;
    table.updateFileAnalysisWindow();
    const bool read_only = table.getFileSettings().getBool(SettingId::ReadOnly);
    document->setReadOnlyAndLoad(!read_only);
    return true;
}

bool DataCommands::setMinFileSizeReadOnlyModeQueryMb()
{
    return m_prompts.numbers().ask(NumberPrompts::Id::MinFileSizeReadOnlyQuery, nullptr);
}

void DataCommands::clearCellContentsNavigate(TableDocument& document) { document.deleteCells(); }
