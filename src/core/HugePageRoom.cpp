#include "core/HugePageRoom.h"

#include "core/HugePages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <thread>

#if defined(__GLIBC__) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
namespace {

// The C library maps a block on its own, outside the heap, from a size that it raises up to
// 32 MiB as such blocks are given back; a larger room is made of pieces below that size, taken
// one after another from the heap's end.
constexpr std::size_t MostPieceBytes = std::size_t(30) << 20;

// The bytes a heap block asked for n bytes spans, its header included (n + 8, rounded up to 16).
std::size_t spanOf(std::size_t bytes)
{
    return (bytes + 8 + 15) & ~std::size_t(15);
}

} // namespace

HugePageRoom::HugePageRoom(std::size_t bytes, std::size_t used)
{
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    const std::size_t total = bytes + HugePage + 64;
    const std::size_t count = (total + MostPieceBytes - 1) / MostPieceBytes;
    const std::size_t piece = (total / count + 15) & ~std::size_t(15);
    const auto inHeap = [](void* block, std::size_t size) {
        return block && static_cast<char*>(block) + size <= static_cast<char*>(sbrk(0));
    };
    // Made before the pieces: a block of its own made between two pieces would part them.
    m_pieces.reserve(count);
    void* block = std::malloc(piece);
    if (block && !inHeap(block, piece)) {
        // A block this large was mapped on its own. Giving it back raises the size from which
        // the allocator maps blocks on their own above it, so the next one comes from the heap.
        std::free(block);
        block = std::malloc(piece);
    }
    if (!inHeap(block, piece)) {
        std::free(block);
        return;
    }
    // The pieces after the first must follow it without a gap, or they would not join. One
    // more lies behind them as the fence, which keeps the room from joining the heap's end
    // (which the allocator may give back): a block that large comes from a gap behind them or
    // from the end too, where a small one could come from any gap. Its pages stay untouched.
    char* next = static_cast<char*>(block) + spanOf(piece);
    for (std::size_t i = 0; i < count; ++i) {
        auto* more = static_cast<char*>(std::malloc(piece));
        if (more)
            m_pieces.push_back(more);
        const bool fence = i + 1 == count;
        if (fence ? more < next : more != next) {
            for (void* p : m_pieces)
                std::free(p);
            m_pieces.clear();
            std::free(block);
            return;
        }
        next += spanOf(piece);
    }
    m_block = block;
    m_fence = m_pieces.back();
    m_pieces.pop_back();
    next -= spanOf(piece);
    m_end = next;
    m_bytes = bytes;
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(next) - 8;
    const std::uintptr_t room = (begin + 32 + HugePage - 1) & ~(HugePage - 1);
    m_head = room - begin;
    // Advised before anything is written there, so that each first write faults a huge page.
    const std::size_t length = (end - room) & ~(HugePage - 1);
    madvise(reinterpret_cast<void*>(room), length, MADV_HUGEPAGE);
    const std::size_t ahead = std::min(length, (std::min(used, bytes) + HugePage - 1) & ~(HugePage - 1));
#if defined(MADV_POPULATE_WRITE)
    // Mapping pages in keeps what they hold, so the thread may still run once the room is
    // opened or freed; an older system refuses the call and changes nothing. A huge page a
    // call, so that a load's threads mapping their blocks meanwhile wait for one page at most.
    try {
        std::thread([room, ahead] { populateHugePages(reinterpret_cast<void*>(room), ahead); }).detach();
    } catch (const std::system_error&) {
    }
#endif
}

void HugePageRoom::open()
{
    if (!m_block || m_head == 0)
        return;
    // The pieces after the first join into one free block, which the end of the first joins.
    for (void* piece : m_pieces)
        std::free(piece);
    m_pieces.clear();
    // The room is freed as a block of just the size the allocation takes (a block asked for n
    // bytes spans n + 8 rounded up to 16, behind a 16-byte header): the allocator hands out a
    // free block of the very size asked before it looks for the smallest one that fits, which
    // could be another (the records of an earlier load, say). So the first block is resized in
    // place to end with the room and what lies behind it, up to the fence, is taken as a block
    // of its own; then the first block is shrunk to end where the room starts, which frees the
    // room alone.
    const auto start = reinterpret_cast<std::uintptr_t>(m_block);
    const std::size_t room = spanOf(m_bytes);
    const std::size_t rest = reinterpret_cast<std::uintptr_t>(m_end) - start - m_head - room;
    if (rest >= 32) {
        // Within the first block and the freed pieces behind it, so it stays in place.
        if (void* resized = std::realloc(m_block, m_head + room - 8); reinterpret_cast<std::uintptr_t>(resized) != start) {
            m_block = resized ? resized : m_block;
            m_head = 0;
            return;
        }
        m_tail = std::malloc(rest - 8);
        if (reinterpret_cast<std::uintptr_t>(m_tail) != start + m_head + room) {
            std::free(m_tail);
            m_tail = nullptr;
        }
    }
    // Shrinking keeps the block in place and frees its end as a block of its own, whose memory
    // starts at the boundary.
    if (void* head = std::realloc(m_block, m_head - 8))
        m_block = head;
    m_head = 0;
}
#else
HugePageRoom::HugePageRoom(std::size_t, std::size_t) {}
void HugePageRoom::open() {}
#endif

HugePageRoom::~HugePageRoom()
{
    for (void* piece : m_pieces)
        std::free(piece);
    std::free(m_block);
    std::free(m_tail);
    std::free(m_fence);
}
