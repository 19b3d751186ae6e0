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

// The lines needed along one axis to lay out cells with other lines along the other.
int reshapeLineCount(int cells, int other)
{
    return int((qint64(cells) + other - 1) / other);
}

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

bool MainWindow::onInsertRowsMultipleTimesPromptReceived(QString num_rows_str)
{
    return runWithLineCount(num_rows_str, Axis::Row, [](TableView* table, int n) { table->insertRows(n, true); });
}

bool MainWindow::onInsertColsMultipleTimesPromptReceived(QString num_rows_str)
{
    return runWithLineCount(num_rows_str, Axis::Column, [](TableView* table, int n) { table->insertCols(n, true); });
}

bool MainWindow::onDuplicateRowsMultipleTimesPromptReceived(QString num_rows_str)
{
    return runWithLineCount(num_rows_str, Axis::Row, [](TableView* table, int n) { table->duplicateRows(false, n); });
}

bool MainWindow::onDuplicateColsMultipleTimesPromptReceived(QString num_cols_str)
{
    return runWithLineCount(num_cols_str, Axis::Column,
                            [](TableView* table, int n) { table->duplicateCols(false, n); });
}

// ---- Duplicate to, fill with a series ----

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

// ---- Move to a cell, above a row, left of a column ----

bool MainWindow::onMoveCellContentsToPrompt()
{
    askText(tr("Move to Cell:"), [this](const QString& answer) {
        closeLauncher();
        int row = -1;
        int col = -1;
        if (!m_activeTable || !readCellTarget(answer, &row, &col))
            return;
        if (!selectionFitsAt(*m_activeModel, row, col)) {
            showMessage(this, tr("The table cannot grow by that many lines."));
            return;
        }
        m_activeTable->moveCellContentsTo(row, col);
    });
    return true;
}

bool MainWindow::onMoveRowContentsToPrompt()
{
    askText(tr("Move Above Row:"), [this](const QString& answer) {
        closeLauncher();
        int number = UnsetReference;
        parseRowReference(&number, answer.trimmed());
        const int row = modelRowFromNumber(number);
        if (m_activeTable && row != UnsetReference)
            m_activeTable->moveRowContentsTo(row);
    });
    return true;
}

bool MainWindow::onMoveColContentsToPrompt()
{
    askText(tr("Move to the Left of Column:"), [this](const QString& answer) {
        closeLauncher();
        int number = UnsetReference;
        parseColumnReference(&number, answer.trimmed(), m_settings.getBool(SettingId::RepresentColumnsAsLetters));
        const int col = modelColFromNumber(number);
        if (m_activeTable && col != UnsetReference)
            m_activeTable->moveColContentsTo(col);
    });
    return true;
}

// ---- Reshape: lines along one axis, or along the other, from which the first follows ----

bool MainWindow::onReshapeSelectedCellsRowWisePrompt()
{
    askText(
        tr("Number of Columns (or Rows - See Examples Below):"),
        [this](const QString& answer) {
            int rows = UnsetReference;
            int cols = UnsetReference;
            parseReshapeRowsText(&rows, &cols, answer.trimmed().toLower());
            if (cols < 1 && rows >= 1 && m_activeModel)
                cols = reshapeLineCount(std::max(m_activeModel->numSelectedCells(), 1), rows);
            if (cols < 1) {
                showMessage(this, tr("Must be a whole number 1 or greater."));
                return;
            }
            closeLauncher();
            if (m_activeTable)
                m_activeTable->reshapeSelectedCellsRowWise(cols);
        },
        tr("Examples:<br>4 or 4 columns: four cells in each row<br>4 rows: four rows, as many columns as needed"));
    return true;
}

bool MainWindow::onReshapeSelectedCellsColumnWisePrompt()
{
    askText(
        tr("Number of Rows (or Columns - See Examples Below):"),
        [this](const QString& answer) {
            int rows = UnsetReference;
            int cols = UnsetReference;
            parseReshapeColumnsText(&rows, &cols, answer.trimmed().toLower());
            if (rows < 1 && cols >= 1 && m_activeModel)
                rows = reshapeLineCount(std::max(m_activeModel->numSelectedCells(), 1), cols);
            if (rows < 1) {
                showMessage(this, tr("Must be a whole number 1 or greater."));
                return;
            }
            closeLauncher();
            if (m_activeTable)
                m_activeTable->reshapeSelectedCellsColWise(rows);
        },
        tr("Examples:<br>4 or 4 rows: four cells in each column<br>4 columns: four columns, as many rows as needed"));
    return true;
}

// ---- Select to a cell ----

bool MainWindow::onSelectFromMainCellToPrompt()
{
    askText(tr("Select to Cell:"), [this](const QString& answer) {
        closeLauncher();
        int row = -1;
        int col = -1;
        if (!m_activeTable || !readCellTarget(answer, &row, &col))
            return;
        m_activeTable->selectFromMainCellTo(row, col);
        m_activeTable->scrollToMainCell(true, false);
    });
    return true;
}
