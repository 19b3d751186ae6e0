#include "model/DuplicateLines.h"

#include "core/WorkThreads.h"
#include "data/AbstractDataContainer.h"
#include "data/EditableDataContainer.h"
#include "data/TableData.h"
#include "model/TableModel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// The chunks the lines are cut into per thread, each taken by the next thread free: a thread
// that other work slows holds the search up by little.
constexpr int kChunksPerThread = 8;

// What a line's key is read from: the store, the orientation, and the lines across.
struct KeySource
{
    AbstractDataContainer* container;
    EditableDataContainer* editable; // the store when its cells can be viewed in place
    bool containerRows;
    std::vector<int> across; // the lines read across, in order (the in-memory store)
    LineSelection mode;      // the same as a selection (any other store)
    std::vector<int> list;
};

// The cells of one line that take part in the comparison, written as one key: each cell as
// its 4-byte length and its bytes, up to the last cell that is not empty. Two lines have equal
// keys exactly when their cells are equal one by one, a missing cell counting as empty, so
// cells whose bytes run together the same ("a,b" + "c" and "a" + "b,c") stay apart. One per
// thread; the source is shared (only the in-memory store is read by several threads).
class LineKeys
{
public:
    explicit LineKeys(const KeySource& source)
        : m_source(source)
    {
    }

    // The key of a raw line of the container, valid until the next call.
    std::string_view keyOf(int line)
    {
        m_key.clear();
        m_kept = 0;
        if (m_source.editable && m_source.containerRows) {
            // The stored bytes are read in place, the row looked up once.
            m_views.resize(m_source.across.size());
            m_source.editable->rowCellViews(line, m_source.across.data(), m_views.size(), m_views.data());
            for (std::string_view cell : m_views)
                append(cell);
        } else if (m_source.editable) {
            for (int other : m_source.across)
                append(m_source.editable->cellView(other, line));
        } else {
            if (m_source.containerRows)
                m_source.container->getRowData(&m_cells, line, false, m_source.mode, &m_source.list);
            else
                m_source.container->getColData(&m_cells, line, false, m_source.mode, &m_source.list);
            for (const CharVec& cell : m_cells)
                append(cell.view());
        }
        m_key.resize(m_kept);
        return m_key;
    }

private:
    void append(std::string_view cell)
    {
        const auto size = std::uint32_t(cell.size());
        char length[sizeof size];
        std::memcpy(length, &size, sizeof size);
        m_key.append(length, sizeof size);
        m_key.append(cell);
        if (!cell.empty())
            m_kept = m_key.size();
    }

