#include "data/TableDataWorker.h"

#include "core/DateTimeDetection.h"
#include "core/ValueCompare.h"
#include "data/EditableDataContainer.h"
#include "data/ReadOnlyDataContainer.h"

#include <QHash>

#include <bit>
#include <functional>
#include <string_view>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>

namespace {

constexpr qint64 kNoStamp = std::numeric_limits<qint64>::max();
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
template <class T, class Compare>
void stableSort(std::vector<T>& items, Worker& worker, Compare compare)
{
    const std::size_t n = items.size();
    const double estimate = n > 1 ? 1.4 * double(n) * std::log2(double(n)) : 0.0;
    SortLess<Compare> less(worker, std::uint64_t(estimate), compare);
    const std::size_t bufferSize = n - n / 2;
    if (bufferSize <= kLocalBufferSize) {
        T buffer[kLocalBufferSize];
        mergeSort(items.data(), n, buffer, less);
    } else {
        std::vector<T> buffer(bufferSize);
        mergeSort(items.data(), n, buffer.data(), less);
    }
}

// A fast hash of a cell's bytes (8 at a time, multiply and fold); not for storage.
std::uint64_t hashBytes(const char* bytes, std::size_t size)
{
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
    std::uint64_t h = size * kMul;
    auto mix = [&](std::uint64_t word) {
        const unsigned __int128 product = static_cast<unsigned __int128>(h ^ word) * kMul;
        h = std::uint64_t(product) ^ std::uint64_t(product >> 64);
    };
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        mix(word);
    }
    if (i < size) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, size - i);
        mix(word);
    }
    mix(0);
    return h;
}

// The cells of the line that a sort goes by, in stored order. The in-memory store's cells are
// read where they are; the read-only store's line is read into cells first.
struct SortLine {
    std::vector<CharVec> copied;
    std::function<std::string_view(std::size_t)> cell;
    std::size_t size = 0;
};

// The sort keys of one line. Cells of equal content share one CellSortKey, decoded and worked
// out once; cells that are ASCII numbers keep only their value until a text is needed.
class LineKeys
{
public:
    LineKeys(SortLine cells, EncodingType encoding, QTextCodec* codec, bool caseSensitive)
        : m_line(std::move(cells))
        , m_encoding(encoding)
        , m_codec(codec)
        , m_caseSensitive(caseSensitive)
    {
        // Other encodings decode ASCII bytes differently or not at all.
        const bool asciiNumbers = encoding == EncodingType::UTF8 || !codec;
        const std::size_t n = m_line.size;
        ids.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            double number;
            const std::string_view cell = cellBytes(i);
            if (asciiNumbers && CellSortKey::readAsciiNumber(cell.data(), cell.size(), &number)) {
                if (numbers.empty())
                    numbers.resize(n);
                numbers[i] = number;
                ids[i] = -1;
            } else {
                ids[i] = group(i);
            }
        }
    }

    // Per cell: the number of its content in keys, or -1 for a number held in numbers.
    std::vector<int> ids;
    std::vector<double> numbers;
    std::vector<CellSortKey> keys;

    CellSortKey::Kind kindOf(std::size_t cell) const
    {
        return ids[cell] < 0 ? CellSortKey::Kind::Number : keys[std::size_t(ids[cell])].kind;
    }
    double numberOf(std::size_t cell) const
    {
        return ids[cell] < 0 ? numbers[cell] : keys[std::size_t(ids[cell])].number;
    }
    QString textOf(std::size_t cell) const
    {
        return ids[cell] < 0 ? decode(cell) : keys[std::size_t(ids[cell])].text;
    }
    void dropCells() { m_line = SortLine(); }
    // Whether each key belongs to a cell from first on; all cells must have keys.
    std::vector<char> keysInBody(std::size_t first) const
    {
        std::vector<char> inBody(keys.size(), 0);
        for (std::size_t i = first; i < ids.size(); ++i)
            inBody[std::size_t(ids[i])] = 1;
        return inBody;
    }
    // Gives the number cells their key too, for sorts that compare their texts.
    void groupNumbers()
    {
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (ids[i] < 0)
                ids[i] = group(i);
        std::vector<double>().swap(numbers);
    }

