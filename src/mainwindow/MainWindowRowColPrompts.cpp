/*
 * Turns typed prompt answers into counts or model positions, checks that the table can take the
 * result, and then runs the operation. The four count prompts share runWithLineCount, which closes
 * the prompt only once the answer has passed its checks. The duplicate-to prompt goes through
 * readCellTarget and the two number converters, and closes first. A refused answer makes the slot
 * return false.
 */
#include "mainwindow/MainWindow.h"

#include "core/PromptAnswers.h"
#include "core/References.h"
#include "mainwindow/prompts/PromptLimits.h"
#include "model/TableLimits.h"
#include "model/TableModel.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <algorithm>
#include <climits>

// The answers of the row, column and cell prompts, each handed to one operation of the active
// table: the counts and duplicate-to. Typed rows and columns are header numbers (column
// letters name the visible position) and become model indices here.

int MainWindow::modelRowFromNumber(int number) const
{
    if (!m_activeModel || number == UnsetReference)
        return UnsetReference;
    const int raw = rawFromHeaderIndex(number, m_activeModel->first_row_index);
    if (raw < 0)
        return UnsetReference;
    // Raw counts include lines that the model leaves out. With 100 raw rows of which 80 are in the
    // model, raw row 102 lies 2 past the first row after the data and becomes model row 80 + 2 =
    // 82.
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
    // Only typed numbers get here, so first_col_index never shifts a column given in letters.
    const int raw = rawFromHeaderIndex(number, m_activeModel->first_col_index);
    if (raw < 0)
        return UnsetReference;
    const int rawCount = m_activeModel->columnCountRaw();
    if (raw >= rawCount)
        return m_activeModel->columnCountModel() + (raw - rawCount);
    return m_activeModel->tableData().modelColFromRawCol(raw, true);
}

bool MainWindow::readCellTarget(const QString& answer, int* row, int* col) const
{
    // Both start unset, so a part that parsing does not fill in becomes -1 below. A part that is
    // named but has no line behind it becomes UnsetReference instead, which makes the result
    // false; row and col are written either way.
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
    // Base 10 whole numbers only: " 3 " gives 3, while an empty answer, "2.5" and a value too
    // large for an int all clear ok.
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
    // Each selected line brings n new ones: 3 selected rows and an answer of 4 add 12. Both
    // factors are widened before multiplying, so a huge answer cannot overflow int and slip past
    // the growth check.
    const qint64 added = qint64(n) * qint64(lines.size());
    const qint64 rowCount = m_activeModel->rowCountRaw();
    const qint64 colCount = m_activeModel->columnCountRaw();
    if (!tableGrowthFits(rowCount, colCount, rows ? rowCount + added : rowCount, rows ? colCount : colCount + added)) {
        showMessage(this, tr("The table cannot grow by that many lines."));
        return false;
    }
    // closeLauncher also clears the active table's highlights and its row and column lines, so it
    // comes before the operation, whose own marks it would otherwise wipe.
    closeLauncher();
    // The operation receives n as typed, not the total that was checked above.
    operation(m_activeTable, n);
    return true;
}

// ---- Count prompts ----

bool MainWindow::onInsertRowsMultipleTimesPromptReceived(QString num_rows_str)
{
    // The same call as commandInsertRowsBefore, with n in place of 1.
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
    if (!promptlimits::selectionFitsAt(*m_activeModel, row, col)) {
        showMessage(this, tr("The table cannot grow by that many lines."));
        return false;
    }
    m_activeTable->clearHighlights();
    m_activeTable->duplicateCellContentsTo(row, col);
    // The copy may have enlarged the table, so the layout is refreshed before scrolling.
    m_activeModel->refreshLayout();
    m_activeTable->scrollToMainCell(true, false);
    return true;
}
