/*
 * Keeps one preview at a time, its rule run at each textAt() call on a covered cell.
 */
#include "model/CellPreviewOverlay.h"

void CellPreviewOverlay::show(RangeVector cells, Rule rule)
{
    m_cells = std::move(cells);
    m_rule = std::move(rule);
}

void CellPreviewOverlay::clear()
{
    m_cells = RangeVector();
    m_rule = nullptr;
}

QVariant CellPreviewOverlay::textAt(int row, int col) const
{
    // Calling an empty std::function would throw.
    if (!m_rule || !rangesContainCell(m_cells, Range(row, col, IndexModel)))
        return {};
    return m_rule(row, col);
}
