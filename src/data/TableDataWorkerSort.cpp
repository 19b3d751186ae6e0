#include "data/TableDataWorker.h"

#include "core/DateTimeDetection.h"
#include "core/ValueCompare.h"
#include "core/WorkThreads.h"
#include "data/EditableDataContainer.h"
#include "data/ReadOnlyDataContainer.h"
#include "data/SortKeys.h"
#include "data/SortRadix.h"

#include <QHash>

#include <bit>
#include <string_view>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>

namespace {

constexpr qint64 kNoStamp = std::numeric_limits<qint64>::max();
// A sort reads its keys and runs its radix passes on several threads once each has this many
// cells.
constexpr std::size_t kLeastCellsPerThread = std::size_t(1) << 16;

// The body cells of a line in their sorted order.
using SortOrder = ScratchVector<int>;
constexpr std::size_t kInsertionSortMax = 32;
constexpr std::size_t kLocalBufferSize = 1024;

// A stable merge sort. compareCellValues is not a strict weak order, so the sort must neither
// rely on transitivity nor ever step outside its range: insertion sort for short runs, and
// merges that only compare the heads of two runs.
template <class T, class Less>
void insertionSort(T* first, std::size_t n, Less& less)
{
    for (std::size_t i = 1; i < n; ++i) {
        T value = first[i];
        std::size_t j = i;
        while (j > 0 && less(value, first[j - 1])) {
            first[j] = first[j - 1];
            --j;
        }
        first[j] = value;
    }
}

// buffer holds at least n - n / 2 items.
template <class T, class Less>
void mergeSort(T* first, std::size_t n, T* buffer, Less& less)
{
    if (n <= kInsertionSortMax) {
        insertionSort(first, n, less);
        return;
    }
    const std::size_t left = n - n / 2;
    mergeSort(first, left, buffer, less);
    mergeSort(first + left, n - left, buffer, less);
    // Runs already in order (a sorted column sorted again) need no merge.
    if (!less(first[left], first[left - 1]))
        return;
    std::copy(first, first + left, buffer);
    const T* a = buffer;
    const T* const aEnd = buffer + left;
    T* b = first + left;
    T* const bEnd = first + n;
    T* out = first;
    while (a != aEnd && b != bEnd) {
        // Equal heads take the left one first: that keeps the sort stable.
        if (less(*b, *a))
            *out++ = *b++;
        else
            *out++ = *a++;
    }
    std::copy(a, aEnd, out); // whatever is left of the right run is already in place
}

// The goes-before test of one sort: counts comparisons, reports progress every 65,536 of them
// (when 100 ms have passed) and throws SortCanceledException once the report is refused.
template <class Compare>
class SortLess
{
public:
    SortLess(Worker& worker, std::uint64_t estimate, Compare compare)
        : m_worker(worker)
        , m_estimate(estimate)
        , m_compare(compare)
    {
    }

