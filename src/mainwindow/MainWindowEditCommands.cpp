/*
 * Runs the editing commands on a target table and keeps the context word in step when a cell
 * editor opens. A command with a path finds its table through commandTarget; the global toggles
 * flip a stored setting and then have the pane process its settings. The read-only switch goes
 * through the document, because the mode change loads the file again.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QFileInfo>

// The Edit commands and Clear Cell Contents. Each slot with a path acts on the table of that
// path, each without one on the pane's current table; without a target it returns false.

bool MainWindow::selectionIsMoreThanOneCell(const TableView* table_view)
{
    const TableModel* model = table_view->tableModel();
    if (!model)
        return false;
    // Several ranges count, and so does a single range of another kind than Cell. One selected row
    // is one range but gives true; one cell or an empty selection gives false.
    const RangeVector selection = model->getSelection();
    return selection.ranges.size() > 1 ||
           (!selection.ranges.empty() && selection.ranges.front().kind != RangeKind::Cell);
}

QUILLGRID_TABLE_COMMAND(commandUndo, table->document()->undo(false))
QUILLGRID_TABLE_COMMAND(commandRedo, table->document()->redo(false))
QUILLGRID_TABLE_COMMAND(commandCutCells, table->cutCells())
QUILLGRID_TABLE_COMMAND(commandCopyCells, table->copyCells(false))
QUILLGRID_TABLE_COMMAND(commandCopyCellsWithHeader, table->copyCells(true))
QUILLGRID_TABLE_COMMAND(commandPasteCells, table->pasteCells())

bool MainWindow::commandEditSelectedCell(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    // keyPressEvent looks for Editing when Escape is pressed, to end the edit. EntireLinesSelected
    // is set or cleared on every call, so a flag left by an earlier selection does not carry over.
    addContext(Editing, true);
    if (selectionIsMoreThanOneCell(table))
        addContext(EntireLinesSelected, true);
    else
        removeContext(EntireLinesSelected, true);
    setContext();
    table->editMainCell();
    return true;
}

QUILLGRID_WITHOUT_PATH(commandEditSelectedCell)
QUILLGRID_TABLE_COMMAND(commandStopEditing, table->stopEditing(true))

bool MainWindow::commandToggleReadOnly(QString filepath)
{
    TableView* table = commandTarget(filepath);
    // Switching the mode reloads the file: a table without one would lose its contents.
    if (!table || !hasFilepath(table) || !QFileInfo(table->document()->filePath()).isFile())
        return false;
    table->updateFileAnalysisWindow();
    const bool read_only = table->getFileSettings().getBool(SettingId::ReadOnly);
    table->document()->setReadOnlyAndLoad(!read_only);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandToggleReadOnly)

bool MainWindow::commandSetMinFileSizeReadOnlyModeQueryMb()
{
    return onSetMinFileSizeReadOnlyQuery();
}

bool MainWindow::commandToggleRetainSortAndFiltersUponFileRefresh()
{
    // The setting is flipped before the pane processes its settings; in the reverse order the pane
    // would work from the old value.
    m_settings.toggleBool(SettingId::RetainSortAndFiltersUponFileRefresh);
    m_pane->processSettings();
    return true;
}

bool MainWindow::commandToggleLetEditorPaneConsumeNavigationKeystrokes()
{
    m_settings.toggleBool(SettingId::LetEditorPaneConsumeNavigationKeystrokes);
    m_pane->processSettings();
    return true;
}

QUILLGRID_TABLE_COMMAND(commandClearCellContentsNavigate, table->deleteCells())
