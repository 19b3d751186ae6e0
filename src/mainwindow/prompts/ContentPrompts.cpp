/*
 * Opens the launcher prompts of the cell-content commands and turns each accepted answer into one
 * operation on a table. Plain prompts use PromptChain::ask directly, prompts that can refuse an
 * answer go through askChecked, the two random-number prompts share a chain template, and splits
 * are handed to askSplit. The callbacks that reopen a prompt hold the table by QPointer, so a
 * closed table reaches them as null. Many callbacks also hold this, so the object has to outlive
 * the prompts it opens.
 */
#include "mainwindow/prompts/ContentPrompts.h"

#include "core/PromptAnswers.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/SplitPrompts.h"
#include "view/TableView.h"

#include <QPointer>

#include <utility>
#include <vector>

// Translated option lists are not part of these steps.

ContentPrompts::ContentPrompts(PromptHost& host)
    : m_host(host)
{
}

TableView* ContentPrompts::promptTable(TableView* given) const
{
    // The result can still be null when the host has no current table; the callers then return
    // false without opening a prompt.
    return given ? given : m_host.currentPromptTable();
}

// One function both checks and applies: accept returns false before changing anything, or does the
// work and returns true. The reopen callback is copied into step.again first and moved into the
// answer callback afterwards; with the order reversed, step.again would hold a moved-from
// function.
bool ContentPrompts::askChecked(TableView* table, const QString& prompt_text, const QString& description,
                            std::function<bool(TableView*, const QString&)> accept, const QString& refusal,
                            std::function<void(TableView*)> reopen)
{
    PromptChain::Step step;
    step.prompt = prompt_text;
    step.description = description;
    step.again = [reopen, kept = QPointer<TableView>(table)] { reopen(kept); };
    return PromptChain::ask(m_host, table, step,
                            [this, accept = std::move(accept), refusal, reopen = std::move(reopen)](TableView& target,
                                                                                                   const QString& answer) {
        if (accept(&target, answer))
            return;
        // The table may be destroyed while the message is up, so it is wrapped before the message
        // and tested after it. The prompt reopens just when the table is still there.
        QPointer<TableView> kept = &target;
        m_host.showPromptMessage(refusal);
        if (kept)
            reopen(kept);
    });
}

namespace {

// The random prompts: the answer read by parse (ranges and single values) fills the selected
// cells through place; the feedback line shows the request as it will be read.
template <typename Number>
class RandomNumbersChain : public PromptChain
{
public:
    using Ranges = std::vector<std::pair<Number, Number>>;
    using Parse = void (*)(Ranges& ranges, std::vector<Number>& values, QString* label, QString text);
    using Place = void (*)(TableView& table, Ranges ranges, std::vector<Number> values);

    // Parse and Place are plain function pointers, so a lambda passed as place must not capture
    // anything. What varies beyond that, the guide text and the way to reopen, comes in as values.
    RandomNumbersChain(PromptHost& host, TableView* target, QString description, Parse parse, Place place,
                       std::function<void()> again)
        : PromptChain(host, target)
        , m_description(std::move(description))
        , m_again(std::move(again))
        , m_parse(parse)
        , m_place(place)
    {
    }

protected:
    bool firstStep() override
    {
        Step step;
        step.prompt = ContentPrompts::tr("Enter the range or values to select from:");
        step.description = m_description;
        step.again = m_again;
        step.feedback = true;
        showStep(
            step,
            [this](const QString& answer) {
                // The chain is closed before the table is filled. If the table has gone in the
                // meantime, target() is null and the answer is dropped.
                finish();
                TableView* table = target();
                if (!table)
                    return;
                Ranges ranges;
                std::vector<Number> values;
                // The answer goes to the parser unchecked, blank text included, so the defaults
                // the guide names have to come from the parser. No label is asked for, because the
                // feedback line is no longer needed.
                m_parse(ranges, values, nullptr, answer);
                m_place(*table, std::move(ranges), std::move(values));
            },
            [this](const QString& text) {
                Ranges ranges;
                std::vector<Number> values;
                QString label;
                // Runs the same parser as the answer, so the feedback shows what would be used.
                // The parsed numbers are thrown away and the table is not touched.
                m_parse(ranges, values, &label, text);
                setFeedback(label);
            });
        return true;
    }

private:
    QString m_description;
    Parse m_parse;
    Place m_place;
    std::function<void()> m_again;
};

} // namespace

