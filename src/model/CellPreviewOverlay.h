#pragma once

#include "core/Range.h"

#include <QVariant>

#include <functional>

// Texts drawn over cells while a prompt or an in-cell edit shows what it would write. It keeps
// the cells as ranges and a rule that gives a cell's text, not a text per cell, so a preview
// over a million selected cells costs what the painted cells cost. The store never sees it.
class CellPreviewOverlay
{
public:
    // The text shown at a model cell, or an invalid value where the cell shows its own text.
    using Rule = std::function<QVariant(int row, int col)>;

    void show(RangeVector cells, Rule rule);
    void clear();
    bool isActive() const { return bool(m_rule); }
    // The previewed text of a model cell; invalid outside the cells or where the rule gives none.
    QVariant textAt(int row, int col) const;

private:
    RangeVector m_cells;
    Rule m_rule;
};
