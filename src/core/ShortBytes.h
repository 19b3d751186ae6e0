#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// memmove for the few bytes of a usual cell, without a call into the library (whose call costs
// more than the move itself for a cell of ten bytes, and passes of millions of cells make one
// each). Every byte is read before any is written, so the two places may overlap.
inline void moveShortBytes(char* to, const char* from, std::size_t size)
{
    if (size > 16) {
        std::memmove(to, from, size);
    } else if (size >= 8) {
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + size - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + size - 8, &tail, 8);
    } else if (size >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + size - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + size - 4, &tail, 4);
    } else if (size > 0) {
        const char first = from[0];
        const char middle = from[size / 2];
        const char last = from[size - 1];
        to[0] = first;
        to[size / 2] = middle;
        to[size - 1] = last;
    }
}
