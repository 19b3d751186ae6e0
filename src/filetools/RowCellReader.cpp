/*
 * Turns displayed columns into raw ones once, in the constructor, and then fetches only those from
 * the store, row by row. read() maps one displayed row and forEach() walks the raw rows; both end
 * in readRaw(), which gives one cell for each requested column whatever happens. The raw columns
 * are not looked up again, so a change of the table's columns calls for a new reader.
 */
#include "filetools/RowCellReader.h"

#include "data/TableData.h"

#include <algorithm>

RowCellReader::RowCellReader(const TableData& table, std::vector<int> modelCols)
    : m_table(table)
{
    const int cols = table.numModelCols();
    const int rawCols = table.numRawCols();
    m_rawCols.reserve(modelCols.size());
    for (const int col : modelCols) {
        // In a table of three columns, none hidden or moved, the request {2, 9, 0} gives m_rawCols
        // {2, -1, 0} and m_readCols {2, 0}.
        const int raw = col >= 0 && col < cols ? table.rawColFromModelCol(col) : -1;
        const bool valid = raw >= 0 && raw < rawCols;
        m_rawCols.push_back(valid ? raw : -1);
        if (valid)
            m_readCols.push_back(raw);
        else
            m_allValid = false;
    }
}

void RowCellReader::readRaw(int rawRow, std::vector<CharVec>& cells) const
{
    AbstractDataContainer* store = m_table.container();
    cells.clear();
    // A row that cannot be read gives empty cells rather than no cells, so callers can still index
    // by column. read() relies on this when it passes -1.
    if (!store || m_table.isLoading() || rawRow < 0 || rawRow >= m_table.numRawRows()) {
        cells.resize(m_rawCols.size());
        return;
    }
    // The store's rows and columns are swapped while the table is transposed.
    if (m_table.isTransposed())
        store->getColData(&cells, rawRow, false, LineSelection::Listed, &m_readCols);
    else
        store->getRowData(&cells, rawRow, false, LineSelection::Listed, &m_readCols);
    cells.resize(m_readCols.size());
    if (m_allValid)
        return;
    // Spreads the cells over the requested places: for {2, -1, 0} the two cells read go to places
    // 0 and 2, and place 1 stays empty.
    std::vector<CharVec> read;
    read.swap(cells);
    cells.resize(m_rawCols.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < m_rawCols.size(); ++i)
        if (m_rawCols[i] >= 0)
            cells[i] = std::move(read[k++]);
}

void RowCellReader::read(int modelRow, std::vector<CharVec>& cells) const
{
    const int raw = modelRow >= 0 && modelRow < m_table.numModelRows() ? m_table.rawRowFromModelRow(modelRow) : -1;
    readRaw(raw, cells);
}

bool RowCellReader::forEach(int firstRow, const std::function<bool(int, const std::vector<CharVec>&)>& visit) const
{
    const int modelRows = m_table.numModelRows();
    const int rawRows = m_table.numRawRows();
    // A negative start means the first row; a start past the last row is a finished walk, not a
    // stopped one.
    firstRow = std::max(firstRow, 0);
    if (firstRow >= modelRows)
        return true;
    std::vector<int> hidden;
    m_table.getHiddenRows(&hidden);
    int raw = m_table.rawRowFromModelRow(firstRow);
    // The binary search, and the single forward walk below, need the hidden rows in ascending
    // order.
    auto nextHidden = std::lower_bound(hidden.begin(), hidden.end(), raw);
    std::vector<CharVec> cells;
    // raw moves on at each step but row only at a visited one: with raw row 1 hidden, raw rows 0
    // and 2 are visited as rows 0 and 1.
    for (int row = firstRow; row < modelRows && raw < rawRows; ++raw) {
        while (nextHidden != hidden.end() && *nextHidden < raw)
            ++nextHidden;
        if (nextHidden != hidden.end() && *nextHidden == raw)
            continue;
        readRaw(raw, cells);
        if (!visit(row++, cells))
            return false;
    }
    return true;
}

QString RowCellReader::text(const CharVec& bytes) const
{
    return bytesToString(bytes, m_table.format().encoding, m_table.textCodec());
}
