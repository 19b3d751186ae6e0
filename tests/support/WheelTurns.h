#pragma once

// A turn of the mouse wheel as the window system delivers it: to the window under the pointer,
// which hands it to the widget there; Qt gives that widget the focus where its focus policy
// takes the wheel and, while no widget accepts the turn, offers it to each parent in turn.
// An event sent (QApplication::sendEvent) skips both.

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace support {

// `notches` steps of the wheel over the centre of `target` (positive: away from the user, which
// scrolls a page up). False when the target's window has no window on the screen.
inline bool turnWheel(QWidget* target, int notches)
{
    QWidget* top = target->window();
    QWindow* handle = top->windowHandle();
    if (!handle)
        return false;
    const QPoint local = target->mapTo(top, target->rect().center());
    QWheelEvent turn(QPointF(local), QPointF(top->mapToGlobal(local)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // notify() keeps the event spontaneous, as QTest's own mouse clicks do; sendEvent() would not.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(handle, &turn);
    return true;
}

} // namespace support
