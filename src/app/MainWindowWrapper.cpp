#include "app/MainWindowWrapper.h"

#include "app/WindowPlacement.h"
#include "widgets/ScreenFit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

MainWindowWrapper::MainWindowWrapper(QWidget* mainWindow, QWidget* titleBar, QWidget* titleBarIcon, FrameHooks hooks)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_mainWindow(mainWindow),
      m_titleBar(titleBar),
      m_titleBarIcon(titleBarIcon),
      m_hooks(std::move(hooks))
{
    setWindowIcon(QIcon(QStringLiteral(":/icon/Icon.png")));
    setMinimumSize(nativeWindow.minimumWidth, nativeWindow.minimumHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_mainWindow) {
        layout->addWidget(m_mainWindow);
        m_mainWindow->installEventFilter(this);
    }
    if (m_titleBarIcon)
        m_titleBarIcon->installEventFilter(this);
    // The platform window exists from here on, so its mouse events can be watched
    // before any child widget sees them.
    winId();
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
}

MainWindowWrapper::~MainWindowWrapper()
{
    clearResizeCursor();
}

void MainWindowWrapper::showWindow()
{
    show();
}

void MainWindowWrapper::moveWindow(int x, int y)
{
    move(x, y);
}

void MainWindowWrapper::resizeWindow(int width, int height, bool centre)
{
    const QRect old = geometry();
    if (centre)
        move(centredLeft(old.x(), old.width(), width), old.y());
    resize(width, height);
}

void MainWindowWrapper::setNativeWindowState(int state)
{
    switch (state) {
    case 0:
        showNormal();
        if (m_hooks.setMaximized)
            m_hooks.setMaximized(false);
        break;
    case 1:
        showMinimized();
        if (m_mainWindow)
            m_mainWindow->setWindowState(m_mainWindow->windowState() ^ Qt::WindowMinimized);
        break;
    case 2:
        showMaximized();
        if (m_hooks.setMaximized)
            m_hooks.setMaximized(true);
        break;
    default:
        break;
    }
}

void MainWindowWrapper::restoreConfig(const MainWindowConfig& config)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (config.windowGeometry.isEmpty()) {
        if (!screens.isEmpty())
            setGeometry(firstWindowPlacement(screens.first()->availableGeometry()));
    } else {
        // Qt pulls a restored window onto a screen by itself; a window that was on
        // no screen goes to the fallback point instead, keeping its size.
        QList<QRect> areas;
        for (const QScreen* screen : screens)
            areas.append(screen->availableGeometry());
        const QRect saved = savedGeometryRect(config.windowGeometry);
        restoreGeometry(config.windowGeometry);
        if (!screens.isEmpty() && !saved.isNull() && !meetsAnyScreen(saved, areas))
            move(offscreenFallbackPosition(areas.first()));
        // A window saved on a larger screen is cut to the one it comes back on, so that its
        // title line and status bar stay in reach. The frame has no border of its own.
        if (QScreen* screen = screenUnder(geometry()))
            setGeometry(fitWindowRect(geometry(), screen->availableGeometry(), QMargins()));
    }
    if (m_hooks.setConfig)
        m_hooks.setConfig(config);
}

QRect MainWindowWrapper::getNormalGeometry() const
{
    if (!windowHandle())
        return QRect();
    if (isMaximized() || isMinimized() || isFullScreen())
        return normalGeometry();
    return geometry();
}

void MainWindowWrapper::onMaximizeButtonClicked()
{
    setNativeWindowState(isMaximized() ? 0 : 2);
}

void MainWindowWrapper::onMinimizeButtonClicked()
{
    setNativeWindowState(1);
}

void MainWindowWrapper::onCloseButtonClicked()
{
    if (m_closing)
        return;
    if (!m_hooks.close || m_hooks.close())
        finishClose();
}

// Reports the closed main window, then closes the frame as a window: only a closed window
// (not a hidden or deleted one) counts for Qt's end of the program after the last window.
void MainWindowWrapper::finishClose()
{
    if (m_closing)
        return;
    m_closing = true;
    QPointer<MainWindowWrapper> self(this);
    emit mainWindowClosedSignal();
    if (self)
        close();
}

