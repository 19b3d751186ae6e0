#include "data/SortKeys.h"

#include "core/KeyedHash.h"
#include "core/WorkThreads.h"
#include "data/ReadOnlyDataContainer.h"
#include "data/TableData.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>

namespace {

// A cell whose key is still to be found, in LineKeys::ids while its numbers are read.
constexpr int kUngrouped = -2;

} // namespace

SortLine SortLine::read(const TableData& data, AbstractDataContainer& container, int index, Axis axis)
{
    const bool readColumn = (axis == Axis::Column) != data.isTransposed();
    SortLine line;
    if (auto* editable = qobject_cast<EditableDataContainer*>(&container)) {
        const int lineCount = readColumn ? editable->colCount() : editable->rowCount();
        if (index >= 0 && index < lineCount) {
            line.m_editable = editable;
            line.m_index = index;
            line.m_column = readColumn;
            line.m_size = std::size_t(std::max(readColumn ? editable->rowCount() : editable->colCount(), 0));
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
            container.getColData(&line.m_copied, index, true, LineSelection::All, nullptr);
        else
            container.getRowData(&line.m_copied, index, true, LineSelection::All, nullptr);
    }
    line.m_size = line.m_copied.size();
    return line;
}

LineKeys::LineKeys(SortLine cells, EncodingType encoding, QTextCodec* codec, bool caseSensitive, int threads)
    : m_line(std::move(cells))
    , m_encoding(encoding)
    , m_codec(codec)
    , m_caseSensitive(caseSensitive)
{
    // Other encodings decode ASCII bytes differently or not at all.
    const bool asciiNumbers = encoding == EncodingType::UTF8 || !codec;
    const std::size_t n = m_line.size();
    ids.resize(n);
    // Written only where a cell is a number: the pages of a column without numbers are never
    // touched.
    if (asciiNumbers)
        numberBits.resize(n);
    std::atomic<bool> anyNumber{false};
    runParts(threads, [&](int part) {
        const Slice slice = sliceOf(n, threads, part);
        bool found = false;
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            double number;
            const std::string_view cell = m_line.cell(i);
            if (asciiNumbers && CellSortKey::readAsciiNumber(cell.data(), cell.size(), &number)) {
                numberBits[i] = std::bit_cast<std::uint64_t>(number);
                ids[i] = -1;
                found = true;
            } else {
                ids[i] = kUngrouped;
            }
        }
        if (found)
            anyNumber.store(true, std::memory_order_relaxed);
    });
    if (!anyNumber.load())
        ScratchVector<std::uint64_t>().swap(numberBits);
    // Keys are numbered in line order, as each content is first seen.
    for (std::size_t i = 0; i < n; ++i)
        if (ids[i] == kUngrouped)
            ids[i] = group(i);
}

double LineKeys::numberOf(std::size_t cell) const
{
    return ids[cell] < 0 ? std::bit_cast<double>(numberBits[cell]) : keys[std::size_t(ids[cell])].number;
}

QString LineKeys::textOf(std::size_t cell) const
{
    return ids[cell] < 0 ? decode(cell) : keys[std::size_t(ids[cell])].text;
}

std::vector<char> LineKeys::keysInBody(std::size_t first) const
{
    std::vector<char> inBody(keys.size(), 0);
    for (std::size_t i = first; i < ids.size(); ++i)
        inBody[std::size_t(ids[i])] = 1;
    return inBody;
}

void LineKeys::groupNumbers()
{
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] < 0)
            ids[i] = group(i);
    ScratchVector<std::uint64_t>().swap(numberBits);
}

QString LineKeys::decode(std::size_t cell) const
{
    const std::string_view bytes = m_line.cell(cell);
    QString text = bytesToString(bytes.data(), qsizetype(bytes.size()), m_encoding, m_codec);
    return m_caseSensitive ? text : std::move(text).toLower();
}

// Open addressing; a bucket holds the upper half of the hash and the key number plus one.
int LineKeys::group(std::size_t cell)
{
    const std::string_view bytes = m_line.cell(cell);
    // The cells are the file's: keyed by the process's random key.
    const std::uint64_t hash = keyedHash(bytes);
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
        const std::string_view other = m_line.cell(m_firstCells[id]);
        // An empty cell's view may have no data pointer, which memcmp must not be given.
        if (other == bytes)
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
