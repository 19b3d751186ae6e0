#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace short_bytes {
// size bytes, from sizeof(Word) to twice as many, moved as two words that may overlap: the
// first and the last of them.
template <typename Word>
inline void moveHeadAndTail(char* to, const char* from, std::size_t size)
{
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + size - sizeof(Word), &tail, sizeof(Word));
}
} // namespace short_bytes

// memmove for the few bytes of a usual cell, without a call into the library (whose call costs
// more than the move itself for a cell of ten bytes, and passes of millions of cells make one
// each). Every byte is read before any is written, so the two places may overlap.
inline void moveShortBytes(char* to, const char* from, std::size_t size)
{
    if (size > 16) {
        std::memmove(to, from, size);
    } else if (size >= 8) {
        short_bytes::moveHeadAndTail<std::uint64_t>(to, from, size);
    } else if (size >= 4) {
        short_bytes::moveHeadAndTail<std::uint32_t>(to, from, size);
    } else if (size > 0) {
        const char first = from[0];
        const char middle = from[size / 2];
        const char last = from[size - 1];
        to[0] = first;
        to[size / 2] = middle;
        to[size - 1] = last;
    }
}
