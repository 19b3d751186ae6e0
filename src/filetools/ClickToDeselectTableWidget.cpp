/*
 * Steps in where Qt's item view turns an event into selection flags: the base class answers first,
 * and its answer is replaced by a deselection only for a left press on something already selected.
 */
#include "filetools/ClickToDeselectTableWidget.h"

#include <QMouseEvent>

QItemSelectionModel::SelectionFlags ClickToDeselectTableWidget::selectionCommand(const QModelIndex& index,
                                                                                 const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags flags = QTableWidget::selectionCommand(index, event);
    // Qt also asks for flags without an event or for key presses and mouse moves; these keep the
    // base answer.
    if (!event || event->type() != QEvent::MouseButtonPress)
        return flags;
    if (static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton)
        return flags;
    if (!index.isValid() || selectionMode() != QAbstractItemView::SingleSelection || !selectionModel())
        return flags;
    switch (selectionBehavior()) {
    case QAbstractItemView::SelectRows:
        // Rows widens the deselection from the clicked cell to its whole row.
        if (selectionModel()->isRowSelected(index.row(), index.parent()))
            return QItemSelectionModel::Deselect | QItemSelectionModel::Rows;
        break;
    case QAbstractItemView::SelectColumns:
        if (selectionModel()->isColumnSelected(index.column(), index.parent()))
            return QItemSelectionModel::Deselect | QItemSelectionModel::Columns;
        break;
    default:
        if (selectionModel()->isSelected(index))
            return QItemSelectionModel::Deselect;
        break;
    }
    return flags;
}
