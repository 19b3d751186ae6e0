#pragma once

#include <QUndoCommand>

class TableModel;

// Base of every edit of a table: the flags through which a command tells the pusher whether
// to keep it and whether the user cancelled its last step half-way.
class TableUndoCommand : public QUndoCommand
{
public:
    explicit TableUndoCommand(TableModel* model, QUndoCommand* parent = nullptr) : QUndoCommand(parent), model(model)
    {
    }

    TableModel* model = nullptr;
    // Whether redo and undo put back the selections they stored.
    bool set_selection = true;
    // False when the command would change nothing; it is then dropped instead of pushed.
    bool has_effect = true;
    // Set by a redo (or undo) that the user cancelled; the step is reverted at once.
    bool cancelled = false;
};
