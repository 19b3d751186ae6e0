/*
 * Computes count, sum, mean, variance, deviation and percentiles on the worker's thread and sends
 * them back in finishedSignal. Several whole columns are read together and computed on several
 * threads; a single column or a set of cell groups is worked through item by item. Both paths
 * first gather the numbers and then compute from them, with reading given 85 percent of the
 * progress range. Progress calls double as cancel checks: a false return stops the work, and the
 * final signal says whether the run completed.
 */
#include "analysis/StatisticsWidgetWorker.h"

#include "analysis/ItemStages.h"
#include "core/WorkThreads.h"
#include "data/TableData.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The threads that read the rows below the header rows of a table.
int readingThreads(const TableData& data, int headerRows)
{
    // Header rows are left out of the count, and a negative number of them counts as none. The
    // clamp below covers a table with more header rows than rows: 1 row with 3 headers gives -2,
    // which becomes 0.
    const int rows = data.container() ? data.numRawRows(false) - std::max(headerRows, 0) : 0;
    return workThreadCount(std::size_t(std::max(rows, 0)), kStatisticsRowsPerThread);
}

} // namespace

// Orders doubles for the percentile step while counting comparisons, which lets progress and
// cancel work inside an algorithm that offers no hook of its own.
bool CountingLess::operator()(double a, double b) const
{
    // The count is reached through a pointer because standard algorithms copy their comparator;
    // the copies then share one total.
    const quint64 n = ++*counter;
    // The timer is looked at once in 65536 comparisons, so its cost stays small beside the
    // comparing.
    if ((n & 0xFFFF) == 0 && worker->progressTimerElapsed()) {
        // expected is an estimate, so the share is capped at 1. With 400000 expected, the first
        // look reports 65536 / 400000, about 0.16.
        const float share = std::min(float(n) / float(expected), 1.0f);
        if (!worker->updateProgress(share))
            throw StatsSortCanceledException();
    }
    return a < b;
}

// Maps percentages of the current stage onto the overall range, in whole numbers. For a stage from
// 50 to 100, shares 85 to 90 become 50 + 42 = 92 to 50 + 45 = 95.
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
    // Cell groups take precedence over raw columns. One column, or none, goes through the staged
    // path below.
    if (params.cellGroups.empty() && params.rawColumns.size() > 1) {
        computeWholeColumns(params);
        return;
    }
    const bool groups = !params.cellGroups.empty();
    const std::size_t n = groups ? params.cellGroups.size() : params.rawColumns.size();
    std::vector<ColumnStatistics> results;
    const bool completed =
        computeItemsInStages(*this, n, params.titles, results, [&](std::size_t i, const QString& title) {
            // The index i becomes the result's column, by which the widget places it in the grid.
            return groups
                       ? computeCellGroupStatistics(int(i), title, params.tableData, params.cellGroups[i],
                                                    params.decimalSeparator, params.thousandsSeparator)
                       : computeColumnStatistics(int(i), params.rawColumns[i], title, params.tableData,
                                                 params.headerRows, params.decimalSeparator, params.thousandsSeparator);
        });
    emit finishedSignal(completed, results);
}

// The cancel flag is checked on each call, but progress is sent only when the timer has elapsed.
// False tells the caller to stop.
bool StatisticsWidgetWorker::reportShare(float share)
{
    if (isCancelled())
        return false;
    return !progressTimerElapsed() || updateProgress(share);
}

ColumnStatistics StatisticsWidgetWorker::computeColumnStatistics(int column, int raw_column, const QString& title,
                                                                 TableData* table_data, int header_rows, char decimal,
                                                                 char thousands)
{
    if (!table_data)
        return statisticsRecord(column, title, 0);
    setStageShare(0, 85);
    const ColumnNumbersRequest request{table_data, {raw_column}, header_rows, decimal, thousands};
    auto numbers = readColumnNumbers(request, readingThreads(*table_data, header_rows),
                                     [this](float share) { return reportShare(share); });
    // A read that was stopped gives no numbers; the record then carries a count of 0.
    if (!numbers)
        return statisticsRecord(column, title, 0);
    // One column was requested, so the first entry is the whole answer.
    return statisticsOfValues(column, title, numbers->front());
}

