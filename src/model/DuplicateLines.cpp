#include "model/DuplicateLines.h"

#include "core/HugePages.h"
#include "core/KeyedHash.h"
#include "core/WorkThreads.h"
#include "data/AbstractDataContainer.h"
#include "data/EditableDataContainer.h"
#include "data/TableData.h"
#include "model/TableModel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

// The chunks the lines are cut into per thread, each taken by the next thread free: a thread
// that other work slows holds the search up by little.
constexpr int kChunksPerThread = 8;

// An array written in full before it is read (no zeroing first), in 2 MiB pages where it is
// large: fresh memory costs a page fault per page written, often more than the search.
template <typename T>
std::unique_ptr<T[]> scratchArray(std::size_t n)
{
    static_assert(std::is_trivial_v<T> && (sizeof(T) == 1 || sizeof(T) == 4 || sizeof(T) == 8));
    auto array = std::make_unique_for_overwrite<T[]>(hugePageFriendlySize(n * sizeof(T)) / sizeof(T));
    adviseHugePagesOfBuffer(array.get(), n * sizeof(T));
    return array;
}

// The caller's progress, shared by the search's threads: one report at a time (a thread that
// finds another reporting goes on), and once a report answers false every thread stops at its
// next look.
class SearchWatch
{
public:
    explicit SearchWatch(const DuplicateLinesProgress& progress)
        : m_progress(progress)
    {
    }

    // done: 0 to 1 of the whole search. False once the search is to stop.
    bool look(float done)
    {
        if (!m_progress)
            return true;
        if (m_stopped.load(std::memory_order_relaxed))
            return false;
        const std::unique_lock lock(m_reporting, std::try_to_lock);
        if (lock.owns_lock() && !m_progress(std::clamp(done, 0.0f, 1.0f)))
            m_stopped = true;
        return !m_stopped;
    }
    bool stopped() const { return m_stopped; }

private:
    const DuplicateLinesProgress& m_progress;
    std::mutex m_reporting;
    std::atomic<bool> m_stopped{false};
};

// Lines read between two looks at the watch by a loop over single lines.
constexpr int kLinesPerLook = 4096;

// What a line's cells are read from: the store, the orientation, and the lines across.
struct LineSource
{
    AbstractDataContainer* container;
    EditableDataContainer* editable; // the store when its cells can be viewed in place
    bool containerRows;
    std::vector<int> across; // the lines read across, in order (the in-memory store)
    LineSelection mode;      // the same as a selection (any other store)
    std::vector<int> list;
};

// The cells of one line that take part in the comparison: views of the in-memory store's
// bytes where they are kept, or copies from another store. One per thread; the source is
// shared (only the in-memory store is read by several threads).
class LineCells
{
public:
    explicit LineCells(const LineSource& source)
        : m_source(source)
    {
    }

    // The cells of a raw line of the container, valid until the next call.
    std::span<const std::string_view> of(int line)
    {
        const std::vector<int>& across = m_source.across;
        if (m_source.editable && m_source.containerRows) {
            // The row looked up once for all its cells.
            m_views.resize(across.size());
            m_source.editable->rowCellViews(line, across.data(), across.size(), m_views.data());
        } else if (m_source.editable) {
            m_views.resize(across.size());
            for (std::size_t k = 0; k < across.size(); ++k)
                m_views[k] = m_source.editable->cellView(across[k], line);
        } else {
            if (m_source.containerRows)
                m_source.container->getRowData(&m_cells, line, false, m_source.mode, &m_source.list);
            else
                m_source.container->getColData(&m_cells, line, false, m_source.mode, &m_source.list);
            m_views.resize(m_cells.size());
            for (std::size_t k = 0; k < m_cells.size(); ++k)
                m_views[k] = m_cells[k].view();
        }
        return m_views;
    }

private:
    const LineSource& m_source;
    std::vector<std::string_view> m_views;
    std::vector<CharVec> m_cells;
};

