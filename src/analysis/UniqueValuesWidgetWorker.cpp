/*
 * Counts the distinct tuples of the chosen columns and puts them in descending order. A run has
 * three steps: rows are packed into byte keys and counted in a hash table, entries whose bytes
 * differ but whose texts are equal are joined, and the remaining entries are sorted. The keys stay
 * in one buffer in the order they were first met; joining and sorting only change m_order, the
 * list of entry indexes that turns a result position into an entry. Progress and cancellation are
 * looked at in each step, and each return from the run emits finishedSignal first.
 */
#include "analysis/UniqueValuesWidgetWorker.h"

#include "core/KeyedHash.h"
#include "data/TableData.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstring>

// The share is of the rows counted, not of the table's rows: 1 of 4 counted rows gives 25.0 even
// if 6 more were left out as empty. With nothing counted it is 0, which avoids a division by zero.
double UniqueValues::percent(int result) const
{
    return m_counted > 0 ? double(count(result)) * 100.0 / double(m_counted) : 0.0;
}

// Walks the entry's cells from its start, skipping one length and its bytes at a time. For the
// cells "ab" and "c", column 1 has its length at offset 6 and its byte at offset 10. The loop has
// no bound of its own, so column must be below m_columns. The view points into m_keys and is valid
// only until a key is appended.
std::string_view UniqueValues::cellBytes(int entry, int column) const
{
    std::uint64_t at = m_keyStarts[std::size_t(entry)];
    for (int c = 0;; ++c) {
        quint32 length = 0;
        // Copied rather than read through a pointer, as a length can start at an address not
        // aligned for a quint32.
        std::memcpy(&length, m_keys.data() + at, sizeof length);
        at += sizeof length;
        if (c == column)
            return std::string_view(m_keys.data() + at, length);
        at += length;
    }
}

// Decodes on each call and keeps nothing, so the result stays small. A position outside the result
// gives an empty string.
QString UniqueValues::text(int result, int column) const
{
    if (result < 0 || result >= size() || column < 0 || column >= m_columns)
        return {};
    const std::string_view bytes = cellBytes(m_order[std::size_t(result)], column);
    return m_decoder.text(CharVec(bytes.data(), bytes.size()));
}

// result must be below size(): text() checks its arguments, but count() indexes the vectors
// directly.
UniqueValueResult UniqueValues::record(int result) const
{
    UniqueValueResult out;
    for (int c = 0; c < m_columns; ++c)
        out.values.push_back(text(result, c));
    out.count = count(result);
    out.percent = percent(result);
    return out;
}

// Decodes the whole result at once, which gives up the memory saved by keeping bytes; for a few
// rows record() or text() costs less.
std::vector<UniqueValueResult> UniqueValues::records() const
{
    std::vector<UniqueValueResult> out;
    out.reserve(std::size_t(size()));
    for (int i = 0; i < size(); ++i)
        out.push_back(record(i));
    return out;
}

// A tuple of texts as a QHash key. Qt hashes a list's texts without its seed, so the texts go
// through the hasher keyed by the process's random key: they are the file's.
struct TextTuple
{
    QStringList texts;

    friend bool operator==(const TextTuple& a, const TextTuple& b) { return a.texts == b.texts; }
    friend std::size_t qHash(const TextTuple& tuple, std::size_t) noexcept
    {
        return std::size_t(keyedHashOfTexts(tuple.texts));
    }
};

// Builds a UniqueValues: a hash of the tuples' bytes to their entries, open addressing with
// linear probing over a power-of-two table. The bytes are the file's: keyed by the process's
// random key.
class UniqueValuesCounter
{
public:
    // The table's size must be a power of two, since size - 1 serves as the mask that turns a hash
    // into a slot. 1024 meets this and grow() keeps it by doubling.
    UniqueValuesCounter(int columns, const CellDecoder& decoder)
        : m_values(std::make_shared<UniqueValues>())
    {
        m_values->m_columns = columns;
        m_values->m_decoder = decoder;
        m_slots.assign(1024, 0);
    }

