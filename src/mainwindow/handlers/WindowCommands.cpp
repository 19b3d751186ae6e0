/*
 * Opens pages of the maker's site, the information windows, the preferences window and the
 * configuration folder. Page commands differ only in their path: openMakerPage has makerPageUrl
 * build and check the address, then hands it to the desktop or shows a toast. The preferences
 * commands share openPreferencesWindow, which reuses the one window held in m_preferencesWindow or
 * makes it, and then pick a tab. The other windows are asked of the shell, and the hooks decide
 * what some of those commands answer.
 */
#include "mainwindow/handlers/WindowCommands.h"

#include "core/ConfigPaths.h"
#include "mainwindow/toolwindows/ToolWindowHooks.h"
#include "mainwindow/hosts/CommandHost.h"
#include "mainwindow/hosts/WindowShell.h"
#include "panels/PreferencesWindow.h"
#include "settings/Settings.h"
#include "widgets/ScreenFit.h"

#include <QDesktopServices>
#include <QUrl>

// Only references are kept, so everything passed in must outlive this object.
WindowCommands::WindowCommands(CommandHost& host, Workspace& workspace, Settings& settings, const Commands& commands,
                               const ExtensionDataVec& extensions, const ToolWindowHooks& hooks, WindowShell& shell)
    : m_host(host)
    , m_workspace(workspace)
    , m_settings(settings)
    , m_commands(commands)
    , m_extensions(extensions)
    , m_hooks(hooks)
    , m_shell(shell)
{
}

WindowCommands::~WindowCommands() = default;

QUrl WindowCommands::makerPageUrl(const QString& path) const
{
    QString base = m_hooks.websiteUrl.trimmed();
    // Every path begins with a slash, so a site ending in "//" loses both and "/survey/" still
    // follows with just one. A site made of slashes alone ends up empty and counts as none.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return QUrl();
    const QUrl url(base + path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A site written without a scheme parses as a relative address with an empty scheme, and is
    // refused here.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QUrl();
    return url;
}

bool WindowCommands::openMakerPage(const QString& path)
{
    // An address that makerPageUrl refuses gets the same toast as a missing one. When the desktop
    // fails to open a valid page, the answer is false without a toast.
    const QUrl url = makerPageUrl(path);
    if (url.isValid())
        return QDesktopServices::openUrl(url);
    m_shell.showToast(tr("This build names no web site."));
    return false;
}

QString WindowCommands::preferenceFolderPath() const
{
    const QString& hooked = m_hooks.configDirPath;
    return hooked.isEmpty() ? ::configDirPath() : hooked;
}

// ---- Help ----

bool WindowCommands::documentation()
{
    return openMakerPage(QStringLiteral("/documentation/"));
}

bool WindowCommands::openTutorial()
{
    m_shell.showTutorial(true);
    // The shell is asked either way; the answer tells only whether the hook is set.
    return bool(m_hooks.makeTutorialWindow);
}

bool WindowCommands::restoreTutorialToDefault()
{
    if (!m_hooks.restoreTutorialFile)
        return false;
    m_hooks.restoreTutorialFile();
    return true;
}

void WindowCommands::about()
{
    m_shell.requestAboutWindow();
}

void WindowCommands::checkForUpdates()
{
    m_shell.requestUpdateCheck();
}

bool WindowCommands::viewChangelog()
{
    m_shell.showChangelogWindow();
    return bool(m_hooks.makeChangelogWindow);
}

// ---- Preferences ----

PreferencesWindow& WindowCommands::openPreferencesWindow()
{
    // The QPointer turns null when the closed window is destroyed, so a window found here still
    // exists and only needs the current registries.
    if (m_preferencesWindow) {
        m_preferencesWindow->setPreferenceData(m_settings, m_commands, m_extensions);
        m_preferencesWindow->show();
        m_preferencesWindow->activateAndReset();
        m_preferencesWindow->raise();
        return *m_preferencesWindow;
    }
    QWidget* parent = m_host.dialogParent();
    auto* window = new PreferencesWindow(m_settings, m_commands, m_extensions, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The size is set first because the fitting below starts from window->size().
    window->resize(850, 600);
    // Centred on the window at that size where it fits the screen.
    fitWindowToScreen(window, window->size(), parent);
    // Done for a new window only; the reuse branch returns earlier, so no window is relayed twice.
    m_shell.relayPreferences(*window);
    m_preferencesWindow = window;
    window->show();
    window->applySettings(m_settings);
    window->activateAndReset();
    return *window;
}

PreferencesWindow* WindowCommands::preferencesWindow() const
{
    return m_preferencesWindow;
}

void WindowCommands::preferences()
{
    openPreferencesWindow();
}

void WindowCommands::editSettings()
{
    // The tab is chosen last, after openPreferencesWindow has shown and reset the window.
    openPreferencesWindow().setCurrentTab(PreferencesWindow::SettingsTab);
}

void WindowCommands::editKeyboardShortcuts()
{
    openPreferencesWindow().setCurrentTab(PreferencesWindow::ShortcutsTab);
}

void WindowCommands::editFileExtensionOptions()
{
    openPreferencesWindow().setCurrentTab(PreferencesWindow::FileExtensionsTab);
}

bool WindowCommands::openPreferenceFileFolder()
{
    // fromLocalFile: an absolute path after "file:///" would give four slashes.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(preferenceFolderPath()));
}

// ---- Contact Us ----

bool WindowCommands::reportABug()
{
    return openMakerPage(QStringLiteral("/report-a-bug/"));
}

bool WindowCommands::requestAFeature()
{
    return openMakerPage(QStringLiteral("/request-a-feature/"));
}

bool WindowCommands::takeASurvey()
{
    return openMakerPage(QStringLiteral("/survey/"));
}

bool WindowCommands::generalFeedbackQuestions()
{
    return openMakerPage(QStringLiteral("/contact-us/"));
}