bool ContentPrompts::askRandomIntegers(TableView* table)
{
    // Settled before the prompt opens, so the prompt stays with this table even if the user
    // switches to another one. After the table is closed, the reopening callback passes null and
    // this line picks the current table instead.
    table = promptTable(table);
    if (!table)
        return false;
    const QString description =
        tr("Guide:") + tr("<br>Press enter for 0 to 100.") +
        tr("<br>Type a single number for the range of 0 to that number.") +
        tr("<br>Range: Separate min and max with <b>-</b>. Example: <b>1-5</b>") +
        tr("<br>Individual Values: Separate with a comma or space. Example: <b>1,3,5</b> or <b>1 3 5</b>") +
        tr("<br>You can mix ranges and individual values. Example: <b>1-5,7,9,11</b>") +
        tr("<br>You can also have multiple ranges. Example: <b>1-5, 15-20</b>") +
        tr("<br>The numbers are decided according to a uniform distribution.");
    // The template argument sets the number type of the ranges and values, and the parser must
    // have the matching signature. The generic lambda takes its parameter types from Place when it
    // is converted to that pointer.
    return PromptChain::start<RandomNumbersChain<int>>(
        m_host, table, description, parseRandomIntegerRange,
        [](TableView& t, auto ranges, auto values) {
            t.placeRandomIntegers(std::move(ranges), std::move(values), RangeVector());
        },
        [this, kept = QPointer<TableView>(table)] { askRandomIntegers(kept); });
}

bool ContentPrompts::askRandomDecimals(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description =
        tr("Guide:") + tr("<br>Press enter for 0.0 to 10.0.") +
        tr("<br>Type a single number for the range of 0.0 to that number.") +
        tr("<br>Range: Separate min and max with <b>-</b>. Example: <b>1.2-5</b>") +
        tr("<br>Individual Values: Separate with a comma or space. Example: <b>1.2,3.6,5</b> or <b>1.2 3.6 5</b>") +
        tr("<br>You can have multiple ranges. Example: <b>1.2-5, -15.754 - -20.4</b>") +
        tr("<br>You cannot mix ranges and individual values. If you try, it will ignore the individual values.");
    // Differs from the integer prompt in number type, parser and fill function; the steps and the
    // handling of a closed table are shared through the template.
    return PromptChain::start<RandomNumbersChain<double>>(
        m_host, table, description, parseRandomDecimalRange,
        [](TableView& t, auto ranges, auto values) {
            t.placeRandomDecimalNumbers(std::move(ranges), std::move(values), RangeVector());
        },
        [this, kept = QPointer<TableView>(table)] { askRandomDecimals(kept); });
}

// ---- Join, split and keep-part ----

namespace {

// Calls ContentPrompts::tr because a free function has no tr() of its own; this keeps the strings
// in the class's MainWindow context.
QString separatorDescription()
{
    return ContentPrompts::tr("For example, a comma or a space.") + ContentPrompts::tr("<br>For no separator, press enter.") +
           ContentPrompts::tr("<br>For newline, type <b>\\n</b>.") + ContentPrompts::tr("<br>For tab, type <b>\\t</b>.");
}

// Used by both joins, so that a typed separator is read the same way in either direction.
QString separatorOf(const QString& answer)
{
    QString separator;
    parseSeparatorText(answer, &separator);
    return separator;
}

} // namespace

bool ContentPrompts::askJoinHorizontally(TableView* table)
{
    PromptChain::Step step;
    step.prompt = tr("Type in a Separator:");
    step.description = separatorDescription();
    step.again = [this, kept = QPointer<TableView>(table)] { askJoinHorizontally(kept); };
    return PromptChain::ask(m_host, table, step, [this](TableView& target, const QString& answer) {
        if (m_moveRestOfRow)
            target.joinSelectedCellsHorizontallyMoveRestOfRow(separatorOf(answer));
        else
            target.joinSelectedCellsHorizontally(separatorOf(answer), true);
        // Runs when an answer has been applied, so the mode lasts for one join. A prompt closed
        // without an answer does not reach this line and leaves the mode as it was.
        m_moveRestOfRow = false;
    });
}

bool ContentPrompts::askJoinVertically(TableView* table)
{
    PromptChain::Step step;
    step.prompt = tr("Type in a Separator:");
    step.description = separatorDescription();
    step.again = [this, kept = QPointer<TableView>(table)] { askJoinVertically(kept); };
    // Captures nothing: the rest-of-row mode has no part in a vertical join.
    return PromptChain::ask(m_host, table, step, [](TableView& target, const QString& answer) {
        target.joinSelectedCellsVertically(separatorOf(answer));
    });
}

