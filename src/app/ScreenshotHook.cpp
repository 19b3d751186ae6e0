#include "app/ScreenshotHook.h"

#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

constexpr int kPollMs = 100;
constexpr int kMaxPolls = 100;

void actWhenShown(int polls_left, const std::function<void(MainWindow*)>& act)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<MainWindow*>(top);
        if (!window)
            window = top->findChild<MainWindow*>();
        if (window && window->isVisible()) {
            // One more turn, so that the tables the window opened are laid out first.
            QTimer::singleShot(kPollMs, window, [window, act] { act(window); });
            return;
        }
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [polls_left, act] { actWhenShown(polls_left - 1, act); });
}

void schedule(std::function<void(MainWindow*)> act)
{
    QTimer::singleShot(kPollMs, qApp, [act = std::move(act)] { actWhenShown(kMaxPolls, act); });
}

} // namespace

void scheduleScreenshotPalette()
{
    if (qgetenv("QUILLGRID_SCREENSHOT_PALETTE") == "1")
        schedule([](MainWindow* window) { window->onCommandLauncher(); });
    const QString import = qEnvironmentVariable("QUILLGRID_SCREENSHOT_IMPORT");
    if (!import.isEmpty())
        schedule([import](MainWindow* window) { window->importFile(import); });
    if (qgetenv("QUILLGRID_SCREENSHOT_PRINT") == "1")
        schedule([](MainWindow* window) { window->commandPrint(); });
}
