#include "mainwindow/MainWindow.h"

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

namespace {

// Every Go To slot on a table: the target, then one view operation.
template <typename Operation>
bool onTarget(TableView* table, Operation operation)
{
    if (!table)
        return false;
    operation(table);
    return true;
}

} // namespace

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
    if (!commandTarget(filepath))
        return false;
    return onGoToCellPrompt();
}

bool MainWindow::commandGoToCell()
{
    return commandGoToCell(QString());
}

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
    if (!commandTarget(filepath))
        return false;
    return onGoToColumnByNamePrompt();
}

bool MainWindow::commandGoToColumnByName()
{
    return commandGoToColumnByName(QString());
}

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
bool MainWindow::commandScrollUpOneScreen(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->scroll(DirectionUp, true, 75, 250); });
}

bool MainWindow::commandScrollUpOneScreen()
{
    return commandScrollUpOneScreen(QString());
}

bool MainWindow::commandScrollDownOneScreen(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->scroll(DirectionDown, true, 75, 250); });
}

bool MainWindow::commandScrollDownOneScreen()
{
    return commandScrollDownOneScreen(QString());
}

bool MainWindow::commandScrollLeftOneScreen(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->scroll(DirectionLeft, true, 75, 250); });
}

bool MainWindow::commandScrollLeftOneScreen()
{
    return commandScrollLeftOneScreen(QString());
}

bool MainWindow::commandScrollRightOneScreen(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->scroll(DirectionRight, true, 75, 250); });
}

bool MainWindow::commandScrollRightOneScreen()
{
    return commandScrollRightOneScreen(QString());
}

bool MainWindow::commandScrollToTop(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->scrollToRow(0, true, false); });
}

bool MainWindow::commandScrollToTop()
{
    return commandScrollToTop(QString());
}

bool MainWindow::commandScrollToBottom(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) {
        t->scrollToRow(std::max(0, t->tableModel()->rowCountModel() - 1), true, false);
    });
}

bool MainWindow::commandScrollToBottom()
{
    return commandScrollToBottom(QString());
}

bool MainWindow::commandScrollToFarLeft(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->scrollToCol(0, true, false); });
}

bool MainWindow::commandScrollToFarLeft()
{
    return commandScrollToFarLeft(QString());
}

bool MainWindow::commandScrollToFarRight(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) {
        t->scrollToCol(std::max(0, t->tableModel()->columnCountModel() - 1), true, false);
    });
}

bool MainWindow::commandScrollToFarRight()
{
    return commandScrollToFarRight(QString());
}

// Going moves the selection and the view follows.
bool MainWindow::commandGoUpOneScreen(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->moveSelectionOneScreen(DirectionUp); });
}

bool MainWindow::commandGoUpOneScreen()
{
    return commandGoUpOneScreen(QString());
}

bool MainWindow::commandGoDownOneScreen(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->moveSelectionOneScreen(DirectionDown); });
}

bool MainWindow::commandGoDownOneScreen()
{
    return commandGoDownOneScreen(QString());
}

bool MainWindow::commandGoLeftOneScreen(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->moveSelectionOneScreen(DirectionLeft); });
}

bool MainWindow::commandGoLeftOneScreen()
{
    return commandGoLeftOneScreen(QString());
}

bool MainWindow::commandGoRightOneScreen(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->moveSelectionOneScreen(DirectionRight); });
}

bool MainWindow::commandGoRightOneScreen()
{
    return commandGoRightOneScreen(QString());
}

bool MainWindow::commandGoToTop(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->goToTop(); });
}

bool MainWindow::commandGoToTop()
{
    return commandGoToTop(QString());
}

bool MainWindow::commandGoToBottom(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->goToBottom(); });
}

bool MainWindow::commandGoToBottom()
{
    return commandGoToBottom(QString());
}

bool MainWindow::commandGoToFarLeft(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->goToFarLeft(); });
}

bool MainWindow::commandGoToFarLeft()
{
    return commandGoToFarLeft(QString());
}

bool MainWindow::commandGoToFarRight(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->goToFarRight(); });
}

bool MainWindow::commandGoToFarRight()
{
    return commandGoToFarRight(QString());
}

// The view builds the addresses from the cell texts and opens only what is safe to open.
bool MainWindow::commandFollowSelectedHyperlinks(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->followSelectedHyperlinks(); });
}

bool MainWindow::commandFollowSelectedHyperlinks()
{
    return commandFollowSelectedHyperlinks(QString());
}

bool MainWindow::commandEmailSelectedEmailAddresses(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->emailSelectedAddresses(); });
}

bool MainWindow::commandEmailSelectedEmailAddresses()
{
    return commandEmailSelectedEmailAddresses(QString());
}

bool MainWindow::commandWebSearchForSelectedTerms(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->webSearchSelectedTerms(); });
}

bool MainWindow::commandWebSearchForSelectedTerms()
{
    return commandWebSearchForSelectedTerms(QString());
}

bool MainWindow::commandWebSearchForSelectedPlacesInMap(QString filepath)
{
    return onTarget(commandTarget(filepath), [](TableView* t) { t->webSearchSelectedPlacesInMap(); });
}

bool MainWindow::commandWebSearchForSelectedPlacesInMap()
{
    return commandWebSearchForSelectedPlacesInMap(QString());
}

bool MainWindow::commandSetSearchEngine()
{
    return onSetSearchEnginePrompt();
}

bool MainWindow::commandSetOnlineMap()
{
    return onSetOnlineMapPrompt();
}
