#include "mainwindow/prompts/RowColPrompts.h"

#include "core/Context.h"
#include "core/References.h"
#include "core/TableLimits.h"
#include "data/TableData.h"
#include "mainwindow/handlers/DataCommandHost.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/PromptLimits.h"
#include "model/TableModel.h"
#include "view/TableView.h"

#include <iterator>
#include <vector>

namespace rowcolprompts {

const char* const kTooLarge = QT_TRANSLATE_NOOP("MainWindow", "The table cannot grow by that many lines.");

struct CountRow
{
    const char* text;
    Axis axis;
    void (*apply)(TableView& table, int n);
};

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

RowColPrompts::RowColPrompts(PromptHost& host, DataCommandHost& window)
    : m_host(host)
    , m_window(window)
{
}

int RowColPrompts::modelRowFromNumber(const TableModel& model, int number) const
{
    if (number == UnsetReference)
        return UnsetReference;
    const int raw = rawFromHeaderIndex(number, model.first_row_index);
    if (raw < 0)
        return UnsetReference;
    const int rawCount = model.rowCountRaw();
    // Past the data every line is shown, so the model row follows the raw row.
    if (raw >= rawCount)
        return model.rowCountModel() + (raw - rawCount);
    return model.tableData().modelRowFromRawRow(raw, true);
}

int RowColPrompts::modelColFromNumber(const TableModel& model, int number) const
{
    if (number == UnsetReference)
        return UnsetReference;
    // Letters name the visible position directly.
    if (m_host.columnsAsLetters())
        return number;
    const int raw = rawFromHeaderIndex(number, model.first_col_index);
    if (raw < 0)
        return UnsetReference;
    const int rawCount = model.columnCountRaw();
    if (raw >= rawCount)
        return model.columnCountModel() + (raw - rawCount);
    return model.tableData().modelColFromRawCol(raw, true);
}

bool RowColPrompts::readCellTarget(const TableModel& model, const QString& answer, int* row, int* col) const
{
    int rowNumber = UnsetReference;
    int colNumber = UnsetReference;
    parseCellReference(&rowNumber, &colNumber, answer.trimmed(), m_host.columnsAsLetters(), true);
    *row = rowNumber == UnsetReference ? -1 : modelRowFromNumber(model, rowNumber);
    *col = colNumber == UnsetReference ? -1 : modelColFromNumber(model, colNumber);
    return *row != UnsetReference && *col != UnsetReference;
}

// ---- Count prompts ----

bool RowColPrompts::askCount(Count count)
{
    PromptChain::Step step;
    step.prompt = tr(rowcolprompts::countRow(count).text);
    return PromptChain::ask(m_host, nullptr, step, [this, count](TableView& table, const QString& answer) {
        onCountAnswer(count, &table, answer);
    });
}

bool RowColPrompts::onCountAnswer(Count count, TableView* table, const QString& answer)
{
    const rowcolprompts::CountRow& row = rowcolprompts::countRow(count);
    const bool rows = row.axis == Axis::Row;
    bool ok = false;
    const int n = answer.trimmed().toInt(&ok, 10);
    if (!ok || n < 1) {
        m_host.showPromptMessage(tr("Must be a whole number 1 or greater."));
        return false;
    }
    TableModel* model = table ? table->tableModel() : nullptr;
    if (!model)
        return false;
    std::vector<int> lines;
    if (rows)
        model->getSelectedRows(lines, IndexModel);
    else
        model->getSelectedCols(lines, IndexModel, false);
    const qint64 added = qint64(n) * qint64(lines.size());
    const qint64 rowCount = model->rowCountRaw();
    const qint64 colCount = model->columnCountRaw();
    if (!tableGrowthFits(rowCount, colCount, rows ? rowCount + added : rowCount, rows ? colCount : colCount + added)) {
        m_host.showPromptMessage(tr(rowcolprompts::kTooLarge));
        return false;
    }
    m_host.closeLauncher();
    row.apply(*table, n);
    return true;
}

// ---- Duplicate to ----

bool RowColPrompts::askDuplicateCellContentsTo()
{
    PromptChain::Step step;
    step.prompt = tr("Duplicate Cell Contents To:");
    step.description = m_window.cellInputInstructions();
    step.feedback = true;
    if (TableView* table = m_host.currentPromptTable())
        table->saveScrollPosition();
    return PromptChain::ask(
        m_host, nullptr, step,
        [this](TableView& table, const QString& answer) { onDuplicateCellContentsToAnswer(&table, answer); },
        [this](const QString& text) { m_window.highlightCellAnswer(text); });
}

bool RowColPrompts::onDuplicateCellContentsToAnswer(TableView* table, const QString& answer)
{
    m_host.closeLauncher();
    return table && table->tableModel() && placeSelection(*table, answer, &TableView::duplicateCellContentsTo);
}

// ---- Move to ----

bool RowColPrompts::onMoveCellContentsToAnswer(TableView* table, const QString& answer)
{
    if (table && table->tableModel())
        placeSelection(*table, answer, &TableView::moveCellContentsTo);
    return true;
}

bool RowColPrompts::placeSelection(TableView& table, const QString& answer, void (TableView::*place)(int, int))
{
    TableModel& model = *table.tableModel();
    table.clearHighlights();
    int row = -1;
    int col = -1;
    if (!readCellTarget(model, answer, &row, &col))
        return false;
    if (!promptlimits::selectionFitsAt(model, row, col)) {
        m_host.showPromptMessage(tr(rowcolprompts::kTooLarge));
        return false;
    }
    (table.*place)(row, col);
    model.refreshLayout();
    table.scrollToMainCell(true, false);
    return true;
}

bool RowColPrompts::onMoveColContentsToAnswer(TableView* table, const QString& answer)
{
    TableModel* model = table ? table->tableModel() : nullptr;
    if (!model)
        return true;
    table->clearColLines();
    const bool letters = m_host.columnsAsLetters();
    int number = UnsetReference;
    parseColumnReference(&number, answer.trimmed(), letters);
    // With numbers a missing column is the first one; with letters it moves nothing.
    if (number == UnsetReference && !letters)
        number = model->first_col_index;
    const int col = modelColFromNumber(*model, number);
    if (col != UnsetReference && col >= 0)
        table->moveColContentsTo(col);
    return true;
}

bool RowColPrompts::onMoveRowContentsToAnswer(TableView* table, const QString& answer)
{
    TableModel* model = table ? table->tableModel() : nullptr;
    if (!model)
        return true;
    table->clearRowLines();
    int number = UnsetReference;
    parseRowReference(&number, answer.trimmed());
    // A missing row is the first one.
    if (number == UnsetReference)
        number = model->first_row_index;
    const int row = modelRowFromNumber(*model, number);
    if (row != UnsetReference && row >= 0)
        table->moveRowContentsTo(row);
    return true;
}
