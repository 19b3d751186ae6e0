#include "data/TableDataWorker.h"

#include "data/ReadOnlyDataContainer.h"
#include "data/SelectionCellWalker.h"

#include <algorithm>
#include <utility>

// The find and replace engine. Every slot reads the store and TableData without changing
// them; replace all only computes the new texts, which the caller applies.

namespace {

// Reads and decodes cell texts by raw cell in the orientation shown. The in-memory store is
// read cell by cell. The read-only store re-reads the file for every request, so it is read a
// whole row at a time (one stretch of the file per row); only a transposed read-only table,
// whose rows shown are stored columns, falls back to single cells.
class CellTextReader
{
public:
    explicit CellTextReader(const TableData& data)
        : m_container(data.container()),
          m_readOnly(qobject_cast<ReadOnlyDataContainer*>(data.container())),
          m_transposed(data.isTransposed()),
          m_encoding(data.format().encoding),
          m_codec(data.textCodec())
    {
        if (m_readOnly && !m_transposed && m_readOnly->colOrderActive) {
            // getRowData takes stored columns; the columns shown go through the order.
            const int count = m_readOnly->colCount();
            m_fileCols.resize(std::size_t(std::max(count, 0)));
            for (int c = 0; c < count; ++c)
                m_fileCols[std::size_t(c)] = std::size_t(c) < m_readOnly->colOrder.size()
                                                 ? m_readOnly->colOrder[std::size_t(c)]
                                                 : c;
        }
    }

    QString text(int row, int col)
    {
        if (!m_container || row < 0 || col < 0)
            return QString();
        if (!m_readOnly || m_transposed) {
            const CharVec cell = m_transposed ? m_container->getCell(col, row, false)
                                              : m_container->getCell(row, col, false);
            return bytesToString(cell, m_encoding, m_codec);
        }
        if (row != m_row) {
            if (m_fileCols.empty())
                m_readOnly->getRowData(&m_cells, row, false, LineSelection::All, nullptr);
            else
                m_readOnly->getRowData(&m_cells, row, false, LineSelection::Listed, &m_fileCols);
            m_row = row;
        }
        if (std::size_t(col) >= m_cells.size())
            return QString();
        return bytesToString(m_cells[std::size_t(col)], m_encoding, m_codec);
    }

private:
    AbstractDataContainer* m_container;
    ReadOnlyDataContainer* m_readOnly;
    bool m_transposed;
    EncodingType m_encoding;
    QTextCodec* m_codec;
    std::vector<int> m_fileCols;
    std::vector<CharVec> m_cells;
    int m_row = -1;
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

bool TableDataWorker::collectTable(Collect what, FindResultVector* result, const FindReplaceQuery& query,
                                   const TableData& data)
{
    result->clear();
    if (!data.container())
        return true;
    const int rows = data.numRawRows();
    const int cols = data.numRawCols();
    std::vector<int> visibleCols;
    for (int c = 0; c < cols; ++c)
        if (!data.isColHidden(c))
            visibleCols.push_back(c);
    std::vector<int> hiddenRows;
    data.getHiddenRows(&hiddenRows);

    CellTextReader reader(data);
    const std::int64_t total = std::int64_t(rows) * cols;
    std::int64_t visited = 0;
    std::vector<int> positions;
    auto hidden = hiddenRows.cbegin();
    for (int r = 0; r < rows; ++r) {
        while (hidden != hiddenRows.cend() && *hidden < r)
            ++hidden;
        if (hidden != hiddenRows.cend() && *hidden == r)
            continue;
        for (int c : visibleCols) {
            if (!countVisited(&visited, total)) {
                result->clear();
                return false;
            }
            const QString text = reader.text(r, c);
            if (!data.doesTextMatch(query, text, &positions))
                continue;
            FindResult found;
            if (makeResult(data, what == Collect::Replace, query, r, c, text, positions, &found))
                result->push_back(std::move(found));
        }
    }
    return true;
}

bool TableDataWorker::collectSelection(Collect what, FindResultVector* result, const FindReplaceQuery& query,
                                       const RangeVector& selection, const TableData& data)
{
    result->clear();
    if (!data.container())
        return true;
    const SelectionCellWalker walker(data, selection);
    CellTextReader reader(data);
    const std::int64_t total = walker.count();
    std::int64_t visited = 0;
    std::vector<int> positions;
    SelectionCellWalker::Cell cell;
    for (bool more = walker.first(&cell); more; more = walker.next(&cell)) {
        if (!countVisited(&visited, total)) {
            result->clear();
            return false;
        }
        const QString text = reader.text(cell.row, cell.col);
        if (!data.doesTextMatch(query, text, &positions))
            continue;
        FindResult found;
        if (makeResult(data, what == Collect::Replace, query, cell.row, cell.col, text, positions, &found))
            result->push_back(std::move(found));
    }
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
    const bool completed = result && data && collectTable(Collect::Find, result, query, *data);
    emit findAllFinishedSignal(completed);
}

void TableDataWorker::findAllInSelection(FindResultVector* result, FindReplaceQuery query,
                                         RangeVector* selection_raw, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && selection_raw
                           && collectSelection(Collect::Find, result, query, *selection_raw, *data);
    emit findAllFinishedSignal(completed);
}

void TableDataWorker::replaceAll(FindResultVector* result, FindReplaceQuery query, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && collectTable(Collect::Replace, result, query, *data);
    emit replaceAllFinishedSignal(completed);
}

void TableDataWorker::replaceAllInSelection(FindResultVector* result, FindReplaceQuery query,
                                            RangeVector* selection_raw, const TableData* data)
{
    startProgressTimer();
    const bool completed = result && data && selection_raw
                           && collectSelection(Collect::Replace, result, query, *selection_raw, *data);
    emit replaceAllFinishedSignal(completed);
}
