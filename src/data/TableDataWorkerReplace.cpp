#include "data/TableDataWorker.h"

#include "data/CellBytesReader.h"
#include "data/CellReplacer.h"
#include "data/SearchWalk.h"

#include "core/ShortBytes.h"

#include <algorithm>
#include <cstring>

// The cells a replace all changes, found on several threads: the walk of find all, cut into
// tasks of whole rows that threads do side by side, their cells kept in task order.

namespace {

// Appends a task's cells to its thread's list, each array grown by a stretch at a time and
// written in place: a push or an insert for every short cell would cost more than its bytes.
// The arrays take their true sizes back when the writer ends (or is done).
class ListWriter
{
public:
    // keepStored: the cells' stored bytes are listed too (MatchedCells::storedBytesListed).
    ListWriter(MatchedCells::List& list, bool keepStored)
        : m_list(list),
          m_cells(list.cells),
          m_lengths(list.lengths),
          m_bytes(list.bytes),
          m_newLengths(list.newLengths),
          m_newBytes(list.newBytes),
          m_newLengthsApart(!list.newLengths.empty()),
          m_keepStored(keepStored)
    {
    }
    ~ListWriter() { done(); }
    ListWriter(const ListWriter&) = delete;
    ListWriter& operator=(const ListWriter&) = delete;

    // A cell with its stored bytes, and its new bytes: size of them, which fill(out) writes.
    template <class Fill>
    void add(RawCell cell, std::string_view stored, std::size_t size, const Fill& fill)
    {
        *m_cells.room(m_list.cells, 1) = cell;
        m_cells.at += 1;
        *m_lengths.room(m_list.lengths, 1) = std::uint32_t(stored.size());
        m_lengths.at += 1;
        if (size != stored.size() || m_newLengthsApart) [[unlikely]]
            addNewLength(size);
        if (m_keepStored) {
            moveShortBytes(m_bytes.room(m_list.bytes, stored.size()), stored.data(), stored.size());
            m_bytes.at += stored.size();
        }
        fill(m_newBytes.room(m_list.newBytes, size));
        m_newBytes.at += size;
    }
    // Cuts the arrays to what was written.
    void done()
    {
        m_cells.done(m_list.cells);
        m_lengths.done(m_list.lengths);
        m_bytes.done(m_list.bytes);
        if (m_newLengthsApart)
            m_newLengths.done(m_list.newLengths);
        m_newBytes.done(m_list.newBytes);
    }

private:
    // The new length of the cell added last, once one differs from its cell's length: the
    // lengths so far are copied as the new ones before it (MatchedCells::List::newLengths).
    [[gnu::noinline]] void addNewLength(std::size_t size)
    {
        if (!m_newLengthsApart) {
            const auto cells = std::size_t(m_lengths.at - m_list.lengths.data());
            m_list.newLengths.assign(m_list.lengths.data(), m_list.lengths.data() + cells - 1);
            m_newLengths = Cursor<std::uint32_t>(m_list.newLengths);
            m_newLengthsApart = true;
        }
        *m_newLengths.room(m_list.newLengths, 1) = std::uint32_t(size);
        m_newLengths.at += 1;
    }

    // Where an array's next items go, and the end of the room growing it made past its items.
    template <class T>
    struct Cursor {
        static constexpr std::size_t kStretch = (std::size_t(1) << 14) / sizeof(T);
        T* at;
        T* end;

        explicit Cursor(ScratchVector<T>& list)
            : at(list.data() + list.size()),
              end(at)
        {
        }
        // Where count more items go.
        T* room(ScratchVector<T>& list, std::size_t count)
        {
            if (count > std::size_t(end - at))
                grow(list, count);
            return at;
        }
        [[gnu::noinline]] void grow(ScratchVector<T>& list, std::size_t count)
        {
            const auto used = std::size_t(at - list.data());
            list.resize(used + std::max(count, kStretch));
            at = list.data() + used;
            end = list.data() + list.size();
        }
        void done(ScratchVector<T>& list)
        {
            const auto used = std::size_t(at - list.data());
            if (list.size() != used)
                list.resize(used);
            at = end = list.data() + used;
        }
    };

