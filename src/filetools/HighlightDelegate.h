#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints the rows that an item flags (true under Qt::UserRole) in bold, in its colour.
class HighlightDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QColor m_color{255, 165, 0, 255};
};
