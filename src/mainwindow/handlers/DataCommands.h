#pragma once

#include "document/TableDocument.h"
#include "mainwindow/prompts/ContentPrompts.h"
#include "mainwindow/prompts/RowColPrompts.h"

#include <QCoreApplication>
#include <QDateTime>

#include <optional>

// What a sort command rearranges: whole lines by the selected ones, or the cells within them.
enum class SortScope { Lines, CellsWithin };

class CommandHost;
class DataCommandHost;
class TableView;

// The commands of the Data menu (rows and columns, hide and show, cell contents, sort and
// filter) and of the Edit menu, each on the table (or its document) the window's slot names.
// Each runs one operation of its target, which pushes one undo step, or opens the prompt that
// asks for the operation's input.
class DataCommands
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    DataCommands(CommandHost& host, DataCommandHost& window);

    RowColPrompts& rowColPrompts() { return m_rowColPrompts; }
    ContentPrompts& contentPrompts() { return m_contentPrompts; }
    // The moment the last date command started: its examples and stamps are formatted from it.
    QDateTime referenceTime() const;
    // Whether the add-filter chain starts its pattern as a regular expression.
    bool filterWithRegularExpressions() const { return m_filterWithRegularExpressions; }

    // ---- Data/Insert (DataCommands.cpp) ----
    void insertRowsBefore(TableView& table);
    void insertRowsAfter(TableView& table);
    void insertColumnsBefore(TableView& table);
    void insertColumnsAfter(TableView& table);
    void insertRowsBeforeMultipleTimes(TableView& table);
    void insertColumnsBeforeMultipleTimes(TableView& table);
    void insertCellsMoveRestOfRowRight(TableView& table);
    void insertCellsMoveRestOfColumnDown(TableView& table);

    // ---- Data/Delete ("Clear Cell Contents" is an Edit command) ----
    void removeRows(TableView& table);
    void removeColumns(TableView& table);
    void removeDuplicateRows(TableView& table);
    void removeDuplicateRowsBasedOnSelectedColumnsOnly(TableView& table);
    void removeDuplicateColumns(TableView& table);
    void removeDuplicateColumnsBasedOnSelectedRowsOnly(TableView& table);
    void removeEmptyRows(TableView& table);
    void removeEmptyRowsBasedOnSelectedColumnsOnly(TableView& table);
    void removeEmptyColumns(TableView& table);
    void removeEmptyColumnsBasedOnSelectedRowsOnly(TableView& table);
    void removeSelectedCellsMoveRestOfRowLeft(TableView& table);
    void removeSelectedCellsMoveRestOfColumnUp(TableView& table);
    void removeSelectedCellsAndTheRestOfTheirRows(TableView& table);
    void removeSelectedCellsAndTheRestOfTheirColumns(TableView& table);
    void removeAllFilteredOutAndHiddenData(TableView& table);

    // ---- Data/Duplicate ----
    void duplicateRows(TableView& table);
    void duplicateColumns(TableView& table);
    void duplicateRowsMultipleTimes(TableView& table);
    void duplicateColumnsMultipleTimes(TableView& table);
    void duplicateSelectedCellContentsUp(TableView& table);
    void duplicateSelectedCellContentsDown(TableView& table);
    void duplicateSelectedCellContentsLeft(TableView& table);
    void duplicateSelectedCellContentsRight(TableView& table);
    void duplicateCellContentsTo(TableView& table);

    // ---- Data/Move ----
    void moveCellContentsUp(TableView& table);
    void moveCellContentsDown(TableView& table);
    void moveCellContentsLeft(TableView& table);
    void moveCellContentsRight(TableView& table);
    void moveRowsUp(TableView& table);
    void moveRowsDown(TableView& table);
    void moveColumnsLeft(TableView& table);
    void moveColumnsRight(TableView& table);
    void moveCellContentsTo(TableView& table);
    void moveRowsJustAboveRow(TableView& table);
    void moveColumnsToTheLeftOfColumn(TableView& table);

    // ---- Data/Multi-cell, Data/Transpose ----
    void copyMainCellContentsToAllSelectedCells(TableView& table);
    void fillSelectedCellsWithSeries(TableView& table);
    void reshapeSelectedCellsRowWise(TableView& table);
    void reshapeSelectedCellsColumnWise(TableView& table);
    void transposeTable(TableView& table);
    void transposeSelectedCells(TableView& table);

    // ---- Data/Hide/Show: the "in Selection" forms show every hidden line, as the "Show All"
    //      forms do ----
    void hideSelectedRows(TableView& table);
    void hideSelectedColumns(TableView& table);
    void hideAllButSelectedRows(TableView& table);
    void hideAllButSelectedColumns(TableView& table);
    void hideEmptyRows(TableView& table);
    void hideEmptyColumns(TableView& table);
    void showAllHiddenRows(TableView& table);
    void showAllHiddenColumns(TableView& table);
    void showAllHidden(TableView& table);
    void showHiddenRowsInSelection(TableView& table);
    void showHiddenColumnsInSelection(TableView& table);
    void showEmptyRows(TableView& table);
    void showEmptyColumns(TableView& table);

    // ---- Data/Case (DataCommandsContent.cpp) ----
    void upperCase(TableView& table);
    void lowerCase(TableView& table);
    void titleCase(TableView& table);
    void upperCamelCase(TableView& table);
    void lowerCamelCase(TableView& table);
    void upperSnakeCase(TableView& table);
    void lowerSnakeCase(TableView& table);
    void convertToAcronym(TableView& table);

    // ---- Data/Numbers, Data/Date and Time: the prompts' answers ----
    bool zeroFillWholeNumbers(TableView& table);
    bool convertNumberFormat(TableView& table);
    void removeLeadingZeros(TableView& table);
    bool randomIntegersInSelectedCells(TableView& table);
    bool randomDecimalsFloatsInSelectedCells(TableView& table);
    bool setNumberOfDecimals(TableView& table);
    bool setNumberFormat(TableView& table);
    bool convertDateTimeFormat(TableView& table);
    bool placeCurrentDateTimeStampNowInSelectedCells(TableView& table);
    bool setDateOrdering(TableView& table);

    // ---- Data/String Manipulation: a join needs a row (vertically: a column) of the selection
    //      holding two cells ----
    bool joinSelectedCellsHorizontally(TableView& table);
    bool joinSelectedCellsHorizontallyMoveRestOfRowLeft(TableView& table);
    bool joinSelectedCellsVertically(TableView& table);
    bool splitSelectedCellsHorizontally(TableView& table);
    bool splitSelectedCellsHorizontallyMoveRestOfRowRight(TableView& table);
    bool splitSelectedCellsVertically(TableView& table);
    bool keepOnlyLeftPartOfSelectedCells(TableView& table);
    bool keepOnlyMiddlePartOfSelectedCells(TableView& table);
    bool keepOnlyRightPartOfSelectedCells(TableView& table);

    // ---- Data ----
    bool prependCellContents(TableView& table);
    bool appendCellContents(TableView& table);
    void trimSelectedCells(TableView& table);
    void removeExtraneousRowsAndColumns(TableView& table);
    // Numbers the column titled "ID", or asks the first number of a new one.
    bool addOrUpdateIdColumn(TableView& table);

    // ---- Data/Sort, Data/Filter (DataCommandsSortFilter.cpp) ----
    // The eight sort commands: the selected columns' or rows' lines (SortScope::Lines, along the
    // axis of the selected lines), or the texts within each selected line or block
    // (SortScope::CellsWithin, along the axis).
    void sort(TableDocument& document, Axis axis, SortType order, SortScope scope);
    void toggleCaseSensitiveSorting();
    bool addFilter(TableView& table);
    bool addFilterWithRegularExpressions(TableView& table);
    bool viewEditFilters(TableView& table);
    // The filter of the main cell's column or row, whatever else is selected.
    bool filterSelectedColumn(TableView& table);
    bool filterSelectedColumnWithRegularExpressions(TableView& table);
    bool filterSelectedRow(TableView& table);
    bool filterSelectedRowWithRegularExpressions(TableView& table);
    void filterSelectedRowsWithSelectedCellContents(TableView& table);
    void filterSelectedColumnsWithSelectedCellContents(TableView& table);
    void selectValuesInSelectedColumnToFilter(TableView& table);
    bool removeIndividualFilters(TableView& table);
    void removeAllFilters(TableView& table);
    void refreshFilters(TableView& table);

    // ---- Edit (DataCommandsEdit.cpp) ----
    void undo(TableDocument& document);
    void redo(TableDocument& document);
    void cutCells(TableView& table);
    void copyCells(TableView& table);
    void copyCellsWithHeader(TableView& table);
    void pasteCells(TableView& table);
    void editSelectedCell(TableView& table);
    void stopEditing(TableView& table);
    // False for a table without a file on disk: switching the mode reloads the file, and a
    // table without one would lose its contents.
    bool toggleReadOnly(TableView& table);
    bool setMinFileSizeReadOnlyModeQueryMb();
    void toggleRetainSortAndFiltersUponFileRefresh();
    void toggleLetEditorPaneConsumeNavigationKeystrokes();
    void clearCellContentsNavigate(TableView& table);

private:
    // A join of the selected cells; move_rest_of_row, when given, sets the horizontal mode.
    bool join(TableView& table, bool by_columns, std::optional<bool> move_rest_of_row);
    bool filterSelectedLine(TableView& table, bool column, bool regular_expressions);

    CommandHost& m_host;
    DataCommandHost& m_window;
    RowColPrompts m_rowColPrompts;
    ContentPrompts m_contentPrompts;
    // The reference time of the date prompts, in milliseconds since the epoch.
    qint64 m_referenceTimeMs = 0;
    bool m_filterWithRegularExpressions = false;
};
