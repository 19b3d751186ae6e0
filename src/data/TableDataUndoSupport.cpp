// Cell and line operations that undo commands need beyond the ordinary edits.

#include "data/TableData.h"

#include "data/EditableDataContainer.h"

#include <algorithm>
#include <cstring>

bool TableData::setCellBytesRaw(int rawRow, int rawCol, const CharVec& bytes, bool ignoreTranspose)
{
    if (transposed && !ignoreTranspose)
        std::swap(rawRow, rawCol);
    if (!dataContainer || dataContainer->isReadOnly || loading)
        return false;
    if (rawRow < 0 || rawCol < 0 || rawRow >= rawRowCount || rawCol >= rawColCount)
        return false;
    return dataContainer->setCell(rawRow, rawCol, bytes);
}

bool TableData::removeRowsRawAt(const std::vector<int>& rawRows, bool ignoreTranspose)
{
    return removeLinesRawAt(transposed && !ignoreTranspose ? Axis::Column : Axis::Row, rawRows);
}

bool TableData::removeColsRawAt(const std::vector<int>& rawCols, bool ignoreTranspose)
{
    return removeLinesRawAt(transposed && !ignoreTranspose ? Axis::Row : Axis::Column, rawCols);
}

bool TableData::removeLinesRawAt(Axis axis, const std::vector<int>& indexes)
{
    const bool rows = axis == Axis::Row;
    if (!dataContainer || dataContainer->isReadOnly || loading)
        return false;
    const int total = rows ? rawRowCount : rawColCount;
    std::vector<int> removed;
    removed.reserve(indexes.size());
    for (int i : indexes)
        if (i >= 0 && i < total && (removed.empty() || i > removed.back()))
            removed.push_back(i);
    if (removed.empty())
        return true;
    // The kept lines move down over the removed ones in one pass; the tail is then cut off.
    AbstractDataContainer* c = dataContainer;
    int write = removed.front();
    std::size_t k = 0;
    for (int i = removed.front(); i < total; ++i) {
        if (k < removed.size() && removed[k] == i) {
            ++k;
            continue;
        }
        if (rows)
            c->setRowMapEntry(write++, c->physicalRow(i));
        else
            c->setColMapEntry(write++, c->physicalCol(i));
    }
    const int n = int(removed.size());
    rows ? c->removeRows(write, n) : c->removeCols(write, n);

    std::vector<int>& hidden = rows ? hiddenRows : hiddenCols;
    std::vector<int> kept;
    kept.reserve(hidden.size());
    std::size_t r = 0;
    for (int h : hidden) {
        while (r < removed.size() && removed[r] < h)
            ++r;
        if (r < removed.size() && removed[r] == h)
            continue;
        kept.push_back(h - int(r));
    }
    hidden = std::move(kept);
    rawRowCount = c->rowCount();
    rawColCount = c->colCount();
    emitTableSize();
    return true;
}

int TableData::storedLineOf(Axis axis, int rawIndex) const
{
    if (!dataContainer || dataContainer->isReadOnly || loading)
        return -1;
    const bool containerRows = (transposed ? otherAxis(axis) : axis) == Axis::Row;
    const int total = containerRows ? rawRowCount : rawColCount;
    if (rawIndex < 0 || rawIndex >= total)
        return -1;
    return containerRows ? dataContainer->physicalRow(rawIndex) : dataContainer->physicalCol(rawIndex);
}

namespace {

// A cell of the container: read in place from the in-memory store, else copied into scratch.
std::string_view storedCell(AbstractDataContainer* c, EditableDataContainer* editable, int row, int col,
                            CharVec& scratch)
{
    if (editable)
        return editable->cellView(row, col);
    scratch = c->getCell(row, col, false);
    return scratch.view();
}

// Writes a line's saved cells (`saved` of them, from next()) back at `at` where the store holds
// something else: cells past the saved ones are empty, saved cells past the width are passed over.
template <class NextCell>
void writeBackLine(AbstractDataContainer* c, EditableDataContainer* editable, bool containerRows, int at, int across,
                   int saved, NextCell next, CharVec& scratch)
{
    for (int i = 0; i < std::max(across, saved); ++i) {
        const std::string_view cell = i < saved ? next() : std::string_view();
        if (i >= across)
            continue;
        const int row = containerRows ? at : i;
        const int col = containerRows ? i : at;
        if (storedCell(c, editable, row, col, scratch) != cell)
            c->setCell(row, col, CharVec(cell));
    }
}

} // namespace

