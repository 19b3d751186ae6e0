#include "mainwindow/MainWindow.h"

#include "mainwindow/prompts/PromptLimits.h"
#include "model/TableLimits.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QRegularExpression>

#include <cmath>

// The one-step number prompts: each is a row of texts, a parse rule, bounds, a refusal and an
// effect. A setting row changes the window's settings and applies them; a table row changes
// the table the prompt was opened for. A refused answer changes nothing; the rows that ask
// again open a fresh prompt after the message. A number past the bounds is told the range.

struct MainWindow::NumberPrompt
{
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
    using Apply = void (*)(MainWindow*, TableView*, int);

    // The answer as an int by the rule, with the bounds tested.
    Reading read(const QString& answer, int* out) const;

    const char* text;
    Rule rule;
    int minimum;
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

using Rule = MainWindow::NumberPrompt::Rule;
using Reading = MainWindow::NumberPrompt::Reading;

constexpr const char* kAtLeastZero = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number 0 or greater.");
constexpr const char* kAtLeastOne = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number 1 or greater.");
constexpr const char* kWhole = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number.");
constexpr const char* kFirstIndexDescription = "It can be positive, negative, or 0.";
constexpr const char* kWholeRange = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number from %1 to %2.");
constexpr const char* kNumberRange = QT_TRANSLATE_NOOP("MainWindow", "Must be a number from %1 to %2.");

// Where a number lies against the bounds; below the minimum is the row's refusal unless the
// minimum is one of the grid's bounds.
Reading placed(double value, const MainWindow::NumberPrompt& row)
{
    if (value > double(row.maximum))
        return Reading::OutOfRange;
    if (value < double(row.minimum))
        return row.rangeBelow ? Reading::OutOfRange : Reading::Refused;
    return Reading::Accepted;
}

} // namespace numberprompts

