#include "widgets/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The frame around the window: none for a frameless one, the window system's once it has
// reported one, else the assumed title bar and borders.
QMargins frameOf(const QWidget* window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const QWindow* handle = window->windowHandle()) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull())
            return margins;
    }
    return kAssumedWindowFrame;
}

void applyFit(QWidget* window, const QRect& wanted, const QRect& available)
{
    // Contents that need more than the window asks for (a longer translation, a larger font)
    // get it, about the same centre, as far as the screen allows.
    QRect asked = wanted;
    const QSize need = window->minimumSizeHint();
    if (need.isValid() && (need.width() > wanted.width() || need.height() > wanted.height())) {
        const QSize grown = wanted.size().expandedTo(need);
        asked = QRect(wanted.topLeft() - QPoint((grown.width() - wanted.width()) / 2, (grown.height() - wanted.height()) / 2),
                      grown);
    }
    const QRect fitted = fitWindowRect(asked, available, frameOf(window));
    const QSize minimum = window->minimumSize();
    if (minimum.width() > fitted.width() || minimum.height() > fitted.height())
        window->setMinimumSize(minimum.boundedTo(fitted.size()));
    window->setGeometry(fitted);
}

// Fits the window once more when it is next shown: the frame is known better by then (the
// window system reports it once the window exists).
class ScreenFitter : public QObject
{
public:
    explicit ScreenFitter(QWidget* window)
        : QObject(window),
          m_window(window)
    {
        window->installEventFilter(this);
    }

    void arm(const QRect& wanted, const QRect& available)
    {
        m_wanted = wanted;
        m_available = available;
        m_armed = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && m_armed) {
            // Once only: a window the user has resized since keeps that size when shown again.
            m_armed = false;
            applyFit(m_window, m_wanted, m_available);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
    QRect m_wanted;
    QRect m_available;
    bool m_armed = false;
};

} // namespace

QRect fitWindowRect(const QRect& wanted, const QRect& available, const QMargins& frame)
{
    const QRect room = available.marginsRemoved(frame);
    const QSize size = wanted.size().boundedTo(room.size()).expandedTo(QSize(1, 1));
    // The left and top edges win when even the smallest window does not fit.
    const int left = std::max(std::min(wanted.left(), room.left() + room.width() - size.width()), room.left());
    const int top = std::max(std::min(wanted.top(), room.top() + room.height() - size.height()), room.top());
    return QRect(QPoint(left, top), size);
}

QScreen* screenOfWindow(const QWidget* window, const QWidget* anchor)
{
    if (anchor) {
        if (QScreen* screen = QGuiApplication::screenAt(anchor->mapToGlobal(anchor->rect().center())))
            return screen;
    }
    if (window) {
        if (QScreen* screen = QGuiApplication::screenAt(window->geometry().center()))
            return screen;
        if (window->screen())
            return window->screen();
    }
    return QGuiApplication::primaryScreen();
}

QScreen* screenUnder(const QRect& rect)
{
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry() & rect;
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

void fitWindowToScreen(QWidget* window, QSize preferred, const QWidget* anchor)
{
    if (!window)
        return;
    QPoint topLeft = window->geometry().topLeft();
    if (anchor) {
        const QPoint origin = anchor->mapToGlobal(QPoint(0, 0));
        topLeft = QPoint(origin.x() + (anchor->width() - preferred.width()) / 2,
                         origin.y() + (anchor->height() - preferred.height()) / 2);
    }
    const QRect wanted(topLeft, preferred);
    QScreen* screen = screenOfWindow(window, anchor);
    if (!screen) {
        window->setGeometry(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    applyFit(window, wanted, available);
    ScreenFitter* fitter = nullptr;
    for (QObject* child : window->children()) {
        if ((fitter = dynamic_cast<ScreenFitter*>(child)))
            break;
    }
    if (!fitter)
        fitter = new ScreenFitter(window);
    fitter->arm(wanted, available);
}