    // Counts one tuple given as its key (each cell's bytes led by its length).
    void add(const std::string& key)
    {
        UniqueValues& v = *m_values;
        // The hash is kept per entry, so most unequal keys are told apart without comparing bytes
        // and grow() need not hash the keys again.
        const quint32 hash = quint32(keyedHash(key));
        std::size_t mask = m_slots.size() - 1;
        std::size_t slot = hash & mask;
        // Ends at the first empty slot, which exists because the table is kept at most half full.
        while (const quint32 stored = m_slots[slot]) {
            const std::size_t entry = stored - 1;
            if (m_hashes[entry] == hash) {
                const std::uint64_t start = v.m_keyStarts[entry];
                const std::uint64_t length = v.m_keyStarts[entry + 1] - start;
                // Whole keys are compared, since two different tuples can share a hash.
                if (length == key.size() && std::memcmp(v.m_keys.data() + start, key.data(), key.size()) == 0) {
                    ++v.m_counts[entry];
                    ++v.m_counted;
                    return;
                }
            }
            slot = (slot + 1) & mask;
        }
        const std::size_t entry = v.m_counts.size();
        // The leading 0 gives m_keyStarts one element more than there are entries, so an entry's
        // length is the next start minus its own. Keys of 11 and 6 bytes give 0, 11, 17.
        if (v.m_keyStarts.empty())
            v.m_keyStarts.push_back(0);
        v.m_keys.append(key);
        v.m_keyStarts.push_back(v.m_keys.size());
        v.m_counts.push_back(1);
        m_hashes.push_back(hash);
        ++v.m_counted;
        m_slots[slot] = quint32(entry + 1);
        // Grows once more than half the slots are taken: with 1024 slots the 513th entry makes
        // 1026 > 1024 and the table doubles to 2048. Short probe runs and the end of the search
        // loop depend on this.
        if ((entry + 1) * 2 > m_slots.size())
            grow();
    }

    std::size_t entries() const { return m_values->m_counts.size(); }

    // Entries whose texts are equal although their bytes differ (bytes the decoder reads
    // alike) become one: the first keeps the sum of the counts. Returns the tuples' texts of
    // the kept entries, in entry order, for ordering them.
    std::vector<QStringList> mergeByText(const std::function<bool(float)>& progress, bool* cancelled)
    {
        UniqueValues& v = *m_values;
        const std::size_t n = entries();
        // Indexed by entry, not by result position. A joined entry leaves an empty list in its
        // place, so the sort can look up texts with the indexes in m_order.
        std::vector<QStringList> texts(n);
        QHash<TextTuple, int> firstOf;
        std::vector<char> kept(n, 1);
        for (std::size_t e = 0; e < n; ++e) {
            QStringList tuple;
            for (int c = 0; c < v.m_columns; ++c) {
                const std::string_view bytes = v.cellBytes(int(e), c);
                tuple << v.m_decoder.text(CharVec(bytes.data(), bytes.size()));
            }
            const auto found = firstOf.constFind(TextTuple{tuple});
            if (found != firstOf.constEnd()) {
                // If entries 0 and 3 read alike with counts 5 and 2, entry 0 gets 7 and entry 3 is
                // left out of m_order below. The total of counted rows stays as it is, since no
                // row was added or lost.
                v.m_counts[std::size_t(*found)] += v.m_counts[e];
                kept[e] = 0;
            } else {
                // The key takes its copy of the texts before the next line moves them away; the
                // other order would store an empty key.
                firstOf.insert(TextTuple{tuple}, int(e));
                texts[e] = std::move(tuple);
            }
            // Looks at progress once per 4096 entries, starting with the first.
            if ((e & 0xFFF) == 0 && !progress(float(e) / float(n))) {
                *cancelled = true;
                return {};
            }
        }
        v.m_order.clear();
        for (std::size_t e = 0; e < n; ++e)
            if (kept[e])
                v.m_order.push_back(int(e));
        return texts;
    }

