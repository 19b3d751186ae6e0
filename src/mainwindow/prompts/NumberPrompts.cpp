/*
 * Holds a table of number prompts and one shared path for asking, reading and applying them.
 * Asking builds a PromptChain step from the row; the answer is read by the row's rule, tested
 * against its bounds and, if accepted, handed to the row's apply function. Global rows store a
 * setting and have the shell apply the settings, while the others call a setter on a table view. A
 * refused answer shows a message where the row has one, and may open the same prompt again. The
 * order of the Id values matters twice: it indexes the table and separates global rows from table
 * rows.
 */
#include "mainwindow/prompts/NumberPrompts.h"

#include "core/TableLimits.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/PromptLimits.h"
#include "settings/Settings.h"
#include "view/TableView.h"

#include <QPointer>
#include <QRegularExpression>

#include <cmath>

// One prompt as plain data. The apply functions are captureless, so all they work on comes in
// through their parameters; the table passed to a global row is null and must not be used there.
struct NumberPrompts::Row
{
    // The rules differ just above and below the bounds: with a minimum of 1, "0.9" truncates to 0
    // and is refused, and Rounded refuses it too, although it would round to 1. "1.5" gives 1 when
    // truncated and 2 when rounded; Whole does not accept it at all.
    enum class Rule {
        Whole,     // QString::toInt in base 10
        Truncated, // QString::toFloat, truncated toward zero
        Rounded,   // QString::toFloat, bound tested before rounding half away from zero
    };
    enum class Reading {
        Accepted,
        Refused,    // no number, or below the minimum: the row's own refusal
        OutOfRange, // a number past the bounds: the message names them
    };
    using Apply = void (*)(NumberPrompts&, TableView*, int);

    // The answer as an int by the rule, with the bounds tested.
    Reading read(const QString& answer, int* out) const;

    const char* text;
    Rule rule;
    int minimum;
    // Silent only for a Refused reading; a number past the maximum is still answered with the
    // range.
    const char* refusal; // null: a refused answer is dropped silently
    bool askAgain;
    Apply apply;
    // Counts and sizes stay within what the grid can show and the settings page offers
    // (TableLimits.h, PromptLimits.h).
    int maximum;
    const char* description = nullptr; // shown as written, untranslated
    // The minimum is a bound of the grid too, so below it the range is named as well.
    bool rangeBelow = false;
};

namespace numberprompts {

using Rule = NumberPrompts::Row::Rule;
using Reading = NumberPrompts::Row::Reading;

// These texts are only marked for translation here and go through tr() when shown. The context
// must stay "MainWindow", the one the class declares for its tr().
constexpr const char* kAtLeastZero = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number 0 or greater.");
constexpr const char* kAtLeastOne = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number 1 or greater.");
constexpr const char* kWhole = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number.");
constexpr const char* kFirstIndexDescription = "It can be positive, negative, or 0.";
constexpr const char* kWholeRange = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number from %1 to %2.");
constexpr const char* kNumberRange = QT_TRANSLATE_NOOP("MainWindow", "Must be a number from %1 to %2.");

// Where a number lies against the bounds; below the minimum is the row's refusal unless the
// minimum is one of the grid's bounds.
Reading placed(double value, const NumberPrompts::Row& row)
{
    // Compared as doubles, so an infinite value from read() is sorted correctly and is never
    // converted to int.
    if (value > double(row.maximum))
        return Reading::OutOfRange;
    if (value < double(row.minimum))
        return row.rangeBelow ? Reading::OutOfRange : Reading::Refused;
    return Reading::Accepted;
}

} // namespace numberprompts

