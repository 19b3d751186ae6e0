#include "mainwindow/MainWindow.h"

#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/DataCommands.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/DateNumberPrompts.h"
#include "mainwindow/prompts/FilterPrompts.h"
#include "mainwindow/prompts/HiddenRangePrompts.h"
#include "mainwindow/prompts/ReshapePrompts.h"
#include "view/PaneView.h"
#include "view/TableView.h"

// The window's Data and Edit command slots and the slots of their prompts, each a forward to
// the Data commands (handlers/DataCommands.h) or to the prompt family that owns the step; and
// what those commands ask of the window (DataCommandHost).

bool MainWindow::runOnTable(const QString& filepath, const std::function<void(TableView*)>& body)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    body(table);
    return true;
}

bool MainWindow::promptOnTarget(const QString& filepath, bool (MainWindow::*prompt)())
{
    return commandTarget(filepath) && (this->*prompt)();
}

TableView* MainWindow::promptTable(TableView* given) const
{
    return given ? given : currentTable();
}

// ---- What the Data commands ask of the window ----

bool MainWindow::askSharedPrompt(SharedPrompt prompt, TableView* table)
{
    switch (prompt) {
    case SharedPrompt::MoveCellContentsTo:
        return askPosition(PositionPromptId::MoveCellContentsTo);
    case SharedPrompt::MoveColumnsToTheLeftOfColumn:
        return askPosition(PositionPromptId::MoveColContentsTo);
    case SharedPrompt::MoveRowsJustAboveRow:
        return askPosition(PositionPromptId::MoveRowContentsTo);
    case SharedPrompt::MinFileSizeReadOnlyQuery:
        return askNumber(NumberPromptId::MinFileSizeReadOnlyQuery, table);
    case SharedPrompt::ZeroFill:
        return askNumber(NumberPromptId::ZeroFill, table);
    case SharedPrompt::NumberOfDecimals:
        return askNumber(NumberPromptId::NumDecimals, table);
    case SharedPrompt::NumberFormat:
        return askChoiceRow(ChoicePromptId::NumberFormat, table);
    case SharedPrompt::DateOrdering:
        return askChoiceRow(ChoicePromptId::DateOrdering, table);
    case SharedPrompt::ViewEditFilters:
        return onViewEditFiltersPrompt(table);
    case SharedPrompt::RemoveIndividualFilters:
        return onRemoveIndividualFiltersPrompt(table);
    }
    return false;
}

QString MainWindow::cellInputInstructions()
{
    return getCellInputInstructions();
}

void MainWindow::highlightCellAnswer(const QString& answer)
{
    highlightRangeFromUserResponse(answer);
}

void MainWindow::enterEditingContext(bool more_than_one_cell)
{
    addContext(Editing, true);
    if (more_than_one_cell)
        addContext(EntireLinesSelected, true);
    else
        removeContext(EntireLinesSelected, true);
    setContext();
}

bool MainWindow::moreThanOneCellSelected() const
{
    return m_context & EntireLinesSelected;
}

void MainWindow::showUniqueValuesOfSelectedColumn()
{
    uniqueValuesSelectedColumn();
}

void MainWindow::toggleWindowSetting(SettingId id, SettingReach reach)
{
    m_settings.toggleBool(id);
    if (reach == SettingReach::Pane)
        m_pane->processSettings();
    else
        propagateSettings(false);
}

