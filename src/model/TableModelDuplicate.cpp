// Byte-exact cell writes by model position, and the model's side of duplicated rows and columns.

#include "model/TableModel.h"

// Reads and writes cell bytes by model position, and hands the duplication of rows and the
// copying, writing and deletion of columns to table_data. Model positions are mapped to raw ones
// before a cell is touched, and a write beyond the data first enlarges the table. The column
// operations forward table_data's progress to updateProgress for the length of the call.
CharVec TableModel::cellBytesModel(int row, int col) const
{
    CharVec bytes;
    table_data.getCellBytesRaw(&bytes, table_data.rawRowFromModelRow(row), table_data.rawColFromModelCol(col));
    return bytes;
}

bool TableModel::setCellBytesModel(int row, int col, const CharVec& bytes)
{
    if (preview_mode || busy || row < 0 || col < 0)
        return false;
    const int raw_row = table_data.rawRowFromModelRow(row);
    const int raw_col = table_data.rawColFromModelCol(col);
    if (raw_row >= rowCountRaw() || raw_col >= columnCountRaw()) {
        // An empty cell beyond the data changes nothing, as an empty text through setData.
        if (bytes.empty())
            return false;
        // Adds just enough rows at the end: with 5 rows and raw_row 7, 7 + 1 - 5 = 3 rows go in at
        // 5.
        if (raw_row >= rowCountRaw() && !table_data.insertRowsRaw(rowCountRaw(), raw_row + 1 - rowCountRaw()))
            return false;
        if (raw_col >= columnCountRaw() && !table_data.insertColsRaw(columnCountRaw(), raw_col + 1 - columnCountRaw()))
            return false;
    }
    return setCellBytesRaw(raw_row, raw_col, bytes);
}

bool TableModel::duplicateRow(int row, int offset)
{
    const bool done = table_data.duplicateRow(row, offset);
    // A negative offset puts the other row above, so min and max keep the refreshed span in order.
    refreshCells(std::min(row, row + offset), 0, std::max(row, row + offset), columnCountModel());
    refreshLayout();
    return done;
}

bool TableModel::duplicateCols(std::vector<std::vector<CharVec>>* out, const std::vector<int>* source_cols,
                               bool use_worker)
{
    // Without the disconnect below, a second call would report each progress step twice.
    const auto connection = connect(&table_data, &TableData::updateProgressSignal, this, &TableModel::updateProgress);
    const bool completed = table_data.duplicateCols(out, source_cols, use_worker);
    disconnect(connection);
    return completed;
}

bool TableModel::setDuplicateColsDataRaw(const std::vector<int>* target_cols_raw,
                                         const std::vector<std::vector<CharVec>>* data, bool use_worker, bool refresh)
{
    // Each target column takes the data entry at the same index, so the two sizes must agree.
    if (!target_cols_raw || !data || target_cols_raw->size() != data->size())
        return false;
    const auto connection = connect(&table_data, &TableData::updateProgressSignal, this, &TableModel::updateProgress);
    const bool written = table_data.setDuplicateColsDataRaw(target_cols_raw, data, use_worker);
    disconnect(connection);
    if (!written)
        return false;
    if (refresh)
        refreshLayout();
    return true;
}

bool TableModel::deleteDataCols(const std::vector<int>* stored_cols, bool use_worker)
{
    const auto connection = connect(&table_data, &TableData::updateProgressSignal, this, &TableModel::updateProgress);
    const bool completed = table_data.deleteDataCols(stored_cols, use_worker);
    disconnect(connection);
    return completed;
}

void TableModel::addHiddenCols(std::vector<int> raw_cols) { table_data.addHiddenCols(std::move(raw_cols), false); }
