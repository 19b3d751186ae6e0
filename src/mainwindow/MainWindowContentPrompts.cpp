/*
 * Opens the prompts for random numbers, joining and keeping part of a cell, and passes each parsed
 * answer to an operation of the target table. A prompt is a step with its texts plus a callback
 * that receives the table and the answer. Answers that can be refused go through a common helper
 * that shows the reason and asks again, while the join prompts accept what was typed. The
 * horizontal join also reads the move-rest-of-row flag, which its command sets beforehand.
 */
#include "mainwindow/MainWindow.h"

#include "core/DateTimeUtils.h"
#include "core/PromptAnswers.h"
#include "core/References.h"
#include "model/TableLimits.h"
#include "model/TableModel.h"
#include "view/Launcher.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QDateTime>

#include <algorithm>

// The prompts of the cell-content commands, as single launcher steps: each reads its answer
// and runs one operation of the table it was opened for. A refused number shows a message and
// opens the same prompt again. Live previews, breadcrumbs and translated option lists are not
// part of these steps.

TableView* MainWindow::promptTable(TableView* given) const
{
    // A given table wins over the current one. The result can still be null, so callers test it
    // before building a step.
    return given ? given : currentTable();
}

// The accept function both checks the answer and carries it out, returning false when it has done
// nothing. It and the reopen function are moved into the answer callback, which keeps them for as
// long as the prompt needs them.
bool MainWindow::askChecked(TableView* table, const QString& prompt_text, const QString& description,
                            std::function<bool(TableView*, const QString&)> accept, const QString& refusal,
                            std::function<void(TableView*)> reopen)
{
    PromptChain::Step step;
    step.prompt = prompt_text;
    step.description = description;
    return PromptChain::ask(*this, table, step,
                            [this, accept = std::move(accept), refusal, reopen = std::move(reopen)](TableView& target,
                                                                                                   const QString& answer) {
        if (accept(&target, answer))
            return;
        // The table may be closed while the message is showing, so it is held weakly and tested
        // before the prompt is opened again.
        QPointer<TableView> kept = &target;
        showMessage(this, refusal);
        if (kept)
            reopen(kept);
    });
}

namespace {

// The random prompts: the answer read by parse (ranges and single values) fills the selected
// cells through place; the feedback line shows the request as it will be read.
template <typename Number, typename Parse, typename Place>
bool askRandomNumbers(MainWindow* window, TableView* table, const QString& description, Parse parse, Place place)
{
    // One body serves whole numbers and decimals; the number type, the parser and the operation
    // are the only differences.
    PromptChain::Step step;
    step.prompt = MainWindow::tr("Enter the range or values to select from:");
    step.description = description;
    // Asks for the feedback line that the second callback below fills in.
    step.feedback = true;
    return PromptChain::ask(
        *window, table, step,
        [parse, place](TableView& target, const QString& answer) {
            std::vector<std::pair<Number, Number>> ranges;
            std::vector<Number> values;
            // No label is wanted for the final answer, hence the null argument; only the preview
            // asks for one.
            parse(ranges, values, nullptr, answer);
            place(target, std::move(ranges), std::move(values));
        },
        [window, parse](const QString& text) {
            // The preview uses the same parser as the final answer, so the line shown cannot
            // differ from what will be done. The parsed numbers themselves are dropped here.
            std::vector<std::pair<Number, Number>> ranges;
            std::vector<Number> values;
            QString label;
            parse(ranges, values, &label, text);
            // Without a launcher there is nowhere to show the label, so it is discarded.
            if (Launcher* launcher = window->launcher())
                launcher->setFeedbackText(label);
        });
}

} // namespace

bool MainWindow::onRandomNumberIntPrompt(TableView* table)
{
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
    // The empty range list names no cells of its own, which leaves the operation to work on the
    // selected cells.
    return askRandomNumbers<int>(this, table, description, parseRandomIntegerRange,
                                 [](TableView& t, auto ranges, auto values) {
        t.placeRandomIntegers(std::move(ranges), std::move(values), RangeVector());
    });
}

bool MainWindow::onRandomNumberDecimalPrompt(TableView* table)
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
    // Works like the whole-number prompt, but with a parser of its own, since the rules for mixing
    // ranges and single values differ as the guide text says.
    return askRandomNumbers<double>(this, table, description, parseRandomDecimalRange,
                                    [](TableView& t, auto ranges, auto values) {
        t.placeRandomDecimalNumbers(std::move(ranges), std::move(values), RangeVector());
    });
}

// ---- Join, split and keep-part ----

namespace {

// The backslashes are doubled so that the user sees a backslash and a letter, which are the two
// characters to type; the parser of the separator turns them into the real character.
QString separatorDescription()
{
    return MainWindow::tr("For example, a comma or a space.") + MainWindow::tr("<br>For no separator, press enter.") +
           MainWindow::tr("<br>For newline, type <b>\\n</b>.") + MainWindow::tr("<br>For tab, type <b>\\t</b>.");
}

QString separatorOf(const QString& answer)
{
    // Starts out empty, which is also the value for joining without a separator.
    QString separator;
    parseSeparatorText(answer, &separator);
    return separator;
}

} // namespace

