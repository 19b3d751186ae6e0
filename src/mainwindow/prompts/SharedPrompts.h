#pragma once

#include "mainwindow/prompts/ChoicePrompts.h"
#include "mainwindow/prompts/FilterListPrompts.h"
#include "mainwindow/prompts/NumberPrompts.h"
#include "mainwindow/prompts/PositionPrompts.h"
#include "mainwindow/prompts/PromptHighlights.h"
#include "mainwindow/prompts/RowColPrompts.h"

#include <functional>

class CommandHost;
class Settings;
class ViewShell;
class Workspace;

// The prompt families that more than one handler opens, built once by the window and handed to
// the handlers: the texts and previews every prompt shares, the number and choice rows, the
// count and place prompts of the rows and columns with the position prompts that answer into
// them, and the filter lists. Each family acts on the table it is given or on the workspace's
// active one.
class SharedPrompts
{
public:
    // add_filter opens the add-filter chain the Data commands last chose (plain or regular
    // expressions): the filter list's "Add new filter" option goes there.
    SharedPrompts(CommandHost& host, const Workspace& workspace, Settings& settings, ViewShell& shell,
                  std::function<bool()> add_filter);
    SharedPrompts(const SharedPrompts&) = delete;
    SharedPrompts& operator=(const SharedPrompts&) = delete;

    PromptHighlights& highlights() { return m_highlights; }
    NumberPrompts& numbers() { return m_numbers; }
    ChoicePrompts& choices() { return m_choices; }
    RowColPrompts& rowCols() { return m_rowCols; }
    PositionPrompts& positions() { return m_positions; }
    FilterListPrompts& filterLists() { return m_filterLists; }

private:
    PromptHighlights m_highlights;
    NumberPrompts m_numbers;
    ChoicePrompts m_choices;
    RowColPrompts m_rowCols;
    PositionPrompts m_positions;
    FilterListPrompts m_filterLists;
};
