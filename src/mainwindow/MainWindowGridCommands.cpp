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
    propagateSettings(false);
}

// ---- Shared bodies ----

bool MainWindow::togglePerTable(const QString& filepath, SettingId setting_id,
                                void (TableView::*setter)(bool, bool))
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    const bool value = table->getFileSettings().getBool(setting_id);
    (table->*setter)(!value, true);
    return true;
}

bool MainWindow::setHeadersFromMainCell(const QString& filepath, bool rows, bool cols)
{
    TableView* table = commandTarget(filepath);
    if (!table || !table->tableModel())
        return false;
    // The main cell in visible rows and columns: everything down to it becomes header.
    const Range main_cell = table->tableModel()->getMainCell();
    if (rows)
        table->setNumberOfHeaderRows(main_cell.row1 + 1, true);
    if (cols)
        table->setNumberOfHeaderCols(main_cell.col1 + 1, true);
    return true;
}

// ---- View/Grid Size ----

QUILLGRID_COMMAND(commandSetSelectedRowHeights, promptOnTarget(filepath, &MainWindow::onSetSelectedRowHeightsPrompt))
QUILLGRID_COMMAND(commandSetSelectedColumnWidths, promptOnTarget(filepath, &MainWindow::onSetSelectedColWidthsPrompt))

bool MainWindow::commandSetDefaultRowHeight()
{
    return onSetDefaultRowHeightPrompt();
}

bool MainWindow::commandSetDefaultColumnWidth()
{
    return onSetDefaultColumnWidthPrompt();
}

QUILLGRID_COMMAND(commandSetMaximumRowHeightForAutoFit, promptOnTarget(filepath, &MainWindow::onSetMaxRowHeightPrompt))
QUILLGRID_COMMAND(commandSetMaximumColumnWidthForAutoFit, promptOnTarget(filepath, &MainWindow::onSetMaxColWidthPrompt))
QUILLGRID_COMMAND(commandToggleAutoFitRowHeight,
                  togglePerTable(filepath, SettingId::AutoFitRowHeight, &TableView::setAutoFitRowHeight))
QUILLGRID_COMMAND(commandToggleAutoFitColumnWidth,
                  togglePerTable(filepath, SettingId::AutoFitColumnWidth, &TableView::setAutoFitColWidth))

// ---- View/Headers ----

QUILLGRID_COMMAND(commandSetHeaderRowsToSelectedRow, setHeadersFromMainCell(filepath, true, false))
QUILLGRID_COMMAND(commandSetHeaderColumnsToSelectedColumn, setHeadersFromMainCell(filepath, false, true))
QUILLGRID_COMMAND(commandSetHeadersToSelectedCell, setHeadersFromMainCell(filepath, true, true))
QUILLGRID_TABLE_COMMAND(commandRemoveHeaderRows, table->setNumberOfHeaderRows(0, true))
QUILLGRID_TABLE_COMMAND(commandRemoveHeaderColumns, table->setNumberOfHeaderCols(0, true))

bool MainWindow::commandRemoveAllHeaders(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->setNumberOfHeaderRows(0, true);
    table->setNumberOfHeaderCols(0, true);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandRemoveAllHeaders)
QUILLGRID_COMMAND(commandSetNumberOfHeaderRows, promptOnTarget(filepath, &MainWindow::onSetNumberOfHeaderRowsPrompt))
QUILLGRID_COMMAND(commandSetNumberOfHeaderColumns, promptOnTarget(filepath, &MainWindow::onSetNumberOfHeaderColsPrompt))
QUILLGRID_COMMAND(commandToggleHighlightHeaderRows,
                  togglePerTable(filepath, SettingId::HighlightHeaderRows, &TableView::setHighlightHeaderRows))
QUILLGRID_COMMAND(commandToggleHighlightHeaderColumns,
                  togglePerTable(filepath, SettingId::HighlightHeaderColumns, &TableView::setHighlightHeaderCols))
QUILLGRID_COMMAND(commandToggleFreezeHeaderRows,
                  togglePerTable(filepath, SettingId::FreezeHeaderRows, &TableView::setFreezeHeaderRows))
QUILLGRID_COMMAND(commandToggleFreezeHeaderColumns,
                  togglePerTable(filepath, SettingId::FreezeHeaderColumns, &TableView::setFreezeHeaderCols))

bool MainWindow::commandToggleFreezeHeaderRowsAndColumns(QString filepath)
{
    // The path only decides whether the command runs; it works on the table the pane shows.
    TableView* table = commandTarget(filepath) ? currentTable() : nullptr;
    if (!table)
        return false;
    const Settings table_settings = table->getFileSettings();
    const bool freeze = !(table_settings.getBool(SettingId::FreezeHeaderRows) && table_settings.getBool(SettingId::FreezeHeaderColumns));
    table->setFreezeHeaderRows(freeze, true);
    table->setFreezeHeaderCols(freeze, true);
    return true;
}

QUILLGRID_WITHOUT_PATH(commandToggleFreezeHeaderRowsAndColumns)

// ---- View/Table Size ----

bool MainWindow::commandSetMinimumNumberOfTableRows()
{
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
