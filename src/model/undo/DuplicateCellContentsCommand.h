#pragma once

#include "model/undo/CellContentsCommand.h"

// Copies every selected cell's text into its neighbour above, below, left or right
// (direction 0 up, 1 down, 2 left, 3 right), as stored bytes; the selection grows by one
// cell that way. Undo writes back the bytes the neighbours held.
class DuplicateCellContentsCommand : public CellContentsCommand
{
public:
    DuplicateCellContentsCommand(TableModel* model, RangeVector ranges, int direction, bool set_selection,
                                 QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

    int direction = 0;
    // The copies (target, source) by model position; each group's end cell, which would be
    // written with its own text, is left out.
    const CellCopyPlan& targets() const { return m_plan; }
};
