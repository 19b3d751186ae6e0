/*
 * Turns typed counts and typed places into operations on a table. Count answers go through one
 * table of rows that pairs each prompt text with its axis and operation, and are checked against
 * the table's growth limit before anything runs. Typed places are parsed as header references,
 * converted to model indices by the two number methods, and then handed to the table. The ask
 * methods open a prompt whose answer comes back to the matching answer method; the active-table
 * variants feed the same methods from the workspace.
 */
#include "mainwindow/prompts/RowColPrompts.h"

#include "core/Context.h"
#include "core/References.h"
#include "core/TableLimits.h"
#include "document/TableDocument.h"
#include "mainwindow/prompts/PromptHighlights.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/workspace/Workspace.h"
#include "view/TableView.h"

#include <iterator>
#include <vector>

namespace rowcolprompts {

const char* const kTooLarge = QT_TRANSLATE_NOOP("MainWindow", "The table cannot grow by that many lines.");

// What sets one count prompt apart from another. The axis decides which selected lines are counted
// and in which direction the growth is checked.
struct CountRow
{
    const char* text;
    Axis axis;
    void (*apply)(TableView& table, int n);
};

// The enum's value is the index, so these rows must stay in the order of Count. The static_assert
// notices a missing or extra row, but not two that changed places.
const CountRow& countRow(RowColPrompts::Count count)
{
    static const CountRow rows[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Rows:"), Axis::Row,
         [](TableView& table, int n) { table.insertRows(n, true); }},
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Cols:"), Axis::Column,
         [](TableView& table, int n) { table.insertCols(n, true); }},
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Rows:"), Axis::Row,
         [](TableView& table, int n) { table.duplicateRows(false, n); }},
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Columns:"), Axis::Column,
         [](TableView& table, int n) { table.duplicateCols(false, n); }},
    };
    static_assert(std::size(rows) == 4);
    return rows[int(count)];
}

} // namespace rowcolprompts

RowColPrompts::RowColPrompts(PromptHost& host, PromptHighlights& highlights, const Workspace& workspace)
    : m_host(host)
    , m_highlights(highlights)
    , m_workspace(workspace)
{
}

// Goes from header number to raw row to model row, because the model can hold fewer rows than the
// data. With 100 raw rows of which 40 are in the model, raw row 102 becomes 40 + (102 - 100) = 42.
int RowColPrompts::modelRowFromNumber(const TableDocument& document, int number) const
{
    if (number == UnsetReference)
        return UnsetReference;
    const int raw = rawFromHeaderIndex(number, document.firstRowIndex());
    if (raw < 0)
        return UnsetReference;
    const int rawCount = document.rowCountRaw();
    // Past the data every line is shown, so the model row follows the raw row.
    if (raw >= rawCount)
        return document.rowCountModel() + (raw - rawCount);
    return document.modelRowFromRawRow(raw, true);
}

// Works as for rows when the header shows numbers. With letters the number already is a model
// position, so it is returned without a conversion or a check against the first column.
int RowColPrompts::modelColFromNumber(const TableDocument& document, int number) const
{
    if (number == UnsetReference)
        return UnsetReference;
    // Letters name the visible position directly.
    if (m_host.columnsAsLetters())
        return number;
    const int raw = rawFromHeaderIndex(number, document.firstColIndex());
    if (raw < 0)
        return UnsetReference;
    const int rawCount = document.columnCountRaw();
    if (raw >= rawCount)
        return document.columnCountModel() + (raw - rawCount);
    return document.modelColFromRawCol(raw, true);
}

// Two markers are kept apart here: -1 says that the answer left this part out, which is accepted,
// while UnsetReference coming back from a conversion says that the typed line lies before the
// first one, which rejects the whole answer.
bool RowColPrompts::readCellTarget(const TableDocument& document, const QString& answer, int* row, int* col) const
{
    int rowNumber = UnsetReference;
    int colNumber = UnsetReference;
    parseCellReference(&rowNumber, &colNumber, answer.trimmed(), m_host.columnsAsLetters(), true);
    *row = rowNumber == UnsetReference ? -1 : modelRowFromNumber(document, rowNumber);
    *col = colNumber == UnsetReference ? -1 : modelColFromNumber(document, colNumber);
    return *row != UnsetReference && *col != UnsetReference;
}

// ---- Count prompts ----

bool RowColPrompts::askCount(Count count)
{
    PromptChain::Step step;
    step.prompt = tr(rowcolprompts::countRow(count).text);
    step.again = [this, count] { askCount(count); };
    return PromptChain::ask(m_host, nullptr, step, [this, count](TableView& table, const QString& answer) {
        onCountAnswer(count, &table, answer);
    });
}

