#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/prompts/SharedPrompts.h"
#include "mainwindow/workspace/TabBar.h"
#include "mainwindow/workspace/Workspace.h"
#include "view/Direction.h"
#include "view/TableView.h"

// The Go To commands and tab switching. The prompts they open are the navigation prompts
// (prompts/NavigationPrompts.h); the tab strip is the workspace's.

bool ViewCommands::goToFile()
{
    return m_navigation.askGoToFile();
}
// The prompt goes in the window's active table; the target only decides whether it opens.
bool ViewCommands::goToCell(TableView&)
{
    return m_navigation.askGoToCell();
}
bool ViewCommands::goToColumnByName(TableView&)
{
    return m_navigation.askGoToColumnByName();
}

void ViewCommands::switchToNeighbourTab(Direction direction)
{
    if (direction == DirectionRight)
        m_workspace.tabBar()->selectNextTab();
    else
        m_workspace.tabBar()->selectPreviousTab();
}
void ViewCommands::switchToTab(int number)
{
    m_workspace.switchToTab(number);
}

// The steps of a screen's scroll are 75 pixels down and 250 across.
void ViewCommands::scrollOneScreen(TableView& table, Direction direction)
{
    table.scroll(direction, true, 75, 250);
}

void ViewCommands::scrollToEdge(TableView& table, Direction direction)
{
    table.scrollToEdge(direction);
}

void ViewCommands::goOneScreen(TableView& table, Direction direction)
{
    table.moveSelectionOneScreen(direction);
}

void ViewCommands::goToEdge(TableView& table, Direction direction)
{
    switch (direction) {
    case DirectionUp:
        table.goToTop();
        break;
    case DirectionDown:
        table.goToBottom();
        break;
    case DirectionLeft:
        table.goToFarLeft();
        break;
    case DirectionRight:
        table.goToFarRight();
        break;
    }
}

// The view builds the addresses from the cell texts and opens only what is safe to open.
void ViewCommands::followSelectedHyperlinks(TableView& table)
{
    table.followSelectedHyperlinks();
}
void ViewCommands::emailSelectedEmailAddresses(TableView& table)
{
    table.emailSelectedAddresses();
}
void ViewCommands::webSearchForSelectedTerms(TableView& table)
{
    table.webSearchSelectedTerms();
}
void ViewCommands::webSearchForSelectedPlacesInMap(TableView& table)
{
    table.webSearchSelectedPlacesInMap();
}

bool ViewCommands::askDomain(DomainPrompts::Service service, DomainPrompts::Start start)
{
    return DomainPrompts::ask(m_host.promptHost(), m_settings, m_shell, service, start);
}
