// STAND-IN; see StandInMainWindow.h.
#include "app/StandInMainWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include <cstdio>

namespace {

int g_lastWindowSerial = 0; // numbers the stand-in windows for the trace

} // namespace

void traceStandIn(const QString& line)
{
    static const bool tracing = qEnvironmentVariableIsSet("QUILLGRID_STANDIN_TRACE");
    if (!tracing)
        return;
    std::printf("%s\n", line.toUtf8().constData());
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
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(300, 50);
    setConfig(std::move(config));
    traceStandIn(QStringLiteral("window %1").arg(m_serial));
}

MainWindow::~MainWindow()
{
    emit updateConfigFileSignal(getMainWindowConfig());
    traceStandIn(QStringLiteral("closed %1").arg(m_serial));
}

void MainWindow::openFiles(QStringList paths)
{
    for (const QString& path : paths) {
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
    return MainWindowConfig{};
}

void MainWindow::setConfig(MainWindowConfig) {}

void MainWindow::setSetting(Setting setting)
{
    if (Setting* own = m_settings.getSetting(setting.name); own && own->id == setting.id)
        own->value = setting.value;
}

void MainWindow::setSettings(Settings settings, bool)
{
    m_settings = settings.clone();
}

void MainWindow::setCommandShortcut(Command command)
{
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
    return mapToGlobal(QPoint(0, 0)).x();
}

int MainWindow::globalY() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}

MainWindowWrapper::MainWindowWrapper(Settings* settings, Commands* commands, ExtensionDataVec* extensions,
                                     MainWindowConfig config, int option)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    m_mainWindow = new MainWindow(*settings, *commands, *extensions, std::move(config), nullptr, option);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_mainWindow);
    setMinimumSize(300, 50);
    resize(800, 600);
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
    const int left = centre ? (2 * x() + this->width() - width) / 2 : x();
    resize(width, height);
    if (left != x())
        move(left, y());
}

void MainWindowWrapper::setNativeWindowState(int state)
{
    if (state == 0)
        showNormal();
    else if (state == 1)
        showMinimized();
    else if (state == 2)
        showMaximized();
}

void MainWindowWrapper::closeEvent(QCloseEvent* event)
{
    if (m_closing || !m_mainWindow || !m_mainWindow->close()) {
        event->ignore();
        return;
    }
    m_closing = true;
    event->accept();
    emit mainWindowClosedSignal();
}

void MainWindowWrapper::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    traceGeometry();
}

void MainWindowWrapper::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    traceGeometry();
}

void MainWindowWrapper::traceGeometry()
{
    if (!m_mainWindow)
        return;
    traceStandIn(QStringLiteral("geometry %1 %2 %3 %4 %5")
                     .arg(m_mainWindow->serial())
                     .arg(x())
                     .arg(y())
                     .arg(width())
                     .arg(height()));
}
