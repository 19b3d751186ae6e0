#include "mainwindow/MainWindow.h"

#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/DataCommands.h"
#include "mainwindow/handlers/WindowCommands.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/DateNumberPrompts.h"
#include "mainwindow/prompts/FilterListPrompts.h"
#include "mainwindow/prompts/FilterPrompts.h"
#include "mainwindow/prompts/HiddenRangePrompts.h"
#include "mainwindow/prompts/PositionPrompts.h"
#include "mainwindow/prompts/ReshapePrompts.h"
#include "view/PaneView.h"
#include "view/TableView.h"

// The window's Data and Edit command slots written by hand (the others are generated in
// MainWindowCommandForwards.cpp) and the slots of their prompts, each a forward to the Data
// commands (handlers/DataCommands.h) or to the prompt family that owns the step; and what those
// commands ask of the window (DataCommandHost).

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
        return m_positionPrompts->ask(PositionPrompts::Id::MoveCellContentsTo);
    case SharedPrompt::MoveColumnsToTheLeftOfColumn:
        return m_positionPrompts->ask(PositionPrompts::Id::MoveColContentsTo);
    case SharedPrompt::MoveRowsJustAboveRow:
        return m_positionPrompts->ask(PositionPrompts::Id::MoveRowContentsTo);
    case SharedPrompt::MinFileSizeReadOnlyQuery:
        return askNumber(NumberPromptId::MinFileSizeReadOnlyQuery, table);
    case SharedPrompt::ZeroFill:
        return askNumber(NumberPromptId::ZeroFill, table);
    case SharedPrompt::NumberOfDecimals:
        return askNumber(NumberPromptId::NumDecimals, table);
    case SharedPrompt::NumberFormat:
        return m_windowCommands->choicePrompts().ask(ChoicePrompts::Id::NumberFormat, table);
    case SharedPrompt::DateOrdering:
        return m_windowCommands->choicePrompts().ask(ChoicePrompts::Id::DateOrdering, table);
    case SharedPrompt::ViewEditFilters:
        return m_filterListPrompts->askEdit(table);
    case SharedPrompt::RemoveIndividualFilters:
        return m_filterListPrompts->askRemove(table);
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

// ---- Data/Hide/Show ----
QUILLGRID_FORWARD(commandShowAllHidden, m_dataCommands, showAllHidden)

// ---- Data/Sort, Data/Filter ----

// ---- Edit ----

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
bool MainWindow::onMoveCellContentsToPrompt() { return m_positionPrompts->ask(PositionPrompts::Id::MoveCellContentsTo); }
bool MainWindow::onMoveColContentsToPrompt() { return m_positionPrompts->ask(PositionPrompts::Id::MoveColContentsTo); }
bool MainWindow::onMoveRowContentsToPrompt() { return m_positionPrompts->ask(PositionPrompts::Id::MoveRowContentsTo); }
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
bool MainWindow::onViewEditFiltersPrompt(TableView* table) { return m_filterListPrompts->askEdit(table); }
bool MainWindow::onViewEditFiltersPromptReceived(QString response_str) { return m_filterListPrompts->onEditAnswer(response_str); }
bool MainWindow::onRemoveIndividualFiltersPrompt(TableView* table) { return m_filterListPrompts->askRemove(table); }
std::vector<OptionData> MainWindow::populateFilterOptionsList(std::vector<FilterData> filter_list) { return m_filterListPrompts->options(std::move(filter_list)); }
bool MainWindow::onAddHiddenRangePrompt(TableView* table) { return HiddenRangePrompts::askAdd(*this, table); }
bool MainWindow::onChangeHiddenRangePrompt(Range range, bool retain_original, TableView* table) { return HiddenRangePrompts::askChange(*this, table, range, retain_original); }
bool MainWindow::onChangeHiddenRange(Range range) { return HiddenRangePrompts::askChange(*this, nullptr, range, false); }
bool MainWindow::filterWithRegularExpressions() const { return m_dataCommands->filterWithRegularExpressions(); }
