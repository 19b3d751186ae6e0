#pragma once

#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

#include <vector>

// Moves whole rows (columns) among the visible lines: by an offset (relative) or in front of
// a target line (absolute). The lines move in one pass; hidden lines keep their places and
// the stored raw-index lists follow the moved lines.
class MoveLinesCommand : public TableUndoCommand
{
public:
    void redo() override;
    void undo() override;

    TableModel::LineLists listsBefore;
    TableModel::LineLists listsAfter;

protected:
    MoveLinesCommand(Axis axis, bool relative, TableModel* model, RangeVector ranges, int amount, bool set_selection,
                     QUndoCommand* parent);
    // The moved lines (model indices, ascending) and, for each model line, where it goes.
    void plan();

    const Axis m_axis;
    const bool m_relative;
    // The offset of a relative move or the target line of an absolute one.
    int m_amount = 0;
    std::vector<int> m_lines;
    std::vector<int> m_new_position;
    int m_first_moved = 0;

private:
    RangeVector absoluteSelection() const;
    void emitScroll();
};

class MoveRowsRelativeCommand : public MoveLinesCommand
{
public:
    MoveRowsRelativeCommand(TableModel* model, RangeVector ranges, int offset, bool set_selection,
                            QUndoCommand* parent = nullptr)
        : MoveLinesCommand(Axis::Row, true, model, std::move(ranges), offset, set_selection, parent)
    {
    }
    int offset() const { return m_amount; }
};

class MoveColsRelativeCommand : public MoveLinesCommand
{
public:
    MoveColsRelativeCommand(TableModel* model, RangeVector ranges, int offset, bool set_selection,
                            QUndoCommand* parent = nullptr)
        : MoveLinesCommand(Axis::Column, true, model, std::move(ranges), offset, set_selection, parent)
    {
    }
    int offset() const { return m_amount; }
};

class MoveRowsAbsoluteCommand : public MoveLinesCommand
{
public:
    MoveRowsAbsoluteCommand(TableModel* model, RangeVector ranges, int target, bool set_selection,
                            QUndoCommand* parent = nullptr)
        : MoveLinesCommand(Axis::Row, false, model, std::move(ranges), target, set_selection, parent)
    {
    }
    int firstMoved() const { return m_first_moved; }
};

class MoveColsAbsoluteCommand : public MoveLinesCommand
{
public:
    MoveColsAbsoluteCommand(TableModel* model, RangeVector ranges, int target, bool set_selection,
                            QUndoCommand* parent = nullptr)
        : MoveLinesCommand(Axis::Column, false, model, std::move(ranges), target, set_selection, parent)
    {
    }
    int firstMoved() const { return m_first_moved; }
};
