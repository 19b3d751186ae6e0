// Cell and line operations that undo commands need beyond the ordinary edits.

#include "data/TableData.h"

#include <algorithm>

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
    return removeLinesRawAt(!transposed || ignoreTranspose, rawRows);
}

bool TableData::removeColsRawAt(const std::vector<int>& rawCols, bool ignoreTranspose)
{
    return removeLinesRawAt(transposed && !ignoreTranspose, rawCols);
}

bool TableData::removeLinesRawAt(bool rows, const std::vector<int>& indexes)
{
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
