#pragma once

#include "core/HugePages.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

// The bytes of many cells, appended without knowing their total first and read back in order.
// The cells are appended through parts (Part), each a share of a job's positions, filled side
// by side and joined in order; one part serves a job on one thread. The bytes go to blocks, a
// new block when a cell does not fit the last one: growing never copies what is kept (each copy
// would fill fresh memory). A part's first block takes 4 KiB, so that the few cells of a small
// edit keep no huge page each; the next ones double, or take what the share is expected to
// take, up to 2 MiB in huge pages. A cell never spans two blocks, so a block's room short of the
// next cell is spare, and so is the last block's room: one last block for each joined part.
class ChunkedCellBytes
{
    // Bytes taken once at a fixed size and filled from the front; nothing is written to the room
    // before a cell is (a vector would zero it, or pay for inserting at every cell).
    class Block
    {
    public:
        explicit Block(std::size_t capacity)
            : m_bytes(HugePageAllocator<char>().allocate(capacity))
            , m_capacity(capacity)
        {
        }
        // Bytes already written, in memory the block does not own.
        Block(const char* bytes, std::size_t size)
            : m_bytes(const_cast<char*>(bytes))
            , m_size(size)
            , m_capacity(size)
            , m_owned(false)
        {
        }
        Block(Block&& other) noexcept
            : m_bytes(std::exchange(other.m_bytes, nullptr))
            , m_size(std::exchange(other.m_size, 0))
            , m_capacity(std::exchange(other.m_capacity, 0))
            , m_owned(other.m_owned)
        {
        }
        Block& operator=(Block&& other) noexcept
        {
            std::swap(m_bytes, other.m_bytes);
            std::swap(m_size, other.m_size);
            std::swap(m_capacity, other.m_capacity);
            std::swap(m_owned, other.m_owned);
            return *this;
        }
        ~Block()
        {
            if (m_bytes && m_owned)
                HugePageAllocator<char>().deallocate(m_bytes, m_capacity);
        }
        std::size_t size() const { return m_size; }
        std::size_t capacity() const { return m_capacity; }
        std::size_t room() const { return m_capacity - m_size; }
        const char* data() const { return m_bytes; }
        void append(std::string_view cell)
        {
            std::memcpy(m_bytes + m_size, cell.data(), cell.size());
            m_size += cell.size();
        }

    private:
        char* m_bytes;
        std::size_t m_size = 0;
        std::size_t m_capacity;
        bool m_owned = true;
    };

public:
    static constexpr std::size_t kBlockBytes = std::size_t(2) << 20;
    static constexpr std::size_t kFirstBlockBytes = 4096;

    explicit ChunkedCellBytes(std::size_t blockBytes = kBlockBytes) : m_blockBytes(blockBytes) {}

    // The cells of one share of a job's positions, appended on a thread of its own beside the
    // other shares (see parts()); at most one cell for each position.
    class Part
    {
    public:
        // seen: how many of the share's positions have been passed, this cell's included. What
        // the share kept so far over what it has seen tells how large its next block should be:
        // a share of a whole column takes 2 MiB blocks after its first instead of doubling up
        // to them through blocks of small pages.
        void append(std::string_view cell, std::size_t seen)
        {
            if (!cell.empty()) {
                if (m_blocks.empty() || m_blocks.back().room() < cell.size())
                    m_blocks.emplace_back(m_owner->nextBlockBytes(m_blocks, rest(cell.size(), seen), cell.size()));
                m_blocks.back().append(cell);
                m_bytes += cell.size();
            }
            m_lengths[m_count++] = std::uint32_t(cell.size());
        }
        std::size_t count() const { return m_count; }

