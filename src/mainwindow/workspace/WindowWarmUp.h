#pragma once

#include <QStringList>

#include <atomic>
#include <thread>

// Readies, on a thread of its own, what a main window's build would otherwise wait for on the
// window thread the first time it needs it: the font database's start (fontconfig reads its
// configuration and lists every font), and the styles and fallback families of the window's
// font families. Qt keeps these for every thread, so the window thread finds them done. Font
// engines are kept per thread: the window still makes its own, which is cheap once the families
// are known. (The image-format plugins, loaded at the first image read, are not readied here:
// the window's menu bar reads its first image before the fonts are ready, so the window thread
// would load them all the same.) The destructor waits for the thread, which cannot be stopped
// halfway; it takes a few milliseconds.
class WindowWarmUp
{
public:
    // Needs a QGuiApplication; the families as QFont takes them.
    explicit WindowWarmUp(QStringList families);
    ~WindowWarmUp();
    WindowWarmUp(const WindowWarmUp&) = delete;
    WindowWarmUp& operator=(const WindowWarmUp&) = delete;

    bool finished() const;
    // The families of the window's first frame in the order it first uses them: the one of
    // its menus and bars, the application's font, and the grid's from the settings.
    static QStringList windowFamilies(const QString& gridFamily);

private:
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};
