#pragma once

#include "core/Context.h"
#include "core/Range.h"

#include <utility>
#include <variant>
#include <vector>

// Edits of one table that a feature works out from the table's contents and hands to its
// document, which does them in order and undoes them together as one step
// (TableDocument::pushEditStep). Lines and cells are model indices of the table as it is when
// the step is pushed, removed rows raw indices.
struct TableEditStep
{
    // count empty lines before or after every line that the anchor touches.
    struct InsertLines
    {
        Axis axis = Axis::Row;
        Range anchor;
        int count = 0;
        bool before = false;
    };
    // Writes the values the cells carry. read_old: the old cells are read as stored, so that
    // bytes of no character come back on undo; otherwise they were empty (the cells of lines
    // that the step inserts).
    struct SetCells
    {
        RangeVector cells;
        bool read_old = true;
    };
    // Removes the raw rows, ascending and each once.
    struct RemoveRows
    {
        std::vector<int> raw;
    };
    using Edit = std::variant<InsertLines, SetCells, RemoveRows>;

    std::vector<Edit> edits;

    bool empty() const { return edits.empty(); }
    // Each appends one edit, made in its place.
    void insertLines(Axis axis, Range anchor, int count, bool before)
    {
        edits.emplace_back(std::in_place_type<InsertLines>, axis, anchor, count, before);
    }
    void setCells(RangeVector cells, bool read_old)
    {
        edits.emplace_back(std::in_place_type<SetCells>, std::move(cells), read_old);
    }
    void removeRows(std::vector<int> raw) { edits.emplace_back(std::in_place_type<RemoveRows>, std::move(raw)); }
};