// ---- Data/Insert, Delete, Duplicate, Move, Multi-cell, Transpose ----
QUILLGRID_FORWARD(commandInsertRowsBefore, m_dataCommands, insertRowsBefore)
QUILLGRID_FORWARD(commandInsertRowsAfter, m_dataCommands, insertRowsAfter)
QUILLGRID_FORWARD(commandInsertColumnsBefore, m_dataCommands, insertColumnsBefore)
QUILLGRID_FORWARD(commandInsertColumnsAfter, m_dataCommands, insertColumnsAfter)
QUILLGRID_FORWARD(commandInsertRowsBeforeMultipleTimes, m_dataCommands, insertRowsBeforeMultipleTimes)
QUILLGRID_FORWARD(commandInsertColumnsBeforeMultipleTimes, m_dataCommands, insertColumnsBeforeMultipleTimes)
QUILLGRID_FORWARD(commandInsertCellsMoveRestOfRowRight, m_dataCommands, insertCellsMoveRestOfRowRight)
QUILLGRID_FORWARD(commandInsertCellsMoveRestOfColumnDown, m_dataCommands, insertCellsMoveRestOfColumnDown)
QUILLGRID_FORWARD(commandRemoveRows, m_dataCommands, removeRows)
QUILLGRID_FORWARD(commandRemoveColumns, m_dataCommands, removeColumns)
QUILLGRID_FORWARD(commandRemoveDuplicateRows, m_dataCommands, removeDuplicateRows)
QUILLGRID_FORWARD(commandRemoveDuplicateRowsBasedOnSelectedColumnsOnly, m_dataCommands, removeDuplicateRowsBasedOnSelectedColumnsOnly)
QUILLGRID_FORWARD(commandRemoveDuplicateColumns, m_dataCommands, removeDuplicateColumns)
QUILLGRID_FORWARD(commandRemoveDuplicateColumnsBasedOnSelectedRowsOnly, m_dataCommands, removeDuplicateColumnsBasedOnSelectedRowsOnly)
QUILLGRID_FORWARD(commandRemoveEmptyRows, m_dataCommands, removeEmptyRows)
QUILLGRID_FORWARD(commandRemoveEmptyRowsBasedOnSelectedColumnsOnly, m_dataCommands, removeEmptyRowsBasedOnSelectedColumnsOnly)
QUILLGRID_FORWARD(commandRemoveEmptyColumns, m_dataCommands, removeEmptyColumns)
QUILLGRID_FORWARD(commandRemoveEmptyColumnsBasedOnSelectedRowsOnly, m_dataCommands, removeEmptyColumnsBasedOnSelectedRowsOnly)
QUILLGRID_FORWARD(commandRemoveSelectedCellsMoveRestOfRowLeft, m_dataCommands, removeSelectedCellsMoveRestOfRowLeft)
QUILLGRID_FORWARD(commandRemoveSelectedCellsMoveRestOfColumnUp, m_dataCommands, removeSelectedCellsMoveRestOfColumnUp)
QUILLGRID_FORWARD(commandRemoveSelectedCellsAndTheRestOfTheirRows, m_dataCommands, removeSelectedCellsAndTheRestOfTheirRows)
QUILLGRID_FORWARD(commandRemoveSelectedCellsAndTheRestOfTheirColumns, m_dataCommands, removeSelectedCellsAndTheRestOfTheirColumns)
QUILLGRID_FORWARD(commandRemoveAllFilteredOutAndHiddenData, m_dataCommands, removeAllFilteredOutAndHiddenData)
QUILLGRID_FORWARD(commandDuplicateRows, m_dataCommands, duplicateRows)
QUILLGRID_FORWARD(commandDuplicateColumns, m_dataCommands, duplicateColumns)
QUILLGRID_FORWARD(commandDuplicateRowsMultipleTimes, m_dataCommands, duplicateRowsMultipleTimes)
QUILLGRID_FORWARD(commandDuplicateColumnsMultipleTimes, m_dataCommands, duplicateColumnsMultipleTimes)
QUILLGRID_FORWARD(commandDuplicateSelectedCellContentsUp, m_dataCommands, duplicateSelectedCellContentsUp)
QUILLGRID_FORWARD(commandDuplicateSelectedCellContentsDown, m_dataCommands, duplicateSelectedCellContentsDown)
QUILLGRID_FORWARD(commandDuplicateSelectedCellContentsLeft, m_dataCommands, duplicateSelectedCellContentsLeft)
QUILLGRID_FORWARD(commandDuplicateSelectedCellContentsRight, m_dataCommands, duplicateSelectedCellContentsRight)
QUILLGRID_FORWARD(commandDuplicateCellContentsTo, m_dataCommands, duplicateCellContentsTo)
QUILLGRID_FORWARD(commandMoveCellContentsUp, m_dataCommands, moveCellContentsUp)
QUILLGRID_FORWARD(commandMoveCellContentsDown, m_dataCommands, moveCellContentsDown)
QUILLGRID_FORWARD(commandMoveCellContentsLeft, m_dataCommands, moveCellContentsLeft)
QUILLGRID_FORWARD(commandMoveCellContentsRight, m_dataCommands, moveCellContentsRight)
QUILLGRID_FORWARD(commandMoveRowsUp, m_dataCommands, moveRowsUp)
QUILLGRID_FORWARD(commandMoveRowsDown, m_dataCommands, moveRowsDown)
QUILLGRID_FORWARD(commandMoveColumnsLeft, m_dataCommands, moveColumnsLeft)
QUILLGRID_FORWARD(commandMoveColumnsRight, m_dataCommands, moveColumnsRight)
QUILLGRID_FORWARD(commandMoveCellContentsTo, m_dataCommands, moveCellContentsTo)
QUILLGRID_FORWARD(commandMoveRowsJustAboveRow, m_dataCommands, moveRowsJustAboveRow)
QUILLGRID_FORWARD(commandMoveColumnsToTheLeftOfColumn, m_dataCommands, moveColumnsToTheLeftOfColumn)
QUILLGRID_FORWARD(commandCopyMainCellContentsToAllSelectedCells, m_dataCommands, copyMainCellContentsToAllSelectedCells)
QUILLGRID_FORWARD(commandFillSelectedCellsWithSeries, m_dataCommands, fillSelectedCellsWithSeries)
QUILLGRID_FORWARD(commandReshapeSelectedCellsRowWise, m_dataCommands, reshapeSelectedCellsRowWise)
QUILLGRID_FORWARD(commandReshapeSelectedCellsColumnWise, m_dataCommands, reshapeSelectedCellsColumnWise)
QUILLGRID_FORWARD(commandTransposeTable, m_dataCommands, transposeTable)
QUILLGRID_FORWARD(commandTransposeSelectedCells, m_dataCommands, transposeSelectedCells)

