#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"
#include "mainwindow/handlers/ViewCommands.h"
#include "mainwindow/prompts/PositionPrompts.h"

#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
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

// ---- The navigation prompts ----
bool MainWindow::onGoToCellPrompt()
{
    return m_viewCommands->navigationPrompts().askGoToCell();
}
bool MainWindow::onGoToCellPromptResponseReceived(QString goto_string)
{
    return m_viewCommands->navigationPrompts().goToCell(goto_string);
}
bool MainWindow::onGoToColumnByNamePrompt()
{
    return m_viewCommands->navigationPrompts().askGoToColumnByName();
}
bool MainWindow::onGoToColumnByNamePromptResponseReceived(QString goto_string)
{
    return m_viewCommands->navigationPrompts().goToColumnByName(goto_string);
}
bool MainWindow::onGoToFilePrompt()
{
    return m_viewCommands->navigationPrompts().askGoToFile();
}
bool MainWindow::onGoToFilePromptResponseReceived(QString goto_string)
{
    return m_viewCommands->navigationPrompts().goToFile(goto_string);
}
bool MainWindow::onCloseFolderPrompt()
{
    return m_viewCommands->navigationPrompts().askCloseFolder();
}
bool MainWindow::onCloseFolderPromptResponseReceived(QString goto_string)
{
    return m_viewCommands->navigationPrompts().closeFolder(goto_string);
}

// ---- The Selection command's prompt ----
bool MainWindow::onSelectFromMainCellToPrompt()
{
    return m_positionPrompts->ask(PositionPrompts::Id::SelectToCell);
}

// ---- View/Grid Size, View/Headers, View/Table Size ----

// ---- View ----

// ---- The font, theme and language prompts ----
bool MainWindow::onSetFontPrompt()
{
    return m_viewCommands->appearancePrompts().askFont();
}
bool MainWindow::onSetFontPromptReceived(QString font_str)
{
    return m_viewCommands->appearancePrompts().fontChosen(font_str);
}
bool MainWindow::onSetThemePrompt()
{
    return m_viewCommands->appearancePrompts().askTheme();
}
bool MainWindow::onSetThemePromptSelectionChanged(QString theme_name)
{
    return m_viewCommands->appearancePrompts().themeHighlighted(theme_name);
}
bool MainWindow::onSetThemePromptReceived(QString theme_name)
{
    return m_viewCommands->appearancePrompts().themeChosen(theme_name);
}
bool MainWindow::onSetLanguagePrompt()
{
    return m_viewCommands->appearancePrompts().askLanguage();
}
bool MainWindow::onSetLanguagePromptReceived(QString language_str)
{
    return m_viewCommands->appearancePrompts().languageChosen(language_str);
}

// ---- The number prompts ----
bool MainWindow::askNumber(NumberPromptId id, TableView* table)
{
    return m_viewCommands->numberPrompts().ask(id, table);
}
bool MainWindow::onNumberAnswer(NumberPromptId id, TableView* target, const QString& answer)
{
    return m_viewCommands->numberPrompts().answer(id, target, answer);
}
bool MainWindow::onSetDefaultColumnWidthPrompt()
{
    return askNumber(NumberPromptId::DefaultColumnWidth);
}
bool MainWindow::onSetDefaultRowHeightPrompt()
{
    return askNumber(NumberPromptId::DefaultRowHeight);
}
bool MainWindow::onSetMinFileSizeReadOnlyQuery()
{
    return askNumber(NumberPromptId::MinFileSizeReadOnlyQuery);
}
bool MainWindow::onSetMinNumTableColsPrompt()
{
    return askNumber(NumberPromptId::MinNumTableCols);
}
bool MainWindow::onSetMinNumTableRowsPrompt()
{
    return askNumber(NumberPromptId::MinNumTableRows);
}
bool MainWindow::onSetNumBufferColsPrompt()
{
    return askNumber(NumberPromptId::NumBufferCols);
}
bool MainWindow::onSetNumBufferRowsPrompt()
{
    return askNumber(NumberPromptId::NumBufferRows);
}
bool MainWindow::onSetTextSizePrompt()
{
    return askNumber(NumberPromptId::TextSize);
}
bool MainWindow::onSetTextSizePromptReceived(QString number_str)
{
    return onNumberAnswer(NumberPromptId::TextSize, nullptr, number_str);
}
bool MainWindow::onSetMaxColWidthPrompt()
{
    return askNumber(NumberPromptId::MaxColWidth);
}
bool MainWindow::onSetMaxRowHeightPrompt()
{
    return askNumber(NumberPromptId::MaxRowHeight);
}
bool MainWindow::onSetSelectedColWidthsPrompt()
{
    return askNumber(NumberPromptId::SelectedColWidths);
}
bool MainWindow::onSetSelectedRowHeightsPrompt()
{
    return askNumber(NumberPromptId::SelectedRowHeights);
}
bool MainWindow::onSetFirstColIndexPrompt()
{
    return askNumber(NumberPromptId::FirstColIndex);
}
bool MainWindow::onSetFirstColIndexPromptReceived(QString number_str)
{
    return onNumberAnswer(NumberPromptId::FirstColIndex, currentTable(), number_str);
}
bool MainWindow::onSetFirstRowIndexPrompt()
{
    return askNumber(NumberPromptId::FirstRowIndex);
}
bool MainWindow::onSetFirstRowIndexPromptReceived(QString number_str)
{
    return onNumberAnswer(NumberPromptId::FirstRowIndex, currentTable(), number_str);
}
bool MainWindow::onSetNumberOfHeaderColsPrompt()
{
    return askNumber(NumberPromptId::NumberOfHeaderCols);
}
bool MainWindow::onSetNumberOfHeaderRowsPrompt()
{
    return askNumber(NumberPromptId::NumberOfHeaderRows);
}
bool MainWindow::onSetNumDecimals(TableView* table)
{
    return askNumber(NumberPromptId::NumDecimals, table);
}
bool MainWindow::onZeroFillWholeNumbers(TableView* table)
{
    return askNumber(NumberPromptId::ZeroFill, table);
}

