/*
 * Accepts drags that carry URLs and leaves all others to the base class. Entering and moving pass
 * the same test as the drop, which only emits the URLs with the row under the pointer; the
 * receiver of the signal has to change the table.
 */
#include "filetools/MergeSourceTableWidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

MergeSourceTableWidget::MergeSourceTableWidget(QWidget* parent) : ClickToDeselectTableWidget(parent)
{
    setAcceptDrops(true);
    setDragEnabled(false);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void MergeSourceTableWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    ClickToDeselectTableWidget::dragEnterEvent(event);
}

void MergeSourceTableWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // Tested again at each move, since the base class would judge the position by its own rules.
    if (event->mimeData() && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    ClickToDeselectTableWidget::dragMoveEvent(event);
}

void MergeSourceTableWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasUrls()) {
        ClickToDeselectTableWidget::dropEvent(event);
        return;
    }
    // The drop position is fractional and rowAt() takes whole pixels.
    emit urlsDroppedSignal(event->mimeData()->urls(), rowAt(qRound(event->position().y())));
    event->acceptProposedAction();
}
