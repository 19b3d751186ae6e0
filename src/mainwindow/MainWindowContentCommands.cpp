/*
 * Routes content commands to a table: each slot finds its target, then either runs a table
 * operation at once or opens a prompt that runs it after the answer. The slots stay short because
 * the shared helpers take the operation or the prompt as a member pointer. What a prompt must know
 * beyond its table travels in window members, the move-rest-of-row flag and the reference time,
 * which have to be set before the prompt opens. A true result from a prompting command therefore
 * does not mean that cells have changed.
 */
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
    // The member pointer is wrapped in a callable, so that finding the table and reporting a
    // missing one stay in one place for all direct commands.
    return runOnTable(filepath, [operation](TableView* table) { (table->*operation)(); });
}

// For prompts that take their table. The order is fixed: find the target, prepare, then open the
// prompt. Preparing earlier would change window state for a command that has no target, and
// preparing later would let the prompt start with old values.
bool MainWindow::promptOnTarget(const QString& filepath, bool (MainWindow::*prompt)(TableView*),
                                const std::function<void()>& prepare)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    // An empty function tests as false, so commands with nothing to prepare leave the argument
    // out.
    if (prepare)
        prepare();
    return (this->*prompt)(table);
}

// For prompts without a table parameter. The target is only tested for existence, and the prompt
// is not opened when there is none. The compiler picks between the two overloads by the type of
// the prompt's member pointer.
bool MainWindow::promptOnTarget(const QString& filepath, bool (MainWindow::*prompt)())
{
    return commandTarget(filepath) && (this->*prompt)();
}

QDateTime MainWindow::referenceTime() const
{
    // Turns the stored milliseconds into a date and time in the local time zone.
    return QDateTime::fromMSecsSinceEpoch(m_referenceTimeMs);
}

// ---- Data/Case ----

bool MainWindow::commandUpperCase(QString filepath) { return runOnTarget(filepath, &TableView::upperCase); }
bool MainWindow::commandLowerCase(QString filepath) { return runOnTarget(filepath, &TableView::lowerCase); }
bool MainWindow::commandTitleCase(QString filepath) { return runOnTarget(filepath, &TableView::titleCase); }
bool MainWindow::commandUpperCamelCase(QString filepath) { return runOnTarget(filepath, &TableView::upperCamelCase); }
bool MainWindow::commandLowerCamelCase(QString filepath) { return runOnTarget(filepath, &TableView::lowerCamelCase); }
bool MainWindow::commandUpperSnakeCase(QString filepath) { return runOnTarget(filepath, &TableView::upperSnakeCase); }
bool MainWindow::commandLowerSnakeCase(QString filepath) { return runOnTarget(filepath, &TableView::lowerSnakeCase); }
bool MainWindow::commandConvertToAcronym(QString filepath)
{
    return runOnTarget(filepath, &TableView::convertToAcronym);
}

// Defines the forms without a path. The slot declarations include such a form for every command,
// so a command added above needs its line here too.
QUILLGRID_WITHOUT_PATH(commandUpperCase)
QUILLGRID_WITHOUT_PATH(commandLowerCase)
QUILLGRID_WITHOUT_PATH(commandTitleCase)
QUILLGRID_WITHOUT_PATH(commandUpperCamelCase)
QUILLGRID_WITHOUT_PATH(commandLowerCamelCase)
QUILLGRID_WITHOUT_PATH(commandUpperSnakeCase)
QUILLGRID_WITHOUT_PATH(commandLowerSnakeCase)
QUILLGRID_WITHOUT_PATH(commandConvertToAcronym)

// ---- Data/Numbers ----

bool MainWindow::commandZeroFillWholeNumbers(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onZeroFillWholeNumbers);
}

bool MainWindow::commandConvertNumberFormat(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onConvertNumberFormatTo);
}

bool MainWindow::commandRemoveLeadingZeros(QString filepath)
{
    // Needs no answer from the user, so it runs directly while its neighbours open prompts.
    return runOnTarget(filepath, &TableView::removeLeadingZeros);
}

bool MainWindow::commandRandomIntegersInSelectedCells(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onRandomNumberIntPrompt);
}

bool MainWindow::commandRandomDecimalsFloatsInSelectedCells(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onRandomNumberDecimalPrompt);
}

bool MainWindow::commandSetNumberOfDecimals(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSetNumDecimals);
}

bool MainWindow::commandSetNumberFormat(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSetNumberFormatPrompt);
}

