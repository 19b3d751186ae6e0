/*
 * Asks for a row or column count and lays the selected cells out again in that shape. firstStep
 * counts the selection and opens the prompt. While the user types, preview turns the text into a
 * shape and shows it; on confirmation apply works the shape out anew and calls the table. Both go
 * through shapeOf and fits with the stored cell count, so the same text is judged by the same
 * rules in the feedback line and in the final answer.
 */
#include "mainwindow/prompts/ReshapePrompts.h"

#include "core/CountedText.h"
#include "core/PromptAnswers.h"
#include "document/TableDocument.h"
#include "view/TableView.h"

#include <algorithm>

namespace reshapeprompts {

// Filled by shapeOf when it returns true. rowsGiven records which count was typed and which was
// derived, and shapeText puts the typed one first.
struct Shape
{
    qint64 rows = 0;
    qint64 cols = 0;
    bool rowsGiven = false;
};

// The shape of an answer for cells selected cells; false when it defines none. Counts in 64
// bits: the ceiling of cells / given is exact for every selection.
bool shapeOf(const QString& answer, bool col_wise, qint64 cells, Shape* shape)
{
    int rows = -1;
    int cols = -1;
    if (col_wise)
        parseReshapeColumnsText(&rows, &cols, answer.trimmed());
    else
        parseReshapeRowsText(&rows, &cols, answer.trimmed());
    // A count still below 1 after parsing is taken as not given. Without selected cells there is
    // nothing to divide, so no shape is defined either.
    if (cells <= 0 || (rows < 1 && cols < 1))
        return false;
    shape->rowsGiven = rows >= 1;
    if (shape->rowsGiven) {
        shape->rows = rows;
        // Rounded up so that every cell has a place: 10 cells in 4 rows give (10 + 3) / 4 = 3
        // columns, with 2 places left over.
        shape->cols = (cells + rows - 1) / rows;
    } else {
        shape->cols = cols;
        shape->rows = (cells + cols - 1) / cols;
    }
    return true;
}

// The typed count first, then the one that follows from it, each counted as the status bar
// counts the table's size. Only a shape that fits the table is shown, so its counts fit an int.
QString shapeText(const Shape& shape)
{
    const QString rows = countedText("MainWindow", QT_TRANSLATE_N_NOOP("MainWindow", "%Ln row(s)"), int(shape.rows));
    const QString cols = countedText("MainWindow", QT_TRANSLATE_N_NOOP("MainWindow", "%Ln column(s)"), int(shape.cols));
    return shape.rowsGiven ? ReshapeChain::tr("%1, %2").arg(rows, cols) : ReshapeChain::tr("%1, %2").arg(cols, rows);
}

const char* const kTooLarge = QT_TRANSLATE_NOOP("MainWindow", "The table cannot grow by that many lines.");

} // namespace reshapeprompts

bool ReshapeChain::ask(PromptHost& host, Order order)
{
    return PromptChain::start<ReshapeChain>(host, nullptr, order == Order::ColumnWise);
}

ReshapeChain::ReshapeChain(PromptHost& host, TableView* target, bool col_wise)
    : PromptChain(host, target)
    , m_colWise(col_wise)
{
}

bool ReshapeChain::fits(qint64 rows, qint64 cols) const
{
    const TableDocument* document = target() ? target()->document() : nullptr;
    if (!document)
        return false;
    // Only the laid-out axis is cut to the cells there are. Column-wise, 10 cells in 25 typed rows
    // are checked as a height of 10, so a large count is not refused for lines that would receive
    // nothing.
    const qint64 height = m_colWise ? std::min(rows, m_cellCount) : rows;
    const qint64 width = m_colWise ? cols : std::min(cols, m_cellCount);
    return document->blockFitsAtSelection(height, width);
}

bool ReshapeChain::firstStep()
{
    const TableDocument* document = target() ? target()->document() : nullptr;
    if (!document)
        return false;
    // Reopening the step through its again callback runs this method too, so the count then
    // follows the selection of that moment.
    m_cellCount = document->selectedCellCount();
    Step step;
    step.prompt = m_colWise ? tr("Number of Rows (or Columns - See Examples Below):")
                            : tr("Number of Columns (or Rows - See Examples Below):");
    step.again = [this] { firstStep(); };
    if (m_colWise)
        step.description = tr("Examples:") + tr("<br>• <b>25</b> -> 25 rows") + tr("<br>• <b>c8</b> or <b>8 cols</b> -> 8 columns");
    else
        step.description = tr("Examples:") + tr("<br>• <b>25</b> -> 25 columns") + tr("<br>• <b>r8</b> or <b>8 rows</b> -> 8 rows");
    step.feedback = true;
    showStep(
        step,
        [this](const QString& answer) {
            // The chain ends before the table is touched; a refusal in apply is therefore just a
            // message and does not reopen the prompt.
            finish();
            apply(answer);
        },
        [this](const QString& text) { preview(text); });
    return true;
}

void ReshapeChain::preview(const QString& answer)
{
    reshapeprompts::Shape shape;
    QString text = tr("(No shape defined)");
    if (reshapeprompts::shapeOf(answer, m_colWise, m_cellCount, &shape))
        text = fits(shape.rows, shape.cols) ? reshapeprompts::shapeText(shape) : tr(reshapeprompts::kTooLarge);
    setFeedback(text);
}

void ReshapeChain::apply(const QString& answer)
{
    TableView* table = target();
    reshapeprompts::Shape shape;
    if (!table || !reshapeprompts::shapeOf(answer, m_colWise, m_cellCount, &shape))
        return;
    if (!fits(shape.rows, shape.cols)) {
        host().showPromptMessage(tr(reshapeprompts::kTooLarge));
        return;
    }
    // The table gets only the count along the laid-out axis. With c4 typed for 10 cells
    // column-wise, shapeOf derives (10 + 3) / 4 = 3 rows, and 3 is what is passed.
    if (m_colWise)
        table->reshapeSelectedCellsColWise(int(shape.rows));
    else
        table->reshapeSelectedCellsRowWise(int(shape.cols));
}
