/*
 * Takes a cell test from model indexes down to text: the indexes become container coordinates, the
 * cell's bytes are decoded, and the string goes to matchFindText, with a compiled expression when
 * the query is a regex. Matching and replacing share one cached expression, guarded by a mutex.
 * Replacement returns an edited copy of a Range and writes nothing to the container. Selection
 * expansion stands apart from the search and yields raw cells grouped by view row.
 */
#include "data/TableData.h"

#include "data/TextMatching.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

// Text matching for find and replace: literal and regular-expression matching with the
// whole-word and whole-cell rules, the cached expression, the replacement of one cell's text,
// and the expansion of a selection into cells.

bool TableData::doesTextMatch(const FindReplaceQuery& query, const QString& text,
                              std::vector<int>* matchIndices) const
{
    QRegularExpression expression;
    // A literal search or an empty pattern passes a default-constructed expression and leaves the
    // cache alone.
    if (query.regex && !query.findText.isEmpty())
        expression = findRegex(query, nullptr);
    return matchFindText(query, expression, [this](QChar c) { return isWordSeparator(c); }, text, matchIndices);
}

bool TableData::doesCellMatch(FindReplaceQuery query, int modelRow, int modelCol) const
{
    return doesCellMatchWithIndices(std::move(query), modelRow, modelCol, nullptr);
}

bool TableData::doesCellMatchWithIndices(FindReplaceQuery query, int modelRow, int modelCol,
                                         std::vector<int>* matchIndices) const
{
    // Cleared before the early return, so a cell that can't be read leaves no matches from an
    // earlier call.
    if (matchIndices)
        matchIndices->clear();
    int row = rawRowFromModelRow(modelRow);
    int col = rawColFromModelCol(modelCol);
    if (!dataContainer || row < 0 || col < 0)
        return false;
    // The mapping answers in view orientation, while getCell takes container coordinates: when
    // transposed, raw view cell (2, 5) is read from container row 5, column 2.
    if (transposed)
        std::swap(row, col);
    const QString text = bytesToString(dataContainer->getCell(row, col, false), m_format.encoding, codec);
    return doesTextMatch(query, text, matchIndices);
}

QRegularExpression TableData::findRegex(const FindReplaceQuery& query, bool* valid) const
{
    QMutexLocker lock(&findCacheMutex);
    // One query is remembered, and a different one replaces it. An invalid expression is cached
    // too, so a bad pattern is not recompiled for every cell tested.
    if (!findRegexCached || query != findQueryCache) {
        findQueryCache = query;
        // Compiled here, under the lock, so that the copies handed out only read it.
        cachedFindRegex = compileFindExpression(query);
        findRegexPattern = cachedFindRegex.pattern();
        findRegexValid = cachedFindRegex.isValid();
        findRegexCached = true;
    }
    if (valid)
        *valid = findRegexValid;
    return cachedFindRegex;
}

Range TableData::replaceInText(const FindReplaceQuery& query, Range cell, std::vector<int> matchIndices,
                               bool replaceAllInCell) const
{
    if (cell == Range())
        return Range();
    cell.previous_value = cell.value;
    QRegularExpression expression;
    if (query.regex) {
        bool valid = false;
        expression = findRegex(query, &valid);
        if (!valid)
            return Range();
    } else if (!replaceAllInCell && matchIndices.size() > 1) {
        // A single literal replacement keeps just the first index, so {3, 9} becomes {3}.
        matchIndices.resize(1);
    }
    cell.value = replaceFindMatches(query, expression, cell.value.toString(), matchIndices);
    return cell;
}

void TableData::getSelectionCells(std::vector<RangeVector>* out, RangeVector* selectionRaw) const
{
    if (!out)
        return;
    out->clear();
    if (!selectionRaw)
        return;
    // Cells in container coordinates, as the ranges hold them.
    std::vector<std::pair<int, int>> cells;
    // Takes container coordinates, hence the true that bypasses transposition in the hidden tests.
    // Bounds are clamped first: rows 2 to 1000 of a 10-row table stop at row 9.
    auto addLine = [&](int row1, int row2, int col1, int col2) {
        row1 = std::max(row1, 0);
        col1 = std::max(col1, 0);
        row2 = std::min(row2, rawRowCount - 1);
        col2 = std::min(col2, rawColCount - 1);
        for (int r = row1; r <= row2; ++r) {
            if (isRowHidden(r, true))
                continue;
            for (int c = col1; c <= col2; ++c)
                if (!isColHidden(c, true))
                    cells.emplace_back(r, c);
        }
    };
    for (const Range& range : selectionRaw->ranges) {
        switch (range.kind) {
        case RangeKind::Cell:
            cells.emplace_back(range.row1, range.col1);
            break;
        case RangeKind::Row:
            addLine(range.row1, range.row1, range.col1, range.col2);
            break;
        case RangeKind::Column:
            addLine(range.row1, range.row2, range.col1, range.col1);
            break;
        case RangeKind::Block:
            addLine(range.row1, range.row2, range.col1, range.col2);
            break;
        default:
            break;
        }
    }
    // Reading order of the view: container columns are the rows shown while transposed.
    if (transposed) {
        for (auto& cell : cells)
            std::swap(cell.first, cell.second);
    }
    std::sort(cells.begin(), cells.end());
    // unique drops only adjacent duplicates, so it depends on the sort; a cell covered by two
    // overlapping ranges then appears once.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    // The inner loop advances i and its first test holds, so no group is empty. Pairs are in view
    // order here and are swapped back to container order when stored.
    for (std::size_t i = 0; i < cells.size();) {
        RangeVector group;
        const int viewRow = cells[i].first;
        for (; i < cells.size() && cells[i].first == viewRow; ++i) {
            const int row = transposed ? cells[i].second : cells[i].first;
            const int col = transposed ? cells[i].first : cells[i].second;
            group.ranges.emplace_back(row, col, IndexRaw);
        }
        out->push_back(std::move(group));
    }
}