// ---- Texts and previews shared by the prompts ----
QString MainWindow::cellDataToString(Range range)
{
    return m_viewCommands->promptHighlights().cellDataToString(range);
}
QString MainWindow::getFilterResponseString(FilterData filter)
{
    return m_viewCommands->promptHighlights().getFilterResponseString(filter);
}
Range MainWindow::stringToCellData(QString range_str)
{
    return m_viewCommands->promptHighlights().stringToCellData(range_str);
}
QString MainWindow::getCellInputInstructions()
{
    return m_viewCommands->promptHighlights().getCellInputInstructions();
}
int MainWindow::getColUserFromGoToColResponseStr(QString str)
{
    return m_viewCommands->promptHighlights().getColUserFromGoToColResponseStr(str);
}
// The feedback goes to the prompt that sent the text, also while it is still being built.
bool MainWindow::highlightRangeFromUserResponse(QString response_str)
{
    return m_viewCommands->promptHighlights().highlightRangeFromUserResponse(response_str,
                                                                             qobject_cast<Launcher*>(sender()));
}
bool MainWindow::highlightFromMainCellToUserResponse(QString response_str)
{
    return m_viewCommands->promptHighlights().highlightFromMainCellToUserResponse(response_str);
}
bool MainWindow::highlightColFromUserResponse(QString response_str)
{
    return m_viewCommands->promptHighlights().highlightColFromUserResponse(response_str);
}
bool MainWindow::highlightColLineFromUserResponse(QString response_str)
{
    return m_viewCommands->promptHighlights().highlightColLineFromUserResponse(response_str);
}
bool MainWindow::highlightRowLineFromUserResponse(QString response_str)
{
    return m_viewCommands->promptHighlights().highlightRowLineFromUserResponse(response_str);
}
void MainWindow::highlightRangeFromFilterString(QString response_str)
{
    m_viewCommands->promptHighlights().highlightRangeFromFilterString(response_str);
}
QString MainWindow::makeCommandLauncherName(Command command)
{
    return PromptHighlights::makeCommandLauncherName(command);
}

FindReplaceQuery MainWindow::findReplaceQuery() const
{
    return m_viewCommands->findQuery();
}

// ---- What the View commands read and show of the window ----

Context MainWindow::commandContext() const
{
    return m_context;
}

TableView* MainWindow::activeCommandTable() const
{
    return m_activeTable;
}

bool MainWindow::openWindowPrompt(WindowPrompt prompt)
{
    switch (prompt) {
    case WindowPrompt::SelectFromMainCellTo:
        return onSelectFromMainCellToPrompt();
    case WindowPrompt::SearchEngine:
        return onSetSearchEnginePrompt();
    case WindowPrompt::OnlineMap:
        return onSetOnlineMapPrompt();
    }
    return false;
}

FindReplaceQuery MainWindow::findBarQuery() const
{
    return findBarQuery(true);
}

void MainWindow::focusPane()
{
    m_pane->setFocus(Qt::OtherFocusReason);
}

void MainWindow::selectNeighbourTab(bool right)
{
    if (right)
        m_tabBar->selectNextTab();
    else
        m_tabBar->selectPreviousTab();
}

void MainWindow::selectTabNumber(int number)
{
    switchToTab(number);
}

QStringList MainWindow::listedFilePaths() const
{
    return m_sideBar->getAllFilepaths();
}

QStringList MainWindow::openedFolderPaths() const
{
    return m_sideBar->folderPaths();
}

void MainWindow::openListedFile(const QString& path)
{
    openFile(path);
}

bool MainWindow::closeOpenedFolder(const QString& path)
{
    return commandCloseFolder(path);
}

Launcher* MainWindow::shownPrompt() const
{
    return m_launcher;
}

Settings& MainWindow::editableSettings()
{
    return m_settings;
}

void MainWindow::applySettings()
{
    propagateSettings(false);
}

void MainWindow::showPart(Part part, bool show)
{
    switch (part) {
    case Part::TabBar:
        showTabBar(show, true);
        break;
    case Part::SideBar:
        showSideBar(show, true);
        break;
    case Part::UtilitiesPanel:
        showUtilitiesPanel(show, true);
        break;
    case Part::EditorPane:
        showEditorPane(show, true);
        break;
    case Part::SideBarOpenFiles:
        m_sideBar->showOpenFiles(show);
        break;
    case Part::SideBarFolders:
        m_sideBar->showFolders(show);
        break;
    }
}

void MainWindow::showTheme(const Theme& theme, bool store)
{
    setTheme(theme, store);
}

void MainWindow::showLanguage(LanguageType language)
{
    setLanguage(language);
}
