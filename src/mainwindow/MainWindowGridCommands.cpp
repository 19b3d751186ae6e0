#include "mainwindow/MainWindow.h"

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

bool MainWindow::commandSetSelectedRowHeights(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetSelectedRowHeightsPrompt();
}

bool MainWindow::commandSetSelectedRowHeights()
{
    return commandSetSelectedRowHeights(QString());
}

bool MainWindow::commandSetSelectedColumnWidths(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetSelectedColWidthsPrompt();
}

bool MainWindow::commandSetSelectedColumnWidths()
{
    return commandSetSelectedColumnWidths(QString());
}

bool MainWindow::commandSetDefaultRowHeight()
{
    return onSetDefaultRowHeightPrompt();
}

bool MainWindow::commandSetDefaultColumnWidth()
{
    return onSetDefaultColumnWidthPrompt();
}

bool MainWindow::commandSetMaximumRowHeightForAutoFit(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetMaxRowHeightPrompt();
}

bool MainWindow::commandSetMaximumRowHeightForAutoFit()
{
    return commandSetMaximumRowHeightForAutoFit(QString());
}

bool MainWindow::commandSetMaximumColumnWidthForAutoFit(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetMaxColWidthPrompt();
}

bool MainWindow::commandSetMaximumColumnWidthForAutoFit()
{
    return commandSetMaximumColumnWidthForAutoFit(QString());
}

bool MainWindow::commandToggleAutoFitRowHeight(QString filepath)
{
    return togglePerTable(filepath, SettingId::AutoFitRowHeight, &TableView::setAutoFitRowHeight);
}

bool MainWindow::commandToggleAutoFitRowHeight()
{
    return commandToggleAutoFitRowHeight(QString());
}

bool MainWindow::commandToggleAutoFitColumnWidth(QString filepath)
{
    return togglePerTable(filepath, SettingId::AutoFitColumnWidth, &TableView::setAutoFitColWidth);
}

bool MainWindow::commandToggleAutoFitColumnWidth()
{
    return commandToggleAutoFitColumnWidth(QString());
}

// ---- View/Headers ----

bool MainWindow::commandSetHeaderRowsToSelectedRow(QString filepath)
{
    return setHeadersFromMainCell(filepath, true, false);
}

bool MainWindow::commandSetHeaderRowsToSelectedRow()
{
    return commandSetHeaderRowsToSelectedRow(QString());
}

bool MainWindow::commandSetHeaderColumnsToSelectedColumn(QString filepath)
{
    return setHeadersFromMainCell(filepath, false, true);
}

bool MainWindow::commandSetHeaderColumnsToSelectedColumn()
{
    return commandSetHeaderColumnsToSelectedColumn(QString());
}

bool MainWindow::commandSetHeadersToSelectedCell(QString filepath)
{
    return setHeadersFromMainCell(filepath, true, true);
}

bool MainWindow::commandSetHeadersToSelectedCell()
{
    return commandSetHeadersToSelectedCell(QString());
}

bool MainWindow::commandRemoveHeaderRows(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->setNumberOfHeaderRows(0, true);
    return true;
}

bool MainWindow::commandRemoveHeaderRows()
{
    return commandRemoveHeaderRows(QString());
}

bool MainWindow::commandRemoveHeaderColumns(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->setNumberOfHeaderCols(0, true);
    return true;
}

bool MainWindow::commandRemoveHeaderColumns()
{
    return commandRemoveHeaderColumns(QString());
}

bool MainWindow::commandRemoveAllHeaders(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->setNumberOfHeaderRows(0, true);
    table->setNumberOfHeaderCols(0, true);
    return true;
}

bool MainWindow::commandRemoveAllHeaders()
{
    return commandRemoveAllHeaders(QString());
}

bool MainWindow::commandSetNumberOfHeaderRows(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetNumberOfHeaderRowsPrompt();
}

bool MainWindow::commandSetNumberOfHeaderRows()
{
    return commandSetNumberOfHeaderRows(QString());
}

bool MainWindow::commandSetNumberOfHeaderColumns(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetNumberOfHeaderColsPrompt();
}

bool MainWindow::commandSetNumberOfHeaderColumns()
{
    return commandSetNumberOfHeaderColumns(QString());
}

bool MainWindow::commandToggleHighlightHeaderRows(QString filepath)
{
    return togglePerTable(filepath, SettingId::HighlightHeaderRows, &TableView::setHighlightHeaderRows);
}

bool MainWindow::commandToggleHighlightHeaderRows()
{
    return commandToggleHighlightHeaderRows(QString());
}

bool MainWindow::commandToggleHighlightHeaderColumns(QString filepath)
{
    return togglePerTable(filepath, SettingId::HighlightHeaderColumns, &TableView::setHighlightHeaderCols);
}

bool MainWindow::commandToggleHighlightHeaderColumns()
{
    return commandToggleHighlightHeaderColumns(QString());
}

bool MainWindow::commandToggleFreezeHeaderRows(QString filepath)
{
    return togglePerTable(filepath, SettingId::FreezeHeaderRows, &TableView::setFreezeHeaderRows);
}

bool MainWindow::commandToggleFreezeHeaderRows()
{
    return commandToggleFreezeHeaderRows(QString());
}

bool MainWindow::commandToggleFreezeHeaderColumns(QString filepath)
{
    return togglePerTable(filepath, SettingId::FreezeHeaderColumns, &TableView::setFreezeHeaderCols);
}

bool MainWindow::commandToggleFreezeHeaderColumns()
{
    return commandToggleFreezeHeaderColumns(QString());
}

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

bool MainWindow::commandToggleFreezeHeaderRowsAndColumns()
{
    return commandToggleFreezeHeaderRowsAndColumns(QString());
}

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
