#pragma once

#include "core/CharVec.h"

#include <QString>

#include <functional>

class TableData;

// Reads the cells of one displayed column of a table, displayed rows in order, straight from
// the store: the raw rows are walked upward past the sorted hidden rows (no search per row),
// and the cells are fetched in chunks, which the on-disk store reads in large windows instead
// of one seek per cell. Safe on a worker thread while the table does not change.
class ColumnCellReader
{
public:
    ColumnCellReader(const TableData& table, int modelCol);

    // False without a loaded store, or for a column outside the displayed columns.
    bool isValid() const { return m_valid; }
    int modelRowCount() const { return m_modelRows; }

    // Calls visit(model row, cell bytes) for the displayed rows from firstRow on, in order, and
    // stops as soon as visit answers false (the answer is then false).
    bool forEach(int firstRow, const std::function<bool(int, const CharVec&)>& visit) const;

    // The cell's text in the table's encoding (as the model displays it).
    QString text(const CharVec& bytes) const;

    static constexpr int chunkRows = 4096;

private:
    const TableData& m_table;
    int m_modelRows = 0;
    int m_rawCol = -1;
    bool m_valid = false;
};
