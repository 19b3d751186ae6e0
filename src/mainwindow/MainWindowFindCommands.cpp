#include "mainwindow/MainWindow.h"

#include "core/References.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

// The Find commands. The find and replace bar and its results list are not part of the
// window yet: Find and Replace ask for their texts in the launcher and keep them in
// m_findQuery, which the stepping commands search with, and Find All Matches lists its
// results as a prompt whose answer goes to the chosen match.

namespace {

// More results than this are counted in the list's prompt but not listed.
constexpr int kListedFindResults = 1000;

} // namespace

void MainWindow::openFindReplacePrompt(TableView* table_view, bool replace)
{
    addContext(FindReplaceOpen | (replace ? ReplaceOpen : FindOpen), true);
    // "Match Only in Selected Cells" follows the selection at every opening.
    m_findQuery.inSelection = (m_context & EntireLinesSelected) != 0;
    m_findQuery.mode = replace ? 1 : 0;
    table_view->onFindReplaceQueryChanged(m_findQuery);

    QPointer<TableView> table = table_view;
    askText(
        tr("Find:"),
        [this, table, replace](const QString& find_text) {
            m_findQuery.findText = find_text;
            if (!replace) {
                if (table)
                    stepFind(table, true);
                return;
            }
            askText(
                tr("Replace With:"),
                [this, table](const QString& replace_text) {
                    m_findQuery.replaceText = replace_text;
                    if (table)
                        stepReplace(table, true);
                },
                QString(), m_findQuery.replaceText);
        },
        QString(), m_findQuery.findText);
}

bool MainWindow::commandFindPrompt(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    openFindReplacePrompt(table, false);
    return true;
}

bool MainWindow::commandFindPrompt()
{
    return commandFindPrompt(QString());
}

bool MainWindow::commandReplacePrompt(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    openFindReplacePrompt(table, true);
    return true;
}

bool MainWindow::commandReplacePrompt()
{
    return commandReplacePrompt(QString());
}

void MainWindow::stepFind(TableView* table_view, bool forward)
{
    const FindReplaceQuery query = m_findQuery;
    const bool new_search = query.findText != m_lastFindText;
    table_view->onFindReplaceQueryChanged(query);
    if (forward)
        table_view->findNext(query, new_search);
    else
        table_view->findPrev(query, new_search);
    m_lastFindText = query.findText;
    m_pane->setFocus(Qt::OtherFocusReason);
}

void MainWindow::stepReplace(TableView* table_view, bool forward)
{
    const FindReplaceQuery query = m_findQuery;
    const bool changed = query != m_lastReplaceQuery;
    table_view->onFindReplaceQueryChanged(query);
    if (forward)
        table_view->replaceNext(query, changed);
    else
        table_view->replacePrev(query, changed);
    m_lastFindText = query.findText;
    m_lastReplaceQuery = query;
    m_pane->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::commandFindNextMatch(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    stepFind(table, true);
    return true;
}

bool MainWindow::commandFindNextMatch()
{
    return commandFindNextMatch(QString());
}

bool MainWindow::commandFindPrevMatch(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    stepFind(table, false);
    return true;
}

bool MainWindow::commandFindPrevMatch()
{
    return commandFindPrevMatch(QString());
}

bool MainWindow::commandReplaceNextMatch(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    stepReplace(table, true);
    return true;
}

bool MainWindow::commandReplaceNextMatch()
{
    return commandReplaceNextMatch(QString());
}

bool MainWindow::commandReplacePreviousMatch(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    stepReplace(table, false);
    return true;
}

bool MainWindow::commandReplacePreviousMatch()
{
    return commandReplacePreviousMatch(QString());
}

bool MainWindow::commandReplaceAllMatches(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    table->replaceAll(m_findQuery);
    m_pane->setFocus(Qt::OtherFocusReason);
    return true;
}

bool MainWindow::commandReplaceAllMatches()
{
    return commandReplaceAllMatches(QString());
}

bool MainWindow::commandFindAllMatches(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    const FindResultVector results = table->findAll(m_findQuery);
    const TableModel* model = table->tableModel();
    const bool letters = m_settings.getBool(SettingId::RepresentColumnsAsLetters);
    // Each entry names its cell as Go to Cell reads it, so the answer goes there.
    QStringList entries;
    const size_t listed = std::min(results.size(), size_t(kListedFindResults));
    entries.reserve(qsizetype(listed));
    for (size_t i = 0; i < listed; ++i) {
        const Range& header = results[i].cell;
        const Range cell = model->rangeToModel(header);
        const QString reference = letters ? columnNumberToLetters(cell.col1) + QString::number(header.row1)
                                          : QStringLiteral("r%1 c%2").arg(header.row1).arg(header.col1);
        const QString text = model->data(model->index(cell.row1, cell.col1)).toString();
        entries << reference + QStringLiteral(": ") + text.left(200).simplified();
    }
    QPointer<TableView> target = table;
    askChoice(tr("%1 matches found:").arg(results.size()), entries, [this, target](const QString& answer) {
        if (!target || answer.isEmpty())
            return;
        const auto [row, col] = modelCellFromAnswer(target, answer.section(QStringLiteral(": "), 0, 0));
        goToModelCell(target, row, col);
    });
    return true;
}

bool MainWindow::commandFindAllMatches()
{
    return commandFindAllMatches(QString());
}
