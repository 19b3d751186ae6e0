#include "data/SearchWalk.h"

#include "core/WorkThreads.h"
#include "data/TableData.h"

namespace {

// About the cells of one task: the hand-over of a task's cells is small beside the work on them.
constexpr std::int64_t kCellsPerTask = 32768;
// At least this many tasks where the rows allow: a few slow cells (a long one, a slow
// expression) still spread over the threads, and progress moves in steps of its own.
constexpr std::int64_t kLeastTasks = 64;

} // namespace

SearchWalk::SearchWalk(const TableData& data, const RangeVector* selection, int cellsPerTask)
{
    if (!data.container())
        return;
    if (selection) {
        m_selection.emplace(data, *selection);
        SelectionCellWalker::Cell first;
        SelectionCellWalker::Cell last;
        if (m_selection->first(&first) && m_selection->last(&last)) {
            m_firstRow = first.row;
            m_endRow = last.row + 1;
            m_cells = m_selection->count();
        }
    } else {
        for (int c = 0; c < data.numRawCols(); ++c)
            if (!data.isColHidden(c))
                m_visibleCols.push_back(c);
        data.getHiddenRows(&m_hiddenRows);
        m_endRow = data.numRawRows();
        m_cells = std::int64_t(m_endRow) * std::int64_t(m_visibleCols.size());
    }
    const std::int64_t rows = m_endRow - m_firstRow;
    if (m_cells <= 0 || rows <= 0)
        return;
    // A size asked for is taken as it is: one as large as the walk makes a single task.
    const std::int64_t perTask = cellsPerTask > 0 ? cellsPerTask : kCellsPerTask;
    const std::int64_t mostRows = cellsPerTask > 0 ? rows : std::max<std::int64_t>(rows / kLeastTasks, 1);
    m_rowsPerTask = std::clamp<std::int64_t>(perTask * rows / m_cells, 1, mostRows);
    m_tasks = int((rows + m_rowsPerTask - 1) / m_rowsPerTask);
    // The in-memory store is read in place by any number of threads. The read-only store's
    // reads go through its file, and a codec's conversions are only reentrant: those tables
    // are read on one thread.
    const bool shared = CellBytesReader(data).readsInPlace()
                        && (data.format().encoding == EncodingType::UTF8 || !data.textCodec());
    m_threads = shared ? workThreadCount(std::size_t(m_tasks), 1) : 0;
}

int SearchWalk::taskFirstRow(int task) const
{
    return m_firstRow + int(std::int64_t(task) * m_rowsPerTask);
}

int SearchWalk::taskEndRow(int task) const
{
    return int(std::min<std::int64_t>(m_endRow, std::int64_t(taskFirstRow(task)) + m_rowsPerTask));
}
