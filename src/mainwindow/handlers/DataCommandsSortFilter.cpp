#include "mainwindow/handlers/DataCommands.h"

#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/DataCommandHost.h"
#include "mainwindow/prompts/FilterPrompts.h"
#include "document/TableDocument.h"
#include "model/TableModel.h"
#include "view/TableView.h"

// The Data/Sort and Data/Filter commands.

// ---- Data/Sort ----

void DataCommands::sort(TableDocument& document, Axis axis, SortType order, SortScope scope)
{
    const bool descending = order == SortType::Descending;
    if (scope == SortScope::Lines)
        document.sortSelected(axis, descending);
    else
        document.sortSelectedCells(axis, descending);
}

// "Case Sensitive Sorting"; no table needed.
void DataCommands::toggleCaseSensitiveSorting()
{
    m_window.toggleWindowSetting(SettingId::CaseSensitiveSorting, DataCommandHost::SettingReach::Window);
}

// ---- Data/Filter ----

bool DataCommands::addFilter(TableView& table)
{
    m_filterWithRegularExpressions = false;
    return FilterPrompts::askAdd(m_host.promptHost(), &table, m_filterWithRegularExpressions);
}

bool DataCommands::addFilterWithRegularExpressions(TableView& table)
{
    m_filterWithRegularExpressions = true;
    return FilterPrompts::askAdd(m_host.promptHost(), &table, m_filterWithRegularExpressions);
}

bool DataCommands::viewEditFilters(TableView& table)
{
    return m_window.askSharedPrompt(DataCommandHost::SharedPrompt::ViewEditFilters, &table);
}

bool DataCommands::filterSelectedLine(TableView& table, bool column, bool regular_expressions)
{
    if (!table.tableModel())
        return false;
    m_filterWithRegularExpressions = regular_expressions;
    // The main cell's line, whatever else is selected.
    const Range main = table.tableModel()->getMainCell();
    if (main.row1 < 0 || main.col1 < 0)
        return false;
    const Range location = column ? Range(main.col1, RangeKind::Column, IndexModel)
                                  : Range(main.row1, RangeKind::Row, IndexModel);
    // A pattern starting with "#" is a regular expression: the regular-expression commands
    // start there even when the line already has a filter.
    const QString text = regular_expressions ? QStringLiteral("#") : table.getFilterAtLocation(location).pattern;
    return FilterPrompts::askPattern(m_host.promptHost(), &table, location, text);
}

bool DataCommands::filterSelectedColumn(TableView& table) { return filterSelectedLine(table, true, false); }
bool DataCommands::filterSelectedColumnWithRegularExpressions(TableView& table) { return filterSelectedLine(table, true, true); }
bool DataCommands::filterSelectedRow(TableView& table) { return filterSelectedLine(table, false, false); }
bool DataCommands::filterSelectedRowWithRegularExpressions(TableView& table) { return filterSelectedLine(table, false, true); }

void DataCommands::filterSelectedRowsWithSelectedCellContents(TableView& table)
{
    m_filterWithRegularExpressions = false;
    table.filterSelectedRowsWithSelectedCellContents();
}

void DataCommands::filterSelectedColumnsWithSelectedCellContents(TableView& table)
{
    m_filterWithRegularExpressions = false;
    table.filterSelectedColsWithSelectedCellContents();
}

// The window's analysis launcher: the unique values of the selected column.
void DataCommands::selectValuesInSelectedColumnToFilter(TableView&)
{
    m_window.showUniqueValuesOfSelectedColumn();
}

bool DataCommands::removeIndividualFilters(TableView& table)
{
    return m_window.askSharedPrompt(DataCommandHost::SharedPrompt::RemoveIndividualFilters, &table);
}

void DataCommands::removeAllFilters(TableView& table) { table.clearFilters(); }
void DataCommands::refreshFilters(TableView& table) { table.refreshFilters(); }
