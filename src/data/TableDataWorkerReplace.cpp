#include "data/TableDataWorker.h"

#include "core/WorkThreads.h"
#include "data/CellBytesReader.h"
#include "data/CellReplacer.h"
#include "data/SelectionCellWalker.h"

#include <algorithm>
#include <atomic>
#include <optional>

// The cells a replace all changes, found on several threads: the walk of find all, cut into
// tasks of whole rows that threads do side by side, their cells kept in task order.

namespace {

// About the cells of one task: the hand-over of a task's cells is small beside the work on them.
constexpr int kCellsPerTask = 32768;
// At least this many tasks where the rows allow: a few slow cells (a long one, a slow
// expression) still spread over the threads, and progress moves in steps of its own.
constexpr std::int64_t kLeastTasks = 64;

// The walk of find all over the visible cells of the table or of a selection, in the order
// shown, read one span of rows at a time.
class CellWalk
{
public:
    CellWalk(const TableData& data, const RangeVector* selection)
    {
        if (selection) {
            m_selection.emplace(data, *selection);
            SelectionCellWalker::Cell first;
            SelectionCellWalker::Cell last;
            if (m_selection->first(&first) && m_selection->last(&last)) {
                m_firstRow = first.row;
                m_endRow = last.row + 1;
                m_cells = m_selection->count();
            }
            return;
        }
        for (int c = 0; c < data.numRawCols(); ++c)
            if (!data.isColHidden(c))
                m_visibleCols.push_back(c);
        data.getHiddenRows(&m_hiddenRows);
        m_endRow = data.numRawRows();
        m_cells = std::int64_t(m_endRow) * std::int64_t(m_visibleCols.size());
    }

    int firstRow() const { return m_firstRow; }
    int endRow() const { return m_endRow; }
    // The cells of the walk (of the whole table, hidden rows counted).
    std::int64_t cells() const { return m_cells; }

    // Calls visit(row, cols, bytes, count) for the cells of the rows [from, to), in order, until
    // it returns false: the cells (row, cols[k]) hold bytes[k]. A row's cells come together when
    // the reader reads rows, one at a time otherwise; the bytes come through the reader.
    template <class Visit>
    void forEachRow(int from, int to, CellBytesReader& reader, const Visit& visit) const
    {
        if (m_selection) {
            SelectionCellWalker::Cell cell;
            for (bool more = m_selection->firstFrom(from, &cell); more && cell.row < to;
                 more = m_selection->next(&cell)) {
                const std::string_view bytes = reader.bytes(cell.row, cell.col);
                if (!visit(cell.row, &cell.col, &bytes, 1))
                    return;
            }
            return;
        }
        std::vector<std::string_view> row(m_visibleCols.size());
        auto hidden = std::lower_bound(m_hiddenRows.begin(), m_hiddenRows.end(), from);
        for (int r = from; r < to; ++r) {
            while (hidden != m_hiddenRows.end() && *hidden < r)
                ++hidden;
            if (hidden != m_hiddenRows.end() && *hidden == r)
                continue;
            if (reader.readsRows()) {
                reader.rowBytes(r, m_visibleCols, row.data());
                if (!visit(r, m_visibleCols.data(), row.data(), row.size()))
                    return;
                continue;
            }
            for (std::size_t k = 0; k < m_visibleCols.size(); ++k) {
                row[k] = reader.bytes(r, m_visibleCols[k]);
                if (!visit(r, &m_visibleCols[k], &row[k], 1))
                    return;
            }
        }
    }

private:
    std::optional<SelectionCellWalker> m_selection;
    std::vector<int> m_visibleCols;
    std::vector<int> m_hiddenRows;
    int m_firstRow = 0;
    int m_endRow = 0;
    std::int64_t m_cells = 0;
};

} // namespace

