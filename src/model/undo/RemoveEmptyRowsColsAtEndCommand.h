#pragma once

#include "model/undo/TableUndoCommand.h"

// Cuts the empty rows at the bottom and the empty columns at the right end. They held no
// text, so undo inserts empty lines and keeps nothing.
class RemoveEmptyRowsColsAtEndCommand : public TableUndoCommand
{
public:
    RemoveEmptyRowsColsAtEndCommand(TableModel* model, RangeVector ranges, bool set_selection,
                                    QUndoCommand* parent = nullptr);
    ~RemoveEmptyRowsColsAtEndCommand() override = default;

    void redo() override;
    void undo() override;

    int numEmptyRows = 0;
    int numEmptyCols = 0;
    int firstEmptyRow = -1;
    int firstEmptyCol = -1;
};
