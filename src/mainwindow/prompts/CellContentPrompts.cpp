#include "mainwindow/MainWindow.h"

#include "core/NumberUtils.h"
#include "model/TableModel.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <algorithm>

// The cell-content prompts: the series prompts with their live preview, the duplicate-to
// prompt and the count prompts (one row each).

namespace {

// The feedback line lists at most this many values of a series.
constexpr int kShownSeriesItems = 50;

QString seriesGuide()
{
    return MainWindow::tr("For text, separate with spaces.") +
           MainWindow::tr("<br>For text that includes spaces, enclose with double quotes.") +
           MainWindow::tr("<br>For text that includes double quotes, use \\ as an escape character (i.e. \\\")") +
           MainWindow::tr("<br>For numbers, the first number is the first value. The second number is the interval.");
}

// Corners of a range of model indices, open ends closed at the table's edges.
struct Bounds
{
    qint64 top, bottom, left, right;
};

Bounds boundsOf(const Range& range, int rows, int cols)
{
    const auto close = [](int end, int count) { return end == RangeOpenEnd ? qint64(count) - 1 : qint64(end); };
    switch (range.kind) {
    case RangeKind::Cell:
        return {range.row1, range.row1, range.col1, range.col1};
    case RangeKind::Row:
        return {range.row1, range.row1, range.col1, close(range.col2, cols)};
    case RangeKind::Column:
        return {range.row1, close(range.row2, rows), range.col1, range.col1};
    default:
        return {range.row1, close(range.row2, rows), range.col1, close(range.col2, cols)};
    }
}

// The position of a selected cell in reading order (row by row), as the series fills them.
qint64 readingIndex(const std::vector<Bounds>& blocks, qint64 row, qint64 col)
{
    qint64 index = 0;
    for (const Bounds& b : blocks) {
        const qint64 width = b.right - b.left + 1;
        index += std::clamp(row - b.top, qint64(0), b.bottom - b.top + 1) * width;
        if (row >= b.top && row <= b.bottom)
            index += std::clamp(col - b.left, qint64(0), width);
    }
    return index;
}

const QString kSameText = QStringLiteral("Same text for all cells.");
const QString kDifferentText = QStringLiteral("Different text for each cell.");

// The prompts that write text into the selected cells: fill with a series; append or prepend
// one text or a series, optionally after choosing between them. A series step's feedback shows
// the values and the cells on screen show what the answer will write.
class CellTextChain : public PromptChain
{
public:
    enum class Mode { Fill, Append, Prepend };
    enum class First { Options, Text, Series };

    CellTextChain(PromptHost& host, TableView* target, Mode mode, First first)
        : PromptChain(host, target)
        , m_mode(mode)
        , m_first(first)
    {
    }

protected:
    bool firstStep() override
    {
        if (!target() || !target()->tableModel())
            return false;
        if (m_first == First::Options)
            askOption();
        else if (m_first == First::Text)
            askSingleText();
        else
            askSeries();
        return true;
    }

private:
    void askOption()
    {
        Step step;
        step.prompt = m_mode == Mode::Prepend ? MainWindow::tr("Select a Prepend Option:")
                                              : MainWindow::tr("Select an Append Option:");
        for (const QString& option : {kSameText, kDifferentText})
            step.options.emplace_back(MainWindow::tr(option.toUtf8().constData()), QString(), option);
        showStep(step, [this](const QString& answer) {
            if (answer != kSameText && answer != kDifferentText) {
                finish();
                return;
            }
            stepOn(MainWindow::tr(answer.toUtf8().constData()), [this] { askOption(); });
            answer == kSameText ? askSingleText() : askSeries();
        });
    }

    void askSingleText()
    {
        Step step;
        step.prompt = m_mode == Mode::Prepend ? MainWindow::tr("Prepend the Following Text:")
                                              : MainWindow::tr("Append the Following Text:");
        showStep(step, [this](const QString& answer) {
            finish();
            TableView* table = target();
            // An empty text changes nothing; the text is used untrimmed.
            if (!table || answer.isEmpty())
                return;
            m_mode == Mode::Prepend ? table->prependCellContents(answer) : table->appendCellContents(answer);
        });
    }

    void askSeries()
    {
        Step step;
        step.prompt = m_mode == Mode::Fill     ? MainWindow::tr("Fill Selected Cells With Series:")
                      : m_mode == Mode::Append ? MainWindow::tr("Append the Following Series:")
                                               : MainWindow::tr("Prepend the Following Series:");
        step.description = seriesGuide();
        step.feedback = true;
        showStep(
            step, [this](const QString& answer) { onAnswer(answer); },
            [this](const QString& text) { preview(text); });
    }

