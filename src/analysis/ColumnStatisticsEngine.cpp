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
#include <limits>
#include <memory>
#include <mutex>
#include <random>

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
    if (!addPercentileFigures(record, values, StoppableLess{&stop, &counter},
                              [&](float) { return !stop.load(std::memory_order_relaxed); }))
        throw StatisticsStopped();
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

std::vector<std::size_t> percentileRanks(std::size_t n)
{
    std::vector<std::size_t> ranks;
    if (n == 0)
        return ranks;
    for (const int percent : kStatisticsPercents) {
        const double position = double(n - 1) * (percent / 100.0);
        const std::size_t i = std::min(std::size_t(position), n - 1);
        ranks.push_back(i);
        if (i + 1 < n)
            ranks.push_back(i + 1);
    }
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    return ranks;
}

RankSampling rankSampling(std::size_t n)
{
    // A rank's place in a sample of m values varies by at most sqrt(m) / 2 (one standard
    // deviation); the brackets reach four of them to either side.
    const std::size_t m = std::clamp<std::size_t>(n / 64, 4096, 32768);
    return {m, 2 * std::size_t(std::sqrt(double(m)))};
}

std::vector<double> sampleOfValues(std::span<const double> values, std::size_t sampleSize)
{
    std::vector<double> sample;
    if (values.empty())
        return sample;
    sample.reserve(sampleSize);
    std::mt19937_64 places(0x5eed);
    for (std::size_t k = 0; k < sampleSize; ++k)
        sample.push_back(values[places() % values.size()]);
    return sample;
}

RankGroups::RankGroups(std::span<const double> sortedSample, std::size_t n, std::span<const std::size_t> ranks,
                       std::size_t halfWidth)
    : m_ranks(ranks)
{
    std::vector<double> low;
    std::vector<double> high;
    const std::size_t m = sortedSample.size();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const std::size_t rank : ranks) {
        const auto at = std::min(std::size_t((double(rank) + 0.5) * double(m) / double(n)), m - 1);
        // The first and last brackets reach past the sample: the list's extremes lie in them.
        const double from = at < halfWidth ? -kInfinity : sortedSample[at - halfWidth];
        const double to = at + halfWidth >= m ? kInfinity : sortedSample[at + halfWidth];
        if (!low.empty() && from <= high.back()) {
            high.back() = std::max(high.back(), to);
        } else {
            low.push_back(from);
            high.push_back(to);
        }
    }
    m_brackets = int(low.size());
    std::fill(std::begin(m_bounds), std::end(m_bounds), std::numeric_limits<double>::quiet_NaN());
    for (int j = 0; j < m_brackets; ++j) {
        m_bounds[2 * j] = low[std::size_t(j)];
        if (high[std::size_t(j)] < kInfinity)
            m_bounds[2 * j + 1] = high[std::size_t(j)];
    }
    while (m_searchSize < 2 * m_brackets + 1)
        m_searchSize *= 2;
    // The sample's share within brackets, widened by a quarter and a little for its error.
    std::size_t inSample = 0;
    for (const double v : sortedSample)
        inSample += std::size_t(bucketOf(v) % 2);
    m_expected = std::min(n, std::size_t(double(inSample) * double(n) / double(m) * 1.25) + 4096);
}

int RankGroups::bucketOf(double v) const
{
    return bucketIn(m_bounds, m_searchSize, v);
}

template <int Size, bool Count>
void RankGroups::sortBlock(std::span<const double> block, const std::uint8_t* wanted)
{
    // Every value is stored at the end of the gathered ones and only a wanted one moves the end
    // on, so the loop does not branch on where a value falls, which is as good as random. The
    // bounds and counts are the loop's own: the stores of buckets (bytes) could otherwise
    // change them for all the compiler knows. The counts are kept in four lanes (values by
    // their place modulo 4), so that a run of values in one bucket does not wait on its count.
    double bounds[Size];
    std::copy_n(m_bounds, Size, bounds);
    std::uint8_t keep[Size];
    std::copy_n(wanted, Size, keep);
    std::size_t lanes[4][Size] = {};
    double* out = m_gathered.data() + m_gatheredCount;
    std::uint8_t* outBucket = m_gatheredBucket.data() + m_gatheredCount;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const double v = block[i];
        const int bucket = bucketIn(bounds, Size, v);
        if constexpr (Count)
            ++lanes[i % 4][bucket];
        out[kept] = v;
        outBucket[kept] = std::uint8_t(bucket);
        kept += keep[bucket];
    }
    m_gatheredCount += kept;
    if constexpr (Count)
        for (const auto& lane : lanes)
            for (int b = 0; b < Size; ++b)
                m_counts[b] += lane[b];
}

