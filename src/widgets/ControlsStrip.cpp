#include "widgets/ControlsStrip.h"

#include <QScrollBar>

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