// Two lines are equal when their cells are equal one by one, a missing cell counting as empty:
// cells whose bytes run together the same ("a,b" + "c" and "a" + "b,c") stay apart.
bool sameCells(std::span<const std::string_view> a, std::span<const std::string_view> b)
{
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        const std::string_view x = k < a.size() ? a[k] : std::string_view();
        const std::string_view y = k < b.size() ? b[k] : std::string_view();
        if (x != y)
            return false;
    }
    return true;
}

// The 32-bit hash of a line's cells read where they lie: each cell behind its length, up to the
// last cell that is not empty, so that equal lines hash alike. The cells are the file's, so the
// hash is keyed by the process's random key (core/KeyedHash.h). Equal hashes are only a hint:
// lines are equal when their bytes are.
class CellsHash
{
public:
    static std::uint32_t of(std::span<const std::string_view> cells)
    {
        KeyedHasher hasher;
        KeyedHasher kept = hasher;
        for (const std::string_view cell : cells) {
            hasher.addBytes(cell);
            if (!cell.empty())
                kept = hasher;
        }
        const std::uint64_t hash = kept.finish();
        return std::uint32_t(hash) ^ std::uint32_t(hash >> 32);
    }
};

// The raw index of each line of the view: the line itself while no line before the last is
// hidden, else from a list.
class RawLines
{
public:
    RawLines(const TableData& data, bool rows, int count)
        : m_count(std::size_t(std::max(count, 0)))
    {
        const auto rawOf = [&](int i) { return rows ? data.rawRowFromModelRow(i) : data.rawColFromModelCol(i); };
        if (count <= 0 || rawOf(count - 1) == count - 1)
            return;
        m_raw.resize(m_count);
        for (int i = 0; i < count; ++i)
            m_raw[std::size_t(i)] = rawOf(i);
    }
    std::size_t size() const { return m_count; }
    int operator[](std::size_t line) const { return m_raw.empty() ? int(line) : m_raw[line]; }

private:
    std::size_t m_count;
    std::vector<int> m_raw;
};

// The lines across that the store's whole-line reads take for a selection: the listed ones in
// list order, or all but the listed (sorted) ones; an empty list takes all of them, except that
// an empty listed selection of a column takes none.
std::vector<int> linesAcross(LineSelection mode, const std::vector<int>& list, int total, bool containerRows)
{
    if (mode == LineSelection::Listed && list.empty() && !containerRows)
        return {};
    if (mode == LineSelection::Listed && !list.empty())
        return list;
    std::vector<int> across;
    across.reserve(std::size_t(std::max(total, 0)));
    std::size_t k = 0;
    for (int i = 0; i < total; ++i) {
        if (mode == LineSelection::AllButListed) {
            while (k < list.size() && list[k] < i)
                ++k;
            if (k < list.size() && list[k] == i)
                continue;
        }
        across.push_back(i);
    }
    return across;
}

// A line as its cells run one after the other, each behind its 4-byte length, up to the last
// cell that is not empty: equal exactly when the lines are.
void appendKey(std::string& key, std::span<const std::string_view> cells)
{
    std::size_t kept = key.size();
    for (const std::string_view cell : cells) {
        const auto size = std::uint32_t(cell.size());
        char length[sizeof size];
        std::memcpy(length, &size, sizeof size);
        key.append(length, sizeof size);
        key.append(cell);
        if (!cell.empty())
            kept = key.size();
    }
    key.resize(kept);
}