    void preview(const QString& typed)
    {
        TableView* table = target();
        if (!table)
            return;
        TableModel* model = table->tableModel();
        const QString text = typed.trimmed();
        if (text.isEmpty() || m_count < 0)
            m_count = model->numSelectedCells();
        const int shown = std::min(m_count, kShownSeriesItems);
        QString feedback = generateSeriesText(text, shown);
        if (m_count > shown)
            feedback += QStringLiteral(" …");
        setFeedback(feedback);

        std::vector<Bounds> blocks;
        for (const Range& range : model->getSelection().ranges)
            blocks.push_back(boundsOf(range, model->rowCount(), model->columnCount()));
        // Values up to the last cell on screen only.
        const qint64 last = readingIndex(blocks, table->rowAt(table->viewport()->height()) < 0
                                                     ? model->rowCount()
                                                     : table->rowAt(table->viewport()->height()) + 1,
                                         0);
        const QStringList items = text.isEmpty() ? QStringList()
                                                 : generateSeries(text, int(std::min<qint64>(last, m_count)));
        // The rule lives in the model's preview, which ends before the model does.
        cellPreview().show([model, blocks, items, mode = m_mode](int row, int col) -> QVariant {
            const qint64 index = readingIndex(blocks, row, col);
            if (index >= items.size())
                return QVariant();
            const QString& item = items.at(qsizetype(index));
            if (mode == Mode::Fill)
                return item;
            const QString current = model->data(model->index(row, col), Qt::EditRole).toString();
            return mode == Mode::Append ? current + item : item + current;
        });
    }

    void onAnswer(const QString& answer)
    {
        finish();
        if (TableView* table = target())
            table->fillSeries(answer, m_mode == Mode::Prepend, m_mode == Mode::Append);
    }

    Mode m_mode;
    First m_first;
    int m_count = -1;
};

} // namespace

bool MainWindow::onFillSelectedCellsWithSeriesPrompt()
{
    return PromptChain::start<CellTextChain>(*this, nullptr, CellTextChain::Mode::Fill, CellTextChain::First::Series);
}

bool MainWindow::onPrependCellContentsMultiCellPrompt(TableView* table)
{
    return PromptChain::start<CellTextChain>(*this, table, CellTextChain::Mode::Prepend, CellTextChain::First::Options);
}

bool MainWindow::onPrependCellContentsSingleValuePrompt(TableView* table)
{
    return PromptChain::start<CellTextChain>(*this, table, CellTextChain::Mode::Prepend, CellTextChain::First::Text);
}

bool MainWindow::onAppendCellContentsMultiCellPrompt(TableView* table)
{
    return PromptChain::start<CellTextChain>(*this, table, CellTextChain::Mode::Append, CellTextChain::First::Options);
}

bool MainWindow::onAppendCellContentsSingleValuePrompt(TableView* table)
{
    return PromptChain::start<CellTextChain>(*this, table, CellTextChain::Mode::Append, CellTextChain::First::Text);
}

// ---- Count prompts: one row each ----

bool MainWindow::askCount(const char* text, bool (MainWindow::*received)(QString))
{
    PromptChain::Step step;
    step.prompt = tr(text);
    return PromptChain::ask(*this, nullptr, step, [this, received](TableView&, const QString& answer) {
        (this->*received)(answer);
    });
}

bool MainWindow::onInsertRowsMultipleTimesPrompt()
{
    return askCount(QT_TR_NOOP("Number of Rows:"), &MainWindow::onInsertRowsMultipleTimesPromptReceived);
}

bool MainWindow::onInsertColsMultipleTimesPrompt()
{
    return askCount(QT_TR_NOOP("Number of Cols:"), &MainWindow::onInsertColsMultipleTimesPromptReceived);
}

bool MainWindow::onDuplicateRowsMultipleTimesPrompt()
{
    return askCount(QT_TR_NOOP("Number of Rows:"), &MainWindow::onDuplicateRowsMultipleTimesPromptReceived);
}

bool MainWindow::onDuplicateColsMultipleTimesPrompt()
{
    return askCount(QT_TR_NOOP("Number of Columns:"), &MainWindow::onDuplicateColsMultipleTimesPromptReceived);
}

bool MainWindow::onDuplicateCellContentsToPrompt()
{
    PromptChain::Step step;
    step.prompt = tr("Duplicate Cell Contents To:");
    step.description = getCellInputInstructions();
    step.feedback = true;
    if (TableView* table = currentTable())
        table->saveScrollPosition();
    return PromptChain::ask(
        *this, nullptr, step,
        [this](TableView&, const QString& answer) { onDuplicateCellContentsToPromptReceived(answer); },
        [this](const QString& text) { highlightRangeFromUserResponse(text); });
}

// ---- The first number of a new ID column ----

bool MainWindow::onFirstIdValuePrompt(TableView* table)
{
    PromptChain::Step step;
    step.prompt = tr("First ID Number:");
    step.prefill = QStringLiteral("1");
    return PromptChain::ask(*this, table, step, [this](TableView& target, const QString& answer) {
        // Any whole number, 0 and negative ones too; anything else asks again.
        bool ok = false;
        const int first = answer.toInt(&ok, 10);
        if (ok) {
            target.addIdColumn(first);
            return;
        }
        QPointer<TableView> kept = &target;
        showMessage(this, tr("Must be a whole number."));
        if (kept)
            onFirstIdValuePrompt(kept);
    });
}
