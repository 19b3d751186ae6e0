#pragma once

#include "core/CellBytesBuffer.h"
#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

#include <utility>
#include <vector>

// Removes rows (columns) so that undo puts them back byte for byte: lines of the in-memory store
// are kept as handles to their stored lines (no cell is copied), other lines as their cells'
// stored bytes, all lines in one buffer. Removal is one pass over the data layer and undo one
// merging insert, whatever the number of runs; the stored raw-index lists follow.
class RemoveLinesCommand : public TableUndoCommand
{
public:
    // The given raw lines (ascending); ranges is the selection that undo restores.
    RemoveLinesCommand(Axis axis, TableModel* model, RangeVector ranges, std::vector<int> lines, bool set_selection,
                       QUndoCommand* parent);
    // Every line that the ranges touch (hidden lines inside a range stay).
    RemoveLinesCommand(Axis axis, TableModel* model, RangeVector ranges, bool set_selection, QUndoCommand* parent);
    ~RemoveLinesCommand() override = default;

    void redo() override;
    void undo() override;

    // Whether the lines form fewer than 200 runs (kept for callers that look; the data layer's
    // one-pass removal serves both modes).
    bool blockMode = true;
    std::vector<int> lines;
    std::vector<std::pair<int, int>> blocks;
    // The removed lines as handles where the data layer gives them (then nothing is saved below).
    StoredLineHandles handles;
    bool keptAsHandles = false;
    // Otherwise the removed lines' cells, line after line, savedCellsPerLine each, and the
    // store's line behind each removed line, pointed at again by undo.
    CellBytesBuffer savedCells;
    int savedCellsPerLine = 0;
    std::vector<int> storedLines;
    int removedCount = 0;
    TableModel::LineLists listsBefore;
    TableModel::LineLists listsAfter;
    bool reapplyFilters = false;

protected:
    const Axis m_axis;

private:
    void prepare();
};

class RemoveRowsCommand : public RemoveLinesCommand
{
public:
    RemoveRowsCommand(TableModel* model, RangeVector ranges, std::vector<int> rows, bool set_selection,
                      QUndoCommand* parent = nullptr)
        : RemoveLinesCommand(Axis::Row, model, std::move(ranges), std::move(rows), set_selection, parent)
    {
    }
    RemoveRowsCommand(TableModel* model, RangeVector ranges, bool set_selection, QUndoCommand* parent = nullptr)
        : RemoveLinesCommand(Axis::Row, model, std::move(ranges), set_selection, parent)
    {
    }
};

class RemoveColsCommand : public RemoveLinesCommand
{
public:
    RemoveColsCommand(TableModel* model, RangeVector ranges, std::vector<int> cols, bool set_selection,
                      QUndoCommand* parent = nullptr)
        : RemoveLinesCommand(Axis::Column, model, std::move(ranges), std::move(cols), set_selection, parent)
    {
    }
    RemoveColsCommand(TableModel* model, RangeVector ranges, bool set_selection, QUndoCommand* parent = nullptr)
        : RemoveLinesCommand(Axis::Column, model, std::move(ranges), set_selection, parent)
    {
    }
};
