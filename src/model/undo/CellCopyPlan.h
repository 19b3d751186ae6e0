#pragma once

#include "model/undo/CellBytesStore.h"

#include <vector>

class TableModel;

// Cells copied onto other cells of one table, by model position: every destination gets the
// stored bytes its source held before any copy, so texts the encoding cannot hold travel
// unchanged. The destinations' old bytes are kept for undo.
class CellCopyPlan
{
public:
    void add(int dst_row, int dst_col, int src_row, int src_col);
    bool empty() const { return m_dst_rows.empty(); }
    std::size_t size() const { return m_dst_rows.size(); }
    // Reads every source and every destination first, then writes (the table may grow).
    void apply(TableModel& model);
    // Writes back what the destinations held before the last apply.
    void revert(TableModel& model) const;
    const std::vector<int>& destinationRows() const { return m_dst_rows; }
    const std::vector<int>& destinationCols() const { return m_dst_cols; }

private:
    std::vector<int> m_dst_rows;
    std::vector<int> m_dst_cols;
    std::vector<int> m_src_rows;
    std::vector<int> m_src_cols;
    CellBytesStore m_old;
};
