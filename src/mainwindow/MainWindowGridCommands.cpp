#include "mainwindow/MainWindow.h"

#include "model/TableLimits.h"
#include "model/TableModel.h"
#include "view/TableView.h"
#include "widgets/QuestionBox.h"

#include <QMetaObject>

#include <climits>
#include <cmath>

// The View/Grid Size, View/Headers and View/Table Size commands, and the number prompts they
// open. A per-table setting changes the target table only; a global one changes the window's
// settings, which are then applied again.

// One number prompt: its text, how the answer is read, what a refusal shows and whether the
// prompt then opens again, and what an accepted number does.
struct MainWindow::NumberPrompt
{
    enum class Rule {
        Whole,     // QString::toInt in base 10
        Truncated, // QString::toFloat, truncated toward zero
        Rounded,   // QString::toFloat, bound tested before rounding half away from zero
    };

    // The answer as an int by the rule; false when it is no number, does not fit an int or
    // lies outside the bounds.
    bool read(const QString& answer, int* out) const;

    const char* text;
    Rule rule;
    int minimum;
    const char* refusal; // null: a refused answer is dropped silently
    bool askAgain;
    std::function<void(MainWindow*, int)> apply;
    // Line counts stay within what the grid can show (kMaxTypedLineCount).
    int maximum = INT_MAX;

    // The number goes to the window's current table.
    static std::function<void(MainWindow*, int)> onTable(void (*operation)(TableView*, int));
    // The number becomes a global setting, as text or as an int; the window applies it.
    static std::function<void(MainWindow*, int)> toSetting(SettingId id, bool as_text);
};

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

bool MainWindow::askNumber(const NumberPrompt& prompt)
{
    askText(tr(prompt.text), [this, prompt](const QString& answer) { onNumberAnswer(prompt, answer); });
    return true;
}

void MainWindow::onNumberAnswer(const NumberPrompt& prompt, const QString& answer)
{
    int n = 0;
    if (prompt.read(answer, &n)) {
        prompt.apply(this, n);
        return;
    }
    if (prompt.refusal)
        showMessage(this, tr(prompt.refusal));
    if (prompt.askAgain)
        askNumber(prompt);
}

void MainWindow::propagateWindowSettings()
{
    propagateSettings(false);
}

// ---- Number prompts ----

std::function<void(MainWindow*, int)> MainWindow::NumberPrompt::onTable(void (*operation)(TableView*, int))
{
    return [operation](MainWindow* window, int n) {
        if (TableView* table = window->currentTable())
            operation(table, n);
    };
}

std::function<void(MainWindow*, int)> MainWindow::NumberPrompt::toSetting(SettingId id, bool as_text)
{
    return [id, as_text](MainWindow* window, int n) {
        if (as_text)
            window->m_settings.setString(id, QString::number(n));
        else
            window->m_settings.setInt(id, n);
        window->propagateWindowSettings();
    };
}

bool MainWindow::onSetSelectedRowHeightsPrompt()
{
    return askNumber({QT_TR_NOOP("Set Selected Row Heights:"), NumberPrompt::Rule::Rounded, 1, nullptr, false,
                      NumberPrompt::onTable([](TableView* table, int n) { table->setSelectedRowHeights(n); })});
}

bool MainWindow::onSetSelectedColWidthsPrompt()
{
    return askNumber({QT_TR_NOOP("Set Selected Column Widths:"), NumberPrompt::Rule::Rounded, 1, nullptr, false,
                      NumberPrompt::onTable([](TableView* table, int n) { table->setSelectedColWidths(n); })});
}

bool MainWindow::onSetDefaultRowHeightPrompt()
{
    return askNumber({QT_TR_NOOP("Set Default Row Height:"), NumberPrompt::Rule::Truncated, 1,
                      QT_TR_NOOP("Invalid row height. Enter a value greater than 0."), false,
                      NumberPrompt::toSetting(SettingId::DefaultRowHeight, true)});
}

bool MainWindow::onSetDefaultColumnWidthPrompt()
{
    return askNumber({QT_TR_NOOP("Set Default Column Width:"), NumberPrompt::Rule::Truncated, 1,
                      QT_TR_NOOP("Invalid column width. Enter a value greater than 0."), false,
                      NumberPrompt::toSetting(SettingId::DefaultColumnWidth, true)});
}

bool MainWindow::onSetMaxRowHeightPrompt()
{
    return askNumber({QT_TR_NOOP("Set Maximum Row Height:"), NumberPrompt::Rule::Truncated, 1,
                      QT_TR_NOOP("Invalid maximum row height. Enter a value greater than 0."), false,
                      NumberPrompt::onTable([](TableView* table, int n) { table->setMaxRowHeight(n, true); })});
}

bool MainWindow::onSetMaxColWidthPrompt()
{
    return askNumber({QT_TR_NOOP("Set Maximum Column Width:"), NumberPrompt::Rule::Truncated, 1,
                      QT_TR_NOOP("Invalid maximum column width. Enter a value greater than 0."), false,
                      NumberPrompt::onTable([](TableView* table, int n) { table->setMaxColWidth(n, true); })});
}

