#pragma once

#include "core/MainWindowConfig.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

// What the frame needs of the window it hosts. The main window answers through
// these calls; tests answer with plain functions. Every member may be empty.
struct FrameHooks
{
    // Closes the window's files (each may ask to save); false keeps the window.
    std::function<bool()> close;
    // Closes the open files one by one for a close that came through a signal.
    std::function<bool()> closeFiles;
    std::function<void(bool)> setMaximized;
    std::function<void(bool)> setIsActive;
    std::function<void()> clearTitleBarButtonsHover;
    // The restored rectangle, kept while the window is neither maximised nor minimised.
    std::function<void(QRect)> setNormalGeometry;
    std::function<void(const MainWindowConfig&)> setConfig;
};

// The record of the top-level window: its minimum size and the guard that start-up
// clears. Nothing reads the guard on this platform; Qt scales per screen.
struct NativeWindow
{
    int minimumWidth = 300;
    int minimumHeight = 50;
    bool dpiChangesBlocked = true;
};

// A frameless top-level window that holds one main window and gives it what the
// window manager's frame would: moving by the bare title bar, resizing by bands
// along the edges, a caption menu on the right button, and the caption buttons'
// operations. Moves and resizes go through the platform's own calls, so the
// window manager keeps snapping and the like.
class MainWindowWrapper : public QWidget
{
    Q_OBJECT

public:
    // `mainWindow` becomes a child; `titleBar` and `titleBarIcon` are inside it.
    MainWindowWrapper(QWidget* mainWindow, QWidget* titleBar, QWidget* titleBarIcon, FrameHooks hooks);
    ~MainWindowWrapper() override;

    void showWindow();
    void moveWindow(int x, int y);
    // Keeps the top edge; with `centre` the old centre stays where it was.
    void resizeWindow(int width, int height, bool centre);
    // 0 normal, 1 minimised (toggles the main window's minimised flag), 2 maximised.
    void setNativeWindowState(int state);
    // Places the window from the saved geometry (or the first placement), then
    // hands the configuration to the main window.
    void restoreConfig(const MainWindowConfig& config);
    // The restored rectangle; null without a platform window.
    QRect getNormalGeometry() const;

    QWidget* mainWindow() const { return m_mainWindow; }
    NativeWindow nativeWindow;
    static constexpr int borderWidth = 6;

signals:
    // Once per frame, whichever way its main window closed (the close button, the
    // window system, or the main window closing itself as File > Exit does).
    void mainWindowClosedSignal();

public slots:
    void onMaximizeButtonClicked();
    void onMinimizeButtonClicked();
    void onCloseButtonClicked();
    void setWindowTitle(const QString& title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool handleWindowMouse(QEvent* event);
    bool handleTitleBarMouse(QMouseEvent* event);
    void updateResizeCursor(const QPoint& pos);
    void clearResizeCursor();
    void showCaptionMenu(const QPoint& globalPos);
    void recordNormalGeometry();
    void onMainWindowCloseHandled(bool deletesOnClose);
    void finishClose();

    QPointer<QWidget> m_mainWindow;
    QPointer<QWidget> m_titleBar;
    QPointer<QWidget> m_titleBarIcon;
    FrameHooks m_hooks;
    bool m_closing = false;
    bool m_cursorOverridden = false;
};
