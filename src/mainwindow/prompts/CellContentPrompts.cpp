/*
 * Asks for text or a series to write into the selected cells, and for the first number of an ID
 * column. A CellTextChain begins at the step its First value names; the options step leads on to
 * the single text or the series, and the last answer ends the chain and changes the target table.
 * While a series is typed, preview() lists its values in the feedback line and gives the cell
 * preview a rule that works out each cell's future content from its place in the selection. The ID
 * prompt is a single step that repeats itself until it gets a whole number.
 */
#include "mainwindow/prompts/CellContentPrompts.h"

#include "core/NumberUtils.h"
#include "document/TableDocument.h"
#include "view/TableView.h"

#include <QPointer>

#include <algorithm>

namespace {

// The feedback line lists at most this many values of a series.
constexpr int kShownSeriesItems = 50;

QString seriesGuide()
{
    return CellTextChain::tr("For text, separate with spaces.") +
           CellTextChain::tr("<br>For text that includes spaces, enclose with double quotes.") +
           CellTextChain::tr("<br>For text that includes double quotes, use \\ as an escape character (i.e. \\\")") +
           CellTextChain::tr("<br>For numbers, the first number is the first value. The second number is the interval.");
}

// Corners of a range of model indices, open ends closed at the table's edges.
struct Bounds
{
    qint64 top, bottom, left, right;
};

// Turns a range into inclusive corners. A cell uses only its first corner, a row ignores row2 and
// a column ignores col2; other kinds use all four ends. An open end becomes the last index, so
// with 100 rows it is 99.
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
    // Counts the selected cells that come before the given one. With one block of rows 2 to 4 and
    // columns 1 to 3, cell (3, 2) has one full row of 3 above it and 1 cell to its left, so its
    // index is 4. A cell outside the selection gets the number of selected cells before it, which
    // preview() uses to find its limit. The blocks must not overlap, or a shared cell counts once
    // for each.
    qint64 index = 0;
    for (const Bounds& b : blocks) {
        const qint64 width = b.right - b.left + 1;
        // Clamping to the block's height makes a row above the block add nothing and a row below
        // it add the whole block.
        index += std::clamp(row - b.top, qint64(0), b.bottom - b.top + 1) * width;
        if (row >= b.top && row <= b.bottom)
            index += std::clamp(col - b.left, qint64(0), width);
    }
    return index;
}

// These untranslated texts are the answers that askOption() compares; tr() is applied only for
// showing them. The context given here must match the class's translation context, or no
// translation is found.
constexpr const char* kSameText = QT_TRANSLATE_NOOP("MainWindow", "Same text for all cells.");
constexpr const char* kDifferentText = QT_TRANSLATE_NOOP("MainWindow", "Different text for each cell.");

} // namespace

bool CellTextChain::ask(PromptHost& host, Mode mode, First first, TableView* table)
{
    return PromptChain::start<CellTextChain>(host, table, mode, first);
}

bool CellTextChain::askFillSeries(PromptHost& host)
{
    return ask(host, Mode::Fill, First::Series);
}

CellTextChain::CellTextChain(PromptHost& host, TableView* target, Mode mode, First first)
    : PromptChain(host, target)
    , m_mode(mode)
    , m_first(first)
{
}

bool CellTextChain::firstStep()
{
    // Later steps rely on this check: preview() uses the table's document without testing it.
    if (!target() || !target()->document())
        return false;
    if (m_first == First::Options)
        askOption();
    else if (m_first == First::Text)
        askSingleText();
    else
        askSeries();
    return true;
}

void CellTextChain::askOption()
{
    Step step;
    step.prompt = m_mode == Mode::Prepend ? tr("Select a Prepend Option:") : tr("Select an Append Option:");
    step.again = [this] { askOption(); };
    for (const char* option : {kSameText, kDifferentText})
        step.options.emplace_back(tr(option), QString(), QString::fromLatin1(option));
    showStep(step, [this](const QString& answer) {
        const bool same = answer == QLatin1String(kSameText);
        // An answer that names neither option ends the chain with the cells unchanged.
        if (!same && answer != QLatin1String(kDifferentText)) {
            finish();
            return;
        }
        // The choice becomes a step that can be returned to before the next prompt is shown.
        stepOn(tr(same ? kSameText : kDifferentText), [this] { askOption(); });
        same ? askSingleText() : askSeries();
    });
}

