/*
 * Maps one displayed column to its raw column once, at construction, then walks the raw rows
 * upward and hands the cells out chunk by chunk with their displayed row numbers. Hidden rows are
 * skipped by a second cursor that moves along with the raw row.
 */
#include "filetools/ColumnCellReader.h"

#include "data/TableData.h"

#include <algorithm>
#include <vector>

ColumnCellReader::ColumnCellReader(const TableData& table, int modelCol)
    : m_table(table)
{
    // An early return leaves m_valid false; forEach then visits nothing and still answers true, as
    // no visit stopped it.
    if (!table.container() || table.isLoading() || modelCol < 0 || modelCol >= table.numModelCols())
        return;
    m_modelRows = table.numModelRows();
    m_rawCol = table.rawColFromModelCol(modelCol);
    m_valid = m_rawCol >= 0 && m_rawCol < table.numRawCols();
}

bool ColumnCellReader::forEach(int firstRow, const std::function<bool(int, const CharVec&)>& visit) const
{
    if (!m_valid)
        return true;
    firstRow = std::max(firstRow, 0);
    if (firstRow >= m_modelRows)
        return true;
    AbstractDataContainer* store = m_table.container();
    const bool transposed = m_table.isTransposed();
    const int rawRows = m_table.numRawRows();
    std::vector<int> hidden;
    m_table.getHiddenRows(&hidden);
    int raw = m_table.rawRowFromModelRow(firstRow);
    auto nextHidden = std::lower_bound(hidden.begin(), hidden.end(), raw);

    std::vector<int> rows;
    std::vector<CharVec> cells;
    rows.reserve(chunkRows);
    int modelRow = firstRow;
    while (modelRow < m_modelRows && raw < rawRows) {
        rows.clear();
        // With rows 1 and 2 hidden, raw 0 is displayed row 0 and raw 3 is displayed row 1: raw
        // advances past hidden rows, modelRow does not.
        while (int(rows.size()) < chunkRows && raw < rawRows) {
            while (nextHidden != hidden.end() && *nextHidden < raw)
                ++nextHidden;
            if (nextHidden != hidden.end() && *nextHidden == raw) {
                ++raw;
                continue;
            }
            rows.push_back(raw++);
        }
        if (rows.empty())
            break;
        // The store's rows and columns are swapped while the table is transposed.
        if (transposed)
            store->getRowData(&cells, m_rawCol, false, LineSelection::Listed, &rows);
        else
            store->getColData(&cells, m_rawCol, false, LineSelection::Listed, &rows);
        // Stands in where the store returns fewer cells than rows were asked for, so that each
        // listed row still gets its visit.
        static const CharVec kEmpty;
        for (std::size_t i = 0; i < rows.size() && modelRow < m_modelRows; ++i, ++modelRow) {
            if (!visit(modelRow, i < cells.size() ? cells[i] : kEmpty))
                return false;
        }
    }
    return true;
}

QString ColumnCellReader::text(const CharVec& bytes) const
{
    return bytesToString(bytes, m_table.format().encoding, m_table.textCodec());
}
