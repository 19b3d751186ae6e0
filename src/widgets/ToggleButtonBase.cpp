/*
 * Draws a switch from two radii and moves its thumb between two stored x positions, one for each
 * state. A click slides the thumb through the offset property, while setChecked() and a resize put
 * it straight at its end. Both ways pass through setOffset(), which asks for the repaint.
 */
#include "widgets/ToggleButtonBase.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

ToggleButtonBase::ToggleButtonBase(int trackRadius, int thumbRadius, QWidget* parent)
    : QAbstractButton(parent),
      m_trackRadius(trackRadius),
      m_thumbRadius(thumbRadius),
      m_animation(new QPropertyAnimation(this, "offset", this))
{
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The margin is how far the thumb overhangs the track. Radii of 6 and 8 give margin 2, centre
    // 8, off position 8 and on position 4 + 24 - 8 = 20, in a widget of 28 x 16. A thumb smaller
    // than the track gives margin 0.
    m_margin = std::max(m_thumbRadius - m_trackRadius, 0.0);
    m_centre = std::max(m_trackRadius, m_thumbRadius);
    m_positions[false] = m_centre;
    m_positions[true] = 2 * m_margin + 4 * m_trackRadius - m_centre;
    m_offset = m_positions[false];
}

QSize ToggleButtonBase::sizeHint() const
{
    return QSize(int(4 * m_trackRadius + 2 * m_margin), int(2 * m_trackRadius + 2 * m_margin));
}

void ToggleButtonBase::setChecked(bool checked)
{
    QAbstractButton::setChecked(checked);
    setOffset(int(m_positions[checked]));
}

void ToggleButtonBase::setOffset(int offset)
{
    m_offset = offset;
    update();
}

void ToggleButtonBase::setTrackBrush(bool checked, const QBrush& brush)
{
    m_trackBrushes[checked] = brush;
    update();
}

void ToggleButtonBase::setThumbBrush(bool checked, const QBrush& brush)
{
    m_thumbBrushes[checked] = brush;
    update();
}

void ToggleButtonBase::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class changes the state here, so isChecked() below gives the new one. It calls its
    // own setChecked, not the one of this class, so the thumb has not jumped and can slide.
    QAbstractButton::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A running slide is replaced by one from wherever the thumb is now.
    m_animation->stop();
    m_animation->setDuration(kAnimationMs);
    m_animation->setStartValue(offset());
    m_animation->setEndValue(int(m_positions[isChecked()]));
    m_animation->start();
}

void ToggleButtonBase::enterEvent(QEnterEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QAbstractButton::enterEvent(event);
}

void ToggleButtonBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);

    QBrush trackBrush;
    QBrush thumbBrush;
    double trackOpacity = m_opacity;
    if (isEnabled()) {
        // A state with no brush set keeps the default empty brush, and with no pen that part is
        // not drawn.
        const bool checked = isChecked();
        if (auto it = m_trackBrushes.find(checked); it != m_trackBrushes.end())
            trackBrush = it->second;
        if (auto it = m_thumbBrushes.find(checked); it != m_thumbBrushes.end())
            thumbBrush = it->second;
    } else {
        trackBrush = palette().shadow();
        thumbBrush = palette().mid();
        // A disabled track is painted at 0.5 * 0.8 = 0.4 opacity.
        trackOpacity *= 0.8;
    }

    painter.setBrush(trackBrush);
    painter.setOpacity(trackOpacity);
    painter.drawRoundedRect(int(m_margin), int(m_margin), int(width() - 2 * m_margin),
                            int(height() - 2 * m_margin), int(m_trackRadius),
                            int(m_trackRadius));

    // The track's opacity must not carry over to the thumb, which is drawn opaque over it.
    painter.setOpacity(1.0);
    painter.setBrush(thumbBrush);
    painter.drawEllipse(int(m_offset - m_thumbRadius), int(m_centre - m_thumbRadius),
                        int(2 * m_thumbRadius), int(2 * m_thumbRadius));
}

void ToggleButtonBase::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    // The end positions depend on the radii, not on the widget's size.
    setOffset(int(m_positions[isChecked()]));
}
