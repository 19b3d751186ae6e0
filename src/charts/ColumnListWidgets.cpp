/*
 * Lets the rows of a table list be dragged onto another list and draws the drag over the panel. A
 * list packs the row number into the drag's data and reports start, movement and drop through
 * signals; it moves no rows itself. The overlay keeps the text, pointer and line of the running
 * drag and paints them. At the drop, takeDrop turns the event into source and target rows, or into
 * nothing. startDrag has to come before it, because the list recorded there is the fallback when
 * the event names no source.
 */
#include "charts/ColumnListWidgets.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

ColumnListTableWidget::ColumnListTableWidget(QWidget* parent)
    : ColumnListTableWidget(170, parent)
{
}

ColumnListTableWidget::ColumnListTableWidget(int width, QWidget* parent)
    : QTableWidget(parent)
    , m_width(width)
{
    setColumnCount(4);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(20);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    setFixedWidth(m_width);
    setColumnWidth(0, 18);
    setColumnWidth(1, m_width - 48);
    setColumnWidth(2, 25);
    setColumnWidth(3, 10);
    m_dropHighlight = new QRubberBand(QRubberBand::Rectangle, this);
    m_dropHighlight->setGeometry(rect());
    m_dropHighlight->hide();
}

void ColumnListTableWidget::setSingleRow(bool single)
{
    m_singleRow = single;
    setVerticalScrollBarPolicy(single ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (single)
        setFixedHeight(25);
}

void ColumnListTableWidget::startDrag(Qt::DropActions supportedActions)
{
    QTableWidgetItem* item = currentItem();
    if (!item)
        return;
    auto* data = new QMimeData;
    data->setData(QLatin1String(kColumnListMime), QByteArray::number(item->row()));
    // Emitted before exec, which returns only when the drag is over, so whoever shows the drag is
    // ready for the first move.
    emit dragStartedSignal(item->text());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The base class's startDrag is not called: it would delete the selected rows after a move,
    // and here the owner decides what happens to them.
    drag->exec(supportedActions, Qt::MoveAction);
}

void ColumnListTableWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kColumnListMime))) {
        m_dropHighlight->show();
        event->accept();
    } else {
        event->ignore();
    }
}

void ColumnListTableWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kColumnListMime))) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    const int row = rowAt(p.y());
    // The line goes to the top edge of the row under the pointer, or below the last row when there
    // is none. With three unscrolled rows of 20 pixels, y = 47 gives row 2 and a line at 40, and y
    // = 75 gives a line at 60. An empty list keeps 0.
    int y = 0;
    if (row >= 0) {
        y = rowViewportPosition(row);
    } else if (rowCount() > 0) {
        const int last = rowCount() - 1;
        y = rowViewportPosition(last) + rowHeight(last);
    }
    // Both points are handed over in the coordinates of the grandparent, or of the parent when
    // there is no grandparent; without a parent they stay in the list's own.
    QWidget* panel = parentWidget() && parentWidget()->parentWidget() ? parentWidget()->parentWidget() : parentWidget();
    QPoint mouse = p, line(0, y);
    if (panel) {
        mouse = mapTo(panel, p);
        line = mapTo(panel, QPoint(0, y));
    }
    emit dragMoveSignal(mouse, line, width(), !m_singleRow);
    event->accept();
}

void ColumnListTableWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_dropHighlight->hide();
    event->accept();
}

void ColumnListTableWidget::dropEvent(QDropEvent* event)
{
    // A drop brings no leave event, so the highlight must be hidden here too, even for a drop that
    // is then refused.
    m_dropHighlight->hide();
    if (!event->mimeData()->hasFormat(QLatin1String(kColumnListMime))) {
        event->ignore();
        return;
    }
    event->accept();
    // The event lives only as long as this handler, so a receiver must use it during the signal
    // and not keep the pointer.
    emit itemDroppedSignal(event);
}

// The names take what the check box, the delete button and the margin leave, at whatever
// width the owner allows the list.
void ColumnListTableWidget::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    setColumnWidth(1, std::max(0, width() - 48));
    m_dropHighlight->setGeometry(rect());
}

void ColumnListTableWidget::scrollContentsBy(int dx, int dy)
{
    // The horizontal part is dropped, so bringing a partly hidden cell into view cannot shift the
    // columns sideways.
    QTableWidget::scrollContentsBy(0, dy);
}

OverlayWidget::OverlayWidget(QWidget* parent)
    : QRubberBand(QRubberBand::Rectangle, parent)
    , textColor(palette().color(QPalette::WindowText))
    , lineColor(palette().color(QPalette::Highlight))
{
    setAcceptDrops(true);
}

void OverlayWidget::onDragMoved(QPoint mouse_pos, QPoint line_start_pos, int line_width, bool draw_line)
{
    mousePos = mouse_pos;
    lineStart = line_start_pos;
    lineEnd = line_start_pos + QPoint(line_width, 0);
    drawLine = draw_line;
    update();
}

void OverlayWidget::onDragMoved(QPoint mouse_pos, QPoint line_start_pos, int line_width)
{
    onDragMoved(mouse_pos, line_start_pos, line_width, true);
}

void OverlayWidget::startDrag(const QString& text, ColumnListTableWidget* source)
{
    // The size is taken at each start, since the panel may have been resized since the last drag.
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    dragging = true;
    dragText = text;
    m_dragSource = source;
}

std::optional<ColumnListDrop> OverlayWidget::takeDrop(QDropEvent* event, QObject* target)
{
    // The drag state ends before any check, so a refused drop removes the overlay as well.
    dragging = false;
    hide();
    ColumnListDrop drop;
    drop.source = qobject_cast<ColumnListTableWidget*>(event->source());
    if (!drop.source)
        drop.source = m_dragSource;
    m_dragSource = nullptr;
    drop.target = qobject_cast<ColumnListTableWidget*>(target);
    bool ok = false;
    if (event->mimeData()->hasFormat(QLatin1String(kColumnListMime)))
        drop.sourceRow = event->mimeData()->data(QLatin1String(kColumnListMime)).toInt(&ok);
    // ok stays false both without the row format and when the data is not a number. The row is
    // checked against the present row count, because the source may have changed during the drag.
    if (!ok || !drop.source || !drop.target || drop.sourceRow < 0 || drop.sourceRow >= drop.source->rowCount()) {
        event->ignore();
        return std::nullopt;
    }
    drop.targetRow = drop.target->rowAt(int(std::round(event->position().y())));
    return drop;
}

void OverlayWidget::paintEvent(QPaintEvent* event)
{
    QRubberBand::paintEvent(event);
    if (!dragging)
        return;
    QPainter painter(this);
    painter.setPen(textColor);
    const QRect box(mousePos, QSize(130, 20));
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, dragText);
    // isNull is true for the point (0, 0), which therefore counts as a line that has not been set.
    if (drawLine && !lineStart.isNull() && !lineEnd.isNull()) {
        painter.setPen(QPen(lineColor, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(lineStart, lineEnd);
    }
}
