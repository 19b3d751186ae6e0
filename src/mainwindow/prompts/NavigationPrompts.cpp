/*
 * Opens four prompts and carries out their answers. Each ask method fills a PromptChain step with
 * a title, a list of options or instructions, and a callback that opens the same prompt again,
 * then routes the answer to the matching go or close method. The cell and column answers fetch the
 * active table again when they arrive, turn the text into model positions, and then clear
 * highlights, move the selection, enforce the table size and scroll, in that order. File and
 * folder answers are handed to the shell and the workspace.
 */
#include "mainwindow/prompts/NavigationPrompts.h"

#include "core/References.h"
#include "core/TableLimits.h"
#include "document/TableDocument.h"
#include "mainwindow/hosts/ViewShell.h"
#include "mainwindow/workspace/SideBar.h"
#include "mainwindow/workspace/Workspace.h"
#include "mainwindow/prompts/PromptChain.h"
#include "mainwindow/prompts/PromptHighlights.h"
#include "view/TableView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>

NavigationPrompts::NavigationPrompts(PromptHost& host, Workspace& workspace, ViewShell& shell,
                                     PromptHighlights& highlights)
    : m_host(host),
      m_workspace(workspace),
      m_shell(shell),
      m_highlights(highlights)
{
}

bool NavigationPrompts::askGoToCell()
{
    TableView* table = m_workspace.activeTable();
    if (!table)
        return false;
    PromptChain::Step step;
    step.prompt = QCoreApplication::translate("MainWindow", "Go to Cell:");
    step.again = [this] { askGoToCell(); };
    step.description = m_highlights.getCellInputInstructions();
    step.feedback = true;
    // Saved before the prompt opens, while the view still stands where the user left it.
    table->saveScrollPosition();
    return PromptChain::ask(
        m_host, table, step, [this](TableView&, const QString& answer) { goToCell(answer); },
        [this](const QString& text) { m_highlights.highlightRangeFromUserResponse(text); });
}

bool NavigationPrompts::askGoToColumnByName()
{
    TableView* table = m_workspace.activeTable();
    const TableDocument* document = table ? table->document() : nullptr;
    if (!document)
        return false;
    const QStringList labels = document->columnLabels();
    const QStringList names = document->headerRowValues();
    PromptChain::Step step;
    step.prompt = QCoreApplication::translate("MainWindow", "Go to Column:");
    step.again = [this] { askGoToColumnByName(); };
    step.description = QStringLiteral("Type the name of the column:");
    step.feedback = true;
    // Each option's text is also its value, so goToColumnByName gets the whole line back and cuts
    // the label off its front. A column without a header value still gets the separator, as in "C:
    // ", and is cut the same way.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString text = QStringLiteral("%1: %2").arg(labels.at(i), i < names.size() ? names.at(i) : QString());
        step.options.emplace_back(text, QString(), text);
    }
    table->saveScrollPosition();
    // The highlighted option's column lights up while the user moves through the list.
    return PromptChain::ask(
        m_host, table, step, [this](TableView&, const QString& answer) { goToColumnByName(answer); }, {},
        [this](const QString& option) { m_highlights.highlightColFromUserResponse(option); });
}

bool NavigationPrompts::askGoToFile()
{
    PromptChain::Step step;
    step.prompt = QCoreApplication::translate("MainWindow", "Go to File:");
    step.again = [this] { askGoToFile(); };
    QStringList seen;
    for (const QString& path : m_workspace.sideBarFilePaths()) {
        // A path the side bar lists twice is offered once, in the place where it first appeared.
        if (path.isEmpty() || seen.contains(path))
            continue;
        seen << path;
        const QFileInfo info(path);
        // Name and folder are for reading; the full path is the answer, which keeps two files of
        // the same name apart.
        step.options.emplace_back(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), path);
    }
    return PromptChain::ask(m_host, nullptr, step, [this](TableView&, const QString& answer) { goToFile(answer); });
}

