/*
 * Runs the program as one application object: it starts the primary instance, holds the settings,
 * commands and file extensions that the windows share, and saves them at the end. The vectors
 * windows and wrappers are kept in step, the same index meaning the same window, and currentWindow
 * and currentWrapper name one such pair or are both null. A change made in one window arrives as a
 * signal, is stored here and passed on to all windows; a preference file changed on disk is loaded
 * again and passed on likewise. Messages from further instances open a window or are applied to
 * the current one as launch arguments.
 */
#include "app/Application.h"

#include "app/AboutWidget.h"
#include "app/ApplicationTheme.h"
#include "app/BuiltInDocuments.h"
#include "app/DesktopColorScheme.h"
#include "app/InterfaceStateFile.h"
#include "core/Languages.h"
#include "app/LaunchArguments.h"
#include "app/LocaleDefaults.h"
#include "app/TerminationSignals.h"
#include "app/TutorialFile.h"
#include "app/UpdateChecker.h"
#include "app/UpdateDialogs.h"
#include "core/ExternalPrograms.h"
#include "core/ProgramVersion.h"
#include "filetools/CompareColumnsWindow.h"
#include "mainwindow/toolwindows/CompareColumnsGlue.h"
#include "mainwindow/workspace/EarlyLoads.h"
#include "widgets/WheelGuard.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kMaximizedState = 2;
// A preference file replaced by a save is briefly missing; the reload waits for it.
constexpr int kReloadRetryMs = 300;
// Ten waits of 300 ms: a file still missing after about 3 seconds is given up, and is not watched
// again in this run.
constexpr int kReloadAttempts = 10;

} // namespace

Application::Application(int& argc, char** argv, bool allowSecondary, int options, int timeout)
    : SingleApplication(argc, argv, allowSecondary, options, timeout, QString())
    , m_preferences(userConfigLocation())
{
    configFile =
        std::make_unique<QSettings>(stateFilePath(m_preferences.location().dirPath()), QSettings::IniFormat);
    setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles, true);
    const StateFileApplicationKeys keys = readApplicationKeys(*configFile);
    preferenceFileVersion = keys.preferenceFileVersion;
    ignoredUpdateVersion = keys.ignoredUpdateVersion;
    // Taken before startPrimary() changes the current directory to the home folder; relative paths
    // on the command line are resolved against it.
    launchDirectory = QDir::currentPath();
    // A secondary instance opens no window, reads no preference file and writes nothing.
    if (isSecondary())
        return;
    startPrimary();
}

