#include "mainwindow/MainWindow.h"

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
    const RangeVector selection = model->getSelection();
    return selection.ranges.size() > 1 ||
           (!selection.ranges.empty() && selection.ranges.front().kind != RangeKind::Cell);
}

bool MainWindow::commandUndo(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->document()->undo(false);
    return true;
}

bool MainWindow::commandUndo()
{
    return commandUndo(QString());
}

bool MainWindow::commandRedo(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->document()->redo(false);
    return true;
}

bool MainWindow::commandRedo()
{
    return commandRedo(QString());
}

bool MainWindow::commandCutCells(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->cutCells();
    return true;
}

bool MainWindow::commandCutCells()
{
    return commandCutCells(QString());
}

bool MainWindow::commandCopyCells(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->copyCells(false);
    return true;
}

bool MainWindow::commandCopyCells()
{
    return commandCopyCells(QString());
}

bool MainWindow::commandCopyCellsWithHeader(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->copyCells(true);
    return true;
}

bool MainWindow::commandCopyCellsWithHeader()
{
    return commandCopyCellsWithHeader(QString());
}

bool MainWindow::commandPasteCells(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->pasteCells();
    return true;
}

bool MainWindow::commandPasteCells()
{
    return commandPasteCells(QString());
}

bool MainWindow::commandEditSelectedCell(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    addContext(Editing, true);
    if (selectionIsMoreThanOneCell(table))
        addContext(EntireLinesSelected, true);
    else
        removeContext(EntireLinesSelected, true);
    setContext();
    table->editMainCell();
    return true;
}

bool MainWindow::commandEditSelectedCell()
{
    return commandEditSelectedCell(QString());
}

bool MainWindow::commandStopEditing(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->stopEditing(true);
    return true;
}

bool MainWindow::commandStopEditing()
{
    return commandStopEditing(QString());
}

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

bool MainWindow::commandToggleReadOnly()
{
    return commandToggleReadOnly(QString());
}

bool MainWindow::commandSetMinFileSizeReadOnlyModeQueryMb()
{
    return onSetMinFileSizeReadOnlyQuery();
}

bool MainWindow::commandToggleRetainSortAndFiltersUponFileRefresh()
{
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

bool MainWindow::commandClearCellContentsNavigate(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->deleteCells();
    return true;
}

bool MainWindow::commandClearCellContentsNavigate()
{
    return commandClearCellContentsNavigate(QString());
}