    const KeySource& m_source;
    std::vector<std::string_view> m_views;
    std::vector<CharVec> m_cells;
    std::string m_key;
    std::size_t m_kept = 0; // the key's length up to its last non-empty cell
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

// Today's search, on this thread: every line hashed in order, the hashes sorted, and the lines
// of a shared hash compared in line order.
std::vector<int> duplicatesInLineOrder(const KeySource& source, const RawLines& raw)
{
    LineKeys keys(source);
    const int count = int(raw.size());
    // Each line is hashed from its key; only lines with equal hashes are compared.
    std::vector<std::pair<std::uint64_t, int>> hashes;
    hashes.reserve(raw.size());
    for (int i = 0; i < count; ++i)
        hashes.emplace_back(std::hash<std::string_view>{}(keys.keyOf(raw[std::size_t(i)])), i);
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
        return {};
    std::vector<std::pair<std::uint64_t, int>>().swap(hashes);

    // Then, in line order, a grouped line is a duplicate when its key equals the key of an
    // earlier distinct line of its group; the distinct keys of all groups share one buffer.
    struct Distinct
    {
        std::size_t offset;
        std::size_t size;
        int next; // the group's previous distinct key, -1 at the first
    };
    std::vector<int> lastDistinct(std::size_t(groups), -1);
    std::vector<Distinct> distinct;
    std::string distinctBytes;
    std::vector<int> duplicates;
    for (int i = 0; i < count; ++i) {
        const int group = groupOf[std::size_t(i)];
        if (group < 0)
            continue;
        const std::string_view key = keys.keyOf(raw[std::size_t(i)]);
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

// The hashes that more than one line has, each with the first of those lines, sorted, and an
// index by their top bits. Found by dealing the (hash, line) pairs, chunk by chunk of lines,
// into partitions by the hash's top bits, each partition's lines ascending, and sorting each
// partition on whichever thread takes it.
class SharedHashes
{
public:
    static constexpr std::size_t kPartitions = 256;
    static std::size_t partitionOf(std::uint32_t hash) { return std::size_t(hash >> 24); }

    // sizes: each chunk's count of hashes in each partition (kPartitions a chunk), which the
    // hashing counts.
    SharedHashes(const std::uint32_t* hashes, std::size_t count, int threads, int chunks,
                 std::vector<std::size_t> sizes)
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
        const auto pairs = std::make_unique_for_overwrite<std::pair<std::uint32_t, int>[]>(count);
        runChunks(threads, chunks, [&](int chunk) {
            std::size_t* to = &next[std::size_t(chunk) * kPartitions];
            const Slice slice = sliceOf(count, chunks, chunk);
            for (std::size_t i = slice.begin; i < slice.end; ++i)
                pairs[to[partitionOf(hashes[i])]++] = {hashes[i], int(i)};
        });
        auto sharedIn = std::vector<std::vector<Shared>>(kPartitions);
        runChunks(threads, int(kPartitions), [&](int p) {
            const auto first = pairs.get() + partitionStart[std::size_t(p)];
            const auto last = pairs.get() + partitionStart[std::size_t(p) + 1];
            std::sort(first, last);
            for (auto g = first; g != last;) {
                const auto end = std::find_if(g, last, [&](const auto& pair) { return pair.first != g->first; });
                if (end - g > 1)
                    sharedIn[std::size_t(p)].push_back({g->first, g->second});
                g = end;
            }
        });
        for (const std::vector<Shared>& partition : sharedIn) {
            for (const Shared& shared : partition)
                ++m_start[topOf(shared.hash) + 1];
            m_shared.insert(m_shared.end(), partition.begin(), partition.end());
        }
        for (std::size_t k = 0; k < kIndexSize; ++k)
            m_start[k + 1] += m_start[k];
    }

    bool empty() const { return m_shared.empty(); }
    // The first line of the hash, or -1 when no other line has it.
    int firstOf(std::uint32_t hash) const
    {
        const std::size_t top = topOf(hash);
        const auto begin = m_shared.begin() + std::ptrdiff_t(m_start[top]);
        const auto end = m_shared.begin() + std::ptrdiff_t(m_start[top + 1]);
        const auto at = std::lower_bound(begin, end, hash, [](const Shared& s, std::uint32_t h) { return s.hash < h; });
        return at != end && at->hash == hash ? at->first : -1;
    }

private:
    struct Shared
    {
        std::uint32_t hash;
        int first;
    };
    static constexpr int kIndexBits = 16;
    static constexpr std::size_t kIndexSize = std::size_t(1) << kIndexBits;
    static std::size_t topOf(std::uint32_t hash) { return std::size_t(hash >> (32 - kIndexBits)); }

    std::vector<Shared> m_shared;
    std::vector<std::uint32_t> m_start = std::vector<std::uint32_t>(kIndexSize + 1, 0);
};

// What the search knows of a line.
enum class Found : std::uint8_t { Alone, First, Duplicate, Unsettled };

// Settles the lines whose hash a line of another key shares (Unsettled, and the others of
// those hashes): in line order, a duplicate equals an earlier distinct key of its hash.
void settleClashes(const KeySource& source, const RawLines& raw, const std::uint32_t* hashes, Found* found)
{
    const std::size_t count = raw.size();
    std::vector<std::uint32_t> clashing;
    for (std::size_t i = 0; i < count; ++i)
        if (found[i] == Found::Unsettled)
            clashing.push_back(hashes[i]);
    if (clashing.empty())
        return;
    std::sort(clashing.begin(), clashing.end());
    clashing.erase(std::unique(clashing.begin(), clashing.end()), clashing.end());
    LineKeys keys(source);
    std::unordered_map<std::uint32_t, std::vector<std::string>> distinct;
    for (std::size_t i = 0; i < count; ++i) {
        if (found[i] == Found::Alone || !std::binary_search(clashing.begin(), clashing.end(), hashes[i]))
            continue;
        const std::string_view key = keys.keyOf(raw[i]);
        std::vector<std::string>& earlier = distinct[hashes[i]];
        const bool same = std::find(earlier.begin(), earlier.end(), key) != earlier.end();
        found[i] = same ? Found::Duplicate : Found::First;
        if (!same)
            earlier.emplace_back(key);
    }
}

// The same search on several threads (the in-memory store only, read in place), with 32-bit
// hashes: fresh memory costs a page fault per page written, often more than the search, so the
// arrays are kept few and small. Every line is hashed, chunk by chunk; the shared hashes are
// found with their first lines; then, chunk by chunk in line order, each line that shares its
// hash is compared with that first line, which no earlier line can equal: equal is a
// duplicate. A line that differs from its hash's first line shares the hash by chance (about a
// hundred lines of a million distinct ones): the lines of such hashes are settled in line
// order, as on one thread.
std::vector<int> duplicatesSideBySide(const KeySource& source, const RawLines& raw, int threads)
{
    const std::size_t count = raw.size();
    const int chunks = int(std::min<std::size_t>(count, std::size_t(threads) * kChunksPerThread));
    // Written in full before they are read: no zeroing first.
    const auto hashes = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    std::vector<std::size_t> sizes(std::size_t(chunks) * SharedHashes::kPartitions, 0);
    runChunks(threads, chunks, [&](int chunk) {
        LineKeys keys(source);
        std::size_t* size = &sizes[std::size_t(chunk) * SharedHashes::kPartitions];
        const Slice slice = sliceOf(count, chunks, chunk);
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            hashes[i] = std::uint32_t(std::hash<std::string_view>{}(keys.keyOf(raw[i])));
            ++size[SharedHashes::partitionOf(hashes[i])];
        }
    });
    const SharedHashes shared(hashes.get(), count, threads, chunks, std::move(sizes));
    if (shared.empty())
        return {};

    const auto found = std::make_unique_for_overwrite<Found[]>(count);
    runChunks(threads, chunks, [&](int chunk) {
        LineKeys keys(source);
        LineKeys firstKeys(source);
        int cachedFirst = -1;
        std::string_view firstKey;
        const Slice slice = sliceOf(count, chunks, chunk);
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            const int first = shared.firstOf(hashes[i]);
            if (first < 0 || first == int(i)) {
                found[i] = first < 0 ? Found::Alone : Found::First;
                continue;
            }
            if (first != cachedFirst) {
                firstKey = firstKeys.keyOf(raw[std::size_t(first)]);
                cachedFirst = first;
            }
            found[i] = keys.keyOf(raw[i]) == firstKey ? Found::Duplicate : Found::Unsettled;
        }
    });
    settleClashes(source, raw, hashes.get(), found.get());

    std::vector<int> duplicates;
    duplicates.reserve(std::size_t(std::count(found.get(), found.get() + count, Found::Duplicate)));
    for (std::size_t i = 0; i < count; ++i)
        if (found[i] == Found::Duplicate)
            duplicates.push_back(int(i));
    return duplicates;
}

} // namespace

std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross)
{
    const int count = axis == Axis::Row ? model.rowCountModel() : model.columnCountModel();
    return findDuplicateLines(model, axis, use_cross, std::move(cross),
                              workThreadCount(std::size_t(std::max(count, 0)), kDuplicateLinesPerThread));
}

std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross, int threads)
{
    const bool rows = axis == Axis::Row;
    TableData& data = model.tableData();
    AbstractDataContainer* container = data.container();
    if (!container || data.isLoading())
        return {};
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
    const KeySource source{container, editable, containerRows, std::move(across), mode, std::move(list)};

    const RawLines raw(data, rows, count);
    // Another store keeps its place between reads: one reader only.
    if (editable && threads > 1)
        return duplicatesSideBySide(source, raw, threads);
    return duplicatesInLineOrder(source, raw);
}