bool TableDataWorker::collectMatchedCells(MatchedCells* result, const FindReplaceQuery& query,
                                          const RangeVector* selection, int cellsPerTask, const TableData& data)
{
    *result = MatchedCells();
    if (!data.container())
        return true;
    const CellWalk walk(data, selection);
    const std::int64_t rows = walk.endRow() - walk.firstRow();
    if (walk.cells() <= 0 || rows <= 0)
        return true;
    const CellReplacer matcher(data, query);
    const std::int64_t perTask = cellsPerTask > 0 ? cellsPerTask : kCellsPerTask;
    const std::int64_t rowsPerTask =
        std::clamp<std::int64_t>(perTask * rows / walk.cells(), 1, std::max<std::int64_t>(rows / kLeastTasks, 1));
    const int tasks = int((rows + rowsPerTask - 1) / rowsPerTask);
    // The in-memory store is read in place by any number of threads. The read-only store's
    // reads go through its file, and a codec's conversions are only reentrant: those tables
    // are read here alone.
    const bool shared = CellBytesReader(data).readsInPlace()
                        && (data.format().encoding == EncodingType::UTF8 || !data.textCodec());
    const int threads = shared ? workThreadCount(std::size_t(tasks), 1) : 0;

    // Cells visited by the tasks, told now and then; stop ends them at the next row.
    std::atomic<std::int64_t> visited{0};
    std::atomic<bool> stop{false};
    bool cancelled = false;
    const auto report = [&] {
        const float done = float(double(visited.load(std::memory_order_relaxed)) / double(walk.cells()));
        if (!cancelled && progressTimerElapsed() && !updateProgress(std::min(done, 1.0f))) {
            cancelled = true;
            stop = true;
        }
        return !cancelled;
    };
    // Each thread appends the cells of its tasks, and their bytes, to lists of its own, so that
    // no task takes fresh memory of its own (the first touch of memory is dear); each task's
    // stretch of those lists keeps its place in the order, and the lists are never joined.
    std::vector<MatchedCells::List> found(static_cast<std::size_t>(std::max(threads, 1)));
    // Room for a thread's share of the cells, taken once: room not filled is never touched
    // (large lists take pages of their own), and a list that grows copies itself into fresh
    // memory. The bytes' room is a guess well above the usual cell.
    constexpr std::size_t kRoomPerCell = 32;
    for (MatchedCells::List& mine : found) {
        const auto share = std::size_t(walk.cells()) / found.size() + 1;
        mine.cells.reserve(share);
        mine.lengths.reserve(share);
        mine.bytes.reserve(share * kRoomPerCell);
        mine.newLengths.reserve(share);
        mine.newBytes.reserve(share * kRoomPerCell);
    }
    std::vector<MatchedCells::Stretch> stretches(static_cast<std::size_t>(tasks));
    runTasksWatched(
        tasks, threads,
        [&](int task, int thread) {
            constexpr std::int64_t kTold = 256;
            MatchedCells::List& mine = found[std::size_t(thread)];
            MatchedCells::Stretch& stretch = stretches[std::size_t(task)];
            stretch.list = std::size_t(thread);
            stretch.firstCell = mine.cells.size();
            stretch.firstByte = mine.bytes.size();
            stretch.firstNewByte = mine.newBytes.size();
            CellBytesReader reader(data);
            // The replacement is made where the cell is found, once: the step's first redo
            // copies it.
            CharVec replaced;
            const int from = walk.firstRow() + int(std::int64_t(task) * rowsPerTask);
            const int to = int(std::min<std::int64_t>(walk.endRow(), std::int64_t(from) + rowsPerTask));
            std::int64_t untold = 0;
            walk.forEachRow(from, to, reader,
                            [&](int row, const int* cols, const std::string_view* bytes, std::size_t count) {
                if (stop.load(std::memory_order_relaxed))
                    return false;
                untold += std::int64_t(count);
                if (untold >= kTold) {
                    visited.fetch_add(untold, std::memory_order_relaxed);
                    untold = 0;
                }
                matcher.forEachMatchingCell(bytes, count, &replaced, [&](std::size_t k) {
                    mine.add(RawCell{row, cols[k]}, bytes[k], replaced.view());
                });
                return true;
            });
            visited.fetch_add(untold, std::memory_order_relaxed);
            stretch.lastCell = mine.cells.size();
            stretch.lastByte = mine.bytes.size();
            stretch.lastNewByte = mine.newBytes.size();
        },
        report);
    if (cancelled || isCancelled())
        return false;
    result->lists = std::move(found);
    result->withNewBytes = true;
    for (const MatchedCells::Stretch& stretch : stretches)
        if (stretch.lastCell > stretch.firstCell)
            result->stretches.push_back(stretch);
    return true;
}

void TableDataWorker::matchAllCells(MatchedCells* result, FindReplaceQuery query, RangeVector* selection_raw,
                                    int cells_per_task, const TableData* data)
{
    startProgressTimer();
    const bool completed =
        result && data && collectMatchedCells(result, query, selection_raw, cells_per_task, *data);
    emit replaceAllFinishedSignal(completed);
}
