#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/handlers/ViewCommandHost.h"
#include "model/TableModel.h"
#include "view/Direction.h"
#include "view/TableView.h"

#include <algorithm>

// The Go To commands and tab switching. The prompts they open are the navigation prompts
// (prompts/NavigationPrompts.h); the tab strip is the window's.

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

void ViewCommands::switchToTabOnTheRight()
{
    m_viewHost.selectNeighbourTab(true);
}
void ViewCommands::switchToTabOnTheLeft()
{
    m_viewHost.selectNeighbourTab(false);
}
void ViewCommands::switchToTab(int number)
{
    m_viewHost.selectTabNumber(number);
}

// Scrolling moves the view only; the steps are 75 pixels down and 250 across.
void ViewCommands::scrollUpOneScreen(TableView& table)
{
    table.scroll(DirectionUp, true, 75, 250);
}
void ViewCommands::scrollDownOneScreen(TableView& table)
{
    table.scroll(DirectionDown, true, 75, 250);
}
void ViewCommands::scrollLeftOneScreen(TableView& table)
{
    table.scroll(DirectionLeft, true, 75, 250);
}
void ViewCommands::scrollRightOneScreen(TableView& table)
{
    table.scroll(DirectionRight, true, 75, 250);
}
void ViewCommands::scrollToTop(TableView& table)
{
    table.scrollToRow(0, true, false);
}
void ViewCommands::scrollToFarLeft(TableView& table)
{
    table.scrollToCol(0, true, false);
}

void ViewCommands::scrollToBottom(TableView& table)
{
    table.scrollToRow(std::max(0, table.tableModel()->rowCountModel() - 1), true, false);
}

void ViewCommands::scrollToFarRight(TableView& table)
{
    table.scrollToCol(std::max(0, table.tableModel()->columnCountModel() - 1), true, false);
}

// Going moves the selection and the view follows.
void ViewCommands::goUpOneScreen(TableView& table)
{
    table.moveSelectionOneScreen(DirectionUp);
}
void ViewCommands::goDownOneScreen(TableView& table)
{
    table.moveSelectionOneScreen(DirectionDown);
}
void ViewCommands::goLeftOneScreen(TableView& table)
{
    table.moveSelectionOneScreen(DirectionLeft);
}
void ViewCommands::goRightOneScreen(TableView& table)
{
    table.moveSelectionOneScreen(DirectionRight);
}
void ViewCommands::goToTop(TableView& table)
{
    table.goToTop();
}
void ViewCommands::goToBottom(TableView& table)
{
    table.goToBottom();
}
void ViewCommands::goToFarLeft(TableView& table)
{
    table.goToFarLeft();
}
void ViewCommands::goToFarRight(TableView& table)
{
    table.goToFarRight();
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

bool ViewCommands::setSearchEngine()
{
    return m_viewHost.openWindowPrompt(ViewCommandHost::WindowPrompt::SearchEngine);
}

bool ViewCommands::setOnlineMap()
{
    return m_viewHost.openWindowPrompt(ViewCommandHost::WindowPrompt::OnlineMap);
}
