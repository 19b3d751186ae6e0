#include "app/MainWindowHost.h"

#include "app/DocumentWindows.h"
#include "app/TutorialFile.h"
#include "app/UserPreferenceFiles.h"

#include <QPointer>
#include <QScreen>

#include <cstdio>

namespace {

int g_lastWindowSerial = 0; // numbers the windows for the trace
const char* const kSerialProperty = "quillgridWindowSerial";
const char* const kTutorialProperty = "quillgridTutorialWindow";

} // namespace

void traceProgram(const QString& line)
{
    static const bool tracing = qEnvironmentVariableIsSet("QUILLGRID_TRACE");
    if (!tracing)
        return;
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int windowSerial(const QObject* window)
{
    return window ? window->property(kSerialProperty).toInt() : 0;
}

MainWindowWrapper* makeMainWindowWrapper(Settings* settings, Commands* commands, ExtensionDataVec* extensions,
                                         MainWindowConfig config)
{
    auto* window = new MainWindow(*settings, *commands, *extensions, config);
    const int serial = ++g_lastWindowSerial;
    window->setProperty(kSerialProperty, serial);
    QObject::connect(window, &QObject::destroyed, [serial] { traceProgram(QStringLiteral("closed %1").arg(serial)); });

    FrameHooks hooks;
    hooks.close = [window] { return window->close(); };
    hooks.closeFiles = [window] { return window->close(); };
    hooks.setMaximized = [window](bool maximized) { window->setMaximized(maximized); };
    hooks.setIsActive = [window](bool active) { window->setIsActive(active); };
    hooks.clearTitleBarButtonsHover = [window] { window->clearTitleBarButtonsHover(); };
    hooks.setNormalGeometry = [window, serial](QRect geometry) {
        window->setNormalGeometry(geometry);
        traceProgram(QStringLiteral("geometry %1 %2 %3 %4 %5")
                         .arg(serial)
                         .arg(geometry.x())
                         .arg(geometry.y())
                         .arg(geometry.width())
                         .arg(geometry.height()));
    };
    hooks.setConfig = [window](const MainWindowConfig& applied) { window->setConfig(applied); };
    auto* wrapper = new MainWindowWrapper(window, window->titleBar(), window->titleBarIcon(), std::move(hooks));
    QObject::connect(window, &MainWindow::setWindowTitleSignal, wrapper, &MainWindowWrapper::setWindowTitle);
    wrapper->setWindowTitle(window->windowTitleText());
    wrapper->restoreConfig(config);
    return wrapper;
}

void openInWindow(MainWindow* window, const QStringList& files)
{
    for (const QString& path : files)
        traceProgram(QStringLiteral("open %1 %2").arg(windowSerial(window)).arg(path));
    window->openFiles(files);
}

bool openFolderInWindow(MainWindow* window, const QString& folder)
{
    traceProgram(QStringLiteral("folder %1 %2").arg(windowSerial(window)).arg(folder));
    return window->openFolder(folder);
}

void showTutorialWindow(MainWindow* window)
{
    if (window->property(kTutorialProperty).value<QObject*>())
        return;
    auto* tutorial = new TutorialWindow(window->windowSettings(), window);
    window->setProperty(kTutorialProperty, QVariant::fromValue<QObject*>(tutorial));
    QObject::connect(tutorial, &QObject::destroyed, window,
                     [window] { window->setProperty(kTutorialProperty, QVariant()); });
    QObject::connect(tutorial, &TutorialWindow::restoreFileSignal,
                     [] { makeTutorialFile(userConfigLocation().tutorialFilePath()); });
    // To the right of the window, but kept on its screen when the window fills the screen.
    const QRect frame = window->window()->frameGeometry();
    QRect place(frame.right() + 1, frame.top(), 600, 600);
    if (const QScreen* screen = window->window()->screen()) {
        const QRect available = screen->availableGeometry();
        place.moveRight(std::min(place.right(), available.right()));
        place.moveBottom(std::min(place.bottom(), available.bottom()));
        place.moveTopLeft({std::max(place.left(), available.left()), std::max(place.top(), available.top())});
    }
    tutorial->setGeometry(place);
    tutorial->show();
    traceProgram(QStringLiteral("tutorial %1").arg(windowSerial(window)));
}

void showChangelogWindow(MainWindow* window)
{
    auto* changelog = new ChangelogWindow(window->windowSettings(), window);
    changelog->setAttribute(Qt::WA_DeleteOnClose);
    changelog->setFixedSize(600, 600);
    const QRect frame = window->window()->geometry();
    changelog->move(frame.center() - QPoint(300, 300));
    changelog->show();
    traceProgram(QStringLiteral("changelog %1").arg(windowSerial(window)));
}
