#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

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

// Pages of their own for a buffer of `bytes`, a whole number of 2 MiB pages: on a 2 MiB boundary
// and advised to be huge pages before anything is written to them; null when the system
// refuses. unmapHugePages, with the same size, gives them back to the system at once. Memory
// of the C library's allocator would stay with the allocator after it is freed (with the arena
// of the thread that made it, for a buffer made on a worker), so that a large buffer freed
// while another grows would not make room for it.
inline void* mapHugePages(std::size_t bytes)
{
#if defined(__linux__)
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    // Systems that place a mapping of whole huge pages on a huge-page boundary (Linux 6.7 on)
    // give one at the first try, next to the one made before, so that buffers made one after
    // another lie side by side and one call can free several. Elsewhere the mapping is made
    // larger and cut to a boundary.
    void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    if ((reinterpret_cast<std::uintptr_t>(mapped) & (kHugePage - 1)) == 0) {
#if defined(MADV_HUGEPAGE)
        madvise(mapped, bytes, MADV_HUGEPAGE);
#endif
        return mapped;
    }
    munmap(mapped, bytes);
    mapped = mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    // The room before the boundary and past the buffer's end goes back at once.
    auto* begin = static_cast<char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(begin);
    char* aligned = begin + (((address + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1)) - address);
    if (aligned > begin)
        munmap(begin, std::size_t(aligned - begin));
    const std::size_t after = std::size_t(begin + kHugePage - aligned);
    if (after > 0)
        munmap(aligned + bytes, after);
#if defined(MADV_HUGEPAGE)
    madvise(aligned, bytes, MADV_HUGEPAGE);
#endif
    return aligned;
#else
    return std::aligned_alloc(std::size_t(2) << 20, bytes);
#endif
}

// Writes the pages of [memory, memory + bytes), whole 2 MiB pages on a 2 MiB boundary, in
// ahead of use, keeping what they hold: a huge page a call, since a call holds the process's map
// for all the pages it writes, and a thread that maps memory meanwhile waits for it, as do the
// page faults behind that one. The bytes written in before the system refused (an older one
// refuses at once).
inline std::size_t populateHugePages(void* memory, std::size_t bytes)
{
#if defined(__linux__)
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    constexpr int kPopulateWrite = 23; // MADV_POPULATE_WRITE, from Linux 5.14
    std::size_t done = 0;
    while (done < bytes && madvise(static_cast<char*>(memory) + done, kHugePage, kPopulateWrite) == 0)
        done += kHugePage;
    return done;
#else
    (void)memory;
    (void)bytes;
    return 0;
#endif
}

inline void unmapHugePages(void* memory, std::size_t bytes)
{
#if defined(__linux__)
    if (memory)
        munmap(memory, bytes);
#else
    (void)bytes;
    std::free(memory);
#endif
}

// An allocator for large vectors that are written soon after they grow (a list of rows as a
// load fills it): a buffer of 1 MiB or more is taken in whole 2 MiB pages of its own
// (mapHugePages), so that filling it faults once per 2 MiB, the random reads of it later miss
// the translation cache less, and its pages go back to the system when it is freed. Smaller
// buffers come from the usual allocator.
template <class T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() noexcept = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        if (!isLarge(bytes))
            return static_cast<T*>(::operator new(bytes));
        void* memory = mapHugePages(roundedUp(bytes));
        if (!memory)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t n) noexcept
    {
        if (isLarge(n * sizeof(T)))
            unmapHugePages(memory, roundedUp(n * sizeof(T)));
        else
            ::operator delete(memory);
    }

    template <class U>
    bool operator==(const HugePageAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static constexpr std::size_t kHugePage = std::size_t(2) << 20;
    static bool isLarge(std::size_t bytes) { return bytes >= kHugePage / 2; }
    static std::size_t roundedUp(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }
};

template <class T>
using HugePageVector = std::vector<T, HugePageAllocator<T>>;

// A HugePageAllocator for scratch arrays that are written in full before they are read:
// growing one leaves new items of trivial types unwritten instead of zeroing them first.
template <class T>
struct ScratchAllocator : HugePageAllocator<T> {
    template <class U>
    struct rebind {
        using other = ScratchAllocator<U>;
    };
    ScratchAllocator() noexcept = default;
    template <class U>
    ScratchAllocator(const ScratchAllocator<U>&) noexcept
    {
    }
    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

template <class T>
using ScratchVector = std::vector<T, ScratchAllocator<T>>;