// ---- Data/Hide/Show ----
QUILLGRID_FORWARD(commandHideSelectedRows, m_dataCommands, hideSelectedRows)
QUILLGRID_FORWARD(commandHideSelectedColumns, m_dataCommands, hideSelectedColumns)
QUILLGRID_FORWARD(commandHideAllButSelectedRows, m_dataCommands, hideAllButSelectedRows)
QUILLGRID_FORWARD(commandHideAllButSelectedColumns, m_dataCommands, hideAllButSelectedColumns)
QUILLGRID_FORWARD(commandHideEmptyRows, m_dataCommands, hideEmptyRows)
QUILLGRID_FORWARD(commandHideEmptyColumns, m_dataCommands, hideEmptyColumns)
QUILLGRID_FORWARD(commandShowAllHiddenRows, m_dataCommands, showAllHiddenRows)
QUILLGRID_FORWARD(commandShowAllHiddenColumns, m_dataCommands, showAllHiddenColumns)
QUILLGRID_FORWARD(commandShowAllHidden, m_dataCommands, showAllHidden)
QUILLGRID_FORWARD(commandShowHiddenRowsInSelection, m_dataCommands, showHiddenRowsInSelection)
QUILLGRID_FORWARD(commandShowHiddenColumnsInSelection, m_dataCommands, showHiddenColumnsInSelection)
QUILLGRID_FORWARD(commandShowEmptyRows, m_dataCommands, showEmptyRows)
QUILLGRID_FORWARD(commandShowEmptyColumns, m_dataCommands, showEmptyColumns)

