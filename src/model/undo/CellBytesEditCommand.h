#pragma once

#include "core/HugePages.h"
#include "data/TableDataTypes.h"
#include "model/undo/ChunkedCellBytes.h"
#include "model/undo/TableUndoCommand.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// A rewrite of the cells of value ranges, one cell at a time. Only the cells it changes are
// kept, by raw position with their old stored bytes; their new bytes are the edit of the old
// ones, made again at each redo instead of being kept beside them (a whole column's second copy
// would cost as much fresh memory as the first). A search that made the new bytes already hands
// them over for the first redo alone, which copies them and lets them go; or, when every cell
// keeps its length and the search left the old bytes in the table, exchanges them with the old
// bytes, whose copy they then hold. Redo and undo write
// bytes back without going through the model's texts, and a cell the edit leaves alone is
// never written.
//
// Many cells are read, edited and written by several threads, each a consecutive slice of the
// cells; the runs and old bytes the slices collect are joined in order, to what one thread
// would have collected.
class CellBytesEditCommand : public TableUndoCommand
{
public:
    // Sets *out to the new bytes of a cell whose stored bytes are old and returns true, or
    // returns false: the cell stays. With out null, only tells whether the cell changes. The
    // same old bytes must give the same answer and the same new bytes each time. Under
    // EditThreads::Many it is called from several threads at once, so it may only read what
    // it shares (its captures, the codec it converts with) and must keep no state between calls.
    using CellEdit = std::function<bool(std::string_view old, CharVec* out)>;
    enum class EditThreads { One, Many };
    // What a list of cells promises: nothing (the edit tells which cells change), or that the
    // edit changes every listed cell, as it does the cells its own search found; then the edit
    // is not asked again before the first redo.
    enum class Listed { Checked, AllChange };

    // Runs edit over the cells that a value write of the ranges covers (model, raw or header
    // indices; open ends stop at the table's end; a row or column range leaves its flagged
    // lines out). The selection after redo and undo is the given one. Without a changed cell
    // the command has no effect. parts, when given, is the number of slices in place of the
    // one the cells and processors call for (so that a test cuts the cells where it chooses).
    // Under EditThreads::One the edit is called on the calling thread only; undo, which does
    // not call it, may still write on several.
    CellBytesEditCommand(TableModel* model, RangeVector ranges, const RangeVector& selection, CellEdit edit,
                         EditThreads threads = EditThreads::One, std::optional<int> parts = std::nullopt,
                         QUndoCommand* parent = nullptr);
    // The edit of the listed cells alone (raw indices in the orientation shown, each once), as a
    // search found them with the bytes they hold now, which are taken from the list instead of
    // being read again: the cells the edit changes are kept in the order of the list (when it
    // changes them all, with the list's own bytes, and its new bytes, when it has them, for the
    // first redo: they must be what the edit makes). Redo and undo fit the columns of the
    // changed cells, and the rows as they come into view.
    CellBytesEditCommand(TableModel* model, MatchedCells found, Listed listed, const RangeVector& selection,
                         CellEdit edit, EditThreads threads = EditThreads::One,
                         std::optional<int> parts = std::nullopt, QUndoCommand* parent = nullptr);
    ~CellBytesEditCommand() override = default;

    void redo() override;
    void undo() override;

    std::size_t changedCellCount() const { return m_old.count(); }
    // The runs the changed cells form (see CellRun).
    std::size_t runCount() const { return m_cellsApart ? m_old.count() : m_runs.size(); }