int TableData::appendLineCells(Axis axis, const std::vector<int>& rawIndexes, CellBytesBuffer& out) const
{
    if (!dataContainer || loading)
        return 0;
    const bool containerRows = (transposed ? otherAxis(axis) : axis) == Axis::Row;
    const int across = std::max(containerRows ? rawColCount : rawRowCount, 0);
    AbstractDataContainer* c = dataContainer;
    auto* editable = qobject_cast<EditableDataContainer*>(c);
    CharVec scratch;
    if (editable) {
        // The in-memory store reads its cells in place: measure first, then copy into one allocation.
        std::size_t bytes = 0;
        for (int line : rawIndexes)
            for (int i = 0; i < across; ++i)
                bytes += (containerRows ? editable->cellView(line, i) : editable->cellView(i, line)).size();
        out.reserveMore(rawIndexes.size() * std::size_t(across), bytes);
    }
    for (int line : rawIndexes)
        for (int i = 0; i < across; ++i)
            out.append(containerRows ? storedCell(c, editable, line, i, scratch)
                                     : storedCell(c, editable, i, line, scratch));
    return across;
}

bool TableData::storedLineHandles(Axis axis, const std::vector<int>& rawIndexes, StoredLineHandles& out) const
{
    out = StoredLineHandles();
    auto* editable = qobject_cast<EditableDataContainer*>(dataContainer);
    if (!editable || !isEditable())
        return false;
    const bool containerRows = (transposed ? otherAxis(axis) : axis) == Axis::Row;
    const int total = containerRows ? rawRowCount : rawColCount;
    out.lines.reserve(rawIndexes.size());
    for (int line : rawIndexes) {
        if (line < 0 || line >= total) {
            out = StoredLineHandles();
            return false;
        }
        if (containerRows) {
            // A row without a stored line of its own holds no cells; it comes back as a new one.
            const int stored = editable->physicalRow(line);
            out.lines.push_back(stored >= 0 && stored < editable->physicalRowCount() ? stored : -1);
            continue;
        }
        // A stored column that was never handed out would come back as a new one, without the
        // cells written there; such a column is copied instead.
        const int stored = editable->physicalCol(line);
        if (stored < 0 || stored >= editable->physicalColCount()) {
            out = StoredLineHandles();
            return false;
        }
        out.lines.push_back(stored);
    }
    if (!containerRows) {
        out.across = editable->storedRows();
        return true;
    }
    auto cols = std::make_shared<HugePageVector<int>>(std::size_t(std::max(rawColCount, 0)));
    for (int col = 0; col < rawColCount; ++col)
        (*cols)[std::size_t(col)] = editable->physicalCol(col);
    out.across = std::move(cols);
    return true;
}

namespace {

// Writes every cell of column col that differs from what stored column `stored` held in the
// stored rows `across` (row by row; empty past its end). Every cell is read before any is
// written: a stored row that moved may be read for one row and written for another.
void rewriteColumnByPosition(EditableDataContainer* editable, int col, int stored, const HugePageVector<int>& across,
                             int rowCount)
{
    std::vector<int> rows;
    CellBytesBuffer cells;
    for (int row = 0; row < rowCount; ++row) {
        const std::string_view was = std::size_t(row) < across.size()
                                         ? editable->storedCellView(across[std::size_t(row)], stored)
                                         : std::string_view();
        if (editable->cellView(row, col) != was) {
            rows.push_back(row);
            cells.append(was);
        }
    }
    CellBytesBuffer::Reader reader = cells.reader();
    for (int row : rows)
        editable->setCell(row, col, reader.nextCell());
}

} // namespace

bool TableData::restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const StoredLineHandles& handles)
{
    auto* editable = qobject_cast<EditableDataContainer*>(dataContainer);
    if (!editable || !handles.across || handles.lines.size() != positions.size() || !isEditable())
        return false;
    const Axis stored = transposed ? otherAxis(axis) : axis;
    if (!reinsertStoredLines(stored, positions, handles.lines))
        return false;
    const HugePageVector<int>& across = *handles.across;
    if (stored == Axis::Column) {
        // Undo runs in order, so the rows are normally the stored rows they were at removal and
        // the columns read as they did. Otherwise each cell is taken from where it was stored.
        if (!editable->rowsStoredAs(across))
            for (std::size_t k = 0; k < positions.size(); ++k)
                rewriteColumnByPosition(editable, positions[k], handles.lines[k], across, rawRowCount);
        syncCounts();
        return true;
    }
    // The same for rows and the stored columns across.
    bool sameColumns = rawColCount == int(across.size());
    for (int col = 0; sameColumns && col < rawColCount; ++col)
        sameColumns = editable->physicalCol(col) == across[std::size_t(col)];
    if (!sameColumns) {
        std::vector<CharVec> cells;
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const int line = handles.lines[k];
            cells.clear();
            for (int from : across)
                cells.emplace_back(line >= 0 ? editable->storedCellView(line, from) : std::string_view());
            for (int col = 0; col < rawColCount; ++col) {
                const std::string_view was = std::size_t(col) < cells.size() ? cells[std::size_t(col)].view()
                                                                              : std::string_view();
                if (editable->cellView(positions[k], col) != was)
                    editable->setCell(positions[k], col, CharVec(was));
            }
        }
    }
    syncCounts();
    return true;
}

