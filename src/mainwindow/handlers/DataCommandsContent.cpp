#include "mainwindow/handlers/DataCommands.h"

#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/workspace/Workspace.h"
#include "mainwindow/prompts/CellContentPrompts.h"
#include "mainwindow/prompts/DateNumberPrompts.h"
#include "view/TableView.h"

// The Data commands that change cell contents: case, numbers, dates and times, string
// manipulation and the commands of the "Data" menu itself. They neither show messages nor end
// in-cell editing; the operations and the prompts do what is needed.

QDateTime DataCommands::referenceTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_referenceTimeMs);
}

// ---- Data/Case ----

void DataCommands::changeCase(TableDocument& document, TextCase text_case)
{
    switch (text_case) {
    case TextCase::Upper:
        document.upperCase();
        break;
    case TextCase::Lower:
        document.lowerCase();
        break;
    case TextCase::Title:
        document.titleCase();
        break;
    case TextCase::UpperCamel:
        document.upperCamelCase();
        break;
    case TextCase::LowerCamel:
        document.lowerCamelCase();
        break;
    case TextCase::UpperSnake:
        document.upperSnakeCase();
        break;
    case TextCase::LowerSnake:
        document.lowerSnakeCase();
        break;
    case TextCase::Acronym:
        document.convertToAcronym();
        break;
    }
}

// ---- Data/Numbers ----

bool DataCommands::askNumber(TableView& table, NumberPrompts::Id prompt)
{
    return m_prompts.numbers().ask(prompt, &table);
}

bool DataCommands::askChoice(TableView& table, ChoicePrompts::Id prompt)
{
    return m_prompts.choices().ask(prompt, &table);
}

bool DataCommands::convertNumberFormat(TableView& table)
{
    return DateNumberPrompts::askNumberFormatConversion(m_host.promptHost(), &table);
}

void DataCommands::removeLeadingZeros(TableDocument& document) { document.removeLeadingZeros(); }

bool DataCommands::placeRandomNumbers(TableView& table, RandomNumbers numbers)
{
    return numbers == RandomNumbers::Integers ? m_contentPrompts.askRandomIntegers(&table)
                                              : m_contentPrompts.askRandomDecimals(&table);
}

// ---- Data/Date and Time: the reference time is the moment the command ran, not the moment
//      of the answer ----

bool DataCommands::askDateConversion(TableView* table)
{
    return DateNumberPrompts::askDateConversion(m_host.promptHost(), table, referenceTime());
}

bool DataCommands::askStamp(DateNumberPrompts::StampFormat format, TableView* table)
{
    return DateNumberPrompts::askStamp(m_host.promptHost(), table, referenceTime(), format);
}

bool DataCommands::convertDateTimeFormat(TableView& table)
{
    m_referenceTimeMs = QDateTime::currentMSecsSinceEpoch();
    return askDateConversion(&table);
}

bool DataCommands::placeCurrentDateTimeStampNowInSelectedCells(TableView& table)
{
    m_referenceTimeMs = QDateTime::currentMSecsSinceEpoch();
    return askStamp(DateNumberPrompts::StampFormat::Listed, &table);
}

// ---- Data/String Manipulation ----

// The horizontal forms set the mode (whether the rest of the row moves) before asking; the
// vertical join leaves it as it is.
bool DataCommands::join(TableView& table, JoinSplitForm form)
{
    const bool vertical = form == JoinSplitForm::Vertical;
    if (!table.document()->selectionHasJoinGroup(vertical ? Axis::Column : Axis::Row))
        return false;
    if (vertical)
        return m_contentPrompts.askJoinVertically(&table);
    m_contentPrompts.setMoveRestOfRow(form == JoinSplitForm::HorizontalMovingRestOfRow);
    return m_contentPrompts.askJoinHorizontally(&table);
}

bool DataCommands::split(TableView& table, JoinSplitForm form)
{
    if (form == JoinSplitForm::Vertical)
        return m_contentPrompts.askSplitVertically(&table);
    m_contentPrompts.setMoveRestOfRow(form == JoinSplitForm::HorizontalMovingRestOfRow);
    return m_contentPrompts.askSplitHorizontally(&table);
}

bool DataCommands::keepOnlyPart(TableView& table, CellPart part)
{
    switch (part) {
    case CellPart::Left:
        return m_contentPrompts.askKeepOnlyLeftPart(&table);
    case CellPart::Middle:
        return m_contentPrompts.askKeepOnlyMiddlePart(&table);
    case CellPart::Right:
        return m_contentPrompts.askKeepOnlyRightPart(&table);
    }
    return false;
}

// ---- Data ----

// A selection of more than one cell chooses between one text and a series first.
bool DataCommands::addCellContents(TableView& table, CellTextChain::Mode mode)
{
    const bool more_than_one_cell = m_workspace.context() & EntireLinesSelected;
    const auto first = more_than_one_cell ? CellTextChain::First::Options : CellTextChain::First::Text;
    return CellTextChain::ask(m_host.promptHost(), mode, first, &table);
}

void DataCommands::trimSelectedCells(TableDocument& document) { document.trimSelectedCells(); }

// The selection is trimmed to the table before the removal's undo step is built; the view
// follows the main cell when it moved.
void DataCommands::removeExtraneousRowsAndColumns(TableView& table)
{
    if (table.document()->keepSelectionWithinTable())
        table.scrollToMainCell(true, false);
    table.document()->removeExtraneousRowsAndCols();
}

bool DataCommands::addOrUpdateIdColumn(TableView& table)
{
    if (table.document()->hasIdColumn()) {
        table.document()->addOrUpdateIdColumn();
        return true;
    }
    return IdColumnPrompt::askFirstValue(m_host.promptHost(), &table);
}