// The search of a store that keeps its place between reads (one reader, lines read in order):
// every line hashed, the hashes sorted, then the lines of a shared hash read again in line order
// and compared with the distinct lines of their hash seen before, kept as keys.
std::optional<std::vector<int>> duplicatesInLineOrder(const LineSource& source, const RawLines& raw,
                                                      std::uint32_t hashMask, SearchWatch& watch)
{
    LineCells cells(source);
    const int count = int(raw.size());
    std::vector<std::pair<std::uint32_t, int>> hashes;
    hashes.reserve(raw.size());
    for (int i = 0; i < count; ++i) {
        if (i % kLinesPerLook == 0 && !watch.look(0.6f * float(i) / float(count)))
            return std::nullopt;
        hashes.emplace_back(CellsHash::of(cells.of(raw[std::size_t(i)])) & hashMask, i);
    }
    std::sort(hashes.begin(), hashes.end());

    // The lines that share their hash with another get the number of their hash group.
    std::vector<int> groupOf(raw.size(), -1);
    int groups = 0;
    for (std::size_t g = 0; g < hashes.size();) {
        std::size_t end = g + 1;
        while (end < hashes.size() && hashes[end].first == hashes[g].first)
            ++end;
        if (end - g > 1) {
            for (std::size_t k = g; k < end; ++k)
                groupOf[std::size_t(hashes[k].second)] = groups;
            ++groups;
        }
        g = end;
    }
    if (groups == 0)
        return std::vector<int>();
    std::vector<std::pair<std::uint32_t, int>>().swap(hashes);

    // The distinct keys of all groups share one buffer.
    struct Distinct
    {
        std::size_t offset;
        std::size_t size;
        int next; // the group's previous distinct key, -1 at the first
    };
    std::vector<int> lastDistinct(std::size_t(groups), -1);
    std::vector<Distinct> distinct;
    std::string distinctBytes;
    std::string key;
    std::vector<int> duplicates;
    for (int i = 0; i < count; ++i) {
        if (i % kLinesPerLook == 0 && !watch.look(0.6f + 0.4f * float(i) / float(count)))
            return std::nullopt;
        const int group = groupOf[std::size_t(i)];
        if (group < 0)
            continue;
        key.clear();
        appendKey(key, cells.of(raw[std::size_t(i)]));
        bool same = false;
        for (int d = lastDistinct[std::size_t(group)]; d >= 0 && !same; d = distinct[std::size_t(d)].next) {
            const Distinct& earlier = distinct[std::size_t(d)];
            same = std::string_view(distinctBytes).substr(earlier.offset, earlier.size) == key;
        }
        if (same) {
            duplicates.push_back(i);
        } else {
            distinct.push_back({distinctBytes.size(), key.size(), lastDistinct[std::size_t(group)]});
            lastDistinct[std::size_t(group)] = int(distinct.size() - 1);
            distinctBytes.append(key);
        }
    }
    return duplicates;
}

// Settles lines in line order (ascending): a line is a duplicate when its bytes equal those of
// an earlier distinct line of its hash; otherwise it is distinct.
class HashedLineSettler
{
public:
    struct Entry
    {
        std::uint32_t hash;
        int line;
    };

    explicit HashedLineSettler(const LineSource& source)
        : m_cells(source),
          m_distinctCells(source)
    {
    }

    // False when the watch stopped it.
    bool settle(std::span<const Entry> entries, const RawLines& raw, std::uint8_t* duplicate, SearchWatch& watch)
    {
        std::size_t slotCount = 16;
        while (slotCount < 2 * entries.size())
            slotCount *= 2;
        const std::size_t mask = slotCount - 1;
        m_slots.assign(slotCount, -1);
        m_distinct.clear();
        for (std::size_t e = 0; e < entries.size(); ++e) {
            if (e % kLinesPerLook == 0 && !watch.look(0.9f + 0.1f * float(e) / float(entries.size())))
                return false;
            const Entry& entry = entries[e];
            std::size_t slot = std::size_t(entry.hash) & mask;
            while (m_slots[slot] >= 0 && m_distinct[std::size_t(m_slots[slot])].hash != entry.hash)
                slot = (slot + 1) & mask;
            const int head = m_slots[slot];
            bool same = false;
            if (head >= 0) {
                const std::span<const std::string_view> cells = m_cells.of(raw[std::size_t(entry.line)]);
                for (int d = head; d >= 0 && !same; d = m_distinct[std::size_t(d)].next)
                    same = sameCells(cells, m_distinctCells.of(raw[std::size_t(m_distinct[std::size_t(d)].line)]));
            }
            duplicate[entry.line] = same ? 1 : 0;
            if (!same) {
                m_distinct.push_back({entry.hash, entry.line, head});
                m_slots[slot] = int(m_distinct.size() - 1);
            }
        }
        return true;
    }

private:
    struct Distinct
    {
        std::uint32_t hash;
        int line;
        int next; // the previous distinct line of the same hash, -1 at the first
    };
    LineCells m_cells;
    LineCells m_distinctCells;
    std::vector<int> m_slots; // the newest distinct line of a hash, -1 for a free slot
    std::vector<Distinct> m_distinct;
};

