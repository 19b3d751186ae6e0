#pragma once

// STAND-IN. The least main window, window frame and interface state that the
// application needs before the editor window exists: the operations and
// signals the application calls and connects, with nothing behind most of
// them. The main window, its frameless frame and the interface state file
// replace this file; nothing else may include it.
//
// With QUILLGRID_STANDIN_TRACE set in the environment the stand-in prints one
// line per window event on stdout ("window 1", "open 1 <path>", "folder 1
// <path>", "geometry 1 x y w h", "closed 1"), which is how the tests of the
// real program see what it did.

#include "commands/Commands.h"
#include "core/ExtensionData.h"
#include "settings/Settings.h"
#include "settings/Theme.h"

#include <QByteArray>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCloseEvent;

// The interface state of a window (stand-in: geometry and state only).
struct MainWindowConfig
{
    QByteArray windowGeometry;
    int windowState = 0;
};

Q_DECLARE_METATYPE(MainWindowConfig)

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow(Settings settings, Commands commands, ExtensionDataVec extensions, MainWindowConfig config,
               QWidget* parent = nullptr, int option = 0);
    ~MainWindow() override;

    void openFiles(QStringList paths);
    void openFile(QString path);
    bool openFolder(QString path);
    // Closes the window's files and then the window; false when one refused.
    bool close();

    MainWindowConfig getMainWindowConfig() const;
    void setConfig(MainWindowConfig config);
    void setSetting(Setting setting);
    void setSettings(Settings settings, bool reloaded);
    void setCommandShortcut(Command command);
    void setCommandShortcuts(Commands commands);
    void setFileExtensionOptions(ExtensionDataVec extensions);
    void setThemeStyleSheet(Theme theme);
    void showEditorPane(bool show, bool animate);
    void adjustFilePropertiesGeometry();
    int globalX() const;
    int globalY() const;

    // What the window holds, for the application's tests.
    int serial() const { return m_serial; }
    const QStringList& openedFiles() const { return m_files; }
    const QStringList& openedFolders() const { return m_folders; }
    const Settings& windowSettings() const { return m_settings; }
    const Commands& windowCommands() const { return m_commands; }
    const ExtensionDataVec& fileExtensionOptions() const { return m_extensions; }
    QRect normalGeometry;

signals:
    void openExternalTerminalToFilesDirectorySignal(QString folder);
    void showFileInFileSystemSignal(QString path);
    void updateConfigFileSignal(MainWindowConfig config);
    void checkForUpdatesSignal();
    void addMainWindowSignal(QStringList files);
    void aboutWindowSignal(Settings settings);
    void setThemeSignal(Theme theme);
    void settingUpdatedSignal(Setting setting);
    void shortcutUpdatedSignal(Command command);
    void fileExtensionOptionsUpdatedSignal(ExtensionDataVec extensions);
    void mainWindowFocusChangedSignal();

private:
    Settings m_settings;
    Commands m_commands;
    ExtensionDataVec m_extensions;
    QStringList m_files;
    QStringList m_folders;
    int m_serial = 0;
};

// The window frame around a main window (stand-in: a plain top-level widget).
class MainWindowWrapper : public QWidget
{
    Q_OBJECT

public:
    MainWindowWrapper(Settings* settings, Commands* commands, ExtensionDataVec* extensions,
                      MainWindowConfig config, int option = 0);

    MainWindow* mainWindow() const { return m_mainWindow; }
    void showWindow();
    void moveWindow(int x, int y);
    void resizeWindow(int width, int height, bool centre);
    void setNativeWindowState(int state);

signals:
    void mainWindowClosedSignal();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void traceGeometry();

    MainWindow* m_mainWindow = nullptr;
    bool m_closing = false;
};

// Prints one trace line when tracing is on.
void traceStandIn(const QString& line);
