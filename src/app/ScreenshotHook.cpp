#include "app/ScreenshotHook.h"

#include "mainwindow/MainWindow.h"

#include "commands/Commands.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

constexpr int kPollMs = 100;
constexpr int kMaxPolls = 100;

// The command of that name, as its menu entry would run it.
void runCommand(MainWindow* window, const QString& name)
{
    const Commands& commands = window->windowCommands();
    for (int i = 0; i < Commands::Count; ++i) {
        const Command& command = commands.memberAt(i);
        if (command.name == name && command.action)
            command.action->trigger();
    }
}

void openPaletteWhenShown(int polls_left)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<MainWindow*>(top);
        if (!window)
            window = top->findChild<MainWindow*>();
        if (window && window->isVisible()) {
            // One more turn, so that the tables the window opened are laid out first.
            const QString command = QString::fromUtf8(qgetenv("QUILLGRID_SCREENSHOT_COMMAND"));
            QTimer::singleShot(kPollMs, window, [window, command] {
                if (command.isEmpty())
                    window->onCommandLauncher();
                else
                    runCommand(window, command);
            });
            return;
        }
    }
    if (polls_left > 0)
        QTimer::singleShot(kPollMs, qApp, [polls_left] { openPaletteWhenShown(polls_left - 1); });
}

} // namespace

void scheduleScreenshotPalette()
{
    if (qgetenv("QUILLGRID_SCREENSHOT_PALETTE") != "1" && qEnvironmentVariableIsEmpty("QUILLGRID_SCREENSHOT_COMMAND"))
        return;
    QTimer::singleShot(kPollMs, qApp, [] { openPaletteWhenShown(kMaxPolls); });
}