// ---- Data/Case, Numbers, Date and Time, String Manipulation, Data ----
QUILLGRID_FORWARD(commandUpperCase, m_dataCommands, upperCase)
QUILLGRID_FORWARD(commandLowerCase, m_dataCommands, lowerCase)
QUILLGRID_FORWARD(commandTitleCase, m_dataCommands, titleCase)
QUILLGRID_FORWARD(commandUpperCamelCase, m_dataCommands, upperCamelCase)
QUILLGRID_FORWARD(commandLowerCamelCase, m_dataCommands, lowerCamelCase)
QUILLGRID_FORWARD(commandUpperSnakeCase, m_dataCommands, upperSnakeCase)
QUILLGRID_FORWARD(commandLowerSnakeCase, m_dataCommands, lowerSnakeCase)
QUILLGRID_FORWARD(commandConvertToAcronym, m_dataCommands, convertToAcronym)
QUILLGRID_FORWARD(commandZeroFillWholeNumbers, m_dataCommands, zeroFillWholeNumbers)
QUILLGRID_FORWARD(commandConvertNumberFormat, m_dataCommands, convertNumberFormat)
QUILLGRID_FORWARD(commandRemoveLeadingZeros, m_dataCommands, removeLeadingZeros)
QUILLGRID_FORWARD(commandRandomIntegersInSelectedCells, m_dataCommands, randomIntegersInSelectedCells)
QUILLGRID_FORWARD(commandRandomDecimalsFloatsInSelectedCells, m_dataCommands, randomDecimalsFloatsInSelectedCells)
QUILLGRID_FORWARD(commandSetNumberOfDecimals, m_dataCommands, setNumberOfDecimals)
QUILLGRID_FORWARD(commandSetNumberFormat, m_dataCommands, setNumberFormat)
QUILLGRID_FORWARD(commandConvertDateTimeFormat, m_dataCommands, convertDateTimeFormat)
QUILLGRID_FORWARD(commandPlaceCurrentDateTimeStampNowInSelectedCells, m_dataCommands, placeCurrentDateTimeStampNowInSelectedCells)
QUILLGRID_FORWARD(commandSetDateOrdering, m_dataCommands, setDateOrdering)
QUILLGRID_FORWARD(commandJoinSelectedCellsHorizontally, m_dataCommands, joinSelectedCellsHorizontally)
QUILLGRID_FORWARD(commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft, m_dataCommands, joinSelectedCellsHorizontallyMoveRestOfRowLeft)
QUILLGRID_FORWARD(commandJoinSelectedCellsVertically, m_dataCommands, joinSelectedCellsVertically)
QUILLGRID_FORWARD(commandSplitSelectedCellsHorizontally, m_dataCommands, splitSelectedCellsHorizontally)
QUILLGRID_FORWARD(commandSplitSelectedCellsHorizontallyMoveRestOfRowRight, m_dataCommands, splitSelectedCellsHorizontallyMoveRestOfRowRight)
QUILLGRID_FORWARD(commandSplitSelectedCellsVertically, m_dataCommands, splitSelectedCellsVertically)
QUILLGRID_FORWARD(commandKeepOnlyLeftPartOfSelectedCells, m_dataCommands, keepOnlyLeftPartOfSelectedCells)
QUILLGRID_FORWARD(commandKeepOnlyMiddlePartOfSelectedCells, m_dataCommands, keepOnlyMiddlePartOfSelectedCells)
QUILLGRID_FORWARD(commandKeepOnlyRightPartOfSelectedCells, m_dataCommands, keepOnlyRightPartOfSelectedCells)
QUILLGRID_FORWARD(commandPrependCellContents, m_dataCommands, prependCellContents)
QUILLGRID_FORWARD(commandAppendCellContents, m_dataCommands, appendCellContents)
QUILLGRID_FORWARD(commandTrimSelectedCells, m_dataCommands, trimSelectedCells)
QUILLGRID_FORWARD(commandRemoveExtraneousRowsAndColumns, m_dataCommands, removeExtraneousRowsAndColumns)
QUILLGRID_FORWARD(commandAddOrUpdateIdColumn, m_dataCommands, addOrUpdateIdColumn)

