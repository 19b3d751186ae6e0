/*
 * Carries out the commands for row and column sizes, header lines and table size. Commands that
 * take a path first resolve it to a target table and return false when there is none; the others
 * open a prompt directly. Toggles share togglePerTable and the header-to-selection commands share
 * setHeadersFromMainCell, so each command only names its setting or its axes. Values that must be
 * typed in are left to the prompts, and the result of the prompt call becomes the command's
 * result.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include "model/TableModel.h"
#include "view/TableView.h"

#include <QMetaObject>

#include <climits>
#include <cmath>

// The View/Grid Size, View/Headers and View/Table Size commands. Their number prompts are rows
// of prompts/NumberPrompts.cpp: a per-table setting changes the target table only, a global
// one changes the window's settings, which are then applied again.

void MainWindow::propagateWindowSettings()
{
    // Called after a change to m_settings, as the toggles in MainWindowHelpCommands.cpp do, so
    // that the new value is applied.
    propagateSettings(false);
}

// ---- Shared bodies ----

bool MainWindow::togglePerTable(const QString& filepath, SettingId setting_id,
                                void (TableView::*setter)(bool, bool))
{
    // The setter is a pointer to a TableView method, so setting_id and setter must name the same
    // setting; a mismatched pair would read one value and write another.
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    // The current value comes from the table's own file settings, not from m_settings, so two
    // tables can be toggled independently of each other.
    const bool value = table->getFileSettings().getBool(setting_id);
    (table->*setter)(!value, true);
    return true;
}

// The rows and cols flags choose which header counts change; an axis whose flag is false keeps its
// count.
bool MainWindow::setHeadersFromMainCell(const QString& filepath, bool rows, bool cols)
{
    TableView* table = commandTarget(filepath);
    // The main cell is read from the model, so a table without one is refused before anything
    // changes.
    if (!table || !table->tableModel())
        return false;
    // The main cell in visible rows and columns: everything down to it becomes header.
    const Range main_cell = table->tableModel()->getMainCell();
    // Indices start at 0 and the count includes the main cell's own line: a main cell with row1 =
    // 2 gives 3 header rows, and one in the first row gives 1.
    if (rows)
        table->setNumberOfHeaderRows(main_cell.row1 + 1, true);
    // main_cell was copied before the row count changed, so the column count still follows the
    // cell that was selected when the command began.
    if (cols)
        table->setNumberOfHeaderCols(main_cell.col1 + 1, true);
    return true;
}

// ---- View/Grid Size ----

bool MainWindow::commandSetSelectedRowHeights(QString filepath)
{
    // The prompt is passed as a method pointer, and promptOnTarget ties it to the table that
    // filepath stands for.
    return promptOnTarget(filepath, &MainWindow::onSetSelectedRowHeightsPrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetSelectedRowHeights)

bool MainWindow::commandSetSelectedColumnWidths(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSetSelectedColWidthsPrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetSelectedColumnWidths)

bool MainWindow::commandSetDefaultRowHeight()
{
    // The default sizes take no path, because they belong to the window and not to one table.
    return onSetDefaultRowHeightPrompt();
}

bool MainWindow::commandSetDefaultColumnWidth()
{
    return onSetDefaultColumnWidthPrompt();
}

bool MainWindow::commandSetMaximumRowHeightForAutoFit(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSetMaxRowHeightPrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetMaximumRowHeightForAutoFit)

bool MainWindow::commandSetMaximumColumnWidthForAutoFit(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSetMaxColWidthPrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetMaximumColumnWidthForAutoFit)

bool MainWindow::commandToggleAutoFitRowHeight(QString filepath)
{
    // The setting's id and its setter travel together; a new toggle of this kind needs just such a
    // pair.
    return togglePerTable(filepath, SettingId::AutoFitRowHeight, &TableView::setAutoFitRowHeight);
}

QUILLGRID_WITHOUT_PATH(commandToggleAutoFitRowHeight)

bool MainWindow::commandToggleAutoFitColumnWidth(QString filepath)
{
    return togglePerTable(filepath, SettingId::AutoFitColumnWidth, &TableView::setAutoFitColWidth);
}

QUILLGRID_WITHOUT_PATH(commandToggleAutoFitColumnWidth)

// ---- View/Headers ----

bool MainWindow::commandSetHeaderRowsToSelectedRow(QString filepath)
{
    return setHeadersFromMainCell(filepath, true, false);
}

QUILLGRID_WITHOUT_PATH(commandSetHeaderRowsToSelectedRow)

bool MainWindow::commandSetHeaderColumnsToSelectedColumn(QString filepath)
{
    return setHeadersFromMainCell(filepath, false, true);
}

QUILLGRID_WITHOUT_PATH(commandSetHeaderColumnsToSelectedColumn)

bool MainWindow::commandSetHeadersToSelectedCell(QString filepath)
{
    // Both axes are set from one reading of the main cell: row1 = 0 and col1 = 1 give 1 header row
    // and 2 header columns.
    return setHeadersFromMainCell(filepath, true, true);
}

QUILLGRID_WITHOUT_PATH(commandSetHeadersToSelectedCell)
QUILLGRID_TABLE_COMMAND(commandRemoveHeaderRows, table->setNumberOfHeaderRows(0, true))
QUILLGRID_TABLE_COMMAND(commandRemoveHeaderColumns, table->setNumberOfHeaderCols(0, true))

bool MainWindow::commandRemoveAllHeaders(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    // A count of 0 means no header lines on that axis. Rows and columns are cleared by separate
    // calls.
    table->setNumberOfHeaderRows(0, true);
    table->setNumberOfHeaderCols(0, true);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandRemoveAllHeaders)

bool MainWindow::commandSetNumberOfHeaderRows(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSetNumberOfHeaderRowsPrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetNumberOfHeaderRows)

bool MainWindow::commandSetNumberOfHeaderColumns(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSetNumberOfHeaderColsPrompt);
}

QUILLGRID_WITHOUT_PATH(commandSetNumberOfHeaderColumns)

bool MainWindow::commandToggleHighlightHeaderRows(QString filepath)
{
    return togglePerTable(filepath, SettingId::HighlightHeaderRows, &TableView::setHighlightHeaderRows);
}

QUILLGRID_WITHOUT_PATH(commandToggleHighlightHeaderRows)

bool MainWindow::commandToggleHighlightHeaderColumns(QString filepath)
{
    return togglePerTable(filepath, SettingId::HighlightHeaderColumns, &TableView::setHighlightHeaderCols);
}

QUILLGRID_WITHOUT_PATH(commandToggleHighlightHeaderColumns)

bool MainWindow::commandToggleFreezeHeaderRows(QString filepath)
{
    return togglePerTable(filepath, SettingId::FreezeHeaderRows, &TableView::setFreezeHeaderRows);
}

QUILLGRID_WITHOUT_PATH(commandToggleFreezeHeaderRows)

bool MainWindow::commandToggleFreezeHeaderColumns(QString filepath)
{
    return togglePerTable(filepath, SettingId::FreezeHeaderColumns, &TableView::setFreezeHeaderCols);
}

QUILLGRID_WITHOUT_PATH(commandToggleFreezeHeaderColumns)

bool MainWindow::commandToggleFreezeHeaderRowsAndColumns(QString filepath)
{
    // The path only decides whether the command runs; it works on the table the pane shows.
    TableView* table = commandTarget(filepath) ? currentTable() : nullptr;
    if (!table)
        return false;
    // Both flags are read before either setter runs, so the choice rests on the state the user
    // saw.
    const Settings table_settings = table->getFileSettings();
    // Unfreezes only when both are frozen. With rows frozen and columns not, freeze is true and
    // both end up frozen; running it again gives false and releases both.
    const bool freeze = !(table_settings.getBool(SettingId::FreezeHeaderRows) && table_settings.getBool(SettingId::FreezeHeaderColumns));
    table->setFreezeHeaderRows(freeze, true);
    table->setFreezeHeaderCols(freeze, true);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandToggleFreezeHeaderRowsAndColumns)

// ---- View/Table Size ----

bool MainWindow::commandSetMinimumNumberOfTableRows()
{
    // The minimum sizes and buffer counts apply to the window as a whole, so these four commands
    // need no target table.
    return onSetMinNumTableRowsPrompt();
}

bool MainWindow::commandSetMinimumNumberOfTableColumns()
{
    return onSetMinNumTableColsPrompt();
}

bool MainWindow::commandSetNumberOfBufferRows()
{
    return onSetNumBufferRowsPrompt();
}

bool MainWindow::commandSetNumberOfBufferColumns()
{
    return onSetNumBufferColsPrompt();
}
