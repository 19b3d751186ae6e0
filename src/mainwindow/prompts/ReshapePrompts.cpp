#include "mainwindow/MainWindow.h"

#include "core/PromptAnswers.h"
#include "mainwindow/prompts/PromptLimits.h"
#include "view/Launcher.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <algorithm>

// The reshape prompts: the selected cells laid out again as a block of a typed number of rows
// (or columns), the other count following from the number of selected cells, which is taken
// when the prompt opens. The feedback line shows the shape while the user types; a shape that
// would grow the table past its limits is refused with the same text.

namespace reshapeprompts {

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
    if (cells <= 0 || (rows < 1 && cols < 1))
        return false;
    shape->rowsGiven = rows >= 1;
    if (shape->rowsGiven) {
        shape->rows = rows;
        shape->cols = (cells + rows - 1) / rows;
    } else {
        shape->cols = cols;
        shape->rows = (cells + cols - 1) / cols;
    }
    return true;
}

QString unit(qint64 count, bool rows)
{
    if (rows)
        return count < 2 ? MainWindow::tr("row") : MainWindow::tr("rows");
    return count < 2 ? MainWindow::tr("column") : MainWindow::tr("columns");
}

// The typed count first, then the one that follows from it.
QString shapeText(const Shape& shape)
{
    if (shape.rowsGiven)
        return MainWindow::tr("%1 %2, %3 %4").arg(shape.rows).arg(unit(shape.rows, true)).arg(shape.cols).arg(unit(shape.cols, false));
    return MainWindow::tr("%1 %2, %3 %4").arg(shape.cols).arg(unit(shape.cols, false)).arg(shape.rows).arg(unit(shape.rows, true));
}

const char* const kTooLarge = QT_TRANSLATE_NOOP("MainWindow", "The table cannot grow by that many lines.");

} // namespace reshapeprompts

// The block the reshape writes starts at the selection's top-left cell; its height and width
// are the shape's, cut to the cells there are along the laid-out axis.
bool MainWindow::reshapeFits(bool col_wise, qint64 cells, qint64 rows, qint64 cols) const
{
    if (!m_activeModel)
        return false;
    const qint64 height = col_wise ? std::min(rows, cells) : rows;
    const qint64 width = col_wise ? cols : std::min(cols, cells);
    const qint64 top = std::max(0, m_activeModel->findTopRowOfSelection());
    const qint64 left = std::max(0, m_activeModel->findLeftmostColOfSelection());
    return promptlimits::blockFits(*m_activeModel, top + height - 1, left + width - 1);
}

bool MainWindow::askReshape(bool col_wise)
{
    if (!m_activeModel)
        return false;
    m_reshapeCellCount = m_activeModel->numSelectedCells();
    PromptChain::Step step;
    step.prompt = col_wise ? tr("Number of Rows (or Columns - See Examples Below):")
                           : tr("Number of Columns (or Rows - See Examples Below):");
    if (col_wise)
        step.description = tr("Examples:") + tr("<br>• <b>25</b> -> 25 rows") + tr("<br>• <b>c8</b> or <b>8 cols</b> -> 8 columns");
    else
        step.description = tr("Examples:") + tr("<br>• <b>25</b> -> 25 columns") + tr("<br>• <b>r8</b> or <b>8 rows</b> -> 8 rows");
    step.feedback = true;
    return PromptChain::ask(
        *this, m_activeTable, step, [this, col_wise](TableView&, const QString& answer) { applyReshape(col_wise, answer); },
        [this, col_wise](const QString& text) { previewReshape(col_wise, text); });
}

bool MainWindow::previewReshape(bool col_wise, const QString& answer)
{
    reshapeprompts::Shape shape;
    const bool shown = reshapeprompts::shapeOf(answer, col_wise, m_reshapeCellCount, &shape);
    QString text = tr("(No shape defined)");
    if (shown)
        text = reshapeFits(col_wise, m_reshapeCellCount, shape.rows, shape.cols) ? reshapeprompts::shapeText(shape)
                                                                                  : tr(reshapeprompts::kTooLarge);
    if (m_launcher)
        m_launcher->setFeedbackText(text);
    return shown;
}

bool MainWindow::applyReshape(bool col_wise, const QString& answer)
{
    reshapeprompts::Shape shape;
    if (!m_activeTable || !reshapeprompts::shapeOf(answer, col_wise, m_reshapeCellCount, &shape))
        return false;
    if (!reshapeFits(col_wise, m_reshapeCellCount, shape.rows, shape.cols)) {
        showMessage(this, tr(reshapeprompts::kTooLarge));
        return false;
    }
    if (col_wise)
        m_activeTable->reshapeSelectedCellsColWise(int(shape.rows));
    else
        m_activeTable->reshapeSelectedCellsRowWise(int(shape.cols));
    return true;
}

bool MainWindow::onReshapeSelectedCellsColumnWisePrompt()
{
    return askReshape(true);
}

bool MainWindow::onReshapeSelectedCellsColumnWisePromptEdited(QString answer)
{
    return previewReshape(true, answer);
}

bool MainWindow::onReshapeSelectedCellsColumnWisePromptReceived(QString answer)
{
    return applyReshape(true, answer);
}

bool MainWindow::onReshapeSelectedCellsRowWisePrompt()
{
    return askReshape(false);
}

bool MainWindow::onReshapeSelectedCellsRowWisePromptEdited(QString answer)
{
    return previewReshape(false, answer);
}

bool MainWindow::onReshapeSelectedCellsRowWisePromptReceived(QString answer)
{
    return applyReshape(false, answer);
}
