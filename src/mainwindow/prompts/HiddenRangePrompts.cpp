/*
 * Reads typed row and column ranges and hides those lines, either on top of what is hidden or in
 * place of one listed hidden range. One chain serves both: a range of kind All opens the add
 * prompt, a row or column range opens the change prompt prefilled with it. Feedback and answer
 * both parse the text through read(), which gives inclusive runs; rawRows and rawCols turn these
 * into raw indices just before hiding. Typed letters mean visible positions when adding, but
 * header numbers written as letters when changing.
 */
#include "mainwindow/prompts/HiddenRangePrompts.h"

#include "core/References.h"
#include "document/TableDocument.h"
#include "mainwindow/prompts/PromptChain.h"
#include "view/TableView.h"

#include <QRegularExpression>

namespace {

using Runs = std::vector<std::pair<int, int>>;

// Inclusive pairs of first and last number, not yet checked against the table. Rows are header
// numbers; columns are too, unless letters were typed, when they are the numbers behind the
// letters.
struct TypedRanges
{
    Runs rows;
    Runs cols;
};

// "Row 3" or "Rows 1-5, 7"; letters write columns as the letters of their numbers.
QString runsText(const Runs& runs, bool columns, bool letters)
{
    if (runs.empty())
        return QString();
    // Singular needs one run of one number: 3-3 gives "Row 3", while the single run 1-5 already
    // gives "Rows 1-5".
    const bool single = runs.size() == 1 && runs.front().first == runs.front().second;
    QString text = columns ? (single ? HiddenRangePrompts::tr("Column ") : HiddenRangePrompts::tr("Columns "))
                           : (single ? HiddenRangePrompts::tr("Row ") : HiddenRangePrompts::tr("Rows "));
    const auto number = [columns, letters](int n) {
        return columns && letters ? columnNumberToLetters(n) : QString::number(n);
    };
    QStringList items;
    for (const auto& [first, last] : runs)
        items << (first == last ? number(first) : QStringLiteral("%1-%2").arg(number(first), number(last)));
    return text + items.join(QStringLiteral(", "));
}

// The raw indices of typed header numbers (letters: visible positions), on the table only.
std::vector<int> rawRows(const TableDocument& document, const Runs& runs)
{
    std::vector<int> raw;
    for (const auto& [first, last] : runs) {
        // The counter is wider than int so that a run ending at the largest int still ends the
        // loop, and the subtraction below cannot overflow.
        for (long long n = first; n <= last; ++n) {
            const long long index = n - document.firstRowIndex();
            // Numbers off the table are dropped one by one: with first index 1 and 3 rows, the run
            // 1-5 gives 0, 1 and 2. Overlapping runs give an index more than once.
            if (index >= 0 && index < document.rowCountRaw())
                raw.push_back(int(index));
        }
    }
    return raw;
}

// Works like rawRows, but visible_letters decides what a number means: a position among the
// visible columns, or a header number. The caller has to choose the meaning that its prompt used.
std::vector<int> rawCols(const TableDocument& document, const Runs& runs, bool visible_letters)
{
    std::vector<int> raw;
    for (const auto& [first, last] : runs) {
        for (long long n = first; n <= last; ++n) {
            long long index = -1;
            if (visible_letters) {
                // Each position is looked up separately because neighbours on screen need not be
                // neighbours in raw indices: with raw column 1 hidden, positions 0 and 1 can be
                // raw columns 0 and 2.
                if (n >= 0 && n < document.columnCountModel())
                    index = document.rawColFromModelCol(int(n));
            } else {
                index = n - document.firstColIndex();
            }
            if (index >= 0 && index < document.columnCountRaw())
                raw.push_back(int(index));
        }
    }
    return raw;
}

class HiddenRangeChain : public PromptChain
{
public:
    // range: kind All for the add prompt, else the listed hidden rows or columns (header numbers).
    HiddenRangeChain(PromptHost& host, TableView* target, Range range, bool retain_original)
        : PromptChain(host, target)
        , m_range(range)
        , m_retain(retain_original)
    {
    }

protected:
    bool firstStep() override
    {
        if (!target() || !target()->document())
            return false;
        // Kind All is the mark of the add prompt; other kinds reach askChange, which knows only
        // rows and columns.
        m_range.kind == RangeKind::All ? askAdd() : askChange();
        return true;
    }

private:
    bool letters() const { return host().columnsAsLetters(); }
    bool changesColumns() const { return m_range.kind == RangeKind::Column; }

