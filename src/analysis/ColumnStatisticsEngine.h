#pragma once

#include "core/HugePages.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class TableData;

struct ColumnStatistics
{
    int column = 0; // position in the run: the result grid's column
    QString title;
    bool hasData = false;
    int count = 0;
    double sum = 0;
    double mean = 0;
    double variance = 0; // population variance (divisor n)
    double standardDeviation = 0;
    double median = 0;
    double minimum = 0;
    double maximum = 0;
    double percentile20 = 0;
    double percentile40 = 0;
    double percentile60 = 0;
    double percentile80 = 0;
};

// Whole raw columns of a table, read below its header rows with the hidden rows passed over.
struct ColumnNumbersRequest
{
    const TableData* tableData = nullptr;
    std::vector<int> rawColumns;
    int headerRows = 0;
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
};

// The numbers of one column in raw row order. Its memory is made in whole 2 MiB pages when it
// is large (fresh memory costs a page fault per page written, often more than the numbers'
// reading) and left unwritten until the numbers land in it.
using ColumnNumbers = ScratchVector<double>;

// Asked now and then (about every 10 ms, or after every block of rows on one thread) with the
// share of the work done, 0 to 1; false stops the work.
using StatisticsProgress = std::function<bool(float share)>;

// Rows one thread reads at least before a second one joins.
inline constexpr std::size_t kStatisticsRowsPerThread = 16384;

// The numbers of each requested column (the cells that read as numbers in the request's
// separators, currency signs allowed), in raw row order. One pass over the rows: each row's
// cells are read once for all the columns, slices of rows side by side on `threads` threads
// (a store other than the in-memory one is read on this thread). Each slice writes its numbers
// where its rows begin in the column's list, and the runs are then moved together in row
// order, so the lists are the same on any number of threads. Empty when stopped.
std::optional<std::vector<ColumnNumbers>> readColumnNumbers(const ColumnNumbersRequest& request, int threads,
                                                            const StatisticsProgress& progress);

// The sum of the values, and the sum of their squared distances from mean, added one after the
// other in list order onto a running total: added block by block they give the figure of one
// loop over the whole list, whatever the blocks.
double addInOrder(double total, std::span<const double> values);
double addSquaresInOrder(double total, std::span<const double> values, double mean);

// The statistics of each list (titles[i], or an empty title), the lists side by side on
// `threads` threads; a list shorter than kBracketedSelectionLeast is reordered. Progress is the
// share of lists done. Empty when stopped.
std::optional<std::vector<ColumnStatistics>> statisticsOfColumns(std::vector<ColumnNumbers>& numbers,
                                                                 const std::vector<QString>& titles, int threads,
                                                                 const StatisticsProgress& progress);

// The record of count values with no figures yet; no data when count is 0.
ColumnStatistics statisticsRecord(int column, const QString& title, std::size_t count);

// The percentiles the statistics show: minimum, 20, 40, median, 60, 80 and maximum.
inline constexpr int kStatisticsPercents[] = {0, 20, 40, 50, 60, 80, 100};

// Puts the ranks of [first, last) in their sorted places: a selection of the middle rank, then
// the ranks below it in what lies below, and those above in what lies above, so that the
// selections cover the values about log2(ranks) times in all.
template <typename Iterator, typename Less>
void selectRanks(Iterator first, Iterator last, std::span<const std::size_t> ranks, Iterator origin, Less& less)
{
    if (ranks.empty())
        return;
    const std::size_t middle = ranks.size() / 2;
    const Iterator at = origin + std::ptrdiff_t(ranks[middle]);
    std::nth_element(first, at, last, less);
    selectRanks(first, at, ranks.first(middle), origin, less);
    selectRanks(at + 1, last, ranks.subspan(middle + 1), origin, less);
}

// The ranks of n ascending values the percentiles read, ascending and distinct: for each
// percent the rank at or below its position and the one after it.
std::vector<std::size_t> percentileRanks(std::size_t n);

// How a long list's ranks are bracketed: a sample of sampleSize of its values, and each rank's
// bracket reaching halfWidth sample values to either side of the rank's place in the sample.
struct RankSampling
{
    std::size_t sampleSize = 0;
    std::size_t halfWidth = 0;
};
// The sampling of a list of n values: a rank falls outside its bracket less than once in 10,000.
RankSampling rankSampling(std::size_t n);

// sampleSize values of the list at places drawn from a fixed sequence (the same on every run).
std::vector<double> sampleOfValues(std::span<const double> values, std::size_t sampleSize);

// Lists from this many values on have their ranks bracketed; shorter ones are selected in place.
inline constexpr std::size_t kBracketedSelectionLeast = std::size_t(1) << 15;

// The ranks of a long list found among few of its values. A sorted sample brackets each rank
// between two sample values (brackets that meet become one); a pass over the list counts the
// values below, within and above each bracket and gathers those within. A rank that the counts
// put between brackets (the sample misled) has the values there gathered by a second pass. Each
// rank is then selected in its group of values, at its place among them.
class RankGroups
{
public:
    RankGroups(std::span<const double> sortedSample, std::size_t n, std::span<const std::size_t> ranks,
               std::size_t halfWidth);

