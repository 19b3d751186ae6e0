#pragma once

#include <QString>

#include <utility>

class PromptHighlights;
class PromptHost;
class TableView;
class ViewShell;
class Workspace;

// The navigation prompts: go to a cell (the typed cell lights up), go to a column by its
// header text (the highlighted option's column lights up), go to a file the side bar lists,
// close one opened folder. The cell and column answers act on the workspace's active table.
class NavigationPrompts
{
public:
    NavigationPrompts(PromptHost& host, Workspace& workspace, ViewShell& shell, PromptHighlights& highlights);

    bool askGoToCell();
    bool askGoToColumnByName();
    bool askGoToFile();
    bool askCloseFolder();

    // The answers; false when there is no table to go in (or, for a folder, none was closed).
    bool goToCell(const QString& answer);
    bool goToColumnByName(const QString& answer);
    bool goToFile(const QString& answer);
    bool closeFolder(const QString& answer);

private:
    // The typed cell as a model row and column, -1 where the answer names none.
    std::pair<int, int> modelCellFromAnswer(const TableView& table, const QString& answer) const;

    PromptHost& m_host;
    Workspace& m_workspace;
    ViewShell& m_shell;
    PromptHighlights& m_highlights;
};
