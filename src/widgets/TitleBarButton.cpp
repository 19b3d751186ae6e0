/*
 * Draws a caption button in layers: QPushButton's own painting, a hover fill, then a glyph from
 * fixed coordinates. The colour setters and the enter and leave handlers just store state and call
 * update(), and paintEvent reads that state afresh, so a new colour shows at the next repaint.
 */
#include "widgets/TitleBarButton.h"

#include <QPainter>

TitleBarButton::TitleBarButton(TitleBarButtonType type, QWidget* parent)
    : QPushButton(parent),
      type(type)
{
    setFixedSize(45, 32);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

TitleBarButton::~TitleBarButton() = default;

void TitleBarButton::setLineColor(const QColor& color)
{
    // An unchanged colour ends here, so setting the same theme again causes no signal and no
    // repaint.
    if (color == m_lineColor)
        return;
    m_lineColor = color;
    emit lineColorChanged();
    update();
}

void TitleBarButton::setHoverLineColor(const QColor& color)
{
    if (color == m_hoverLineColor)
        return;
    m_hoverLineColor = color;
    emit hoverLineColorChanged();
    update();
}

void TitleBarButton::setHoverBackgroundColor(const QColor& color)
{
    if (color == m_hoverBackgroundColor)
        return;
    m_hoverBackgroundColor = color;
    emit hoverBackgroundColorChanged();
    update();
}

void TitleBarButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    hovered = true;
    update();
}

void TitleBarButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    hovered = false;
    update();
}

void TitleBarButton::paintEvent(QPaintEvent* event)
{
    // The base painting has to come first: the hover fill covers the whole rectangle, and the
    // glyph must land on top of both.
    QPushButton::paintEvent(event);
    QPainter painter(this);

    QColor lineColor = m_lineColor;
    if (hovered) {
        const bool close = type == TitleBarButtonType::Close;
        lineColor = close ? closeHoverLineColor() : m_hoverLineColor;
        painter.fillRect(rect(), close ? closeHoverBackgroundColor() : m_hoverBackgroundColor);
    }
    painter.setPen(QPen(QBrush(lineColor), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    switch (type) {
    case TitleBarButtonType::Minimize:
        painter.drawLine(17, 16, 26, 16);
        break;
    case TitleBarButtonType::Maximize:
        // The constructor does not make the button checkable, so the restore glyph needs a caller
        // that does so and checks it.
        if (isChecked()) {
            // Restore glyph: a front square and the top and right edges of one behind it.
            painter.drawRect(17, 13, 7, 7);
            painter.drawLine(19, 11, 26, 11);
            painter.drawPoint(19, 12);
            painter.drawLine(26, 11, 26, 18);
            painter.drawPoint(25, 18);
        } else {
            // A one pixel pen makes this 10 x 10 pixels, x 17 to 26 and y 11 to 20, the same span
            // as the close cross.
            painter.drawRect(17, 11, 9, 9);
        }
        break;
    case TitleBarButtonType::Close:
        painter.drawLine(17, 11, 26, 20);
        painter.drawLine(26, 11, 17, 20);
        break;
    }
}
