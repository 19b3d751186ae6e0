#pragma once

#include "charts/ChartParallel.h"
#include "core/HugePages.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Room for n values, asked to be backed by large pages where the system offers them and mapped
// in at once: a chart of a million rows fills several such buffers, and touching fresh memory
// page by page (a fault each) costs more than filling it. The room can exceed n a little.
template <class T>
void reserveLarge(std::vector<T>& values, std::size_t n)
{
    if (values.capacity() >= n || n * sizeof(T) < (std::size_t(1) << 20)) {
        values.reserve(n);
        return;
    }
    values.reserve(hugePageFriendlySize(n * sizeof(T)) / sizeof(T));
    adviseHugePagesOfBuffer(values.data(), values.capacity() * sizeof(T));
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // The pages are mapped in by the system in one call per part, on threads of their own,
    // rather than by a fault at each first touch. They keep what they hold; on an older system
    // the call fails and changes nothing.
    constexpr std::uintptr_t page = 4096;
    const auto begin = reinterpret_cast<std::uintptr_t>(values.data());
    const std::uintptr_t first = begin & ~(page - 1);
    const std::uintptr_t last = (begin + n * sizeof(T) + page - 1) & ~(page - 1);
    const std::size_t pages = (last - first) / page;
    const int parts = chartWorkParts(pages, 512);
    runChartParts(parts, [&](int part) {
        const std::uintptr_t a = first + pages * std::size_t(part) / std::size_t(parts) * page;
        const std::uintptr_t b = first + pages * std::size_t(part + 1) / std::size_t(parts) * page;
        if (b > a)
            madvise(reinterpret_cast<void*>(a), b - a, MADV_POPULATE_WRITE);
    });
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
