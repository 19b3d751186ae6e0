#include "data/TableData.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

// Text matching for find and replace: literal and regular-expression matching with the
// whole-word and whole-cell rules, the cached expression, the replacement of one cell's text,
// and the expansion of a selection into cells.

bool TableData::doesTextMatch(const FindReplaceQuery& query, const QString& text,
                              std::vector<int>* matchIndices) const
{
    if (matchIndices)
        matchIndices->clear();
    const QString& find = query.findText;
    const qsizetype length = find.size();
    // An empty find text stands for an empty cell.
    if (length == 0) {
        if (!text.isEmpty())
            return false;
        if (matchIndices)
            matchIndices->push_back(0);
        return true;
    }
    const Qt::CaseSensitivity cs = query.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;

    if (query.regex) {
        bool valid = false;
        const QRegularExpression expression = findRegex(query, &valid);
        if (!valid)
            return false;
        // A match error (such as the backtracking limit) counts as no match.
        const QRegularExpressionMatch match = expression.match(text);
        if (!match.hasMatch())
            return false;
        if (matchIndices) {
            for (int group = 0; group <= match.lastCapturedIndex(); ++group) {
                qsizetype start = match.capturedStart(group);
                if (start < 0)
                    break;
                if (query.wholeWord && start < text.size() && text.at(start) == QLatin1Char(' '))
                    ++start;
                matchIndices->push_back(int(start));
            }
        }
        return true;
    }

    if (query.wholeCell) {
        if (text.size() != length || text.compare(find, cs) != 0)
            return false;
        if (matchIndices)
            matchIndices->push_back(0);
        return true;
    }

    bool found = false;
    for (qsizetype from = 0; from + length <= text.size();) {
        const qsizetype hit = text.indexOf(find, from, cs);
        if (hit < 0)
            break;
        const qsizetype end = hit + length;
        const bool counts = !query.wholeWord
                            || ((hit == 0 || isWordSeparator(text.at(hit - 1)))
                                && (end >= text.size() || isWordSeparator(text.at(end))));
        if (counts) {
            found = true;
            if (!matchIndices)
                return true;
            matchIndices->push_back(int(hit));
        }
        from = end; // hits do not overlap
    }
    return found;
}

bool TableData::firstTextMatch(const FindReplaceQuery& query, const QString& text, int* start, int* length) const
{
    *start = 0;
    *length = 0;
    if (!query.regex) {
        // A literal match is as long as the find text (an empty text matches an empty cell).
        std::vector<int> positions;
        if (!doesTextMatch(query, text, &positions))
            return false;
        *start = positions.empty() ? 0 : positions.front();
        *length = int(query.findText.size());
        return true;
    }
    if (query.findText.isEmpty())
        return text.isEmpty();
    bool valid = false;
    const QRegularExpression expression = findRegex(query, &valid);
    if (!valid)
        return false;
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return false;
    // The same start as doesTextMatch gives: past the space a whole-word match may begin with.
    qsizetype first = match.capturedStart(0);
    if (query.wholeWord && first < text.size() && text.at(first) == QLatin1Char(' '))
        ++first;
    *start = int(first);
    *length = int(std::max<qsizetype>(match.capturedEnd(0) - first, 0));
    return true;
}

bool TableData::doesCellMatch(FindReplaceQuery query, int modelRow, int modelCol) const
{
    return doesCellMatchWithIndices(std::move(query), modelRow, modelCol, nullptr);
}

bool TableData::doesCellMatchWithIndices(FindReplaceQuery query, int modelRow, int modelCol,
                                         std::vector<int>* matchIndices) const
{
    if (matchIndices)
        matchIndices->clear();
    int row = rawRowFromModelRow(modelRow);
    int col = rawColFromModelCol(modelCol);
    if (!dataContainer || row < 0 || col < 0)
        return false;
    if (transposed)
        std::swap(row, col);
    const QString text = bytesToString(dataContainer->getCell(row, col, false), m_format.encoding, codec);
    return doesTextMatch(query, text, matchIndices);
}

QRegularExpression TableData::findRegex(const FindReplaceQuery& query, bool* valid) const
{
    QMutexLocker lock(&findCacheMutex);
    if (!findRegexCached || query != findQueryCache) {
        findQueryCache = query;
        // The anchors group the whole pattern, so that they hold for every alternative; the
        // group does not capture, so group numbers stay as the user wrote them.
        if (query.wholeCell)
            findRegexPattern = QStringLiteral("^(?:") + query.findText + QStringLiteral(")$");
        else if (query.wholeWord)
            findRegexPattern = QStringLiteral("\\b(?:") + query.findText + QStringLiteral(")\\b");
        else
            findRegexPattern = query.findText;
        cachedFindRegex = QRegularExpression(findRegexPattern);
        findRegexValid = cachedFindRegex.isValid();
        if (findRegexValid && !query.caseSensitive) {
            cachedFindRegex.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
            // Compiled here, under the lock, so that the copies handed out only read it.
            findRegexValid = cachedFindRegex.isValid();
        }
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
    QString text = cell.value.toString();
    cell.previous_value = cell.value;
    if (query.regex) {
        bool valid = false;
        const QRegularExpression expression = findRegex(query, &valid);
        if (!valid)
            return Range();
        text.replace(expression, query.replaceText); // the replacement may refer to groups
    } else if (!matchIndices.empty()) {
        const qsizetype length = query.findText.size();
        if (!replaceAllInCell)
            matchIndices.resize(1);
        // Back to front, so that the earlier positions stay valid.
        for (auto it = matchIndices.rbegin(); it != matchIndices.rend(); ++it)
            text.replace(*it, length, query.replaceText);
    }
    cell.value = text;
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
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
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
