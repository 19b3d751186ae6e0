/*
 * Runs the find and replace steps on a table and binds the Find commands to them. Both steps hand
 * the current m_findQuery to the table, tell it whether the search is new, and return the focus to
 * the pane. m_lastFindText and m_lastReplaceQuery carry that knowledge from one step to the next.
 */
#include "mainwindow/MainWindow.h"
#include "mainwindow/TableCommandSlot.h"

#include "core/References.h"
#include "model/TableModel.h"
#include "view/PaneView.h"
#include "view/TableView.h"

// The Find commands drive the find and replace bar: the commands' own actions search with the
// texts as they stand in the bar's fields, the bar's buttons with the newest entries of its
// histories (MainWindowPanelPages.cpp).

QUILLGRID_TABLE_COMMAND(commandFindPrompt, openFindBar(table, false))
QUILLGRID_TABLE_COMMAND(commandReplacePrompt, openFindBar(table, true))

void MainWindow::stepFind(TableView* table_view, bool forward)
{
    const FindReplaceQuery query = m_findQuery;
    // Only the text decides here, so changing another part of the query does not count as a new
    // search.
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
    // Replacing compares the whole query, so any difference in it counts as a change.
    const bool changed = query != m_lastReplaceQuery;
    table_view->onFindReplaceQueryChanged(query);
    if (forward)
        table_view->replaceNext(query, changed);
    else
        table_view->replacePrev(query, changed);
    // Recorded for finding too: a find step for the same text after a replace continues instead of
    // starting anew.
    m_lastFindText = query.findText;
    m_lastReplaceQuery = query;
    m_pane->setFocus(Qt::OtherFocusReason);
}

QUILLGRID_TABLE_COMMAND(commandFindNextMatch, findNextWith(table, findBarQuery(true)))
QUILLGRID_TABLE_COMMAND(commandFindPrevMatch, findPrevWith(table, findBarQuery(true)))
QUILLGRID_TABLE_COMMAND(commandReplaceNextMatch, replaceNextWith(table, findBarQuery(true)))
QUILLGRID_TABLE_COMMAND(commandReplacePreviousMatch, replacePrevWith(table, findBarQuery(true)))
QUILLGRID_TABLE_COMMAND(commandReplaceAllMatches, replaceAllWith(table, findBarQuery(true)))
QUILLGRID_TABLE_COMMAND(commandFindAllMatches, findAllWith(table, findBarQuery(true)))