    // The counterpart of mergeByText() for plain ASCII keys, where different bytes are different
    // texts: each entry stays, in the order first met.
    void keepAll()
    {
        UniqueValues& v = *m_values;
        v.m_order.resize(entries());
        for (std::size_t e = 0; e < v.m_order.size(); ++e)
            v.m_order[e] = int(e);
    }

    std::shared_ptr<UniqueValues> values() const { return m_values; }

private:
    // Places the entries again under the wider mask, from their stored hashes. No keys are
    // compared, because the entries are known to differ.
    void grow()
    {
        std::vector<quint32> table(m_slots.size() * 2, 0);
        const std::size_t mask = table.size() - 1;
        for (std::size_t e = 0; e < m_hashes.size(); ++e) {
            std::size_t slot = m_hashes[e] & mask;
            while (table[slot])
                slot = (slot + 1) & mask;
            table[slot] = quint32(e + 1);
        }
        m_slots.swap(table);
    }

    std::shared_ptr<UniqueValues> m_values;
    std::vector<quint32> m_slots; // entry + 1, 0 for an empty slot
    std::vector<quint32> m_hashes;
};

namespace {

// Called from the sort's comparisons, the only place where std::sort lets other code run. Once in
// 65536 comparisons it looks at the timer, and it throws to leave the sort when the run is
// cancelled. The share is capped at 1 because the expected number is an estimate that a sort can
// exceed.
struct SortCounter
{
    Worker* worker = nullptr;
    quint64 count = 0;
    quint64 expected = 1;

    void tick()
    {
        ++count;
        if ((count & 0xFFFF) == 0 && worker->progressTimerElapsed()) {
            const float share = std::min(float(count) / float(expected), 1.0f);
            if (!worker->updateProgress(share))
                throw UniqueValuesSortCanceledException();
        }
    }
};

} // namespace

