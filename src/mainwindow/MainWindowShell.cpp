/*
 * Takes settings, command shortcuts and file-extension options handed to the window, stores them
 * in its members and passes them on to the pane, the side bar and the menu actions.
 */
#include "mainwindow/MainWindow.h"

#include "mainwindow/SideBar.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <QAction>

void MainWindow::setSetting(Setting setting)
{
    // Name and id must both match; otherwise the value is dropped.
    if (Setting* own = m_settings.getSetting(setting.name); own && own->id == setting.id)
        own->value = setting.value;
}

void MainWindow::setSettings(Settings settings, bool)
{
    m_settings = settings;
    m_pane->setSettings(m_settings);
}

void MainWindow::setCommandShortcut(Command command)
{
    if (!m_commands.contains(command.name))
        return;
    Command& own = m_commands.at(command.name);
    own.shortcut = command.shortcut;
    if (own.action)
        own.action->setShortcuts(Commands::parseShortcuts(own.shortcut));
}

void MainWindow::setCommandShortcuts(Commands commands)
{
    // Going through setCommandShortcut means that names this window doesn't know are skipped.
    for (const Command& command : commands.commands)
        setCommandShortcut(command);
}

void MainWindow::setFileExtensionOptions(ExtensionDataVec extensions)
{
    m_extensionOptions = std::move(extensions);
    // The argument has been moved from, so the member is what gets passed on.
    m_sideBar->setFileExtensionOptions(m_extensionOptions);
    m_sideBar->refreshFolderFilters();
}

void MainWindow::setThemeStyleSheet(Theme) {}

void MainWindow::showEditorPane(bool show, bool animate)
{
    m_pane->showEditorPane(show, animate);
}
