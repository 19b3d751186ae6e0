#include "app/ScreenshotHook.h"

#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QTimer>

namespace {

constexpr int kPollMs = 100;
constexpr int kMaxPolls = 100;

void openPaletteWhenShown(int polls_left)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<MainWindow*>(top);
        if (!window)
            window = top->findChild<MainWindow*>();
        if (window && window->isVisible()) {
            // One more turn, so that the tables the window opened are laid out first.
            QTimer::singleShot(kPollMs, window, [window] { window->onCommandLauncher(); });
            return;
        }
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [polls_left] { openPaletteWhenShown(polls_left - 1); });
}

} // namespace

void scheduleScreenshotPalette()
{
    if (qgetenv("QUILLGRID_SCREENSHOT_PALETTE") != "1")
        return;
    QTimer::singleShot(kPollMs, qApp, [] { openPaletteWhenShown(kMaxPolls); });
}