bool RankGroups::pass(std::span<const double> values, const std::vector<std::uint8_t>& wanted, bool count,
                      const std::function<bool(float)>& goOn)
{
    using Sorter = void (RankGroups::*)(std::span<const double>, const std::uint8_t*);
    const auto sorterOf = [count](int size) -> Sorter {
        // At least one bracket: three buckets or more.
        switch (size) {
        case 4:
            return count ? &RankGroups::sortBlock<4, true> : &RankGroups::sortBlock<4, false>;
        case 8:
            return count ? &RankGroups::sortBlock<8, true> : &RankGroups::sortBlock<8, false>;
        case 16:
            return count ? &RankGroups::sortBlock<16, true> : &RankGroups::sortBlock<16, false>;
        case 32:
            return count ? &RankGroups::sortBlock<32, true> : &RankGroups::sortBlock<32, false>;
        default:
            return count ? &RankGroups::sortBlock<64, true> : &RankGroups::sortBlock<64, false>;
        }
    };
    const Sorter sort = sorterOf(m_searchSize);
    constexpr std::size_t kBlock = std::size_t(1) << 14;
    const std::size_t n = values.size();
    for (std::size_t from = 0; from < n; from += kBlock) {
        if ((from & 0xFFFF) == 0 && !goOn(float(from) / float(n)))
            return false;
        const std::size_t length = std::min(kBlock, n - from);
        // Room for the whole block: a value is stored before it is known to be kept.
        if (m_gathered.size() < m_gatheredCount + length) {
            const std::size_t room = std::max(2 * m_gathered.size(), m_gatheredCount + length);
            m_gathered.resize(room);
            m_gatheredBucket.resize(room);
        }
        (this->*sort)(values.subspan(from, length), wanted.data());
    }
    return true;
}

bool RankGroups::gather(std::span<const double> values, const std::function<bool(float)>& goOn)
{
    const auto buckets = std::size_t(2 * m_brackets + 1);
    std::vector<std::uint8_t> wanted(std::size_t(m_searchSize), 0);
    for (std::size_t b = 1; b < buckets; b += 2)
        wanted[b] = 1;
    m_gathered.resize(m_expected);
    m_gatheredBucket.resize(m_expected);
    if (!pass(values, wanted, true, goOn))
        return false;
    // Each bucket's count and first rank, and the bucket each asked rank falls in.
    std::vector<std::size_t> starts(buckets, 0);
    for (std::size_t b = 1; b < buckets; ++b)
        starts[b] = starts[b - 1] + m_counts[b - 1];
    std::vector<std::size_t> bucketOfRank;
    std::vector<int> groupOfBucket(buckets, -1);
    std::vector<std::uint8_t> between(std::size_t(m_searchSize), 0);
    for (const std::size_t rank : m_ranks) {
        const auto bucket = std::size_t(std::upper_bound(starts.begin(), starts.end(), rank) - starts.begin() - 1);
        bucketOfRank.push_back(bucket);
        if (groupOfBucket[bucket] < 0) {
            groupOfBucket[bucket] = int(m_groups.size());
            m_groups.emplace_back().values.reserve(m_counts[bucket]);
        }
        between[bucket] = std::uint8_t(bucket % 2 == 0);
    }
    if (std::find(between.begin(), between.end(), 1) != between.end() && !pass(values, between, false, goOn))
        return false;
    for (std::size_t k = 0; k < m_gatheredCount; ++k)
        if (const int group = groupOfBucket[m_gatheredBucket[k]]; group >= 0)
            m_groups[std::size_t(group)].values.push_back(m_gathered[k]);
    m_gathered = {};
    m_gatheredBucket = {};
    for (std::size_t i = 0; i < m_ranks.size(); ++i) {
        const std::size_t bucket = bucketOfRank[i];
        Group& group = m_groups[std::size_t(groupOfBucket[bucket])];
        group.places.push_back(m_ranks[i] - starts[bucket]);
        group.rankIndex.push_back(i);
    }
    return true;
}

void readPercentiles(ColumnStatistics& record, std::size_t count, std::span<const std::size_t> ranks,
                     std::span<const double> rankValues)
{
    const auto at = [&](std::size_t rank) {
        return rankValues[std::size_t(std::lower_bound(ranks.begin(), ranks.end(), rank) - ranks.begin())];
    };
    record.median = percentileOf(count, 50, at);
    record.minimum = percentileOf(count, 0, at);
    record.maximum = percentileOf(count, 100, at);
    record.percentile20 = percentileOf(count, 20, at);
    record.percentile40 = percentileOf(count, 40, at);
    record.percentile60 = percentileOf(count, 60, at);
    record.percentile80 = percentileOf(count, 80, at);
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
