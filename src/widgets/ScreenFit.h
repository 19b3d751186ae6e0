#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Top-level windows fitted to the screen they open on. A window keeps the size it asks for, or
// the larger size its contents need, where that fits the screen's available area (the desktop
// less its panels); where it does
// not, it is cut to the area and moved inside it, frame and title bar included, so that its
// title bar and its buttons can be reached. Its content scrolls where it needs more room.

// The frame assumed around a decorated window before the window system reports its own:
// a title bar and thin borders.
inline constexpr QMargins kAssumedWindowFrame(4, 32, 4, 4);

// The geometry (inside the frame) of a window that wants `wanted`, such that the frame,
// `frame` around it, lies inside `available`: the size is cut to the room there is, then the
// window is moved in by as little as it takes.
QRect fitWindowRect(const QRect& wanted, const QRect& available, const QMargins& frame);

// The screen a window opens on: the one under the centre of `anchor` (the window it is
// placed over) when given, else the one under the window's own centre, else the primary one.
QScreen* screenOfWindow(const QWidget* window, const QWidget* anchor = nullptr);

// The screen that holds the largest part of `rect`; the primary one when none holds any.
QScreen* screenUnder(const QRect& rect);

// Resizes the top-level `window` to `preferred`, centred on `anchor` (keeping its place
// without one), within the available area of its screen; a minimum size larger than that
// area is lowered to it. Done again when the window is next shown, with the frame the window
// system reports by then.
void fitWindowToScreen(QWidget* window, QSize preferred, const QWidget* anchor = nullptr);
