#pragma once

#include <algorithm>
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

// Exchanges size bytes between two places that do not overlap: as moveShortBytes, the first
// and the last word of each, both read before either is written.
inline void exchangeShortBytes(char* a, char* b, std::size_t size)
{
    const auto exchange = [a, b, size](auto word) {
        using Word = decltype(word);
        Word aHead, aTail, bHead, bTail;
        std::memcpy(&aHead, a, sizeof(Word));
        std::memcpy(&aTail, a + size - sizeof(Word), sizeof(Word));
        std::memcpy(&bHead, b, sizeof(Word));
        std::memcpy(&bTail, b + size - sizeof(Word), sizeof(Word));
        std::memcpy(a, &bHead, sizeof(Word));
        std::memcpy(a + size - sizeof(Word), &bTail, sizeof(Word));
        std::memcpy(b, &aHead, sizeof(Word));
        std::memcpy(b + size - sizeof(Word), &aTail, sizeof(Word));
    };
    if (size > 16) {
        std::swap_ranges(a, a + size, b);
    } else if (size >= 8) {
        exchange(std::uint64_t());
    } else if (size >= 4) {
        exchange(std::uint32_t());
    } else {
        for (std::size_t i = 0; i < size; ++i)
            std::swap(a[i], b[i]);
    }
}