// The hashes that more than one line has, each with the first of those lines. Found by dealing
// the lines, chunk by chunk, into partitions by the top bits of their hashes (each partition's
// lines ascending) and counting each partition's hashes in a table on whichever thread takes it;
// kept as one small table per partition.
class SharedHashes
{
public:
    static constexpr std::size_t kPartitions = 256;
    static std::size_t partitionOf(std::uint32_t hash) { return std::size_t(hash >> 24); }

    // sizes: each chunk's count of hashes in each partition (kPartitions a chunk), which the
    // hashing counts.
    SharedHashes(const std::uint32_t* hashes, std::size_t count, int threads, int chunks,
                 std::vector<std::size_t> sizes)
        : m_tables(kPartitions)
    {
        std::vector<std::size_t>& next = sizes;
        // The partitions one after another; within one, the chunks in order.
        std::vector<std::size_t> partitionStart(kPartitions + 1, 0);
        std::size_t at = 0;
        for (std::size_t p = 0; p < kPartitions; ++p) {
            partitionStart[p] = at;
            for (int chunk = 0; chunk < chunks; ++chunk)
                at += std::exchange(next[std::size_t(chunk) * kPartitions + p], at);
        }
        partitionStart[kPartitions] = at;
        // Written in full before it is read: no zeroing first.
        const auto dealt = scratchArray<Dealt>(count);
        runChunks(threads, chunks, [&](int chunk) {
            std::size_t* to = &next[std::size_t(chunk) * kPartitions];
            const Slice slice = sliceOf(count, chunks, chunk);
            for (std::size_t i = slice.begin; i < slice.end; ++i)
                dealt[to[partitionOf(hashes[i])]++] = {hashes[i], int(i)};
        });
        runChunks(threads, chunks, [&](int chunk) {
            std::vector<Slot> counting;
            const Slice partitions = sliceOf(kPartitions, chunks, chunk);
            for (std::size_t p = partitions.begin; p < partitions.end; ++p)
                share(std::span<const Dealt>(dealt.get() + partitionStart[p], dealt.get() + partitionStart[p + 1]),
                      counting, m_tables[p]);
        });
    }

    // The first line of the hash, or -1 when no other line has it.
    int firstOf(std::uint32_t hash) const
    {
        const std::vector<Slot>& table = m_tables[partitionOf(hash)];
        if (table.empty())
            return -1;
        const std::size_t mask = table.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            if (table[slot].first < 0)
                return -1;
            if (table[slot].hash == hash)
                return table[slot].first;
        }
    }
    bool empty() const
    {
        return std::all_of(m_tables.begin(), m_tables.end(), [](const auto& table) { return table.empty(); });
    }

private:
    // A line with the low half of its hash.
    struct Dealt
    {
        std::uint32_t hash;
        int line;
    };
    struct Slot
    {
        std::uint32_t hash;
        int first; // -1 in a free slot
        int count;
    };

    static std::size_t tableSize(std::size_t items)
    {
        std::size_t size = 16;
        while (size < 2 * items)
            size *= 2;
        return size;
    }
    // Counts the partition's hashes in counting, then keeps those of more than one line.
    static void share(std::span<const Dealt> lines, std::vector<Slot>& counting, std::vector<Slot>& shared)
    {
        counting.assign(tableSize(lines.size()), Slot{0, -1, 0});
        std::size_t mask = counting.size() - 1;
        std::size_t sharedCount = 0;
        for (const Dealt& line : lines) {
            std::size_t slot = line.hash & mask;
            while (counting[slot].first >= 0 && counting[slot].hash != line.hash)
                slot = (slot + 1) & mask;
            if (counting[slot].first < 0)
                counting[slot] = {line.hash, line.line, 0};
            if (++counting[slot].count == 2)
                ++sharedCount;
        }
        if (sharedCount == 0)
            return;
        shared.assign(tableSize(sharedCount), Slot{0, -1, 0});
        mask = shared.size() - 1;
        for (const Slot& entry : counting) {
            if (entry.count < 2)
                continue;
            std::size_t slot = entry.hash & mask;
            while (shared[slot].first >= 0)
                slot = (slot + 1) & mask;
            shared[slot] = entry;
        }
    }

    std::vector<std::vector<Slot>> m_tables;
};