private:
    QString decode(std::size_t cell) const
    {
        const std::string_view bytes = cellBytes(cell);
        QString text = bytesToString(bytes.data(), qsizetype(bytes.size()), m_encoding, m_codec);
        return m_caseSensitive ? text : std::move(text).toLower();
    }

    // The key number of the cell's content, a new one for content not seen before.
    // Open addressing; a bucket holds the upper half of the hash and the key number plus one.
    int group(std::size_t cell)
    {
        const std::string_view bytes = cellBytes(cell);
        const std::uint64_t hash = hashBytes(bytes.data(), bytes.size());
        const auto tag = std::uint32_t(hash >> 32);
        std::size_t mask = m_buckets.size() - 1;
        for (std::size_t b = std::size_t(hash) & mask;; b = (b + 1) & mask) {
            const std::uint64_t bucket = m_buckets[b];
            if (!bucket) {
                m_buckets[b] = (std::uint64_t(tag) << 32) | std::uint64_t(keys.size() + 1);
                break;
            }
            if (std::uint32_t(bucket >> 32) != tag)
                continue;
            const auto id = std::size_t(std::uint32_t(bucket)) - 1;
            const std::string_view other = cellBytes(m_firstCells[id]);
            if (other.size() == bytes.size() && std::memcmp(other.data(), bytes.data(), bytes.size()) == 0)
                return int(id);
        }
        m_firstCells.push_back(cell);
        m_lowHashes.push_back(std::uint32_t(hash));
        keys.emplace_back(decode(cell));
        if (keys.size() * 2 > m_buckets.size()) {
            // A bucket keeps its tag; its place comes from the low half of the hash.
            std::vector<std::uint64_t> old(m_buckets.size() * 2, 0);
            old.swap(m_buckets);
            mask = m_buckets.size() - 1;
            for (std::uint64_t bucket : old) {
                if (!bucket)
                    continue;
                std::size_t to = m_lowHashes[std::size_t(std::uint32_t(bucket)) - 1] & mask;
                while (m_buckets[to])
                    to = (to + 1) & mask;
                m_buckets[to] = bucket;
            }
        }
        return int(keys.size() - 1);
    }

    std::string_view cellBytes(std::size_t i) const { return m_line.cell(i); }

    SortLine m_line;
    EncodingType m_encoding;
    QTextCodec* m_codec;
    bool m_caseSensitive;
    std::vector<std::uint64_t> m_buckets = std::vector<std::uint64_t>(1024, 0);
    std::vector<std::size_t> m_firstCells; // per key
    std::vector<std::uint32_t> m_lowHashes; // per key, for growing the table
};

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
std::vector<int> orderByRank(const std::vector<int>& ids, std::size_t first, const std::vector<int>& ranks)
{
    std::vector<int> starts(ranks.size() + 1, 0);
    for (std::size_t i = first; i < ids.size(); ++i)
        ++starts[std::size_t(ranks[std::size_t(ids[i])]) + 1];
    for (std::size_t r = 1; r < starts.size(); ++r)
        starts[r] += starts[r - 1];
    std::vector<int> order(ids.size() - first);
    for (std::size_t i = first; i < ids.size(); ++i)
        order[std::size_t(starts[std::size_t(ranks[std::size_t(ids[i])])]++)] = int(i);
    return order;
}

// The sort strategies. Each returns the body cells (from first on) in their new order and
// throws SortCanceledException when the worker's progress report is refused.

