#include "data/TableDataWorker.h"

#include "data/CellBytesReader.h"
#include "data/CellReplacer.h"
#include "data/SearchWalk.h"

#include <algorithm>
#include <cstring>

// The cells a replace all changes, found on several threads: the walk of find all, cut into
// tasks of whole rows that threads do side by side, their cells kept in task order.

namespace {

// Appends a task's cells to its thread's list, their bytes gathered in buffers of the task's
// own first: an insert into a list for every short cell would cost more than the bytes.
class StagedList
{
public:
    explicit StagedList(MatchedCells::List& list)
        : m_list(list)
    {
    }
    ~StagedList() { flush(); }
    StagedList(const StagedList&) = delete;
    StagedList& operator=(const StagedList&) = delete;

    // A cell with its stored bytes, and its new bytes as write(append) hands them over.
    template <class Write>
    void add(RawCell cell, std::string_view stored, const Write& write)
    {
        m_list.cells.push_back(cell);
        m_list.lengths.push_back(std::uint32_t(stored.size()));
        m_old.append(m_list.bytes, stored);
        std::size_t length = 0;
        write([&](std::string_view piece) {
            m_new.append(m_list.newBytes, piece);
            length += piece.size();
        });
        m_list.newLengths.push_back(std::uint32_t(length));
    }
    // Moves what is gathered into the list.
    void flush()
    {
        m_old.flush(m_list.bytes);
        m_new.flush(m_list.newBytes);
    }

private:
    struct Stage {
        static constexpr std::size_t kRoom = std::size_t(1) << 14;
        char bytes[kRoom];
        std::size_t used = 0;

        void append(HugePageVector<char>& list, std::string_view more)
        {
            if (more.empty())
                return;
            if (more.size() > kRoom - used) {
                flush(list);
                if (more.size() > kRoom) {
                    MatchedCells::List::append(list, more);
                    return;
                }
            }
            std::memcpy(bytes + used, more.data(), more.size());
            used += more.size();
        }
        void flush(HugePageVector<char>& list)
        {
            MatchedCells::List::append(list, std::string_view(bytes, used));
            used = 0;
        }
    };

    MatchedCells::List& m_list;
    Stage m_old;
    Stage m_new;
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
        StagedList staged(mine);
        // The replacement is made where the cell is found, once: the step's first redo copies it.
        CellReplacer::Scratch scratch;
        walk.forEachRow(walk.taskFirstRow(task), walk.taskEndRow(task), reader,
                        [&](int row, const int* cols, const std::string_view* bytes, std::size_t count) {
            if (!counter.count(count))
                return false;
            matcher.forEachMatchingCell(bytes, count, scratch, [&](std::size_t k, const auto& write) {
                staged.add(RawCell{row, cols[k]}, bytes[k], write);
            });
            return true;
        });
        staged.flush();
        stretch.lastCell = mine.cells.size();
        stretch.lastByte = mine.bytes.size();
        stretch.lastNewByte = mine.newBytes.size();
        found[std::size_t(thread)] = std::move(mine);
    });
    if (!completed)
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
