#include "mainwindow/MainWindow.h"
#include "mainwindow/handlers/WindowCommands.h"
#include "mainwindow/prompts/DomainPrompts.h"

#include "panels/PreferencesWindow.h"

// The window's slots of the command palette and of the choice prompts, each handing its work to
// the window commands (handlers/WindowCommands.h), and of the domain prompts
// (prompts/DomainPrompts.h); the Help, Preferences and Contact Us command slots are generated in
// MainWindowCommandForwards.cpp. Below them, what those ask of the window.

PreferencesWindow* MainWindow::preferencesWindow() const
{
    return m_windowCommands->preferencesWindow();
}

// ---- The command palette and the status bar's sub-palettes ----
bool MainWindow::onCommandLauncher()
{
    return m_windowCommands->commandLauncher();
}
bool MainWindow::onCommandLauncherResponseReceived(QString command)
{
    return m_windowCommands->runPaletteAnswer(command);
}
bool MainWindow::onDelimiterOptionsPrompt()
{
    return m_windowCommands->showSubPalette(WindowCommands::SubPalette::Delimiter);
}
bool MainWindow::onEncodingOptionsPrompt()
{
    return m_windowCommands->showSubPalette(WindowCommands::SubPalette::Encoding);
}
bool MainWindow::onFileModeOptionsPrompt()
{
    return m_windowCommands->showSubPalette(WindowCommands::SubPalette::FileMode);
}
bool MainWindow::onFiltersOptionsPrompt()
{
    return m_windowCommands->showSubPalette(WindowCommands::SubPalette::Filters);
}
bool MainWindow::onTableDimensionsOptionsPrompt()
{
    return m_windowCommands->showSubPalette(WindowCommands::SubPalette::TableDimensions);
}

// ---- The choice prompts ----
bool MainWindow::onSetBehaviorWhenFileIsChangedExternally()
{
    return m_windowCommands->choicePrompts().ask(ChoicePrompts::Id::BehaviorWhenFileIsChangedExternally);
}
bool MainWindow::onSetDateOrderingPrompt(TableView* table)
{
    return m_windowCommands->choicePrompts().ask(ChoicePrompts::Id::DateOrdering, table);
}
bool MainWindow::onSetNumberFormatPrompt(TableView* table)
{
    return m_windowCommands->choicePrompts().ask(ChoicePrompts::Id::NumberFormat, table);
}

// ---- The domain prompts ----
bool MainWindow::onSetSearchEnginePrompt()
{
    return DomainPrompts::ask(*this, *this, DomainPrompts::Service::SearchEngine, DomainPrompts::Start::DomainList);
}
bool MainWindow::onSetOnlineMapPrompt()
{
    return DomainPrompts::ask(*this, *this, DomainPrompts::Service::OnlineMap, DomainPrompts::Start::DomainList);
}
bool MainWindow::onCustomSearchEnginePrompt()
{
    return DomainPrompts::ask(*this, *this, DomainPrompts::Service::SearchEngine, DomainPrompts::Start::CustomDomain);
}
bool MainWindow::onCustomOnlineMapPrompt()
{
    return DomainPrompts::ask(*this, *this, DomainPrompts::Service::OnlineMap, DomainPrompts::Start::CustomDomain);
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