// The order matters throughout: the preferences are loaded before a window is built from them, and
// the window exists before the theme, the arguments and the saved window state are applied to it.
void Application::startPrimary()
{
    connect(this, &SingleApplication::receivedMessage, this, &Application::onMessageReceived);
    setApplicationName(QStringLiteral("Quillgrid"));
    setApplicationVersion(QString::fromLatin1(kProgramVersion));
    registerExtensionDataMetaTypes();
    registerMainWindowConfigMetaTypes();
    initAppResources();
    installDesktopColorSchemeProbe();
    installWheelGuard(this);
    auto* termination = new TerminationSignals(this);
    connect(termination, &TerminationSignals::terminationRequestedSignal, this, &Application::closeAllWindows);

    const ConfigLocation& location = m_preferences.location();
    // The legacy folder is dealt with before ensureConfigFolder() is asked whether the folder was
    // there, because that answer decides whether this counts as a first run.
    migrateLegacyConfigFolder(location.dirPath());
    const bool folderExisted = ensureConfigFolder(location);
    m_firstRun = !folderExisted;
    // Read once more because the migration may have changed what the state file holds. Without a
    // stored version the constructor's value stays.
    const StateFileApplicationKeys keys = readApplicationKeys(*configFile);
    if (keys.hasPreferenceFileVersion)
        preferenceFileVersion = keys.preferenceFileVersion;
    // A newly made folder is not a version change, so a first run shows the tutorial and not the
    // changelog as well.
    m_versionChanged = folderExisted && preferenceFileVersion != QLatin1String(kProgramVersion);
    if (m_versionChanged)
        m_preferences.update(settings, commands, extensionDataList);
    else
        m_preferences.load(settings, commands, extensionDataList);
    if (extensionDataList.empty())
        extensionDataList = defaultExtensionDataList();

    preferenceWatcher = new QFileSystemWatcher(this);
    for (const QString& path : {location.settingsUserFilePath(), location.shortcutsUserFilePath(),
                                location.fileExtensionsUserFilePath()}) {
        // A file that is not there yet is watched from the next start on.
        if (!path.isEmpty() && QFileInfo::exists(path))
            preferenceWatcher->addPath(path);
    }

    // Replaces the loaded values with the system's language, number format and date order before a
    // window reads them. Later runs skip this, so that the user's own choices stand.
    if (m_firstRun) {
        const QLocale locale = QLocale::system();
        settings.setInt(SettingId::Language, languageFromLocale(locale));
        settings.setInt(SettingId::NumberFormat, numberFormatFromLocale(locale));
        settings.setInt(SettingId::DateOrdering, dateOrderFromFormat(locale.dateFormat(QLocale::ShortFormat)));
    }

    // Written again whenever the user has deleted it.
    if (!QFileInfo::exists(location.tutorialFilePath()))
        makeTutorialFile(location.tutorialFilePath());

    setupUpdateCheck();

    // Relative launch paths do not suffer from this, as the parser below is given launchDirectory.
    QDir::setCurrent(QDir::home().absolutePath());
    // The command line's large files are read on their threads while the window is built.
    EarlyLoads early(settings, extensionDataList);
    const LaunchArguments launch = parseLaunchArguments(arguments(), launchDirectory);
    for (const QString& path : early.start(launch.files))
        traceProgram(QStringLiteral("load %1").arg(path));
    // The files that applyArguments opens below take the place of the untitled table.
    addMainWindow(QStringList(), launch.applies && !launch.files.isEmpty() ? WindowStart::FilesFollow
                                                                           : WindowStart::UntitledTable);
    // Must follow addMainWindow(): onThemeChanged() styles the windows in the list, which is empty
    // before that.
    onThemeChanged(settings.getTheme());
    currentWrapper->showWindow();
    // Hands over the loads begun above. early is local to this function, so the files have to be
    // taken from it here.
    applyArguments(launch, &early);
    startupData();
    if (settings.getBool(SettingId::EnableCheckForUpdates))
        checkForUpdates(true, ignoredUpdateVersion);
    // Connected only now, with a window in place to receive what is reloaded.
    connect(preferenceWatcher, &QFileSystemWatcher::fileChanged, this, &Application::onPreferenceChanged,
            Qt::UniqueConnection);
    // The editor pane starts hidden; the stored pane state is not applied at start-up.
    currentWindow->showEditorPane(false, false);
    currentWindow->adjustFilePropertiesGeometry();
    currentWrapper->activateWindow();
    focusCurrentTable(currentWindow);
    if (m_versionChanged)
        showChangelogWindow(currentWindow);
    // savedWindowState was filled by loadConfigFile() while the first window was being made, so it
    // cannot be tested earlier.
    if (savedWindowState == kMaximizedState)
        currentWrapper->setNativeWindowState(kMaximizedState);
    // Last, so that it opens over the window activated above.
    if (m_firstRun)
        showTutorialWindow(currentWindow);
}

