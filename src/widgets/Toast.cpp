/*
 * Puts a message label over a parent widget, holds it, fades it and deletes it. showOver() runs
 * the steps in a fixed order: colours, placing, showing, then the timer. The colours come before
 * the placing because their style sheet also sets the padding, which counts in the label's size.
 */
#include "widgets/Toast.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

Toast::Toast(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // Twice the inherited size, whichever unit the font is given in.
    QFont doubled = font();
    // A font given in pixels reports a point size of -1, so the unit is tested first: 9 points
    // become 18, 12 pixels become 24.
    if (doubled.pointSizeF() > 0)
        doubled.setPointSizeF(doubled.pointSizeF() * 2);
    else if (doubled.pixelSize() >= 1)
        doubled.setPixelSize(doubled.pixelSize() * 2);
    else
        doubled.setPointSize(24);
    setFont(doubled);
}

Toast* Toast::showOver(const QString& text, QWidget* parent, const QColor& background, const QColor& text_color)
{
    auto* toast = new Toast(text, parent);
    toast->setColors(background, text_color);
    toast->placeInParent();
    toast->show();
    toast->startLife();
    return toast;
}

void Toast::setColors(const QColor& background, const QColor& text_color)
{
    setStyleSheet(QStringLiteral("QLabel { background-color: rgba(%1, %2, %3, %4); color: %5; "
                                 "padding: 8px 16px; border-radius: 6px; }")
                      .arg(background.red())
                      .arg(background.green())
                      .arg(background.blue())
                      .arg(background.alpha())
                      .arg(text_color.name()));
}

void Toast::placeInParent()
{
    const QWidget* host = parentWidget();
    const int host_width = host ? host->width() : 0;
    const int host_height = host ? host->height() : 0;
    // A parent too narrow for any width leaves the label its natural one.
    const int w = std::min(host_width - 40, 500);
    // A parent 300 wide gives 260; one of 40 or less, or no parent, gives nothing to fix.
    if (w > 0) {
        setMinimumWidth(w);
        setMaximumWidth(w);
    }
    // The width is fixed before this, so the height comes from the text as wrapped at that width.
    adjustSize();
    const int left = std::max((host_width - width()) / 2, 10);
    // In an 800 x 600 parent a toast 500 x 60 lands at left 150, top 120 - 30 = 90.
    const int top = std::max(host_height / 5 - height() / 2, 10);
    move(left, top);
}

void Toast::startLife()
{
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(1.0);
    setGraphicsEffect(effect);
    m_fade = new QPropertyAnimation(effect, "opacity", this);
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_fade, &QPropertyAnimation::finished, this, &QObject::deleteLater);
    // With the toast as context, the timer's call is dropped if the parent deletes the toast
    // during the hold.
    QTimer::singleShot(kHoldMs, this, [this] { m_fade->start(); });
}
