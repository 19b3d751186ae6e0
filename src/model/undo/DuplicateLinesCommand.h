#pragma once

#include "core/CellBytesBuffer.h"
#include "model/undo/InsertLinesCommand.h"

// Inserts count copies of every row (column) that the ranges touch, next to it. The source
// lines are read once, as stored bytes; the copies go in with one pass over the data layer,
// and the stored raw-index lists follow the old lines as for an insertion.
class DuplicateLinesCommand : public InsertLinesCommand
{
public:
    // read_sources false: the subclass reads the source lines itself (newLines is not used).
    DuplicateLinesCommand(Axis axis, TableModel* model, RangeVector ranges, int count, bool before, bool set_selection,
                          QUndoCommand* parent, bool read_sources = true);

    // One buffer per source line, in ascending order.
    std::vector<CellBytesBuffer> sourceLines;

protected:
    std::vector<std::vector<CharVec>> newLines() const override;
    RangeVector redoSelection() const override;
};

class DuplicateRowsCommand : public DuplicateLinesCommand
{
public:
    DuplicateRowsCommand(TableModel* model, RangeVector ranges, int count, bool before, bool set_selection,
                         QUndoCommand* parent = nullptr)
        : DuplicateLinesCommand(Axis::Row, model, std::move(ranges), count, before, set_selection, parent)
    {
    }
};
