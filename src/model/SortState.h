#pragma once

#include <QMetaType>

// How the rows (or columns) of a table are ordered: type 0 ascending, 1 descending, 2 none;
// axis 0 rows reordered by a key column, 1 columns reordered by a key row, 3 none; index is
// the raw key line.
struct SortState
{
    int type = 2;
    int axis = 3;
    int index = -1;

    bool operator==(const SortState& other) const
    {
        return type == other.type && axis == other.axis && index == other.index;
    }
    bool operator!=(const SortState& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(SortState)

// The size of the selection for the status bar.
struct RangeSize
{
    int cells = 0;
    int rows = 0;
    int cols = 0;
    int blockHeight = 0;
    int blockWidth = 0;
};

Q_DECLARE_METATYPE(RangeSize)
