#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include "core/CellBands.h"
#include "model/TableModel.h"
#include "view/TableView.h"

#include <QDateTime>
#include <QRegularExpression>

// The Data commands that change cell contents: case, numbers, dates and times, string
// manipulation and the commands of the "Data" menu itself. Each slot with a path acts on the
// table of that path, each without one on the pane's current table; without a target it
// returns false and changes nothing. The slots neither show messages nor end in-cell editing;
// the operations and the prompts do what is needed.

bool MainWindow::runOnTarget(const QString& filepath, void (TableView::*operation)())
{
    return runOnTable(filepath, [operation](TableView* table) { (table->*operation)(); });
}

bool MainWindow::promptOnTarget(const QString& filepath, bool (MainWindow::*prompt)(TableView*),
                                const std::function<void()>& prepare)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    if (prepare)
        prepare();
    return (this->*prompt)(table);
}

bool MainWindow::promptOnTarget(const QString& filepath, bool (MainWindow::*prompt)())
{
    return commandTarget(filepath) && (this->*prompt)();
}

QDateTime MainWindow::referenceTime() const
{
    return QDateTime::fromMSecsSinceEpoch(m_referenceTimeMs);
}

// ---- Data/Case ----

QUILLGRID_COMMAND(commandUpperCase, runOnTarget(filepath, &TableView::upperCase))
QUILLGRID_COMMAND(commandLowerCase, runOnTarget(filepath, &TableView::lowerCase))
QUILLGRID_COMMAND(commandTitleCase, runOnTarget(filepath, &TableView::titleCase))
QUILLGRID_COMMAND(commandUpperCamelCase, runOnTarget(filepath, &TableView::upperCamelCase))
QUILLGRID_COMMAND(commandLowerCamelCase, runOnTarget(filepath, &TableView::lowerCamelCase))
QUILLGRID_COMMAND(commandUpperSnakeCase, runOnTarget(filepath, &TableView::upperSnakeCase))
QUILLGRID_COMMAND(commandLowerSnakeCase, runOnTarget(filepath, &TableView::lowerSnakeCase))
QUILLGRID_COMMAND(commandConvertToAcronym, runOnTarget(filepath, &TableView::convertToAcronym))

// ---- Data/Numbers ----

QUILLGRID_COMMAND(commandZeroFillWholeNumbers, promptOnTarget(filepath, &MainWindow::onZeroFillWholeNumbers))
QUILLGRID_COMMAND(commandConvertNumberFormat, promptOnTarget(filepath, &MainWindow::onConvertNumberFormatTo))
QUILLGRID_COMMAND(commandRemoveLeadingZeros, runOnTarget(filepath, &TableView::removeLeadingZeros))
QUILLGRID_COMMAND(commandRandomIntegersInSelectedCells, promptOnTarget(filepath, &MainWindow::onRandomNumberIntPrompt))
QUILLGRID_COMMAND(commandRandomDecimalsFloatsInSelectedCells,
                  promptOnTarget(filepath, &MainWindow::onRandomNumberDecimalPrompt))
QUILLGRID_COMMAND(commandSetNumberOfDecimals, promptOnTarget(filepath, &MainWindow::onSetNumDecimals))
QUILLGRID_COMMAND(commandSetNumberFormat, promptOnTarget(filepath, &MainWindow::onSetNumberFormatPrompt))

// ---- Data/Date and Time ----

// The reference time is the moment the command ran, not the moment of the answer.
bool MainWindow::commandConvertDateTimeFormat(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onConvertDateTimeFormatFrom,
                          [this] { m_referenceTimeMs = QDateTime::currentMSecsSinceEpoch(); });
}

bool MainWindow::commandPlaceCurrentDateTimeStampNowInSelectedCells(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onPlaceCurrentDateTimeStamp,
                          [this] { m_referenceTimeMs = QDateTime::currentMSecsSinceEpoch(); });
}

QUILLGRID_COMMAND(commandSetDateOrdering, promptOnTarget(filepath, &MainWindow::onSetDateOrderingPrompt))
QUILLGRID_WITHOUT_PATH(commandConvertDateTimeFormat)
QUILLGRID_WITHOUT_PATH(commandPlaceCurrentDateTimeStampNowInSelectedCells)

// ---- Data/String Manipulation ----

bool MainWindow::selectionHasJoinGroup(const TableView* table, bool by_columns)
{
    // Decided from the selection's bands, not from its cells: a band whose rows hold two
    // cells is a row group of two (a column group when by columns).
    const TableModel* model = table->tableModel();
    if (!model)
        return false;
    for (const CellBand& band : model->selectedCellBands(model->getSelection(), by_columns)) {
        if (band.cols.size() > 1 || (band.cols.size() == 1 && band.cols.front().second > band.cols.front().first))
            return true;
    }
    return false;
}

