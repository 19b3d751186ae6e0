#include "analysis/ColumnStatisticsEngine.h"

#include "analysis/TableRowCursor.h"
#include "core/NumberUtils.h"
#include "core/WorkThreads.h"
#include "data/TableData.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>

namespace {

// The slices the rows are cut into per thread, each taken by the next thread free: a thread
// that other work on the machine slows holds the reading up by one slice at most.
constexpr int kSlicesPerThread = 8;
// A slice is worth its cursor and its lists from this many rows on.
constexpr std::size_t kLeastSliceRows = std::size_t(TableRowCursor::kBlockRows);

// The lists of the columns' numbers, each made when a slice first finds a number in its
// column (a column without numbers takes no memory), with room for every row read.
class ColumnLists
{
public:
    ColumnLists(std::size_t columns, std::size_t rows)
        : m_lists(columns),
          m_starts(std::make_unique<std::atomic<double*>[]>(columns)),
          m_rows(rows)
    {
    }

    double* startOf(std::size_t column)
    {
        if (double* start = m_starts[column].load(std::memory_order_acquire))
            return start;
        const std::lock_guard lock(m_mutex);
        if (!m_starts[column].load(std::memory_order_relaxed)) {
            m_lists[column].resize(m_rows);
            m_starts[column].store(m_lists[column].data(), std::memory_order_release);
        }
        return m_starts[column].load(std::memory_order_relaxed);
    }
    // The list of a column for good, empty when no slice found a number in it.
    ColumnNumbers take(std::size_t column) { return std::move(m_lists[column]); }

private:
    std::vector<ColumnNumbers> m_lists;
    std::unique_ptr<std::atomic<double*>[]> m_starts;
    std::mutex m_mutex;
    std::size_t m_rows;
};

// One slice of rows: its raw rows, where its rows begin among the rows read, and the count of
// numbers it found in each column.
struct SliceRun
{
    int firstRawRow = 0;
    int endRawRow = 0;
    std::size_t firstRead = 0;
    std::vector<std::size_t> found;
};

// Reads the slice's rows, each number written at the slice's place in its column's list; after
// every block of rows adds them to rowsRead and asks goOn, and stops when it answers false.
template <typename GoOn>
bool readSlice(const ColumnNumbersRequest& request, const std::vector<int>& hidden, SliceRun& run, ColumnLists& lists,
               std::atomic<std::int64_t>& rowsRead, const GoOn& goOn)
{
    const std::size_t cols = request.rawColumns.size();
    const CellDecoder decoder(*request.tableData);
    TableRowCursor cursor(*request.tableData, request.rawColumns, run.firstRawRow, run.endRawRow, hidden);
    std::vector<double*> begin(cols, nullptr);
    std::vector<double*> at(cols, nullptr);
    const char decimal = request.decimalSeparator;
    const char thousands = request.thousandsSeparator;
    std::int64_t inBlock = 0;
    while (cursor.next()) {
        for (std::size_t c = 0; c < cols; ++c) {
            const double value = decoder.number(cursor.cell(c), decimal, thousands);
            if (std::isnan(value))
                continue;
            if (!at[c])
                at[c] = begin[c] = lists.startOf(c) + run.firstRead;
            *at[c]++ = value;
        }
        if (++inBlock == TableRowCursor::kBlockRows) {
            rowsRead.fetch_add(inBlock, std::memory_order_relaxed);
            inBlock = 0;
            if (!goOn())
                return false;
        }
    }
    rowsRead.fetch_add(inBlock, std::memory_order_relaxed);
    run.found.resize(cols);
    for (std::size_t c = 0; c < cols; ++c)
        run.found[c] = std::size_t(at[c] - begin[c]);
    return true;
}

// Moves the slices' runs of one column together, in slice order.
void joinRuns(ColumnNumbers& numbers, const std::vector<SliceRun>& runs, std::size_t column)
{
    if (numbers.empty())
        return;
    double* to = numbers.data();
    for (const SliceRun& run : runs) {
        const std::size_t n = run.found[column];
        const double* from = numbers.data() + run.firstRead;
        if (n > 0 && from != to)
            std::memmove(to, from, n * sizeof(double));
        to += n;
    }
    numbers.resize(std::size_t(to - numbers.data()));
}

struct StatisticsStopped : std::exception
{
};

// The comparison of the rank selection on a thread of its own: every 65,536 comparisons it
// looks whether the work was stopped, and leaves the selection when it was.
struct StoppableLess
{
    const std::atomic<bool>* stop;
    std::uint64_t* counter;
    bool operator()(double a, double b) const
    {
        if ((++*counter & 0xFFFF) == 0 && stop->load(std::memory_order_relaxed))
            throw StatisticsStopped();
        return a < b;
    }
};

// The statistics of one list on a thread of its own, the figures of the worker's own loops.
ColumnStatistics plainStatistics(int column, const QString& title, std::span<double> values,
                                 const std::atomic<bool>& stop)
{
    ColumnStatistics record = statisticsRecord(column, title, values.size());
    if (values.empty())
        return record;
    const auto n = double(values.size());
    record.sum = addInOrder(0.0, values);
    record.mean = record.sum / n;
    record.variance = addSquaresInOrder(0.0, values, record.mean) / n;
    record.standardDeviation = std::sqrt(record.variance);
    std::uint64_t counter = 0;
    selectPercentileRanks(values, StoppableLess{&stop, &counter});
    readPercentiles(record, values);
    return record;
}

} // namespace