// Runs once the main window has handled its close event; a refused close leaves it shown.
void MainWindowWrapper::onMainWindowCloseHandled(bool deletesOnClose)
{
    if (m_mainWindow && !(m_mainWindow->isHidden() && m_mainWindow->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        return;
    // The main window closed by itself (File > Exit): the frame reports it and closes too.
    finishClose();
    if (deletesOnClose)
        deleteLater();
}

void MainWindowWrapper::setWindowTitle(const QString& title)
{
    QWidget::setWindowTitle(title);
}

bool MainWindowWrapper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle())
        return handleWindowMouse(event) || QWidget::eventFilter(watched, event);
    if (watched == m_titleBarIcon && event->type() == QEvent::MouseButtonDblClick) {
        onCloseButtonClicked();
        return true;
    }
    if (watched == m_mainWindow && event->type() == QEvent::Close) {
        const bool deletesOnClose = m_mainWindow->testAttribute(Qt::WA_DeleteOnClose);
        QMetaObject::invokeMethod(
            this, [this, deletesOnClose] { onMainWindowCloseHandled(deletesOnClose); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Mouse events of the platform window, before a widget sees them: resize bands
// along the edges, then the bare title bar.
bool MainWindowWrapper::handleWindowMouse(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave) {
        clearResizeCursor();
        return false;
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    const bool resizable = !isMaximized() && !isFullScreen();
    const FrameArea area = resizable ? frameHitTest(rect(), pos, borderWidth) : FrameArea::Caption;
    if (type == QEvent::MouseMove && mouse->buttons() == Qt::NoButton) {
        updateResizeCursor(pos);
        return false;
    }
    if (area != FrameArea::Caption) {
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            windowHandle()->startSystemResize(frameAreaEdges(area));
            return true;
        }
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    }
    return handleTitleBarMouse(mouse);
}

bool MainWindowWrapper::handleTitleBarMouse(QMouseEvent* event)
{
    if (!m_titleBar || childAt(event->position().toPoint()) != m_titleBar)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            return false;
        windowHandle()->startSystemMove();
        return true;
    case QEvent::MouseButtonDblClick:
        if (event->button() != Qt::LeftButton)
            return false;
        onMaximizeButtonClicked();
        return true;
    case QEvent::MouseButtonRelease:
        if (event->button() != Qt::RightButton)
            return false;
        showCaptionMenu(event->globalPosition().toPoint());
        return true;
    default:
        return false;
    }
}

void MainWindowWrapper::updateResizeCursor(const QPoint& pos)
{
    const bool resizable = !isMaximized() && !isFullScreen();
    const FrameArea area = resizable ? frameHitTest(rect(), pos, borderWidth) : FrameArea::Caption;
    if (area == FrameArea::Caption) {
        clearResizeCursor();
        return;
    }
    const QCursor cursor(frameAreaCursor(area));
    if (m_cursorOverridden) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        m_cursorOverridden = true;
    }
}

void MainWindowWrapper::clearResizeCursor()
{
    if (!m_cursorOverridden)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_cursorOverridden = false;
}

// Stands in for the window manager's window menu, which a frameless window lacks.
void MainWindowWrapper::showCaptionMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    QAction* restore = menu.addAction(tr("Restore"), this, [this] { setNativeWindowState(0); });
    menu.addAction(tr("Minimize"), this, &MainWindowWrapper::onMinimizeButtonClicked);
    QAction* maximize = menu.addAction(tr("Maximize"), this, [this] { setNativeWindowState(2); });
    menu.addSeparator();
    menu.addAction(tr("Close"), this, &MainWindowWrapper::onCloseButtonClicked);
    restore->setEnabled(isMaximized());
    maximize->setEnabled(!isMaximized());
    menu.exec(globalPos);
}

// A close from the window manager (keyboard, taskbar, logout) arrives without a
// sender and is treated like the close button; a close delivered through a
// signal closes the files one by one.
void MainWindowWrapper::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    const std::function<bool()>& closeAll = sender() ? m_hooks.closeFiles : m_hooks.close;
    if (closeAll && !closeAll()) {
        event->ignore();
        return;
    }
    m_closing = true;
    emit mainWindowClosedSignal();
    event->accept();
}

void MainWindowWrapper::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (m_hooks.setMaximized)
            m_hooks.setMaximized(isMaximized());
        if (m_hooks.clearTitleBarButtonsHover)
            m_hooks.clearTitleBarButtonsHover();
    } else if (event->type() == QEvent::ActivationChange) {
        if (m_hooks.setIsActive)
            m_hooks.setIsActive(isActiveWindow());
        // Qt tells only the top-level window of its activation: the main window inside learns it
        // from here, to hand the keyboard to its table and report itself current.
        if (m_mainWindow) {
            QEvent activation(QEvent::ActivationChange);
            QCoreApplication::sendEvent(m_mainWindow, &activation);
        }
    }
    QWidget::changeEvent(event);
}

void MainWindowWrapper::leaveEvent(QEvent* event)
{
    clearResizeCursor();
    if (m_hooks.clearTitleBarButtonsHover)
        m_hooks.clearTitleBarButtonsHover();
    QWidget::leaveEvent(event);
}

void MainWindowWrapper::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    recordNormalGeometry();
}

void MainWindowWrapper::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    recordNormalGeometry();
    // The layout has just resized the main window, and Qt drops the maximised flag of a widget
    // whose geometry changes: the main window keeps the frame's, which its saved state reads.
    if (isMaximized() && m_hooks.setMaximized)
        m_hooks.setMaximized(true);
}

void MainWindowWrapper::recordNormalGeometry()
{
    if (m_hooks.setNormalGeometry && !isMaximized() && !isMinimized() && !isFullScreen())
        m_hooks.setNormalGeometry(geometry());
}