// Dates: empty cells last in both directions, unparsed texts last ascending. Among stamps the
// order is a strict weak one: sort the distinct texts, then place the cells.
std::vector<int> orderByDate(const LineKeys& line, std::size_t first, bool descending, DateOrderingType dateOrder,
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
std::vector<int> orderByNumberCompared(const LineKeys& line, std::size_t first, bool descending, Worker& worker)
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
    std::vector<int> order;
    order.reserve(n - first);
    if (descending)
        order = empties;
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

// Sorts ids stably by their keys: a least-significant-digit radix sort, 11 bits a pass,
// skipping the digits that all keys share.
void radixSortByKey(std::vector<std::uint64_t>& keys, std::vector<int>& ids, Worker& worker)
{
    constexpr int kBits = 11;
    constexpr std::size_t kBuckets = std::size_t(1) << kBits;
    constexpr int kPasses = (64 + kBits - 1) / kBits;
    const std::size_t n = keys.size();
    std::vector<std::uint32_t> counts(kBuckets * kPasses, 0);
    for (const std::uint64_t key : keys)
        for (int p = 0; p < kPasses; ++p)
            ++counts[std::size_t(p) * kBuckets + std::size_t((key >> (p * kBits)) & (kBuckets - 1))];
    std::vector<std::uint64_t> keysOut(n);
    std::vector<int> idsOut(n);
    for (int p = 0; p < kPasses; ++p) {
        std::uint32_t* count = counts.data() + std::size_t(p) * kBuckets;
        const int shift = p * kBits;
        if (count[std::size_t((keys[0] >> shift) & (kBuckets - 1))] == n)
            continue; // every key has this digit
        reportPass(worker, p, kPasses);
        std::uint32_t sum = 0;
        for (std::size_t b = 0; b < kBuckets; ++b) {
            const std::uint32_t c = count[b];
            count[b] = sum;
            sum += c;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t key = keys[i];
            const std::uint32_t to = count[std::size_t((key >> shift) & (kBuckets - 1))]++;
            keysOut[to] = key;
            idsOut[to] = ids[i];
        }
        keys.swap(keysOut);
        ids.swap(idsOut);
    }
}

// Numbers and empty cells: by value, empty cells last ascending and first descending.
std::vector<int> orderByNumber(const LineKeys& line, std::size_t first, bool descending, Worker& worker)
{
    const std::size_t n = line.ids.size();
    std::vector<std::uint64_t> keys;
    std::vector<int> ids;
    std::vector<int> empties;
    keys.reserve(n - first);
    ids.reserve(n - first);
    bool ordered = true;
    for (std::size_t i = first; i < n; ++i) {
        if (line.kindOf(i) == CellSortKey::Kind::Empty) {
            empties.push_back(int(i));
            continue;
        }
        const double number = line.numberOf(i);
        ordered = ordered && !std::isnan(number);
        keys.push_back(numberRadixKey(number, descending));
        ids.push_back(int(i));
    }
    if (!ordered || keys.size() < 2)
        return orderByNumberCompared(line, first, descending, worker);
    radixSortByKey(keys, ids, worker);
    std::vector<uint64_t>().swap(keys);
    std::vector<int> order;
    order.reserve(n - first);
    if (descending)
        order = empties;
    order.insert(order.end(), ids.begin(), ids.end());
    if (!descending)
        order.insert(order.end(), empties.begin(), empties.end());
    return order;
}

// Texts of one kind: a strict weak order. Sort the distinct texts, then place the cells.
std::vector<int> orderByText(const LineKeys& line, std::size_t first, bool descending, Worker& worker)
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
std::vector<int> orderMixed(const LineKeys& line, std::size_t first, bool descending, Worker& worker)
{
    std::vector<int> order(line.ids.size() - first);
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(first + i);
    const std::vector<CellSortKey>& keys = line.keys;
    const std::vector<int>& ids = line.ids;
    auto compare = [&keys, &ids, descending](int a, int b) {
        const int idA = ids[std::size_t(a)];
        const int idB = ids[std::size_t(b)];
        return idA != idB && compareCellSortKeys(keys[std::size_t(idA)], keys[std::size_t(idB)], descending);
    };
    stableSort(order, worker, compare);
    return order;
}

// The body cells (from first on) in sorted order, by the strategy that their keys call for.
std::vector<int> sortBody(LineKeys& line, std::size_t first, bool descending, DateOrderingType dateOrder,
                          Worker& worker)
{
    std::vector<QString> formats;
    std::vector<char> blank;
    const bool dates = isDateColumn(line, first, dateOrder, &formats, &blank);

    using Kind = CellSortKey::Kind;
    bool kindSeen[4] = {false, false, false, false};
    for (std::size_t i = first; i < line.ids.size(); ++i)
        kindSeen[int(line.kindOf(i))] = true;
    const int kinds = int(kindSeen[int(Kind::LeadingZero)]) + int(kindSeen[int(Kind::Number)])
                      + int(kindSeen[int(Kind::Natural)]);

    // Dates and mixed kinds compare texts, so number cells need their keys too. The cells
    // themselves are not read again.
    if (dates || kinds > 1)
        line.groupNumbers();
    line.dropCells();

    if (dates)
        return orderByDate(line, first, descending, dateOrder, std::move(formats), std::move(blank), worker);
    if (kinds == 1 && kindSeen[int(Kind::Number)])
        return orderByNumber(line, first, descending, worker);
    if (kinds <= 1)
        return orderByText(line, first, descending, worker);
    return orderMixed(line, first, descending, worker);
}

SortLine readSortLine(const TableData& data, AbstractDataContainer& container, int index, Axis axis)
{
    const bool readColumn = (axis == Axis::Column) != data.isTransposed();
    SortLine line;
    if (auto* editable = qobject_cast<EditableDataContainer*>(&container)) {
        const int lineCount = readColumn ? editable->colCount() : editable->rowCount();
        if (index >= 0 && index < lineCount) {
            line.size = std::size_t(std::max(readColumn ? editable->rowCount() : editable->colCount(), 0));
            if (readColumn)
                line.cell = [editable, index](std::size_t i) { return editable->cellView(int(i), index); };
            else
                line.cell = [editable, index](std::size_t i) { return editable->cellView(index, int(i)); };
        }
        return line;
    }
    if (auto* readOnly = qobject_cast<ReadOnlyDataContainer*>(&container)) {
        // Keys are read in stored order, so the line itself is looked up through the order
        // shown along its own axis.
        const std::vector<int>& order = readColumn ? readOnly->colOrder : readOnly->rowOrder;
        const bool active = readColumn ? readOnly->colOrderActive : readOnly->rowOrderActive;
        if (active && index >= 0 && std::size_t(index) < order.size())
            index = order[std::size_t(index)];
    }
    const int lineCount = readColumn ? container.colCount() : container.rowCount();
    if (index >= 0 && index < lineCount) {
        if (readColumn)
            container.getColData(&line.copied, index, true, LineSelection::All, nullptr);
        else
            container.getRowData(&line.copied, index, true, LineSelection::All, nullptr);
    }
    line.size = line.copied.size();
    const CharVec* copied = line.copied.data(); // stays in place when the vector moves
    line.cell = [copied](std::size_t i) { return copied[i].view(); };
    return line;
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
    SortLine cells = readSortLine(*data, *container, index, sort_axis);
    indexes->clear();
    if (cells.size == 0) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }

    // Keys are worked out once per distinct content, never per comparison.
    const std::size_t n = cells.size;
    LineKeys line(std::move(cells), data->format().encoding, data->textCodec(), data->isCaseSensitiveSort());
    const std::size_t headers = std::min(n, std::size_t(std::max(num_header_rows_or_cols, 0)));
    std::vector<int> order;
    try {
        order = sortBody(line, headers, sort_type == SortType::Descending, date_ordering, *this);
    } catch (const SortCanceledException&) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }
    if (isCancelled()) {
        emit getSortIndexesFinishedSignal(false);
        return;
    }

    indexes->resize(n);
    for (std::size_t i = 0; i < headers; ++i)
        (*indexes)[i] = int(i);
    std::copy(order.begin(), order.end(), indexes->begin() + std::ptrdiff_t(headers));
    if (qobject_cast<ReadOnlyDataContainer*>(container)) {
        // The read-only store takes the order as it is: entry p is the stored line shown at p.
        // Its answer is false; TableData does not read it.
        emit getSortIndexesFinishedSignal(false);
        return;
    }
    // The in-memory store takes the new position of each line.
    std::vector<int> positions(n);
    for (std::size_t p = 0; p < n; ++p)
        positions[std::size_t((*indexes)[p])] = int(p);
    indexes->swap(positions);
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
