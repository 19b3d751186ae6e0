#include "data/TableDataWorker.h"

#include "core/WorkThreads.h"
#include "data/AsciiLiteralFinder.h"
#include "data/CellBytesReader.h"
#include "data/SearchWalk.h"
#include "data/SelectionCellWalker.h"
#include "data/TextMatching.h"

#include <algorithm>
#include <atomic>
#include <utility>

// The find and replace engine. Every slot reads the store and TableData without changing
// them; replace all only computes the new texts, which the caller applies.

namespace {

// Reads and decodes cell texts by raw cell in the orientation shown.
class CellTextReader
{
public:
    explicit CellTextReader(const TableData& data)
        : m_bytes(data),
          m_encoding(data.format().encoding),
          m_codec(data.textCodec())
    {
    }

    QString text(int row, int col)
    {
        const std::string_view bytes = m_bytes.bytes(row, col);
        return bytesToString(bytes.data(), qsizetype(bytes.size()), m_encoding, m_codec);
    }

private:
    CellBytesReader m_bytes;
    EncodingType m_encoding;
    QTextCodec* m_codec;
};

Range matchedCell(int rawRow, int rawCol, const QString& text)
{
    Range cell(rawRow, rawCol, IndexRaw);
    cell.value = text;
    return cell;
}

} // namespace

bool TableDataWorker::countVisited(std::int64_t* visited, std::int64_t total)
{
    ++*visited;
    if (!progressTimerElapsed())
        return true;
    return updateProgress(total > 0 ? float(double(*visited) / double(total)) : 1.0f);
}

// ---- Next and previous match over the grid shown ----

bool TableDataWorker::searchTable(Walk walk, Range* result, const FindReplaceQuery& query, const Range& reference,
                                  bool includeCurrent, std::vector<int>* matchIndices, const TableData& data)
{
    *result = Range();
    if (matchIndices)
        matchIndices->clear();
    AbstractDataContainer* container = data.container();
    const int rows = data.numModelRows();
    const int cols = data.numModelCols();
    if (query.findText.isEmpty() || !container || data.numRawRows(true) == 0 || rows <= 0 || cols <= 0)
        return true;

    const bool transposed = data.isTransposed();
    std::vector<int> rawCols(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c)
        rawCols[std::size_t(c)] = data.rawColFromModelCol(c);
    // The last model column of a row shown that holds data (-1: none). Rows shown of a
    // transposed table are stored columns, which keep no length: they count as full.
    auto lastDataCol = [&](int modelRow) {
        if (transposed)
            return cols - 1;
        const int length = container->rowLength(data.rawRowFromModelRow(modelRow));
        return length > 0 ? data.modelColFromRawCol(length - 1, true) : -1;
    };

    int startRow = 0;
    int startCol = 0;
    bool wrap = true;
    bool testStart = includeCurrent;
    if (reference.row1 >= data.numRawRows()) {
        // Past the last row: one pass over the grid without wrapping, its first cell included.
        wrap = false;
        testStart = true;
        startRow = walk == Walk::Forward ? 0 : rows - 1;
        startCol = walk == Walk::Forward ? 0 : lastDataCol(startRow);
    } else if (reference.row1 < 0) {
        startCol = -1; // before the first cell
    } else {
        int rawCol = reference.col1;
        if (!transposed)
            rawCol = std::min(rawCol, container->rowLength(reference.row1) - 1);
        const Range start = data.rawCellToModelCell(Range(reference.row1, rawCol, IndexRaw), true);
        startRow = std::clamp(start.row1, 0, rows - 1);
        startCol = std::min(start.col1, cols - 1);
    }

    CellTextReader reader(data);
    const std::int64_t total = std::int64_t(rows) * cols;
    std::int64_t visited = 0;
    int rawRow = -1;
    int rawRowOf = -1;
    // 1: match, 0: none, -1: cancelled.
    auto visit = [&](int r, int c) {
        if (r != rawRowOf) {
            rawRow = data.rawRowFromModelRow(r);
            rawRowOf = r;
        }
        if (!countVisited(&visited, total))
            return -1;
        const QString text = reader.text(rawRow, rawCols[std::size_t(c)]);
        if (!data.doesTextMatch(query, text, matchIndices))
            return 0;
        *result = matchedCell(rawRow, rawCols[std::size_t(c)], text);
        return 1;
    };
    auto finish = [&](int outcome) {
        if (outcome < 0) {
            *result = Range();
            if (matchIndices)
                matchIndices->clear();
        }
        return outcome >= 0;
    };

    int r = startRow;
    int c = startCol;
    if (testStart && c >= 0 && c < cols) {
        if (const int outcome = visit(r, c))
            return finish(outcome);
    }
    bool wrapped = false;
    if (walk == Walk::Forward) {
        for (;;) {
            if (++c >= cols) {
                c = 0;
                if (++r >= rows) {
                    if (!wrap || wrapped)
                        break;
                    wrapped = true;
                    r = 0;
                }
            }
            if (wrapped && (r > startRow || (r == startRow && c >= startCol)))
                break;
            if (const int outcome = visit(r, c))
                return finish(outcome);
        }
    } else {
        for (;;) {
            if (--c < 0) {
                // To the end of the data of the row before; rows without data are passed.
                bool ended = false;
                while (c < 0) {
                    if (--r < 0) {
                        if (!wrap || wrapped) {
                            ended = true;
                            break;
                        }
                        wrapped = true;
                        r = rows - 1;
                    }
                    c = lastDataCol(r);
                    if (wrapped && (r < startRow || (r == startRow && c <= startCol))) {
                        ended = true;
                        break;
                    }
                }
                if (ended)
                    break;
            }
            if (wrapped && (r < startRow || (r == startRow && c <= startCol)))
                break;
            if (const int outcome = visit(r, c))
                return finish(outcome);
        }
    }
    return true;
}

