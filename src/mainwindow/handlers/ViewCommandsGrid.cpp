#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/ViewCommandHost.h"
#include "model/TableModel.h"
#include "view/TableView.h"

// The View/Grid Size, View/Headers and View/Table Size commands. Their number prompts are rows
// of prompts/NumberPrompts.h: a per-table setting changes the table the prompt is for, a
// global one changes the window's settings, which are then applied again.

void ViewCommands::togglePerTable(TableView& table, SettingId setting_id, void (TableView::*setter)(bool, bool))
{
    const bool value = table.getFileSettings().getBool(setting_id);
    (table.*setter)(!value, true);
}

bool ViewCommands::setHeadersFromMainCell(TableView& table, bool rows, bool cols)
{
    if (!table.tableModel())
        return false;
    // The main cell in visible rows and columns: everything down to it becomes header.
    const Range main_cell = table.tableModel()->getMainCell();
    if (rows)
        table.setNumberOfHeaderRows(main_cell.row1 + 1, true);
    if (cols)
        table.setNumberOfHeaderCols(main_cell.col1 + 1, true);
    return true;
}

// ---- View/Grid Size ----

// The number prompts of a table answer for the pane's current table; the command's target
// only decides whether the prompt opens.
bool ViewCommands::setSelectedRowHeights(TableView&)
{
    return m_numbers.ask(NumberPrompts::Id::SelectedRowHeights);
}

bool ViewCommands::setSelectedColumnWidths(TableView&)
{
    return m_numbers.ask(NumberPrompts::Id::SelectedColWidths);
}

bool ViewCommands::setDefaultRowHeight()
{
    return m_numbers.ask(NumberPrompts::Id::DefaultRowHeight);
}

bool ViewCommands::setDefaultColumnWidth()
{
    return m_numbers.ask(NumberPrompts::Id::DefaultColumnWidth);
}

bool ViewCommands::setMaximumRowHeightForAutoFit(TableView&)
{
    return m_numbers.ask(NumberPrompts::Id::MaxRowHeight);
}

bool ViewCommands::setMaximumColumnWidthForAutoFit(TableView&)
{
    return m_numbers.ask(NumberPrompts::Id::MaxColWidth);
}

void ViewCommands::toggleAutoFitRowHeight(TableView& table)
{
    togglePerTable(table, SettingId::AutoFitRowHeight, &TableView::setAutoFitRowHeight);
}

void ViewCommands::toggleAutoFitColumnWidth(TableView& table)
{
    togglePerTable(table, SettingId::AutoFitColumnWidth, &TableView::setAutoFitColWidth);
}

// ---- View/Headers ----

bool ViewCommands::setHeaderRowsToSelectedRow(TableView& table)
{
    return setHeadersFromMainCell(table, true, false);
}

bool ViewCommands::setHeaderColumnsToSelectedColumn(TableView& table)
{
    return setHeadersFromMainCell(table, false, true);
}

bool ViewCommands::setHeadersToSelectedCell(TableView& table)
{
    return setHeadersFromMainCell(table, true, true);
}

void ViewCommands::removeHeaderRows(TableView& table)
{
    table.setNumberOfHeaderRows(0, true);
}

void ViewCommands::removeHeaderColumns(TableView& table)
{
    table.setNumberOfHeaderCols(0, true);
}

void ViewCommands::removeAllHeaders(TableView& table)
{
    table.setNumberOfHeaderRows(0, true);
    table.setNumberOfHeaderCols(0, true);
}

bool ViewCommands::setNumberOfHeaderRows(TableView&)
{
    return m_numbers.ask(NumberPrompts::Id::NumberOfHeaderRows);
}

bool ViewCommands::setNumberOfHeaderColumns(TableView&)
{
    return m_numbers.ask(NumberPrompts::Id::NumberOfHeaderCols);
}

void ViewCommands::toggleHighlightHeaderRows(TableView& table)
{
    togglePerTable(table, SettingId::HighlightHeaderRows, &TableView::setHighlightHeaderRows);
}

void ViewCommands::toggleHighlightHeaderColumns(TableView& table)
{
    togglePerTable(table, SettingId::HighlightHeaderColumns, &TableView::setHighlightHeaderCols);
}

void ViewCommands::toggleFreezeHeaderRows(TableView& table)
{
    togglePerTable(table, SettingId::FreezeHeaderRows, &TableView::setFreezeHeaderRows);
}

void ViewCommands::toggleFreezeHeaderColumns(TableView& table)
{
    togglePerTable(table, SettingId::FreezeHeaderColumns, &TableView::setFreezeHeaderCols);
}

bool ViewCommands::toggleFreezeHeaderRowsAndColumns(TableView&)
{
    // The target only decides whether the command runs; it works on the table the pane shows.
    TableView* table = m_host.commandTarget(QString());
    if (!table)
        return false;
    const Settings table_settings = table->getFileSettings();
    const bool freeze = !(table_settings.getBool(SettingId::FreezeHeaderRows) &&
                          table_settings.getBool(SettingId::FreezeHeaderColumns));
    table->setFreezeHeaderRows(freeze, true);
    table->setFreezeHeaderCols(freeze, true);
    return true;
}

// ---- View/Table Size ----

bool ViewCommands::setMinimumNumberOfTableRows()
{
    return m_numbers.ask(NumberPrompts::Id::MinNumTableRows);
}

bool ViewCommands::setMinimumNumberOfTableColumns()
{
    return m_numbers.ask(NumberPrompts::Id::MinNumTableCols);
}

bool ViewCommands::setNumberOfBufferRows()
{
    return m_numbers.ask(NumberPrompts::Id::NumBufferRows);
}

bool ViewCommands::setNumberOfBufferColumns()
{
    return m_numbers.ask(NumberPrompts::Id::NumBufferCols);
}
