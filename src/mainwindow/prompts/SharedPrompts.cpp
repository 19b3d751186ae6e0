/*
 * Builds the shared prompt families and connects them with each other.
 */
#include "mainwindow/prompts/SharedPrompts.h"

#include "mainwindow/hosts/CommandHost.h"

// Members are built in the order the class declares them: m_highlights must precede the families
// that receive it, and m_rowCols must precede m_positions.
SharedPrompts::SharedPrompts(CommandHost& host, const Workspace& workspace, Settings& settings, ViewShell& shell,
                             std::function<bool()> add_filter)
    : m_highlights(host, workspace, shell)
    , m_numbers(host.promptHost(), settings, shell)
    , m_choices(host.promptHost(), settings, shell)
    , m_rowCols(host.promptHost(), m_highlights, workspace)
    , m_positions(host.promptHost(), workspace, m_highlights, m_rowCols)
    , m_filterLists(host.promptHost(), workspace, shell, m_highlights, std::move(add_filter))
{
}
