/*
 * Saves cells one by one as stored bytes beside their model positions, and writes them back in the
 * order they were saved.
 */
#include "model/undo/CellBytesStore.h"

#include "model/TableModel.h"

void CellBytesStore::add(const TableModel& model, int row, int col)
{
    const TableData& data = model.tableData();
    CharVec bytes;
    data.getCellBytesRaw(&bytes, data.rawRowFromModelRow(row), data.rawColFromModelCol(col));
    m_rows.push_back(row);
    m_cols.push_back(col);
    m_bytes.append(bytes);
}

void CellBytesStore::restore(TableModel& model) const
{
    // Raw positions are looked up afresh, so each model position must again mean the cell it meant
    // in add.
    const TableData& data = model.tableData();
    CellBytesBuffer::Reader cells = m_bytes.reader();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        model.setCellBytesRaw(data.rawRowFromModelRow(m_rows[i]), data.rawColFromModelCol(m_cols[i]),
                              cells.nextCell());
}