// Writes to out only for an Accepted reading; otherwise the caller's value stays as it was.
NumberPrompts::Row::Reading NumberPrompts::Row::read(const QString& answer, int* out) const
{
    using numberprompts::placed;
    bool ok = false;
    double value = 0;
    if (rule == Rule::Whole) {
        const int n = answer.toInt(&ok, 10);
        // A whole number too long for an int still lies past one of the bounds.
        static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
        // toInt fails both for text and for a number that is too long, and the pattern tells them
        // apart: "abc" is refused here, while "99999999999" goes on to the bounds test.
        if (!ok && !whole.match(answer).hasMatch())
            return Reading::Refused;
        // The infinity stands for an int overflow and lies beyond any bound. "99999999999" becomes
        // OutOfRange; "-99999999999" does so only in rows with rangeBelow and is Refused in the
        // others.
        value = ok ? double(n) : (answer.contains(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL);
    } else {
        const double x = double(answer.toFloat(&ok));
        // toFloat also reads words such as "inf" and "nan", which have no int value to round or
        // truncate to.
        if (!ok || !std::isfinite(x))
            return Reading::Refused;
        // Rounded: the minimum is tested before rounding, the maximum after it.
        if (rule == Rule::Rounded && x < double(minimum))
            return Reading::Refused;
        value = rule == Rule::Rounded ? std::round(x) : std::trunc(x);
    }
    const Reading reading = placed(value, *this);
    // The cast is exact and cannot overflow: the value is whole by now and lies between two int
    // bounds.
    if (reading == Reading::Accepted)
        *out = int(value);
    return reading;
}

// The rows are built on the first call and live until the program ends, so references to them stay
// valid. Id::Count is not a row and must not be passed.
const NumberPrompts::Row& NumberPrompts::row(Id id)
{
    using namespace numberprompts;
    using promptlimits::kMaxTypedSetting;
    // Global rows first (up to TextSize), in the order of Id.
    static const Row rows[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "Set Default Column Width:"), Rule::Truncated, 1,
         QT_TRANSLATE_NOOP("MainWindow", "Invalid column width. Enter a value greater than 0."), false,
         [](NumberPrompts& p, TableView*, int n) { p.storeSetting(SettingId::DefaultColumnWidth, n, true); },
         kMaxTypedSetting},
        {QT_TRANSLATE_NOOP("MainWindow", "Set Default Row Height:"), Rule::Truncated, 1,
         QT_TRANSLATE_NOOP("MainWindow", "Invalid row height. Enter a value greater than 0."), false,
         [](NumberPrompts& p, TableView*, int n) { p.storeSetting(SettingId::DefaultRowHeight, n, true); },
         kMaxTypedSetting},
        {QT_TRANSLATE_NOOP("MainWindow", "Min File Size (MB) to Launch a Read Only Mode Query:"), Rule::Whole, 0,
         kAtLeastZero, true,
         [](NumberPrompts& p, TableView*, int n) {
             p.storeSetting(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, n, false);
         },
         kMaxTypedSetting},
        {QT_TRANSLATE_NOOP("MainWindow", "Minimum Number of Table Columns:"), Rule::Whole, 1, kAtLeastOne, true,
         [](NumberPrompts& p, TableView*, int n) { p.storeSetting(SettingId::MinimumNumberOfTableColumns, n, false); },
         kMaxTypedLineCount},
        {QT_TRANSLATE_NOOP("MainWindow", "Minimum Number of Table Rows:"), Rule::Whole, 1, kAtLeastOne, true,
         [](NumberPrompts& p, TableView*, int n) { p.storeSetting(SettingId::MinimumNumberOfTableRows, n, false); },
         kMaxTypedLineCount},
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Buffer Columns:"), Rule::Whole, 0, kAtLeastZero, true,
         [](NumberPrompts& p, TableView*, int n) { p.storeSetting(SettingId::NumberOfBufferColumns, n, false); },
         kMaxTypedLineCount},
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Buffer Rows:"), Rule::Whole, 0, kAtLeastZero, true,
         [](NumberPrompts& p, TableView*, int n) { p.storeSetting(SettingId::NumberOfBufferRows, n, false); },
         kMaxTypedLineCount},
        {QT_TRANSLATE_NOOP("MainWindow", "Text Size (Whole Number):"), Rule::Whole, 1, kAtLeastOne, true,
         [](NumberPrompts& p, TableView*, int n) { p.storeSetting(SettingId::TextSize, n, false); }, kMaxTypedSetting},
        {QT_TRANSLATE_NOOP("MainWindow", "Set Maximum Column Width:"), Rule::Truncated, 1,
         QT_TRANSLATE_NOOP("MainWindow", "Invalid maximum column width. Enter a value greater than 0."), false,
         [](NumberPrompts&, TableView* t, int n) { t->setMaxColWidth(n, true); }, kMaxTypedSetting},
        {QT_TRANSLATE_NOOP("MainWindow", "Set Maximum Row Height:"), Rule::Truncated, 1,
         QT_TRANSLATE_NOOP("MainWindow", "Invalid maximum row height. Enter a value greater than 0."), false,
         [](NumberPrompts&, TableView* t, int n) { t->setMaxRowHeight(n, true); }, kMaxTypedSetting},
        {QT_TRANSLATE_NOOP("MainWindow", "Set Selected Column Widths:"), Rule::Rounded, 1, nullptr, false,
         [](NumberPrompts&, TableView* t, int n) { t->setSelectedColWidths(n); }, kMaxTypedSetting},
        {QT_TRANSLATE_NOOP("MainWindow", "Set Selected Row Heights:"), Rule::Rounded, 1, nullptr, false,
         [](NumberPrompts&, TableView* t, int n) { t->setSelectedRowHeights(n); }, kMaxTypedSetting},
        // Bounded so that every header number stays an int.
        {QT_TRANSLATE_NOOP("MainWindow", "First Column Index:"), Rule::Whole, -kMaxFirstIndex, kWhole, true,
         [](NumberPrompts&, TableView* t, int n) { t->setFirstColIndex(n, true); }, kMaxFirstIndex,
         kFirstIndexDescription, true},
        {QT_TRANSLATE_NOOP("MainWindow", "First Row Index:"), Rule::Whole, -kMaxFirstIndex, kWhole, true,
         [](NumberPrompts&, TableView* t, int n) { t->setFirstRowIndex(n, true); }, kMaxFirstIndex,
         kFirstIndexDescription, true},
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Header Columns:"), Rule::Whole, 0, kAtLeastZero, true,
         [](NumberPrompts&, TableView* t, int n) { t->setNumberOfHeaderCols(n, true); }, kMaxTypedLineCount},
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Header Rows:"), Rule::Whole, 0, kAtLeastZero, true,
         [](NumberPrompts&, TableView* t, int n) { t->setNumberOfHeaderRows(n, true); }, kMaxTypedLineCount},
        {QT_TRANSLATE_NOOP("MainWindow", "Number of Decimals:"), Rule::Whole, 0, kAtLeastZero, true,
         [](NumberPrompts&, TableView* t, int n) { t->setNumDecimals(n); }, kMaxTypedCellChars},
        {QT_TRANSLATE_NOOP("MainWindow", "Total Number of Digits:"), Rule::Whole, 0, kAtLeastZero, true,
         [](NumberPrompts&, TableView* t, int n) { t->setNumDigits(n); }, kMaxTypedCellChars},
    };
    // Catches a missing or surplus row, but not two rows in the wrong order; a swapped pair would
    // show one prompt and apply another's effect.
    static_assert(std::size(rows) == std::size_t(Id::Count));
    return rows[int(id)];
}

