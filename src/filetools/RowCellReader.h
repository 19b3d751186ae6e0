#pragma once

#include "core/CharVec.h"

#include <QString>

#include <functional>
#include <vector>

class TableData;

// Reads chosen displayed columns of displayed rows straight from the store, one record of
// cells per row, in the order of the columns given. Safe on a worker thread while the table
// does not change.
class RowCellReader
{
public:
    RowCellReader(const TableData& table, std::vector<int> modelCols);

    // The cells of one displayed row (empty cells outside the table).
    void read(int modelRow, std::vector<CharVec>& cells) const;
    // The displayed rows from firstRow on, in order, walking the raw rows past the hidden ones;
    // stops as soon as visit answers false (the answer is then false).
    bool forEach(int firstRow, const std::function<bool(int, const std::vector<CharVec>&)>& visit) const;
    QString text(const CharVec& bytes) const;

private:
    const TableData& m_table;
    std::vector<int> m_rawCols; // in the order given; -1 outside the table
    std::vector<int> m_readCols; // the valid raw columns, as the store takes them
    bool m_allValid = true;
    void readRaw(int rawRow, std::vector<CharVec>& cells) const;
};