// ---- Next and previous match in the selection ----

bool TableDataWorker::searchSelection(Walk walk, Range* result, const FindReplaceQuery& query,
                                      const Range& reference, bool includeCurrent, const RangeVector& selection,
                                      std::vector<int>* matchIndices, const TableData& data)
{
    *result = Range();
    if (matchIndices)
        matchIndices->clear();
    if (query.findText.isEmpty() || !data.container() || data.numRawRows(true) == 0)
        return true;
    const SelectionCellWalker walker(data, selection);
    SelectionCellWalker::Cell start{reference.row1, reference.col1};
    if (!walker.contains(start) && !walker.first(&start))
        return true;

    CellTextReader reader(data);
    const std::int64_t total = walker.count();
    std::int64_t visited = 0;
    auto visit = [&](SelectionCellWalker::Cell cell) {
        if (!countVisited(&visited, total)) {
            if (matchIndices)
                matchIndices->clear();
            return -1;
        }
        const QString text = reader.text(cell.row, cell.col);
        if (!data.doesTextMatch(query, text, matchIndices))
            return 0;
        *result = matchedCell(cell.row, cell.col, text);
        return 1;
    };

    SelectionCellWalker::Cell cell = start;
    if (includeCurrent) {
        if (const int outcome = visit(cell))
            return outcome > 0;
    }
    for (;;) {
        const bool moved = walk == Walk::Forward ? walker.next(&cell) : walker.prev(&cell);
        if (!moved && !(walk == Walk::Forward ? walker.first(&cell) : walker.last(&cell)))
            break;
        if (cell == start)
            break;
        if (const int outcome = visit(cell))
            return outcome > 0;
    }
    return true;
}

// ---- Find all and replace all ----

namespace {

// The result entry of one matching cell; false when a replacement cannot be built.
bool makeResult(const TableData& data, bool replace, const FindReplaceQuery& query, int row, int col,
                const QString& text, std::vector<int>& positions, FindResult* out)
{
    Range cell = matchedCell(row, col, text);
    if (replace) {
        cell = data.replaceInText(query, std::move(cell), positions, true);
        if (cell == Range())
            return false;
    }
    out->cell = std::move(cell);
    out->matchIndices = std::move(positions);
    return true;
}

} // namespace