bool NavigationPrompts::askCloseFolder()
{
    PromptChain::Step step;
    step.prompt = QCoreApplication::translate("MainWindow", "Close Folder:");
    step.again = [this] { askCloseFolder(); };
    for (const QString& folder : m_workspace.sideBar()->folderPaths())
        step.options.emplace_back(folder, QString(), folder);
    return PromptChain::ask(m_host, nullptr, step, [this](TableView&, const QString& answer) { closeFolder(answer); });
}

// Parses the row and the column independently, so an answer may name just one of them and leave
// the other at -1. Both are -1 when the table has no document.
std::pair<int, int> NavigationPrompts::modelCellFromAnswer(const TableView& table, const QString& answer) const
{
    const TableDocument* document = table.document();
    if (!document)
        return {-1, -1};
    const bool letters = m_host.columnsAsLetters();
    // INT_MIN marks a part the answer did not name; 0 and negative values cannot serve, since
    // header numbers may start at 0 or below.
    int row = INT_MIN;
    int col = INT_MIN;
    parseCellReference(&row, &col, answer.trimmed(), letters, true);
    int model_row = -1;
    int model_col = -1;
    if (row != INT_MIN)
        model_row = document->modelRowFromRawRow(rawFromHeaderIndex(row, table.firstRowIndex()), true);
    // Letters name the visible position; numbers the header number of a raw column.
    if (col != INT_MIN && letters)
        model_col = std::min(col, std::max(0, table.model()->columnCount() - 1));
    else if (col != INT_MIN)
        model_col = document->modelColFromRawCol(rawFromHeaderIndex(col, table.firstColIndex()), true);
    return {model_row, model_col};
}

// An answer that names no cell is not refused: its -1 parts are passed on to moveSelection, and
// the result is still true.
bool NavigationPrompts::goToCell(const QString& answer)
{
    TableView* table = m_workspace.activeTable();
    if (!table)
        return false;
    const auto [row, col] = modelCellFromAnswer(*table, answer);
    table->clearHighlights();
    table->moveSelection(row, col);
    table->enforceTableSize();
    table->scrollToMainCell(true, false);
    return true;
}

bool NavigationPrompts::goToColumnByName(const QString& answer)
{
    TableView* table = m_workspace.activeTable();
    const TableDocument* document = table ? table->document() : nullptr;
    if (!document)
        return false;
    // The label before ": ": letters of the visible position, or the header number.
    const QString label = answer.section(QStringLiteral(": "), 0, 0).trimmed();
    int col = -1;
    if (m_host.columnsAsLetters()) {
        // The label is lowered before the conversion, so "AB" and "ab" name the same column.
        const int letters = columnLettersToNumber(label.toLower());
        if (letters != INT_MIN)
            col = std::min(letters, std::max(0, table->model()->columnCount() - 1));
    } else {
        // The character that is not the decimal sign may group thousands in a header number, and
        // toInt accepts no grouping. With a decimal point, "1,234: Total" is cut to "1,234" and
        // read as 1234.
        const QChar separator = document->numberFormat() == COMMA_DECIMAL ? QLatin1Char('.') : QLatin1Char(',');
        bool ok = false;
        const int number = QString(label).remove(separator).toInt(&ok);
        if (ok)
            col = document->modelColFromRawCol(rawFromHeaderIndex(number, table->firstColIndex()), true);
    }
    // A label that names no column counts as the first raw column.
    if (col < 0)
        col = std::max(0, document->modelColFromRawCol(0, true));
    // Only the column changes; the selection stays in the main cell's row.
    const int row = document->mainCell().row1;
    table->clearHighlights();
    table->moveSelection(row, col);
    table->enforceTableSize();
    table->scrollToCol(col, false, false);
    return true;
}

// True for an empty answer as well, which opens nothing.
bool NavigationPrompts::goToFile(const QString& answer)
{
    // Opening opens only an existing file and activates a table that shows it already.
    if (!answer.isEmpty())
        m_shell.openFile(answer);
    return true;
}

bool NavigationPrompts::closeFolder(const QString& answer)
{
    // A typed path that names no opened folder closes nothing.
    return m_workspace.closeFolder(answer);
}