    // The passes over the list; goOn is asked between blocks of values with the share of the
    // pass done, and false stops them (then false).
    bool gather(std::span<const double> values, const std::function<bool(float)>& goOn);

    struct Group
    {
        ColumnNumbers values;               // in list order until selected
        std::vector<std::size_t> places;    // the ranks' places among the group's values, ascending
        std::vector<std::size_t> rankIndex; // the index of each of those ranks in the ranks asked
    };
    std::vector<Group>& groups() { return m_groups; }

    // Brackets at most: each rank opens at most one.
    static constexpr int kMostBrackets = 16;

private:
    // Where a value falls: 2j + 1 within bracket j, 2j below it, 2J above the last; the count of
    // bounds at or below the value, by halving.
    int bucketOf(double v) const;
    // The same over size bounds (a power of two). Multiplied rather than chosen: a choice
    // compiles to a jump, mispredicted half the time.
    static int bucketIn(const double* bounds, int size, double v)
    {
        int bucket = 0;
        for (int step = size / 2; step > 0; step /= 2)
            bucket += int(bounds[bucket + step - 1] <= v) * step;
        return bucket;
    }
    // Sorts a block of values into buckets: the values of the wanted buckets appended to the
    // gathered ones with their buckets, and with Count every value counted in its bucket.
    template <int Size, bool Count>
    void sortBlock(std::span<const double> block, const std::uint8_t* wanted);
    // One pass of such blocks over the list.
    bool pass(std::span<const double> values, const std::vector<std::uint8_t>& wanted, bool count,
              const std::function<bool(float)>& goOn);

    std::span<const std::size_t> m_ranks;
    // Each bracket's lowest value and the value it stops below, ascending; past the last bound
    // (and for a bracket without an end) NaN, which no value reaches.
    double m_bounds[4 * kMostBrackets];
    int m_searchSize = 1; // a power of two above the count of bounds
    int m_brackets = 0;
    std::size_t m_expected = 0;                   // values within brackets, from the sample
    std::size_t m_counts[4 * kMostBrackets] = {}; // of each bucket
    ScratchVector<double> m_gathered;
    ScratchVector<std::uint8_t> m_gatheredBucket;
    std::size_t m_gatheredCount = 0;
    std::vector<Group> m_groups;
};

// The values the ranks (ascending, distinct, each below values.size()) hold in the sorted
// values, in the order of the ranks. A list shorter than kBracketedSelectionLeast is reordered
// in place; a longer one keeps its order and is read by RankGroups. Every comparison of values
// goes through less, which may throw to stop the work; goOn is asked between blocks of a pass
// over a long list (see RankGroups::gather). Empty when stopped.
template <typename Less>
std::optional<std::vector<double>> valuesAtRanks(std::span<double> values, std::span<const std::size_t> ranks,
                                                 Less less, const std::function<bool(float)>& goOn,
                                                 RankSampling sampling)
{
    std::vector<double> found(ranks.size());
    if (values.size() < kBracketedSelectionLeast || ranks.size() > std::size_t(RankGroups::kMostBrackets) ||
        sampling.sampleSize == 0) {
        selectRanks(values.begin(), values.end(), ranks, values.begin(), less);
        for (std::size_t i = 0; i < ranks.size(); ++i)
            found[i] = values[ranks[i]];
        return found;
    }
    std::vector<double> sample = sampleOfValues(values, sampling.sampleSize);
    std::sort(sample.begin(), sample.end(), less);
    RankGroups groups(sample, values.size(), ranks, sampling.halfWidth);
    if (!groups.gather(values, goOn))
        return std::nullopt;
    for (RankGroups::Group& group : groups.groups()) {
        selectRanks(group.values.begin(), group.values.end(), std::span<const std::size_t>(group.places),
                    group.values.begin(), less);
        for (std::size_t k = 0; k < group.places.size(); ++k)
            found[group.rankIndex[k]] = group.values[group.places[k]];
    }
    return found;
}

// The figures of the percentiles of count values from their percentile ranks' values (as
// percentileRanks and valuesAtRanks give them).
void readPercentiles(ColumnStatistics& record, std::size_t count, std::span<const std::size_t> ranks,
                     std::span<const double> rankValues);

// The percentile figures of the values (see valuesAtRanks for less and goOn); false, the record
// left without them, when stopped.
template <typename Less>
bool addPercentileFigures(ColumnStatistics& record, std::span<double> values, Less less,
                          const std::function<bool(float)>& goOn)
{
    const std::vector<std::size_t> ranks = percentileRanks(values.size());
    const auto found = valuesAtRanks(values, ranks, less, goOn, rankSampling(values.size()));
    if (!found)
        return false;
    readPercentiles(record, values.size(), ranks, *found);
    return true;
}
