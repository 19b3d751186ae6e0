#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include "core/OptionLists.h"
#include "core/References.h"
#include "mainwindow/SideBar.h"
#include "mainwindow/TabBar.h"
#include "model/TableLimits.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

#include <climits>

// The Go To commands, tab switching, and the prompts they open: go to a cell, a column by its
// header text or a file, and the search engine and map service of the web look-ups.

std::pair<int, int> MainWindow::modelCellFromAnswer(const TableView* table_view, const QString& answer) const
{
    const TableModel* model = table_view->tableModel();
    if (!model)
        return {-1, -1};
    const bool letters = m_settings.getBool(SettingId::RepresentColumnsAsLetters);
    int row = INT_MIN;
    int col = INT_MIN;
    parseCellReference(&row, &col, answer.trimmed(), letters, true);
    const TableData& data = model->tableData();
    int model_row = -1;
    int model_col = -1;
    if (row != INT_MIN)
        model_row = data.modelRowFromRawRow(rawFromHeaderIndex(row, table_view->firstRowIndex()), true);
    // Letters name the visible position; numbers the header number of a raw column.
    if (col != INT_MIN && letters)
        model_col = std::min(col, std::max(0, model->columnCount() - 1));
    else if (col != INT_MIN)
        model_col = data.modelColFromRawCol(rawFromHeaderIndex(col, table_view->firstColIndex()), true);
    return {model_row, model_col};
}

void MainWindow::goToModelCell(TableView* table_view, int row, int col)
{
    table_view->clearHighlights();
    table_view->moveSelection(row, col);
    table_view->enforceTableSize();
    table_view->scrollToMainCell(true, false);
}

bool MainWindow::commandGoToFile()
{
    return onGoToFilePrompt();
}

bool MainWindow::onCloseFolderPromptResponseReceived(QString goto_string)
{
    // A typed path that names no opened folder closes nothing.
    return commandCloseFolder(goto_string);
}

bool MainWindow::onGoToFilePromptResponseReceived(QString goto_string)
{
    // openFile opens only an existing file and activates a table that shows it already.
    if (!goto_string.isEmpty())
        openFile(goto_string);
    return true;
}

bool MainWindow::commandGoToCell(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onGoToCellPrompt);
}

QUILLGRID_WITHOUT_PATH(commandGoToCell)

bool MainWindow::onGoToCellPromptResponseReceived(QString goto_string)
{
    if (!m_activeTable)
        return false;
    const auto [row, col] = modelCellFromAnswer(m_activeTable, goto_string);
    goToModelCell(m_activeTable, row, col);
    return true;
}

bool MainWindow::commandGoToColumnByName(QString filepath)
{
    return promptOnTarget(filepath, &MainWindow::onGoToColumnByNamePrompt);
}

QUILLGRID_WITHOUT_PATH(commandGoToColumnByName)

bool MainWindow::onGoToColumnByNamePromptResponseReceived(QString goto_string)
{
    if (!m_activeTable || !m_activeModel)
        return false;
    // The label before ": ": letters of the visible position, or the header number.
    const QString label = goto_string.section(QStringLiteral(": "), 0, 0).trimmed();
    int col = -1;
    if (m_settings.getBool(SettingId::RepresentColumnsAsLetters)) {
        const int letters = columnLettersToNumber(label.toLower());
        if (letters != INT_MIN)
            col = std::min(letters, std::max(0, m_activeModel->columnCount() - 1));
    } else {
        const QChar separator = m_activeModel->number_format == COMMA_DECIMAL ? QLatin1Char('.') : QLatin1Char(',');
        bool ok = false;
        const int number = QString(label).remove(separator).toInt(&ok);
        if (ok)
            col = m_activeModel->tableData().modelColFromRawCol(rawFromHeaderIndex(number, m_activeTable->firstColIndex()), true);
    }
    // A label that names no column counts as the first raw column.
    if (col < 0)
        col = std::max(0, m_activeModel->tableData().modelColFromRawCol(0, true));
    const int row = m_activeModel->getMainCell().row1;
    m_activeTable->clearHighlights();
    m_activeTable->moveSelection(row, col);
    m_activeTable->enforceTableSize();
    m_activeTable->scrollToCol(col, false, false);
    return true;
}

