/*
 * Counts each column's filled and empty fields, its shortest and longest text and its kinds of
 * values, then sends the records in one signal. computeAnalysis starts the progress timer that the
 * row loop consults, and computeItemsInStages hands positions to analyseColumn, which reads one
 * raw column through a cursor with a type cache of its own.
 */
#include "analysis/ColumnAnalysisWidgetWorker.h"

#include "analysis/ItemStages.h"
#include "analysis/TableRowCursor.h"
#include "core/DateTimeUtils.h"
#include "data/TableData.h"

#include <algorithm>
#include <climits>

int ValueTypeCache::typeOf(const QString& text)
{
    bool isNumber = false;
    text.toDouble(&isNumber);
    if (isNumber)
        return VALUE_TYPE_NUMBER;
    const auto found = m_dateAnswers.constFind(text);
    if (found != m_dateAnswers.constEnd())
        return *found;
    int flags = 0;
    accumulateValueType(flags, text);
    if (m_dateAnswers.size() < kMaxEntries)
        m_dateAnswers.insert(text, flags);
    return flags;
}

void ColumnAnalysisWidgetWorker::computeAnalysis(ColumnAnalysisParams params)
{
    startProgressTimer();
    std::vector<ColumnAnalysisResult> results;
    const bool completed = computeItemsInStages(
        *this, params.rawColumns.size(), params.titles, results, [&](std::size_t i, const QString& title) {
            return analyseColumn(int(i), params.rawColumns[i], title, params.tableData, params.headerRows);
        });
    // Sent for a stopped run too, so the receiver has to look at completed first.
    emit finishedSignal(completed, results);
}

ColumnAnalysisResult ColumnAnalysisWidgetWorker::analyseColumn(int column, int raw_column, const QString& title,
                                                               TableData* table_data, int header_rows)
{
    ColumnAnalysisResult result;
    result.column = column;
    result.title = title;
    result.minimumLength = INT_MAX;
    if (table_data) {
        constexpr int kAllTypes = VALUE_TYPE_NUMBER | VALUE_TYPE_DATE | VALUE_TYPE_TEXT;
        const CellDecoder decoder(*table_data);
        TableRowCursor cursor(*table_data, {raw_column}, header_rows);
        std::uint32_t rowsRead = 0;
        ValueTypeCache types;
        const float span = float(std::max<std::int64_t>(cursor.spanCount(), 1));
        while (cursor.next()) {
            ++result.fieldCount;
            const std::string_view bytes = cursor.cell(0);
            const QString text = bytes.empty() ? QString() : decoder.text(bytes);
            if (text.isEmpty()) {
                ++result.emptyCount;
            } else {
                ++result.nonEmptyCount;
                const int length = int(text.size());
                result.minimumLength = std::min(result.minimumLength, length);
                result.maximumLength = std::max(result.maximumLength, length);
                // Once all three flags are set (1 + 2 + 4 = 7) no text can add one, so parsing
                // ends while counting goes on.
                if (result.valueTypes != kAllTypes)
                    result.valueTypes |= types.typeOf(text);
            }
            // The constant serves as a bit mask, so the timer is looked at only when those low
            // bits of the row count are 0. A refused update leaves the counts partial.
            if ((++rowsRead & kRowsPerTimerLook) == 0 && progressTimerElapsed() &&
                !updateProgress(float(cursor.spanPosition()) / span))
                break;
        }
    }
    // Replaces the INT_MAX start value, which no text has lowered.
    if (result.nonEmptyCount == 0)
        result.minimumLength = 0;
    return result;
}
