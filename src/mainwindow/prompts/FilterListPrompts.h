#pragma once

#include "core/QueryRecords.h"
#include "view/OptionData.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

class PromptHighlights;
class PromptHost;
class TableView;
class ViewShell;
class Workspace;

// The filter lists: one option per filter of a table, by location, to edit (with one more that
// adds a filter) or to clear. Options answer with the filter's location text and pattern
// ("Row 3|a|b"), so an answer names its filter by the location shown; moving through the list
// highlights it. The texts and highlights are the shared ones of prompts/PromptHighlights.h, on
// the workspace's active table.
class FilterListPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // add_filter opens the add-filter chain the window's commands last chose (plain or regular
    // expressions): the list's "Add new filter" option goes there.
    FilterListPrompts(PromptHost& host, const Workspace& workspace, ViewShell& shell, PromptHighlights& highlights,
                      std::function<bool()> add_filter);

    // The options of the filters: column filters first by column, then row filters by row.
    std::vector<OptionData> options(std::vector<FilterData> filter_list) const;

    // Each opens on the given table, else on the pane's current one; false without one.
    bool askEdit(TableView* table = nullptr);
    bool askRemove(TableView* table = nullptr);
    // The edit list's answer: the add chain, or the pattern step of the named filter below a
    // breadcrumb that opens the list again. False when the answer names no filter line.
    bool onEditAnswer(const QString& answer);

private:
    // The table's filters as one list step, then the extra options; again shows the step anew.
    bool askList(TableView* table, const QString& prompt, const std::vector<OptionData>& extra,
                 std::function<void(TableView&, const QString&)> on_answer, std::function<void()> again);
    void onRemoveAnswer(TableView& table, const QString& answer);

    PromptHost& m_host;
    const Workspace& m_workspace;
    ViewShell& m_shell;
    PromptHighlights& m_highlights;
    std::function<bool()> m_addFilter;
};
