#pragma once

#include "model/undo/DuplicateLinesCommand.h"

// Inserts count copies of every column that the ranges touch, next to it. The source columns
// are read once, at construction, through the data layer (on its worker with a cancellable
// "Duplicating columns..." dialog from 10000 model rows on); redo inserts empty columns in one
// pass and writes the copies into them while they are hidden. A cancelled or failed redo
// leaves the table as it was and the step's undo empty.
class DuplicateColsCommand : public DuplicateLinesCommand
{
public:
    DuplicateColsCommand(TableModel* model, RangeVector ranges, int count, bool before, bool set_selection,
                         QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

    // Each source column (model index before the command) once per copy, ascending.
    std::vector<int> sourceCols;
    // The model column of every copy after redo, in the order of sourceCols.
    std::vector<int> targetCols;
    // The stored bytes of the sourceCols columns, one inner vector per entry.
    std::vector<std::vector<CharVec>> duplicatedData;
    bool useWorker = false;
    // The last redo completed; undo does nothing while it is false.
    bool done = false;

private:
    // Takes out what a redo put in so far and ends it.
    void failRedo(bool inserted);
};