    template <class T>
    bool operator()(const T& a, const T& b)
    {
        if ((++m_count & 0xFFFF) == 0 && m_worker.progressTimerElapsed()) {
            const double done = m_estimate ? double(m_count) / double(m_estimate) : 1.0;
            if (!m_worker.updateProgress(float(std::min(done, 1.0))))
                throw SortCanceledException();
        }
        return m_compare(a, b);
    }

private:
    Worker& m_worker;
    std::uint64_t m_count = 0;
    std::uint64_t m_estimate;
    Compare m_compare;
};

// Sorts items stably by compare, reporting progress through worker; throws
// SortCanceledException when cancelled.
template <class Items, class Compare>
void stableSort(Items& items, Worker& worker, Compare compare)
{
    using T = typename Items::value_type;
    const std::size_t n = items.size();
    const double estimate = n > 1 ? 1.4 * double(n) * std::log2(double(n)) : 0.0;
    SortLess<Compare> less(worker, std::uint64_t(estimate), compare);
    const std::size_t bufferSize = n - n / 2;
    if (bufferSize <= kLocalBufferSize) {
        T buffer[kLocalBufferSize];
        mergeSort(items.data(), n, buffer, less);
    } else {
        ScratchVector<T> buffer(bufferSize);
        mergeSort(items.data(), n, buffer.data(), less);
    }
}

// Whether the body cells (from first on) form a date column. formats[d] gets the format of
// every key d it looked at and blank[d] whether that key is blank, so that each text is guessed
// once; both stay empty when the column is not one of dates. A number cell is guessed on its
// own, which ends the search at the first number in practice.
bool isDateColumn(const LineKeys& line, std::size_t first, DateOrderingType order, std::vector<QString>* formats,
                  std::vector<char>* blank)
{
    enum : char { Unseen, Blank, Guessed };
    std::vector<char> state;
    QString firstFormat;
    bool anyDate = false;
    for (std::size_t i = first; i < line.ids.size(); ++i) {
        const int id = line.ids[i];
        const auto d = std::size_t(id);
        if (id >= 0 && !state.empty() && state[d] != Unseen) {
            if (state[d] == Blank)
                continue;
        } else {
            const QString text = line.textOf(i);
            if (text.trimmed().isEmpty()) {
                if (state.empty())
                    state.assign(line.keys.size(), Unseen);
                if (id >= 0) // a number is never blank
                    state[d] = Blank;
                continue;
            }
            QString format = guessDateTime(text, order);
            if (format.isEmpty())
                return false;
            if (state.empty())
                state.assign(line.keys.size(), Unseen);
            if (formats->empty())
                formats->resize(line.keys.size());
            if (id >= 0) {
                state[d] = Guessed;
                (*formats)[d] = format;
            }
            if (!anyDate)
                firstFormat = std::move(format);
        }
        anyDate = true;
    }
    // Texts of a format that sorts as text (ISO dates) are left to the text comparison.
    if (!anyDate || isTextSortableDateFormat(firstFormat)) {
        formats->clear();
        return false;
    }
    blank->resize(line.keys.size());
    for (std::size_t d = 0; d < line.keys.size() && d < state.size(); ++d)
        (*blank)[d] = state[d] == Blank;
    return true;
}

// A value and its cell or key number, for sorting by value.
template <class Value>
struct Entry {
    Value value;
    int id;
};

template <class Value>
int entryId(const Entry<Value>& entry)
{
    return entry.id;
}

template <class Value>
auto entryLess(bool descending)
{
    return [descending](const Entry<Value>& a, const Entry<Value>& b) {
        return descending ? a.value > b.value : a.value < b.value;
    };
}

// Gives each key of a sorted list of keys its rank; keys that tie share one. Returns the
// number of ranks used from firstRank on.
template <class T, class Compare, class IdOf>
int rankSorted(const std::vector<T>& sorted, Compare compare, IdOf idOf, int firstRank, std::vector<int>* ranks)
{
    int rank = firstRank;
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        if (k > 0 && compare(sorted[k - 1], sorted[k]))
            ++rank;
        (*ranks)[std::size_t(idOf(sorted[k]))] = rank;
    }
    return sorted.empty() ? 0 : rank - firstRank + 1;
}

// The body cells in a stable order of the ranks of their keys (a counting sort).
SortOrder orderByRank(const ScratchVector<int>& ids, std::size_t first, const std::vector<int>& ranks)
{
    std::vector<int> starts(ranks.size() + 1, 0);
    for (std::size_t i = first; i < ids.size(); ++i)
        ++starts[std::size_t(ranks[std::size_t(ids[i])]) + 1];
    for (std::size_t r = 1; r < starts.size(); ++r)
        starts[r] += starts[r - 1];
    SortOrder order(ids.size() - first);
    for (std::size_t i = first; i < ids.size(); ++i)
        order[std::size_t(starts[std::size_t(ranks[std::size_t(ids[i])])]++)] = int(i);
    return order;
}

// The sort strategies. Each returns the body cells (from first on) in their new order and
// throws SortCanceledException when the worker's progress report is refused.

// Dates: empty cells last in both directions, unparsed texts last ascending. Among stamps the
// order is a strict weak one: sort the distinct texts, then place the cells.
SortOrder orderByDate(const LineKeys& line, std::size_t first, bool descending, DateOrderingType dateOrder,
                      std::vector<QString> formats, std::vector<char> blank, Worker& worker)
{
    formats.resize(line.keys.size());
    blank.resize(line.keys.size());
    const std::vector<char> inBody = line.keysInBody(first);
    std::vector<Entry<qint64>> stamped;
    std::vector<int> empties;
    for (std::size_t d = 0; d < line.keys.size(); ++d) {
        if (!inBody[d])
            continue;
        if (blank[d]) {
            empties.push_back(int(d));
            continue;
        }
        const QString& text = line.keys[d].text;
        const QString format = formats[d].isNull() ? guessDateTime(text, dateOrder) : formats[d];
        const QDateTime dateTime = parseDateTimeWithFormat(text, format);
        stamped.push_back({dateTime.isValid() ? dateTime.toMSecsSinceEpoch() : kNoStamp, int(d)});
    }
    stableSort(stamped, worker, entryLess<qint64>(descending));
    std::vector<int> ranks(line.keys.size(), 0);
    const int used = rankSorted(stamped, entryLess<qint64>(descending), entryId<qint64>, 0, &ranks);
    for (int d : empties)
        ranks[std::size_t(d)] = used;
    return orderByRank(line.ids, first, ranks);
}

