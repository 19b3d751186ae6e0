#pragma once

#include "core/CellBytesBuffer.h"
#include "core/HugePages.h"
#include "core/Range.h"

#include <QMetaType>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>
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

// A cell by its raw indices in the orientation shown. Trivial, so that a list's room for cells
// is not written before the cells are.
struct RawCell
{
    int row;
    int col;
    bool operator==(const RawCell& other) const = default;
};

// The cells that match a query, in the order find all lists them (the table's rows as shown
// from the top, each left to right, or the cells of a selection in its walk), with the stored
// bytes each held when it was found (or only their lengths: storedBytesListed), in the same
// order. Threads that search side by side each fill a list of their own; the stretches of those
// lists, one after another, give the order, so that nothing is copied to join them (an undo step
// takes the lists' cells and bytes over as they are).
struct MatchedCells
{
    // Cells, the length of each one's bytes, and those bytes one after another (where listed:
    // storedBytesListed); with new bytes, the same for the bytes each cell's replacement makes.
    // The new lengths are kept only once one differs from its cell's length (newLengthsData).
    // Scratch room: a list that grows is written before it is read, so its new room is not
    // zeroed first.
    struct List
    {
        ScratchVector<RawCell> cells;
        ScratchVector<std::uint32_t> lengths;
        ScratchVector<char> bytes;
        // Empty while every cell's new bytes are as long as its bytes; else one a cell.
        ScratchVector<std::uint32_t> newLengths;
        ScratchVector<char> newBytes;

        // The length of each cell's new bytes.
        const std::uint32_t* newLengthsData() const { return newLengths.empty() ? lengths.data() : newLengths.data(); }
        // Keeps the length of the new bytes of the cell added last.
        void addNewLength(std::uint32_t length)
        {
            if (newLengths.empty()) {
                if (length == lengths.back())
                    return;
                newLengths.assign(lengths.begin(), lengths.end() - 1);
            }
            newLengths.push_back(length);
        }

        void add(RawCell cell, std::string_view stored)
        {
            cells.push_back(cell);
            lengths.push_back(std::uint32_t(stored.size()));
            append(bytes, stored);
        }
        void add(RawCell cell, std::string_view stored, std::string_view replaced)
        {
            add(cell, stored);
            addNewLength(std::uint32_t(replaced.size()));
            append(newBytes, replaced);
        }
        // Appends to one of the byte lists with one copy: an insert into a vector of this
        // allocator would copy byte by byte.
        static void append(ScratchVector<char>& list, std::string_view more)
        {
            if (more.empty())
                return;
            const std::size_t at = list.size();
            list.resize(at + more.size());
            std::memcpy(list.data() + at, more.data(), more.size());
        }
    };
    // The cells [firstCell, lastCell) of a list, whose bytes are its [firstByte, lastByte) and
    // new bytes its [firstNewByte, lastNewByte).
    struct Stretch
    {
        std::size_t list = 0;
        std::size_t firstCell = 0;
        std::size_t lastCell = 0;
        std::size_t firstByte = 0;
        std::size_t lastByte = 0;
        std::size_t firstNewByte = 0;
        std::size_t lastNewByte = 0;
    };
    std::vector<List> lists;
    // In the order of the cells; none is empty.
    std::vector<Stretch> stretches;
    // Every cell comes with its new bytes: the search that found it made them, so that the
    // first write of the replacement copies them instead of replacing again.
    bool withNewBytes = false;
    // The lists hold each cell's stored bytes. A search whose replacements are as long as what
    // they replace leaves them where they are stored (the lists' bytes stay empty; their lengths
    // are kept): the first write of the replacement exchanges them with the new bytes. forEach
    // then visits each cell with no bytes.
    bool storedBytesListed = true;

    std::size_t count() const
    {
        std::size_t cells = 0;
        for (const Stretch& stretch : stretches)
            cells += stretch.lastCell - stretch.firstCell;
        return cells;
    }
    bool empty() const { return stretches.empty(); }
    // Appends a cell after the others (one list), without new bytes.
    void append(RawCell cell, std::string_view stored)
    {
        openStretch().add(cell, stored);
        closeStretch();
    }
    // Appends a cell after the others with its new bytes; every cell must come with them.
    void append(RawCell cell, std::string_view stored, std::string_view replaced)
    {
        withNewBytes = true;
        openStretch().add(cell, stored, replaced);
        closeStretch();
    }
    // Calls visit(cell, bytes) for the cells [begin, end) in order (bytes empty where the lists
    // do not hold them).
    template <class Visit>
    void forEach(std::size_t begin, std::size_t end, const Visit& visit) const
    {
        const bool listed = storedBytesListed;
        std::size_t start = 0;
        for (const Stretch& stretch : stretches) {
            const std::size_t size = stretch.lastCell - stretch.firstCell;
            if (start + size > begin && start < end) {
                const List& list = lists[stretch.list];
                std::size_t k = stretch.firstCell + (std::max(begin, start) - start);
                const std::size_t last = stretch.firstCell + (std::min(end, start + size) - start);
                std::size_t offset = stretch.firstByte;
                for (std::size_t j = stretch.firstCell; j < k; ++j)
                    offset += list.lengths[j];
                for (; k < last; ++k) {
                    const std::size_t length = list.lengths[k];
                    visit(list.cells[k],
                          listed ? std::string_view(list.bytes.data() + offset, length) : std::string_view());
                    offset += length;
                }
            }
            start += size;
            if (start >= end)
                break;
        }
    }

private:
    List& openStretch()
    {
        if (lists.empty())
            lists.emplace_back();
        List& list = lists.front();
        if (stretches.empty() || stretches.back().list != 0 || stretches.back().lastCell != list.cells.size())
            stretches.push_back(Stretch{0, list.cells.size(), list.cells.size(), list.bytes.size(), list.bytes.size(),
                                        list.newBytes.size(), list.newBytes.size()});
        return list;
    }
    void closeStretch()
    {
        const List& list = lists.front();
        stretches.back().lastCell = list.cells.size();
        stretches.back().lastByte = list.bytes.size();
        stretches.back().lastNewByte = list.newBytes.size();
    }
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
