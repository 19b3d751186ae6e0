// STAND-IN; see StandInMainWindow.h.
#include "app/StandInMainWindow.h"

#include "app/DocumentWindows.h"
#include "app/TutorialFile.h"
#include "app/UserPreferenceFiles.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Incremented before use, so the first window is 1 and a closed window's number is not given out
// again.
int g_lastWindowSerial = 0; // numbers the stand-in windows for the trace

} // namespace

void traceStandIn(const QString& line)
{
    // Read once, at the first call; changing the variable later in the same process has no effect.
    static const bool tracing = qEnvironmentVariableIsSet("QUILLGRID_STANDIN_TRACE");
    if (!tracing)
        return;
    std::printf("%s\n", line.toUtf8().constData());
    // Output to a pipe is buffered in blocks, so without the flush a reader would see the lines
    // late or only at exit.
    std::fflush(stdout);
}

MainWindow::MainWindow(Settings settings, Commands commands, ExtensionDataVec extensions, MainWindowConfig config,
                       QWidget* parent, int)
    : QWidget(parent)
    , normalGeometry(0, 0, 300, 150)
    , m_settings(settings.clone())
    , m_commands(std::move(commands))
    , m_extensions(std::move(extensions))
    , m_serial(++g_lastWindowSerial)
{
    setMinimumSize(300, 50);
    // A bare title bar, so that the frame can be moved by it.
    m_titleBar = new QLabel(QStringLiteral("Quillgrid"), this);
    m_titleBar->setFixedHeight(30);
    m_titleBar->setContentsMargins(10, 0, 0, 0);
    auto* body = new QLabel(QStringLiteral("The editor window is not built yet."), this);
    body->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(body, 1);
    setConfig(std::move(config));
    traceStandIn(QStringLiteral("window %1").arg(m_serial));
}

MainWindow::~MainWindow()
{
    // Emitted from the destructor body, while the members still exist, so the receiver gets the
    // last geometry and maximized state.
    emit updateConfigFileSignal(getMainWindowConfig());
    traceStandIn(QStringLiteral("closed %1").arg(m_serial));
}

void MainWindow::openFiles(QStringList paths)
{
    for (const QString& path : paths) {
        // Compares the path text as given, also within one call: a, b, a keeps a and b and traces
        // two lines. Two spellings of one file count as two files.
        if (m_files.contains(path))
            continue;
        m_files.append(path);
        traceStandIn(QStringLiteral("open %1 %2").arg(m_serial).arg(path));
    }
}

void MainWindow::openFile(QString path)
{
    if (!path.isEmpty())
        openFiles({path});
}

bool MainWindow::openFolder(QString path)
{
    // Unlike files, a folder passed twice is listed and traced twice.
    m_folders.append(path);
    traceStandIn(QStringLiteral("folder %1 %2").arg(m_serial).arg(path));
    return true;
}

bool MainWindow::close()
{
    // No files to ask about yet.
    return true;
}

MainWindowConfig MainWindow::getMainWindowConfig() const
{
    MainWindowConfig config = m_config;
    // This widget is never shown; it only turns the normal rectangle into the byte format of
    // saveGeometry(). Geometry and state are replaced in a copy of the stored config, and the
    // other fields pass through as they came.
    QWidget geometry;
    geometry.setGeometry(normalGeometry);
    config.windowGeometry = geometry.saveGeometry();
    config.windowState = m_maximized ? 2 : 0;
    return config;
}

// The stand-in keeps what it does not use, so that it is written back unchanged.
void MainWindow::setConfig(MainWindowConfig config)
{
    m_config = std::move(config);
}

void MainWindow::setMaximized(bool maximized)
{
    m_maximized = maximized;
}

void MainWindow::setNormalGeometry(QRect geometry)
{
    normalGeometry = geometry;
    traceStandIn(QStringLiteral("geometry %1 %2 %3 %4 %5")
                     .arg(m_serial)
                     .arg(geometry.x())
                     .arg(geometry.y())
                     .arg(geometry.width())
                     .arg(geometry.height()));
}

