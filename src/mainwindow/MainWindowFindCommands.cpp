#include "mainwindow/MainWindow.h"

#include "core/References.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

// The Find commands drive the find and replace bar: the commands' own actions search with the
// texts as they stand in the bar's fields, the bar's buttons with the newest entries of its
// histories (MainWindowPanelPages.cpp).

bool MainWindow::commandFindPrompt(QString filepath)
{
    TableView* table = commandTarget(filepath);
    if (!table)
        return false;
    openFindBar(table, false);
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
    openFindBar(table, true);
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
    m_findQuery = findBarQuery(true);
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
    m_findQuery = findBarQuery(true);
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
    m_findQuery = findBarQuery(true);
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
    m_findQuery = findBarQuery(true);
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
    replaceAllWith(table, findBarQuery(true));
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
    findAllWith(table, findBarQuery(true));
    return true;
}

bool MainWindow::commandFindAllMatches()
{
    return commandFindAllMatches(QString());
}
