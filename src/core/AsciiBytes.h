#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Whether every byte is below 0x80, eight bytes at a time: the rewrites and the replace of many
// cells ask it of every cell, and of each large cell more than once.
inline bool isAsciiBytes(std::string_view bytes)
{
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        high |= word;
    }
    for (; i < bytes.size(); ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    return (high & 0x8080808080808080ull) == 0;
}

// The bytes before the first NUL (where a cell's decoded text ends), and in *ascii whether they
// are all below 0x80: one pass, eight bytes at a time up to the word that holds the NUL.
inline std::string_view bytesBeforeNul(std::string_view bytes, bool* ascii)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kTops = 0x8080808080808080ull;
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if ((word - kOnes) & ~word & kTops) // a zero byte among the eight
            break;
        high |= word;
    }
    for (; i < bytes.size() && bytes[i] != '\0'; ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    *ascii = (high & kTops) == 0;
    return bytes.substr(0, i);
}
