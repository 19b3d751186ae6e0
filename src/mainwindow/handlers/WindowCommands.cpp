#include "mainwindow/handlers/WindowCommands.h"

#include "core/ConfigPaths.h"
#include "mainwindow/ToolWindowHooks.h"
#include "mainwindow/handlers/CommandHost.h"
#include "mainwindow/handlers/WindowCommandHost.h"
#include "panels/PreferencesWindow.h"
#include "settings/Settings.h"
#include "widgets/ScreenFit.h"

#include <QDesktopServices>
#include <QUrl>

WindowCommands::WindowCommands(CommandHost& host, WindowCommandHost& window)
    : m_host(host)
    , m_window(window)
    , m_choices(host.promptHost(), window)
{
}

WindowCommands::~WindowCommands() = default;

QUrl WindowCommands::makerPageUrl(const QString& path) const
{
    QString base = m_window.shellHooks().websiteUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return QUrl();
    const QUrl url(base + path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QUrl();
    return url;
}

bool WindowCommands::askDomain(DomainPrompts::Service service, DomainPrompts::Start start)
{
    return DomainPrompts::ask(m_host.promptHost(), m_window, service, start);
}

bool WindowCommands::openMakerPage(const QString& path)
{
    const QUrl url = makerPageUrl(path);
    if (url.isValid())
        return QDesktopServices::openUrl(url);
    m_window.showWindowToast(tr("This build names no web site."));
    return false;
}

QString WindowCommands::preferenceFolderPath() const
{
    const QString& hooked = m_window.shellHooks().configDirPath;
    return hooked.isEmpty() ? ::configDirPath() : hooked;
}

// ---- Help ----

bool WindowCommands::documentation()
{
    return openMakerPage(QStringLiteral("/documentation/"));
}

bool WindowCommands::openTutorial()
{
    m_window.showTutorialWindow();
    return bool(m_window.shellHooks().makeTutorialWindow);
}

bool WindowCommands::restoreTutorialToDefault()
{
    m_window.restoreTutorialFile();
    return bool(m_window.shellHooks().restoreTutorialFile);
}

void WindowCommands::about()
{
    m_window.requestAboutWindow();
}

void WindowCommands::checkForUpdates()
{
    m_window.requestUpdateCheck();
}

bool WindowCommands::viewChangelog()
{
    m_window.showChangelog();
    return bool(m_window.shellHooks().makeChangelogWindow);
}

// ---- Preferences ----

PreferencesWindow& WindowCommands::openPreferencesWindow()
{
    const Settings& settings = m_host.hostSettings();
    if (m_preferencesWindow) {
        m_preferencesWindow->setPreferenceData(settings, m_window.commandTable(), m_window.extensionOptions());
        m_preferencesWindow->show();
        m_preferencesWindow->activateAndReset();
        m_preferencesWindow->raise();
        return *m_preferencesWindow;
    }
    QWidget* parent = m_host.dialogParent();
    auto* window = new PreferencesWindow(settings, m_window.commandTable(), m_window.extensionOptions(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->resize(850, 600);
    // Centred on the window at that size where it fits the screen.
    fitWindowToScreen(window, window->size(), parent);
    m_window.relayPreferences(*window);
    m_preferencesWindow = window;
    window->show();
    window->applySettings(settings);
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

// ---- In no menu ----

void WindowCommands::toggleSetting(SettingId id)
{
    m_window.editableSettings().toggleBool(id);
    m_window.applySettings();
}

void WindowCommands::toggleEnableCheckForUpdates()
{
    toggleSetting(SettingId::EnableCheckForUpdates);
}

void WindowCommands::toggleDetectImportedFileTypeUponOpeningFile()
{
    toggleSetting(SettingId::DetectImportedFileTypeUponOpeningFile);
}