// The checker comes first, as the dialogs need its download page address. It reports by signals,
// the dialogs show the outcome, and a version the user chooses to ignore comes back through the
// last connection to be stored.
void Application::setupUpdateCheck()
{
    m_updateChecker = new UpdateChecker(this);
    m_updateDialogs = new UpdateDialogs(m_updateChecker->downloadPageUrl(), this);
    m_updateDialogs->ignoredUpdateVersion = ignoredUpdateVersion;
    connect(m_updateChecker, &UpdateChecker::sameVersionWindowSignal, m_updateDialogs,
            &UpdateDialogs::sameVersionWindow);
    connect(m_updateChecker, &UpdateChecker::newVersionWindowSignal, m_updateDialogs,
            &UpdateDialogs::newVersionWindow);
    connect(m_updateChecker, &UpdateChecker::networkErrorSignal, m_updateDialogs, &UpdateDialogs::onNetworkError);
    connect(m_updateDialogs, &UpdateDialogs::ignoredUpdateVersionChangedSignal, this,
            &Application::onIgnoredUpdateVersionChanged);
}

Application::~Application()
{
    // A closed window takes its frame with it; the frames still standing go afterwards.
    const std::vector<QPointer<MainWindowWrapper>> remaining(wrappers.begin(), wrappers.end());
    // Copies are walked, because closing a window can run removeMainWindow(), which erases from
    // the members. The QPointers above turn null when a wrapper is deleted, so none is deleted
    // twice.
    const std::vector<MainWindow*> open = windows;
    for (MainWindow* window : open)
        window->close();
    // Windows closed during the event loop are deleted now, reporting their state.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<MainWindowWrapper>& wrapper : remaining)
        delete wrapper.data();
    wrappers.clear();
    windows.clear();
    currentWindow = nullptr;
    currentWrapper = nullptr;
    // A secondary instance never loaded the preferences; saving from it would write unloaded
    // values over the user's files.
    if (isPrimary()) {
        m_preferences.saveAll(settings, commands, extensionDataList);
        traceProgram(QStringLiteral("preferences saved"));
    }
}

// Supplies the configuration for a window that has no other window to copy from. savedWindowState
// keeps its earlier value when the file holds none.
MainWindowConfig Application::loadConfigFile()
{
    MainWindowConfig config;
    const StateFileReadResult read = readMainWindowConfig(*configFile, config, &settings);
    if (read.hasWindowState)
        savedWindowState = read.savedWindowState;
    return config;
}

// Runs when a window asks for a save and when the ignored update version changes. That version is
// written along with the window's configuration each time, so neither kind of save drops the
// other's data.
void Application::updateConfigFile(MainWindowConfig config_data)
{
    if (!isPrimary())
        return;
    const QString path = configFile->fileName();
    QString error;
    if (!saveMainWindowConfig(*configFile, config_data, ignoredUpdateVersion, &error)) {
        std::fprintf(stderr, "Quillgrid: could not write \"%s\"; the file on disk was left as it was (%s).\n",
                     qPrintable(path), qPrintable(error));
        return;
    }
    // Set again after each successful save, as a save that replaces the file could bring other
    // permissions with it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    traceProgram(QStringLiteral("state saved %1").arg(windowSerial(sender())));
}

void Application::addMainWindow()
{
    addMainWindow(QStringList());
}

void Application::addMainWindow(QStringList filepath_list)
{
    // An empty list gives an untitled table; with files the window is told that they follow, so
    // they can take its place.
    addMainWindow(filepath_list, filepath_list.isEmpty() ? WindowStart::UntitledTable : WindowStart::FilesFollow);
}

void Application::addMainWindow(const QStringList& filepath_list, WindowStart start)
{
    // A new window takes its configuration from the window whose signal asked for it. When the
    // call comes from start-up or from another instance's message the sender is no window, so the
    // last one in the list serves, and the state file if there is none.
    MainWindow* source = qobject_cast<MainWindow*>(sender());
    if (!source && !windows.empty())
        source = windows.back();
    const MainWindowConfig config = source ? source->getMainWindowConfig() : loadConfigFile();

    // The window gets pointers to this object's own settings, commands and extension list, so
    // those members must outlive it; the destructor deletes the wrappers before the members go.
    MainWindowWrapper* wrapper = makeMainWindowWrapper(&settings, &commands, &extensionDataList, config, start);
    auto* window = static_cast<MainWindow*>(wrapper->mainWindow());
    // Both vectors grow together; code elsewhere uses an index found in one to reach into the
    // other.
    wrappers.push_back(wrapper);
    windows.push_back(window);
    currentWrapper = wrapper;
    currentWindow = window;
    wrapper->nativeWindow.dpiChangesBlocked = false;
    if (!filepath_list.isEmpty())
        openInWindow(window, filepath_list);
    // Connected after the files are handed over, so signals sent during that call do not reach
    // this object.
    connectWindow(window, wrapper);
    wrapper->showWindow();
    // Activated once shown (a hidden window cannot be), its table holding the keyboard.
    wrapper->activateWindow();
    focusCurrentTable(window);
    traceProgram(QStringLiteral("window %1").arg(windowSerial(window)));
}

