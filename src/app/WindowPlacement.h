#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <Qt>

// Arithmetic of the frameless window: where a point lies on the frame, where a
// window goes the first time, and how it is recentred and kept on a screen.

enum class FrameArea : int {
    Caption = 0,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// Classifies a point against a window rectangle whose right and bottom edges are
// exclusive (x + width, y + height), with resize bands `border` wide. Corners win
// over edges, and the bottom over the top when a window is small enough for both.
FrameArea frameHitTest(const QRect& window, const QPoint& point, int border);
// The edges a system resize takes for an area; none for the caption.
Qt::Edges frameAreaEdges(FrameArea area);
// The pointer shape that announces a resize area; the arrow for the caption.
Qt::CursorShape frameAreaCursor(FrameArea area);

// A first window without saved geometry: 95 % by 92 % of the available area,
// placed at 2 % of its width and height. The area's origin is not added.
QRect firstWindowPlacement(const QRect& available);
// The fallback position of a window that lies on no screen.
QPoint offscreenFallbackPosition(const QRect& available);
// The window rectangle recorded in a block of QWidget::saveGeometry; null when
// the block is not one.
QRect savedGeometryRect(const QByteArray& geometry);
// Whether the rectangle meets any of the screens' available areas.
bool meetsAnyScreen(const QRect& window, const QList<QRect>& availableAreas);
// The left edge of a window resized to `newWidth` around its old centre
// (integer division toward zero).
int centredLeft(int left, int oldWidth, int newWidth);
