#include "mainwindow/MainWindow.h"

#include "core/References.h"
#include "model/TableLimits.h"
#include "model/TableModel.h"
#include "view/TableView.h"

// The cell position prompts: a place in the table, typed as the headers show it, previewed on
// the table while the user types (the block at its destination, an insertion line, the block
// to select) and then handed to one move or select operation of the active table (the move
// answers are read in prompts/RowColPrompts.cpp). Each is a row: prompt text, description,
// preview slot and answer slot.

struct MainWindow::PositionPrompt
{
    const char* text;
    bool cellInstructions; // the cell reference examples as description
    const char* moreDescription;
    bool (MainWindow::*preview)(QString);
    bool (MainWindow::*received)(QString);
};

const MainWindow::PositionPrompt& MainWindow::positionPrompt(PositionPromptId id)
{
    static const PositionPrompt rows[] = {
        {QT_TR_NOOP("Move to Cell:"), true,
         QT_TR_NOOP("<br>Alternatively, shift+left-click and drag the cells to a different location."),
         &MainWindow::highlightRangeFromUserResponse, &MainWindow::onMoveCellContentsToPromptReceived},
        {QT_TR_NOOP("Move to the Left of Column:"), false, nullptr, &MainWindow::highlightColLineFromUserResponse,
         &MainWindow::onMoveColContentsToPromptReceived},
        {QT_TR_NOOP("Move Above Row:"), false, nullptr, &MainWindow::highlightRowLineFromUserResponse,
         &MainWindow::onMoveRowContentsToPromptReceived},
        {QT_TR_NOOP("Select to Cell:"), true, nullptr, &MainWindow::highlightRangeFromUserResponse,
         &MainWindow::onSelectFromMainCellToPromptReceived},
    };
    static_assert(std::size(rows) == std::size_t(PositionPromptId::Count));
    return rows[int(id)];
}

bool MainWindow::askPosition(PositionPromptId id)
{
    if (!m_activeTable)
        return false;
    const PositionPrompt& row = positionPrompt(id);
    PromptChain::Step step;
    step.prompt = tr(row.text);
    if (row.cellInstructions)
        step.description = getCellInputInstructions();
    if (row.moreDescription)
        step.description += tr(row.moreDescription);
    step.feedback = true;
    m_activeTable->saveScrollPosition();
    // The preview runs on the empty line when shown, clearing what an earlier prompt left.
    const auto preview = id == PositionPromptId::SelectToCell ? &MainWindow::highlightFromMainCellToUserResponse : row.preview;
    return PromptChain::ask(
        *this, m_activeTable, step,
        [this, received = row.received](TableView&, const QString& answer) { (this->*received)(answer); },
        [this, preview](const QString& text) { (this->*preview)(text); });
}

bool MainWindow::onSelectFromMainCellToPrompt()
{
    return askPosition(PositionPromptId::SelectToCell);
}

bool MainWindow::onSelectFromMainCellToPromptReceived(QString answer)
{
    if (!m_activeTable || !m_activeModel)
        return true;
    m_activeTable->clearHighlights();
    int row_number = UnsetReference;
    int col_number = UnsetReference;
    parseCellReference(&row_number, &col_number, answer.trimmed(), false, true);
    // A missing row or column counts as the first one; a hidden one keeps the main cell's.
    if (row_number == UnsetReference)
        row_number = m_activeModel->first_row_index;
    if (col_number == UnsetReference)
        col_number = m_activeModel->first_col_index;
    const int row = m_activeModel->tableData().modelRowFromRawRow(rawFromHeaderIndex(row_number, m_activeModel->first_row_index), false);
    const int raw_col = rawFromHeaderIndex(col_number, m_activeModel->first_col_index);
    const int col = m_activeModel->tableData().modelColFromRawCol(raw_col, false);
    m_activeTable->selectFromMainCellTo(row, col);
    m_activeTable->enforceTableSize();
    m_activeTable->scrollToMainCell(true, false);
    return true;
}