NumberPrompts::NumberPrompts(PromptHost& host, Settings& settings, ViewShell& shell)
    : m_host(host)
    , m_settings(settings)
    , m_shell(shell)
{
}

// Relies on TextSize being the last global Id. A table row placed before it would be applied with
// a null table, and a global row placed after it would be turned away whenever no table is given.
bool NumberPrompts::isGlobal(Id id)
{
    return id <= Id::TextSize;
}

// The two default sizes are stored as text and the other settings as ints, so as_text has to match
// the way the setting is kept. Applying comes last so that it works with the new value.
void NumberPrompts::storeSetting(SettingId id, int n, bool as_text)
{
    if (as_text)
        m_settings.setString(id, QString::number(n));
    else
        m_settings.setInt(id, n);
    m_shell.applySettings();
}

bool NumberPrompts::ask(Id id, TableView* table)
{
    const Row& row = NumberPrompts::row(id);
    PromptChain::Step step;
    step.prompt = tr(row.text);
    // The prompt may be opened again much later, so the table is held by a QPointer, which turns
    // null when the view is deleted instead of dangling.
    step.again = [this, id, kept = QPointer<TableView>(table)] { ask(id, kept); };
    if (row.description)
        step.description = QString::fromLatin1(row.description);
    // A global row opens on the window and needs no table; its answer is passed on with a null
    // target.
    if (isGlobal(id))
        return PromptChain::askWindow(m_host, step, [this, id](const QString& text) { answer(id, nullptr, text); });
    // The answer goes to the table the prompt was opened for.
    return PromptChain::ask(m_host, table, step,
                            [this, id](TableView& target, const QString& text) { answer(id, &target, text); });
}

bool NumberPrompts::answerOnCurrentTable(Id id, const QString& answer)
{
    // The parameter hides the method of the same name, hence this->. Without a current table a
    // table row gets null, and answer() returns false.
    return this->answer(id, isGlobal(id) ? nullptr : m_host.currentPromptTable(), answer);
}

// Returns true only when the value was applied. A refused answer returns false even if the prompt
// has been opened again. A table row without a target stops before anything is read, with no
// message.
bool NumberPrompts::answer(Id id, TableView* target, const QString& answer)
{
    const Row& row = NumberPrompts::row(id);
    const bool global = isGlobal(id);
    if (!global && !target)
        return false;
    int n = 0;
    const Row::Reading reading = row.read(answer, &n);
    if (reading == Row::Reading::Accepted) {
        row.apply(*this, target, n);
        return true;
    }
    // The view may be deleted while the message is up, so it is watched from before the message
    // until the prompt is asked again.
    QPointer<TableView> kept = target;
    if (reading == Row::Reading::OutOfRange) {
        const char* range = row.rule == Row::Rule::Whole ? numberprompts::kWholeRange : numberprompts::kNumberRange;
        // The bounds are those of the row, so the text always agrees with the test that turned the
        // number down.
        m_host.showPromptMessage(tr(range).arg(row.minimum).arg(row.maximum));
    } else if (row.refusal) {
        m_host.showPromptMessage(tr(row.refusal));
    }
    // A table row is asked again only while its table still exists, as a null table would send the
    // new prompt to the current one instead.
    if (row.askAgain && (global || kept))
        ask(id, kept);
    return false;
}