MainWindow::NumberPrompt::Reading MainWindow::NumberPrompt::read(const QString& answer, int* out) const
{
    using numberprompts::placed;
    bool ok = false;
    double value = 0;
    if (rule == Rule::Whole) {
        const int n = answer.toInt(&ok, 10);
        // A whole number too long for an int still lies past one of the bounds.
        static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
        if (!ok && !whole.match(answer).hasMatch())
            return Reading::Refused;
        value = ok ? double(n) : (answer.contains(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL);
    } else {
        const double x = double(answer.toFloat(&ok));
        if (!ok || !std::isfinite(x))
            return Reading::Refused;
        // Rounded: the minimum is tested before rounding, the maximum after it.
        if (rule == Rule::Rounded && x < double(minimum))
            return Reading::Refused;
        value = rule == Rule::Rounded ? std::round(x) : std::trunc(x);
    }
    const Reading reading = placed(value, *this);
    if (reading == Reading::Accepted)
        *out = int(value);
    return reading;
}

const MainWindow::NumberPrompt& MainWindow::numberPrompt(NumberPromptId id)
{
    using namespace numberprompts;
    using promptlimits::kMaxTypedSetting;
    // Global rows first (up to TextSize), in the order of NumberPromptId.
    static const NumberPrompt rows[] = {
        {QT_TR_NOOP("Set Default Column Width:"), Rule::Truncated, 1,
         QT_TR_NOOP("Invalid column width. Enter a value greater than 0."), false,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::DefaultColumnWidth, n, true); },
         kMaxTypedSetting},
        {QT_TR_NOOP("Set Default Row Height:"), Rule::Truncated, 1,
         QT_TR_NOOP("Invalid row height. Enter a value greater than 0."), false,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::DefaultRowHeight, n, true); },
         kMaxTypedSetting},
        {QT_TR_NOOP("Min File Size (MB) to Launch a Read Only Mode Query:"), Rule::Whole, 0, kAtLeastZero, true,
         [](MainWindow* w, TableView*, int n) {
             w->storeNumberSetting(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, n, false);
         },
         kMaxTypedSetting},
        {QT_TR_NOOP("Minimum Number of Table Columns:"), Rule::Whole, 1, kAtLeastOne, true,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::MinimumNumberOfTableColumns, n, false); },
         kMaxTypedLineCount},
        {QT_TR_NOOP("Minimum Number of Table Rows:"), Rule::Whole, 1, kAtLeastOne, true,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::MinimumNumberOfTableRows, n, false); },
         kMaxTypedLineCount},
        {QT_TR_NOOP("Number of Buffer Columns:"), Rule::Whole, 0, kAtLeastZero, true,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::NumberOfBufferColumns, n, false); },
         kMaxTypedLineCount},
        {QT_TR_NOOP("Number of Buffer Rows:"), Rule::Whole, 0, kAtLeastZero, true,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::NumberOfBufferRows, n, false); },
         kMaxTypedLineCount},
        {QT_TR_NOOP("Text Size (Whole Number):"), Rule::Whole, 1, kAtLeastOne, true,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::TextSize, n, false); },
         kMaxTypedSetting},
        {QT_TR_NOOP("Set Maximum Column Width:"), Rule::Truncated, 1,
         QT_TR_NOOP("Invalid maximum column width. Enter a value greater than 0."), false,
         [](MainWindow*, TableView* t, int n) { t->setMaxColWidth(n, true); }, kMaxTypedSetting},
        {QT_TR_NOOP("Set Maximum Row Height:"), Rule::Truncated, 1,
         QT_TR_NOOP("Invalid maximum row height. Enter a value greater than 0."), false,
         [](MainWindow*, TableView* t, int n) { t->setMaxRowHeight(n, true); }, kMaxTypedSetting},
        {QT_TR_NOOP("Set Selected Column Widths:"), Rule::Rounded, 1, nullptr, false,
         [](MainWindow*, TableView* t, int n) { t->setSelectedColWidths(n); }, kMaxTypedSetting},
        {QT_TR_NOOP("Set Selected Row Heights:"), Rule::Rounded, 1, nullptr, false,
         [](MainWindow*, TableView* t, int n) { t->setSelectedRowHeights(n); }, kMaxTypedSetting},
        // Bounded so that every header number stays an int.
        {QT_TR_NOOP("First Column Index:"), Rule::Whole, -kMaxFirstIndex, kWhole, true,
         [](MainWindow*, TableView* t, int n) { t->setFirstColIndex(n, true); }, kMaxFirstIndex,
         kFirstIndexDescription, true},
        {QT_TR_NOOP("First Row Index:"), Rule::Whole, -kMaxFirstIndex, kWhole, true,
         [](MainWindow*, TableView* t, int n) { t->setFirstRowIndex(n, true); }, kMaxFirstIndex,
         kFirstIndexDescription, true},
        {QT_TR_NOOP("Number of Header Columns:"), Rule::Whole, 0, kAtLeastZero, true,
         [](MainWindow*, TableView* t, int n) { t->setNumberOfHeaderCols(n, true); }, kMaxTypedLineCount},
        {QT_TR_NOOP("Number of Header Rows:"), Rule::Whole, 0, kAtLeastZero, true,
         [](MainWindow*, TableView* t, int n) { t->setNumberOfHeaderRows(n, true); }, kMaxTypedLineCount},
        {QT_TR_NOOP("Number of Decimals:"), Rule::Whole, 0, kAtLeastZero, true,
         [](MainWindow*, TableView* t, int n) { t->setNumDecimals(n); }, kMaxTypedCellChars},
        {QT_TR_NOOP("Total Number of Digits:"), Rule::Whole, 0, kAtLeastZero, true,
         [](MainWindow*, TableView* t, int n) { t->setNumDigits(n); }, kMaxTypedCellChars},
    };
    static_assert(std::size(rows) == std::size_t(NumberPromptId::Count));
    return rows[int(id)];
}

bool MainWindow::numberPromptIsGlobal(NumberPromptId id)
{
    return id <= NumberPromptId::TextSize;
}

void MainWindow::storeNumberSetting(SettingId id, int n, bool as_text)
{
    if (as_text)
        m_settings.setString(id, QString::number(n));
    else
        m_settings.setInt(id, n);
    propagateSettings(false);
}

bool MainWindow::askNumber(NumberPromptId id, TableView* table)
{
    const NumberPrompt& row = numberPrompt(id);
    PromptChain::Step step;
    step.prompt = tr(row.text);
    if (row.description)
        step.description = QString::fromLatin1(row.description);
    if (numberPromptIsGlobal(id))
        return PromptChain::askWindow(*this, step, [this, id](const QString& answer) { onNumberAnswer(id, nullptr, answer); });
    // The answer goes to the table the prompt was opened for.
    return PromptChain::ask(*this, table, step,
                            [this, id](TableView& target, const QString& answer) { onNumberAnswer(id, &target, answer); });
}

