#include "data/TableData.h"

#include <algorithm>

namespace {

// Model index -> raw index over a sorted hidden list h. The visible raw indices fall into the
// gaps between hidden ones; gap i starts at model index h[i-1] - i + 1 and ends before h[i] - i,
// and since h[i] - i never decreases, the answer is m plus the number of gaps that end at or
// before m, found by bisection.
int rawFromModel(const std::vector<int>& hidden, int model)
{
    if (model < 0)
        return -1;
    std::size_t low = 0;
    std::size_t high = hidden.size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (hidden[mid] - int(mid) <= model)
            low = mid + 1;
        else
            high = mid;
    }
    return model + int(low);
}

// Raw index -> model index over a sorted hidden list h. rawCount is the container's count along
// this axis: past the last hidden index the nearest option clamps to its last visible index.
int modelFromRaw(const std::vector<int>& hidden, int raw, bool nearestIfHidden, int rawCount)
{
    if (raw < 0)
        return -1;
    const int n = int(hidden.size());
    const int p = int(std::lower_bound(hidden.begin(), hidden.end(), raw) - hidden.begin());
    if (p < n && hidden[std::size_t(p)] == raw) {
        if (!nearestIfHidden)
            return -1;
        // The visible index just before the run of hidden indices that holds raw.
        for (int q = p; q >= 1; --q) {
            if (hidden[std::size_t(q - 1)] < hidden[std::size_t(q)] - 1)
                return hidden[std::size_t(q)] - 1 - q;
        }
        // The run starts at hidden[0]: everything before it is visible, or, when the run starts
        // at 0, the first visible index comes after it and has model index 0.
        return std::max(hidden.front() - 1, 0);
    }
    if (p < n || !nearestIfHidden)
        return raw - p;
    return std::max(0, std::min(raw - n, rawCount - n - 1));
}

} // namespace

int TableData::numRawRows(bool ignoreTranspose) const
{
    return transposed && !ignoreTranspose ? rawColCount : rawRowCount;
}

int TableData::numRawCols(bool ignoreTranspose) const
{
    return transposed && !ignoreTranspose ? rawRowCount : rawColCount;
}

int TableData::numModelRows(bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return numModelCols(true);
    return rawRowCount - int(hiddenRows.size());
}

int TableData::numModelCols(bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return numModelRows(true);
    return rawColCount - int(hiddenCols.size());
}

int TableData::numHiddenRows(bool ignoreTranspose) const
{
    return int(transposed && !ignoreTranspose ? hiddenCols.size() : hiddenRows.size());
}

int TableData::numHiddenCols(bool ignoreTranspose) const
{
    return int(transposed && !ignoreTranspose ? hiddenRows.size() : hiddenCols.size());
}

void TableData::getHiddenRows(std::vector<int>* out, bool ignoreTranspose) const
{
    if (out)
        *out = transposed && !ignoreTranspose ? hiddenCols : hiddenRows;
}

void TableData::getHiddenCols(std::vector<int>* out, bool ignoreTranspose) const
{
    if (out)
        *out = transposed && !ignoreTranspose ? hiddenRows : hiddenCols;
}

bool TableData::isRowHidden(int rawRow, bool ignoreTranspose) const
{
    const std::vector<int>& hidden = transposed && !ignoreTranspose ? hiddenCols : hiddenRows;
    return std::binary_search(hidden.begin(), hidden.end(), rawRow);
}

bool TableData::isColHidden(int rawCol, bool ignoreTranspose) const
{
    const std::vector<int>& hidden = transposed && !ignoreTranspose ? hiddenRows : hiddenCols;
    return std::binary_search(hidden.begin(), hidden.end(), rawCol);
}

int TableData::rawRowFromModelRow(int modelRow, bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return rawColFromModelCol(modelRow, true);
    return rawFromModel(hiddenRows, modelRow);
}

int TableData::rawColFromModelCol(int modelCol, bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return rawRowFromModelRow(modelCol, true);
    return rawFromModel(hiddenCols, modelCol);
}

int TableData::modelRowFromRawRow(int rawRow, bool nearestIfHidden, bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return modelColFromRawCol(rawRow, nearestIfHidden, true);
    return modelFromRaw(hiddenRows, rawRow, nearestIfHidden, rawRowCount);
}

int TableData::modelColFromRawCol(int rawCol, bool nearestIfHidden, bool ignoreTranspose) const
{
    if (transposed && !ignoreTranspose)
        return modelRowFromRawRow(rawCol, nearestIfHidden, true);
    return modelFromRaw(hiddenCols, rawCol, nearestIfHidden, rawColCount);
}

Range TableData::rawCellToModelCell(Range cell, bool nearestIfHidden) const
{
    cell.row1 = modelRowFromRawRow(cell.row1, nearestIfHidden, false);
    cell.col1 = modelColFromRawCol(cell.col1, nearestIfHidden, false);
    if (cell.kind == RangeKind::Cell) {
        cell.row2 = cell.row1;
        cell.col2 = cell.col1;
    }
    cell.index_type = IndexModel;
    return cell;
}

void TableData::emitTableSize()
{
    emit tableSizeChangedSignal(numRawRows(false), numRawCols(false), numModelRows(false), numModelCols(false));
}