// What the search knows of a line.
enum class Found : std::uint8_t { Alone, First, Duplicate, Unsettled };

// Settles the lines whose hash a line of other bytes shares (Unsettled, and the others of
// those hashes) in line order, as on one thread.
// False when the watch stopped it.
bool settleClashes(const LineSource& source, const RawLines& raw, const std::uint32_t* hashes, Found* found,
                   SearchWatch& watch)
{
    const std::size_t count = raw.size();
    std::vector<std::uint32_t> clashing;
    for (std::size_t i = 0; i < count; ++i)
        if (found[i] == Found::Unsettled)
            clashing.push_back(hashes[i]);
    if (clashing.empty())
        return true;
    std::sort(clashing.begin(), clashing.end());
    clashing.erase(std::unique(clashing.begin(), clashing.end()), clashing.end());
    std::vector<HashedLineSettler::Entry> lines;
    for (std::size_t i = 0; i < count; ++i)
        if (found[i] != Found::Alone && std::binary_search(clashing.begin(), clashing.end(), hashes[i]))
            lines.push_back({hashes[i], int(i)});
    std::vector<std::uint8_t> duplicate(count, 0);
    if (!HashedLineSettler(source).settle(lines, raw, duplicate.data(), watch))
        return false;
    for (const HashedLineSettler::Entry& line : lines)
        found[line.line] = duplicate[std::size_t(line.line)] ? Found::Duplicate : Found::First;
    return true;
}

// The search of the in-memory store, on several threads (its bytes read in place). Every line
// is hashed, chunk by chunk; the shared hashes are found with their first lines; then, chunk by
// chunk in line order, each line that shares its hash is compared with that first line, which
// no earlier line can equal: equal is a duplicate. A line that differs from its hash's first
// line shares the hash by chance: the lines of such hashes are settled in line order, as on one
// thread. Lines are read in line order throughout, where they lie in memory one after another.
std::optional<std::vector<int>> duplicatesSideBySide(const LineSource& source, const RawLines& raw, int threads,
                                                     std::uint32_t hashMask, SearchWatch& watch)
{
    const std::size_t count = raw.size();
    if (count == 0)
        return std::vector<int>();
    const int chunks = int(std::min<std::size_t>(count, std::size_t(threads) * kChunksPerThread));
    const auto hashes = scratchArray<std::uint32_t>(count);
    std::vector<std::size_t> sizes(std::size_t(chunks) * SharedHashes::kPartitions, 0);
    // The chunks ended in each pass, for the progress.
    std::atomic<int> hashed{0};
    runChunks(threads, chunks, [&](int chunk) {
        if (!watch.look(0.5f * float(hashed++) / float(chunks)))
            return;
        LineCells cells(source);
        std::size_t* size = &sizes[std::size_t(chunk) * SharedHashes::kPartitions];
        const Slice slice = sliceOf(count, chunks, chunk);
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            hashes[i] = CellsHash::of(cells.of(raw[i])) & hashMask;
            ++size[SharedHashes::partitionOf(hashes[i])];
        }
    });
    if (watch.stopped())
        return std::nullopt;
    const SharedHashes shared(hashes.get(), count, threads, chunks, std::move(sizes));
    if (shared.empty())
        return std::vector<int>();

    const auto found = scratchArray<Found>(count);
    std::atomic<int> settled{0};
    runChunks(threads, chunks, [&](int chunk) {
        if (!watch.look(0.5f + 0.4f * float(settled++) / float(chunks)))
            return;
        LineCells cells(source);
        LineCells firstCells(source);
        int cachedFirst = -1;
        std::span<const std::string_view> first;
        const Slice slice = sliceOf(count, chunks, chunk);
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            const int firstLine = shared.firstOf(hashes[i]);
            if (firstLine < 0 || firstLine == int(i)) {
                found[i] = firstLine < 0 ? Found::Alone : Found::First;
                continue;
            }
            if (firstLine != cachedFirst) {
                first = firstCells.of(raw[std::size_t(firstLine)]);
                cachedFirst = firstLine;
            }
            found[i] = sameCells(cells.of(raw[i]), first) ? Found::Duplicate : Found::Unsettled;
        }
    });
    if (watch.stopped() || !settleClashes(source, raw, hashes.get(), found.get(), watch))
        return std::nullopt;

    std::vector<int> duplicates;
    duplicates.reserve(std::size_t(std::count(found.get(), found.get() + count, Found::Duplicate)));
    for (std::size_t i = 0; i < count; ++i)
        if (found[i] == Found::Duplicate)
            duplicates.push_back(int(i));
    return duplicates;
}