bool MainWindow::onNumberAnswer(NumberPromptId id, TableView* target, const QString& answer)
{
    const NumberPrompt& row = numberPrompt(id);
    const bool global = numberPromptIsGlobal(id);
    if (!global && !target)
        return false;
    int n = 0;
    const NumberPrompt::Reading reading = row.read(answer, &n);
    if (reading == NumberPrompt::Reading::Accepted) {
        row.apply(this, target, n);
        return true;
    }
    QPointer<TableView> kept = target;
    if (reading == NumberPrompt::Reading::OutOfRange) {
        const char* range =
            row.rule == NumberPrompt::Rule::Whole ? numberprompts::kWholeRange : numberprompts::kNumberRange;
        showMessage(this, tr(range).arg(row.minimum).arg(row.maximum));
    } else if (row.refusal) {
        showMessage(this, tr(row.refusal));
    }
    if (row.askAgain && (global || kept))
        askNumber(id, kept);
    return false;
}

// ---- The prompt slots ----

bool MainWindow::onSetDefaultColumnWidthPrompt()
{
    return askNumber(NumberPromptId::DefaultColumnWidth);
}

bool MainWindow::onSetDefaultRowHeightPrompt()
{
    return askNumber(NumberPromptId::DefaultRowHeight);
}

bool MainWindow::onSetMinFileSizeReadOnlyQuery()
{
    return askNumber(NumberPromptId::MinFileSizeReadOnlyQuery);
}

bool MainWindow::onSetMinNumTableColsPrompt()
{
    return askNumber(NumberPromptId::MinNumTableCols);
}

bool MainWindow::onSetMinNumTableRowsPrompt()
{
    return askNumber(NumberPromptId::MinNumTableRows);
}

bool MainWindow::onSetNumBufferColsPrompt()
{
    return askNumber(NumberPromptId::NumBufferCols);
}

bool MainWindow::onSetNumBufferRowsPrompt()
{
    return askNumber(NumberPromptId::NumBufferRows);
}

bool MainWindow::onSetTextSizePrompt()
{
    return askNumber(NumberPromptId::TextSize);
}

bool MainWindow::onSetTextSizePromptReceived(QString number_str)
{
    return onNumberAnswer(NumberPromptId::TextSize, nullptr, number_str);
}

bool MainWindow::onSetMaxColWidthPrompt()
{
    return askNumber(NumberPromptId::MaxColWidth);
}

bool MainWindow::onSetMaxRowHeightPrompt()
{
    return askNumber(NumberPromptId::MaxRowHeight);
}

bool MainWindow::onSetSelectedColWidthsPrompt()
{
    return askNumber(NumberPromptId::SelectedColWidths);
}

bool MainWindow::onSetSelectedRowHeightsPrompt()
{
    return askNumber(NumberPromptId::SelectedRowHeights);
}

bool MainWindow::onSetFirstColIndexPrompt()
{
    return askNumber(NumberPromptId::FirstColIndex);
}

bool MainWindow::onSetFirstColIndexPromptReceived(QString number_str)
{
    return onNumberAnswer(NumberPromptId::FirstColIndex, currentTable(), number_str);
}

bool MainWindow::onSetFirstRowIndexPrompt()
{
    return askNumber(NumberPromptId::FirstRowIndex);
}

bool MainWindow::onSetFirstRowIndexPromptReceived(QString number_str)
{
    return onNumberAnswer(NumberPromptId::FirstRowIndex, currentTable(), number_str);
}

bool MainWindow::onSetNumberOfHeaderColsPrompt()
{
    return askNumber(NumberPromptId::NumberOfHeaderCols);
}

bool MainWindow::onSetNumberOfHeaderRowsPrompt()
{
    return askNumber(NumberPromptId::NumberOfHeaderRows);
}

bool MainWindow::onSetNumDecimals(TableView* table)
{
    return askNumber(NumberPromptId::NumDecimals, table);
}

bool MainWindow::onZeroFillWholeNumbers(TableView* table)
{
    return askNumber(NumberPromptId::ZeroFill, table);
}
