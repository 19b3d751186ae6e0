/*
 * Joins each main window to its frame and carries out the program's requests to it, such as
 * opening files or showing the tutorial. The frame reaches the window through hooks, and the
 * window reaches the frame through signals. Each window gets a serial number when it is made, and
 * the trace lines use it to tell windows apart.
 */
#include "app/MainWindowHost.h"

#include "app/AboutWidget.h"
#include "app/DocumentWindows.h"
#include "app/TutorialFile.h"
#include "app/UserPreferenceFiles.h"
#include "view/PaneView.h"
#include "view/TableView.h"


#include <cstdio>

namespace {

int g_lastWindowSerial = 0; // numbers the windows for the trace
const char* const kSerialProperty = "quillgridWindowSerial";

} // namespace

void traceProgram(const QString& line)
{
    // The environment is read once, at the first call; setting the variable later has no effect.
    static const bool tracing = qEnvironmentVariableIsSet("QUILLGRID_TRACE");
    if (!tracing)
        return;
    std::printf("%s\n", line.toUtf8().constData());
    // Output to a pipe is buffered, so without the flush a waiting reader would see the line late.
    std::fflush(stdout);
}

// Gives 0 for a null pointer or an object without the property; real serials start at 1 because
// the counter is raised before use.
int windowSerial(const QObject* window)
{
    return window ? window->property(kSerialProperty).toInt() : 0;
}

// The three pointers are dereferenced at once and must not be null. The frame is wired up
// completely before its geometry is restored, because restoring already calls the hooks.
MainWindowWrapper* makeMainWindowWrapper(Settings* settings, Commands* commands, ExtensionDataVec* extensions,
                                         MainWindowConfig config, WindowStart start)
{
    auto* window = new MainWindow(*settings, *commands, *extensions, config, start);
    window->setToolWindowHooks(programToolWindowHooks());
    const int serial = ++g_lastWindowSerial;
    window->setProperty(kSerialProperty, serial);
    // The number is captured by value because `destroyed` is emitted when the MainWindow part of
    // the object is already gone.
    QObject::connect(window, &QObject::destroyed, [serial] { traceProgram(QStringLiteral("closed %1").arg(serial)); });

    FrameHooks hooks;
    // This hook and closeFiles do the same here, so a close from the window manager and one
    // delivered through a signal take the same path. A false result means the close was refused
    // and keeps the frame open.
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
    QObject::connect(window, &MainWindow::minimizeButtonClickedSignal, wrapper,
                     &MainWindowWrapper::onMinimizeButtonClicked);
    QObject::connect(window, &MainWindow::maximizeButtonClickedSignal, wrapper,
                     &MainWindowWrapper::onMaximizeButtonClicked);
    QObject::connect(window, &MainWindow::closeButtonClickedSignal, wrapper, &MainWindowWrapper::onCloseButtonClicked);
    // A title set while the window was being constructed was announced before the connection
    // existed, so it is copied once by hand.
    wrapper->setWindowTitle(window->windowTitleText());
    wrapper->restoreConfig(config);
    return wrapper;
}

// The lines are printed before anything is opened, so they record the request and not its success.
void openInWindow(MainWindow* window, const QStringList& files, EarlyLoads* early)
{
    for (const QString& path : files)
        traceProgram(QStringLiteral("open %1 %2").arg(windowSerial(window)).arg(path));
    window->openFiles(files, early);
}

bool openFolderInWindow(MainWindow* window, const QString& folder)
{
    traceProgram(QStringLiteral("folder %1 %2").arg(windowSerial(window)).arg(folder));
    return window->openFolder(folder);
}

// Does nothing when there is no window, pane or table.
void focusCurrentTable(MainWindow* window)
{
    const PaneView* pane = window ? window->currentPane() : nullptr;
    TableView* table = pane ? pane->currentTableView() : nullptr;
    if (!table)
        return;
    // Must come before setFocus(), since the table accepts this focus reason only once it is
    // allowed.
    table->setAllowOtherReasonFocus(true);
    table->setFocus(Qt::OtherFocusReason);
}

ToolWindowHooks programToolWindowHooks()
{
    const ConfigLocation location = userConfigLocation();
    ToolWindowHooks hooks;
    hooks.makeTutorialWindow = [](MainWindow* window) -> QWidget* {
        auto* tutorial = new TutorialWindow(window->windowSettings(), window);
        QObject::connect(tutorial, &TutorialWindow::restoreFileSignal, window, &MainWindow::onTutorialFileRestored);
        return tutorial;
    };
    hooks.makeChangelogWindow = [](MainWindow* window) -> QWidget* {
        auto* changelog = new ChangelogWindow(window->windowSettings(), window);
        // The change log window deletes itself when closed; the tutorial window above is not given
        // this attribute here.
        changelog->setAttribute(Qt::WA_DeleteOnClose);
        return changelog;
    };
    const QString tutorial_path = location.tutorialFilePath();
    // The path is captured by value, as the hook is called after this function's locals are gone.
    hooks.restoreTutorialFile = [tutorial_path] { makeTutorialFile(tutorial_path); };
    hooks.configDirPath = location.dirPath();
    hooks.tutorialFilePath = tutorial_path;
    hooks.websiteUrl = makerWebsite();
    return hooks;
}

void showTutorialWindow(MainWindow* window)
{
    window->showTutorial(true);
    // In front of the window, which the window system may have raised meanwhile.
    if (QWidget* tutorial = window->tutorialWindow()) {
        // Raising changes the stacking order, while activating asks for the keyboard, so both
        // calls are needed.
        tutorial->raise();
        tutorial->activateWindow();
    }
    traceProgram(QStringLiteral("tutorial %1").arg(windowSerial(window)));
}

void showChangelogWindow(MainWindow* window)
{
    window->showChangelogWindow();
    traceProgram(QStringLiteral("changelog %1").arg(windowSerial(window)));
}
