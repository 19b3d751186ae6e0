#pragma once

#include "core/HugePages.h"

#include <QString>

#include <algorithm>
#include <cstddef>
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
// `threads` threads; reorders the values. Progress is the share of lists done. Empty when
// stopped.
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

// Puts the ranks the percentiles read in their sorted places (each value where a full sort
// would put it). Every comparison goes through less.
template <typename Less>
void selectPercentileRanks(std::span<double> values, Less less)
{
    const std::size_t n = values.size();
    if (n == 0)
        return;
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
    selectRanks(values.begin(), values.end(), std::span<const std::size_t>(ranks), values.begin(), less);
}

// The order statistics of values whose percentile ranks are in place.
void readPercentiles(ColumnStatistics& record, std::span<const double> values);