void Application::connectWindow(MainWindow* window, MainWindowWrapper* wrapper)
{
    connect(window, &MainWindow::openExternalTerminalToFilesDirectorySignal, this,
            &Application::openExternalTerminalToFilesDirectory);
    connect(window, &MainWindow::showFileInFileSystemSignal, this, &Application::showFileInFileSystem);
    connect(window, &MainWindow::updateConfigFileSignal, this, &Application::updateConfigFile);
    // A pointer to a member function carries no default arguments, so a lambda makes the call with
    // them.
    connect(window, &MainWindow::checkForUpdatesSignal, this, [this] { checkForUpdates(); });
    connect(window, &MainWindow::addMainWindowSignal, this,
            qOverload<QStringList>(&Application::addMainWindow));
    connect(window, &MainWindow::aboutWindowSignal, this, &Application::aboutWindow);
    connect(window, &MainWindow::setThemeSignal, this, &Application::onThemeChanged);
    connect(window, &MainWindow::settingUpdatedSignal, this, &Application::onSettingUpdated);
    connect(window, &MainWindow::shortcutUpdatedSignal, this, &Application::onShortcutUpdated);
    connect(window, &MainWindow::fileExtensionOptionsUpdatedSignal, this,
            &Application::onFileExtensionOptionsUpdated);
    connect(window, &MainWindow::mainWindowFocusChangedSignal, this, &Application::onMainWindowFocusChanged);
    // Comes from the wrapper and not the window, because removeMainWindow() looks its sender up
    // among the wrappers.
    connect(wrapper, &MainWindowWrapper::mainWindowClosedSignal, this, &Application::removeMainWindow);
}

void Application::removeMainWindow()
{
    const auto found = std::find(wrappers.begin(), wrappers.end(), sender());
    if (found == wrappers.end())
        return;
    const std::size_t i = std::size_t(found - wrappers.begin());
    MainWindowWrapper* wrapper = wrappers[i];
    // The wrapper reports from inside its own close, which then hides it (a closed window, not
    // a hidden one, is what ends the program after the last); it goes once that has returned.
    wrapper->deleteLater();
    // The same index is erased from both vectors, which keeps the pairs together.
    wrappers.erase(wrappers.begin() + qsizetype(i));
    windows.erase(windows.begin() + qsizetype(i));
    // Closing the current window makes the oldest remaining one current. After the last, both
    // pointers are null, which is why other methods test currentWindow first.
    if (wrapper == currentWrapper) {
        currentWrapper = wrappers.empty() ? nullptr : wrappers.front();
        currentWindow = windows.empty() ? nullptr : windows.front();
    }
}

void Application::onMainWindowFocusChanged()
{
    const auto found = std::find(windows.begin(), windows.end(), sender());
    if (found == windows.end())
        return;
    const std::size_t i = std::size_t(found - windows.begin());
    // Files from later launches open in the window that had the focus last, since they go to
    // currentWindow.
    currentWindow = windows[i];
    currentWrapper = wrappers[i];
}

