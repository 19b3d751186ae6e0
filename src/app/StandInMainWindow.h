#pragma once

// STAND-IN. The least main window that the application needs before the
// editor window exists: the operations and signals the application calls and
// connects, with nothing behind most of them, hosted by the real frameless
// frame. The main window replaces this file; nothing else may include it.
//
// With QUILLGRID_STANDIN_TRACE set in the environment the stand-in prints one
// line per window event on stdout ("window 1", "open 1 <path>", "folder 1
// <path>", "geometry 1 x y w h", "tutorial 1", "changelog 1", "closed 1"),
// which is how the tests of the real program see what it did.

#include "app/MainWindowWrapper.h"
#include "commands/Commands.h"
#include "core/ExtensionData.h"
#include "core/MainWindowConfig.h"
#include "settings/Settings.h"
#include "settings/Theme.h"

#include <QByteArray>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class TutorialWindow;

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
    void showTutorial(bool show, bool animate);
    void showChangelogWindow();
    // Frame hooks.
    void setMaximized(bool maximized);
    void setNormalGeometry(QRect geometry);
    QLabel* titleBar() const { return m_titleBar; }

    // What the window holds, for the application's tests.
    int serial() const { return m_serial; }
    const QStringList& openedFiles() const { return m_files; }
    const QStringList& openedFolders() const { return m_folders; }
    const Settings& windowSettings() const { return m_settings; }
    const Commands& windowCommands() const { return m_commands; }
    const ExtensionDataVec& fileExtensionOptions() const { return m_extensions; }
    bool isTutorialShown() const { return !m_tutorial.isNull(); }
    QRect normalGeometry;

public slots:
    void onTutorialFileRestored();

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
    MainWindowConfig m_config;
    QLabel* m_titleBar = nullptr;
    QPointer<TutorialWindow> m_tutorial;
    bool m_maximized = false;
    int m_serial = 0;
};

// Builds a stand-in main window inside the frameless frame, the frame's hooks
// answered by the window, and places it from `config`.
MainWindowWrapper* makeMainWindowWrapper(Settings* settings, Commands* commands, ExtensionDataVec* extensions,
                                         MainWindowConfig config);

// Prints one trace line when tracing is on.
void traceStandIn(const QString& line);