bool RowColPrompts::onCountAnswer(Count count, TableView* table, const QString& answer)
{
    const rowcolprompts::CountRow& row = rowcolprompts::countRow(count);
    const bool rows = row.axis == Axis::Row;
    bool ok = false;
    // The conversion fails for empty text, for decimals and for numbers beyond an int, so all of
    // these get the same message as 0 or a negative count.
    const int n = answer.trimmed().toInt(&ok, 10);
    if (!ok || n < 1) {
        m_host.showPromptMessage(tr("Must be a whole number 1 or greater."));
        return false;
    }
    const TableDocument* document = table ? table->document() : nullptr;
    if (!document)
        return false;
    const std::vector<int> lines = rows ? document->selectedModelRows() : document->selectedModelCols(false);
    // The count applies per selected line: 5 typed with 3 rows selected is checked as 15 added
    // rows. The product is taken in 64 bits because two ints can overflow one.
    const qint64 added = qint64(n) * qint64(lines.size());
    if (!document->growthFits(rows ? added : 0, rows ? 0 : added)) {
        m_host.showPromptMessage(tr(rowcolprompts::kTooLarge));
        return false;
    }
    // Closed only after every check has passed, so a refused count leaves the launcher open for
    // another try.
    m_host.closeLauncher();
    row.apply(*table, n);
    return true;
}

bool RowColPrompts::onActiveTableCountAnswer(Count count, const QString& answer)
{
    return onCountAnswer(count, m_workspace.activeTable(), answer);
}

// ---- Duplicate to ----

bool RowColPrompts::askDuplicateCellContentsTo()
{
    PromptChain::Step step;
    step.prompt = tr("Duplicate Cell Contents To:");
    step.again = [this] { askDuplicateCellContentsTo(); };
    step.description = m_highlights.getCellInputInstructions();
    step.feedback = true;
    // Saved before the prompt opens, since from then on each typed text runs the highlight preview
    // on the table.
    if (TableView* table = m_host.currentPromptTable())
        table->saveScrollPosition();
    return PromptChain::ask(
        m_host, nullptr, step,
        [this](TableView& table, const QString& answer) { onDuplicateCellContentsToAnswer(&table, answer); },
        [this](const QString& text) { m_highlights.highlightRangeFromUserResponse(text); });
}

// Unlike a refused count, a refused place does not keep the launcher open: it closes before the
// answer is read.
bool RowColPrompts::onDuplicateCellContentsToAnswer(TableView* table, const QString& answer)
{
    m_host.closeLauncher();
    return table && table->document() && placeSelection(*table, answer, &TableView::duplicateCellContentsTo);
}

bool RowColPrompts::onActiveTableDuplicateCellContentsToAnswer(const QString& answer)
{
    return onDuplicateCellContentsToAnswer(m_workspace.activeTable(), answer);
}

// ---- Move to ----

bool RowColPrompts::onMoveCellContentsToAnswer(TableView* table, const QString& answer)
{
    // The result of placeSelection is dropped: the answer counts as handled even when nothing
    // moved.
    if (table && table->document())
        placeSelection(*table, answer, &TableView::moveCellContentsTo);
    return true;
}

// Duplicating and moving differ only in the member function passed as place; reading the answer,
// the limit check and the scrolling are shared.
bool RowColPrompts::placeSelection(TableView& table, const QString& answer, void (TableView::*place)(int, int))
{
    const TableDocument& document = *table.document();
    // Done before the answer is read, so the preview's highlights go away even when the answer is
    // rejected.
    table.clearHighlights();
    int row = -1;
    int col = -1;
    if (!readCellTarget(document, answer, &row, &col))
        return false;
    if (!document.selectionFitsAt(row, col)) {
        m_host.showPromptMessage(tr(rowcolprompts::kTooLarge));
        return false;
    }
    (table.*place)(row, col);
    // The grid grows to the selection's new place.
    table.enforceTableSize();
    // Scrolling comes after the resize, so that a main cell placed beyond the old grid already has
    // a position to scroll to.
    table.scrollToMainCell(true, false);
    return true;
}

bool RowColPrompts::onMoveColContentsToAnswer(TableView* table, const QString& answer)
{
    const TableDocument* document = table ? table->document() : nullptr;
    if (!document)
        return true;
    table->clearColLines();
    const bool letters = m_host.columnsAsLetters();
    int number = UnsetReference;
    parseColumnReference(&number, answer.trimmed(), letters);
    // With numbers a missing column is the first one; with letters it moves nothing.
    if (number == UnsetReference && !letters)
        number = document->firstColIndex();
    // A missing column under letters reaches this call as UnsetReference and comes back unchanged,
    // which the test below then rejects.
    const int col = modelColFromNumber(*document, number);
    if (col != UnsetReference && col >= 0)
        table->moveColContentsTo(col);
    return true;
}

bool RowColPrompts::onMoveRowContentsToAnswer(TableView* table, const QString& answer)
{
    const TableDocument* document = table ? table->document() : nullptr;
    if (!document)
        return true;
    // The line markers are cleared before parsing, so they disappear whether or not the answer
    // leads to a move.
    table->clearRowLines();
    int number = UnsetReference;
    parseRowReference(&number, answer.trimmed());
    // A missing row is the first one.
    if (number == UnsetReference)
        number = document->firstRowIndex();
    const int row = modelRowFromNumber(*document, number);
    if (row != UnsetReference && row >= 0)
        table->moveRowContentsTo(row);
    return true;
}