bool TableData::emptyLineKeepingCells(Axis axis, int rawIndex, EmptiedLine& out)
{
    auto* editable = qobject_cast<EditableDataContainer*>(dataContainer);
    if (!editable || !isEditable() || (transposed ? otherAxis(axis) : axis) != Axis::Column || rawIndex < 0
        || rawIndex >= rawColCount)
        return false;
    out.across = editable->storedRows();
    out.stored = editable->detachCol(rawIndex);
    return out.stored >= 0;
}

bool TableData::restoreEmptiedLine(Axis axis, int rawIndex, const EmptiedLine& line)
{
    auto* editable = qobject_cast<EditableDataContainer*>(dataContainer);
    if (!editable || !isEditable() || (transposed ? otherAxis(axis) : axis) != Axis::Column || line.stored < 0
        || !line.across || rawIndex < 0 || rawIndex >= rawColCount)
        return false;
    editable->setColMapEntry(rawIndex, line.stored);
    if (!editable->rowsStoredAs(*line.across))
        rewriteColumnByPosition(editable, rawIndex, line.stored, *line.across, rawRowCount);
    return true;
}

bool TableData::reinsertStoredLines(Axis stored, const std::vector<int>& positions, const std::vector<int>& storedLines)
{
    const bool containerRows = stored == Axis::Row;
    auto* editable = qobject_cast<EditableDataContainer*>(dataContainer);
    if (!editable) {
        // Empty lines first (no cell is stored for them), then each points at its old stored line.
        if (!insertLinesFromDataAt(stored, positions, std::vector<std::vector<CharVec>>(positions.size())))
            return false;
        for (std::size_t k = 0; k < positions.size(); ++k)
            if (storedLines[k] >= 0)
                containerRows ? dataContainer->setRowMapEntry(positions[k], storedLines[k])
                              : dataContainer->setColMapEntry(positions[k], storedLines[k]);
        return true;
    }
    // The map entries are put back as they were, without new stored lines.
    if (!(containerRows ? editable->insertRowMapEntries(positions, storedLines)
                        : editable->insertColMapEntries(positions, storedLines)))
        return false;
    // A line that was at old index i now stands after every inserted line placed before it.
    std::size_t k = 0;
    for (int& h : containerRows ? hiddenRows : hiddenCols) {
        while (k < positions.size() && positions[k] <= h + int(k))
            ++k;
        h += int(k);
    }
    syncCounts();
    return true;
}

bool TableData::restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const std::vector<int>& storedLines,
                                  const std::vector<CellBytesBuffer>& lines)
{
    if (positions.size() != lines.size() || storedLines.size() != lines.size() || !isEditable())
        return false;
    const Axis stored = transposed ? otherAxis(axis) : axis;
    const bool containerRows = stored == Axis::Row;
    if (!reinsertStoredLines(stored, positions, storedLines))
        return false;
    AbstractDataContainer* c = dataContainer;
    auto* editable = qobject_cast<EditableDataContainer*>(c);
    const int across = containerRows ? rawColCount : rawRowCount;
    CharVec scratch;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        // A line holding fewer cells reads empty ones past its end.
        CellBytesBuffer::Reader reader = lines[k].reader();
        writeBackLine(c, editable, containerRows, positions[k], across, across, [&] { return reader.next(); }, scratch);
    }
    syncCounts();
    return true;
}

bool TableData::restoreLinesRawAt(Axis axis, const std::vector<int>& positions, const std::vector<int>& storedLines,
                                  const CellBytesBuffer& cells, int cellsPerLine)
{
    if (storedLines.size() != positions.size() || cellsPerLine < 0
        || cells.count() != positions.size() * std::size_t(cellsPerLine) || !isEditable())
        return false;
    const Axis stored = transposed ? otherAxis(axis) : axis;
    const bool containerRows = stored == Axis::Row;
    if (!reinsertStoredLines(stored, positions, storedLines))
        return false;
    AbstractDataContainer* c = dataContainer;
    auto* editable = qobject_cast<EditableDataContainer*>(c);
    const int across = containerRows ? rawColCount : rawRowCount;
    CharVec scratch;
    CellBytesBuffer::Reader reader = cells.reader();
    for (std::size_t k = 0; k < positions.size(); ++k)
        writeBackLine(c, editable, containerRows, positions[k], across, cellsPerLine, [&] { return reader.next(); },
                      scratch);
    syncCounts();
    return true;
}
