#include "mainwindow/handlers/DataCommands.h"

#include "core/CellBands.h"
#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/DataCommandHost.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/DateNumberPrompts.h"
#include "model/TableModel.h"
#include "view/TableView.h"

#include <QRegularExpression>

// The Data commands that change cell contents: case, numbers, dates and times, string
// manipulation and the commands of the "Data" menu itself. They neither show messages nor end
// in-cell editing; the operations and the prompts do what is needed.

QDateTime DataCommands::referenceTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_referenceTimeMs);
}

// ---- Data/Case ----

void DataCommands::upperCase(TableView& table) { table.upperCase(); }
void DataCommands::lowerCase(TableView& table) { table.lowerCase(); }
void DataCommands::titleCase(TableView& table) { table.titleCase(); }
void DataCommands::upperCamelCase(TableView& table) { table.upperCamelCase(); }
void DataCommands::lowerCamelCase(TableView& table) { table.lowerCamelCase(); }
void DataCommands::upperSnakeCase(TableView& table) { table.upperSnakeCase(); }
void DataCommands::lowerSnakeCase(TableView& table) { table.lowerSnakeCase(); }
void DataCommands::convertToAcronym(TableView& table) { table.convertToAcronym(); }

// ---- Data/Numbers ----

bool DataCommands::zeroFillWholeNumbers(TableView& table)
{
    return m_window.askSharedPrompt(DataCommandHost::SharedPrompt::ZeroFill, &table);
}

bool DataCommands::convertNumberFormat(TableView& table)
{
    return DateNumberPrompts::askNumberFormatConversion(m_host.promptHost(), &table);
}

void DataCommands::removeLeadingZeros(TableView& table) { table.removeLeadingZeros(); }

bool DataCommands::randomIntegersInSelectedCells(TableView& table)
{
    return m_contentPrompts.askRandomIntegers(&table);
}

bool DataCommands::randomDecimalsFloatsInSelectedCells(TableView& table)
{
    return m_contentPrompts.askRandomDecimals(&table);
}

bool DataCommands::setNumberOfDecimals(TableView& table)
{
    return m_window.askSharedPrompt(DataCommandHost::SharedPrompt::NumberOfDecimals, &table);
}

bool DataCommands::setNumberFormat(TableView& table)
{
    return m_window.askSharedPrompt(DataCommandHost::SharedPrompt::NumberFormat, &table);
}

// ---- Data/Date and Time: the reference time is the moment the command ran, not the moment
//      of the answer ----

bool DataCommands::convertDateTimeFormat(TableView& table)
{
    m_referenceTimeMs = QDateTime::currentMSecsSinceEpoch();
    return DateNumberPrompts::askDateConversion(m_host.promptHost(), &table, referenceTime());
}

bool DataCommands::placeCurrentDateTimeStampNowInSelectedCells(TableView& table)
{
    m_referenceTimeMs = QDateTime::currentMSecsSinceEpoch();
    return DateNumberPrompts::askStamp(m_host.promptHost(), &table, referenceTime(), false);
}

bool DataCommands::setDateOrdering(TableView& table)
{
    return m_window.askSharedPrompt(DataCommandHost::SharedPrompt::DateOrdering, &table);
}

// ---- Data/String Manipulation ----

namespace {

// The join test: one row (by columns: one column) of the selection holds two cells. Decided
// from the selection's bands, not from its cells: a band whose rows hold two cells is a row
// group of two (a column group when by columns).
bool selectionHasJoinGroup(const TableView& table, bool by_columns)
{
    const TableModel* model = table.tableModel();
    if (!model)
        return false;
    for (const CellBand& band : model->selectedCellBands(model->getSelection(), by_columns)) {
        if (band.cols.size() > 1 || (band.cols.size() == 1 && band.cols.front().second > band.cols.front().first))
            return true;
    }
    return false;
}

} // namespace

bool DataCommands::join(TableView& table, bool by_columns, std::optional<bool> move_rest_of_row)
{
    if (!selectionHasJoinGroup(table, by_columns))
        return false;
    if (move_rest_of_row)
        m_contentPrompts.setMoveRestOfRow(*move_rest_of_row);
    return by_columns ? m_contentPrompts.askJoinVertically(&table) : m_contentPrompts.askJoinHorizontally(&table);
}

bool DataCommands::joinSelectedCellsHorizontally(TableView& table) { return join(table, false, false); }
bool DataCommands::joinSelectedCellsHorizontallyMoveRestOfRowLeft(TableView& table) { return join(table, false, true); }
bool DataCommands::joinSelectedCellsVertically(TableView& table) { return join(table, true, std::nullopt); }

bool DataCommands::splitSelectedCellsHorizontally(TableView& table)
{
    m_contentPrompts.setMoveRestOfRow(false);
    return m_contentPrompts.askSplitHorizontally(&table);
}

bool DataCommands::splitSelectedCellsHorizontallyMoveRestOfRowRight(TableView& table)
{
    m_contentPrompts.setMoveRestOfRow(true);
    return m_contentPrompts.askSplitHorizontally(&table);
}

bool DataCommands::splitSelectedCellsVertically(TableView& table)
{
    return m_contentPrompts.askSplitVertically(&table);
}

bool DataCommands::keepOnlyLeftPartOfSelectedCells(TableView& table) { return m_contentPrompts.askKeepOnlyLeftPart(&table); }
bool DataCommands::keepOnlyMiddlePartOfSelectedCells(TableView& table) { return m_contentPrompts.askKeepOnlyMiddlePart(&table); }
bool DataCommands::keepOnlyRightPartOfSelectedCells(TableView& table) { return m_contentPrompts.askKeepOnlyRightPart(&table); }

// ---- Data ----

// A selection of more than one cell chooses between one text and a series first.
bool DataCommands::prependCellContents(TableView& table)
{
    const auto first = m_window.moreThanOneCellSelected() ? CellTextChain::First::Options : CellTextChain::First::Text;
    return PromptChain::start<CellTextChain>(m_host.promptHost(), &table, CellTextChain::Mode::Prepend, first);
}

bool DataCommands::appendCellContents(TableView& table)
{
    const auto first = m_window.moreThanOneCellSelected() ? CellTextChain::First::Options : CellTextChain::First::Text;
    return PromptChain::start<CellTextChain>(m_host.promptHost(), &table, CellTextChain::Mode::Append, first);
}

void DataCommands::trimSelectedCells(TableView& table) { table.trimSelectedCells(); }

void DataCommands::removeExtraneousRowsAndColumns(TableView& table)
{
    // The selection is trimmed to the table before the removal's undo step is built.
    if (TableModel* model = table.tableModel()) {
        bool row_moved = false;
        bool col_moved = false;
        model->removeSelectionBeyondLastRow(&row_moved);
        model->removeSelectionBeyondLastCol(&col_moved);
        if (row_moved || col_moved)
            table.scrollToMainCell(true, false);
    }
    table.removeExtraneousRowsAndCols();
}

bool DataCommands::addOrUpdateIdColumn(TableView& table)
{
    static const QRegularExpression idTitle(QStringLiteral("^id$"), QRegularExpression::CaseInsensitiveOption);
    const QStringList titles = table.tableModel() ? table.tableModel()->getHeaderRowValues() : QStringList();
    if (titles.indexOf(idTitle) >= 0) {
        table.addOrUpdateIdColumn();
        return true;
    }
    return askFirstIdValue(m_host.promptHost(), &table);
}
