/*
 * Turns the sort, filter and toggle commands into calls on the document, the filter prompts, the
 * pane or the window's shell. The commands that start a filter from a pattern or from the selected
 * cells also store the pattern form in m_filterWithRegularExpressions. askAddFilter reads that
 * field, so calling it alone repeats the form of the last such command.
 */
#include "mainwindow/handlers/DataCommands.h"

#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/workspace/Workspace.h"
#include "settings/Settings.h"
#include "view/PaneView.h"
#include "view/TableView.h"
#include "mainwindow/prompts/FilterPrompts.h"

// The Data/Sort and Data/Filter commands, and the toggles of the window's settings.

// ---- Data/Sort ----

void DataCommands::sort(TableDocument& document, Axis axis, SortType order, SortScope scope)
{
    // Any order other than Descending reaches the document as false.
    const bool descending = order == SortType::Descending;
    if (scope == SortScope::Lines)
        document.sortSelected(axis, descending);
    else
        document.sortSelectedCells(axis, descending);
}

void DataCommands::toggleSetting(SettingId id, SettingReach reach)
{
    // The value changes first, because the pane or the window reads the settings again right after
    // it.
    m_settings.toggleBool(id);
    if (reach == SettingReach::Pane)
        m_workspace.pane()->processSettings();
    else
        m_shell.applySettings();
}

// ---- Data/Filter ----

bool DataCommands::addFilter(TableView& table, FilterPattern pattern)
{
    m_filterWithRegularExpressions = pattern == FilterPattern::RegularExpression;
    return askAddFilter(&table);
}

bool DataCommands::askAddFilter(TableView* table)
{
    return FilterPrompts::askAdd(m_host.promptHost(), table, m_filterWithRegularExpressions);
}

bool DataCommands::filterSelectedLine(TableView& table, Axis axis, FilterPattern pattern)
{
    const TableDocument& document = *table.document();
    const bool regular_expressions = pattern == FilterPattern::RegularExpression;
    m_filterWithRegularExpressions = regular_expressions;
    // The main cell's line, whatever else is selected.
    const Range main = document.mainCell();
    // Without a main cell no prompt opens, though the pattern form stored above stays changed.
    if (main.row1 < 0 || main.col1 < 0)
        return false;
    // With the main cell in row 4, column 2, Axis::Column gives the range of column 2 and
    // Axis::Row that of row 4.
    const Range location = axis == Axis::Column ? Range(main.col1, RangeKind::Column, IndexModel)
                                                : Range(main.row1, RangeKind::Row, IndexModel);
    // A pattern starting with "#" is a regular expression: the regular-expression commands
    // start there even when the line already has a filter.
    const QString text = regular_expressions ? QStringLiteral("#") : document.getFilterAtLocation(location).pattern;
    return FilterPrompts::askPattern(m_host.promptHost(), location, text, &table);
}

void DataCommands::filterWithSelectedCellContents(TableDocument& document, Axis axis)
{
    // The next askAddFilter then starts as plain text, even after a regular-expression command.
    m_filterWithRegularExpressions = false;
    if (axis == Axis::Row)
        document.filterSelectedRowsWithSelectedCellContents();
    else
        document.filterSelectedColsWithSelectedCellContents();
}

bool DataCommands::editFilters(TableView& table)
{
    return m_prompts.filterLists().askEdit(&table);
}

bool DataCommands::removeIndividualFilters(TableView& table)
{
    return m_prompts.filterLists().askRemove(&table);
}

void DataCommands::selectValuesInSelectedColumnToFilter(TableDocument&)
{
    // The document goes unused: the shell finds the selected column itself.
    m_shell.showUniqueValuesOfSelectedColumn();
}

void DataCommands::removeAllFilters(TableDocument& document) { document.clearFilters(); }
void DataCommands::refreshFilters(TableDocument& document) { document.refreshFilters(); }