bool MainWindow::onSetNumberOfHeaderRowsPrompt()
{
    return askNumber({QT_TR_NOOP("Number of Header Rows:"), NumberPrompt::Rule::Whole, 0,
                      QT_TR_NOOP("Must be a whole number 0 or greater."), true,
                      NumberPrompt::onTable([](TableView* table, int n) { table->setNumberOfHeaderRows(n, true); }),
                      kMaxTypedLineCount});
}

bool MainWindow::onSetNumberOfHeaderColsPrompt()
{
    return askNumber({QT_TR_NOOP("Number of Header Columns:"), NumberPrompt::Rule::Whole, 0,
                      QT_TR_NOOP("Must be a whole number 0 or greater."), true,
                      NumberPrompt::onTable([](TableView* table, int n) { table->setNumberOfHeaderCols(n, true); }),
                      kMaxTypedLineCount});
}

bool MainWindow::onSetMinNumTableRowsPrompt()
{
    return askNumber({QT_TR_NOOP("Minimum Number of Table Rows:"), NumberPrompt::Rule::Whole, 1,
                      QT_TR_NOOP("Must be a whole number 1 or greater."), true,
                      NumberPrompt::toSetting(SettingId::MinimumNumberOfTableRows, false), kMaxTypedLineCount});
}

bool MainWindow::onSetMinNumTableColsPrompt()
{
    return askNumber({QT_TR_NOOP("Minimum Number of Table Columns:"), NumberPrompt::Rule::Whole, 1,
                      QT_TR_NOOP("Must be a whole number 1 or greater."), true,
                      NumberPrompt::toSetting(SettingId::MinimumNumberOfTableColumns, false), kMaxTypedLineCount});
}

bool MainWindow::onSetNumBufferRowsPrompt()
{
    return askNumber({QT_TR_NOOP("Number of Buffer Rows:"), NumberPrompt::Rule::Whole, 0,
                      QT_TR_NOOP("Must be a whole number 0 or greater."), true,
                      NumberPrompt::toSetting(SettingId::NumberOfBufferRows, false), kMaxTypedLineCount});
}

bool MainWindow::onSetNumBufferColsPrompt()
{
    return askNumber({QT_TR_NOOP("Number of Buffer Columns:"), NumberPrompt::Rule::Whole, 0,
                      QT_TR_NOOP("Must be a whole number 0 or greater."), true,
                      NumberPrompt::toSetting(SettingId::NumberOfBufferColumns, false), kMaxTypedLineCount});
}

// ---- Shared bodies ----

bool MainWindow::togglePerTable(const QString& filepath, SettingId setting_id,
                                void (TableView::*setter)(bool, bool))
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    const bool value = table->getFileSettings().getBool(setting_id);
    (table->*setter)(!value, true);
    return true;
}

bool MainWindow::setHeadersFromMainCell(const QString& filepath, bool rows, bool cols)
{
    TableView* table = commandTarget(filepath);
    if (!table || !table->tableModel())
        return false;
    // The main cell in visible rows and columns: everything down to it becomes header.
    const Range main_cell = table->tableModel()->getMainCell();
    if (rows)
        table->setNumberOfHeaderRows(main_cell.row1 + 1, true);
    if (cols)
        table->setNumberOfHeaderCols(main_cell.col1 + 1, true);
    return true;
}

// ---- View/Grid Size ----

bool MainWindow::commandSetSelectedRowHeights(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetSelectedRowHeightsPrompt();
}

bool MainWindow::commandSetSelectedRowHeights()
{
    return commandSetSelectedRowHeights(QString());
}

bool MainWindow::commandSetSelectedColumnWidths(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetSelectedColWidthsPrompt();
}

bool MainWindow::commandSetSelectedColumnWidths()
{
    return commandSetSelectedColumnWidths(QString());
}

bool MainWindow::commandSetDefaultRowHeight()
{
    return onSetDefaultRowHeightPrompt();
}

bool MainWindow::commandSetDefaultColumnWidth()
{
    return onSetDefaultColumnWidthPrompt();
}

bool MainWindow::commandSetMaximumRowHeightForAutoFit(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetMaxRowHeightPrompt();
}

bool MainWindow::commandSetMaximumRowHeightForAutoFit()
{
    return commandSetMaximumRowHeightForAutoFit(QString());
}

bool MainWindow::commandSetMaximumColumnWidthForAutoFit(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetMaxColWidthPrompt();
}

bool MainWindow::commandSetMaximumColumnWidthForAutoFit()
{
    return commandSetMaximumColumnWidthForAutoFit(QString());
}

bool MainWindow::commandToggleAutoFitRowHeight(QString filepath)
{
    return togglePerTable(filepath, SettingId::AutoFitRowHeight, &TableView::setAutoFitRowHeight);
}

bool MainWindow::commandToggleAutoFitRowHeight()
{
    return commandToggleAutoFitRowHeight(QString());
}

bool MainWindow::commandToggleAutoFitColumnWidth(QString filepath)
{
    return togglePerTable(filepath, SettingId::AutoFitColumnWidth, &TableView::setAutoFitColWidth);
}

