/*
 * Opens the maker's web pages, the tutorial, the changelog and the preferences window, and flips
 * two window settings. Page commands pass a fixed path to openMakerPage, which has makerPageUrl
 * join it to the site address from m_toolHooks and check the result. Tutorial and changelog
 * commands rely on hooks that may be unset and report that in their return value. The toggles
 * change m_settings and then have it applied.
 */
#include "mainwindow/MainWindow.h"

#include "core/ConfigPaths.h"
#include "panels/PreferencesWindow.h"

#include <QDesktopServices>
#include <QUrl>

// The Help, Preferences and Contact Us commands and the two setting toggles that are in no
// menu. Web pages are opened only as http or https addresses of the maker's site.

QUrl MainWindow::makerPageUrl(const QString& path) const
{
    // Trailing slashes are dropped because each path brings its own: a base ending in two slashes
    // plus "/survey/" still gets a single slash between them.
    QString base = m_toolHooks.websiteUrl.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return QUrl();
    // Strict parsing makes a malformed base give an invalid address instead of a silently repaired
    // one. An empty QUrl is the answer for every rejected case.
    const QUrl url(base + path, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QUrl();
    return url;
}

bool MainWindow::openMakerPage(const QString& path)
{
    const QUrl url = makerPageUrl(path);
    // True means the system accepted the request to open the page; without a usable address the
    // user gets a message instead.
    if (url.isValid())
        return QDesktopServices::openUrl(url);
    showToast(tr("This build names no web site."));
    return false;
}

QString MainWindow::preferenceFolderPath() const
{
    // A folder set in the hooks takes precedence over the program's usual one. The leading ::
    // calls the free function, not a member.
    return m_toolHooks.configDirPath.isEmpty() ? ::configDirPath() : m_toolHooks.configDirPath;
}

// ---- Help ----

bool MainWindow::commandDocumentation()
{
    return openMakerPage(QStringLiteral("/documentation/"));
}

bool MainWindow::commandOpenTutorial()
{
    showTutorial(true);
    // Tells whether a tutorial window can be made at all, not whether one was shown by this call.
    return bool(m_toolHooks.makeTutorialWindow);
}

bool MainWindow::commandRestoreTutorialToDefault()
{
    onTutorialFileRestored();
    // As with opening the tutorial, the result only says whether the hook is set.
    return bool(m_toolHooks.restoreTutorialFile);
}

bool MainWindow::commandAbout()
{
    // The window only emits the request, so true does not depend on what the receiver does with
    // it.
    emit aboutWindowSignal(m_settings);
    return true;
}

bool MainWindow::commandCheckForUpdates()
{
    emit checkForUpdatesSignal();
    return true;
}

bool MainWindow::commandViewChangelog()
{
    showChangelogWindow();
    return bool(m_toolHooks.makeChangelogWindow);
}

// ---- Preferences ----
// Each command opens the preferences window on its own tab.

bool MainWindow::commandPreferences()
{
    openPreferencesWindow();
    return true;
}

bool MainWindow::commandEditSettings()
{
    // This call must come first, since the tab is then chosen through m_preferencesWindow.
    openPreferencesWindow();
    m_preferencesWindow->setCurrentTab(PreferencesWindow::SettingsTab);
    return true;
}

bool MainWindow::commandEditKeyboardShortcuts()
{
    openPreferencesWindow();
    m_preferencesWindow->setCurrentTab(PreferencesWindow::ShortcutsTab);
    return true;
}

bool MainWindow::commandEditFileExtensionOptions()
{
    openPreferencesWindow();
    m_preferencesWindow->setCurrentTab(PreferencesWindow::FileExtensionsTab);
    return true;
}

bool MainWindow::commandOpenPreferenceFileFolder()
{
    // fromLocalFile: an absolute path after "file:///" would give four slashes.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(preferenceFolderPath()));
}

// ---- Contact Us ----

bool MainWindow::commandReportABug()
{
    return openMakerPage(QStringLiteral("/report-a-bug/"));
}

bool MainWindow::commandRequestAFeature()
{
    return openMakerPage(QStringLiteral("/request-a-feature/"));
}

bool MainWindow::commandTakeASurvey()
{
    return openMakerPage(QStringLiteral("/survey/"));
}

bool MainWindow::commandGeneralFeedbackQuestions()
{
    return openMakerPage(QStringLiteral("/contact-us/"));
}

// ---- In no menu ----

bool MainWindow::commandToggleEnableCheckForUpdates()
{
    m_settings.toggleBool(SettingId::EnableCheckForUpdates);
    // Without this step the flipped value would sit in m_settings without being applied.
    propagateWindowSettings();
    return true;
}

bool MainWindow::commandToggleDetectImportedFileTypeUponOpeningFile()
{
    m_settings.toggleBool(SettingId::DetectImportedFileTypeUponOpeningFile);
    propagateWindowSettings();
    return true;
}