    // Parses the text for feedback and answer alike, so the feedback shows what the answer will be
    // read as.
    TypedRanges read(const QString& answer) const
    {
        QString text = answer.trimmed();
        // Bare numbers name columns in the change prompt of a column range.
        static const QRegularExpression digits(QStringLiteral("^[0-9,\\-\\s]+$"));
        // Applies only if the whole text is digits, commas, dashes and spaces. In "1,c3" the
        // letter prevents it, and the text goes to the parser as typed.
        if (m_range.kind == RangeKind::Column && !letters() && digits.match(text).hasMatch()) {
            QStringList items;
            // Each item gets its own prefix, as a bare number would otherwise count as a row: "1,
            // 3,5-7" becomes "c1,c3,c5-7". Empty and blank items are skipped so that no lone "c"
            // arises.
            for (const QString& item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (!item.trimmed().isEmpty())
                    items << QStringLiteral("c") + item.trimmed();
            }
            text = items.join(QLatin1Char(','));
        }
        TypedRanges typed;
        parseHiddenRangeText(typed.rows, typed.cols, text, letters(), true);
        return typed;
    }

    // Rows come before columns whatever the typed order, as in "Rows 1-5, Columns 2-3"; text with
    // no range sets an empty line.
    void addFeedback(const QString& text)
    {
        const TypedRanges typed = read(text);
        QString line = runsText(typed.rows, false, false);
        if (!typed.cols.empty())
            line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + runsText(typed.cols, true, letters());
        setFeedback(line);
    }

    // Only runs on the axis of the listed range count. Runs on the other axis alone bring a
    // request for the right kind, and no runs at all a note that nothing is selected.
    void changeFeedback(const QString& text)
    {
        const TypedRanges typed = read(text);
        const Runs& own = changesColumns() ? typed.cols : typed.rows;
        const Runs& other = changesColumns() ? typed.rows : typed.cols;
        if (!own.empty())
            setFeedback(runsText(own, changesColumns(), letters()));
        else if (changesColumns())
            setFeedback(other.empty() ? QStringLiteral("(No columns selected)")
                                      : QStringLiteral("(Please enter column ranges only)"));
        else
            setFeedback(other.empty() ? QStringLiteral("(No rows selected)")
                                      : QStringLiteral("(Please enter row ranges only)"));
    }

    void askAdd()
    {
        Step step;
        step.prompt = HiddenRangePrompts::tr("Rows/Columns to Hide:");
        step.again = [this] { askAdd(); };
        step.description = HiddenRangePrompts::tr("Examples:") + HiddenRangePrompts::tr("<br>• <b>25</b> or <b>r25</b> -> Row 25") +
                           HiddenRangePrompts::tr("<br>• <b>1-5</b>, <b>r1-5</b>, or <b>row1-5</b> -> Rows 1-5");
        if (letters()) {
            step.description += HiddenRangePrompts::tr("<br>• <b>a</b> or <b>A</b> -> Column A") +
                                HiddenRangePrompts::tr("<br>• <b>1-5, A-C</b> -> Rows 1-5, Columns A-C");
        } else {
            step.description += HiddenRangePrompts::tr("<br>• <b>c8</b>, <b>col8</b>, or <b>column 8</b> -> Column 8") +
                                HiddenRangePrompts::tr("<br>• <b>c3-9</b>, <b>col3-9</b>, or <b>columns 3-9</b> -> Columns 3-9") +
                                HiddenRangePrompts::tr("<br>• <b>1-5, c2-3</b> -> Rows 1-5, Columns 2-3");
        }
        step.feedback = true;
        showStep(
            step, [this](const QString& answer) { onAddAnswer(answer); },
            [this](const QString& text) { addFeedback(text); });
    }

    // Hides rows and columns from one answer. The tests look at what was typed, not at what lies
    // on the table, so a number beyond the last row still leads to a call, with an empty list.
    void onAddAnswer(const QString& answer)
    {
        finish();
        TableView* table = target();
        if (!table)
            return;
        TableDocument& document = *table->document();
        const TypedRanges typed = read(answer);
        // Taken once before hiding, so that both calls work from the selection as it was when the
        // answer came.
        const RangeVector selection = document.selection();
        if (!typed.rows.empty())
            document.hideMoreLines(Axis::Row, rawRows(document, typed.rows), selection);
        if (!typed.cols.empty())
            document.hideMoreLines(Axis::Column, rawCols(document, typed.cols, letters()), selection);
    }

