#include "mainwindow/MainWindow.h"

#include "mainwindow/workspace/SideBar.h"
#include "panels/PreferencesWindow.h"
#include "view/PaneView.h"

#include <QAction>

// How a window takes in settings, shortcuts and file-extension options changed elsewhere,
// and applies its settings to its parts. The window's registry shares its Setting objects
// with the application and every other window: a value set anywhere is seen everywhere at
// once, and each window applies it at its next propagation.

namespace {

void takeShortcut(Command& own, const QString& shortcut)
{
    own.shortcut = shortcut;
    if (own.action)
        own.action->setShortcuts(Commands::parseShortcuts(shortcut));
}

} // namespace

void MainWindow::setSetting(Setting setting)
{
    if (const auto found = m_settings.settingsById.find(setting.id); found != m_settings.settingsById.end())
        found->second->value = setting.value;
    propagateSettings(setting.id == int(SettingId::Theme));
}

void MainWindow::setSettings(Settings settings, bool theme_changed)
{
    // The same Setting objects mean the window's own registry: nothing to take over.
    if (settings.settings != m_settings.settings)
        m_settings = settings;
    propagateSettings(theme_changed);
}

void MainWindow::propagateSettings(bool theme_changed)
{
    if (theme_changed)
        emit setThemeSignal(m_settings.getTheme());

    // "Check for Updates" is offered only while the update check is enabled.
    Command& check = m_commands.at(QStringLiteral("Check for Updates"));
    const bool check_enabled = m_settings.getBool(SettingId::EnableCheckForUpdates);
    check.showInCommandLauncher = check_enabled;
    if (check.action)
        check.action->setVisible(check_enabled);

    setLanguage(m_settings.getLanguage());
    if (m_pages)
        m_pages->applySettings();
    if (PreferencesWindow* preferences = preferencesWindow())
        preferences->applySettings(m_settings);
    if (currentPane())
        currentPane()->setSettings(m_settings);
    if (theme_changed)
        setThemeStyleSheet(m_settings.getTheme());
}

void MainWindow::setCommandShortcut(Command command)
{
    if (!m_commands.contains(command.name))
        return;
    takeShortcut(m_commands.at(command.name), command.shortcut);
}

void MainWindow::setCommandShortcuts(std::vector<Command> commands)
{
    // The list is the application's copy of the same table: every name is one of ours.
    for (const Command& command : commands)
        takeShortcut(m_commands.at(command.name), command.shortcut);
}

void MainWindow::setCommandShortcuts(Commands commands)
{
    setCommandShortcuts(std::move(commands.commands));
}

void MainWindow::setFileExtensionOptions(ExtensionDataVec extensions)
{
    if (extensions != m_extensionOptions)
        m_extensionOptions = std::move(extensions);
    if (sideBar()) {
        sideBar()->setFileExtensionOptions(m_extensionOptions);
        sideBar()->refreshFolderFilters();
    }
}