// ---- Data/Sort, Data/Filter ----
QUILLGRID_FORWARD(commandSortSelectedColumnAscending, m_dataCommands, sortSelectedColumnAscending)
QUILLGRID_FORWARD(commandSortSelectedColumnDescending, m_dataCommands, sortSelectedColumnDescending)
QUILLGRID_FORWARD(commandSortSelectedRowAscending, m_dataCommands, sortSelectedRowAscending)
QUILLGRID_FORWARD(commandSortSelectedRowDescending, m_dataCommands, sortSelectedRowDescending)
QUILLGRID_FORWARD(commandSortSelectedCellsHorizontallyAscending, m_dataCommands, sortSelectedCellsHorizontallyAscending)
QUILLGRID_FORWARD(commandSortSelectedCellsHorizontallyDescending, m_dataCommands, sortSelectedCellsHorizontallyDescending)
QUILLGRID_FORWARD(commandSortSelectedCellsVerticallyAscending, m_dataCommands, sortSelectedCellsVerticallyAscending)
QUILLGRID_FORWARD(commandSortSelectedCellsVerticallyDescending, m_dataCommands, sortSelectedCellsVerticallyDescending)
QUILLGRID_FORWARD(commandAddFilter, m_dataCommands, addFilter)
QUILLGRID_FORWARD(commandAddFilterWithRegularExpressions, m_dataCommands, addFilterWithRegularExpressions)
QUILLGRID_FORWARD(commandViewEditFilters, m_dataCommands, viewEditFilters)
QUILLGRID_FORWARD(commandFilterSelectedColumn, m_dataCommands, filterSelectedColumn)
QUILLGRID_FORWARD(commandFilterSelectedColumnWithRegularExpressions, m_dataCommands, filterSelectedColumnWithRegularExpressions)
QUILLGRID_FORWARD(commandFilterSelectedRow, m_dataCommands, filterSelectedRow)
QUILLGRID_FORWARD(commandFilterSelectedRowWithRegularExpressions, m_dataCommands, filterSelectedRowWithRegularExpressions)
QUILLGRID_FORWARD(commandFilterSelectedRowsWithSelectedCellContents, m_dataCommands, filterSelectedRowsWithSelectedCellContents)
QUILLGRID_FORWARD(commandFilterSelectedColumnsWithSelectedCellContents, m_dataCommands, filterSelectedColumnsWithSelectedCellContents)
QUILLGRID_FORWARD(commandSelectValuesInSelectedColumnToFilter, m_dataCommands, selectValuesInSelectedColumnToFilter)
QUILLGRID_FORWARD(commandRemoveIndividualFilters, m_dataCommands, removeIndividualFilters)
QUILLGRID_FORWARD(commandRemoveAllFilters, m_dataCommands, removeAllFilters)
QUILLGRID_FORWARD(commandRefreshFilters, m_dataCommands, refreshFilters)
bool MainWindow::commandToggleCaseSensitiveSorting() { m_dataCommands->toggleCaseSensitiveSorting(); return true; }

// ---- Edit ----
QUILLGRID_FORWARD(commandUndo, m_dataCommands, undo)
QUILLGRID_FORWARD(commandRedo, m_dataCommands, redo)
QUILLGRID_FORWARD(commandCutCells, m_dataCommands, cutCells)
QUILLGRID_FORWARD(commandCopyCells, m_dataCommands, copyCells)
QUILLGRID_FORWARD(commandCopyCellsWithHeader, m_dataCommands, copyCellsWithHeader)
QUILLGRID_FORWARD(commandPasteCells, m_dataCommands, pasteCells)
QUILLGRID_FORWARD(commandEditSelectedCell, m_dataCommands, editSelectedCell)
QUILLGRID_FORWARD(commandStopEditing, m_dataCommands, stopEditing)
QUILLGRID_FORWARD(commandToggleReadOnly, m_dataCommands, toggleReadOnly)
QUILLGRID_FORWARD(commandClearCellContentsNavigate, m_dataCommands, clearCellContentsNavigate)
bool MainWindow::commandSetMinFileSizeReadOnlyModeQueryMb() { return m_dataCommands->setMinFileSizeReadOnlyModeQueryMb(); }
bool MainWindow::commandToggleRetainSortAndFiltersUponFileRefresh() { m_dataCommands->toggleRetainSortAndFiltersUponFileRefresh(); return true; }
bool MainWindow::commandToggleLetEditorPaneConsumeNavigationKeystrokes() { m_dataCommands->toggleLetEditorPaneConsumeNavigationKeystrokes(); return true; }

// ---- Prompts of the row, column and cell commands ----

