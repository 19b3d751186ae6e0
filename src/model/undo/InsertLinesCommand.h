#pragma once

#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

#include <map>
#include <vector>

// Inserts count empty rows (columns) before or after every row (column) that the ranges touch.
// The new lines go in with one pass over the data layer, and the stored raw-index lists
// (hidden lines, filter results, filters and their exempt lists) move with the old lines.
class InsertLinesCommand : public TableUndoCommand
{
public:
    InsertLinesCommand(Axis axis, TableModel* model, RangeVector ranges, int count, bool before, bool set_selection,
                       QUndoCommand* parent);
    ~InsertLinesCommand() override = default;

    void redo() override;
    void undo() override;

    // Model positions in front of which the new lines go, ascending.
    std::vector<int> insertAt;
    // Anchor line (model index before) -> its model index after all insertions.
    std::map<int, int> newPosition;
    int count = 0;
    bool before = true;
    TableModel::LineLists listsBefore;
    TableModel::LineLists listsAfter;

protected:
    // The cells of the new lines, in the order of their raw positions; empty lines here.
    virtual std::vector<std::vector<CharVec>> newLines() const;
    // The selection redo sets.
    virtual RangeVector redoSelection() const;
    // The anchor lines whose new lines lie inside the data (model indices), ascending.
    const std::vector<int>& storedAnchors() const { return m_stored_anchors; }
    // Raw positions of the new lines after redo, ascending (anchor by anchor, count each).
    const std::vector<int>& newRawPositions() const { return m_new_raw; }
    // The ends of redo and undo after the lines went in (came out) of the data layer.
    void finishRedo();
    void finishUndo();

    const Axis m_axis;

private:
    // Raw positions of the new lines after redo, ascending.
    std::vector<int> m_new_raw;
    std::vector<int> m_stored_anchors;
};

class InsertRowsCommand : public InsertLinesCommand
{
public:
    InsertRowsCommand(TableModel* model, RangeVector ranges, int count, bool before, bool set_selection,
                      QUndoCommand* parent = nullptr)
        : InsertLinesCommand(Axis::Row, model, std::move(ranges), count, before, set_selection, parent)
    {
    }
};

class InsertColsCommand : public InsertLinesCommand
{
public:
    InsertColsCommand(TableModel* model, RangeVector ranges, int count, bool before, bool set_selection,
                      QUndoCommand* parent = nullptr)
        : InsertLinesCommand(Axis::Column, model, std::move(ranges), count, before, set_selection, parent)
    {
    }
};
