/*
 * Turns the sort and filter commands into calls on the target table. The sort commands are
 * one-line macros that fill a SortRequest for sortSelection. The filter commands either open a
 * prompt or act on the table directly, and several of them first set
 * m_filterWithRegularExpressions, a window member that keeps its value between commands. The four
 * commands for a selected line share filterSelectedLine.
 */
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

// The commands below fill this by position, as in {true, Axis::Row, false}, so the order of the
// fields must not change.
struct SortRequest
{
    bool cells_only;
    // With cells_only set, Axis::Row is the horizontal sort and Axis::Column the vertical one.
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

// The commas within the braces sit inside sortSelection's parentheses, so the preprocessor still
// sees one macro argument.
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
    // The pane and the other parts learn of the toggled value through this call; false says the
    // theme is unchanged.
    propagateSettings(false);
    return true;
}

// ---- Data/Filter ----

bool MainWindow::commandAddFilter(QString filepath)
{
    // Both add-filter commands open the same prompt and differ just in this flag. Each sets it
    // outright, as it may still hold the value of an earlier command.
    return promptOnTarget(filepath, &MainWindow::onAddFilterPrompt, [this] { m_filterWithRegularExpressions = false; });
}

bool MainWindow::commandAddFilterWithRegularExpressions(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onAddFilterPrompt, [this] { m_filterWithRegularExpressions = true; });
}

bool MainWindow::commandViewEditFilters(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onViewEditFiltersPrompt);
}

// Opens the filter prompt for the main cell's column or row. With the main cell at model row 4,
// column 2, column = true gives column 2 and false gives row 4. The plain commands start from the
// line's present pattern, so that an existing filter can be edited.
bool MainWindow::filterSelectedLine(const QString& filepath, bool column, bool regular_expressions)
{
    TableView* table = commandTarget(filepath);
    if (!table || !table->tableModel())
        return false;
    m_filterWithRegularExpressions = regular_expressions;
    // The main cell's line, whatever else is selected.
    const Range main = table->tableModel()->getMainCell();
    // A negative index means there is no main cell and so no line to filter.
    if (main.row1 < 0 || main.col1 < 0)
        return false;
    const Range location = column ? Range(main.col1, RangeKind::Column, IndexModel)
                                  : Range(main.row1, RangeKind::Row, IndexModel);
    // A pattern starting with "#" is a regular expression: the regular-expression commands
    // start there even when the line already has a filter.
    const QString text = regular_expressions ? QStringLiteral("#") : table->getFilterAtLocation(location).pattern;
    // The table goes along with the location because the target may have been named by a path.
    return onEditSpecificFilterPrompt(location, text, table);
}

bool MainWindow::commandFilterSelectedColumn(QString filepath)
{
    return filterSelectedLine(filepath, true, false);
}

bool MainWindow::commandFilterSelectedColumnWithRegularExpressions(QString filepath)
{
    return filterSelectedLine(filepath, true, true);
}

bool MainWindow::commandFilterSelectedRow(QString filepath)
{
    return filterSelectedLine(filepath, false, false);
}

bool MainWindow::commandFilterSelectedRowWithRegularExpressions(QString filepath)
{
    return filterSelectedLine(filepath, false, true);
}

bool MainWindow::commandFilterSelectedRowsWithSelectedCellContents(QString filepath)
{
    // The flag is cleared inside the lambda, before the filtering, so that a regular-expression
    // command used earlier has no say here.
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

bool MainWindow::commandRemoveIndividualFilters(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onRemoveIndividualFiltersPrompt);
}

bool MainWindow::commandRemoveAllFilters(QString filepath)
{
    // A bare member pointer will do, as no window state has to be set first, unlike in the
    // runOnTable lambdas above.
    return runOnTarget(filepath, &TableView::clearFilters);
}

bool MainWindow::commandRefreshFilters(QString filepath)
{
    return runOnTarget(filepath, &TableView::refreshFilters);
}

// One line for each command above that is written out with a filepath parameter; a new one of that
// kind needs its line here as well. Commands made with QUILLGRID_TABLE_COMMAND are not listed.
QUILLGRID_WITHOUT_PATH(commandAddFilter)
QUILLGRID_WITHOUT_PATH(commandAddFilterWithRegularExpressions)
QUILLGRID_WITHOUT_PATH(commandViewEditFilters)
QUILLGRID_WITHOUT_PATH(commandFilterSelectedColumn)
QUILLGRID_WITHOUT_PATH(commandFilterSelectedColumnWithRegularExpressions)
QUILLGRID_WITHOUT_PATH(commandFilterSelectedRow)
QUILLGRID_WITHOUT_PATH(commandFilterSelectedRowWithRegularExpressions)
QUILLGRID_WITHOUT_PATH(commandFilterSelectedRowsWithSelectedCellContents)
QUILLGRID_WITHOUT_PATH(commandFilterSelectedColumnsWithSelectedCellContents)
QUILLGRID_WITHOUT_PATH(commandSelectValuesInSelectedColumnToFilter)
QUILLGRID_WITHOUT_PATH(commandRemoveIndividualFilters)
QUILLGRID_WITHOUT_PATH(commandRemoveAllFilters)
QUILLGRID_WITHOUT_PATH(commandRefreshFilters)
