#include "widgets/ControlsStrip.h"

#include "widgets/ScreenFit.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

ControlsStrip::ControlsStrip(QWidget* controls, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The height follows the controls, so a vertical bar would only take width from them.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Controls that may grow take the strip's width; below their minimum the strip scrolls.
    setWidgetResizable(true);
    controls->adjustSize();
    setWidget(controls);
    fitHeight();
}

QSize ControlsStrip::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return QSize(widget()->minimumSizeHint().width() + frame, height());
}

bool ControlsStrip::eventFilter(QObject* watched, QEvent* event)
{
    // The controls' least width changed after the window took its size (another kind's
    // options, the theme's font): the layout asks again, and the window widens once the
    // controls are laid out.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        QTimer::singleShot(0, this, &ControlsStrip::widenWindow);
    }
    // Controls that go taller where they are narrow (groups one above the other) keep the
    // strip as tall as they are.
    if (watched == widget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitHeight();
    return QScrollArea::eventFilter(watched, event);
}

void ControlsStrip::widenWindow()
{
    QWidget* top = window();
    const int missing = widget()->minimumSizeHint().width() - viewport()->width();
    if (missing > 0 && top->isVisible() && !top->isMaximized() && !top->isFullScreen())
        fitWindowToScreen(top, QSize(top->width() + missing, top->height()));
}

void ControlsStrip::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitHeight();
}

// The controls' height, and the bar's below them while they are wider than the strip.
void ControlsStrip::fitHeight()
{
    const int bar = widget()->width() > width() ? horizontalScrollBar()->sizeHint().height() : 0;
    setFixedHeight(widget()->height() + bar);
}