bool MainWindow::joinCommand(const QString& filepath, bool by_columns, std::optional<bool> move_rest_of_row)
{
    TableView* table = commandTarget(filepath);
    if (!table || !selectionHasJoinGroup(table, by_columns))
        return false;
    if (move_rest_of_row)
        m_moveRestOfRow = *move_rest_of_row;
    return by_columns ? onJoinSelectedCellsVerticallyPrompt(table) : onJoinSelectedCellsHorizontallyPrompt(table);
}

QUILLGRID_COMMAND(commandJoinSelectedCellsHorizontally, joinCommand(filepath, false, false))
QUILLGRID_COMMAND(commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft, joinCommand(filepath, false, true))
QUILLGRID_COMMAND(commandJoinSelectedCellsVertically, joinCommand(filepath, true, std::nullopt))

bool MainWindow::commandSplitSelectedCellsHorizontally(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSplitSelectedCellsHorizontallyPrompt,
                          [this] { m_moveRestOfRow = false; });
}

bool MainWindow::commandSplitSelectedCellsHorizontallyMoveRestOfRowRight(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSplitSelectedCellsHorizontallyPrompt,
                          [this] { m_moveRestOfRow = true; });
}

QUILLGRID_COMMAND(commandSplitSelectedCellsVertically,
                  promptOnTarget(filepath, &MainWindow::onSplitSelectedCellsVerticallyPrompt))
QUILLGRID_COMMAND(commandKeepOnlyLeftPartOfSelectedCells,
                  promptOnTarget(filepath, &MainWindow::onKeepOnlyLeftPartPrompt))
QUILLGRID_COMMAND(commandKeepOnlyMiddlePartOfSelectedCells,
                  promptOnTarget(filepath, &MainWindow::onKeepOnlyMiddlePartPrompt))
QUILLGRID_COMMAND(commandKeepOnlyRightPartOfSelectedCells,
                  promptOnTarget(filepath, &MainWindow::onKeepOnlyRightPartPrompt))
QUILLGRID_WITHOUT_PATH(commandSplitSelectedCellsHorizontally)
QUILLGRID_WITHOUT_PATH(commandSplitSelectedCellsHorizontallyMoveRestOfRowRight)

// ---- Data ----

// Flag 32: the selection is more than one cell.
bool MainWindow::commandPrependCellContents(QString filepath)
{
    return promptOnTarget(filepath, (m_context & EntireLinesSelected)
                                        ? &MainWindow::onPrependCellContentsMultiCellPrompt
                                        : &MainWindow::onPrependCellContentsSingleValuePrompt);
}

bool MainWindow::commandAppendCellContents(QString filepath)
{
    return promptOnTarget(filepath, (m_context & EntireLinesSelected)
                                        ? &MainWindow::onAppendCellContentsMultiCellPrompt
                                        : &MainWindow::onAppendCellContentsSingleValuePrompt);
}

QUILLGRID_COMMAND(commandTrimSelectedCells, runOnTarget(filepath, &TableView::trimSelectedCells))

bool MainWindow::commandRemoveExtraneousRowsAndColumns(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    // The selection is trimmed to the table before the removal's undo step is built.
    if (TableModel* model = table->tableModel()) {
        bool row_moved = false;
        bool col_moved = false;
        model->removeSelectionBeyondLastRow(&row_moved);
        model->removeSelectionBeyondLastCol(&col_moved);
        if (row_moved || col_moved)
            table->scrollToMainCell(true, false);
    }
    table->removeExtraneousRowsAndCols();
    return true;
}

bool MainWindow::commandAddOrUpdateIdColumn(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    static const QRegularExpression idTitle(QStringLiteral("^id$"), QRegularExpression::CaseInsensitiveOption);
    const QStringList titles = table->tableModel() ? table->tableModel()->getHeaderRowValues() : QStringList();
    if (titles.indexOf(idTitle) >= 0) {
        table->addOrUpdateIdColumn();
        return true;
    }
    return onFirstIdValuePrompt(table);
}

QUILLGRID_WITHOUT_PATH(commandPrependCellContents)
QUILLGRID_WITHOUT_PATH(commandAppendCellContents)
QUILLGRID_WITHOUT_PATH(commandRemoveExtraneousRowsAndColumns)
QUILLGRID_WITHOUT_PATH(commandAddOrUpdateIdColumn)
