/*
 * Turns a shown row and column into a view of the cell's bytes, by whichever road the store behind
 * the table allows. The constructor settles the kind of store and, for a reordered table read from
 * its file, the stored columns in the order shown. bytes serves the different stores, while
 * rowBytes and packedRow use m_editable without a check, so readsRows must hold before they are
 * called. readRows can be called first to settle whether a walk asks for rows early.
 */
#include "data/CellBytesReader.h"

#include "data/EditableDataContainer.h"
#include "data/ReadOnlyDataContainer.h"
#include "data/TableData.h"

#include <algorithm>

CellBytesReader::CellBytesReader(const TableData& data)
    : m_container(data.container()),
      m_editable(qobject_cast<EditableDataContainer*>(data.container())),
      m_readOnly(qobject_cast<ReadOnlyDataContainer*>(data.container())),
      m_transposed(data.isTransposed())
{
    if (m_readOnly && !m_transposed && m_readOnly->colOrderActive) {
        // getRowData takes stored columns; the columns shown go through the order.
        const int count = m_readOnly->colCount();
        m_fileCols.resize(std::size_t(std::max(count, 0)));
        // An order shorter than the column count leaves the rest as they are: order {1, 0} with 4
        // columns gives {1, 0, 2, 3}.
        for (int c = 0; c < count; ++c)
            m_fileCols[std::size_t(c)] =
                std::size_t(c) < m_readOnly->colOrder.size() ? m_readOnly->colOrder[std::size_t(c)] : c;
    }
}

std::string_view CellBytesReader::bytes(int row, int col)
{
    if (!m_container || row < 0 || col < 0)
        return {};
    if (m_editable)
        return m_transposed ? m_editable->cellView(col, row) : m_editable->cellView(row, col);
    if (!m_readOnly || m_transposed) {
        m_cell = m_transposed ? m_container->getCell(col, row, false) : m_container->getCell(row, col, false);
        return m_cell.view();
    }
    // One row is kept: columns 0 to 9 of row 5 cost one read of it, and going back to row 4 reads
    // again.
    if (row != m_row) {
        if (m_fileCols.empty())
            m_readOnly->getRowData(&m_cells, row, false, LineSelection::All, nullptr);
        else
            m_readOnly->getRowData(&m_cells, row, false, LineSelection::Listed, &m_fileCols);
        m_row = row;
    }
    // A row can come back with fewer cells than the table shows.
    if (std::size_t(col) >= m_cells.size())
        return {};
    return m_cells[std::size_t(col)].view();
}

void CellBytesReader::readRows(int first, int last)
{
    if (readsRows())
        m_askAhead = !m_editable->rowsInStoredOrder(first, last);
}

void CellBytesReader::prefetchAhead(int row) const
{
    if (!m_askAhead)
        return;
    // A stage of the rows ahead at a time (entry, record ends, record bytes), as a save's walk
    // asks for them, so that the row's memory is there when it is read.
    m_editable->prefetchRow(row + 24, 0);
    m_editable->prefetchRow(row + 16, 1);
    m_editable->prefetchRow(row + 8, 2);
}

void CellBytesReader::rowBytes(int row, const std::vector<int>& cols, std::string_view* out, bool firstColumns) const
{
    prefetchAhead(row);
    if (firstColumns)
        m_editable->firstRowCellViews(row, cols.size(), out);
    else
        m_editable->rowCellViews(row, cols.data(), cols.size(), out);
}

bool CellBytesReader::packedRow(int row, std::size_t count, PackedCells* out) const
{
    prefetchAhead(row);
    return m_editable->firstPackedCells(row, count, out);
}

bool CellBytesReader::firstColumns(const std::vector<int>& cols) const
{
    return readsRows() && m_editable->firstColumnsInOrder(cols);
}