namespace {

// Calls visit(row, col) for every visible cell of the table in the order shown (raw cells in
// the orientation shown), counting each for the progress; false once cancelled.
template <typename Count, typename Visit>
bool walkTable(const TableData& data, Count&& count, Visit&& visit)
{
    const int rows = data.numRawRows();
    const int cols = data.numRawCols();
    std::vector<int> visibleCols;
    for (int c = 0; c < cols; ++c)
        if (!data.isColHidden(c))
            visibleCols.push_back(c);
    std::vector<int> hiddenRows;
    data.getHiddenRows(&hiddenRows);
    const std::int64_t total = std::int64_t(rows) * cols;
    auto hidden = hiddenRows.cbegin();
    for (int r = 0; r < rows; ++r) {
        while (hidden != hiddenRows.cend() && *hidden < r)
            ++hidden;
        if (hidden != hiddenRows.cend() && *hidden == r)
            continue;
        for (int c : visibleCols) {
            if (!count(total))
                return false;
            visit(r, c);
        }
    }
    return true;
}

// The same over the cells of a selection.
template <typename Count, typename Visit>
bool walkSelection(const TableData& data, const RangeVector& selection, Count&& count, Visit&& visit)
{
    const SelectionCellWalker walker(data, selection);
    const std::int64_t total = walker.count();
    SelectionCellWalker::Cell cell;
    for (bool more = walker.first(&cell); more; more = walker.next(&cell)) {
        if (!count(total))
            return false;
        visit(cell.row, cell.col);
    }
    return true;
}

// Decides whether a cell matches a query from its stored bytes, with the same answer and the
// same first match as firstFindMatch gives on the decoded text. A literal query on a
// UTF-8 table is answered on the bytes of cells that are pure ASCII (AsciiLiteralFinder), a row
// of them in one pass; regular expressions, other encodings and cells with other characters are
// decoded and matched as text. The expression is compiled here, once, and nothing changes
// afterwards: threads share one matcher, each with scratch of its own.
class CellMatcher
{
public:
    struct Scratch {
        AsciiLiteralFinder::RowScratch row;
        QByteArray text;
    };

    CellMatcher(const TableData& data, const FindReplaceQuery& query)
        : m_data(data),
          m_query(query),
          m_encoding(data.format().encoding),
          m_codec(data.textCodec()),
          m_utf8(m_encoding == EncodingType::UTF8 || !m_codec),
          m_finder(query, [&data](QChar c) { return data.isWordSeparator(c); })
    {
        if (query.regex)
            m_expression = compileFindExpression(query);
        m_onBytes = m_utf8 && m_finder.usable();
    }

    // Calls found(k, start, length, text) for each of the cells, in order, that matches: its
    // first match's start and length (UTF-16 units) and its text as UTF-8 (valid during the call).
    template <class Found>
    void forEachMatchingCell(const std::string_view* cells, std::size_t count, Scratch& scratch,
                             const Found& found) const
    {
        if (m_onBytes && m_finder.forEachRowMatch(cells, count, true, scratch.row, rowMatch(found)))
            return;
        int start = 0;
        int length = 0;
        std::string_view text;
        for (std::size_t k = 0; k < count; ++k)
            if (match(cells[k], scratch, &start, &length, &text))
                found(k, start, length, text);
    }

    // Whether forEachMatchingCell serves for packed rows: a literal, non-empty find text
    // answered on ASCII bytes.
    bool readsPackedRows() const { return m_onBytes && m_finder.needleSize() > 0; }
    // The same for the count cells of a row whose first cells.count the store keeps packed.
    template <class Found>
    void forEachMatchingCell(const PackedCells& cells, std::size_t count, Scratch& scratch, const Found& found) const
    {
        if (!m_finder.forEachPackedRowMatch(m_onBytes, cells, count, true, scratch.row, rowMatch(found)))
            forEachMatchingCell(scratch.row.views.data(), count, scratch, found);
    }

private:
    // What forEachRowMatch calls for a cell of the row that matches: found with its first match.
    template <class Found>
    auto rowMatch(const Found& found) const
    {
        return [this, &found](std::size_t k, std::string_view bytes, const std::vector<std::size_t>& hits) {
            found(k, int(hits.front()), int(m_finder.needleSize()), bytes);
        };
    }
    bool match(std::string_view bytes, Scratch& scratch, int* start, int* length, std::string_view* text) const
    {
        // The decoded text ends at the first NUL character.
        bool ascii = false;
        bytes = bytesBeforeNul(bytes, &ascii);
        if (m_onBytes && ascii) {
            std::size_t first = 0;
            if (!m_finder.forEachMatch(bytes, [&first](std::size_t at) {
                    first = at;
                    return false;
                }))
                return false;
            *start = int(first);
            *length = int(m_finder.needleSize());
            *text = bytes;
            return true;
        }
        const QString decoded = bytesToString(bytes.data(), qsizetype(bytes.size()), m_encoding, m_codec);
        const auto separator = [this](QChar c) { return m_data.isWordSeparator(c); };
        if (!firstFindMatch(m_query, m_expression, separator, decoded, start, length))
            return false;
        if (m_utf8) {
            *text = bytes;
        } else {
            scratch.text = decoded.toUtf8();
            *text = std::string_view(scratch.text.constData(), std::size_t(scratch.text.size()));
        }
        return true;
    }

