/*
 * Copies cells by reading all the sources, then all the destinations, and only then writing, which
 * leaves revert the destinations' earlier bytes.
 */
#include "model/undo/CellCopyPlan.h"

#include "model/TableModel.h"

void CellCopyPlan::add(int dst_row, int dst_col, int src_row, int src_col)
{
    m_dst_rows.push_back(dst_row);
    m_dst_cols.push_back(dst_col);
    m_src_rows.push_back(src_row);
    m_src_cols.push_back(src_col);
}

void CellCopyPlan::apply(TableModel& model)
{
    // With copies A to B and B to C, C must get B's old bytes, not A's.
    CellBytesBuffer sources;
    for (std::size_t i = 0; i < m_src_rows.size(); ++i)
        sources.append(model.cellBytesModel(m_src_rows[i], m_src_cols[i]));
    // Starting afresh keeps a repeated apply from adding behind the earlier cells.
    m_old = CellBytesStore();
    for (std::size_t i = 0; i < m_dst_rows.size(); ++i)
        m_old.add(model, m_dst_rows[i], m_dst_cols[i]);
    CellBytesBuffer::Reader cells = sources.reader();
    for (std::size_t i = 0; i < m_dst_rows.size(); ++i)
        model.setCellBytesModel(m_dst_rows[i], m_dst_cols[i], cells.nextCell());
}

void CellCopyPlan::revert(TableModel& model) const { m_old.restore(model); }