    private:
        friend class ChunkedCellBytes;
        // The bytes the share's cells from this one on are likely to take, once a block is
        // full: the first block alone, of one cell or a few, tells too little.
        std::size_t rest(std::size_t cellBytes, std::size_t seen) const
        {
            if (m_blocks.empty())
                return 0;
            const double share = double(m_bytes + cellBytes) * double(m_positions) / double(std::max(seen, std::size_t(1)));
            return std::size_t(std::max(share - double(m_bytes), 0.0));
        }
        Part(const ChunkedCellBytes* owner, std::uint32_t* lengths, std::size_t positions)
            : m_owner(owner)
            , m_lengths(lengths)
            , m_positions(positions)
        {
        }
        const ChunkedCellBytes* m_owner;
        std::uint32_t* m_lengths;
        std::size_t m_positions;
        std::size_t m_count = 0;
        std::size_t m_bytes = 0;
        std::vector<Block> m_blocks;
    };
    // Parts for the shares [cuts[k], cuts[k + 1]) of a job's positions, cuts rising from 0. Their
    // lengths go straight to this list's room, each share's at its own place, so that the room
    // is taken once for all (in huge pages when large) and no share's list is copied; join()
    // closes the gaps. Nothing else is appended before the parts are joined.
    std::vector<Part> parts(const std::vector<std::size_t>& cuts)
    {
        assert(m_lengthStretches.empty());
        const std::size_t base = m_lengths.size();
        m_lengths.resize(base + (cuts.empty() ? 0 : cuts.back()));
        std::vector<Part> parts;
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k)
            parts.push_back(Part(this, m_lengths.data() + base + cuts[k], cuts[k + 1] - cuts[k]));
        return parts;
    }
    // Appends the parts' cells in order, their blocks moved over.
    void join(std::vector<Part>&& parts)
    {
        std::uint32_t* end = parts.empty() ? m_lengths.data() + m_lengths.size() : parts.front().m_lengths;
        for (Part& part : parts) {
            if (part.m_count > 0) // an empty part may have no lengths at all
                std::memmove(end, part.m_lengths, part.m_count * sizeof(std::uint32_t));
            end += part.m_count;
            moveBlocks(part.m_blocks);
        }
        m_lengths.resize(std::size_t(end - m_lengths.data()));
        parts.clear();
    }
    // Takes over the bytes of cells held elsewhere, and lists of their lengths, kept from now on
    // as they lie instead of being copied: a stretch of them becomes cells with adoptCells.
    void adoptBytes(ScratchVector<char>&& bytes) { m_adopted.push_back(std::move(bytes)); }
    void adoptLengths(ScratchVector<std::uint32_t>&& lengths) { m_adoptedLengths.push_back(std::move(lengths)); }
    // Appends count cells of these lengths whose size bytes (the lengths' sum) lie one after
    // another from bytes, both in memory given over by adoptBytes and adoptLengths (or to be,
    // before the cells are read). They follow the cells that parts appended; nothing is appended
    // through parts after them.
    void adoptCells(const char* bytes, std::size_t size, const std::uint32_t* lengths, std::size_t count)
    {
        if (count > 0)
            m_lengthStretches.push_back({lengths, count});
        // Every block holds a cell's bytes at least (see Reader::enter).
        if (size > 0)
            m_blocks.emplace_back(bytes, size);
    }

    // Frees the lengths' spare room when most of it is spare (copying the few that are kept).
    void trim()
    {
        if (m_lengths.size() < m_lengths.capacity() / 2)
            m_lengths.shrink_to_fit();
    }

    std::size_t count() const
    {
        std::size_t cells = m_lengths.size();
        for (const LengthStretch& stretch : m_lengthStretches)
            cells += stretch.count;
        return cells;
    }
    // The room taken for bytes, used or not.
    std::size_t byteCapacity() const
    {
        std::size_t bytes = 0;
        for (const Block& block : m_blocks)
            bytes += block.capacity();
        return bytes;
    }
    bool empty() const { return count() == 0; }

    // Walks the cells in the order they were appended.
    class Reader
    {
    public:
        explicit Reader(const ChunkedCellBytes& bytes)
            : m_bytes(bytes),
              m_length(bytes.m_lengths.data()),
              m_lengthsEnd(bytes.m_lengths.data() + bytes.m_lengths.size())
        {
        }
        std::string_view next()
        {
            if (m_length == m_lengthsEnd && !nextStretch())
                return {};
            const std::size_t size = *m_length++;
            if (size == 0)
                return {};
            enter(size);
            const std::string_view cell(m_block + m_offset, size);
            m_offset += size;
            return cell;
        }
        // Passes over the next count cells without reading their bytes, so that a part of a job
        // reads from its first cell on.
        void skip(std::size_t count)
        {
            for (; count > 0; --count) {
                if (m_length == m_lengthsEnd && !nextStretch())
                    return;
                const std::size_t size = *m_length++;
                if (size != 0) {
                    enter(size);
                    m_offset += size;
                }
            }
        }

    private:
        // Moves to the next adopted stretch of lengths; false past the last.
        bool nextStretch()
        {
            if (m_stretch >= m_bytes.m_lengthStretches.size())
                return false;
            const LengthStretch& stretch = m_bytes.m_lengthStretches[m_stretch++];
            m_length = stretch.first;
            m_lengthsEnd = stretch.first + stretch.count;
            return true;
        }
        // The next cell of size bytes starts the next block when the current one has no room
        // left for it (every block holds whole cells; the first cell starts the first block).
        void enter(std::size_t size)
        {
            if (m_blockSize - m_offset < size) {
                const Block& next = m_bytes.m_blocks[m_nextBlock++];
                m_block = next.data();
                m_blockSize = next.size();
                m_offset = 0;
            }
        }
        const ChunkedCellBytes& m_bytes;
        // The lengths read next: this list's own, then each adopted stretch in turn.
        const std::uint32_t* m_length;
        const std::uint32_t* m_lengthsEnd;
        std::size_t m_stretch = 0;
        // The block being read, held here rather than looked up at each cell, and the next one.
        const char* m_block = nullptr;
        std::size_t m_blockSize = 0;
        std::size_t m_nextBlock = 0;
        std::size_t m_offset = 0;
    };
    Reader reader() const { return Reader(*this); }

private:
    // The size of the block after blocks for a cell of cellBytes, when the cells to come are
    // expected to take about rest bytes (counted from that cell). A block that takes a huge page
    // takes all of it.
    std::size_t nextBlockBytes(const std::vector<Block>& blocks, std::size_t rest, std::size_t cellBytes) const
    {
        constexpr std::size_t kPage = 4096;
        std::size_t block = blocks.empty() ? kFirstBlockBytes : 2 * blocks.back().capacity();
        block = (std::max(block, rest) + kPage - 1) & ~(kPage - 1);
        if (block >= m_blockBytes / 2)
            block = m_blockBytes;
        return std::max(block, cellBytes);
    }
    void moveBlocks(std::vector<Block>& blocks)
    {
        m_blocks.reserve(m_blocks.size() + blocks.size());
        for (Block& block : blocks)
            m_blocks.push_back(std::move(block));
        blocks.clear();
    }

    std::size_t m_blockBytes;
    std::vector<Block> m_blocks;
    // What adoptBytes took over, for blocks that do not own their bytes.
    std::vector<ScratchVector<char>> m_adopted;
    // The lengths of the cells parts appended. Written before read (parts() leaves its room
    // unwritten for the parts to fill).
    ScratchVector<std::uint32_t> m_lengths;
    // The lengths of the adopted cells, which follow: stretches of lists adoptLengths took over.
    struct LengthStretch
    {
        const std::uint32_t* first;
        std::size_t count;
    };
    std::vector<LengthStretch> m_lengthStretches;
    std::vector<ScratchVector<std::uint32_t>> m_adoptedLengths;
};
