#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/handlers/ViewCommandHost.h"
#include "view/TableView.h"

// The Find commands drive the find and replace bar: the commands search with the texts as they
// stand in the bar's fields, the bar's buttons with the newest entries of its histories. The
// query last used is kept here, so that a step knows whether it starts a new search.

void ViewCommands::findPrompt(TableView&)
{
    m_viewHost.openFindBar(false);
}
void ViewCommands::replacePrompt(TableView&)
{
    m_viewHost.openFindBar(true);
}
void ViewCommands::findNextMatch(TableView& table)
{
    findNextWith(table, m_viewHost.findBarQuery());
}
void ViewCommands::findPrevMatch(TableView& table)
{
    findPrevWith(table, m_viewHost.findBarQuery());
}
void ViewCommands::findAllMatches(TableView& table)
{
    findAllWith(table, m_viewHost.findBarQuery());
}
void ViewCommands::replaceNextMatch(TableView& table)
{
    replaceNextWith(table, m_viewHost.findBarQuery());
}
void ViewCommands::replacePreviousMatch(TableView& table)
{
    replacePrevWith(table, m_viewHost.findBarQuery());
}
void ViewCommands::replaceAllMatches(TableView& table)
{
    replaceAllWith(table, m_viewHost.findBarQuery());
}

void ViewCommands::findNextWith(TableView& table, const FindReplaceQuery& query)
{
    m_findQuery = query;
    stepFind(table, true);
}

void ViewCommands::findPrevWith(TableView& table, const FindReplaceQuery& query)
{
    m_findQuery = query;
    stepFind(table, false);
}

void ViewCommands::replaceNextWith(TableView& table, const FindReplaceQuery& query)
{
    m_findQuery = query;
    stepReplace(table, true);
}

void ViewCommands::replacePrevWith(TableView& table, const FindReplaceQuery& query)
{
    m_findQuery = query;
    stepReplace(table, false);
}

void ViewCommands::replaceAllWith(TableView& table, const FindReplaceQuery& query)
{
    m_findQuery = query;
    table.replaceAll(query);
    m_viewHost.focusPane();
}

void ViewCommands::findAllWith(TableView& table, const FindReplaceQuery& query)
{
    m_findQuery = query;
    m_viewHost.listAllMatches(table, query);
}

void ViewCommands::stepFind(TableView& table, bool forward)
{
    const FindReplaceQuery query = m_findQuery;
    const bool new_search = query.findText != m_lastFindText;
    table.onFindReplaceQueryChanged(query);
    if (forward)
        table.findNext(query, new_search);
    else
        table.findPrev(query, new_search);
    m_lastFindText = query.findText;
    m_viewHost.focusPane();
}

void ViewCommands::stepReplace(TableView& table, bool forward)
{
    const FindReplaceQuery query = m_findQuery;
    const bool changed = query != m_lastReplaceQuery;
    table.onFindReplaceQueryChanged(query);
    if (forward)
        table.replaceNext(query, changed);
    else
        table.replacePrev(query, changed);
    m_lastFindText = query.findText;
    m_lastReplaceQuery = query;
    m_viewHost.focusPane();
}
