#pragma once

#include "app/SingleApplication.h"
#include "app/MainWindowHost.h"
#include "app/UserPreferenceFiles.h"
#include "commands/Commands.h"
#include "core/ExtensionData.h"
#include "settings/Settings.h"
#include "settings/Theme.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class EarlyLoads;
struct LaunchArguments;
class QFileSystemWatcher;
class UpdateChecker;
class UpdateDialogs;

// The one application object. The primary instance starts the program in its
// constructor (configuration folder, preference files, first window, command
// line), keeps the list of windows and relays changes of settings, shortcuts,
// theme and file-extension parameters from any window to all of them; at the
// end it writes the preference files. A secondary instance does nothing here:
// main forwards its arguments to the primary and ends.
class Application : public SingleApplication
{
    Q_OBJECT

public:
    Application(int& argc, char** argv, bool allowSecondary, int options, int timeout);
    ~Application() override;

    // Applies a command line (program path first) to the current window.
    void handleArguments(const QStringList& arguments);
    // Applies a command line read once (start-up reads it before the window is built, to begin
    // the loads of its files); the files whose loads began early show those loads.
    void applyArguments(const LaunchArguments& launch, EarlyLoads* early = nullptr);

    MainWindow* currentMainWindow() const { return currentWindow; }
    const std::vector<MainWindow*>& mainWindows() const { return windows; }
    const ConfigLocation& configLocation() const { return m_preferences.location(); }
    bool isFirstRun() const { return m_firstRun; }
    bool hasVersionChanged() const { return m_versionChanged; }
    QString ignoredUpdateVersionText() const { return ignoredUpdateVersion; }
    QString launchDirectoryPath() const { return launchDirectory; }

    Settings settings;
    Commands commands;
    ExtensionDataVec extensionDataList;

public slots:
    void openExternalTerminalToFilesDirectory(QString path);
    void showFileInFileSystem(QString filepath);
    void onMessageReceived(quint32 instanceId, QByteArray message);
    void addMainWindow(QStringList filepath_list);
    void addMainWindow();
    void removeMainWindow();
    void updateConfigFile(MainWindowConfig config_data);
    void onMainWindowFocusChanged();
    void aboutWindow(Settings settings);
    void onSettingUpdated(Setting setting);
    void onShortcutUpdated(Command command);
    void onFileExtensionOptionsUpdated(ExtensionDataVec ext_data_list);
    void onThemeChanged(Theme theme);
    void onPreferenceChanged(QString filepath);
    void startupData();
    void checkForUpdates(bool startup = false, QString ignore_version = QString());
    void onIgnoredUpdateVersionChanged(QString version);
    // Closes every window as its close button would (a session's end, a kill), each window's
    // compare window first.
    void closeAllWindows();

protected:
    bool event(QEvent* e) override;

private:
    void startPrimary();
    void setupUpdateCheck();
    MainWindowConfig loadConfigFile();
    void connectWindow(MainWindow* window, MainWindowWrapper* wrapper);
    void addMainWindow(const QStringList& filepath_list, WindowStart start);
    void reloadPreferenceFile(const QString& path, int attempt);

    MainWindow* currentWindow = nullptr;
    std::vector<MainWindow*> windows;
    MainWindowWrapper* currentWrapper = nullptr;
    std::vector<MainWindowWrapper*> wrappers;
    QFileSystemWatcher* preferenceWatcher = nullptr;
    int savedWindowState = 0;
    std::unique_ptr<QSettings> configFile;
    QString preferenceFileVersion;
    QString launchDirectory;
    QString ignoredUpdateVersion;
    QString offeredUpdateVersion;
    Theme theme;

    UserPreferenceFiles m_preferences;
    UpdateChecker* m_updateChecker = nullptr;
    UpdateDialogs* m_updateDialogs = nullptr;
    bool m_firstRun = false;
    bool m_versionChanged = false;
};