// Expects rawColumns and headerRows to fit tableData, and reads the table through that pointer
// during the whole reading step. Having nothing to count is a completed run; a missing table is
// not.
void UniqueValuesWidgetWorker::computeUniqueValues(UniqueValuesParams params)
{
    startProgressTimer();
    // Reading and counting, then joining values that read alike, then ordering.
    progress.progressStages = {80, 90};
    progress.stageIndex = -1;
    // Shared by the early exits, so the receiver gets an empty result and not a null pointer.
    const auto empty = std::make_shared<const UniqueValues>();
    if (!params.tableData) {
        emit finishedSignal(false, empty, 0);
        return;
    }
    const TableData& data = *params.tableData;
    const int rows = data.numRawRows(false);
    const int columns = int(params.rawColumns.size());
    if (rows - params.headerRows < 1 || columns == 0) {
        emit finishedSignal(true, empty, 0);
        return;
    }
    progress.nextProgressStage();
    const CellDecoder decoder(data);
    UniqueValuesCounter counter(columns, decoder);
    TableRowCursor cursor(data, params.rawColumns, params.headerRows);
    std::uint32_t rowsRead = 0;
    // At least 1, as it is a divisor below.
    const float span = float(std::max<std::int64_t>(cursor.spanCount(), 1));
    const bool utf8 = decoder.isUtf8();
    // Holds while the cells read have one byte per character, none of them NUL or 0x80 and above.
    // Different bytes then mean different texts in the same order, so the joining step and the
    // decoding are skipped. A single other byte turns it off for the rest of the run.
    bool plainAscii = utf8 || data.container()->bytesPerCodeUnit == 1;
    std::string key;
    while (cursor.next()) {
        key.clear();
        bool allEmpty = true;
        for (int c = 0; c < columns; ++c) {
            const std::string_view cell = cursor.cell(std::size_t(c));
            std::size_t length = cell.size();
            if (utf8) {
                // The text ends at a NUL, so the bytes after it do not tell values apart.
                // (An empty cell's view may have no data pointer.)
                if (const void* nul = length ? std::memchr(cell.data(), 0, length) : nullptr)
                    length = std::size_t(static_cast<const char*>(nul) - cell.data());
                allEmpty = allEmpty && length == 0;
            } else if (allEmpty) {
                // Bytes can be present and still decode to no text, so they are decoded to find
                // out, but only while the row's earlier cells were all empty.
                allEmpty = length == 0 || decoder.text(cell).isEmpty();
            }
            // The length in front keeps cell borders in the key: without it ("a", "bc") and ("ab",
            // "c") would both be "abc" and be counted as one.
            const quint32 length32 = quint32(length);
            key.append(reinterpret_cast<const char*>(&length32), sizeof length32);
            key.append(cell.data(), length);
            if (plainAscii) {
                for (std::size_t i = 0; i < length; ++i) {
                    const unsigned char byte = static_cast<unsigned char>(cell.data()[i]);
                    if (byte == 0 || byte >= 0x80) {
                        plainAscii = false;
                        break;
                    }
                }
            }
        }
        // Comes before the test for empty rows, so that a long stretch of excluded rows still
        // reports progress and can be cancelled.
        if ((++rowsRead & kRowsPerTimerLook) == 0 && progressTimerElapsed() &&
            !updateProgress(float(cursor.spanPosition()) / span)) {
            emit finishedSignal(false, empty, 0);
            return;
        }
        // Leaves out a row only if all its chosen cells are empty; ("", "x") is counted. The rows
        // left out are missing from the percentages' denominator too.
        if (params.excludeEmptyCells && allEmpty)
            continue;
        counter.add(key);
    }
    if (counter.entries() == 0) {
        emit finishedSignal(true, empty, 0);
        return;
    }
    // Catches a cancellation that came after the last look at the timer.
    if (isCancelled()) {
        emit finishedSignal(false, empty, 0);
        return;
    }

    progress.nextProgressStage();
    std::shared_ptr<UniqueValues> values = counter.values();
    std::vector<QStringList> texts;
    if (plainAscii) {
        counter.keepAll();
    } else {
        bool cancelled = false;
        texts = counter.mergeByText([this](float share) { return !progressTimerElapsed() || updateProgress(share); },
                                    &cancelled);
        if (cancelled) {
            emit finishedSignal(false, empty, 0);
            return;
        }
    }
    // Taken after the joining, which can raise a count above the largest one seen while reading.
    int maxCount = 0;
    for (int entry : values->m_order)
        maxCount = std::max(maxCount, values->m_counts[std::size_t(entry)]);
    values->m_maxCount = maxCount;

    progress.nextProgressStage();
    const std::size_t m = values->m_order.size();
    // Estimates the comparisons as 1.4 * m * log2(m + 1), about 13,954 for 1000 values. It only
    // scales the progress shown.
    SortCounter sortCounter{this, 0, std::max<quint64>(quint64(1.4 * double(m) * std::log2(double(m) + 1.0)), 1)};
    try {
        if (plainAscii) {
            // ASCII bytes order as their UTF-16 texts do.
            std::sort(values->m_order.begin(), values->m_order.end(), [&](int a, int b) {
                sortCounter.tick();
                for (int c = 0; c < columns; ++c) {
                    const std::string_view x = values->cellBytes(a, c);
                    const std::string_view y = values->cellBytes(b, c);
                    // Descending: the entry with the greater cell goes first, and equal cells
                    // leave the decision to the next column.
                    if (x != y)
                        return y < x;
                }
                return false;
            });
        } else {
            std::sort(values->m_order.begin(), values->m_order.end(), [&](int a, int b) {
                sortCounter.tick();
                const QStringList& x = texts[std::size_t(a)];
                const QStringList& y = texts[std::size_t(b)];
                for (int c = 0; c < columns; ++c) {
                    // QString's operator compares UTF-16 code units and not by language rules: "a"
                    // (0x61) comes before "Z" (0x5A) in this descending order.
                    if (x[c] != y[c])
                        return y[c] < x[c];
                }
                return false;
            });
        }
    } catch (const UniqueValuesSortCanceledException&) {
        // The exception leaves m_order partly sorted, so the empty result is sent in its place.
        emit finishedSignal(false, empty, maxCount);
        return;
    }
    // From here on the result is shared as const, so another thread can read it without a lock;
    // nothing may change it after this.
    emit finishedSignal(true, values, maxCount);
}
