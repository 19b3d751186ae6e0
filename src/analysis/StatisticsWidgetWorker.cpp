#include "analysis/StatisticsWidgetWorker.h"

#include "analysis/ItemStages.h"
#include "core/NumberUtils.h"
#include "data/TableData.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <thread>

namespace {

// The percentiles the statistics show: minimum, 20, 40, median, 60, 80 and maximum.
constexpr int kStatisticsPercents[] = {0, 20, 40, 50, 60, 80, 100};

// Puts the ranks the percentiles read in their sorted places (each value where a full sort
// would put it): a selection per rank, each on what lies above the one before.
template <typename Less>
void selectPercentileRanks(std::vector<double>& values, Less less)
{
    const std::size_t n = values.size();
    std::vector<std::size_t> ranks;
    for (const int percent : kStatisticsPercents) {
        const double position = double(n - 1) * (percent / 100.0);
        const std::size_t i = std::min(std::size_t(position), n - 1);
        ranks.push_back(i);
        if (i + 1 < n)
            ranks.push_back(i + 1);
    }
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    auto from = values.begin();
    for (const std::size_t rank : ranks) {
        const auto at = values.begin() + std::ptrdiff_t(rank);
        std::nth_element(from, at, values.end(), less);
        from = at + 1;
    }
}

void readPercentiles(ColumnStatistics& record, const std::vector<double>& values)
{
    record.median = percentile(values, 50);
    record.minimum = percentile(values, 0);
    record.maximum = percentile(values, 100);
    record.percentile20 = percentile(values, 20);
    record.percentile40 = percentile(values, 40);
    record.percentile60 = percentile(values, 60);
    record.percentile80 = percentile(values, 80);
}

// The record of a result column of count values: no figures yet, and no data when count is 0.
ColumnStatistics statisticsRecord(int column, const QString& title, std::size_t count)
{
    ColumnStatistics record;
    record.column = column;
    record.title = title;
    record.hasData = count > 0;
    record.count = int(std::min<std::size_t>(count, INT_MAX));
    return record;
}

// The statistics of one column read on a thread of its own: no progress of its own, the same
// figures as the worker's.
ColumnStatistics plainStatistics(int column, const QString& title, std::vector<double>& values)
{
    ColumnStatistics record = statisticsRecord(column, title, values.size());
    if (values.empty())
        return record;
    const std::size_t n = values.size();
    record.sum = sumDoubles(values);
    record.mean = record.sum / double(n);
    record.variance = variance(values, record.mean);
    record.standardDeviation = std::sqrt(record.variance);
    selectPercentileRanks(values, std::less<double>());
    readPercentiles(record, values);
    return record;
}

} // namespace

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
    // Whole columns of a loaded table are read side by side: its store is only read meanwhile
    // and keeps no state while it is read (a file-backed store does).
    if (!groups && n > 1 && params.tableData && params.tableData->getReadOnlyMode() == ReadOnlyMode::Editable) {
        computeColumnsSideBySide(params);
        return;
    }
    std::vector<ColumnStatistics> results;
    const bool completed =
        computeItemsInStages(*this, n, params.titles, results, [&](std::size_t i, const QString& title) {
            return groups
                       ? computeCellGroupStatistics(int(i), title, params.tableData, params.cellGroups[i],
                                                    params.decimalSeparator, params.thousandsSeparator)
                       : computeColumnStatistics(int(i), params.rawColumns[i], title, params.tableData,
                                                 params.headerRows, params.decimalSeparator, params.thousandsSeparator);
        });
    emit finishedSignal(completed, results);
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
        std::uint32_t rowsRead = 0;
        while (cursor.next()) {
            const double value = decoder.number(cursor.cell(0), decimal, thousands);
            if (!std::isnan(value))
                values.push_back(value);
            if ((++rowsRead & kRowsPerTimerLook) == 0 && progressTimerElapsed() &&
                !updateProgress(float(cursor.spanPosition()) / span))
                return statisticsRecord(column, title, 0);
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
            return !((++index & kRowsPerTimerLook) == 0 && progressTimerElapsed() &&
                     !updateProgress(float(index) / size));
        });
        if (!finished)
            return statisticsRecord(column, title, 0);
    }
    return computeStatisticsFromValues(column, title, values);
}

ColumnStatistics StatisticsWidgetWorker::computeStatisticsFromValues(int column, const QString& title,
                                                                     std::vector<double>& values)
{
    ColumnStatistics record = statisticsRecord(column, title, values.size());
    if (values.empty())
        return record;
    const std::size_t n = values.size();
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
    const CountingLess less{this, &counter, std::max<quint64>(quint64(4 * n), 1)};
    try {
        selectPercentileRanks(values, less);
    } catch (const StatsSortCanceledException&) {
        return record;
    }
    readPercentiles(record, values);
    return record;
}

void StatisticsWidgetWorker::computeColumnsSideBySide(const StatisticsParams& params)
{
    const std::size_t n = params.rawColumns.size();
    const TableData& data = *params.tableData;
    progress.progressStages.clear();
    progress.stageIndex = -1;
    progress.nextProgressStage();
    std::vector<ColumnStatistics> results(n);
    std::atomic<std::size_t> next{0};
    std::atomic<std::int64_t> rowsDone{0};
    std::atomic<bool> stop{false};
    std::atomic<int> running{0};
    std::int64_t rowsInAll = 0;
    {
        const TableRowCursor probe(data, {params.rawColumns.front()}, params.headerRows);
        rowsInAll = std::max<std::int64_t>(probe.rowCount() * std::int64_t(n), 1);
    }
    const auto work = [&] {
        for (std::size_t i = next++; i < n && !stop.load(std::memory_order_relaxed); i = next++) {
            const CellDecoder decoder(data);
            TableRowCursor cursor(data, {params.rawColumns[i]}, params.headerRows);
            std::vector<double> values;
            values.reserve(std::size_t(cursor.rowCount()));
            std::uint32_t rowsRead = 0;
            while (cursor.next()) {
                const double value = decoder.number(cursor.cell(0), params.decimalSeparator, params.thousandsSeparator);
                if (!std::isnan(value))
                    values.push_back(value);
                if ((++rowsRead & kRowsPerTimerLook) == 0) {
                    rowsDone.fetch_add(kRowsPerTimerLook + 1, std::memory_order_relaxed);
                    if (stop.load(std::memory_order_relaxed))
                        return;
                }
            }
            const QString title = i < params.titles.size() ? params.titles[i] : QString();
            results[i] = plainStatistics(int(i), title, values);
        }
    };
    const int threads = int(std::min<std::size_t>(n, std::size_t(std::clamp(QThread::idealThreadCount(), 1, 4))));
    std::vector<std::thread> pool;
    running = threads;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            work();
            --running;
        });
    while (running.load() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!stop && progressTimerElapsed() &&
            !updateProgress(std::min(float(rowsDone.load()) / float(rowsInAll), 1.0f)))
            stop = true;
    }
    for (std::thread& thread : pool)
        thread.join();
    if (stop || isCancelled()) {
        emit finishedSignal(false, {});
        return;
    }
    emit finishedSignal(true, results);
}