    // Prefills the listed range in a form that read() turns back into the same range.
    void askChange()
    {
        Step step;
        step.feedback = true;
        step.again = [this] { askChange(); };
        if (changesColumns()) {
            step.prompt = QStringLiteral("Columns to Hide:");
            step.description = QStringLiteral("Examples:");
            // A hidden column has no visible position: letters here are those of the raw column.
            const QString first = letters() ? columnNumberToLetters(m_range.col1) : QString::number(m_range.col1);
            // The numbers are header numbers, and the answer is converted with visible_letters
            // false to match.
            const QString last = letters() ? columnNumberToLetters(m_range.col2) : QString::number(m_range.col2);
            if (letters()) {
                step.description += HiddenRangePrompts::tr("<br>• <b>a</b> or <b>A</b> -> Column A") +
                                    HiddenRangePrompts::tr("<br>• <b>A-E</b> -> Columns A-E") +
                                    HiddenRangePrompts::tr("<br>• <b>A,C,E-G</b> -> Columns A, C, and E-G");
                step.prefill = m_range.col1 == m_range.col2 ? first : QStringLiteral("%1-%2").arg(first, last);
            } else {
                step.description +=
                    HiddenRangePrompts::tr("<br>• <b>8</b>, <b>c8</b>, <b>col8</b>, or <b>column 8</b> -> Column 8") +
                    HiddenRangePrompts::tr("<br>• <b>3-9</b>, <b>c3-9</b>, <b>col3-9</b>, or <b>columns 3-9</b> -> Columns 3-9") +
                    HiddenRangePrompts::tr("<br>• <b>1,3,5-7</b> or <b>c1,c3,c5-7</b> -> Columns 1, 3, and 5-7");
                // For columns 3 to 9 this is "c3-9"; the "c" marks a column by itself, so read()
                // has no prefix to add.
                step.prefill = m_range.col1 == m_range.col2 ? QStringLiteral("c%1").arg(first)
                                                            : QStringLiteral("c%1-%2").arg(first, last);
            }
        } else {
            step.prompt = QStringLiteral("Rows to Hide:");
            step.description = QStringLiteral("Examples:") + HiddenRangePrompts::tr("<br>• <b>25</b> or <b>r25</b> -> Row 25") +
                               HiddenRangePrompts::tr("<br>• <b>1-5</b>, <b>r1-5</b>, or <b>row1-5</b> -> Rows 1-5") +
                               HiddenRangePrompts::tr("<br>• <b>1,3,5-7</b> -> Rows 1, 3, and 5-7");
            // The "r" marks rows in the same way: "r4" for one row, "r4-6" for several.
            step.prefill = m_range.row1 == m_range.row2 ? QStringLiteral("r%1").arg(m_range.row1)
                                                        : QStringLiteral("r%1-%2").arg(m_range.row1).arg(m_range.row2);
        }
        showStep(
            step, [this](const QString& answer) { onChangeAnswer(answer); },
            [this](const QString& text) { changeFeedback(text); });
    }

    void onChangeAnswer(const QString& answer)
    {
        finish();
        TableView* table = target();
        if (!table)
            return;
        TableDocument& document = *table->document();
        const TypedRanges typed = read(answer);
        const Runs& own = changesColumns() ? typed.cols : typed.rows;
        // Tested before the old range is touched, so an answer without a range on the right axis
        // leaves it hidden.
        if (own.empty())
            return;
        // Saved before the old range is changed, since that step might alter the selection that
        // hideMoreLines is given.
        const RangeVector selection = document.selection();
        if (!m_retain)
            table->removeOrChangeHiddenRange(m_range);
        // Letters of a listed hidden range are raw letters (no visible position).
        if (changesColumns())
            document.hideMoreLines(Axis::Column, rawCols(document, own, false), selection);
        else
            document.hideMoreLines(Axis::Row, rawRows(document, own), selection);
    }

    // Stays as constructed, so asking the step again shows the same prefill, and the answer
    // replaces the range that was listed.
    Range m_range;
    // Read only by the change answer: when true, the listed range stays and the typed one is added
    // to it.
    bool m_retain;
};

} // namespace

// The kind All range selects the add prompt, which has no listed range to replace; the false is
// not read there.
bool HiddenRangePrompts::askAdd(PromptHost& host, TableView* table)
{
    return PromptChain::start<HiddenRangeChain>(host, table, Range(RangeKind::All), false);
}

bool HiddenRangePrompts::askChange(PromptHost& host, Range range, bool retain_original, TableView* table)
{
    // Kind All must not pass, as the chain would open the add prompt for it; other kinds have no
    // axis to change.
    if (range.kind != RangeKind::Row && range.kind != RangeKind::Column)
        return false;
    return PromptChain::start<HiddenRangeChain>(host, table, range, retain_original);
}

// Gives just the host and the range, leaving the remaining choices to the defaults of askChange.
bool HiddenRangePrompts::askChangeOnCurrentTable(PromptHost& host, Range range)
{
    return askChange(host, range);
}
