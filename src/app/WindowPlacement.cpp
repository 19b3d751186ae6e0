/*
 * Calculates where a frameless window goes and which part of its frame a point lies on, without
 * keeping any state. A point becomes a FrameArea, which two further functions translate into the
 * edges to resize and the cursor to show. The remaining functions choose a first position, read a
 * saved one, test it against the screens and keep a resized window centred.
 */
#include "app/WindowPlacement.h"

#include <QDataStream>

FrameArea frameHitTest(const QRect& window, const QPoint& point, int border)
{
    const int left = window.x();
    const int top = window.y();
    // Uses x + width because QRect::right() is one less. For a window at x 0 that is 800 wide, a
    // border of 5 puts the right band at x 795 to 799.
    const int right = window.x() + window.width();
    const int bottom = window.y() + window.height();
    const int x = point.x();
    const int y = point.y();
    const bool onLeft = left <= x && x < left + border;
    const bool onRight = right - border <= x && x < right;
    const bool onBottom = bottom - border <= y && y < bottom;
    const bool onTop = top <= y && y < top + border;
    if (onLeft && onBottom)
        return FrameArea::BottomLeft;
    if (onRight && onBottom)
        return FrameArea::BottomRight;
    if (onLeft && onTop)
        return FrameArea::TopLeft;
    if (onRight && onTop)
        return FrameArea::TopRight;
    if (onLeft)
        return FrameArea::Left;
    if (onRight)
        return FrameArea::Right;
    if (onBottom)
        return FrameArea::Bottom;
    if (y < top)
        return FrameArea::Caption;
    if (onTop)
        return FrameArea::Top;
    return FrameArea::Caption;
}

Qt::Edges frameAreaEdges(FrameArea area)
{
    switch (area) {
    case FrameArea::Left:
        return Qt::LeftEdge;
    case FrameArea::Right:
        return Qt::RightEdge;
    case FrameArea::Top:
        return Qt::TopEdge;
    case FrameArea::Bottom:
        return Qt::BottomEdge;
    case FrameArea::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case FrameArea::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case FrameArea::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case FrameArea::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    case FrameArea::Caption:
        break;
    }
    return {};
}

Qt::CursorShape frameAreaCursor(FrameArea area)
{
    switch (area) {
    case FrameArea::Left:
    case FrameArea::Right:
        return Qt::SizeHorCursor;
    case FrameArea::Top:
    case FrameArea::Bottom:
        return Qt::SizeVerCursor;
    case FrameArea::TopLeft:
    case FrameArea::BottomRight:
        return Qt::SizeFDiagCursor;
    case FrameArea::TopRight:
    case FrameArea::BottomLeft:
        return Qt::SizeBDiagCursor;
    case FrameArea::Caption:
        break;
    }
    return Qt::ArrowCursor;
}

QRect firstWindowPlacement(const QRect& available)
{
    // The casts cut off fractions: an area of 1366 by 768 gives a window of 1297 by 706 at (27,
    // 15).
    const int width = static_cast<int>(available.width() * 0.95);
    const int height = static_cast<int>(available.height() * 0.92);
    return QRect(offscreenFallbackPosition(available), QSize(width, height));
}

QPoint offscreenFallbackPosition(const QRect& available)
{
    return QPoint(static_cast<int>(available.width() * 0.02), static_cast<int>(available.height() * 0.02));
}

QRect savedGeometryRect(const QByteArray& geometry)
{
    // The block starts with a magic number, a version and the frame geometry.
    QDataStream stream(geometry);
    // Fixes the format in which the rectangle is read, whatever Qt version runs.
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    stream >> magic >> major >> minor >> frame;
    // The magic, two version numbers and four 32-bit coordinates take 24 bytes, so a shorter or
    // empty block fails the status test.
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB || major != 3)
        return QRect();
    return frame;
}

bool meetsAnyScreen(const QRect& window, const QList<QRect>& availableAreas)
{
    for (const QRect& area : availableAreas) {
        if (area.intersects(window))
            return true;
    }
    // An empty list of screens also ends here.
    return false;
}

int centredLeft(int left, int oldWidth, int newWidth)
{
    // Doubling first leaves a single division, so rounding happens once. With left 100, going from
    // width 800 to 600 gives (200 + 800 - 600) / 2 = 200, and the centre stays at 500.
    return (2 * left + oldWidth - newWidth) / 2;
}