double addInOrder(double total, std::span<const double> values)
{
    for (const double v : values)
        total += v;
    return total;
}

double addSquaresInOrder(double total, std::span<const double> values, double mean)
{
    for (const double v : values) {
        const double d = v - mean;
        total += d * d;
    }
    return total;
}

ColumnStatistics statisticsRecord(int column, const QString& title, std::size_t count)
{
    ColumnStatistics record;
    record.column = column;
    record.title = title;
    record.hasData = count > 0;
    record.count = int(std::min<std::size_t>(count, INT_MAX));
    return record;
}

void readPercentiles(ColumnStatistics& record, std::span<const double> values)
{
    record.median = percentile(values, 50);
    record.minimum = percentile(values, 0);
    record.maximum = percentile(values, 100);
    record.percentile20 = percentile(values, 20);
    record.percentile40 = percentile(values, 40);
    record.percentile60 = percentile(values, 60);
    record.percentile80 = percentile(values, 80);
}

std::optional<std::vector<ColumnNumbers>> readColumnNumbers(const ColumnNumbersRequest& request, int threads,
                                                            const StatisticsProgress& progress)
{
    const std::size_t cols = request.rawColumns.size();
    const TableData* data = request.tableData;
    const int first = std::max(request.headerRows, 0);
    const int end = data && data->container() ? data->numRawRows(false) : 0;
    if (cols == 0 || end <= first)
        return std::vector<ColumnNumbers>(cols);
    // A file-backed store keeps its place in the file between reads: one reader only.
    if (data->getReadOnlyMode() != ReadOnlyMode::Editable)
        threads = 1;
    threads = std::max(threads, 1);
    const auto span = std::size_t(end - first);
    const int slices = int(std::clamp<std::size_t>(span / kLeastSliceRows, 1, std::size_t(threads) * kSlicesPerThread));
    const std::vector<int> hidden = hiddenRawRows(*data);
    std::vector<SliceRun> runs(static_cast<std::size_t>(slices));
    for (int k = 0; k < slices; ++k) {
        const Slice rows = sliceOf(span, slices, k);
        SliceRun& run = runs[std::size_t(k)];
        run.firstRawRow = first + int(rows.begin);
        run.endRawRow = first + int(rows.end);
        const auto hiddenBefore = std::lower_bound(hidden.begin(), hidden.end(), run.firstRawRow) -
                                  std::lower_bound(hidden.begin(), hidden.end(), first);
        run.firstRead = rows.begin - std::size_t(hiddenBefore);
    }
    const auto lastHidden =
        std::lower_bound(hidden.begin(), hidden.end(), end) - std::lower_bound(hidden.begin(), hidden.end(), first);
    ColumnLists lists(cols, span - std::size_t(lastHidden));
    std::atomic<std::int64_t> rowsRead{0};
    std::atomic<bool> stop{false};
    const auto share = [&] { return std::min(float(rowsRead.load(std::memory_order_relaxed)) / float(span), 1.0f); };
    if (threads == 1) {
        // This thread reads the slices in order and reports between blocks itself.
        const auto goOn = [&] { return progress(share()); };
        for (SliceRun& run : runs)
            if (!readSlice(request, hidden, run, lists, rowsRead, goOn))
                return std::nullopt;
    } else {
        const auto goOn = [&] { return !stop.load(std::memory_order_relaxed); };
        runTasksWatched(
            slices, std::min(threads, slices),
            [&](int k, int) {
                if (!readSlice(request, hidden, runs[std::size_t(k)], lists, rowsRead, goOn))
                    stop = true;
            },
            [&] {
                if (!progress(share()))
                    stop = true;
                return !stop.load();
            });
        if (stop.load())
            return std::nullopt;
    }
    std::vector<ColumnNumbers> columns(cols);
    for (std::size_t c = 0; c < cols; ++c) {
        columns[c] = lists.take(c);
        joinRuns(columns[c], runs, c);
    }
    return columns;
}

std::optional<std::vector<ColumnStatistics>> statisticsOfColumns(std::vector<ColumnNumbers>& numbers,
                                                                 const std::vector<QString>& titles, int threads,
                                                                 const StatisticsProgress& progress)
{
    const int n = int(numbers.size());
    std::vector<ColumnStatistics> results(numbers.size());
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};
    const auto compute = [&](int i, int) {
        const QString title = std::size_t(i) < titles.size() ? titles[std::size_t(i)] : QString();
        try {
            results[std::size_t(i)] = plainStatistics(i, title, numbers[std::size_t(i)], stop);
        } catch (const StatisticsStopped&) {
            stop = true;
        }
        ++done;
    };
    const auto watch = [&] {
        if (!progress(float(done.load()) / float(std::max(n, 1))))
            stop = true;
        return !stop.load();
    };
    // One thread: the lists in order here, the progress asked between them.
    runTasksWatched(n, threads > 1 ? std::min(threads, n) : 0, compute, watch);
    if (stop.load())
        return std::nullopt;
    return results;
}
