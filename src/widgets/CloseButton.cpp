/*
 * Paints a cross or a circle over a flat push button, depending on the saved flag. The setters and
 * the hover events only store state and request a repaint; paintEvent derives colour, pen width
 * and shape from it.
 */
#include "widgets/CloseButton.h"

#include <QPainter>

CloseButton::CloseButton(QWidget* parent)
    : CloseButton(7, parent)
{
}

CloseButton::CloseButton(int symbolSize, QWidget* parent)
    : QPushButton(parent),
      m_symbolSize(symbolSize)
{
    setFlat(true);
    // Focus comes by click only, so the Tab key passes over the button.
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::ArrowCursor);
    setContentsMargins(0, 0, 0, 0);
}

void CloseButton::setSavedColor(const QColor& color)
{
    if (color == m_savedColor)
        return;
    m_savedColor = color;
    update();
}

void CloseButton::setUnsavedColor(const QColor& color)
{
    if (color == m_unsavedColor)
        return;
    m_unsavedColor = color;
    update();
}

void CloseButton::setSaved(bool saved)
{
    if (saved == m_saved)
        return;
    m_saved = saved;
    update();
}

void CloseButton::paintEvent(QPaintEvent* event)
{
    // The base class paints first, or its button would cover the symbol.
    QPushButton::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Pressed wins over hovered; a factor of 120 changes the brightness by 1.2.
    QColor color = m_saved ? m_savedColor : m_unsavedColor;
    if (isDown())
        color = color.darker(120);
    else if (m_hovered)
        color = color.lighter(120);
    painter.setPen(QPen(color, m_saved ? 1.25 : 2.0));
    painter.setBrush(Qt::NoBrush);

    const QPoint c = rect().center();
    // Integer division rounds down: size 7 gives 3, so around centre (7, 7) the corners are (4, 4)
    // and (10, 10).
    const int h = m_symbolSize / 2;
    const QPoint topLeft(c.x() - h, c.y() - h);
    const QPoint bottomRight(c.x() + h, c.y() + h);
    if (m_saved) {
        painter.drawLine(topLeft, bottomRight);
        painter.drawLine(QPoint(bottomRight.x(), topLeft.y()), QPoint(topLeft.x(), bottomRight.y()));
    } else {
        painter.drawEllipse(QRectF(QPointF(topLeft), QPointF(bottomRight)));
    }
}

void CloseButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    QPushButton::enterEvent(event);
    update();
}

void CloseButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    QPushButton::leaveEvent(event);
    update();
}
