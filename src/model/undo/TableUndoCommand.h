#pragma once

#include "core/Range.h"
#include "model/SortState.h"

#include <QUndoCommand>

class TableModel;

// Base of every edit of a table. It keeps what every command's undo needs besides its own
// data: the model's sort states when it was built and the selections that redo and undo set.
// A plain TableUndoCommand is the parent of a group of commands that form one undo step.
class TableUndoCommand : public QUndoCommand
{
public:
    explicit TableUndoCommand(TableModel* model, QUndoCommand* parent = nullptr);
    TableUndoCommand(TableModel* model, RangeVector ranges, bool set_selection, QUndoCommand* parent = nullptr);
    ~TableUndoCommand() override = default;

    void restoreRowSortState();
    void restoreColSortState();
    // Both selections become the given one (model indices).
    void setSelection(RangeVector selection);
    // first: the selection after redo; second: the selection after undo.
    void setSelectionBeforeAndAfter(RangeVector first, RangeVector second);

    TableModel* model = nullptr;
    RangeVector ranges;
    bool set_selection = true;
    // False when the command would change nothing; it is then dropped instead of pushed.
    bool has_effect = true;
    SortState row_sort_state;
    SortState col_sort_state;
    // Lines that a value write appended at the end of the table (redo), removed by undo.
    int rows_added = 0;
    int cols_added = 0;
    RangeVector redo_selection;
    RangeVector undo_selection;
    // Set by a redo (or undo) that the user cancelled; the step is reverted at once.
    bool cancelled = false;
    // Cells the command writes beside those of its ranges (a command over a list of cells
    // keeps no range for each), for the size of the step.
    long long listed_cells = 0;

protected:
    // The shared ends of redo and undo: layout refresh, sort states, find matches, auto-save.
    // size_changed: the command changed the table's extent, which the views are told before the
    // auto-save.
    void redoTail(bool size_changed = false);
    void undoTail();
    // Undo of a value write that grew the table: the appended rows and columns go again.
    void removeAddedLines();
};
