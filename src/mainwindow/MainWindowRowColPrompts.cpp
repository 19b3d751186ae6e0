#include "mainwindow/MainWindow.h"

#include "core/PromptAnswers.h"
#include "core/References.h"
#include "model/TableLimits.h"
#include "model/TableModel.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <algorithm>
#include <climits>

// The prompts of the row, column and cell commands, each one step that hands its answer to
// one operation of the active table: the count prompts, duplicate-to and fill-with-series, the
// move-to prompts, the reshape prompts and select-to-cell. Typed rows and columns are header
// numbers (column letters name the visible position) and become model indices here.

namespace {

// Whether the selection, copied or moved so that the main cell lands on (row, col) (-1 keeps
// the main cell's own line), keeps the table within its limits: a far target grows the table.
bool selectionFitsAt(const TableModel& model, int row, int col)
{
    const Range main = model.getMainCell();
    RangeVector shape = model.getSelection();
    const qint64 bottom = model.findBottomRow(shape, false) + (row == -1 ? 0 : qint64(row) - main.row1);
    const qint64 right = model.findRightmostCol(shape, false) + (col == -1 ? 0 : qint64(col) - main.col1);
    const qint64 rows = model.rowCountRaw();
    const qint64 cols = model.columnCountRaw();
    return tableGrowthFits(rows, cols, rows + std::max<qint64>(0, bottom + 1 - model.rowCountModel()),
                           cols + std::max<qint64>(0, right + 1 - model.columnCountModel()));
}

} // namespace

int MainWindow::modelRowFromNumber(int number) const
{
    if (!m_activeModel || number == UnsetReference)
        return UnsetReference;
    const int raw = number - m_activeModel->first_row_index;
    if (raw < 0)
        return UnsetReference;
    const int rawCount = m_activeModel->rowCountRaw();
    // Past the data every line is shown, so the model row follows the raw row.
    if (raw >= rawCount)
        return m_activeModel->rowCountModel() + (raw - rawCount);
    return m_activeModel->tableData().modelRowFromRawRow(raw, true);
}

int MainWindow::modelColFromNumber(int number) const
{
    if (!m_activeModel || number == UnsetReference)
        return UnsetReference;
    // Letters name the visible position directly.
    if (m_settings.getBool(SettingId::RepresentColumnsAsLetters))
        return number;
    const int raw = number - m_activeModel->first_col_index;
    if (raw < 0)
        return UnsetReference;
    const int rawCount = m_activeModel->columnCountRaw();
    if (raw >= rawCount)
        return m_activeModel->columnCountModel() + (raw - rawCount);
    return m_activeModel->tableData().modelColFromRawCol(raw, true);
}

bool MainWindow::readCellTarget(const QString& answer, int* row, int* col) const
{
    int rowNumber = UnsetReference;
    int colNumber = UnsetReference;
    parseCellReference(&rowNumber, &colNumber, answer.trimmed(), m_settings.getBool(SettingId::RepresentColumnsAsLetters), true);
    *row = rowNumber == UnsetReference ? -1 : modelRowFromNumber(rowNumber);
    *col = colNumber == UnsetReference ? -1 : modelColFromNumber(colNumber);
    return *row != UnsetReference && *col != UnsetReference;
}

bool MainWindow::runWithLineCount(const QString& answer, Axis axis,
                                  const std::function<void(TableView*, int)>& operation)
{
    const bool rows = axis == Axis::Row;
    bool ok = false;
    const int n = answer.trimmed().toInt(&ok, 10);
    if (!ok || n < 1) {
        showMessage(this, tr("Must be a whole number 1 or greater."));
        return false;
    }
    if (!m_activeTable || !m_activeModel)
        return false;
    std::vector<int> lines;
    if (rows)
        m_activeModel->getSelectedRows(lines, IndexModel);
    else
        m_activeModel->getSelectedCols(lines, IndexModel, false);
    const qint64 added = qint64(n) * qint64(lines.size());
    const qint64 rowCount = m_activeModel->rowCountRaw();
    const qint64 colCount = m_activeModel->columnCountRaw();
    if (!tableGrowthFits(rowCount, colCount, rows ? rowCount + added : rowCount, rows ? colCount : colCount + added)) {
        showMessage(this, tr("The table cannot grow by that many lines."));
        return false;
    }
    closeLauncher();
    operation(m_activeTable, n);
    return true;
}

// ---- Count prompts ----

bool MainWindow::onInsertColsMultipleTimesPrompt()
{
    askText(tr("Number of Cols:"), [this](const QString& answer) { onInsertColsMultipleTimesPromptReceived(answer); });
    return true;
}

bool MainWindow::onInsertColsMultipleTimesPromptReceived(QString num_rows_str)
{
    return runWithLineCount(num_rows_str, Axis::Column, [](TableView* table, int n) { table->insertCols(n, true); });
}

bool MainWindow::onDuplicateRowsMultipleTimesPrompt()
{
    askText(tr("Number of Rows:"), [this](const QString& answer) { onDuplicateRowsMultipleTimesPromptReceived(answer); });
    return true;
}

bool MainWindow::onDuplicateRowsMultipleTimesPromptReceived(QString num_rows_str)
{
    return runWithLineCount(num_rows_str, Axis::Row, [](TableView* table, int n) { table->duplicateRows(false, n); });
}

bool MainWindow::onDuplicateColsMultipleTimesPrompt()
{
    askText(tr("Number of Columns:"),
            [this](const QString& answer) { onDuplicateColsMultipleTimesPromptReceived(answer); });
    return true;
}

bool MainWindow::onDuplicateColsMultipleTimesPromptReceived(QString num_cols_str)
{
    return runWithLineCount(num_cols_str, Axis::Column,
                            [](TableView* table, int n) { table->duplicateCols(false, n); });
}

// ---- Duplicate to, fill with a series ----

bool MainWindow::onDuplicateCellContentsToPrompt()
{
    askText(tr("Duplicate Cell Contents To:"),
            [this](const QString& answer) { onDuplicateCellContentsToPromptReceived(answer); });
    if (m_activeTable)
        m_activeTable->saveScrollPosition();
    return true;
}

bool MainWindow::onDuplicateCellContentsToPromptReceived(QString duplicate_to_string)
{
    closeLauncher();
    int row = -1;
    int col = -1;
    // An answer naming neither a row nor a column (both -1), or one before the table's first
    // line, changes nothing.
    if (!m_activeTable || !readCellTarget(duplicate_to_string, &row, &col))
        return false;
    if (!selectionFitsAt(*m_activeModel, row, col)) {
        showMessage(this, tr("The table cannot grow by that many lines."));
        return false;
    }
    m_activeTable->clearHighlights();
    m_activeTable->duplicateCellContentsTo(row, col);
    m_activeModel->refreshLayout();
    m_activeTable->scrollToMainCell(true, false);
    return true;
}

bool MainWindow::onFillSelectedCellsWithSeriesPrompt()
{
    const QString description = tr("For text, separate with spaces.") +
                                tr("<br>For text that includes spaces, enclose with double quotes.") +
                                tr("<br>For text that includes double quotes, use \\ as an escape character (i.e. \\\")") +
                                tr("<br>For numbers, the first number is the first value. The second number is the interval.");
    askText(
        tr("Fill Selected Cells With Series:"),
        [this](const QString& answer) {
            closeLauncher();
            if (m_activeTable)
                m_activeTable->fillSeries(answer, false, false);
        },
        description);
    return true;
}
