#include "core/HugePageRoom.h"

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <thread>

#if defined(__GLIBC__) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
HugePageRoom::HugePageRoom(std::size_t bytes)
{
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    constexpr std::size_t FenceBytes = 64 * 1024;
    const std::size_t total = bytes + HugePage + 64;
    const auto inHeap = [total](void* block) {
        return block && static_cast<char*>(block) + total <= static_cast<char*>(sbrk(0));
    };
    void* block = std::malloc(total);
    if (block && !inHeap(block)) {
        // A block this large was mapped on its own. Giving it back raises the size from which
        // the allocator maps blocks on their own above it, so the next one comes from the heap.
        std::free(block);
        block = std::malloc(total);
    }
    if (!inHeap(block)) {
        std::free(block);
        return;
    }
    m_block = block;
    // Keeps the room from joining the heap's end, which the allocator may give back.
    m_fence = std::malloc(FenceBytes);
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t room = (begin + 32 + HugePage - 1) & ~(HugePage - 1);
    m_head = room - begin;
    // Advised before anything is written there, so that each first write faults a huge page.
    const std::size_t length = (begin + total - room) & ~(HugePage - 1);
    madvise(reinterpret_cast<void*>(room), length, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    // Mapping pages in keeps what they hold, so the thread may still run once the room is
    // opened or freed; an older system refuses the call and changes nothing.
    try {
        std::thread([room, length] { madvise(reinterpret_cast<void*>(room), length, MADV_POPULATE_WRITE); })
            .detach();
    } catch (const std::system_error&) {
    }
#endif
}

void HugePageRoom::open()
{
    if (!m_block || m_head == 0)
        return;
    // Shrinking keeps the block in place and frees its end as a block of its own, whose memory
    // starts at the boundary (a block asked for n bytes spans n + 8 rounded up to 16, behind a
    // 16-byte header).
    if (void* head = std::realloc(m_block, m_head - 8))
        m_block = head;
    m_head = 0;
}
#else
HugePageRoom::HugePageRoom(std::size_t) {}
void HugePageRoom::open() {}
#endif

HugePageRoom::~HugePageRoom()
{
    std::free(m_block);
    std::free(m_fence);
}
