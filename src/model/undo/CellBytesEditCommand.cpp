#include "model/undo/CellBytesEditCommand.h"

#include "core/IndexLists.h"
#include "core/WorkThreads.h"
#include "data/EditableDataContainer.h"
#include "model/TableModel.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

namespace {

using CellRun = CellBytesEditCommand::CellRun;
using Runs = CellBytesEditCommand::Runs;
using RunSpot = CellBytesEditCommand::RunSpot;

// A thread is worth starting for this many cells: reading, editing or writing one takes tens of
// nanoseconds, starting a thread tens of microseconds.
constexpr std::size_t kLeastCellsPerThread = 16384;

int runLength(const CellRun& run) { return run.count < 0 ? -run.count : run.count; }

// Cell k of a run, as (raw row, raw col).
std::pair<int, int> runCell(const CellRun& run, int k)
{
    return run.count > 0 ? std::pair(run.row + k, run.col) : std::pair(run.row, run.col + k);
}

// Runs written to room taken beforehand, from a given place on: the slices of a list of cells
// fill one list side by side, each from its first position on (a position makes a run at most),
// so that no slice has a list of its own to be copied into the joined one.
class RunSpan
{
public:
    explicit RunSpan(CellRun* first) : m_first(first) {}
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    CellRun& back() { return m_first[m_size - 1]; }
    void push_back(const CellRun& run) { m_first[m_size++] = run; }

private:
    CellRun* m_first;
    std::size_t m_size = 0;
};

// Extends the last run by the cell when it continues it, or starts a run: down a column while
// the run runs down (or is one cell), along a row while it runs along (or is one cell).
template <class RunList>
[[gnu::always_inline]] inline void addCell(RunList& runs, int rawRow, int rawCol)
{
    if (!runs.empty()) {
        CellRun& last = runs.back();
        const int length = runLength(last);
        if (last.count > 0 && rawCol == last.col && rawRow == last.row + length) {
            ++last.count;
            return;
        }
        if ((last.count < 0 || last.count == 1) && rawRow == last.row && rawCol == last.col + length) {
            last.count = -(length + 1);
            return;
        }
    }
    runs.push_back(CellRun{rawRow, rawCol, 1});
}

// Adds the cells of run as addCell would one at a time. After three cells of one line the
// last run runs along that line and ends at the third, whatever it was before; the rest only
// lengthen it.
void addRun(Runs& runs, const CellRun& run)
{
    const int length = runLength(run);
    const int first = std::min(length, 3);
    for (int k = 0; k < first; ++k) {
        const auto [row, col] = runCell(run, k);
        addCell(runs, row, col);
    }
    if (length > first)
        runs.back().count += run.count > 0 ? length - first : -(length - first);
}

// Whether addCell extends the two runs by the same cells from now on: the same last cell, and
// the same ways to go on (down, along, or both for one cell).
bool sameEnd(const CellRun& a, const CellRun& b)
{
    const auto way = [](const CellRun& run) { return run.count == 1 ? 0 : run.count > 0 ? 1 : -1; };
    return way(a) == way(b) && runCell(a, runLength(a) - 1) == runCell(b, runLength(b) - 1);
}

// Appends the runs of the cells that follow those of runs, as one pass over all the cells
// would have made them: the first runs are added again, cell by cell in effect, until the last
// run ends as the added one does; the others are copied.
void joinRuns(Runs& runs, const Runs& next)
{
    for (std::size_t k = 0; k < next.size(); ++k) {
        addRun(runs, next[k]);
        if (sameEnd(runs.back(), next[k])) {
            runs.insert(runs.end(), next.begin() + std::ptrdiff_t(k) + 1, next.end());
            return;
        }
    }
}

// Joins the slices' runs written side by side in runs (slice k's made[k] runs from cuts[k] on)
// as joinRuns joins lists, in place: the gaps close from the front, and runs ends with the
// joined runs. The last run so far and a slice's first runs are joined aside, since they may
// take more room than the runs they come from; the rest only moves forward, never past its
// slice's room (runs are at most the positions before them).
void joinRunsInPlace(Runs& runs, const std::vector<std::size_t>& cuts, const std::vector<std::size_t>& made)
{
    std::size_t end = made.empty() ? 0 : made.front();
    Runs head;
    for (std::size_t part = 1; part < made.size(); ++part) {
        const CellRun* next = runs.data() + cuts[part];
        std::size_t k = 0;
        head.clear();
        if (end > 0) {
            head.push_back(runs[--end]);
            while (k < made[part]) {
                addRun(head, next[k]);
                if (sameEnd(head.back(), next[k++]))
                    break;
            }
        }
        std::memmove(runs.data() + end + head.size(), next + k, (made[part] - k) * sizeof(CellRun));
        std::copy(head.begin(), head.end(), runs.begin() + std::ptrdiff_t(end));
        end += head.size() + made[part] - k;
    }
    runs.resize(end);
}

// Calls each(run, from, to) for the runs that hold cells of [first, last) (counted over all the
// runs), from and to bounding those cells within the run; the walk starts at spot, a spot at or
// before first.
template <typename Each>
void forEachRunPart(const Runs& runs, std::size_t first, std::size_t last, const Each& each, RunSpot spot = RunSpot())
{
    // Read once: cells written in between could alias the list's own fields.
    const CellRun* const data = runs.data();
    const std::size_t count = runs.size();
    std::size_t start = spot.start;
    for (std::size_t r = spot.run; r < count; ++r) {
        const CellRun run = data[r];
        const auto length = std::size_t(runLength(run));
        if (start + length > first && start < last)
            each(run, int(std::max(first, start) - start), int(std::min(last, start + length) - start));
        start += length;
        if (start >= last)
            break;
    }
}

// What each(rawRow, rawCol) for every cell of a run's part [from, to) is, as each(run, from, to).
template <typename Each>
auto eachCellOfPart(const Each& each)
{
    return [&each](const CellRun& run, int from, int to) {
        for (int k = from; k < to; ++k) {
            const auto [row, col] = runCell(run, k);
            each(row, col);
        }
    };
}

// The flags of slices side by side (a flag for each raw column: whether a cell lies in it),
// joined: set where any slice set it.
std::vector<char> joinedColumnFlags(const std::vector<std::vector<char>>& parts, std::size_t columns)
{
    std::vector<char> joined(columns, 0);
    for (const std::vector<char>& flags : parts)
        for (std::size_t col = 0; col < columns; ++col)
            joined[col] |= flags[col];
    return joined;
}

// Takes the bytes a write is given as the cell's bytes. (An object of its own type, so that the
// write of each cell inlines it.)
constexpr auto bytesAsGiven = [](std::string_view given, CharVec&, std::string_view* bytes) {
    *bytes = given;
    return true;
};

// A range's cells as a value write visits them, numbered by position: a row or column range's
// positions are its lines (flagged ones too, visiting nothing), a block's go along each row.
struct RangeCells {
    Range range;
    int rowEnd;
    int colEnd;
    std::size_t positions;
};

RangeCells rangeCells(const TableModel& model, const Range& range)
{
    const bool inModel = range.index_type == IndexModel;
    const int rowEnd = rangeSpanEnd(range.row2, inModel ? model.rowCount() : model.rowCountRaw());
    const int colEnd = rangeSpanEnd(range.col2, inModel ? model.columnCount() : model.columnCountRaw());
    const auto span = [](int from, int to) { return std::size_t(std::max(to - from, 0)); };
    std::size_t positions = 0;
    switch (range.kind) {
    case RangeKind::Cell:
        positions = 1;
        break;
    case RangeKind::Row:
        positions = span(range.col1, colEnd);
        break;
    case RangeKind::Column:
        positions = span(range.row1, rowEnd);
        break;
    case RangeKind::Block:
        positions = span(range.row1, rowEnd) * span(range.col1, colEnd);
        break;
    default:
        break;
    }
    return RangeCells{range, rowEnd, colEnd, positions};
}

// Calls at(row, col) for the positions [from, to) of the range, in the range's own indices.
template <typename At>
void forEachCell(const RangeCells& cells, std::size_t from, std::size_t to, const At& at)
{
    const Range& range = cells.range;
    switch (range.kind) {
    case RangeKind::Cell:
        at(range.row1, range.col1);
        break;
    case RangeKind::Row:
        for (auto c = range.col1 + int(from); c < range.col1 + int(to); ++c)
            if (!containsIndex(range.flagged_cols, c))
                at(range.row1, c);
        break;
    case RangeKind::Column:
        for (auto r = range.row1 + int(from); r < range.row1 + int(to); ++r)
            if (!containsIndex(range.flagged_rows, r))
                at(r, range.col1);
        break;
    case RangeKind::Block: {
        const auto width = std::size_t(cells.colEnd - range.col1);
        int r = range.row1 + int(from / width);
        int c = range.col1 + int(from % width);
        for (std::size_t k = from; k < to; ++k) {
            at(r, c);
            if (++c == cells.colEnd) {
                c = range.col1;
                ++r;
            }
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

CellBytesEditCommand::CellBytesEditCommand(TableModel* model, const RangeVector& selection, CellEdit edit,
                                           EditThreads threads, std::optional<int> parts, QUndoCommand* parent)
    : TableUndoCommand(model, RangeVector(), false, parent)
    , m_edit(std::move(edit))
    , m_threads(threads)
    , m_parts(parts)
{
    set_selection = true;
    setSelection(selection);
}

CellBytesEditCommand::CellBytesEditCommand(TableModel* model, RangeVector ranges_, const RangeVector& selection,
                                           CellEdit edit, EditThreads threads, std::optional<int> parts,
                                           QUndoCommand* parent)
    : CellBytesEditCommand(model, selection, std::move(edit), threads, parts, parent)
{
    std::vector<RangeCells> covered;
    covered.reserve(ranges_.ranges.size());
    std::size_t positions = 0;
    for (const Range& range : ranges_.ranges) {
        covered.push_back(rangeCells(*model, range.index_type == IndexHeader ? model->rangeToModel(range) : range));
        positions += covered.back().positions;
    }
    const TableData& data = model->tableData();
    capture(positions, std::nullopt, true, [&](std::size_t begin, std::size_t end, const auto& read, const auto& at) {
        std::size_t base = 0;
        for (const RangeCells& cells : covered) {
            const std::size_t from = std::max(begin, base);
            const std::size_t to = std::min(end, base + cells.positions);
            if (from < to) {
                const bool inModel = cells.range.index_type == IndexModel;
                forEachCell(cells, from - base, to - base, [&](int row, int col) {
                    const int rawRow = inModel ? data.rawRowFromModelRow(row) : row;
                    const int rawCol = inModel ? data.rawColFromModelCol(col) : col;
                    at(rawRow, rawCol, read(rawRow, rawCol));
                });
            }
            base += cells.positions;
        }
    });
    ranges = model->rangesToModel(std::move(ranges_));
}

CellBytesEditCommand::CellBytesEditCommand(TableModel* model, MatchedCells found, Listed listed,
                                           const RangeVector& selection, CellEdit edit, EditThreads threads,
                                           std::optional<int> parts, QUndoCommand* parent)
    : CellBytesEditCommand(model, selection, std::move(edit), threads, parts, parent)
{
    // The bytes come with the cells, where the list holds them: the store is not read again.
    const bool bytesListed = found.storedBytesListed;
    const auto forEachListed = [&found, bytesListed](std::size_t begin, std::size_t end, const auto& read,
                                                     const auto& at) {
        found.forEach(begin, end, [&](RawCell cell, std::string_view bytes) {
            at(cell.row, cell.col, bytesListed ? bytes : read(cell.row, cell.col));
        });
    };
    const std::size_t positions = found.count();
    // The lines fitted after redo and undo: the columns of the changed cells, and the rows as
    // they come into view (a list of cells can reach every row of a long table).
    std::vector<char> colSeen;
    // When the edit changes every listed cell, as it does the cells its own search found, the
    // list's bytes are kept as they lie instead of being copied, and so are its cells when each
    // is a run of its own. Stored bytes the list left in the table are exchanged with the new
    // ones by the first redo when every cell keeps its length; else they are read now, before
    // anything is written.
    const bool apart = listed == Listed::AllChange && listedCellsApart(found, &colSeen);
    if (apart || capture(positions, listed, false, forEachListed, &colSeen) == positions) {
        const bool exchanges = !bytesListed && exchangesListedBytes(found);
        if (!bytesListed && !exchanges)
            capture(positions, listed, true, forEachListed);
        if (apart)
            adoptListedCells(found);
        adoptListedBytes(std::move(found), exchanges);
    } else {
        capture(positions, listed, true, forEachListed, &colSeen);
    }
    const TableData& data = model->tableData();
    for (std::size_t col = 0; col < colSeen.size(); ++col)
        if (colSeen[col])
            m_fitCols.push_back(data.modelColFromRawCol(int(col), false));
    m_fitLines = true;
    listed_cells = static_cast<long long>(m_old.count());
}

bool CellBytesEditCommand::listedCellsApart(const MatchedCells& found, std::vector<char>* colsSeen) const
{
    const std::size_t positions = found.count();
    const std::size_t colFlags = std::size_t(std::max(model->columnCountRaw(), 0));
    const int slices = partsFor(positions, false);
    std::vector<std::vector<char>> partCols(static_cast<std::size_t>(slices));
    std::vector<char> partApart(static_cast<std::size_t>(slices), 1);
    runParts(slices, [&](int part) {
        const Slice slice = sliceOf(positions, slices, part);
        std::vector<char> mine(colFlags);
        bool apart = true;
        // From the cell before the slice's first, which the first must not continue.
        std::optional<RawCell> previous;
        found.forEach(slice.begin > 0 ? slice.begin - 1 : 0, slice.end, [&](RawCell cell, std::string_view) {
            if (!apart)
                return;
            // As addCell would join them: down a column, or along a row.
            if (previous && ((cell.col == previous->col && cell.row == previous->row + 1) ||
                             (cell.row == previous->row && cell.col == previous->col + 1))) {
                apart = false;
                return;
            }
            previous = cell;
            if (std::size_t(cell.col) < colFlags && !mine[std::size_t(cell.col)])
                mine[std::size_t(cell.col)] = 1;
        });
        partApart[std::size_t(part)] = apart;
        partCols[std::size_t(part)] = std::move(mine);
    });
    if (std::find(partApart.begin(), partApart.end(), 0) != partApart.end())
        return false;
    *colsSeen = joinedColumnFlags(partCols, colFlags);
    return true;
}

void CellBytesEditCommand::adoptListedCells(MatchedCells& found)
{
    m_cellsApart = true;
    Runs().swap(m_runs);
    std::size_t start = 0;
    for (const MatchedCells::Stretch& stretch : found.stretches) {
        const std::size_t count = stretch.lastCell - stretch.firstCell;
        m_apart.push_back(CellStretch{found.lists[stretch.list].cells.data() + stretch.firstCell, count});
        m_apartStarts.push_back(start);
        start += count;
    }
    // Moved, the lists keep their cells where the stretches point.
    for (MatchedCells::List& list : found.lists)
        m_apartLists.push_back(std::move(list.cells));
}

template <typename Each>
void CellBytesEditCommand::forEachChangedPart(std::size_t first, std::size_t last, const Each& each, RunSpot spot) const
{
    if (!m_cellsApart) {
        forEachRunPart(m_runs, first, last, each, spot);
        return;
    }
    // The stretch that holds the first cell (stretches are never empty), then those after it.
    auto s = std::size_t(std::upper_bound(m_apartStarts.begin(), m_apartStarts.end(), first) - m_apartStarts.begin());
    for (s = s > 0 ? s - 1 : 0; s < m_apart.size() && m_apartStarts[s] < last; ++s) {
        const std::size_t base = m_apartStarts[s];
        const CellStretch stretch = m_apart[s];
        const std::size_t to = std::min(last, base + stretch.count) - base;
        for (std::size_t k = std::max(first, base) - base; k < to; ++k)
            each(CellRun{stretch.first[k].row, stretch.first[k].col, 1}, 0, 1);
    }
}

bool CellBytesEditCommand::exchangesListedBytes(const MatchedCells& found) const
{
    if (!found.withNewBytes)
        return false;
    for (const MatchedCells::List& list : found.lists)
        if (!list.newLengths.empty())
            return false;
    const TableData& data = model->tableData();
    const auto* store = qobject_cast<const EditableDataContainer*>(data.container());
    return store && !store->isReadOnly && !data.isLoading();
}

void CellBytesEditCommand::adoptListedBytes(MatchedCells&& found, bool exchanges)
{
    // The runs hold the cells now (or the lists adoptListedCells kept): the list goes at once.
    // The bytes and their lengths are kept where the search wrote them.
    for (MatchedCells::List& list : found.lists)
        decltype(list.cells)().swap(list.cells);
    m_exchangePending = exchanges;
    const bool adoptsOld = found.storedBytesListed || exchanges;
    if (found.storedBytesListed)
        m_old = ChunkedCellBytes();
    ChunkedCellBytes* newBytes = nullptr;
    if (m_exchangePending) {
        newBytes = &m_old;
    } else if (found.withNewBytes) {
        m_new.emplace();
        newBytes = &*m_new;
    }
    for (const MatchedCells::Stretch& stretch : found.stretches) {
        const MatchedCells::List& list = found.lists[stretch.list];
        const std::size_t cells = stretch.lastCell - stretch.firstCell;
        if (found.storedBytesListed)
            m_old.adoptCells(list.bytes.data() + stretch.firstByte, stretch.lastByte - stretch.firstByte,
                             list.lengths.data() + stretch.firstCell, cells);
        if (newBytes)
            newBytes->adoptCells(list.newBytes.data() + stretch.firstNewByte,
                                 stretch.lastNewByte - stretch.firstNewByte, list.newLengthsData() + stretch.firstCell,
                                 cells);
    }
    for (MatchedCells::List& list : found.lists) {
        if (adoptsOld) {
            m_old.adoptBytes(std::move(list.bytes));
            m_old.adoptLengths(std::move(list.lengths));
        }
        if (newBytes) {
            newBytes->adoptBytes(std::move(list.newBytes));
            // The new lengths are the old ones (list.lengths) while none differs.
            if (!list.newLengths.empty())
                newBytes->adoptLengths(std::move(list.newLengths));
            else if (!adoptsOld)
                newBytes->adoptLengths(std::move(list.lengths));
        }
    }
    has_effect = !m_old.empty();
}

template <typename ForEachPosition>
std::size_t CellBytesEditCommand::capture(std::size_t positions, std::optional<Listed> listed, bool keepBytes,
                                          const ForEachPosition& forEachPosition, std::vector<char>* colsSeen)
{
    const bool checks = listed != Listed::AllChange;
    const TableData& data = model->tableData();
    // The bytes are read where they are stored, by any number of threads at once; another store
    // hands out a copy, on one thread.
    const auto* store = qobject_cast<const EditableDataContainer*>(data.container());
    const bool transposed = data.isTransposed();
    const int rawRows = model->rowCountRaw();
    const int rawCols = model->columnCountRaw();
    const int slices = store ? partsFor(positions, checks) : 1;
    // The old bytes go to blocks that never move, so that the cells are read once; their lengths
    // go to one list with room for every position, each slice's from its first position on.
    std::vector<std::size_t> cuts;
    for (int part = 0; part < slices; ++part)
        cuts.push_back(sliceOf(positions, slices, part).begin);
    cuts.push_back(positions);
    std::vector<ChunkedCellBytes::Part> old;
    if (keepBytes)
        old = m_old.parts(cuts);
    // Listed cells are mostly apart, a run each: the slices write their runs to one list with
    // room for a run at every position, side by side, which is then closed up. A range's cells
    // form few runs: each slice grows a list of its own, and those are joined.
    Runs listedRuns;
    if (listed)
        listedRuns.resize(positions);
    std::vector<Runs> runs(static_cast<std::size_t>(slices));
    std::vector<std::size_t> made(static_cast<std::size_t>(slices));
    std::vector<std::size_t> kept(static_cast<std::size_t>(slices));
    const std::size_t colFlags = colsSeen ? std::size_t(std::max(rawCols, 0)) : 0;
    std::vector<std::vector<char>> partCols(static_cast<std::size_t>(slices));
    runParts(slices, [&](int part) {
        const auto at = std::size_t(part);
        std::optional<ChunkedCellBytes::Part> mineOld;
        if (keepBytes)
            mineOld.emplace(std::move(old[at]));
        std::size_t seen = 0;
        std::size_t mineKept = 0;
        // Written only when a flag changes, so that slices whose flags share a cache line do
        // not pass it between them at every cell.
        std::vector<char> mineCols(colFlags);
        CharVec copy;
        const auto stored = [&](int rawRow, int rawCol) -> std::string_view {
            if (!checks && !keepBytes)
                return {}; // only where the cells are is wanted
            if (!store) {
                data.getCellBytesRaw(&copy, rawRow, rawCol);
                return copy.view();
            }
            if (rawRow < 0 || rawCol < 0 || rawRow >= rawRows || rawCol >= rawCols)
                return {};
            return transposed ? store->cellView(rawCol, rawRow) : store->cellView(rawRow, rawCol);
        };
        // The runs are kept on this thread's stack while the cells are read: the slices' own
        // objects lie side by side, and writing them at every cell would pass their cache
        // lines between threads.
        const auto take = [&](auto& mine) {
            forEachPosition(cuts[at], cuts[at + 1], stored, [&](int rawRow, int rawCol, std::string_view bytes) {
                ++seen;
                if (checks && !m_edit(bytes, nullptr))
                    return;
                addCell(mine, rawRow, rawCol);
                ++mineKept;
                if (std::size_t(rawCol) < colFlags && !mineCols[std::size_t(rawCol)])
                    mineCols[std::size_t(rawCol)] = 1;
                if (mineOld)
                    mineOld->append(bytes, seen);
            });
            made[at] = mine.size();
        };
        if (listed) {
            RunSpan mine(listedRuns.data() + cuts[at]);
            take(mine);
        } else {
            Runs mine;
            take(mine);
            runs[at] = std::move(mine);
        }
        kept[at] = mineKept;
        partCols[at] = std::move(mineCols);
        if (mineOld)
            old[at] = std::move(*mineOld);
    });
    if (colsSeen)
        *colsSeen = joinedColumnFlags(partCols, colFlags);
    if (keepBytes)
        m_old.join(std::move(old));
    if (listed) {
        joinRunsInPlace(listedRuns, cuts, made);
        m_runs = std::move(listedRuns);
    } else {
        std::size_t total = 0;
        for (const std::size_t count : made)
            total += count;
        m_runs = std::move(runs.front());
        m_runs.reserve(total);
        for (std::size_t part = 1; part < runs.size(); ++part) {
            joinRuns(m_runs, runs[part]);
            runs[part] = Runs();
        }
    }
    if (m_runs.size() < m_runs.capacity() / 2)
        m_runs.shrink_to_fit();
    std::size_t changed = 0;
    for (const std::size_t count : kept)
        changed += count;
    if (keepBytes) {
        m_old.trim();
        has_effect = !m_old.empty();
    }
    return changed;
}

void CellBytesEditCommand::fitLines()
{
    if (!m_fitLines) {
        model->enforceAutoFitForRanges(ranges);
        return;
    }
    model->enforceAutoFitRowHeightsAll();
    if (!m_fitCols.empty())
        model->enforceAutoFitColWidths(m_fitCols);
}

int CellBytesEditCommand::partsFor(std::size_t items, bool callsEdit) const
{
    if (callsEdit && m_threads == EditThreads::One)
        return 1;
    return m_parts ? std::max(*m_parts, 1) : workThreadCount(items, kLeastCellsPerThread);
}

CellBytesEditCommand::Slices CellBytesEditCommand::slicesFor(int parts, bool transposed) const
{
    const std::size_t cells = m_old.count();
    const auto storedRow = [transposed](int rawRow, int rawCol) { return transposed ? rawCol : rawRow; };
    // A cut inside a run that lies in one stored row moves to the run's end; when the slices'
    // stored rows still meet, there is one slice. The walk to the cuts gives where each slice
    // starts in the runs.
    Slices slices{{0}, {RunSpot()}};
    RunSpot spot;
    // Cells apart from each other (a search's cells, mostly) are a run each: a position is its
    // run, and the walk is not needed.
    const bool singleCells = m_cellsApart || m_runs.size() == cells;
    const auto passRunsBefore = [&](std::size_t at) {
        if (singleCells) {
            spot.run = spot.start = std::min(at, cells);
            return;
        }
        while (spot.run < m_runs.size() && spot.start + std::size_t(runLength(m_runs[spot.run])) <= at)
            spot.start += std::size_t(runLength(m_runs[spot.run++]));
    };
    for (int part = 1; part < parts; ++part) {
        std::size_t cut = std::max(sliceOf(cells, parts, part).begin, slices.cuts.back());
        passRunsBefore(cut);
        if (spot.run < m_runs.size() && cut > spot.start) {
            const CellRun& run = m_runs[spot.run];
            if (runLength(run) > 1 && (run.count < 0) != transposed) {
                cut = spot.start + std::size_t(runLength(run));
                passRunsBefore(cut);
            }
        }
        slices.cuts.push_back(cut);
        slices.spots.push_back(spot);
    }
    slices.cuts.push_back(cells);
    const int count = int(slices.spots.size());
    if (count <= 1)
        return slices;
    // Stored rows grow along a run, so a run's part spans the stored rows of its ends; the
    // slices' spans are found side by side.
    struct Rows {
        int low;
        int high;
    };
    std::vector<Rows> spans(static_cast<std::size_t>(count));
    runParts(count, [&](int part) {
        const auto at = std::size_t(part);
        Rows rows{INT_MAX, INT_MIN};
        forEachChangedPart(
            slices.cuts[at], slices.cuts[at + 1],
            [&](const CellRun& run, int from, int to) {
                const auto [firstRow, firstCol] = runCell(run, from);
                const auto [lastRow, lastCol] = runCell(run, to - 1);
                rows.low = std::min(rows.low, storedRow(firstRow, firstCol));
                rows.high = std::max(rows.high, storedRow(lastRow, lastCol));
            },
            slices.spots[at]);
        spans[at] = rows;
    });
    std::erase_if(spans, [](const Rows& rows) { return rows.low > rows.high; });
    std::sort(spans.begin(), spans.end(), [](const Rows& a, const Rows& b) { return a.low < b.low; });
    for (std::size_t k = 1; k < spans.size(); ++k)
        if (spans[k].low <= spans[k - 1].high)
            return Slices{{0, cells}, {RunSpot()}};
    return slices;
}

const CellBytesEditCommand::Slices& CellBytesEditCommand::slicesOnce(int parts, bool transposed)
{
    if (m_slices.cuts.empty() || parts != m_slicesParts || transposed != m_slicesTransposed) {
        m_slices = slicesFor(parts, transposed);
        m_slicesParts = parts;
        m_slicesTransposed = transposed;
    }
    return m_slices;
}

template <CellBytesEditCommand::Write How, typename BytesOf>
void CellBytesEditCommand::writeCells(const ChunkedCellBytes& source, bool callsEdit, const BytesOf& bytesOf)
{
    TableData& data = model->tableData();
    auto* store = qobject_cast<EditableDataContainer*>(data.container());
    if (store && (store->isReadOnly || data.isLoading()))
        store = nullptr;
    const bool transposed = data.isTransposed();
    const std::size_t cells = m_old.count();
    const Slices& parts = slicesOnce(store ? partsFor(cells, callsEdit) : 1, transposed);
    const std::vector<std::size_t>& cuts = parts.cuts;

    // A cell that takes more room than its row has is written after the slices, on this thread
    // (with, for an exchange, where its old bytes go).
    struct Deferred {
        int rawRow;
        int rawCol;
        CharVec bytes;
        char* exchanged;
    };
    // The bytes of a cell written anew, its old bytes first put where its new ones were.
    const auto writeAnew = [&data](int rawRow, int rawCol, CharVec bytes, char* exchanged) {
        if (How == Write::Exchange) {
            CharVec held;
            data.getCellBytesRaw(&held, rawRow, rawCol);
            // The cell holds what the list says it does: as many bytes as its new ones.
            if (!held.empty())
                std::memcpy(exchanged, held.data(), std::min(held.size(), bytes.size()));
        }
        data.setCellBytesRaw(rawRow, rawCol, std::move(bytes));
    };
    const int slices = int(cuts.size()) - 1;
    const std::vector<RunSpot>& spots = parts.spots;
    std::vector<std::vector<Deferred>> deferred;
    deferred.resize(std::size_t(slices));
    runParts(slices, [&](int part) {
        // Held here: the cells written could alias what the slices share.
        EditableDataContainer* const target = store;
        const bool across = transposed;
        ChunkedCellBytes::Reader old = source.reader();
        old.skip(cuts[std::size_t(part)]);
        CharVec scratch;
        std::string_view bytes;
        std::vector<Deferred>& mine = deferred[std::size_t(part)];
        const auto writeCell =
            [&](int rawRow, int rawCol) {
                if (!bytesOf(old.next(), scratch, &bytes))
                    return;
                // The source's bytes are the command's own (m_old) when they are exchanged.
                char* const exchanged = How == Write::Exchange ? const_cast<char*>(bytes.data()) : nullptr;
                bool written = false;
                if (How == Write::Exchange)
                    written = target && (across ? target->exchangeCellInPlace(rawCol, rawRow, exchanged, bytes.size())
                                                : target->exchangeCellInPlace(rawRow, rawCol, exchanged, bytes.size()));
                else
                    written = target && (across ? target->writeCellInPlace(rawCol, rawRow, bytes)
                                                : target->writeCellInPlace(rawRow, rawCol, bytes));
                if (!written) {
                    if (slices == 1)
                        writeAnew(rawRow, rawCol, CharVec(bytes), exchanged);
                    else
                        mine.push_back(Deferred{rawRow, rawCol, CharVec(bytes), exchanged});
                }
            };
        forEachChangedPart(cuts[std::size_t(part)], cuts[std::size_t(part) + 1], eachCellOfPart(writeCell),
                           spots[std::size_t(part)]);
    });
    for (std::vector<Deferred>& slice : deferred)
        for (Deferred& cell : slice)
            writeAnew(cell.rawRow, cell.rawCol, std::move(cell.bytes), cell.exchanged);
    if (store)
        store->noteCellsWritten();
}

void CellBytesEditCommand::redo()
{
    if (m_exchangePending) {
        // m_old holds the new bytes until they are exchanged with the stored ones.
        writeCells<Write::Exchange>(m_old, false, bytesAsGiven);
        m_exchangePending = false;
    } else if (m_new) {
        // The new bytes are held for the first redo alone: later ones make them again, so that
        // a step on the stack keeps one copy of its cells.
        writeCells<Write::Over>(*m_new, false, bytesAsGiven);
        m_new.reset();
    } else {
        writeCells<Write::Over>(m_old, true, [this](std::string_view old, CharVec& scratch, std::string_view* bytes) {
            if (!m_edit(old, &scratch))
                return false;
            *bytes = scratch.view();
            return true;
        });
    }
    fitLines();
    model->setSelection(redo_selection, true);
    model->refreshLayout();
    redoTail();
}

void CellBytesEditCommand::undo()
{
    writeCells<Write::Over>(m_old, false, bytesAsGiven);
    fitLines();
    model->setSelection(undo_selection.ranges.empty() ? redo_selection : undo_selection, true);
    undoTail();
}