void Application::closeAllWindows()
{
    // Closing a table the compare window shows asks whether to take it out of that window, a
    // question that guards no edit of the user's (the compare's changes are the tables' own undo
    // steps, which the save question covers): a session's end does not wait on it. This runs
    // from the program's own event loop, so no code of the compare window is under way.
    for (MainWindow* window : windows) {
        if (const CompareColumnsGlue* compare = window->compareColumnsGlue())
            delete compare->window();
    }
    // A copy, because each close can erase its wrapper from the member while the loop is running.
    const std::vector<MainWindowWrapper*> open = wrappers;
    for (MainWindowWrapper* wrapper : open)
        wrapper->close();
}

// The directory sent along replaces launchDirectory, so relative paths resolve where the second
// launch was made and not where this instance started. A request for a new window leaves it
// unchanged.
void Application::onMessageReceived(quint32, QByteArray message)
{
    const InstanceMessage parsed = parseInstanceMessage(message);
    if (parsed.opensNewWindow) {
        addMainWindow(QStringList());
        return;
    }
    launchDirectory = parsed.launchDirectory;
    handleArguments(parsed.arguments);
}

void Application::handleArguments(const QStringList& arguments)
{
    applyArguments(parseLaunchArguments(arguments, launchDirectory));
}

// Folders come first, then size and position, then the files. Size and position are touched only
// if the launch arguments yield a value. early is given at start-up, where files may already be
// loading; handleArguments() passes none.
void Application::applyArguments(const LaunchArguments& launch, EarlyLoads* early)
{
    if (!launch.applies || !currentWindow)
        return;
    for (const QString& folder : launch.folders)
        openFolderInWindow(currentWindow, folder);
    if (const auto size = launchWindowSize(launch, currentWindow->size()))
        currentWrapper->resizeWindow(size->width(), size->height(), false);
    if (const auto position = launchWindowPosition(launch, currentWindow->pos()))
        currentWrapper->moveWindow(position->x(), position->y());
    openInWindow(currentWindow, launch.files, early);
    currentWindow->activateWindow();
}

// macOS sends FileOpen when a file is opened from the Finder or dropped on the program's icon. The
// event goes on to the base class in either case; before a first window exists that is all that
// happens.
bool Application::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen && currentWindow)
        currentWindow->openFile(static_cast<QFileOpenEvent*>(e)->file());
    return SingleApplication::event(e);
}

// Updates the shared copy, which is written to disk when the program ends, and then tells all
// windows, the one that sent the change included. An id unknown to the shared settings is not
// stored but is still passed on.
void Application::onSettingUpdated(Setting setting)
{
    const auto found = settings.settingsById.find(setting.id);
    if (found != settings.settingsById.end())
        found->second->value = setting.value;
    for (MainWindow* window : windows)
        window->setSetting(setting);
}

void Application::onShortcutUpdated(Command command)
{
    if (commands.contains(command.name)) {
        Command& own = commands.at(command.name);
        // The shared command changes before the windows are told, so a window opened later starts
        // with the new shortcut. One text can hold several key sequences, hence the parsing into a
        // list.
        own.shortcut = command.shortcut;
        if (own.action)
            own.action->setShortcuts(Commands::parseShortcuts(own.shortcut));
    }
    for (MainWindow* window : windows)
        window->setCommandShortcut(command);
}

void Application::onFileExtensionOptionsUpdated(ExtensionDataVec ext_data_list)
{
    // Entries without an extension are dropped before the list is stored, so "csv", "", "tsv"
    // leaves two. The windows get the stored list, as the argument has been moved from.
    ext_data_list.erase(std::remove_if(ext_data_list.begin(), ext_data_list.end(),
                                       [](const ExtensionData& entry) { return entry.extension.isEmpty(); }),
                        ext_data_list.end());
    extensionDataList = std::move(ext_data_list);
    for (MainWindow* window : windows)
        window->setFileExtensionOptions(extensionDataList);
}

// The application's own style is applied first, then each window's style sheet.
void Application::onThemeChanged(Theme new_theme)
{
    theme = new_theme;
    applyApplicationTheme(*this, theme);
    for (MainWindow* window : windows)
        window->setThemeStyleSheet(theme);
}