void MainWindow::showTutorial(bool show, bool)
{
    if (!show) {
        if (m_tutorial)
            m_tutorial->close();
        return;
    }
    // m_tutorial is a QPointer that turns null when the tutorial object is destroyed, so a new one
    // is made only after the old one is gone.
    if (m_tutorial)
        return;
    m_tutorial = new TutorialWindow(m_settings, this);
    connect(m_tutorial, &TutorialWindow::restoreFileSignal, this, &MainWindow::onTutorialFileRestored);
    // QRect::right() is left + width - 1, so a frame at x 100 with width 800 gives 899, and the
    // added 1 puts the tutorial at 900, directly beside it.
    const QRect frame = window()->frameGeometry();
    m_tutorial->setGeometry(frame.right() + 1, frame.top(), 600, 600);
    m_tutorial->show();
    traceStandIn(QStringLiteral("tutorial %1").arg(m_serial));
}

void MainWindow::onTutorialFileRestored()
{
    makeTutorialFile(userConfigLocation().tutorialFilePath());
}

void MainWindow::showChangelogWindow()
{
    auto* changelog = new ChangelogWindow(m_settings, this);
    // No pointer to the changelog is kept and each call creates another, so without this attribute
    // closed ones would stay in memory until the main window goes.
    changelog->setAttribute(Qt::WA_DeleteOnClose);
    changelog->setFixedSize(600, 600);
    const QRect frame = window()->geometry();
    // Half of the fixed 600 by 600 size centres it: a window at 0, 0 of 1000 by 800 has its centre
    // at 499, 399, which puts the changelog at 199, 99.
    changelog->move(frame.center() - QPoint(300, 300));
    changelog->show();
    traceStandIn(QStringLiteral("changelog %1").arg(m_serial));
}

void MainWindow::setSetting(Setting setting)
{
    // Name and id must both match, otherwise the update is dropped. Only the value is taken over.
    if (Setting* own = m_settings.getSetting(setting.name); own && own->id == setting.id)
        own->value = setting.value;
}

void MainWindow::setSettings(Settings settings, bool)
{
    m_settings = settings.clone();
}

void MainWindow::setCommandShortcut(Command command)
{
    // An unknown command is ignored, and a known one keeps everything but its shortcut.
    if (m_commands.contains(command.name))
        m_commands.at(command.name).shortcut = command.shortcut;
}

void MainWindow::setCommandShortcuts(Commands commands)
{
    m_commands = std::move(commands);
}

void MainWindow::setFileExtensionOptions(ExtensionDataVec extensions)
{
    m_extensions = std::move(extensions);
}

void MainWindow::setThemeStyleSheet(Theme) {}

void MainWindow::showEditorPane(bool show, bool)
{
    m_settings.setBool(49, show);
}

void MainWindow::adjustFilePropertiesGeometry() {}

int MainWindow::globalX() const
{
    // The corner of this widget in screen coordinates, not that of the surrounding frame.
    return mapToGlobal(QPoint(0, 0)).x();
}

int MainWindow::globalY() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}

MainWindowWrapper* makeMainWindowWrapper(Settings* settings, Commands* commands, ExtensionDataVec* extensions,
                                         MainWindowConfig config)
{
    // The three pointers are dereferenced unchecked and must not be null. config is copied here,
    // not moved, because restoreConfig() needs it again below.
    auto* window = new MainWindow(*settings, *commands, *extensions, config);
    FrameHooks hooks;
    // The hooks hold the bare window pointer, so they must not be called after the window is
    // destroyed.
    hooks.close = [window] { return window->close(); };
    hooks.closeFiles = [window] { return window->close(); };
    hooks.setMaximized = [window](bool maximized) { window->setMaximized(maximized); };
    hooks.setNormalGeometry = [window](QRect geometry) { window->setNormalGeometry(geometry); };
    hooks.setConfig = [window](const MainWindowConfig& applied) { window->setConfig(applied); };
    auto* wrapper = new MainWindowWrapper(window, window->titleBar(), nullptr, std::move(hooks));
    // Comes after the hooks are handed over, so that they are in place when the frame applies the
    // config.
    wrapper->restoreConfig(config);
    return wrapper;
}