    // Changed cells next to each other in raw indices: count cells from (row, col) down the
    // column, or along the row when count is negative. A whole column that changes is one run.
    struct CellRun {
        int row;
        int col;
        int count;
    };
    // Scratch room: the slices of a list fill it before it is read.
    using Runs = ScratchVector<CellRun>;
    // Where a position (counted over all the runs) lies: the run that holds it, and the
    // position that run starts at; a slice of many runs starts at its own run instead of
    // passing over every run before it.
    struct RunSpot {
        std::size_t run = 0;
        std::size_t start = 0;
    };

private:
    // What both forms share: the edit, its threads, and the selection after redo and undo.
    CellBytesEditCommand(TableModel* model, const RangeVector& selection, CellEdit edit, EditThreads threads,
                         std::optional<int> parts, QUndoCommand* parent);
    // Takes the cells forEachPosition(begin, end, read, at) names for the positions [begin, end)
    // (it calls at(rawRow, rawCol, bytes) for each, in order, the bytes from read(rawRow, rawCol)
    // or its own), in slices side by side, and keeps the old bytes and the runs of those the edit
    // changes (the old bytes only with keepBytes); returns how many it changes. listed: a
    // position is one cell of a list; with Listed::AllChange, every one changes. colsSeen, when
    // given, is set to a flag for each raw column: whether a changed cell lies in it.
    template <typename ForEachPosition>
    std::size_t capture(std::size_t positions, std::optional<Listed> listed, bool keepBytes,
                        const ForEachPosition& forEachPosition, std::vector<char>* colsSeen = nullptr);
    // Whether the first redo may exchange the listed cells' new bytes with their stored ones,
    // which the list left in the table: every cell keeps its length, in a store that writes in
    // place.
    bool exchangesListedBytes(const MatchedCells& found) const;
    // Whether no two listed cells one after another make a run (so every cell is a run of its
    // own), checked in slices side by side; then colsSeen gets a flag for each raw column:
    // whether a listed cell lies in it.
    bool listedCellsApart(const MatchedCells& found, std::vector<char>* colsSeen) const;
    // Keeps the listed cells as they lie, each a run of one, in place of runs.
    void adoptListedCells(MatchedCells& found);
    // Calls each(run, from, to) for the runs that hold the changed cells [first, last), from
    // and to bounding those cells within the run, from spot (at or before first) on.
    template <typename Each>
    void forEachChangedPart(std::size_t first, std::size_t last, const Each& each, RunSpot spot) const;
    // Keeps the bytes of every listed cell as the old bytes (unless a capture read them from
    // the table), and its new bytes for the first redo when the list has them, taken over from
    // the list; or, with exchanges, the new bytes in the old bytes' place, for the first redo
    // to exchange with those the list left in the table.
    void adoptListedBytes(MatchedCells&& found, bool exchanges);
    // Fits the lines of the ranges, or the columns of the changed cells and the rows in view.
    void fitLines();
    // The slices for items cells: one for a few cells, or for work that calls the edit under
    // EditThreads::One.
    int partsFor(std::size_t items, bool callsEdit) const;
    // Writes the changed cells' bytes, made by bytesOf from those of source, in the order of
    // the runs (false: the cell stays), in slices side by side where no two slices write to
    // one stored row, on one thread otherwise. callsEdit: bytesOf calls the edit.
    // Write::Exchange: source's bytes are the command's own, and each cell's bytes are
    // exchanged with them instead (both as long).
    enum class Write { Over, Exchange };
    template <Write How, typename BytesOf>
    void writeCells(const ChunkedCellBytes& source, bool callsEdit, const BytesOf& bytesOf);
    // Slices of the changed cells that no two write to one stored row: where each begins, and
    // the last ends (cuts), and the spot each begins at (spots).
    struct Slices {
        std::vector<std::size_t> cuts;
        std::vector<RunSpot> spots;
    };
    // Up to parts slices, found in one pass over the runs to the cuts, and the slices' stored
    // rows side by side.
    Slices slicesFor(int parts, bool transposed) const;
    // slicesFor, made once for each redo and undo that asks the same: the runs never change.
    const Slices& slicesOnce(int parts, bool transposed);

    CellEdit m_edit;
    EditThreads m_threads;
    std::optional<int> m_parts;
    Runs m_runs;
    // Or, for cells that lie apart (m_cellsApart), the search's own lists of them: stretches,
    // and the position each starts at. A run for each would take half as much again.
    struct CellStretch
    {
        const RawCell* first;
        std::size_t count;
    };
    bool m_cellsApart = false;
    std::vector<CellStretch> m_apart;
    std::vector<std::size_t> m_apartStarts;
    std::vector<ScratchVector<RawCell>> m_apartLists;
    // The changed cells' stored bytes before the edit, in the order of the runs; their new bytes
    // while m_exchangePending.
    ChunkedCellBytes m_old;
    bool m_exchangePending = false;
    // Their bytes after it, as the search that found them made them, until the first redo. Its
    // cells' lengths may be those m_old keeps (cells whose new bytes are as long as the old),
    // so it goes before m_old does.
    std::optional<ChunkedCellBytes> m_new;
    // The slices the last write used, and what they were made for.
    Slices m_slices;
    int m_slicesParts = 0;
    bool m_slicesTransposed = false;
    // The model columns of the changed cells, for the cells' form (m_fitLines).
    bool m_fitLines = false;
    std::vector<int> m_fitCols;
};
