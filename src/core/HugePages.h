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

// An allocator for large vectors that are written soon after they grow (a list of rows as a
// load fills it): a buffer of 1 MiB or more is taken in whole 2 MiB pages, advised to be huge
// pages before anything is written to it, so that filling it faults once per 2 MiB and the
// random reads of it later miss the translation cache less. Smaller buffers come from the
// usual allocator.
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
        void* memory = std::aligned_alloc(kHugePage, roundedUp(bytes));
        if (!memory)
            throw std::bad_alloc();
        adviseHugePages(memory, roundedUp(bytes));
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t n) noexcept
    {
        if (isLarge(n * sizeof(T)))
            std::free(memory);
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