bool MainWindow::onInsertRowsMultipleTimesPrompt() { return m_dataCommands->rowColPrompts().askCount(RowColPrompts::Count::InsertRows); }
bool MainWindow::onInsertColsMultipleTimesPrompt() { return m_dataCommands->rowColPrompts().askCount(RowColPrompts::Count::InsertColumns); }
bool MainWindow::onDuplicateRowsMultipleTimesPrompt() { return m_dataCommands->rowColPrompts().askCount(RowColPrompts::Count::DuplicateRows); }
bool MainWindow::onDuplicateColsMultipleTimesPrompt() { return m_dataCommands->rowColPrompts().askCount(RowColPrompts::Count::DuplicateColumns); }
bool MainWindow::onInsertRowsMultipleTimesPromptReceived(QString num_rows_str) { return m_dataCommands->rowColPrompts().onCountAnswer(RowColPrompts::Count::InsertRows, m_activeTable, num_rows_str); }
bool MainWindow::onInsertColsMultipleTimesPromptReceived(QString num_rows_str) { return m_dataCommands->rowColPrompts().onCountAnswer(RowColPrompts::Count::InsertColumns, m_activeTable, num_rows_str); }
bool MainWindow::onDuplicateRowsMultipleTimesPromptReceived(QString num_rows_str) { return m_dataCommands->rowColPrompts().onCountAnswer(RowColPrompts::Count::DuplicateRows, m_activeTable, num_rows_str); }
bool MainWindow::onDuplicateColsMultipleTimesPromptReceived(QString num_cols_str) { return m_dataCommands->rowColPrompts().onCountAnswer(RowColPrompts::Count::DuplicateColumns, m_activeTable, num_cols_str); }
bool MainWindow::onDuplicateCellContentsToPrompt() { return m_dataCommands->rowColPrompts().askDuplicateCellContentsTo(); }
bool MainWindow::onDuplicateCellContentsToPromptReceived(QString duplicate_to_string) { return m_dataCommands->rowColPrompts().onDuplicateCellContentsToAnswer(m_activeTable, duplicate_to_string); }
bool MainWindow::onMoveCellContentsToPrompt() { return askPosition(PositionPromptId::MoveCellContentsTo); }
bool MainWindow::onMoveColContentsToPrompt() { return askPosition(PositionPromptId::MoveColContentsTo); }
bool MainWindow::onMoveRowContentsToPrompt() { return askPosition(PositionPromptId::MoveRowContentsTo); }
bool MainWindow::onMoveCellContentsToPromptReceived(QString answer) { return m_dataCommands->rowColPrompts().onMoveCellContentsToAnswer(m_activeTable, answer); }
bool MainWindow::onMoveColContentsToPromptReceived(QString answer) { return m_dataCommands->rowColPrompts().onMoveColContentsToAnswer(m_activeTable, answer); }
bool MainWindow::onMoveRowContentsToPromptReceived(QString answer) { return m_dataCommands->rowColPrompts().onMoveRowContentsToAnswer(m_activeTable, answer); }
bool MainWindow::onReshapeSelectedCellsRowWisePrompt() { return PromptChain::start<ReshapeChain>(*this, nullptr, false); }
bool MainWindow::onReshapeSelectedCellsColumnWisePrompt() { return PromptChain::start<ReshapeChain>(*this, nullptr, true); }

// ---- Prompts of the cell-content commands ----