// Numbers and empty cells by comparing values: the order of orderByNumber, for values that
// have no radix key (NaN).
SortOrder orderByNumberCompared(const LineKeys& line, std::size_t first, bool descending, Worker& worker)
{
    const std::size_t n = line.ids.size();
    std::vector<Entry<double>> numbers;
    std::vector<int> empties;
    numbers.reserve(n - first);
    for (std::size_t i = first; i < n; ++i) {
        if (line.kindOf(i) == CellSortKey::Kind::Empty)
            empties.push_back(int(i));
        else
            numbers.push_back({line.numberOf(i), int(i)});
    }
    stableSort(numbers, worker, entryLess<double>(descending));
    SortOrder order;
    order.reserve(n - first);
    if (descending)
        order.assign(empties.begin(), empties.end());
    for (const Entry<double>& entry : numbers)
        order.push_back(entry.id);
    if (!descending)
        order.insert(order.end(), empties.begin(), empties.end());
    return order;
}

// An unsigned key that orders as the number does (-0 and 0 alike), reversed when descending.
std::uint64_t numberRadixKey(double value, bool descending)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value == 0.0 ? 0.0 : value);
    const std::uint64_t key = (bits >> 63) ? ~bits : bits | (std::uint64_t(1) << 63);
    return descending ? ~key : key;
}

// Reports a pass of a sort that has `passes` of them; throws SortCanceledException once the
// report is refused.
void reportPass(Worker& worker, int pass, int passes)
{
    if (worker.progressTimerElapsed() && !worker.updateProgress(float(pass) / float(passes)))
        throw SortCanceledException();
}

// Numbers and empty cells: by value, empty cells last ascending and first descending. The
// radix keys are written over the values and the cell numbers over the key numbers: the line's
// keys are used up.
SortOrder orderByNumber(LineKeys& line, std::size_t first, bool descending, int threads, Worker& worker)
{
    const std::size_t n = line.ids.size();
    const std::size_t count = n - first;
    // Numbers that only have a key (not ASCII, say) get their value here.
    if (line.numberBits.size() < n)
        line.numberBits.resize(n);
    // Empty cells take a key beyond every number's, the stable sort keeping their order.
    const std::uint64_t emptyKey = descending ? 0 : ~std::uint64_t(0);
    runParts(threads, [&](int part) {
        const Slice slice = sliceOf(count, threads, part);
        for (std::size_t i = first + slice.begin; i < first + slice.end; ++i) {
            const bool empty = line.kindOf(i) == CellSortKey::Kind::Empty;
            line.numberBits[i] = empty ? emptyKey : numberRadixKey(line.numberOf(i), descending);
            line.ids[i] = int(i);
        }
    });
    SortOrder scratch(count);
    ScratchVector<std::uint64_t> keyScratch(count);
    const bool inScratch =
        radixSortByKey(line.numberBits.data() + first, line.ids.data() + first, keyScratch.data(), scratch.data(),
                       count, threads, [&worker](int pass, int passes) { reportPass(worker, pass, passes); });
    ScratchVector<std::uint64_t>().swap(keyScratch);
    ScratchVector<std::uint64_t>().swap(line.numberBits);
    if (inScratch)
        return scratch;
    SortOrder().swap(scratch);
    SortOrder order = std::move(line.ids);
    order.erase(order.begin(), order.begin() + std::ptrdiff_t(first));
    return order;
}

// Texts of one kind: a strict weak order. Sort the distinct texts, then place the cells.
SortOrder orderByText(const LineKeys& line, std::size_t first, bool descending, Worker& worker)
{
    const std::vector<char> inBody = line.keysInBody(first);
    std::vector<int> sorted;
    for (std::size_t d = 0; d < line.keys.size(); ++d)
        if (inBody[d])
            sorted.push_back(int(d));
    const std::vector<CellSortKey>& keys = line.keys;
    auto compare = [&keys, descending](int a, int b) {
        return compareCellSortKeys(keys[std::size_t(a)], keys[std::size_t(b)], descending);
    };
    stableSort(sorted, worker, compare);
    std::vector<int> ranks(keys.size(), 0);
    rankSorted(sorted, compare, [](int id) { return id; }, 0, &ranks);
    return orderByRank(line.ids, first, ranks);
}