QUILLGRID_WITHOUT_PATH(commandZeroFillWholeNumbers)
QUILLGRID_WITHOUT_PATH(commandConvertNumberFormat)
QUILLGRID_WITHOUT_PATH(commandRemoveLeadingZeros)
QUILLGRID_WITHOUT_PATH(commandRandomIntegersInSelectedCells)
QUILLGRID_WITHOUT_PATH(commandRandomDecimalsFloatsInSelectedCells)
QUILLGRID_WITHOUT_PATH(commandSetNumberOfDecimals)
QUILLGRID_WITHOUT_PATH(commandSetNumberFormat)

// ---- Data/Date and Time ----

// The reference time is the moment the command ran, not the moment of the answer.
bool MainWindow::commandConvertDateTimeFormat(QString filepath)
{
    // The time is taken in the prepare step, so a command without a target leaves the earlier
    // reference time untouched.
    return promptOnTarget(filepath, &MainWindow::onConvertDateTimeFormatFrom,
                          [this] { m_referenceTimeMs = QDateTime::currentMSecsSinceEpoch(); });
}

bool MainWindow::commandPlaceCurrentDateTimeStampNowInSelectedCells(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onPlaceCurrentDateTimeStamp,
                          [this] { m_referenceTimeMs = QDateTime::currentMSecsSinceEpoch(); });
}

bool MainWindow::commandSetDateOrdering(QString filepath)
{
    // Does not prepare anything, so the stored reference time stays as it was.
    return promptOnTarget(filepath, &MainWindow::onSetDateOrderingPrompt);
}

QUILLGRID_WITHOUT_PATH(commandConvertDateTimeFormat)
QUILLGRID_WITHOUT_PATH(commandPlaceCurrentDateTimeStampNowInSelectedCells)
QUILLGRID_WITHOUT_PATH(commandSetDateOrdering)

// ---- Data/String Manipulation ----

bool MainWindow::selectionHasJoinGroup(const TableView* table, bool by_columns)
{
    // Decided from the selection's bands, not from its cells: a band whose rows hold two
    // cells is a row group of two (a column group when by columns).
    const TableModel* model = table->tableModel();
    // A table without a model has no group to join, so the join command ends without opening a
    // prompt.
    if (!model)
        return false;
    // One suitable band is enough for the command to go ahead; a selection that yields no bands
    // gives false.
    for (const CellBand& band : model->selectedCellBands(model->getSelection(), by_columns)) {
        // Each entry is a first and last position. Two entries already mean two cells, while a
        // single entry counts only when its last lies beyond its first: (2, 2) is one cell, (2, 3)
        // is two.
        if (band.cols.size() > 1 || (band.cols.size() == 1 && band.cols.front().second > band.cols.front().first))
            return true;
    }
    return false;
}

// Common path of the three join commands. The selection is tested before the flag is written, so a
// refused command changes nothing and opens no prompt.
bool MainWindow::joinCommand(const QString& filepath, bool by_columns, std::optional<bool> move_rest_of_row)
{
    TableView* table = commandTarget(filepath);
    if (!table || !selectionHasJoinGroup(table, by_columns))
        return false;
    // Written even when the value is false: the horizontal prompt clears the flag only once it is
    // answered, so a prompt closed without an answer can leave true behind. Without a value the
    // flag is left alone.
    if (move_rest_of_row)
        m_moveRestOfRow = *move_rest_of_row;
    return by_columns ? onJoinSelectedCellsVerticallyPrompt(table) : onJoinSelectedCellsHorizontallyPrompt(table);
}

bool MainWindow::commandJoinSelectedCellsHorizontally(QString filepath)
{
    // Passes an explicit false rather than no value, to override a flag left set by an earlier
    // command.
    return joinCommand(filepath, false, false);
}

bool MainWindow::commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft(QString filepath)
{
    return joinCommand(filepath, false, true);
}

bool MainWindow::commandJoinSelectedCellsVertically(QString filepath)
{
    // The vertical prompt does not read the flag, so no value is given.
    return joinCommand(filepath, true, std::nullopt);
}

bool MainWindow::commandSplitSelectedCellsHorizontally(QString filepath)
{
    // Both horizontal split commands open the same prompt and differ only in this flag, so each
    // sets it explicitly instead of relying on its last value.
    return promptOnTarget(filepath, &MainWindow::onSplitSelectedCellsHorizontallyPrompt,
                          [this] { m_moveRestOfRow = false; });
}

bool MainWindow::commandSplitSelectedCellsHorizontallyMoveRestOfRowRight(QString filepath)
{
    // The counterpart of the command above, with the flag set to true before the shared prompt
    // opens.
    return promptOnTarget(filepath, &MainWindow::onSplitSelectedCellsHorizontallyPrompt,
                          [this] { m_moveRestOfRow = true; });
}

