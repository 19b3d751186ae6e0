#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/ViewCommands.h"
#include "mainwindow/prompts/PositionPrompts.h"

#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/TabBar.h"
#include "view/Launcher.h"
#include "view/PaneView.h"

// The Selection, Find, Go To and View command slots that are written by hand (those without a
// path, and the prompts), each handing its work to the View commands (handlers/ViewCommands.h);
// the others are generated in MainWindowCommandForwards.cpp. Below them, what those commands
// read of the window.

// ---- Go To and tab switching ----
bool MainWindow::commandSwitchToTab1()
{
    m_viewCommands->switchToTab(1);
    return true;
}
bool MainWindow::commandSwitchToTab2()
{
    m_viewCommands->switchToTab(2);
    return true;
}
bool MainWindow::commandSwitchToTab3()
{
    m_viewCommands->switchToTab(3);
    return true;
}
bool MainWindow::commandSwitchToTab4()
{
    m_viewCommands->switchToTab(4);
    return true;
}
bool MainWindow::commandSwitchToTab5()
{
    m_viewCommands->switchToTab(5);
    return true;
}
bool MainWindow::commandSwitchToTab6()
{
    m_viewCommands->switchToTab(6);
    return true;
}
bool MainWindow::commandSwitchToTab7()
{
    m_viewCommands->switchToTab(7);
    return true;
}
bool MainWindow::commandSwitchToTab8()
{
    m_viewCommands->switchToTab(8);
    return true;
}
bool MainWindow::commandSwitchToTab9()
{
    m_viewCommands->switchToTab(9);
    return true;
}
bool MainWindow::commandSwitchToTab10()
{
    m_viewCommands->switchToTab(10);
    return true;
}

// ---- Texts and previews shared by the prompts ----
// The feedback goes to the prompt that sent the text, also while it is still being built.
bool MainWindow::highlightRangeFromUserResponse(QString response_str)
{
    return m_sharedPrompts->highlights().highlightRangeFromUserResponse(response_str,
                                                                        qobject_cast<Launcher*>(sender()));
}