    MatchedCells::List& m_list;
    Cursor<RawCell> m_cells;
    Cursor<std::uint32_t> m_lengths;
    Cursor<char> m_bytes;
    Cursor<std::uint32_t> m_newLengths;
    Cursor<char> m_newBytes;
    bool m_newLengthsApart;
    const bool m_keepStored;
};

} // namespace

bool TableDataWorker::collectMatchedCells(MatchedCells* result, const FindReplaceQuery& query,
                                          const RangeVector* selection, int cellsPerTask, const TableData& data)
{
    *result = MatchedCells();
    const SearchWalk walk(data, selection, cellsPerTask);
    if (walk.tasks() == 0)
        return true;
    const CellReplacer matcher(data, query);
    // Each thread appends the cells of its tasks, and their bytes, to lists of its own, so that
    // no task takes fresh memory of its own (the first touch of memory is dear); each task's
    // stretch of those lists keeps its place in the order, and the lists are never joined.
    std::vector<MatchedCells::List> found(static_cast<std::size_t>(std::max(walk.threads(), 1)));
    // A replacement that keeps every cell's length leaves the stored bytes in the table: the
    // first write exchanges them with the new ones, and this search copies one list of bytes,
    // not two. (Cells whose length changes after all have them read from the table instead.)
    const bool keepStored = !matcher.keepsLengths();
    // Room for a thread's share of the cells, taken once: room not filled is never touched
    // (large lists take pages of their own), and a list that grows copies itself into fresh
    // memory. The bytes' room is a guess well above the usual cell.
    constexpr std::size_t kRoomPerCell = 32;
    for (MatchedCells::List& mine : found) {
        const auto share = std::size_t(walk.cells()) / found.size() + 1;
        mine.cells.reserve(share);
        mine.lengths.reserve(share);
        if (keepStored)
            mine.bytes.reserve(share * kRoomPerCell);
        mine.newLengths.reserve(share);
        mine.newBytes.reserve(share * kRoomPerCell);
    }
    std::vector<MatchedCells::Stretch> stretches(static_cast<std::size_t>(walk.tasks()));
    const bool completed = runSearchTasks(walk, [&](int task, int thread, SearchCounter& counter) {
        // The thread's lists are taken out for the task: their headers, written at every cell,
        // would otherwise share cache lines with the other threads' lists.
        MatchedCells::List mine = std::move(found[std::size_t(thread)]);
        MatchedCells::Stretch& stretch = stretches[std::size_t(task)];
        stretch.list = std::size_t(thread);
        stretch.firstCell = mine.cells.size();
        stretch.firstByte = mine.bytes.size();
        stretch.firstNewByte = mine.newBytes.size();
        CellBytesReader reader(data);
        // The replacement is made where the cell is found, once: the step's first redo copies it.
        CellReplacer::Scratch scratch;
        {
            ListWriter writer(mine, keepStored);
            const auto rowCells = [&](int row, const int* cols, const auto& cells, std::size_t count) {
                if (!counter.count(count))
                    return false;
                matcher.forEachMatchingCell(
                    cells, count, scratch,
                    [&](std::size_t k, std::string_view stored, std::size_t size, const auto& fill) {
                        writer.add(RawCell{row, cols ? cols[k] : int(k)}, stored, size, fill);
                    });
                return true;
            };
            const int first = walk.taskFirstRow(task);
            const int end = walk.taskEndRow(task);
            if (matcher.readsPackedRows())
                walk.forEachRow(first, end, reader, rowCells,
                                [&](int row, const PackedCells& cells, std::size_t count) {
                                    return rowCells(row, nullptr, cells, count);
                                });
            else
                walk.forEachRow(first, end, reader, rowCells);
        }
        stretch.lastCell = mine.cells.size();
        stretch.lastByte = mine.bytes.size();
        stretch.lastNewByte = mine.newBytes.size();
        found[std::size_t(thread)] = std::move(mine);
    });
    if (!completed)
        return false;
    result->lists = std::move(found);
    result->withNewBytes = true;
    result->storedBytesListed = keepStored;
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