bool MainWindow::commandSplitSelectedCellsVertically(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onSplitSelectedCellsVerticallyPrompt);
}

bool MainWindow::commandKeepOnlyLeftPartOfSelectedCells(QString filepath)
{
    // The three keep-part commands need no preparation. Their prompts check the answer themselves
    // and open again when it is refused.
    return promptOnTarget(filepath, &MainWindow::onKeepOnlyLeftPartPrompt);
}

bool MainWindow::commandKeepOnlyMiddlePartOfSelectedCells(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onKeepOnlyMiddlePartPrompt);
}

bool MainWindow::commandKeepOnlyRightPartOfSelectedCells(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onKeepOnlyRightPartPrompt);
}

QUILLGRID_WITHOUT_PATH(commandJoinSelectedCellsHorizontally)
QUILLGRID_WITHOUT_PATH(commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft)
QUILLGRID_WITHOUT_PATH(commandJoinSelectedCellsVertically)
QUILLGRID_WITHOUT_PATH(commandSplitSelectedCellsHorizontally)
QUILLGRID_WITHOUT_PATH(commandSplitSelectedCellsHorizontallyMoveRestOfRowRight)
QUILLGRID_WITHOUT_PATH(commandSplitSelectedCellsVertically)
QUILLGRID_WITHOUT_PATH(commandKeepOnlyLeftPartOfSelectedCells)
QUILLGRID_WITHOUT_PATH(commandKeepOnlyMiddlePartOfSelectedCells)
QUILLGRID_WITHOUT_PATH(commandKeepOnlyRightPartOfSelectedCells)

// ---- Data ----

// Flag 32: the selection is more than one cell.
bool MainWindow::commandPrependCellContents(QString filepath)
{
    // The choice between the two prompts is made when the command runs, so a selection changed
    // while the prompt is open does not switch to the other one.
    return promptOnTarget(filepath, (m_context & EntireLinesSelected)
                                        ? &MainWindow::onPrependCellContentsMultiCellPrompt
                                        : &MainWindow::onPrependCellContentsSingleValuePrompt);
}

bool MainWindow::commandAppendCellContents(QString filepath)
{
    // Chosen by the same flag as for prepending, so the two commands must be kept in step.
    return promptOnTarget(filepath, (m_context & EntireLinesSelected)
                                        ? &MainWindow::onAppendCellContentsMultiCellPrompt
                                        : &MainWindow::onAppendCellContentsSingleValuePrompt);
}

bool MainWindow::commandTrimSelectedCells(QString filepath)
{
    return runOnTarget(filepath, &TableView::trimSelectedCells);
}

bool MainWindow::commandRemoveExtraneousRowsAndColumns(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    // The selection is trimmed to the table before the removal's undo step is built.
    if (TableModel* model = table->tableModel()) {
        // Both start as false and are handed to the model to be set. The table scrolls to the main
        // cell if either one is set, so a change in one direction is enough.
        bool row_moved = false;
        bool col_moved = false;
        model->removeSelectionBeyondLastRow(&row_moved);
        model->removeSelectionBeyondLastCol(&col_moved);
        if (row_moved || col_moved)
            table->scrollToMainCell(true, false);
    }
    // Runs whether or not the selection was changed, and the command reports true even if there
    // was nothing to remove.
    table->removeExtraneousRowsAndCols();
    return true;
}

// With an id column present the operation can run at once; otherwise the user is first asked for
// the value to start from.
bool MainWindow::commandAddOrUpdateIdColumn(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    // The whole title must match, in upper or lower case: "ID" and "Id" do, "id2" and "order id"
    // do not. It is static so that the pattern is built only once.
    static const QRegularExpression idTitle(QStringLiteral("^id$"), QRegularExpression::CaseInsensitiveOption);
    // A table without a model gives an empty list, and so takes the path with the prompt.
    const QStringList titles = table->tableModel() ? table->tableModel()->getHeaderRowValues() : QStringList();
    // The search gives the position of the first matching title or -1, so a match in the very
    // first column, position 0, counts as well.
    if (titles.indexOf(idTitle) >= 0) {
        table->addOrUpdateIdColumn();
        return true;
    }
    return onFirstIdValuePrompt(table);
}

QUILLGRID_WITHOUT_PATH(commandPrependCellContents)
QUILLGRID_WITHOUT_PATH(commandAppendCellContents)
QUILLGRID_WITHOUT_PATH(commandTrimSelectedCells)
QUILLGRID_WITHOUT_PATH(commandRemoveExtraneousRowsAndColumns)
QUILLGRID_WITHOUT_PATH(commandAddOrUpdateIdColumn)
