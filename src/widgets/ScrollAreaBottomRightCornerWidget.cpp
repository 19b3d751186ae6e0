/*
 * Paints the corner in one stored colour, limited to the area each paint event names. A colour set
 * while hidden needs no update, since showing the widget paints it.
 */
#include "widgets/ScrollAreaBottomRightCornerWidget.h"

#include <QPaintEvent>
#include <QPainter>

ScrollAreaBottomRightCornerWidget::ScrollAreaBottomRightCornerWidget(QWidget* parent)
    : QWidget(parent)
{
}

void ScrollAreaBottomRightCornerWidget::setCornerColor(const QColor& color)
{
    m_cornerColor = color;
    if (isVisible())
        update();
}

void ScrollAreaBottomRightCornerWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(event->rect(), m_cornerColor);
}
