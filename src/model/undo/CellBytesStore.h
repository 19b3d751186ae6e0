#pragma once

#include "core/CellBytesBuffer.h"

#include <vector>

class TableModel;

// Cells saved for undo at their model positions, as their stored bytes (one CellBytesBuffer),
// so that text the encoding cannot hold comes back unchanged.
class CellBytesStore
{
public:
    // Reads the cell at the model position and keeps its bytes.
    void add(const TableModel& model, int row, int col);
    // Writes every kept cell back at its model position.
    void restore(TableModel& model) const;
    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

private:
    std::vector<int> m_rows;
    std::vector<int> m_cols;
    CellBytesBuffer m_bytes;
};
