/*
 * Turns a match number back into its cell, position and text, and looks after the memory behind
 * them. A lookup goes from locate(), which maps the overall index through the stretches to one
 * list and an index there, to that list, which decodes the record or finds the block with the
 * text. Where a text ends is not stored: it follows from the next match's start or the block's
 * fill. Both binary searches rely on first indices that ascend in the order in which matches were
 * added or joined.
 */
#include "data/FindMatches.h"

#include <algorithm>
#include <cstring>
#include <utility>

FindMatches::Block::Block(std::size_t capacity)
    : m_bytes(HugePageAllocator<char>().allocate(capacity)),
      m_capacity(capacity)
{
}

// The buffer itself changes hands, so views of its bytes stay good when the vector of blocks
// grows; the emptied source has nothing left to free.
FindMatches::Block::Block(Block&& other) noexcept
    : m_bytes(std::exchange(other.m_bytes, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0))
{
}

FindMatches::Block& FindMatches::Block::operator=(Block&& other) noexcept
{
    // Moving a block onto itself would otherwise free the buffer and then keep the pointer to it.
    if (this != &other) {
        if (m_bytes)
            HugePageAllocator<char>().deallocate(m_bytes, m_capacity);
        m_bytes = std::exchange(other.m_bytes, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

FindMatches::Block::~Block()
{
    if (m_bytes)
        HugePageAllocator<char>().deallocate(m_bytes, m_capacity);
}

void FindMatches::reserve(std::size_t matches, std::size_t textBytes)
{
    if (m_lists.empty())
        m_lists.emplace_back();
    List& list = m_lists.back();
    list.matches.reserve(list.matches.size() + matches);
    // Only counts until the first block exists; addBlock raises a smaller value, such as the
    // default 0, to its own minimum.
    if (list.blocks.empty())
        list.firstBlock = std::min(textBytes, kBlockSize);
}

void FindMatches::clear()
{
    // Fresh vectors give the memory back, which clearing them would not. The index type stays as
    // it was.
    m_lists = std::vector<List>();
    m_stretches = std::vector<Stretch>();
    m_stretchFirst = std::vector<std::size_t>();
    m_size = 0;
}

FindMatches FindMatches::joined(std::vector<FindMatches>&& lists, const std::vector<Stretch>& order)
{
    FindMatches out;
    for (FindMatches& list : lists) {
        // An empty search still takes a place, so that the list numbers in the stretches keep
        // pointing at the right list.
        out.m_lists.push_back(list.m_lists.empty() ? List() : std::move(list.m_lists.front()));
        list.clear();
    }
    for (const Stretch& stretch : order) {
        if (stretch.last <= stretch.first)
            continue;
        out.m_stretches.push_back(stretch);
        // Stretches of 3 and 5 matches begin at 0 and 3, and the size ends at 8.
        out.m_stretchFirst.push_back(out.m_size);
        out.m_size += stretch.last - stretch.first;
    }
    return out;
}

void FindMatches::List::addBlock(std::size_t atLeast)
{
    // Blocks grow from a small first one (unless a size was asked for) to kBlockSize; a text
    // longer than a block gets a block of its own size.
    constexpr std::size_t kFirstBlock = std::size_t(1) << 16;
    // Without a larger size asked for, blocks hold 64 KiB, 256 KiB, 1 MiB, then 4 MiB each.
    const std::size_t size = blocks.empty() ? std::max(firstBlock, kFirstBlock)
                                            : std::min(kBlockSize, 4 * blocks.back().capacity());
    blocks.emplace_back(std::max(size, atLeast));
    // add() calls this before it stores the match, so the current count is the index of the match
    // about to come.
    blockFirst.push_back(matches.size());
}

std::pair<const FindMatches::List*, std::size_t> FindMatches::locate(std::size_t i) const
{
    // Needs i below m_size. With first indices 0 and 3, match 4 falls in the second stretch, one
    // past its first.
    const auto after = std::upper_bound(m_stretchFirst.begin(), m_stretchFirst.end(), i);
    const std::size_t k = std::size_t(after - m_stretchFirst.begin()) - 1;
    const Stretch& stretch = m_stretches[k];
    return {&m_lists[stretch.list], stretch.first + (i - m_stretchFirst[k])};
}

std::string_view FindMatches::List::textBytes(std::size_t i) const
{
    // The block of match i: the last one that starts at or before it.
    const auto after = std::upper_bound(blockFirst.begin(), blockFirst.end(), i);
    const std::size_t block = std::size_t(after - blockFirst.begin()) - 1;
    const std::string_view texts = blocks[block].bytes();
    // A next match in another block has a start that says nothing about this one, so the last text
    // of a block runs to the end of its bytes.
    const bool nextInBlock = i + 1 < matches.size() && (after == blockFirst.end() || i + 1 < *after);
    const std::size_t begin = textBegin(i);
    const std::size_t end = nextInBlock ? textBegin(i + 1) : texts.size();
    return texts.substr(begin, end - begin);
}

std::string_view FindMatches::textBytes(std::size_t i) const
{
    if (i >= m_size)
        return {};
    const auto [list, index] = locate(i);
    return list->textBytes(index);
}

FindMatch FindMatches::List::at(std::size_t i) const
{
    const Stored& stored = matches[i];
    const std::uint32_t code = stored.lengthAndBegin >> kBeginBits;
    // A length of 5 is stored as 6, and 0 stands for an unknown length, -1. The highest code,
    // 1023, sends the lookup to longLengths.
    int length = int(code) - 1;
    if (code == kLongLength) {
        const auto found = std::lower_bound(longLengths.begin(), longLengths.end(), i,
                                            [](const std::pair<std::size_t, int>& entry, std::size_t index) {
                                                return entry.first < index;
                                            });
        length = found != longLengths.end() && found->first == i ? found->second : -1;
    }
    return FindMatch{stored.row, stored.col, stored.start, length};
}

FindMatch FindMatches::at(std::size_t i) const
{
    const auto [list, index] = locate(i);
    return list->at(index);
}

QString FindMatches::text(std::size_t i) const
{
    const std::string_view bytes = textBytes(i);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

FindResult FindMatches::result(std::size_t i) const
{
    FindResult out;
    if (i >= m_size)
        return out;
    const FindMatch match = at(i);
    out.cell = Range(match.row, match.col, m_indexType);
    out.cell.value = text(i);
    // A negative start leaves the result without a match index.
    if (match.start >= 0)
        out.matchIndices.push_back(match.start);
    return out;
}

FindMatches FindMatches::fromResults(const FindResultVector& results)
{
    FindMatches out;
    // The first result's index type is taken for the whole list.
    if (!results.empty())
        out.m_indexType = results.front().cell.index_type;
    out.reserve(results.size());
    for (const FindResult& result : results) {
        const QByteArray utf8 = result.cell.value.toString().toUtf8();
        const int start = result.matchIndices.empty() ? 0 : result.matchIndices.front();
        out.add(result.cell.row1, result.cell.col1, start, -1,
                std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }
    return out;
}