void Application::onPreferenceChanged(QString filepath)
{
    reloadPreferenceFile(filepath, 0);
}

void Application::reloadPreferenceFile(const QString& path, int attempt)
{
    // A save replaces the file: wait until the new one is there, then watch it again.
    if (!QFileInfo::exists(path)) {
        // The path is captured by value, as the reference would no longer be valid when the timer
        // fires. With this as context, the call is dropped if the application object is gone by
        // then.
        if (attempt < kReloadAttempts)
            QTimer::singleShot(kReloadRetryMs, this, [this, path, attempt] { reloadPreferenceFile(path, attempt + 1); });
        return;
    }
    // QFileSystemWatcher stops watching a file that was removed or replaced, so without this only
    // the first such save would be noticed.
    if (!preferenceWatcher->files().contains(path))
        preferenceWatcher->addPath(path);

    // The end of the file name decides which group is loaded again; the other two groups keep
    // their values in memory. Each branch updates the shared copy first and then the windows.
    if (path.endsWith(QLatin1String("Settings (User).csv"))) {
        m_preferences.loadSettings(settings);
        for (MainWindow* window : windows)
            window->setSettings(settings, true);
    } else if (path.endsWith(QLatin1String("Shortcuts (User).csv"))) {
        m_preferences.loadShortcuts(commands);
        for (MainWindow* window : windows)
            window->setCommandShortcuts(commands);
    } else if (path.endsWith(QLatin1String("File Extensions (User).csv"))) {
        m_preferences.loadExtensions(extensionDataList);
        for (MainWindow* window : windows)
            window->setFileExtensionOptions(extensionDataList);
    }
}

void Application::openExternalTerminalToFilesDirectory(QString path)
{
    // A path that is not an existing folder falls back to the current directory, which start-up
    // set to the home folder.
    const QString folder = QDir(path).exists() ? path : QDir::currentPath();
    const QString program = terminalProgram();
    // Started detached, so the terminal stays open when this program ends.
    if (program.isEmpty() || !QProcess::startDetached(program, {}, folder))
        std::fprintf(stderr, "Quillgrid: no terminal could be started in \"%s\".\n", qPrintable(folder));
}

// Opens the folder that holds the file and does not select the file in it. Nothing happens if the
// folder is gone.
void Application::showFileInFileSystem(QString filepath)
{
    const QString folder = QFileInfo(filepath).absolutePath();
    if (!QFile::exists(folder))
        return;
    // fromLocalFile() builds a correct URL from paths with characters such as # or %, which plain
    // text parsing would read as URL syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void Application::aboutWindow(Settings window_settings)
{
    if (!currentWindow)
        return;
    auto* about = new AboutWidget(window_settings, currentWindow);
    // No pointer to the popup is kept, so it deletes itself on closing; otherwise each one shown
    // would stay until its parent window went.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setupUi();
    // Centres the popup over the window in screen coordinates, which a popup's move() expects. Its
    // fixed width of 700 is known before it is shown: over a window 1200 wide it starts 250 to the
    // right of the window's left edge.
    const int x = (currentWindow->width() - about->width()) / 2 + currentWindow->globalX();
    const int y = (currentWindow->height() - about->height()) / 2 + currentWindow->globalY();
    about->move(x, y);
    about->show();
}

void Application::startupData()
{
    m_updateChecker->startupData(settings.getBool(SettingId::EnableCheckForUpdates));
}

void Application::checkForUpdates(bool startup, QString ignore_version)
{
    m_updateChecker->checkForUpdates(startup, std::move(ignore_version));
}

void Application::onIgnoredUpdateVersionChanged(QString version)
{
    // Set before the save below, which writes this member to the state file.
    ignoredUpdateVersion = version;
    offeredUpdateVersion = m_updateDialogs->offeredUpdateVersion;
    // Saved at once and not only at the end. The configuration written with it comes from a
    // window; with none open the version stays in memory until a later save.
    if (currentWindow)
        updateConfigFile(currentWindow->getMainWindowConfig());
}
