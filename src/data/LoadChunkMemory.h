#pragma once

// What the parses of a chunked in-memory load share (the handler of LoadRowBuilder.h, driven
// by EditableDataContainerLoader.cpp): read buffers, row lists and whole blocks that earlier
// parses used, and the arena that packs the used bytes of each chunk's last block. Included by
// those sources only.

#include "data/LoadRowBuilder.h"

#include "core/HugePages.h"
#include "core/OrderedWork.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace editable_load {

// A read buffer of a chunked load: one that an earlier chunk's parse used (its pages faulted in
// already), or a new one in huge pages, made `bytes` long. The bytes after the data are read as
// for a whole parse's buffer: they are there, and set.
class LeasedReadBuffer
{
public:
    // keep: whether the buffer goes back to spare when done, for a parse still to come.
    LeasedReadBuffer(SpareBuffers<ScratchVector<char>>& spare, qint64 bytes, bool keep)
        : m_spare(spare)
        , m_buffer(spare.take())
        , m_keep(keep)
    {
        m_buffer.resize(std::size_t(bytes) + kReadSlack);
        std::memset(m_buffer.data() + bytes, 0, kReadSlack);
    }
    ~LeasedReadBuffer()
    {
        try {
            if (m_keep)
                m_spare.give(std::move(m_buffer));
        } catch (const std::bad_alloc&) {
            // Not kept: the next parse makes a new one.
        }
    }
    LeasedReadBuffer(const LeasedReadBuffer&) = delete;
    LeasedReadBuffer& operator=(const LeasedReadBuffer&) = delete;
    char* get() { return m_buffer.data(); }

private:
    SpareBuffers<ScratchVector<char>>& m_spare;
    ScratchVector<char> m_buffer;
    const bool m_keep;
};

} // namespace editable_load

// The bytes each chunk's parse used of its last block, packed one after another into
// shared blocks: a chunk fills its last block in huge pages like its others, and of that
// block only what it used stays (a huge page per chunk left mostly empty would raise the
// load's peak). Safe on any thread.
template <int W>
class EditableDataContainer::Loader<W>::TailArena
{
public:
    explicit TailArena(std::size_t blockBytes)
        : m_blockBytes(blockBytes)
    {
    }
    // Room for n bytes, aligned to 16.
    char* place(std::size_t n)
    {
        n = (n + 15) & ~std::size_t(15);
        const std::lock_guard lock(m_mutex);
        if (std::size_t(m_end - m_pos) < n) {
            const std::size_t size = std::max(n, m_blockBytes);
            m_blocks.push_back(std::make_unique<CellBlock>(size));
            m_pos = m_blocks.back()->bytes();
            m_end = m_pos + size;
        }
        char* at = m_pos;
        m_pos += n;
        return at;
    }
    // The blocks, for the store to take once the parses ended.
    Blocks& blocks() { return m_blocks; }

private:
    std::mutex m_mutex;
    const std::size_t m_blockBytes;
    Blocks m_blocks;
    char* m_pos = nullptr;
    char* m_end = nullptr;
};

// What the parses of one chunked load share, so that a parse mostly fills memory an earlier
// one faulted in instead of fresh small pages (a page fault per 4 KiB costs more than
// filling the page): read buffers, row lists whose rows the store took, and whole blocks
// whose bytes went to the tail arena. Spares are kept only while parses remain to start, so
// that they do not add to the memory at the load's end.
template <int W>
struct EditableDataContainer::Loader<W>::ChunkMemory {
    ChunkMemory(std::size_t tailBlockBytes, qint64 chunks, int ahead)
        : tails(tailBlockBytes)
        , m_chunks(chunks)
        , m_ahead(ahead)
    {
    }
    // Whether a parse may still start after that of chunk k ends (at most `ahead` chunks
    // past it may have started).
    bool keepsSparesAfter(int k) const { return k + m_ahead + 1 < m_chunks; }
    // The bytes of blocks a parse of `read` bytes of the file is likely to fill: as many as
    // it reads until parses ended, then as many per byte read as those parses filled.
    qint64 likelyFill(qint64 read) const
    {
        const qint64 before = m_read.load(std::memory_order_relaxed);
        const qint64 filled = m_filled.load(std::memory_order_relaxed);
        if (before <= 0 || filled <= 0)
            return read;
        return qint64(double(read) * std::clamp(double(filled) / double(before), 0.5, 4.0));
    }
    void noteFilled(qint64 read, qint64 filled)
    {
        m_read.fetch_add(read, std::memory_order_relaxed);
        m_filled.fetch_add(filled, std::memory_order_relaxed);
    }
    SpareBuffers<ScratchVector<char>> readBuffers;
    SpareBuffers<Rows> rowLists;
    SpareBuffers<std::unique_ptr<CellBlock>> blocks;
    TailArena tails;

private:
    const qint64 m_chunks;
    const int m_ahead;
    std::atomic<qint64> m_read{0};
    std::atomic<qint64> m_filled{0};
};
