#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Asks the system to back the whole 2 MiB pages inside [memory, memory + bytes) with huge
// pages when they are first written. A large buffer that is about to be filled then costs one
// page fault (and one zeroing) per 2 MiB instead of one per 4 KiB, which can take longer than
// filling it. Harmless where huge pages are not available.
inline void adviseHugePages(void* memory, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)bytes;
#endif
}

// The size to ask for so that a buffer of at least `bytes` can be huge pages throughout. The C
// library maps a large block on its own, behind a 16-byte header, in whole pages; asking for 32
// bytes less than whole 2 MiB pages makes that mapping whole 2 MiB pages, which the system
// places on a 2 MiB boundary. Small buffers are asked for as they are.
inline std::size_t hugePageFriendlySize(std::size_t bytes)
{
    constexpr std::size_t kHugePage = std::size_t(2) << 20, kHeader = 32;
    if (bytes < kHugePage / 2)
        return bytes;
    return ((bytes + kHeader + kHugePage - 1) & ~(kHugePage - 1)) - kHeader;
}

// Asks for huge pages over every page a buffer of `bytes` at `memory` reaches. When the first
// of them starts a 2 MiB page, that page already holds the allocator's header in a small page,
// which keeps the system from giving it a huge page at the first write: it is made one huge
// page now (its contents kept). Never changes what the memory holds.
inline void adviseHugePagesOfBuffer(void* memory, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20, kPage = 4096;
    const auto begin = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = begin & ~(kPage - 1);
    const std::uintptr_t last = (begin + bytes + kPage - 1) & ~(kPage - 1);
    if (bytes < kHugePage / 2 || last <= first)
        return;
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    constexpr int kCollapse = 25; // MADV_COLLAPSE, from Linux 6.1; refused by older systems
    if ((first & (kHugePage - 1)) == 0 && last - first >= kHugePage)
        madvise(reinterpret_cast<void*>(first), kHugePage, kCollapse);
#else
    (void)memory;
    (void)bytes;
#endif
}
