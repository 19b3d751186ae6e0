#pragma once

#include "core/CellBytesBuffer.h"
#include "core/HugePages.h"
#include "core/Range.h"

#include <QMetaType>

#include <exception>
#include <memory>
#include <vector>

// The direction of a sort. Only Descending is tested for; any other value sorts ascending.
enum class SortType : int {
    Ascending = 0,
    Descending = 1,
};

// Where findDataEdge walks, in the view's orientation (the numbers of the movement codes).
enum class EdgeDirection : int {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};

// Thrown by the row sort's comparator when the user cancelled, and caught by the sort itself.
class SortCanceledException : public std::exception
{
public:
    const char* what() const noexcept override { return "Sort operation cancelled by user"; }
};

// One cell that a find or replace matched. cell is a raw Cell range in the orientation shown;
// its value holds the cell's text (after replacement, for a replace all) and previous_value the
// text before replacement (replace all only). matchIndices are the match positions in the text.
struct FindResult
{
    Range cell;
    std::vector<int> matchIndices;
};

using FindResultVector = std::vector<FindResult>;

// A cell by its raw indices in the orientation shown.
struct RawCell
{
    int row = 0;
    int col = 0;
    bool operator==(const RawCell& other) const = default;
};

// The cells that match a query, in the order find all lists them (the table's rows as shown
// from the top, each left to right, or the cells of a selection in its walk), with the stored
// bytes each held when it was found, in the same order.
struct MatchedCells
{
    HugePageVector<RawCell> cells;
    CellBytesBuffer bytes;
};

// The stored line behind each line across a table at one moment, never changed once taken. The
// undo data of several commands share one list while those lines stay where they are: a
// million rows' list is taken once, not for every command.
using StoredLinesAcross = std::shared_ptr<const HugePageVector<int>>;

// Removed lines kept for undo by reference instead of as copies of their cells: the store's line
// behind each removed line, and the stored line behind each line across at the time of removal
// (the removed lines' cells are found through these).
struct StoredLineHandles
{
    std::vector<int> lines;
    StoredLinesAcross across;
};

// A whole line emptied by pointing it at a new stored line instead of writing each cell: the
// stored line that still holds its cells, and the stored line behind each line across at that
// time (undo finds the cells through these).
struct EmptiedLine
{
    int stored = -1;
    StoredLinesAcross across;
};

Q_DECLARE_METATYPE(SortType)
Q_DECLARE_METATYPE(FindResult)
Q_DECLARE_METATYPE(FindResultVector*)
Q_DECLARE_METATYPE(MatchedCells*)
