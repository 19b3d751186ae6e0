#pragma once

#include <QCoreApplication>
#include <QString>

class PromptHighlights;
class PromptHost;
class RowColPrompts;
class TableView;
class Workspace;

// The cell position prompts: a place in the table, typed as the headers show it, previewed on
// the table while the user types (the block at its destination, an insertion line, the block
// to select) and then handed to one move or select operation of the active table. The Data
// commands' move-to steps (answered by prompts/RowColPrompts.h) and the Selection command's
// select-to step share them. Each is a row: prompt text, description, preview and answer.
class PositionPrompts
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    enum class Id { MoveCellContentsTo, MoveColContentsTo, MoveRowContentsTo, SelectToCell, Count };
    struct Row;
    static const Row& row(Id id);

    // The active table is the workspace's: the prompt opens on it and its answer acts on it.
    PositionPrompts(PromptHost& host, const Workspace& workspace, PromptHighlights& highlights, RowColPrompts& moves);

    // Opens the row's prompt on the active table; false without one.
    bool ask(Id id);
    // The row's answer on the active table; true unless the operation refused it.
    bool answer(Id id, const QString& answer);

private:
    // Selects from the main cell to the typed cell; a missing row or column is the first one.
    static bool selectToCell(TableView* table, const QString& answer);

    PromptHost& m_host;
    const Workspace& m_workspace;
    PromptHighlights& m_highlights;
    RowColPrompts& m_moves;
};
