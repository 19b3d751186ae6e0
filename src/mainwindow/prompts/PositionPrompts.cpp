/*
 * Runs the prompts that ask for a target position: moving cells, columns or rows, and extending
 * the selection to a cell. Each Id picks a row that pairs a live preview, run through
 * PromptHighlights, with an answer function. The moves are handed on to RowColPrompts, while
 * extending the selection is done here. The prompt opens on the workspace's active table, and the
 * answer is given to whichever table is active when it arrives.
 */
#include "mainwindow/prompts/PositionPrompts.h"

#include "core/References.h"
#include "core/TableLimits.h"
#include "document/TableDocument.h"
#include "mainwindow/workspace/Workspace.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/PromptHighlights.h"
#include "mainwindow/prompts/RowColPrompts.h"
#include "view/TableView.h"

#include <iterator>

// Preview and answer are plain function pointers, so the rows hold no state; the objects they work
// on are passed in with each call.
struct PositionPrompts::Row
{
    using Preview = bool (*)(PromptHighlights&, const QString&);
    using Answer = bool (*)(RowColPrompts&, TableView*, const QString&);

    const char* text;
    bool cellInstructions; // the cell reference examples as description
    // Appended after the cell instructions when a row has both; null adds nothing.
    const char* moreDescription;
    Preview preview;
    Answer answer;
};

// The Id value is the index, so the rows must stand in the order of the enum. The assertion below
// compares only their number and does not notice a swapped pair.
const PositionPrompts::Row& PositionPrompts::row(Id id)
{
    static const Row rows[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "Move to Cell:"), true,
         QT_TRANSLATE_NOOP("MainWindow",
                           "<br>Alternatively, shift+left-click and drag the cells to a different location."),
         [](PromptHighlights& h, const QString& text) { return h.highlightRangeFromUserResponse(text); },
         [](RowColPrompts& moves, TableView* table, const QString& answer) {
             return moves.onMoveCellContentsToAnswer(table, answer);
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Move to the Left of Column:"), false, nullptr,
         [](PromptHighlights& h, const QString& text) { return h.highlightColLineFromUserResponse(text); },
         [](RowColPrompts& moves, TableView* table, const QString& answer) {
             return moves.onMoveColContentsToAnswer(table, answer);
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Move Above Row:"), false, nullptr,
         [](PromptHighlights& h, const QString& text) { return h.highlightRowLineFromUserResponse(text); },
         [](RowColPrompts& moves, TableView* table, const QString& answer) {
             return moves.onMoveRowContentsToAnswer(table, answer);
         }},
        {QT_TRANSLATE_NOOP("MainWindow", "Select to Cell:"), true, nullptr,
         [](PromptHighlights& h, const QString& text) { return h.highlightFromMainCellToUserResponse(text); },
         [](RowColPrompts&, TableView* table, const QString& answer) { return selectToCell(table, answer); }},
    };
    static_assert(std::size(rows) == std::size_t(Id::Count));
    return rows[int(id)];
}

PositionPrompts::PositionPrompts(PromptHost& host, const Workspace& workspace, PromptHighlights& highlights,
                                 RowColPrompts& moves)
    : m_host(host),
      m_workspace(workspace),
      m_highlights(highlights),
      m_moves(moves)
{
}

bool PositionPrompts::ask(Id id)
{
    TableView* table = m_workspace.activeTable();
    if (!table)
        return false;
    // The row is static, so the reference outlives this call; the callbacks still capture only the
    // id and the preview pointer.
    const Row& shown = row(id);
    PromptChain::Step step;
    step.prompt = tr(shown.text);
    step.again = [this, id] { ask(id); };
    if (shown.cellInstructions)
        step.description = m_highlights.getCellInputInstructions();
    if (shown.moreDescription)
        step.description += tr(shown.moreDescription);
    step.feedback = true;
    // Saved before the first preview can run.
    table->saveScrollPosition();
    // The preview also runs on the empty line when shown, clearing what an earlier prompt left.
    return PromptChain::ask(
        m_host, table, step, [this, id](TableView&, const QString& text) { answer(id, text); },
        [this, preview = shown.preview](const QString& text) { preview(m_highlights, text); });
}

// The active table may be null here; it is passed on unchecked, so each answer function has to
// deal with that itself, as selectToCell does.
bool PositionPrompts::answer(Id id, const QString& answer)
{
    return row(id).answer(m_moves, m_workspace.activeTable(), answer);
}

// Extends the selection from the main cell to the typed one, going from header number to raw index
// to model index. Returns true in every case, also when there is no table or document to act on.
bool PositionPrompts::selectToCell(TableView* table, const QString& answer)
{
    const TableDocument* document = table ? table->document() : nullptr;
    if (!document)
        return true;
    // Removes the preview left by the typed text before the real selection is made.
    table->clearHighlights();
    // Both start as unset, so a part the text does not name can be told from one that was typed
    // and can be filled in below.
    int row_number = UnsetReference;
    int col_number = UnsetReference;
    parseCellReference(&row_number, &col_number, answer.trimmed(), false, true);
    // A missing row or column counts as the first one; a hidden one keeps the main cell's.
    if (row_number == UnsetReference)
        row_number = document->firstRowIndex();
    if (col_number == UnsetReference)
        col_number = document->firstColIndex();
    // The number is read against the document's first index, the same one that fills in a missing
    // row, so an answer without a row leads to the first raw row.
    const int row = document->modelRowFromRawRow(rawFromHeaderIndex(row_number, document->firstRowIndex()), false);
    const int raw_col = rawFromHeaderIndex(col_number, document->firstColIndex());
    const int col = document->modelColFromRawCol(raw_col, false);
    table->selectFromMainCellTo(row, col);
    table->enforceTableSize();
    // Scrolling comes last, once the selection and the table size are settled.
    table->scrollToMainCell(true, false);
    return true;
}
