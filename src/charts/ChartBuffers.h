#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Room for n values, asked to be backed by large pages where the system offers them and mapped
// in at once: a chart of a million rows fills several such buffers, and touching fresh memory
// page by page (a fault each) costs more than filling it.
template <class T>
void reserveLarge(std::vector<T>& values, std::size_t n)
{
    values.reserve(n);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t(2) << 20;
    const std::size_t bytes = values.capacity() * sizeof(T);
    if (bytes < 2 * huge)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(values.data());
    const std::uintptr_t from = (begin + huge - 1) & ~(huge - 1);
    const std::uintptr_t to = (begin + bytes) & ~(huge - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    // The pages keep what they hold; on an older system the call fails and changes nothing.
    constexpr std::uintptr_t page = 4096;
    const std::uintptr_t first = begin & ~(page - 1);
    const std::uintptr_t last = (begin + bytes + page - 1) & ~(page - 1);
    madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
#endif
#endif
}

// A copy of the values in such a buffer.
template <class T>
std::vector<T> copyLarge(const std::vector<T>& values)
{
    std::vector<T> out;
    reserveLarge(out, values.size());
    out.assign(values.begin(), values.end());
    return out;
}