bool MainWindow::onFillSelectedCellsWithSeriesPrompt() { return PromptChain::start<CellTextChain>(*this, nullptr, CellTextChain::Mode::Fill, CellTextChain::First::Series); }
bool MainWindow::onPrependCellContentsMultiCellPrompt(TableView* table) { return PromptChain::start<CellTextChain>(*this, table, CellTextChain::Mode::Prepend, CellTextChain::First::Options); }
bool MainWindow::onPrependCellContentsSingleValuePrompt(TableView* table) { return PromptChain::start<CellTextChain>(*this, table, CellTextChain::Mode::Prepend, CellTextChain::First::Text); }
bool MainWindow::onAppendCellContentsMultiCellPrompt(TableView* table) { return PromptChain::start<CellTextChain>(*this, table, CellTextChain::Mode::Append, CellTextChain::First::Options); }
bool MainWindow::onAppendCellContentsSingleValuePrompt(TableView* table) { return PromptChain::start<CellTextChain>(*this, table, CellTextChain::Mode::Append, CellTextChain::First::Text); }
bool MainWindow::onFirstIdValuePrompt(TableView* table) { return askFirstIdValue(*this, table); }
bool MainWindow::onRandomNumberIntPrompt(TableView* table) { return m_dataCommands->contentPrompts().askRandomIntegers(table); }
bool MainWindow::onRandomNumberDecimalPrompt(TableView* table) { return m_dataCommands->contentPrompts().askRandomDecimals(table); }
bool MainWindow::onJoinSelectedCellsHorizontallyPrompt(TableView* table) { return m_dataCommands->contentPrompts().askJoinHorizontally(table); }
bool MainWindow::onJoinSelectedCellsVerticallyPrompt(TableView* table) { return m_dataCommands->contentPrompts().askJoinVertically(table); }
bool MainWindow::onSplitSelectedCellsHorizontallyPrompt(TableView* table) { return m_dataCommands->contentPrompts().askSplitHorizontally(table); }
bool MainWindow::onSplitSelectedCellsVerticallyPrompt(TableView* table) { return m_dataCommands->contentPrompts().askSplitVertically(table); }
bool MainWindow::onKeepOnlyLeftPartPrompt(TableView* table) { return m_dataCommands->contentPrompts().askKeepOnlyLeftPart(table); }
bool MainWindow::onKeepOnlyMiddlePartPrompt(TableView* table) { return m_dataCommands->contentPrompts().askKeepOnlyMiddlePart(table); }
bool MainWindow::onKeepOnlyRightPartPrompt(TableView* table) { return m_dataCommands->contentPrompts().askKeepOnlyRightPart(table); }
bool MainWindow::onConvertDateTimeFormatFrom(TableView* table) { return DateNumberPrompts::askDateConversion(*this, table, referenceTime()); }
bool MainWindow::onPlaceCurrentDateTimeStamp(TableView* table) { return DateNumberPrompts::askStamp(*this, table, referenceTime(), false); }
bool MainWindow::onCustomPlaceCurrentDateTimeStamp(TableView* table) { return DateNumberPrompts::askStamp(*this, table, referenceTime(), true); }
bool MainWindow::onConvertNumberFormatTo(TableView* table) { return DateNumberPrompts::askNumberFormatConversion(*this, table); }
bool MainWindow::moveRestOfRow() const { return m_dataCommands->contentPrompts().moveRestOfRow(); }
QDateTime MainWindow::referenceTime() const { return m_dataCommands->referenceTime(); }

// ---- Prompts of the sort and filter commands ----

bool MainWindow::onAddFilterPrompt(TableView* table) { return FilterPrompts::askAdd(*this, table, m_dataCommands->filterWithRegularExpressions()); }
bool MainWindow::onEditSpecificFilterPrompt(Range range, QString curr_filter_str, TableView* table) { return FilterPrompts::askPattern(*this, table, range, curr_filter_str); }
bool MainWindow::onChangeFilterLocationPrompt(FilterData filter, bool retain_original, TableView* table) { return FilterPrompts::askNewLocation(*this, table, std::move(filter), retain_original); }
bool MainWindow::onChangeFilterLocation(FilterData filter) { return FilterPrompts::askNewLocation(*this, nullptr, std::move(filter), false); }
bool MainWindow::duplicateFilter(FilterData filter) { return FilterPrompts::askNewLocation(*this, nullptr, std::move(filter), true); }
bool MainWindow::onEditFilterPattern(FilterData filter) { return FilterPrompts::askPattern(*this, nullptr, filter.location, filter.pattern); }
bool MainWindow::onAddHiddenRangePrompt(TableView* table) { return HiddenRangePrompts::askAdd(*this, table); }
bool MainWindow::onChangeHiddenRangePrompt(Range range, bool retain_original, TableView* table) { return HiddenRangePrompts::askChange(*this, table, range, retain_original); }
bool MainWindow::onChangeHiddenRange(Range range) { return HiddenRangePrompts::askChange(*this, nullptr, range, false); }
bool MainWindow::filterWithRegularExpressions() const { return m_dataCommands->filterWithRegularExpressions(); }
