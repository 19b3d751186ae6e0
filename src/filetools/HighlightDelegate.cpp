/*
 * Paints a row in bold and in the delegate's colour when a cell of that row is flagged, and leaves
 * other rows to the standard painting.
 */
#include "filetools/HighlightDelegate.h"

#include <QApplication>
#include <QPainter>

void HighlightDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QAbstractItemModel* model = index.model();
    bool flagged = false;
    // The whole row is searched, so one flagged cell highlights its neighbours too; the search
    // ends at the first flag.
    for (int c = 0; model && !flagged && c < model->columnCount(index.parent()); ++c)
        flagged = model->index(index.row(), c, index.parent()).data(Qt::UserRole).toBool();
    if (!flagged) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Only the item's background panel is drawn by the style; the text follows by hand.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    painter->save();
    QFont font = opt.font;
    font.setWeight(QFont::Weight(700));
    painter->setFont(font);
    painter->setPen(m_color);
    painter->drawText(option.rect.adjusted(4, 0, -4, 0), int(opt.displayAlignment | Qt::AlignVCenter), opt.text);
    painter->restore();
}
