#pragma once

#include "core/HugePages.h"
#include "data/TableDataTypes.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

// One cell that a Find All matched, as plain integers: the cell (raw indices in the orientation
// shown, or header numbers once the view has converted them) and the first match in the cell's
// text (start and length in UTF-16 units, as QString counts; length -1 when not known).
struct FindMatch
{
    int row = 0;
    int col = 0;
    int start = 0;
    int length = 0;
};

// The results of a Find All in compact form: one 16-byte record per matching cell, and the
// texts of the cells as found, one after another in UTF-8 in a few large blocks (filled in
// turn, so that a growing list never copies its texts). Nothing is allocated per match; a text,
// a QString or a full FindResult is made only when one is asked for. Large arrays take whole
// huge pages (HugePageAllocator): their first touch is what a long list costs most. A search
// on several threads fills a list per thread and joins the lists as they are, their stretches
// in the order of the matches, so that no record or text is copied. The texts are kept (not
// read again from the table), so the list shows the cells as they were found whatever edits
// follow. A list takes a cache line of its own: the lists of a search on several threads lie side
// by side, each written by its thread at every match.
class alignas(64) FindMatches
{
public:
    // Matches [first, last) of list `list` of a search on several threads.
    struct Stretch
    {
        std::size_t list = 0;
        std::size_t first = 0;
        std::size_t last = 0;
    };

    // The index type of the cells (IndexRaw as found, IndexHeader once converted).
    int indexType() const { return m_indexType; }
    void setIndexType(int type) { m_indexType = type; }

    // Adds a match after the others; utf8 is the cell's whole text.
    void add(int row, int col, int start, int length, std::string_view utf8)
    {
        if (m_lists.empty())
            m_lists.emplace_back();
        const std::size_t list = m_lists.size() - 1;
        const std::size_t index = m_lists.back().matches.size();
        m_lists.back().add(row, col, start, length, utf8);
        if (m_stretches.empty() || m_stretches.back().list != list || m_stretches.back().last != index) {
            m_stretches.push_back(Stretch{list, index, index});
            m_stretchFirst.push_back(m_size);
        }
        ++m_stretches.back().last;
        ++m_size;
    }
    // Room for this many more matches and about this many bytes of their texts, asked for
    // before a search of up to that many cells (memory the list does not fill is never touched).
    void reserve(std::size_t matches, std::size_t textBytes = 0);
    void clear();
    // The matches of one search found side by side: each of lists filled by add alone, and the
    // stretches of them in the order of the matches; the lists are taken over as they are.
    static FindMatches joined(std::vector<FindMatches>&& lists, const std::vector<Stretch>& order);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Match i (within size()).
    FindMatch at(std::size_t i) const;
    // Calls f(row, col) with the cell of every match in turn; f may change them.
    template<typename F>
    void forEachCell(F f)
    {
        for (const Stretch& stretch : m_stretches) {
            auto& matches = m_lists[stretch.list].matches;
            for (std::size_t i = stretch.first; i < stretch.last; ++i)
                f(matches[i].row, matches[i].col);
        }
    }

    // The text of match i as found: its UTF-8 bytes, and decoded.
    std::string_view textBytes(std::size_t i) const;
    QString text(std::size_t i) const;
    // Match i as a full result: the cell range (of indexType()) with the text as its value, and
    // the first match position as the only match index.
    FindResult result(std::size_t i) const;

    // The compact form of full results (their first values as texts, their first match index as
    // the start; the length is not known).
    static FindMatches fromResults(const FindResultVector& results);

private:
    static constexpr std::size_t kBlockSize = std::size_t(1) << 22;
    // A stored match packs its text's start in its block (below kBlockSize) and its match
    // length plus one into 32 bits; a length that does not fit is kept aside in longLengths.
    static constexpr unsigned kBeginBits = 22;
    static constexpr std::uint32_t kBeginMask = (std::uint32_t(1) << kBeginBits) - 1;
    static constexpr std::uint32_t kLongLength = (std::uint32_t(1) << (32 - kBeginBits)) - 1;
    static_assert(kBlockSize - 1 <= kBeginMask);

    struct Stored
    {
        int row;
        int col;
        int start;
        std::uint32_t lengthAndBegin;
    };
    static_assert(sizeof(Stored) == 16);

    // Bytes that never move, filled in turn up to their capacity.
    class Block
    {
    public:
        explicit Block(std::size_t capacity);
        Block(Block&& other) noexcept;
        Block& operator=(Block&& other) noexcept;
        ~Block();
        std::size_t size() const { return m_size; }
        std::size_t capacity() const { return m_capacity; }
        std::string_view bytes() const { return std::string_view(m_bytes, m_size); }
        void append(std::string_view bytes)
        {
            if (!bytes.empty())
                std::memcpy(m_bytes + m_size, bytes.data(), bytes.size());
            m_size += bytes.size();
        }

    private:
        char* m_bytes = nullptr;
        std::size_t m_size = 0;
        std::size_t m_capacity = 0;
    };

    // Matches one after another with their texts; indices are the list's own.
    struct List
    {
        HugePageVector<Stored> matches;
        // The text blocks and the index of the first match whose text is in each.
        std::vector<Block> blocks;
        std::vector<std::size_t> blockFirst;
        // The capacity of the first block, when asked for before it is made.
        std::size_t firstBlock = 0;
        // (match index, length) of the matches whose length does not fit their record, in order.
        std::vector<std::pair<std::size_t, int>> longLengths;

        void add(int row, int col, int start, int length, std::string_view utf8)
        {
            // A full block (also one just filled by an empty text) takes no more: every text
            // begins below kBlockSize in its block.
            if (blocks.empty() || blocks.back().size() >= kBlockSize
                || blocks.back().size() + utf8.size() > blocks.back().capacity())
                addBlock(utf8.size());
            Block& block = blocks.back();
            const std::uint32_t begin = std::uint32_t(block.size());
            const std::uint32_t code =
                length >= -1 && length < int(kLongLength) - 1 ? std::uint32_t(length + 1) : kLongLength;
            if (code == kLongLength)
                longLengths.emplace_back(matches.size(), length);
            matches.push_back(Stored{row, col, start, (code << kBeginBits) | begin});
            block.append(utf8);
        }
        void addBlock(std::size_t atLeast);
        FindMatch at(std::size_t i) const;
        std::string_view textBytes(std::size_t i) const;
        std::uint32_t textBegin(std::size_t i) const { return matches[i].lengthAndBegin & kBeginMask; }
    };

    // The list that holds match i (within size()), and i within it.
    std::pair<const List*, std::size_t> locate(std::size_t i) const;

    std::vector<List> m_lists;
    // The stretches of the lists in the order of the matches, none empty, and the index of
    // each one's first match.
    std::vector<Stretch> m_stretches;
    std::vector<std::size_t> m_stretchFirst;
    std::size_t m_size = 0;
    int m_indexType = IndexRaw;
};

Q_DECLARE_METATYPE(FindMatches*)
