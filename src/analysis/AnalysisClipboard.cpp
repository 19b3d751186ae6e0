/*
 * Turns table cells into two parallel texts, one comma-separated and one tab-separated, and puts
 * both on the clipboard. One builder walks a selection and the other a whole model; each extends
 * both sides of a CopyTexts in step, so the two texts keep the same layout of fields and lines,
 * while only the comma-separated side is quoted. The finished pair is then packed as one set of
 * MIME data and handed over. No state is kept between calls.
 */
#include "analysis/AnalysisClipboard.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <climits>
#include <map>
#include <utility>
#include <vector>

QString analysisCsvField(const QString& text)
{
    QString field = text;
    // Doubling before the test is harmless, since a doubled quote is still found: a"b becomes a""b
    // and then, with the outer quotes, "a""b".
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    const bool quote = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                       field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    if (quote)
        return QLatin1Char('"') + field + QLatin1Char('"');
    return field;
}

namespace {

void appendSeparators(CopyTexts& out, int count)
{
    if (count <= 0)
        return;
    out.csv.append(QString(count, QLatin1Char(',')));
    out.plain.append(QString(count, QLatin1Char('\t')));
}

void appendLineEnd(CopyTexts& out)
{
    out.csv.append(QLatin1String("\r\n"));
    out.plain.append(QLatin1String("\r\n"));
}

void appendCell(CopyTexts& out, const QString& text)
{
    out.csv.append(analysisCsvField(text));
    out.plain.append(text);
}

// The merged column intervals of the ranges that cover the row, sorted.
void intervalsOfRow(const std::vector<const QItemSelectionRange*>& active, int row,
                    std::vector<std::pair<int, int>>& out)
{
    out.clear();
    for (const QItemSelectionRange* range : active) {
        if (range->top() <= row && row <= range->bottom())
            out.emplace_back(range->left(), range->right());
    }
    // Sorted by first column, the intervals merge in one pass, and kept never runs ahead of i, so
    // no unread interval is overwritten. The + 1 also joins neighbours: (2,4), (5,6), (9,9) become
    // (2,6), (9,9). Without the merge, a cell in two overlapping ranges would be written twice.
    std::sort(out.begin(), out.end());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (kept > 0 && out[i].first <= out[kept - 1].second + 1)
            out[kept - 1].second = std::max(out[kept - 1].second, out[i].second);
        else
            out[kept++] = out[i];
    }
    out.resize(kept);
}

} // namespace

CopyTexts selectionCopyTexts(const QAbstractItemModel& model, const QItemSelection& selection)
{
    CopyTexts out;
    std::vector<const QItemSelectionRange*> ranges;
    int minRow = INT_MAX;
    int maxRow = -1;
    int minCol = INT_MAX;
    int maxCol = -1;
    for (const QItemSelectionRange& range : selection) {
        // Invalid ranges and those of another model are dropped before they can widen the bounds
        // of the rectangle.
        if (!range.isValid() || range.model() != &model)
            continue;
        ranges.push_back(&range);
        minRow = std::min(minRow, range.top());
        maxRow = std::max(maxRow, range.bottom());
        minCol = std::min(minCol, range.left());
        maxCol = std::max(maxCol, range.right());
    }
    if (ranges.empty())
        return out;
    std::sort(ranges.begin(), ranges.end(),
              [](const QItemSelectionRange* a, const QItemSelectionRange* b) { return a->top() < b->top(); });

    std::vector<const QItemSelectionRange*> active;
    std::vector<std::pair<int, int>> intervals;
    std::size_t nextRange = 0;
    int lastCol = minCol;
    for (int row = minRow; row <= maxRow; ++row) {
        // The ranges are sorted by top row, so each one enters the active list once, at its first
        // row, and is removed after its last.
        while (nextRange < ranges.size() && ranges[nextRange]->top() <= row)
            active.push_back(ranges[nextRange++]);
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [row](const QItemSelectionRange* r) { return r->bottom() < row; }),
                     active.end());
        intervalsOfRow(active, row, intervals);
        if (row > minRow) {
            // The previous line is padded to the rightmost column and ended; a row without
            // selected cells is an empty line of separators.
            appendSeparators(out, maxCol - lastCol);
            appendLineEnd(out);
            lastCol = minCol;
        }
        if (intervals.empty()) {
            continue;
        }
        for (const auto& [first, last] : intervals) {
            for (int col = first; col <= last; ++col) {
                // lastCol is the column the line has reached, so the difference is the number of
                // separators still due. With columns 1 to 4 in the rectangle and only column 3
                // selected, 3 - 1 = 2 come before the text and 4 - 3 = 1 after it when the next
                // row starts: ",,x,".
                appendSeparators(out, col - lastCol);
                appendCell(out, model.data(model.index(row, col)).toString());
                lastCol = col;
            }
        }
    }
    return out;
}

CopyTexts allCellsCopyTexts(const QAbstractItemModel& model, bool includeRowLabels)
{
    CopyTexts out;
    const int rows = model.rowCount();
    const int cols = model.columnCount();
    for (int row = 0; row < rows; ++row) {
        if (includeRowLabels) {
            const QString label = model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
            out.csv.append(analysisCsvField(label) + QLatin1Char(','));
            out.plain.append(label + QLatin1Char('\t'));
        }
        for (int col = 0; col < cols; ++col) {
            const QString text = model.data(model.index(row, col)).toString();
            if (!text.isEmpty())
                appendCell(out, text);
            // Written for empty cells too, so that later cells keep their column.
            if (col + 1 < cols)
                appendSeparators(out, 1);
        }
        if (row + 1 < rows)
            appendLineEnd(out);
    }
    return out;
}

// The caller owns the returned object until it passes it on.
QMimeData* copyMimeData(const CopyTexts& texts)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/csv"), texts.csv.toUtf8());
    data->setText(texts.plain);
    return data;
}

void putOnClipboard(const CopyTexts& texts)
{
    // The clipboard takes ownership of the data, so it is not deleted here.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(copyMimeData(texts));
}