namespace {

// The check of a keep-part answer: exactly count numbers, handed to keep; any other answer
// is refused.
std::function<bool(TableView*, const QString&)>
keepPartWithIndexes(std::size_t count, std::function<void(TableView*, const std::vector<int>&)> keep)
{
    // With a count of 1, "4" is accepted and "4 5" is refused. Just the number of values is
    // checked; zero, negative and large values go on to the table. On a refusal keep has not run,
    // so the cells are unchanged when the message appears.
    return [count, keep = std::move(keep)](TableView* table, const QString& answer) {
        std::vector<int> numbers;
        parseIntegerList(answer, numbers);
        if (numbers.size() != count)
            return false;
        keep(table, numbers);
        return true;
    };
}

} // namespace

bool ContentPrompts::askKeepOnlyLeftPart(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description = tr("<br>To keep the first 4 characters, type <b>4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>Lore</b>") +
                                tr("<br>To keep all but the last 4 characters, type <b>-4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>Lorem I</b>");
    // The sign chooses the meaning, as the guide shows: "Lorem Ipsum" has 11 characters, so 4
    // keeps the first 4 and -4 keeps the first 7. The wrapper guarantees one entry, which
    // n.front() needs.
    return askChecked(
        table, tr("Type in Index:"), description,
        keepPartWithIndexes(1, [](TableView* t, const std::vector<int>& n) { t->keepOnlyLeftPart(n.front()); }),
        tr("Must input a single valid index."), [this](TableView* t) { askKeepOnlyLeftPart(t); });
}

bool ContentPrompts::askKeepOnlyRightPart(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description = tr("<br>To keep the last 4 characters, type <b>4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>psum</b>") +
                                tr("<br>To keep all but the first 4 characters, type <b>-4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>m Ipsum</b>");
    // The mirror of the left part: -4 drops the first 4 of the 11 characters and keeps the last 7,
    // "m Ipsum".
    return askChecked(
        table, tr("Type in Index:"), description,
        keepPartWithIndexes(1, [](TableView* t, const std::vector<int>& n) { t->keepOnlyRightPart(n.front()); }),
        tr("Must input a single valid index."), [this](TableView* t) { askKeepOnlyRightPart(t); });
}

bool ContentPrompts::askKeepOnlyMiddlePart(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description =
        tr("Separate numbers with spaces.") + tr("<br><b>Indexes:</b>") +
        tr("<br>Positive numbers are indexes from the left (first character's index is 0).") +
        tr("<br>Negative numbers are indexes from the right (last character's index is -1).") +
        tr("<br><b>Number of Characters:</b>") + tr("<br>Positive numbers keep characters to the right of index.") +
        tr("<br>Negative numbers keep characters to the left of index.") + tr("<br>Example: Input is <b>2 5</b>:") +
        tr("<br><b>Lorem Ipsum</b> -> <b>rem I</b>") + tr("<br>Example: Input is <b>-5 3</b>:") +
        tr("<br><b>Lorem Ipsum</b> -> <b>Ips</b>") + tr("<br>Example: Input is <b>7 -4</b>:") +
        tr("<br><b>Lorem Ipsum</b> -> <b>em I</b>");
    // The count of 2 passed here is what makes n[0] and n[1] valid. By the guide, a positive count
    // includes the character at the index, so 2 5 keeps indexes 2 to 6. A negative count stops
    // just before it, so 7 -4 keeps 3 to 6.
    return askChecked(
        table, tr("Type in Index and Number of Characters:"), description,
        keepPartWithIndexes(2, [](TableView* t, const std::vector<int>& n) { t->keepOnlyMiddlePart(n[0], n[1]); }),
        tr("Must input two numbers - an index and number of characters."),
        [this](TableView* t) { askKeepOnlyMiddlePart(t); });
}

bool ContentPrompts::askSplitHorizontally(TableView* table)
{
    return askSplit(m_host, table, true, m_moveRestOfRow);
}

bool ContentPrompts::askSplitVertically(TableView* table)
{
    // Passes false whatever the stored mode is, since moving the rest of the row applies to
    // horizontal splits.
    return askSplit(m_host, table, false, false);
}