void CellTextChain::askSingleText()
{
    Step step;
    step.prompt = m_mode == Mode::Prepend ? tr("Prepend the Following Text:") : tr("Append the Following Text:");
    step.again = [this] { askSingleText(); };
    showStep(step, [this](const QString& answer) {
        // The chain is finished before the table is changed, and the target is looked up at that
        // point because it may be gone.
        finish();
        TableView* table = target();
        // An empty text changes nothing; the text is used untrimmed.
        if (!table || answer.isEmpty())
            return;
        m_mode == Mode::Prepend ? table->prependCellContents(answer) : table->appendCellContents(answer);
    });
}

void CellTextChain::askSeries()
{
    Step step;
    step.prompt = m_mode == Mode::Fill     ? tr("Fill Selected Cells With Series:")
                  : m_mode == Mode::Append ? tr("Append the Following Series:")
                                           : tr("Prepend the Following Series:");
    step.description = seriesGuide();
    step.again = [this] { askSeries(); };
    step.feedback = true;
    showStep(
        step, [this](const QString& answer) { onAnswer(answer); }, [this](const QString& text) { preview(text); });
}

void CellTextChain::preview(const QString& typed)
{
    TableView* table = target();
    if (!table)
        return;
    const TableDocument& document = *table->document();
    QAbstractItemModel* model = table->model();
    const QString text = typed.trimmed();
    // The selection is counted on the first call and again whenever the text is empty; other
    // keystrokes reuse the number, so typing does not recount a large selection.
    if (text.isEmpty() || m_count < 0)
        m_count = document.selectedCellCount();
    const int shown = std::min(m_count, kShownSeriesItems);
    QString feedback = generateSeriesText(text, shown);
    // With 51 selected cells the line shows 50 values and the ellipsis; with 50 it shows no
    // ellipsis.
    if (m_count > shown)
        feedback += QStringLiteral(" …");
    setFeedback(feedback);

    std::vector<Bounds> blocks;
    for (const Range& range : document.selection().ranges)
        blocks.push_back(boundsOf(range, model->rowCount(), model->columnCount()));
    // Values up to the last cell on screen only.
    const qint64 last = readingIndex(blocks, table->rowAt(table->viewport()->height()) < 0
                                                 ? model->rowCount()
                                                 : table->rowAt(table->viewport()->height()) + 1,
                                     0);
    // The series starts at the first selected cell even if that is scrolled off the top, since a
    // value depends on its position. The limit is taken at column 0 of the row after the last
    // visible one, so that row is covered in full. The smaller of the two numbers fits an int
    // because m_count is one.
    const QStringList items = text.isEmpty() ? QStringList()
                                             : generateSeries(text, int(std::min<qint64>(last, m_count)));
    // The rule lives in the preview of the model the table shows, which ends before the model does.
    cellPreview().show([model, blocks, items, mode = m_mode](int row, int col) -> QVariant {
        const qint64 index = readingIndex(blocks, row, col);
        // Cells beyond the generated values, and all cells while the text is empty, have no
        // preview value.
        if (index >= items.size())
            return QVariant();
        const QString& item = items.at(qsizetype(index));
        if (mode == Mode::Fill)
            return item;
        // Read when the cell is asked for, and in the edit role, so the text is joined to the
        // cell's editable content rather than its display form.
        const QString current = model->data(model->index(row, col), Qt::EditRole).toString();
        return mode == Mode::Append ? current + item : item + current;
    });
}

void CellTextChain::onAnswer(const QString& answer)
{
    finish();
    // Fill is the case in which both flags are false.
    if (TableView* table = target())
        table->fillSeries(answer, m_mode == Mode::Prepend, m_mode == Mode::Append);
}

bool IdColumnPrompt::askFirstValue(PromptHost& host, TableView* table)
{
    PromptChain::Step step;
    step.prompt = CellTextChain::tr("First ID Number:");
    // The weak pointer becomes null if the table is deleted before the prompt is reopened; the
    // prompt then falls to the pane's current table.
    step.again = [&host, kept = QPointer<TableView>(table)] { askFirstValue(host, kept); };
    step.prefill = QStringLiteral("1");
    return PromptChain::ask(host, table, step, [&host](TableView& target, const QString& answer) {
        bool ok = false;
        const int first = answer.toInt(&ok, 10);
        // Text such as "1.5" or "abc" fails here, and so does a number outside the range of int,
        // such as 2147483648.
        if (ok) {
            target.addIdColumn(first);
            return;
        }
        // Held weakly across the message: the prompt is repeated only if the table still exists
        // afterwards.
        QPointer<TableView> kept = &target;
        host.showPromptMessage(CellTextChain::tr("Must be a whole number."));
        if (kept)
            askFirstValue(host, kept);
    });
}
