#include "mainwindow/MainWindow.h"
#include "mainwindow/handlers/WindowCommands.h"

#include "panels/PreferencesWindow.h"

// The Help, Preferences and Contact Us slots that are written by hand, each handing its work to
// the window commands (handlers/WindowCommands.h); the command slots are generated in
// MainWindowCommandForwards.cpp. Below them, what those commands ask of the window.

PreferencesWindow* MainWindow::preferencesWindow() const
{
    return m_windowCommands->preferencesWindow();
}

// ---- What the window commands ask of the window ----

const ToolWindowHooks& MainWindow::shellHooks() const
{
    return m_toolHooks;
}

void MainWindow::showTutorialWindow()
{
    showTutorial(true);
}

void MainWindow::restoreTutorialFile()
{
    onTutorialFileRestored();
}

void MainWindow::showChangelog()
{
    showChangelogWindow();
}

void MainWindow::showWindowToast(const QString& text)
{
    showToast(text);
}

void MainWindow::requestAboutWindow()
{
    emit aboutWindowSignal(m_settings);
}

void MainWindow::requestUpdateCheck()
{
    emit checkForUpdatesSignal();
}

const Commands& MainWindow::commandTable() const
{
    return m_commands;
}

const ExtensionDataVec& MainWindow::extensionOptions() const
{
    return m_extensionOptions;
}

void MainWindow::relayPreferences(PreferencesWindow& window)
{
    connect(&window, &PreferencesWindow::openFilePropertiesSignal, this, [this] { showUtilitiesPanelPage(true, 0, true); });
    connect(&window, &PreferencesWindow::settingUpdatedSignal, this, &MainWindow::settingUpdatedSignal);
    connect(&window, &PreferencesWindow::shortcutUpdatedSignal, this, &MainWindow::shortcutUpdatedSignal);
    connect(&window, &PreferencesWindow::fileExtensionOptionsUpdatedSignal, this,
            &MainWindow::fileExtensionOptionsUpdatedSignal);
}