bool MainWindow::commandSwitchToTabOnTheRight()
{
    m_tabBar->selectNextTab();
    return true;
}

bool MainWindow::commandSwitchToTabOnTheLeft()
{
    m_tabBar->selectPreviousTab();
    return true;
}

bool MainWindow::commandSwitchToTab1()
{
    switchToTab(1);
    return true;
}

bool MainWindow::commandSwitchToTab2()
{
    switchToTab(2);
    return true;
}

bool MainWindow::commandSwitchToTab3()
{
    switchToTab(3);
    return true;
}

bool MainWindow::commandSwitchToTab4()
{
    switchToTab(4);
    return true;
}

bool MainWindow::commandSwitchToTab5()
{
    switchToTab(5);
    return true;
}

bool MainWindow::commandSwitchToTab6()
{
    switchToTab(6);
    return true;
}

bool MainWindow::commandSwitchToTab7()
{
    switchToTab(7);
    return true;
}

bool MainWindow::commandSwitchToTab8()
{
    switchToTab(8);
    return true;
}

bool MainWindow::commandSwitchToTab9()
{
    switchToTab(9);
    return true;
}

bool MainWindow::commandSwitchToTab10()
{
    switchToTab(10);
    return true;
}

// Scrolling moves the view only; the steps are 75 pixels down and 250 across.
QUILLGRID_TABLE_COMMAND(commandScrollUpOneScreen, table->scroll(DirectionUp, true, 75, 250))
QUILLGRID_TABLE_COMMAND(commandScrollDownOneScreen, table->scroll(DirectionDown, true, 75, 250))
QUILLGRID_TABLE_COMMAND(commandScrollLeftOneScreen, table->scroll(DirectionLeft, true, 75, 250))
QUILLGRID_TABLE_COMMAND(commandScrollRightOneScreen, table->scroll(DirectionRight, true, 75, 250))
QUILLGRID_TABLE_COMMAND(commandScrollToTop, table->scrollToRow(0, true, false))
QUILLGRID_TABLE_COMMAND(commandScrollToBottom,
                        table->scrollToRow(std::max(0, table->tableModel()->rowCountModel() - 1), true, false))
QUILLGRID_TABLE_COMMAND(commandScrollToFarLeft, table->scrollToCol(0, true, false))
QUILLGRID_TABLE_COMMAND(commandScrollToFarRight,
                        table->scrollToCol(std::max(0, table->tableModel()->columnCountModel() - 1), true, false))

// Going moves the selection and the view follows.
QUILLGRID_TABLE_COMMAND(commandGoUpOneScreen, table->moveSelectionOneScreen(DirectionUp))
QUILLGRID_TABLE_COMMAND(commandGoDownOneScreen, table->moveSelectionOneScreen(DirectionDown))
QUILLGRID_TABLE_COMMAND(commandGoLeftOneScreen, table->moveSelectionOneScreen(DirectionLeft))
QUILLGRID_TABLE_COMMAND(commandGoRightOneScreen, table->moveSelectionOneScreen(DirectionRight))
QUILLGRID_TABLE_COMMAND(commandGoToTop, table->goToTop())
QUILLGRID_TABLE_COMMAND(commandGoToBottom, table->goToBottom())
QUILLGRID_TABLE_COMMAND(commandGoToFarLeft, table->goToFarLeft())
QUILLGRID_TABLE_COMMAND(commandGoToFarRight, table->goToFarRight())

// The view builds the addresses from the cell texts and opens only what is safe to open.
QUILLGRID_TABLE_COMMAND(commandFollowSelectedHyperlinks, table->followSelectedHyperlinks())
QUILLGRID_TABLE_COMMAND(commandEmailSelectedEmailAddresses, table->emailSelectedAddresses())
QUILLGRID_TABLE_COMMAND(commandWebSearchForSelectedTerms, table->webSearchSelectedTerms())
QUILLGRID_TABLE_COMMAND(commandWebSearchForSelectedPlacesInMap, table->webSearchSelectedPlacesInMap())

bool MainWindow::commandSetSearchEngine()
{
    return onSetSearchEnginePrompt();
}

bool MainWindow::commandSetOnlineMap()
{
    return onSetOnlineMapPrompt();
}
