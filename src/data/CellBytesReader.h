#pragma once

#include "core/CharVec.h"
#include "data/PackedCells.h"

#include <string_view>
#include <vector>

class AbstractDataContainer;
class EditableDataContainer;
class ReadOnlyDataContainer;
class TableData;

// Reads the bytes of cells by raw cell in the orientation shown, without a copy where the store
// allows it: the in-memory store hands out views of its cells; the read-only store re-reads the
// file for every request, so it is read a whole row at a time (one stretch of the file per row),
// and a transposed read-only table, whose rows shown are stored columns, one cell at a time. A
// view stays valid until the next read. Readers of the in-memory store keep no cells (only
// whether to ask for rows early), so several threads may read it at once, each through a reader
// of its own.
class CellBytesReader
{
public:
    explicit CellBytesReader(const TableData& data);

    std::string_view bytes(int row, int col);
    // Whether reading keeps nothing between reads (the in-memory store).
    bool readsInPlace() const { return m_editable != nullptr; }
    // Whether rowBytes serves: the in-memory store, rows shown as stored.
    bool readsRows() const { return m_editable && !m_transposed; }
    // With readsRows, the bytes of the cells (row, cols[k]) into out[k], the row looked up once;
    // the rows a walk down the table reaches next are asked for early. firstColumns: cols are
    // the first columns, in the order stored (firstColumns(cols) said so).
    void rowBytes(int row, const std::vector<int>& cols, std::string_view* out, bool firstColumns = false) const;
    // Whether cols are the columns [0, n) and the store keeps them in that order, so that a
    // row's cells are read one after another.
    bool firstColumns(const std::vector<int>& cols) const;
    // Rows [first, last) are read next, in order: when the store keeps them one after another,
    // the processor's own prefetcher follows the walk, and rowBytes and packedRow ask for
    // nothing early.
    void readRows(int first, int last);
    // With firstColumns, the row's first count cells as the store keeps them packed, asked for
    // early as rowBytes does; false (out unset) for a row that owns its cells.
    bool packedRow(int row, std::size_t count, PackedCells* out) const;

private:
    // Asks for the memory of the rows a walk down the table reaches next.
    void prefetchAhead(int row) const;

    AbstractDataContainer* m_container;
    EditableDataContainer* m_editable;
    ReadOnlyDataContainer* m_readOnly;
    bool m_transposed;
    std::vector<int> m_fileCols;
    std::vector<CharVec> m_cells;
    CharVec m_cell;
    int m_row = -1;
    bool m_askAhead = true;
};