// Mixed kinds: the rule may not be transitive, so the cells themselves are merged with it.
// Cells of equal content tie without reading their texts.
SortOrder orderMixed(const LineKeys& line, std::size_t first, bool descending, Worker& worker)
{
    SortOrder order(line.ids.size() - first);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(first + i);
    const std::vector<CellSortKey>& keys = line.keys;
    const ScratchVector<int>& ids = line.ids;
    auto compare = [&keys, &ids, descending](int a, int b) {
        const int idA = ids[std::size_t(a)];
        const int idB = ids[std::size_t(b)];
        return idA != idB && compareCellSortKeys(keys[std::size_t(idA)], keys[std::size_t(idB)], descending);
    };
    stableSort(order, worker, compare);
    return order;
}

// The kinds of the body cells' keys, and whether a number cell holds no number (NaN), which
// has no radix key.
struct KindCensus {
    bool seen[4] = {false, false, false, false};
    bool notANumber = false;
};

KindCensus takeCensus(const LineKeys& line, std::size_t first, int threads)
{
    const std::size_t count = line.ids.size() - first;
    std::vector<KindCensus> parts(std::size_t(std::max(threads, 1)));
    runParts(threads, [&](int part) {
        KindCensus& census = parts[std::size_t(part)];
        const Slice slice = sliceOf(count, threads, part);
        for (std::size_t i = first + slice.begin; i < first + slice.end; ++i) {
            const CellSortKey::Kind kind = line.kindOf(i);
            census.seen[int(kind)] = true;
            if (kind == CellSortKey::Kind::Number && std::isnan(line.numberOf(i)))
                census.notANumber = true;
        }
    });
    KindCensus all;
    for (const KindCensus& part : parts) {
        for (int k = 0; k < 4; ++k)
            all.seen[k] = all.seen[k] || part.seen[k];
        all.notANumber = all.notANumber || part.notANumber;
    }
    return all;
}

// The body cells (from first on) in sorted order, by the strategy that their keys call for.
SortOrder sortBody(LineKeys& line, std::size_t first, bool descending, DateOrderingType dateOrder, int threads,
                   Worker& worker)
{
    std::vector<QString> formats;
    std::vector<char> blank;
    const bool dates = isDateColumn(line, first, dateOrder, &formats, &blank);

    using Kind = CellSortKey::Kind;
    const KindCensus census = takeCensus(line, first, threads);
    const bool* kindSeen = census.seen;
    const int kinds = int(kindSeen[int(Kind::LeadingZero)]) + int(kindSeen[int(Kind::Number)])
                      + int(kindSeen[int(Kind::Natural)]);

    // Dates and mixed kinds compare texts, so number cells need their keys too. The cells
    // themselves are not read again.
    if (dates || kinds > 1)
        line.groupNumbers();
    line.dropCells();

    if (dates)
        return orderByDate(line, first, descending, dateOrder, std::move(formats), std::move(blank), worker);
    if (kinds == 1 && kindSeen[int(Kind::Number)]) {
        if (census.notANumber || line.ids.size() - first < 2)
            return orderByNumberCompared(line, first, descending, worker);
        return orderByNumber(line, first, descending, threads, worker);
    }
    if (kinds <= 1)
        return orderByText(line, first, descending, worker);
    return orderMixed(line, first, descending, worker);
}

} // namespace

