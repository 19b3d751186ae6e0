#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/prompts/SharedPrompts.h"
#include "view/TableView.h"

// The View/Grid Size, View/Headers and View/Table Size commands. Their number prompts are rows
// of prompts/NumberPrompts.h: a per-table setting changes the table the prompt is for, a
// global one changes the window's settings, which are then applied again.

namespace {

// The table's setter of a per-table setting that the View menu toggles; null for another.
void (TableView::*perTableSetter(SettingId setting))(bool, bool)
{
    switch (setting) {
    case SettingId::AutoFitRowHeight:
        return &TableView::setAutoFitRowHeight;
    case SettingId::AutoFitColumnWidth:
        return &TableView::setAutoFitColWidth;
    case SettingId::HighlightHeaderRows:
        return &TableView::setHighlightHeaderRows;
    case SettingId::HighlightHeaderColumns:
        return &TableView::setHighlightHeaderCols;
    case SettingId::FreezeHeaderRows:
        return &TableView::setFreezeHeaderRows;
    case SettingId::FreezeHeaderColumns:
        return &TableView::setFreezeHeaderCols;
    default:
        return nullptr;
    }
}

} // namespace

// The number prompts of a table answer for the pane's current table; the command's target
// only decides whether the prompt opens.
bool ViewCommands::askNumber(NumberPrompts::Id id)
{
    return m_prompts.numbers().ask(id);
}

bool ViewCommands::askNumberFor(TableView&, NumberPrompts::Id id)
{
    return m_prompts.numbers().ask(id);
}

void ViewCommands::togglePerTable(TableView& table, SettingId setting)
{
    const auto setter = perTableSetter(setting);
    Q_ASSERT(setter);
    if (!setter)
        return;
    const bool value = table.getFileSettings().getBool(setting);
    (table.*setter)(!value, true);
}

// ---- View/Headers ----

bool ViewCommands::setHeadersToMainCell(TableView& table, ViewAxis axes)
{
    if (!table.document())
        return false;
    // The main cell in visible rows and columns: everything down to it becomes header.
    const Range main_cell = table.getMainCell();
    if (axes == ViewAxisRows || axes == ViewAxisBoth)
        table.setNumberOfHeaderRows(main_cell.row1 + 1, true);
    if (axes == ViewAxisColumns || axes == ViewAxisBoth)
        table.setNumberOfHeaderCols(main_cell.col1 + 1, true);
    return true;
}

void ViewCommands::removeHeaders(TableView& table, ViewAxis axes)
{
    if (axes == ViewAxisRows || axes == ViewAxisBoth)
        table.setNumberOfHeaderRows(0, true);
    if (axes == ViewAxisColumns || axes == ViewAxisBoth)
        table.setNumberOfHeaderCols(0, true);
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
