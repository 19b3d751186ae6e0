/*
 * Measures and places layout items left to right, wrapping them into rows. One routine, arrange,
 * does both: the size queries run it without moving anything, and setGeometry runs it again to
 * place the items. They share the last contents width, so a reported height belongs to that width
 * until setGeometry stores another. Margins are left out of the inner calculations and added only
 * to the reported sizes.
 */
#include "filetools/CompareButtonRows.h"

#include <QWidget>

#include <algorithm>

namespace {

int gap(const QLayout* layout)
{
    // A negative spacing means that none is set, so 6 pixels stand in.
    const int spacing = layout->spacing();
    return spacing >= 0 ? spacing : 6;
}

QSize outer(const QLayout* layout, QSize inner)
{
    const QMargins margins = layout->contentsMargins();
    return inner.grownBy(margins);
}

} // namespace

// A limit of at least 1 keeps the bounds of the clamp in arrange in order and the modulo in
// fullWidth off zero.
CompareButtonRows::CompareButtonRows(int maxColumns, Widths widths, QWidget* parent)
    : QLayout(parent),
      m_maxColumns(std::max(maxColumns, 1)),
      m_widths(widths)
{
}

CompareButtonRows::~CompareButtonRows()
{
    // Relies on takeAt answering null once the list is empty.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CompareButtonRows::addItem(QLayoutItem* item) { m_items.append(item); }

int CompareButtonRows::count() const { return int(m_items.size()); }

QLayoutItem* CompareButtonRows::itemAt(int index) const { return m_items.value(index); }

QLayoutItem* CompareButtonRows::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations CompareButtonRows::expandingDirections() const
{
    return m_widths == Widths::Shared ? Qt::Horizontal : Qt::Orientations();
}

QList<QLayoutItem*> CompareButtonRows::shown() const
{
    // Items that report themselves empty, such as hidden widgets, take no place and leave no gap.
    QList<QLayoutItem*> items;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            items.append(item);
    return items;
}

int CompareButtonRows::columnWidth(const QList<QLayoutItem*>& items) const
{
    int width = 0;
    for (const QLayoutItem* item : items)
        width = std::max({width, item->sizeHint().width(), item->minimumSize().width()});
    return width;
}

int CompareButtonRows::fullWidth(const QList<QLayoutItem*>& items) const
{
    const int columns = std::min(int(items.size()), m_maxColumns);
    if (m_widths == Widths::Shared)
        return columns * columnWidth(items) + std::max(columns - 1, 0) * gap(this);
    // Own widths 50, 80 and 60 with two to a row and a gap of 6 give rows of 136 and 60, so 136.
    int width = 0;
    int row = 0;
    for (int i = 0; i < items.size(); ++i) {
        row = (i % columns == 0 ? 0 : row + gap(this)) + items[i]->sizeHint().width();
        width = std::max(width, row);
    }
    return width;
}

int CompareButtonRows::rowsHeight() const
{
    const int width = m_width >= 0 ? m_width : fullWidth(shown());
    return arrange(QRect(0, 0, width, 0), false);
}

QSize CompareButtonRows::minimumSize() const
{
    return outer(this, {columnWidth(shown()), rowsHeight()});
}

QSize CompareButtonRows::sizeHint() const
{
    return outer(this, {fullWidth(shown()), rowsHeight()});
}

void CompareButtonRows::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect contents = contentsRect();
    // Must be measured before m_width changes, or the comparison below would never see a
    // difference.
    const int before = rowsHeight();
    m_width = contents.width();
    arrange(contents, true);
    // Another count of rows: the layouts around ask for the new height (once; the width that
    // comes back is the same).
    if (rowsHeight() != before)
        invalidate();
}

int CompareButtonRows::arrange(const QRect& rect, bool apply) const
{
    const QList<QLayoutItem*> items = shown();
    if (items.isEmpty())
        return 0;
    const int spacing = gap(this);
    const int column = columnWidth(items);
    // Shared: as many equal columns as the width holds, one at least.
    const int columns = std::clamp((rect.width() + spacing) / (column + spacing), 1, m_maxColumns);
    // Width 320, column 100 and spacing 6 give 326 / 106 = 3 columns of (320 - 12) / 3 = 102; the
    // 2 pixels left over stay at the right.
    const int shared = std::max(column, (rect.width() - (columns - 1) * spacing) / columns);
    int x = rect.x();
    int y = rect.y();
    int rowHeight = 0;
    int inRow = 0;
    for (QLayoutItem* item : items) {
        const QSize hint = item->sizeHint();
        const int width = m_widths == Widths::Shared ? shared : hint.width();
        // QRect::right() is x + width - 1, hence the + 1. With own widths, inRow > 0 lets a button
        // wider than the rectangle stand alone without an empty row before it.
        const bool full = m_widths == Widths::Shared ? inRow == columns
                                                     : inRow == m_maxColumns || (inRow > 0 && x + width > rect.right() + 1);
        if (full) {
            x = rect.x();
            y += rowHeight + spacing;
            rowHeight = 0;
            inRow = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), QSize(width, hint.height())));
        x += width + spacing;
        rowHeight = std::max(rowHeight, hint.height());
        ++inRow;
    }
    return y + rowHeight - rect.y();
}
