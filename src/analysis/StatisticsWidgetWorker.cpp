#include "analysis/StatisticsWidgetWorker.h"

#include "core/NumberUtils.h"
#include "data/TableData.h"

#include <algorithm>
#include <climits>
#include <cmath>

bool CountingLess::operator()(double a, double b) const
{
    const quint64 n = ++*counter;
    if ((n & 0xFFFF) == 0 && worker->progressTimerElapsed()) {
        const float share = std::min(float(n) / float(expected), 1.0f);
        if (!worker->updateProgress(share))
            throw StatsSortCanceledException();
    }
    return a < b;
}

void StatisticsWidgetWorker::setStageShare(int from, int to)
{
    const int start = progress.stageStart;
    const int span = progress.stageEnd - progress.stageStart;
    progress.subRangeStart = start + span * from / 100;
    progress.subRangeEnd = start + span * to / 100;
}

void StatisticsWidgetWorker::computeStatistics(StatisticsParams params)
{
    startProgressTimer();
    const bool groups = !params.cellGroups.empty();
    const std::size_t n = groups ? params.cellGroups.size() : params.rawColumns.size();
    std::vector<ColumnStatistics> results;
    results.reserve(n);
    progress.progressStages.clear();
    for (std::size_t i = 1; i < n; ++i)
        progress.progressStages.push_back(int(100 * i / n));
    progress.stageIndex = -1;
    for (std::size_t i = 0; i < n; ++i) {
        progress.nextProgressStage();
        const QString title = i < params.titles.size() ? params.titles[i] : QString();
        ColumnStatistics record =
            groups ? computeCellGroupStatistics(int(i), title, params.tableData, params.cellGroups[i],
                                                params.decimalSeparator, params.thousandsSeparator)
                   : computeColumnStatistics(int(i), params.rawColumns[i], title, params.tableData, params.headerRows,
                                             params.decimalSeparator, params.thousandsSeparator);
        if (isCancelled()) {
            emit finishedSignal(false, results);
            return;
        }
        results.push_back(std::move(record));
    }
    emit finishedSignal(true, results);
}

ColumnStatistics StatisticsWidgetWorker::computeColumnStatistics(int column, int raw_column, const QString& title,
                                                                 TableData* table_data, int header_rows, char decimal,
                                                                 char thousands)
{
    std::vector<double> values;
    if (table_data) {
        setStageShare(0, 85);
        const CellDecoder decoder(*table_data);
        TableRowCursor cursor(*table_data, {raw_column}, header_rows);
        values.reserve(std::size_t(cursor.rowCount()));
        const float span = float(std::max<std::int64_t>(cursor.spanCount(), 1));
        while (cursor.next()) {
            const double value = decoder.number(cursor.cell(0), decimal, thousands);
            if (!std::isnan(value))
                values.push_back(value);
            if (progressTimerElapsed() && !updateProgress(float(cursor.spanPosition()) / span)) {
                ColumnStatistics unfinished;
                unfinished.column = column;
                unfinished.title = title;
                return unfinished;
            }
        }
    }
    return computeStatisticsFromValues(column, title, values);
}

ColumnStatistics StatisticsWidgetWorker::computeCellGroupStatistics(int column, const QString& title,
                                                                    TableData* table_data, const CellGroup& group,
                                                                    char decimal, char thousands)
{
    std::vector<double> values;
    if (table_data) {
        setStageShare(0, 85);
        const CellDecoder decoder(*table_data);
        const float size = float(std::max<std::int64_t>(cellGroupSize(group), 1));
        std::int64_t index = 0;
        const bool finished = forEachGroupCell(*table_data, group, [&](const CharVec& bytes) {
            const double value = decoder.number(bytes, decimal, thousands);
            if (!std::isnan(value))
                values.push_back(value);
            return !(progressTimerElapsed() && !updateProgress(float(index++) / size));
        });
        if (!finished) {
            ColumnStatistics unfinished;
            unfinished.column = column;
            unfinished.title = title;
            return unfinished;
        }
    }
    return computeStatisticsFromValues(column, title, values);
}

ColumnStatistics StatisticsWidgetWorker::computeStatisticsFromValues(int column, const QString& title,
                                                                     std::vector<double>& values)
{
    ColumnStatistics record;
    record.column = column;
    record.title = title;
    if (values.empty())
        return record;
    const std::size_t n = values.size();
    record.hasData = true;
    record.count = int(std::min<std::size_t>(n, INT_MAX));
    setStageShare(85, 90);
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += values[i];
        if ((i & 0xFFFF) == 0 && progressTimerElapsed() && !updateProgress(float(i) / float(n)))
            return record;
    }
    record.sum = sum;
    record.mean = sum / double(n);
    setStageShare(90, 95);
    double squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = values[i] - record.mean;
        squares += d * d;
        if ((i & 0xFFFF) == 0 && progressTimerElapsed() && !updateProgress(float(i) / float(n)))
            return record;
    }
    record.variance = squares / double(n);
    record.standardDeviation = std::sqrt(record.variance);

    progress.subRangeStart = progress.stageStart + (progress.stageEnd - progress.stageStart) * 95 / 100;
    progress.subRangeEnd = progress.stageEnd;
    quint64 counter = 0;
    const double expected = std::log2(double(n)) * (double(n) * 1.4);
    const CountingLess less{this, &counter, std::max<quint64>(quint64(expected), 1)};
    try {
        std::sort(values.begin(), values.end(), less);
    } catch (const StatsSortCanceledException&) {
        return record;
    }
    record.median = percentile(values, 50);
    record.minimum = percentile(values, 0);
    record.maximum = percentile(values, 100);
    record.percentile20 = percentile(values, 20);
    record.percentile40 = percentile(values, 40);
    record.percentile60 = percentile(values, 60);
    record.percentile80 = percentile(values, 80);
    return record;
}
