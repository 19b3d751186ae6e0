#pragma once

#include <QStringView>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The one hash for bytes that a file or a peer chooses: cell texts, keys, column names. Every
// hash table keyed by such bytes hashes them here, so that nobody who writes a file can make
// its keys share buckets: SipHash keyed by 128 bits drawn at random once per process. A fixed
// seed, or a seed mixed into a multiplicative hash, does not do: keys that collide under one
// seed can be found offline, and some collide under every seed.

struct HashKey
{
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;
};

// Drawn from the system's random source at the first call; the same for the rest of the process.
const HashKey& processHashKey();

// SipHash-c-d fed 64-bit words; KeyedHasher (1 round a word, 3 to finish) is the one in use.
// A copy keeps the state, so a caller can keep the hash of a prefix and go on.
template <int WordRounds, int FinishRounds>
class BasicSipHasher
{
public:
    explicit BasicSipHasher(const HashKey& key = processHashKey()) noexcept
        : m_v0(key.k0 ^ 0x736f6d6570736575ull),
          m_v1(key.k1 ^ 0x646f72616e646f6dull),
          m_v2(key.k0 ^ 0x6c7967656e657261ull),
          m_v3(key.k1 ^ 0x7465646279746573ull)
    {
    }

    void addWord(std::uint64_t word) noexcept
    {
        m_v3 ^= word;
        for (int i = 0; i < WordRounds; ++i)
            round();
        m_v0 ^= word;
    }

    // A run of bytes behind its length: runs added one after another stay apart ("ab" then "c"
    // is not "a" then "bc"), and the bytes past the run are never read.
    void addBytes(const char* data, std::size_t size) noexcept
    {
        addWord(std::uint64_t(size));
        for (; size >= 8; data += 8, size -= 8)
            addWord(load64(data));
        if (size > 0)
            addWord(tail(data, size));
    }
    void addBytes(std::string_view bytes) noexcept { addBytes(bytes.data(), bytes.size()); }
    // A text's UTF-16 units as bytes, behind their length.
    void addText(QStringView text) noexcept
    {
        addBytes(reinterpret_cast<const char*>(text.utf16()), std::size_t(text.size()) * sizeof(char16_t));
    }

    // The hash of what was added; the hasher can go on after it.
    std::uint64_t finish() const noexcept
    {
        BasicSipHasher last = *this;
        last.m_v2 ^= 0xff;
        for (int i = 0; i < FinishRounds; ++i)
            last.round();
        return last.m_v0 ^ last.m_v1 ^ last.m_v2 ^ last.m_v3;
    }

    // One message as SipHash defines it (its length modulo 256 in the last word's top byte).
    static std::uint64_t ofMessage(std::string_view bytes, const HashKey& key = processHashKey()) noexcept
    {
        BasicSipHasher hasher(key);
        const char* p = bytes.data();
        std::size_t size = bytes.size();
        for (; size >= 8; p += 8, size -= 8)
            hasher.addWord(load64(p));
        hasher.addWord((std::uint64_t(bytes.size()) << 56) | (size > 0 ? tail(p, size) : 0));
        return hasher.finish();
    }

    static std::uint64_t load64(const char* p) noexcept
    {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    // 1 to 7 bytes, the first lowest, read without passing the last.
    static std::uint64_t tail(const char* p, std::size_t size) noexcept
    {
        std::uint64_t v = 0;
        if (size >= 4) {
            std::uint32_t low;
            std::uint32_t high;
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + size - 4, 4);
            v = std::uint64_t(low) | (std::uint64_t(high) << ((size - 4) * 8));
        } else {
            for (std::size_t i = 0; i < size; ++i)
                v |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
        }
        return v;
    }

private:
    void round() noexcept
    {
        m_v0 += m_v1;
        m_v1 = std::rotl(m_v1, 13);
        m_v1 ^= m_v0;
        m_v0 = std::rotl(m_v0, 32);
        m_v2 += m_v3;
        m_v3 = std::rotl(m_v3, 16);
        m_v3 ^= m_v2;
        m_v0 += m_v3;
        m_v3 = std::rotl(m_v3, 21);
        m_v3 ^= m_v0;
        m_v2 += m_v1;
        m_v1 = std::rotl(m_v1, 17);
        m_v1 ^= m_v2;
        m_v2 = std::rotl(m_v2, 32);
    }

    std::uint64_t m_v0;
    std::uint64_t m_v1;
    std::uint64_t m_v2;
    std::uint64_t m_v3;
};

using KeyedHasher = BasicSipHasher<1, 3>;

// The hash of one run of bytes or of one text, under the process's key unless one is given.
inline std::uint64_t keyedHash(std::string_view bytes, const HashKey& key = processHashKey()) noexcept
{
    return KeyedHasher::ofMessage(bytes, key);
}
inline std::uint64_t keyedHash(QStringView text, const HashKey& key = processHashKey()) noexcept
{
    return KeyedHasher::ofMessage(
        std::string_view(reinterpret_cast<const char*>(text.utf16()), std::size_t(text.size()) * sizeof(char16_t)), key);
}

// The hash of a run of texts, each behind its length, under the process's key.
template <class Texts>
std::uint64_t keyedHashOfTexts(const Texts& texts) noexcept
{
    KeyedHasher hasher;
    for (const auto& text : texts)
        hasher.addText(text);
    return hasher.finish();
}
