#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowViewHost.h"
#include "mainwindow/handlers/WindowCommands.h"
#include "mainwindow/prompts/DomainPrompts.h"

#include "panels/PreferencesWindow.h"

// The window's slots of the command palette and of the choice prompts, each handing its work to
// the window commands (handlers/WindowCommands.h), and of the domain prompts
// (prompts/DomainPrompts.h); the Help, Preferences and Contact Us command slots are generated in
// MainWindowCommandForwards.cpp.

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
    return DomainPrompts::ask(*this, *m_viewHost, DomainPrompts::Service::SearchEngine, DomainPrompts::Start::DomainList);
}
bool MainWindow::onSetOnlineMapPrompt()
{
    return DomainPrompts::ask(*this, *m_viewHost, DomainPrompts::Service::OnlineMap, DomainPrompts::Start::DomainList);
}
bool MainWindow::onCustomSearchEnginePrompt()
{
    return DomainPrompts::ask(*this, *m_viewHost, DomainPrompts::Service::SearchEngine, DomainPrompts::Start::CustomDomain);
}
bool MainWindow::onCustomOnlineMapPrompt()
{
    return DomainPrompts::ask(*this, *m_viewHost, DomainPrompts::Service::OnlineMap, DomainPrompts::Start::CustomDomain);
}