    const TableData& m_data;
    const FindReplaceQuery& m_query;
    EncodingType m_encoding;
    QTextCodec* m_codec;
    bool m_utf8;
    AsciiLiteralFinder m_finder;
    QRegularExpression m_expression;
    bool m_onBytes = false;
};

// The most matches reserved for one thread before a search; more grow its array as usual.
constexpr std::int64_t kReservedMatches = std::int64_t(1) << 24;

} // namespace

bool TableDataWorker::collectResults(Collect what, FindResultVector* result, const FindReplaceQuery& query,
                                     const RangeVector* selection, const TableData& data)
{
    result->clear();
    if (!data.container())
        return true;
    CellTextReader reader(data);
    std::int64_t visited = 0;
    std::vector<int> positions;
    const auto count = [&](std::int64_t total) { return countVisited(&visited, total); };
    const auto visit = [&](int r, int c) {
        const QString text = reader.text(r, c);
        if (!data.doesTextMatch(query, text, &positions))
            return;
        FindResult found;
        if (makeResult(data, what == Collect::Replace, query, r, c, text, positions, &found))
            result->push_back(std::move(found));
    };
    const bool completed = selection ? walkSelection(data, *selection, count, visit) : walkTable(data, count, visit);
    if (!completed)
        result->clear();
    return completed;
}

bool TableDataWorker::runSearchTasks(const SearchWalk& walk,
                                     const std::function<void(int, int, SearchCounter&)>& work)
{
    // Cells visited by the tasks, told now and then; stop ends them at the next row.
    std::atomic<std::int64_t> visited{0};
    std::atomic<bool> stop{false};
    bool cancelled = false;
    const std::function<bool()> report = [&] {
        const float done = float(double(visited.load(std::memory_order_relaxed)) / double(walk.cells()));
        if (!cancelled && progressTimerElapsed() && !updateProgress(std::min(done, 1.0f))) {
            cancelled = true;
            stop = true;
        }
        return !cancelled;
    };
    // Without threads of their own the tasks run here, where they poll the progress themselves.
    const std::function<bool()>* poll = walk.threads() > 0 ? nullptr : &report;
    runTasksWatched(
        walk.tasks(), walk.threads(),
        [&](int task, int thread) {
            SearchCounter counter(visited, stop, poll);
            work(task, thread, counter);
        },
        report);
    return !cancelled && !isCancelled();
}