ColumnStatistics StatisticsWidgetWorker::computeCellGroupStatistics(int column, const QString& title,
                                                                    TableData* table_data, const CellGroup& group,
                                                                    char decimal, char thousands)
{
    std::vector<double> values;
    if (table_data) {
        setStageShare(0, 85);
        const CellDecoder decoder(*table_data);
        // At least 1, so that the share is never divided by zero.
        const float size = float(std::max<std::int64_t>(cellGroupSize(group), 1));
        std::int64_t index = 0;
        const bool finished = forEachGroupCell(*table_data, group, [&](const CharVec& bytes) {
            const double value = decoder.number(bytes, decimal, thousands);
            // Cells that do not decode to a number are skipped and not taken as 0, so they affect
            // neither the count nor the mean.
            if (!std::isnan(value))
                values.push_back(value);
            // Returning false ends the walk. The constant serves as a bit mask on the running
            // index, so the timer is looked at only when the masked bits are all zero.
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
    return statisticsOfValues(column, title, values);
}

// The order of steps matters: the variance needs the finished mean, and the sums run in list order
// before the percentile step receives the values as writable. An early return leaves the later
// figures unset.
ColumnStatistics StatisticsWidgetWorker::statisticsOfValues(int column, const QString& title, std::span<double> values)
{
    ColumnStatistics record = statisticsRecord(column, title, values.size());
    // Leaves before the divisions by n below.
    if (values.empty())
        return record;
    const std::size_t n = values.size();
    setStageShare(85, 90);
    // Added a block at a time between progress looks, in list order: the figures of one loop.
    constexpr std::size_t kBlock = 0x10000;
    double sum = 0;
    // The last block may be short: 150000 values are added as 65536, 65536 and 18928.
    for (std::size_t i = 0; i < n; i += kBlock) {
        if (progressTimerElapsed() && !updateProgress(float(i) / float(n)))
            return record;
        sum = addInOrder(sum, values.subspan(i, std::min(kBlock, n - i)));
    }
    record.sum = sum;
    record.mean = sum / double(n);
    setStageShare(90, 95);
    double squares = 0;
    for (std::size_t i = 0; i < n; i += kBlock) {
        if (progressTimerElapsed() && !updateProgress(float(i) / float(n)))
            return record;
        squares = addSquaresInOrder(squares, values.subspan(i, std::min(kBlock, n - i)), record.mean);
    }
    // Divides by n and not n - 1, giving the population variance. For 2, 4 and 6 the mean is 4,
    // the squares add up to 8 and the variance is 8 / 3, about 2.67.
    record.variance = squares / double(n);
    record.standardDeviation = std::sqrt(record.variance);

    progress.subRangeStart = progress.stageStart + (progress.stageEnd - progress.stageStart) * 95 / 100;
    progress.subRangeEnd = progress.stageEnd;
    quint64 counter = 0;
    const CountingLess less{this, &counter, std::max<quint64>(quint64(4 * n), 1)};
    // The comparator throws to get out of a running sort on cancel. Catching it here keeps it from
    // leaving the slot, and the sum, mean and variance stay in the record.
    try {
        addPercentileFigures(record, values, less, [this](float share) { return reportShare(share); });
    } catch (const StatsSortCanceledException&) {
    }
    return record;
}

// Handles all requested columns as one progress stage, with one reading pass for the lot instead
// of one per column.
void StatisticsWidgetWorker::computeWholeColumns(const StatisticsParams& params)
{
    // Leftovers of an earlier run are dropped, so that the stage started here begins from a fresh
    // state. setStageShare depends on that stage's bounds.
    progress.progressStages.clear();
    progress.stageIndex = -1;
    progress.nextProgressStage();
    // Stays empty if reading is stopped, which is reported below as not completed.
    std::optional<std::vector<ColumnStatistics>> results;
    if (params.tableData) {
        const auto report = [this](float share) { return reportShare(share); };
        setStageShare(0, 85);
        const ColumnNumbersRequest request{params.tableData, params.rawColumns, params.headerRows,
                                           params.decimalSeparator, params.thousandsSeparator};
        auto numbers = readColumnNumbers(request, readingThreads(*params.tableData, params.headerRows), report);
        if (numbers) {
            setStageShare(85, 100);
            const int threads = std::min(processorsForWork(availableProcessors(), SharedWith::Nobody), kMaxWorkThreads);
            results = statisticsOfColumns(*numbers, params.titles, threads, report);
        }
    } else {
        // Without a table, each column still gets an empty set of numbers, so the answer has as
        // many entries as the request.
        std::vector<ColumnNumbers> none(params.rawColumns.size());
        results = statisticsOfColumns(none, params.titles, 1, [](float) { return true; });
    }
    // The flag is checked once more, because a cancel may come after the last progress look, when
    // the results are already there.
    if (!results || isCancelled()) {
        emit finishedSignal(false, {});
        return;
    }
    emit finishedSignal(true, *results);
}