std::optional<std::vector<int>> searchDuplicateLines(TableModel& model, Axis axis, bool use_cross,
                                                     std::vector<int> cross, int threads, int hashBits,
                                                     SearchWatch& watch)
{
    const bool rows = axis == Axis::Row;
    TableData& data = model.tableData();
    AbstractDataContainer* container = data.container();
    if (!container || data.isLoading())
        return std::vector<int>();
    const int count = rows ? model.rowCountModel() : model.columnCountModel();
    // A line of the view is a container row unless exactly one of "columns" and "transposed".
    const bool containerRows = rows != data.isTransposed();

    LineSelection mode = LineSelection::AllButListed;
    std::vector<int> list;
    if (use_cross) {
        mode = LineSelection::Listed;
        list = rows ? model.colsModelToRaw(std::move(cross)) : model.rowsModelToRaw(std::move(cross));
        std::erase_if(list, [](int i) { return i < 0; });
    } else {
        if (rows)
            data.getHiddenCols(&list);
        else
            data.getHiddenRows(&list);
        std::sort(list.begin(), list.end());
    }
    const int total = containerRows ? container->colCount() : container->rowCount();
    auto* editable = qobject_cast<EditableDataContainer*>(container);
    std::vector<int> across = linesAcross(mode, list, total, containerRows);
    const LineSource source{container, editable, containerRows, std::move(across), mode, std::move(list)};

    const RawLines raw(data, rows, count);
    const std::uint32_t hashMask = hashBits >= 32 ? ~std::uint32_t(0) : (std::uint32_t(1) << std::max(hashBits, 0)) - 1;
    // Another store keeps its place between reads: one reader, in line order.
    if (editable)
        return duplicatesSideBySide(source, raw, std::max(threads, 1), hashMask, watch);
    return duplicatesInLineOrder(source, raw, hashMask, watch);
}

int threadsFor(TableModel& model, Axis axis)
{
    const int count = axis == Axis::Row ? model.rowCountModel() : model.columnCountModel();
    return workThreadCount(std::size_t(std::max(count, 0)), kDuplicateLinesPerThread);
}

} // namespace

std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross)
{
    return findDuplicateLines(model, axis, use_cross, std::move(cross), threadsFor(model, axis));
}

std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross, int threads,
                                    int hashBits)
{
    const DuplicateLinesProgress none;
    SearchWatch watch(none);
    return *searchDuplicateLines(model, axis, use_cross, std::move(cross), threads, hashBits, watch);
}

std::optional<std::vector<int>> findDuplicateLines(TableModel& model, Axis axis, bool use_cross,
                                                   std::vector<int> cross, const DuplicateLinesProgress& progress)
{
    SearchWatch watch(progress);
    return searchDuplicateLines(model, axis, use_cross, std::move(cross), threadsFor(model, axis), 32, watch);
}