bool MainWindow::commandToggleAutoFitColumnWidth()
{
    return commandToggleAutoFitColumnWidth(QString());
}

// ---- View/Headers ----

bool MainWindow::commandSetHeaderRowsToSelectedRow(QString filepath)
{
    return setHeadersFromMainCell(filepath, true, false);
}

bool MainWindow::commandSetHeaderRowsToSelectedRow()
{
    return commandSetHeaderRowsToSelectedRow(QString());
}

bool MainWindow::commandSetHeaderColumnsToSelectedColumn(QString filepath)
{
    return setHeadersFromMainCell(filepath, false, true);
}

bool MainWindow::commandSetHeaderColumnsToSelectedColumn()
{
    return commandSetHeaderColumnsToSelectedColumn(QString());
}

bool MainWindow::commandSetHeadersToSelectedCell(QString filepath)
{
    return setHeadersFromMainCell(filepath, true, true);
}

bool MainWindow::commandSetHeadersToSelectedCell()
{
    return commandSetHeadersToSelectedCell(QString());
}

bool MainWindow::commandRemoveHeaderRows(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->setNumberOfHeaderRows(0, true);
    return true;
}

bool MainWindow::commandRemoveHeaderRows()
{
    return commandRemoveHeaderRows(QString());
}

bool MainWindow::commandRemoveHeaderColumns(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->setNumberOfHeaderCols(0, true);
    return true;
}

bool MainWindow::commandRemoveHeaderColumns()
{
    return commandRemoveHeaderColumns(QString());
}

bool MainWindow::commandRemoveAllHeaders(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->setNumberOfHeaderRows(0, true);
    table->setNumberOfHeaderCols(0, true);
    return true;
}

bool MainWindow::commandRemoveAllHeaders()
{
    return commandRemoveAllHeaders(QString());
}

bool MainWindow::commandSetNumberOfHeaderRows(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetNumberOfHeaderRowsPrompt();
}

bool MainWindow::commandSetNumberOfHeaderRows()
{
    return commandSetNumberOfHeaderRows(QString());
}

bool MainWindow::commandSetNumberOfHeaderColumns(QString filepath)
{
    if (!commandTarget(filepath))
        return false;
    return onSetNumberOfHeaderColsPrompt();
}

bool MainWindow::commandSetNumberOfHeaderColumns()
{
    return commandSetNumberOfHeaderColumns(QString());
}

bool MainWindow::commandToggleHighlightHeaderRows(QString filepath)
{
    return togglePerTable(filepath, SettingId::HighlightHeaderRows, &TableView::setHighlightHeaderRows);
}

bool MainWindow::commandToggleHighlightHeaderRows()
{
    return commandToggleHighlightHeaderRows(QString());
}

bool MainWindow::commandToggleHighlightHeaderColumns(QString filepath)
{
    return togglePerTable(filepath, SettingId::HighlightHeaderColumns, &TableView::setHighlightHeaderCols);
}

bool MainWindow::commandToggleHighlightHeaderColumns()
{
    return commandToggleHighlightHeaderColumns(QString());
}

bool MainWindow::commandToggleFreezeHeaderRows(QString filepath)
{
    return togglePerTable(filepath, SettingId::FreezeHeaderRows, &TableView::setFreezeHeaderRows);
}

bool MainWindow::commandToggleFreezeHeaderRows()
{
    return commandToggleFreezeHeaderRows(QString());
}

bool MainWindow::commandToggleFreezeHeaderColumns(QString filepath)
{
    return togglePerTable(filepath, SettingId::FreezeHeaderColumns, &TableView::setFreezeHeaderCols);
}

bool MainWindow::commandToggleFreezeHeaderColumns()
{
    return commandToggleFreezeHeaderColumns(QString());
}

bool MainWindow::commandToggleFreezeHeaderRowsAndColumns(QString filepath)
{
    // The path only decides whether the command runs; it works on the table the pane shows.
    TableView* table = commandTarget(filepath) ? currentTable() : nullptr;
    if (!table)
        return false;
    const Settings table_settings = table->getFileSettings();
    const bool freeze = !(table_settings.getBool(SettingId::FreezeHeaderRows) && table_settings.getBool(SettingId::FreezeHeaderColumns));
    table->setFreezeHeaderRows(freeze, true);
    table->setFreezeHeaderCols(freeze, true);
    return true;
}

bool MainWindow::commandToggleFreezeHeaderRowsAndColumns()
{
    return commandToggleFreezeHeaderRowsAndColumns(QString());
}

// ---- View/Table Size ----

bool MainWindow::commandSetMinimumNumberOfTableRows()
{
    return onSetMinNumTableRowsPrompt();
}

bool MainWindow::commandSetMinimumNumberOfTableColumns()
{
    return onSetMinNumTableColsPrompt();
}

bool MainWindow::commandSetNumberOfBufferRows()
{
    return onSetNumBufferRowsPrompt();
}

bool MainWindow::commandSetNumberOfBufferColumns()
{
    return onSetNumBufferColsPrompt();
}