void TableDataWorker::getSortIndexes(std::vector<int>* indexes, int index, Axis sort_axis, SortType sort_type,
                                     int num_header_rows_or_cols, DateOrderingType date_ordering,
                                     const TableData* data)
{
    startProgressTimer();
    AbstractDataContainer* container = data ? data->container() : nullptr;
    if (!indexes || !container) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }
    SortLine cells = SortLine::read(*data, *container, index, sort_axis);
    indexes->clear();
    if (cells.size() == 0) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }

    const std::size_t n = cells.size();
    const std::size_t headers = std::min(n, std::size_t(std::max(num_header_rows_or_cols, 0)));
    const int threads = sortThreads > 0 ? sortThreads : workThreadCount(n, kLeastCellsPerThread);
    SortOrder order;
    try {
        // Keys are worked out once per distinct content, never per comparison.
        LineKeys line(std::move(cells), data->format().encoding, data->textCodec(), data->isCaseSensitiveSort(),
                      threads);
        order = sortBody(line, headers, sort_type == SortType::Descending, date_ordering, threads, *this);
    } catch (const SortCanceledException&) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }
    if (isCancelled()) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }

    indexes->resize(n);
    int* const out = indexes->data();
    for (std::size_t i = 0; i < headers; ++i)
        out[i] = int(i);
    if (qobject_cast<ReadOnlyDataContainer*>(container)) {
        // The read-only store takes the order as it is: entry p is the stored line shown at p.
        // Its answer is false; TableData does not read it.
        std::copy(order.begin(), order.end(), out + headers);
        emit getSortIndexesFinishedSignal(false);
        return;
    }
    // The in-memory store takes the new position of each line.
    runParts(threads, [&](int part) {
        const Slice slice = sliceOf(order.size(), threads, part);
        for (std::size_t k = slice.begin; k < slice.end; ++k)
            out[order[k]] = int(headers + k);
    });
    emit getSortIndexesFinishedSignal(true);
}

void TableDataWorker::sortRowsEditable(std::vector<int>* indexes, EditableDataContainer* data_container)
{
    sortCancelIndex = INT_MAX;
    savedRows.clear();
    startProgressTimer();
    if (!indexes || !data_container) {
        emit sortRowsFinishedSignal(false);
        return;
    }
    // Row i moves to indexes[i], in ascending i. A target further down still holds a row that
    // has yet to move, so that row is put aside first; a row that was put aside is written
    // from there instead of from its (overwritten) place.
    QHash<int, std::vector<CharVec>> aside;
    const std::size_t n = indexes->size();
    for (std::size_t i = 0; i < n; ++i) {
        if (progressTimerElapsed() && !updateProgress(float(double(i) / double(n)))) {
            sortCancelIndex = int(i);
            savedRows = std::move(aside);
            emit sortRowsFinishedSignal(false);
            return;
        }
        const int row = int(i);
        const int target = (*indexes)[i];
        if (target == row)
            continue;
        if (target > row) {
            std::vector<CharVec> cells;
            data_container->getRowData(&cells, target, false, LineSelection::All, nullptr);
            aside.insert(target, std::move(cells));
        }
        auto it = aside.find(row);
        if (it != aside.end()) {
            data_container->setRowData(target, std::move(*it));
            aside.erase(it);
        } else {
            data_container->copyRow(row, target);
        }
    }
    emit sortRowsFinishedSignal(true);
}

void TableDataWorker::unsortRowsEditable(std::vector<int>* indexes, EditableDataContainer* data_container)
{
    startProgressTimer();
    if (!indexes || !data_container) {
        resetSortState();
        emit sortRowsFinishedSignal(true);
        return;
    }
    const std::vector<int>& to = *indexes;
    const std::size_t n = to.size();
    const std::size_t steps = std::min(std::size_t(std::max(sortCancelIndex, 0)), n);
    // from[p]: the row whose step writes position p.
    std::vector<int> from(n, -1);
    for (std::size_t i = 0; i < n; ++i)
        if (to[i] >= 0 && std::size_t(to[i]) < n)
            from[std::size_t(to[i])] = int(i);

    // The steps are undone last to first. Before step i ran, position t = to[i] held its own
    // row: either still put aside (t > i) or, since step t already copied it on, at to[t].
    // Row i itself is in place at t now; if step i had taken it from the rows put aside, it
    // goes back there for the step that put it aside.
    for (std::size_t done = 0; done < steps; ++done) {
        const std::size_t i = steps - 1 - done;
        if (progressTimerElapsed())
            updateProgress(float(1.0 - double(done) / double(steps)));
        const int row = int(i);
        const int target = to[i];
        if (target == row || target < 0 || std::size_t(target) >= n)
            continue;
        if (from[i] >= 0 && from[i] < row) {
            std::vector<CharVec> cells;
            data_container->getRowData(&cells, target, false, LineSelection::All, nullptr);
            savedRows.insert(row, std::move(cells));
        }
        if (target > row) {
            auto it = savedRows.find(target);
            if (it != savedRows.end()) {
                data_container->setRowData(target, std::move(*it));
                savedRows.erase(it);
            }
        } else {
            data_container->copyRow(to[std::size_t(target)], target);
        }
    }
    for (auto it = savedRows.begin(); it != savedRows.end(); ++it)
        data_container->setRowData(it.key(), std::move(it.value()));
    resetSortState();
    emit sortRowsFinishedSignal(true);
}
