#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include "model/TableModel.h"
#include "view/TableView.h"

#include <QLoggingCategory>
#include <QMetaObject>

// The Data/Sort and Data/Filter commands. Targets as in the other command files: the table of
// the path, or the pane's current table; without one the slot returns false.

// ---- Data/Sort ----

namespace {

struct SortRequest
{
    bool cells_only;
    Axis axis;
    bool descending;
};

void sortSelection(TableView* table, SortRequest request)
{
    if (request.cells_only)
        table->sortSelectedCells(request.axis, request.descending);
    else
        table->sortSelected(request.axis, request.descending);
}

} // namespace

QUILLGRID_TABLE_COMMAND(commandSortSelectedColumnAscending, sortSelection(table, {false, Axis::Column, false}))
QUILLGRID_TABLE_COMMAND(commandSortSelectedColumnDescending, sortSelection(table, {false, Axis::Column, true}))
QUILLGRID_TABLE_COMMAND(commandSortSelectedRowAscending, sortSelection(table, {false, Axis::Row, false}))
QUILLGRID_TABLE_COMMAND(commandSortSelectedRowDescending, sortSelection(table, {false, Axis::Row, true}))
QUILLGRID_TABLE_COMMAND(commandSortSelectedCellsHorizontallyAscending, sortSelection(table, {true, Axis::Row, false}))
QUILLGRID_TABLE_COMMAND(commandSortSelectedCellsHorizontallyDescending, sortSelection(table, {true, Axis::Row, true}))
QUILLGRID_TABLE_COMMAND(commandSortSelectedCellsVerticallyAscending, sortSelection(table, {true, Axis::Column, false}))
QUILLGRID_TABLE_COMMAND(commandSortSelectedCellsVerticallyDescending, sortSelection(table, {true, Axis::Column, true}))

bool MainWindow::commandToggleCaseSensitiveSorting()
{
    // "Case Sensitive Sorting"; no table needed.
    m_settings.toggleBool(SettingId::CaseSensitiveSorting);
    propagateSettings(false);
    return true;
}

// ---- Data/Filter ----

bool MainWindow::commandAddFilter(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onAddFilterPrompt, [this] { m_filterWithRegularExpressions = false; });
}

bool MainWindow::commandAddFilterWithRegularExpressions(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onAddFilterPrompt, [this] { m_filterWithRegularExpressions = true; });
}

QUILLGRID_COMMAND(commandViewEditFilters, promptOnTarget(filepath, &MainWindow::onViewEditFiltersPrompt))

bool MainWindow::filterSelectedLine(const QString& filepath, bool column, bool regular_expressions)
{
    TableView* table = commandTarget(filepath);
    if (!table || !table->tableModel())
        return false;
    m_filterWithRegularExpressions = regular_expressions;
    // The main cell's line, whatever else is selected.
    const Range main = table->tableModel()->getMainCell();
    if (main.row1 < 0 || main.col1 < 0)
        return false;
    const Range location = column ? Range(main.col1, RangeKind::Column, IndexModel)
                                  : Range(main.row1, RangeKind::Row, IndexModel);
    // A pattern starting with "#" is a regular expression: the regular-expression commands
    // start there even when the line already has a filter.
    const QString text = regular_expressions ? QStringLiteral("#") : table->getFilterAtLocation(location).pattern;
    return onEditSpecificFilterPrompt(location, text, table);
}

QUILLGRID_COMMAND(commandFilterSelectedColumn, filterSelectedLine(filepath, true, false))
QUILLGRID_COMMAND(commandFilterSelectedColumnWithRegularExpressions, filterSelectedLine(filepath, true, true))
QUILLGRID_COMMAND(commandFilterSelectedRow, filterSelectedLine(filepath, false, false))
QUILLGRID_COMMAND(commandFilterSelectedRowWithRegularExpressions, filterSelectedLine(filepath, false, true))

bool MainWindow::commandFilterSelectedRowsWithSelectedCellContents(QString filepath)
{
    return runOnTable(filepath, [this](TableView* table) {
        m_filterWithRegularExpressions = false;
        table->filterSelectedRowsWithSelectedCellContents();
    });
}

bool MainWindow::commandFilterSelectedColumnsWithSelectedCellContents(QString filepath)
{
    return runOnTable(filepath, [this](TableView* table) {
        m_filterWithRegularExpressions = false;
        table->filterSelectedColsWithSelectedCellContents();
    });
}

bool MainWindow::commandSelectValuesInSelectedColumnToFilter(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    // The window's analysis launcher: the unique values of the selected column.
    uniqueValuesSelectedColumn();
    return true;
}

QUILLGRID_COMMAND(commandRemoveIndividualFilters,
                  promptOnTarget(filepath, &MainWindow::onRemoveIndividualFiltersPrompt))
QUILLGRID_COMMAND(commandRemoveAllFilters, runOnTarget(filepath, &TableView::clearFilters))
QUILLGRID_COMMAND(commandRefreshFilters, runOnTarget(filepath, &TableView::refreshFilters))
QUILLGRID_WITHOUT_PATH(commandAddFilter)
QUILLGRID_WITHOUT_PATH(commandAddFilterWithRegularExpressions)
QUILLGRID_WITHOUT_PATH(commandFilterSelectedRowsWithSelectedCellContents)
QUILLGRID_WITHOUT_PATH(commandFilterSelectedColumnsWithSelectedCellContents)
QUILLGRID_WITHOUT_PATH(commandSelectValuesInSelectedColumnToFilter)