bool TableDataWorker::collectMatches(FindMatches* result, const FindReplaceQuery& query,
                                     const RangeVector* selection, int cellsPerTask, const TableData& data)
{
    result->clear();
    result->setIndexType(IndexRaw);
    const SearchWalk walk(data, selection, cellsPerTask);
    if (walk.tasks() == 0)
        return true;
    const CellMatcher matcher(data, query);
    // Each thread appends the matches of its tasks to a list of its own, so that no task takes
    // fresh memory of its own (the first touch of memory is dear); each task's stretch of those
    // lists keeps its place in the order, and the lists are joined as they are.
    std::vector<FindMatches> found(static_cast<std::size_t>(std::max(walk.threads(), 1)));
    // Room for a match in every cell of a thread's share, taken once: untouched memory costs
    // nothing, and the array does not move while it grows. The texts' room is a guess.
    constexpr std::size_t kTextPerMatch = 16;
    const std::size_t share =
        std::size_t(std::min<std::int64_t>(walk.cells() / std::int64_t(found.size()) + 1, kReservedMatches));
    for (FindMatches& mine : found)
        mine.reserve(share, share * kTextPerMatch);
    std::vector<FindMatches::Stretch> stretches(static_cast<std::size_t>(walk.tasks()));
    const bool completed = runSearchTasks(walk, [&](int task, int thread, SearchCounter& counter) {
        FindMatches& mine = found[std::size_t(thread)];
        FindMatches::Stretch& stretch = stretches[std::size_t(task)];
        stretch.list = std::size_t(thread);
        stretch.first = mine.size();
        CellBytesReader reader(data);
        CellMatcher::Scratch scratch;
        const auto rowCells = [&](int row, const int* cols, const auto& cells, std::size_t count) {
            if (!counter.count(count))
                return false;
            matcher.forEachMatchingCell(cells, count, scratch,
                                        [&](std::size_t k, int start, int length, std::string_view text) {
                                            mine.add(row, cols ? cols[k] : int(k), start, length, text);
                                        });
            return true;
        };
        const int first = walk.taskFirstRow(task);
        const int end = walk.taskEndRow(task);
        if (matcher.readsPackedRows())
            walk.forEachRow(first, end, reader, rowCells, [&](int row, const PackedCells& cells, std::size_t count) {
                return rowCells(row, nullptr, cells, count);
            });
        else
            walk.forEachRow(first, end, reader, rowCells);
        stretch.last = mine.size();
    });
    if (!completed)
        return false;
    *result = FindMatches::joined(std::move(found), stretches);
    result->setIndexType(IndexRaw);
    return true;
}

// ---- Slots ----

void TableDataWorker::findNextMatch(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                                    bool include_current_cell, std::vector<int>* match_indices,
                                    const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data
                           && searchTable(Walk::Forward, result, query, reference_cell_raw, include_current_cell,
                                          match_indices, *data);
    emit findNextMatchFinishedSignal(completed);
}

void TableDataWorker::findNextMatchInSelection(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                                               bool include_current_cell, RangeVector* selection_raw,
                                               std::vector<int>* match_indices, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && selection_raw
                           && searchSelection(Walk::Forward, result, query, reference_cell_raw,
                                              include_current_cell, *selection_raw, match_indices, *data);
    emit findNextMatchFinishedSignal(completed);
}

void TableDataWorker::findPrevMatch(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                                    bool include_current_cell, std::vector<int>* match_indices,
                                    const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data
                           && searchTable(Walk::Backward, result, query, reference_cell_raw, include_current_cell,
                                          match_indices, *data);
    emit findPrevMatchFinishedSignal(completed);
}

void TableDataWorker::findPrevMatchInSelection(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                                               bool include_current_cell, RangeVector* selection_raw,
                                               std::vector<int>* match_indices, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && selection_raw
                           && searchSelection(Walk::Backward, result, query, reference_cell_raw,
                                              include_current_cell, *selection_raw, match_indices, *data);
    emit findPrevMatchFinishedSignal(completed);
}

void TableDataWorker::findAll(FindResultVector* result, FindReplaceQuery query, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && collectResults(Collect::Find, result, query, nullptr, *data);
    emit findAllFinishedSignal(completed);
}

void TableDataWorker::findAllInSelection(FindResultVector* result, FindReplaceQuery query,
                                         RangeVector* selection_raw, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && selection_raw
                           && collectResults(Collect::Find, result, query, selection_raw, *data);
    emit findAllFinishedSignal(completed);
}

void TableDataWorker::findAllMatches(FindMatches* result, FindReplaceQuery query, int cells_per_task,
                                     const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && collectMatches(result, query, nullptr, cells_per_task, *data);
    emit findAllFinishedSignal(completed);
}

void TableDataWorker::findAllMatchesInSelection(FindMatches* result, FindReplaceQuery query,
                                                RangeVector* selection_raw, int cells_per_task,
                                                const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && selection_raw
                           && collectMatches(result, query, selection_raw, cells_per_task, *data);
    emit findAllFinishedSignal(completed);
}

void TableDataWorker::replaceAll(FindResultVector* result, FindReplaceQuery query, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && collectResults(Collect::Replace, result, query, nullptr, *data);
    emit replaceAllFinishedSignal(completed);
}

void TableDataWorker::replaceAllInSelection(FindResultVector* result, FindReplaceQuery query,
                                            RangeVector* selection_raw, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && selection_raw
                           && collectResults(Collect::Replace, result, query, selection_raw, *data);
    emit replaceAllFinishedSignal(completed);
}