// Passes the table on as given, without falling back to the current one; the join command has
// already tested it.
bool MainWindow::onJoinSelectedCellsHorizontallyPrompt(TableView* table)
{
    PromptChain::Step step;
    step.prompt = tr("Type in a Separator:");
    step.description = separatorDescription();
    return PromptChain::ask(*this, table, step, [this](TableView& target, const QString& answer) {
        // The flag is read when the answer arrives, not when the prompt opens, so it must keep its
        // value while the prompt is showing.
        if (m_moveRestOfRow)
            target.joinSelectedCellsHorizontallyMoveRestOfRow(separatorOf(answer));
        else
            target.joinSelectedCellsHorizontally(separatorOf(answer), true);
        // Cleared after either branch has used it, so that it does not carry over to a later
        // command.
        m_moveRestOfRow = false;
    });
}

bool MainWindow::onJoinSelectedCellsVerticallyPrompt(TableView* table)
{
    PromptChain::Step step;
    step.prompt = tr("Type in a Separator:");
    step.description = separatorDescription();
    // Captures nothing, as the vertical join has no variant that moves the rest of the row.
    return PromptChain::ask(*this, table, step, [](TableView& target, const QString& answer) {
        target.joinSelectedCellsVertically(separatorOf(answer));
    });
}

namespace {

// The check of a keep-part answer: exactly count numbers, handed to keep; any other answer
// is refused.
std::function<bool(TableView*, const QString&)>
keepPartWithIndexes(std::size_t count, std::function<void(TableView*, const std::vector<int>&)> keep)
{
    // The returned check keeps its own copy of the count and owns the keep function, since it is
    // called only after this function has returned.
    return [count, keep = std::move(keep)](TableView* table, const QString& answer) {
        std::vector<int> numbers;
        parseIntegerList(answer, numbers);
        // The count must match exactly: with a count of 1, "4" is accepted and "4 5" is refused.
        // This test is also what lets the keep functions read their numbers without checking the
        // size.
        if (numbers.size() != count)
            return false;
        keep(table, numbers);
        return true;
    };
}

} // namespace

// The sign of the number chooses the end that is counted from. "Lorem Ipsum" has 11 characters, so
// 4 keeps the first 4 and -4 keeps the first 11 - 4 = 7.
bool MainWindow::onKeepOnlyLeftPartPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description = tr("<br>To keep the first 4 characters, type <b>4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>Lore</b>") +
                                tr("<br>To keep all but the last 4 characters, type <b>-4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>Lorem I</b>");
    // A refused answer calls this same method with the same table, so the prompt comes back with
    // its full description.
    return askChecked(
        table, tr("Type in Index:"), description,
        keepPartWithIndexes(1, [](TableView* t, const std::vector<int>& n) { t->keepOnlyLeftPart(n.front()); }),
        tr("Must input a single valid index."), [this](TableView* t) { onKeepOnlyLeftPartPrompt(t); });
}

// Mirrors the left-part prompt: 4 keeps the last 4 characters of "Lorem Ipsum", and -4 keeps the
// last 7.
bool MainWindow::onKeepOnlyRightPartPrompt(TableView* table)
{
    table = promptTable(table);
    if (!table)
        return false;
    const QString description = tr("<br>To keep the last 4 characters, type <b>4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>psum</b>") +
                                tr("<br>To keep all but the first 4 characters, type <b>-4</b>.") +
                                tr("<br>Example: <b>Lorem Ipsum</b> -> <b>m Ipsum</b>");
    return askChecked(
        table, tr("Type in Index:"), description,
        keepPartWithIndexes(1, [](TableView* t, const std::vector<int>& n) { t->keepOnlyRightPart(n.front()); }),
        tr("Must input a single valid index."), [this](TableView* t) { onKeepOnlyRightPartPrompt(t); });
}

// Takes an index and a length, either of which may be negative. In the guide's last example, 7
// points at the "p" of "Lorem Ipsum" and -4 keeps positions 3 to 6, "em I", so the character at
// the index itself is not kept when counting to the left. For -5 3 the index is 11 - 5 = 6, and
// positions 6 to 8 give "Ips".
bool MainWindow::onKeepOnlyMiddlePartPrompt(TableView* table)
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
    // The required count of 2 guarantees that both numbers exist; they are passed on in the order
    // typed, index first.
    return askChecked(
        table, tr("Type in Index and Number of Characters:"), description,
        keepPartWithIndexes(2, [](TableView* t, const std::vector<int>& n) { t->keepOnlyMiddlePart(n[0], n[1]); }),
        tr("Must input two numbers - an index and number of characters."),
        [this](TableView* t) { onKeepOnlyMiddlePartPrompt(t); });
}
