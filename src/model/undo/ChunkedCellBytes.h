#pragma once

#include "core/HugePages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

// The bytes of many cells, appended without knowing their total first and read back in order.
// The bytes go to blocks, a new block when a cell does not fit the last one: growing never
// copies what is kept (each copy would fill fresh memory), and at most the last block's room is
// spare. Blocks double from 4 KiB up to 2 MiB in huge pages, so that the few cells of a small
// edit keep no huge page each. A cell never spans two blocks.
class ChunkedCellBytes
{
public:
    static constexpr std::size_t kBlockBytes = std::size_t(2) << 20;
    static constexpr std::size_t kFirstBlockBytes = 4096;

    explicit ChunkedCellBytes(std::size_t blockBytes = kBlockBytes) : m_blockBytes(blockBytes) {}

    // Room for the lengths of this many cells in all, so that their list grows once.
    void reserveCells(std::size_t cells) { m_lengths.reserve(cells); }
    void append(std::string_view cell)
    {
        if (!cell.empty()) {
            if (m_blocks.empty() || m_blocks.back().room() < cell.size()) {
                const std::size_t block = m_blocks.empty() ? kFirstBlockBytes : 2 * m_blocks.back().capacity();
                m_blocks.emplace_back(std::max(std::min(block, m_blockBytes), cell.size()));
            }
            m_blocks.back().append(cell);
        }
        m_lengths.push_back(std::uint32_t(cell.size()));
    }
    // Appends the cells of other after these, its blocks moved over and not copied; other is
    // left empty. Cells kept by parts of a job, joined in order.
    void appendMoved(ChunkedCellBytes&& other)
    {
        m_lengths.insert(m_lengths.end(), other.m_lengths.begin(), other.m_lengths.end());
        m_blocks.reserve(m_blocks.size() + other.m_blocks.size());
        for (Block& block : other.m_blocks)
            m_blocks.push_back(std::move(block));
        other.m_blocks.clear();
        other.m_lengths.clear();
    }
    // Frees the lengths' spare room when most of it is spare (copying the few that are kept).
    void trim()
    {
        if (m_lengths.size() < m_lengths.capacity() / 2)
            m_lengths.shrink_to_fit();
    }

    std::size_t count() const { return m_lengths.size(); }
    // The room taken for bytes, used or not.
    std::size_t byteCapacity() const
    {
        std::size_t bytes = 0;
        for (const Block& block : m_blocks)
            bytes += block.capacity();
        return bytes;
    }
    bool empty() const { return m_lengths.empty(); }

private:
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
        Block(Block&& other) noexcept
            : m_bytes(std::exchange(other.m_bytes, nullptr))
            , m_size(std::exchange(other.m_size, 0))
            , m_capacity(std::exchange(other.m_capacity, 0))
        {
        }
        Block& operator=(Block&& other) noexcept
        {
            std::swap(m_bytes, other.m_bytes);
            std::swap(m_size, other.m_size);
            std::swap(m_capacity, other.m_capacity);
            return *this;
        }
        ~Block()
        {
            if (m_bytes)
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
    };

public:
    // Walks the cells in the order they were appended.
    class Reader
    {
    public:
        explicit Reader(const ChunkedCellBytes& bytes) : m_bytes(bytes) {}
        std::string_view next()
        {
            if (m_index >= m_bytes.m_lengths.size())
                return {};
            const std::size_t size = m_bytes.m_lengths[m_index++];
            if (size == 0)
                return {};
            enter(size);
            const std::string_view cell(m_bytes.m_blocks[m_block].data() + m_offset, size);
            m_offset += size;
            return cell;
        }
        // Passes over the next count cells without reading their bytes, so that a part of a job
        // reads from its first cell on.
        void skip(std::size_t count)
        {
            const std::size_t end = std::min(m_index + count, m_bytes.m_lengths.size());
            for (; m_index < end; ++m_index) {
                const std::size_t size = m_bytes.m_lengths[m_index];
                if (size != 0) {
                    enter(size);
                    m_offset += size;
                }
            }
        }

    private:
        // The next cell of size bytes starts the next block when the current one has no room
        // left for it (every block holds whole cells).
        void enter(std::size_t size)
        {
            if (m_bytes.m_blocks[m_block].size() - m_offset < size) {
                ++m_block;
                m_offset = 0;
            }
        }
        const ChunkedCellBytes& m_bytes;
        std::size_t m_index = 0;
        std::size_t m_block = 0;
        std::size_t m_offset = 0;
    };
    Reader reader() const { return Reader(*this); }

private:
    std::size_t m_blockBytes;
    std::vector<Block> m_blocks;
    HugePageVector<std::uint32_t> m_lengths;
};
