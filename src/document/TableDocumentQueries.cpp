// What the commands above the view read of the table: each answer is the model's.

#include "document/TableDocument.h"

#include "core/TableLimits.h"
#include "data/TableData.h"
#include "model/TableModel.h"

#include <algorithm>

// The model is used unchecked here and in the other queries, so one must be set before they are
// called. The exceptions are selection() and mainCell(), which then answer with empty defaults.
int TableDocument::rowCountRaw() const
{
    return m_model->rowCountRaw();
}

int TableDocument::columnCountRaw() const
{
    return m_model->columnCountRaw();
}

int TableDocument::rowCountModel() const
{
    return m_model->rowCountModel();
}

int TableDocument::columnCountModel() const
{
    return m_model->columnCountModel();
}

int TableDocument::firstRowIndex() const
{
    return m_model->first_row_index;
}

int TableDocument::firstColIndex() const
{
    return m_model->first_col_index;
}

int TableDocument::rawColFromModelCol(int model_col) const
{
    return m_model->tableData().rawColFromModelCol(model_col);
}

int TableDocument::modelRowFromRawRow(int raw_row, bool nearest_if_hidden) const
{
    return m_model->tableData().modelRowFromRawRow(raw_row, nearest_if_hidden);
}

int TableDocument::modelColFromRawCol(int raw_col, bool nearest_if_hidden) const
{
    return m_model->tableData().modelColFromRawCol(raw_col, nearest_if_hidden);
}

std::vector<int> TableDocument::colsHeaderToModel(std::vector<int> cols) const
{
    return m_model->colsHeaderToModel(std::move(cols));
}

Range TableDocument::rangeHeaderToRaw(Range range) const
{
    return m_model->rangeHeaderToRaw(std::move(range));
}

Range TableDocument::rangeRawToHeader(Range range) const
{
    return m_model->rangeRawToHeader(std::move(range));
}

Range TableDocument::rangeToHeader(Range range) const
{
    return m_model->rangeToHeader(std::move(range));
}

RangeVector TableDocument::selection() const
{
    return m_model ? m_model->getSelection() : RangeVector();
}

Range TableDocument::mainCell() const
{
    return m_model ? m_model->getMainCell() : Range();
}

int TableDocument::selectedCellCount() const
{
    return m_model->numSelectedCells();
}

std::vector<int> TableDocument::selectedModelRows() const
{
    std::vector<int> rows;
    m_model->getSelectedRows(rows, IndexModel);
    return rows;
}

// The flag is handed straight to the model; selectedRawLines asks the same question with false.
std::vector<int> TableDocument::selectedModelCols(bool include_pending_block) const
{
    std::vector<int> cols;
    m_model->getSelectedCols(cols, IndexModel, include_pending_block);
    return cols;
}

std::vector<FilterData> TableDocument::filters() const
{
    return m_model->getFilters();
}

bool TableDocument::isBusy() const
{
    return m_model->isBusy();
}

QStringList TableDocument::columnLabels() const
{
    return m_model->getColumnLabels();
}

QStringList TableDocument::headerRowValues() const
{
    return m_model->getHeaderRowValues();
}

NumberFormatType TableDocument::numberFormat() const
{
    return m_model->number_format;
}

// The answers come back through the three references, which the model receives directly.
void TableDocument::detectDateTimeFormats(int& kind, QString& example, QString& format) const
{
    m_model->detectDateTimeFormats(kind, example, format);
}

// Measured on the raw counts, so hidden lines count towards the limits too. The sums are in 64
// bits, so a large growth on top of an int count cannot overflow before it is compared.
bool TableDocument::growthFits(qint64 added_rows, qint64 added_cols) const
{
    const qint64 rows = m_model->rowCountRaw();
    const qint64 cols = m_model->columnCountRaw();
    return tableGrowthFits(rows, cols, rows + added_rows, cols + added_cols);
}

// bottom and right are the zero-based last row and column of the block. With 10 model rows, a
// bottom of 11 needs 11 + 1 - 10 = 2 new rows; a bottom of 7 gives -2, which counts as 0.
bool TableDocument::blockFits(qint64 bottom, qint64 right) const
{
    // Past the shown lines every added line is a new raw line.
    return growthFits(std::max<qint64>(0, bottom + 1 - m_model->rowCountModel()),
                      std::max<qint64>(0, right + 1 - m_model->columnCountModel()));
}

// Tests the place to which duplicateCellContentsTo would move the selection: the same offset from
// the main cell, with -1 keeping an axis in place. Rows 2 to 4 with the main cell in row 2 and a
// target row of 9 end at 4 + (9 - 2) = 11.
bool TableDocument::selectionFitsAt(int row, int col) const
{
    const Range main = m_model->getMainCell();
    RangeVector shape = m_model->getSelection();
    // The target is widened before the subtraction, so the offset is worked out in 64 bits.
    const qint64 bottom = m_model->findBottomRow(shape, false) + (row == -1 ? 0 : qint64(row) - main.row1);
    const qint64 right = m_model->findRightmostCol(shape, false) + (col == -1 ? 0 : qint64(col) - main.col1);
    return blockFits(bottom, right);
}

bool TableDocument::blockFitsAtSelection(qint64 height, qint64 width) const
{
    // A negative corner is taken as 0, so the block is then measured from the start of the table.
    const qint64 top = std::max(0, m_model->findTopRowOfSelection());
    const qint64 left = std::max(0, m_model->findLeftmostColOfSelection());
    // Height and width are counts while blockFits wants last indexes, hence the -1: a block of 2
    // rows from row 3 ends at row 4.
    return blockFits(top + height - 1, left + width - 1);
}

void TableDocument::setCellPreview(RangeVector cells, std::function<QVariant(int row, int col)> text_at)
{
    m_model->setCellPreview(std::move(cells), std::move(text_at));
}
