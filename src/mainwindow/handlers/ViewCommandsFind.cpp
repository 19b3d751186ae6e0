#include "mainwindow/handlers/ViewCommands.h"

#include "mainwindow/workspace/Workspace.h"
#include "view/PaneView.h"
#include "view/TableView.h"

// The Find commands drive the find and replace bar: the commands search with the texts as they
// stand in the bar's fields, the bar's buttons with the newest entries of its histories. The
// query last used is kept here, so that a step knows whether it starts a new search.

void ViewCommands::showFindBar(TableView&, FindBarForm form)
{
    m_shell.openFindBar(form == FindBarForm::Replace);
}
void ViewCommands::findMatch(TableView& table, FindStep step)
{
    stepFind(table, m_shell.findBarQuery(), step);
}
void ViewCommands::findAllMatches(TableView& table)
{
    findAllWith(table, m_shell.findBarQuery());
}
void ViewCommands::replaceMatch(TableView& table, FindStep step)
{
    stepReplace(table, m_shell.findBarQuery(), step);
}
void ViewCommands::replaceAllMatches(TableView& table)
{
    replaceAllWith(table, m_shell.findBarQuery());
}

void ViewCommands::findNextWith(TableView& table, const FindReplaceQuery& query)
{
    stepFind(table, query, FindStep::Next);
}

void ViewCommands::findPrevWith(TableView& table, const FindReplaceQuery& query)
{
    stepFind(table, query, FindStep::Previous);
}

void ViewCommands::replaceNextWith(TableView& table, const FindReplaceQuery& query)
{
    stepReplace(table, query, FindStep::Next);
}

void ViewCommands::replacePrevWith(TableView& table, const FindReplaceQuery& query)
{
    stepReplace(table, query, FindStep::Previous);
}

void ViewCommands::replaceAllWith(TableView& table, const FindReplaceQuery& query)
{
    m_findQuery = query;
    table.replaceAll(query);
    m_workspace.pane()->setFocus(Qt::OtherFocusReason);
}

void ViewCommands::findAllWith(TableView& table, const FindReplaceQuery& query)
{
    m_findQuery = query;
    m_shell.listAllMatches(table, query);
}

void ViewCommands::stepFind(TableView& table, const FindReplaceQuery& query, FindStep step)
{
    m_findQuery = query;
    const bool new_search = query.findText != m_lastFindText;
    table.onFindReplaceQueryChanged(query);
    if (step == FindStep::Next)
        table.findNext(query, new_search);
    else
        table.findPrev(query, new_search);
    m_lastFindText = query.findText;
    m_workspace.pane()->setFocus(Qt::OtherFocusReason);
}

void ViewCommands::stepReplace(TableView& table, const FindReplaceQuery& query, FindStep step)
{
    m_findQuery = query;
    const bool changed = query != m_lastReplaceQuery;
    table.onFindReplaceQueryChanged(query);
    if (step == FindStep::Next)
        table.replaceNext(query, changed);
    else
        table.replacePrev(query, changed);
    m_lastFindText = query.findText;
    m_lastReplaceQuery = query;
    m_workspace.pane()->setFocus(Qt::OtherFocusReason);
}
