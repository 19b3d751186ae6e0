#include "mainwindow/MainWindow.h"

#include "model/TableLimits.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QRegularExpression>

#include <climits>
#include <cmath>

// The one-step number prompts: each is a row of texts, a parse rule, bounds, a refusal and an
// effect. A setting row changes the window's settings and applies them; a table row changes
// the table the prompt was opened for. A refused answer changes nothing; the rows that ask
// again open a fresh prompt after the message.

struct MainWindow::NumberPrompt
{
    enum class Rule {
        Whole,     // QString::toInt in base 10
        Truncated, // QString::toFloat, truncated toward zero
        Rounded,   // QString::toFloat, bound tested before rounding half away from zero
    };
    using Apply = void (*)(MainWindow*, TableView*, int);

    // The answer as an int by the rule; false when it is no number, does not fit an int or
    // lies outside the bounds.
    bool read(const QString& answer, int* out) const;

    const char* text;
    Rule rule;
    int minimum;
    const char* refusal; // null: a refused answer is dropped silently
    bool askAgain;
    Apply apply;
    // Line and character counts stay within what the grid can show (TableLimits.h).
    int maximum = INT_MAX;
    const char* description = nullptr; // shown as written, untranslated
    // Shown in place of the refusal for a whole number outside the bounds, with the bounds.
    const char* rangeRefusal = nullptr;
};

namespace numberprompts {

using Rule = MainWindow::NumberPrompt::Rule;

constexpr const char* kAtLeastZero = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number 0 or greater.");
constexpr const char* kAtLeastOne = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number 1 or greater.");
constexpr const char* kWhole = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number.");
constexpr const char* kFirstIndexDescription = "It can be positive, negative, or 0.";
constexpr const char* kFirstIndexRange = QT_TRANSLATE_NOOP("MainWindow", "Must be a whole number from %1 to %2.");

} // namespace numberprompts

bool MainWindow::NumberPrompt::read(const QString& answer, int* out) const
{
    bool ok = false;
    if (rule == Rule::Whole) {
        const int n = answer.toInt(&ok, 10);
        *out = n;
        return ok && n >= minimum && n <= maximum;
    }
    const double x = double(answer.toFloat(&ok));
    if (!ok || !std::isfinite(x))
        return false;
    if (rule == Rule::Rounded) {
        if (x < double(minimum) || std::round(x) > double(maximum))
            return false;
        *out = int(std::round(x));
        return true;
    }
    const double t = std::trunc(x);
    if (t < double(INT_MIN) || t > double(INT_MAX))
        return false;
    *out = int(t);
    return *out >= minimum && *out <= maximum;
}

const MainWindow::NumberPrompt& MainWindow::numberPrompt(NumberPromptId id)
{
    using namespace numberprompts;
    // Global rows first (up to TextSize), in the order of NumberPromptId.
    static const NumberPrompt rows[] = {
        {QT_TR_NOOP("Set Default Column Width:"), Rule::Truncated, 1,
         QT_TR_NOOP("Invalid column width. Enter a value greater than 0."), false,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::DefaultColumnWidth, n, true); }},
        {QT_TR_NOOP("Set Default Row Height:"), Rule::Truncated, 1,
         QT_TR_NOOP("Invalid row height. Enter a value greater than 0."), false,
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::DefaultRowHeight, n, true); }},
        {QT_TR_NOOP("Min File Size (MB) to Launch a Read Only Mode Query:"), Rule::Whole, 0, kAtLeastZero, true,
         [](MainWindow* w, TableView*, int n) {
             w->storeNumberSetting(SettingId::MinimumFileSizeForReadOnlyModeQueryMb, n, false);
         }},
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
         [](MainWindow* w, TableView*, int n) { w->storeNumberSetting(SettingId::TextSize, n, false); }},
        {QT_TR_NOOP("Set Maximum Column Width:"), Rule::Truncated, 1,
         QT_TR_NOOP("Invalid maximum column width. Enter a value greater than 0."), false,
         [](MainWindow*, TableView* t, int n) { t->setMaxColWidth(n, true); }},
        {QT_TR_NOOP("Set Maximum Row Height:"), Rule::Truncated, 1,
         QT_TR_NOOP("Invalid maximum row height. Enter a value greater than 0."), false,
         [](MainWindow*, TableView* t, int n) { t->setMaxRowHeight(n, true); }},
        {QT_TR_NOOP("Set Selected Column Widths:"), Rule::Rounded, 1, nullptr, false,
         [](MainWindow*, TableView* t, int n) { t->setSelectedColWidths(n); }},
        {QT_TR_NOOP("Set Selected Row Heights:"), Rule::Rounded, 1, nullptr, false,
         [](MainWindow*, TableView* t, int n) { t->setSelectedRowHeights(n); }},
        // Bounded so that every header number stays an int.
        {QT_TR_NOOP("First Column Index:"), Rule::Whole, -kMaxFirstIndex, kWhole, true,
         [](MainWindow*, TableView* t, int n) { t->setFirstColIndex(n, true); }, kMaxFirstIndex,
         kFirstIndexDescription, kFirstIndexRange},
        {QT_TR_NOOP("First Row Index:"), Rule::Whole, -kMaxFirstIndex, kWhole, true,
         [](MainWindow*, TableView* t, int n) { t->setFirstRowIndex(n, true); }, kMaxFirstIndex,
         kFirstIndexDescription, kFirstIndexRange},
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
    if (row.read(answer, &n)) {
        row.apply(this, target, n);
        return true;
    }
    QPointer<TableView> kept = target;
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    if (row.rangeRefusal && whole.match(answer).hasMatch())
        showMessage(this, tr(row.rangeRefusal).arg(row.minimum).arg(row.maximum));
    else if (row.refusal)
        showMessage(this, tr(row.refusal));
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
