/*
 * Holds a byte string either in place or in a malloc block, both within the same 16 bytes, with
 * the last byte telling the two forms apart. initFrom fills new objects; the appending methods
 * call grow when the capacity runs out and then setSize, which writes the size where the current
 * form keeps it. Code that touches the union has to ask isHeap first. The contents carry no
 * terminator, and growth may move them, which invalidates pointers taken earlier.
 */
#pragma once

#include <QMetaType>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

// The bytes of one cell in the file's encoding. A 16-byte value type: up to 15
// bytes are stored inline, longer contents live in one heap block. Copies are
// deep, moves take over the block. Sizes are limited to 2^31 - 1 bytes.
class CharVec
{
public:
    static constexpr std::size_t maxSize = 0x7FFFFFFF;
    static constexpr std::size_t inlineCapacity = 15;

    CharVec() noexcept { m_inline[kFlagByte] = 0; }
    CharVec(const char* bytes, std::size_t length) { initFrom(bytes, length); }
    // Marks a source that may be read inlineCapacity + 1 bytes from its start whatever the
    // length: a short value then takes one fixed-size copy.
    struct Padded {
    };
    CharVec(const char* bytes, std::size_t length, Padded)
    {
        // Copies 16 bytes whatever the length, then puts the length over byte 15, which cannot
        // belong to a value of at most 15 bytes. A 3-byte value therefore still needs 16 readable
        // bytes at its source.
        if (length <= inlineCapacity) {
            std::memcpy(m_inline, bytes, sizeof m_inline);
            m_inline[kFlagByte] = char(length);
        } else {
            initFrom(bytes, length);
        }
    }
    explicit CharVec(std::string_view bytes) { initFrom(bytes.data(), bytes.size()); }
    CharVec(std::initializer_list<char> bytes) { initFrom(bytes.begin(), bytes.size()); }

    CharVec(const CharVec& other) { initFrom(other.data(), other.size()); }
    CharVec(CharVec&& other) noexcept
    {
        // Taking over the raw bytes is enough because nothing in the object points into itself.
        // Zeroing the flag byte makes the source an empty inline value, so its destructor does not
        // free the block that now belongs here.
        std::memcpy(static_cast<void*>(this), &other, sizeof(CharVec));
        other.m_inline[kFlagByte] = 0;
    }
    CharVec& operator=(const CharVec& other)
    {
        if (this != &other) {
            // Reuses the present storage, so a heap block stays even when the new value is short.
            // Otherwise the copy is completed first, and an exception from it leaves this vector
            // unchanged.
            if (other.size() <= capacity()) {
                if (other.size())
                    std::memmove(data(), other.data(), other.size());
                setSize(other.size());
            } else {
                CharVec copy(other);
                swap(copy);
            }
        }
        return *this;
    }
    CharVec& operator=(CharVec&& other) noexcept
    {
        // Without this test a self-move would free its own block and end up empty.
        if (this != &other) {
            release();
            std::memcpy(static_cast<void*>(this), &other, sizeof(CharVec));
            other.m_inline[kFlagByte] = 0;
        }
        return *this;
    }
    ~CharVec() { release(); }

    void swap(CharVec& other) noexcept
    {
        alignas(CharVec) unsigned char tmp[sizeof(CharVec)];
        std::memcpy(tmp, static_cast<void*>(this), sizeof(CharVec));
        std::memcpy(static_cast<void*>(this), &other, sizeof(CharVec));
        std::memcpy(static_cast<void*>(&other), tmp, sizeof(CharVec));
    }

    std::size_t size() const noexcept { return isHeap() ? m_heap.size : std::size_t(m_inline[kFlagByte]); }
    bool empty() const noexcept { return size() == 0; }
    // The mask strips the form marker from the stored capacity.
    std::size_t capacity() const noexcept { return isHeap() ? (m_heap.cap & ~kHeapBit) : inlineCapacity; }

    char* data() noexcept { return isHeap() ? m_heap.ptr : m_inline; }
    const char* data() const noexcept { return isHeap() ? m_heap.ptr : m_inline; }
    char& operator[](std::size_t i) noexcept { return data()[i]; }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    char* begin() noexcept { return data(); }
    char* end() noexcept { return data() + size(); }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char front() const noexcept { return data()[0]; }
    // Needs a non-empty vector: at size 0 the index wraps round.
    char back() const noexcept { return data()[size() - 1]; }
    std::string_view view() const noexcept { return {data(), size()}; }

    // Only the size changes; a heap block stays allocated for later bytes.
    void clear() noexcept { setSize(0); }

    // Keeps the first n bytes (n <= size()).
    void truncate(std::size_t n) noexcept
    {
        if (n < size())
            setSize(n);
    }
    // Removes the last n bytes.
    void chop(std::size_t n) noexcept { setSize(n >= size() ? 0 : size() - n); }

    void reserve(std::size_t n)
    {
        // Grows to exactly n, unlike push_back and append, which leave slack for the calls that
        // follow.
        if (n > capacity())
            grow(n);
    }
    // New bytes past the old size are zero.
    void resize(std::size_t n)
    {
        const std::size_t old = size();
        if (n > capacity())
            grow(n);
        if (n > old)
            std::memset(data() + old, 0, n - old);
        setSize(n);
    }

    void push_back(char c)
    {
        const std::size_t n = size();
        if (n + 1 > capacity())
            grow(nextCapacity(n + 1));
        data()[n] = c;
        setSize(n + 1);
    }
    void append(const char* bytes, std::size_t length)
    {
        if (!length)
            return;
        const std::size_t n = size();
        if (n + length > capacity()) {
            // The source may live inside this vector.
            if (bytes >= data() && bytes < data() + n) {
                // Growing may free the block that bytes points into, so the source is copied out
                // first. The inner call cannot come here again, as the copy has storage of its
                // own.
                CharVec copy(bytes, length);
                append(copy.data(), length);
                return;
            }
            grow(nextCapacity(n + length));
        }
        std::memcpy(data() + n, bytes, length);
        setSize(n + length);
    }
    void append(const CharVec& other) { append(other.data(), other.size()); }
    void append(std::string_view bytes) { append(bytes.data(), bytes.size()); }
    // Makes room for `most` more bytes and returns where they go, for a writer that fills them
    // in place; appended(n) then makes the first n written there part of the vector.
    char* roomAtEnd(std::size_t most)
    {
        // The returned pointer holds until the next growth, and the count given to appended must
        // not exceed most. Bytes written but not reported stay outside the vector.
        const std::size_t n = size();
        if (n + most > capacity())
            grow(nextCapacity(n + most));
        return data() + n;
    }
    void appended(std::size_t n) noexcept { setSize(size() + n); }

    friend bool operator==(const CharVec& a, const CharVec& b) noexcept
    {
        return a.size() == b.size() && (a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0);
    }
    friend bool operator!=(const CharVec& a, const CharVec& b) noexcept { return !(a == b); }

private:
    // Byte 15 is either the inline length, 0 to 15, or the top byte of Heap::cap. Such lengths
    // leave its 0x80 bit clear while kHeapBit sets it, so one test tells the forms apart.
    static constexpr std::size_t kFlagByte = 15;
    static constexpr std::uint32_t kHeapBit = 0x80000000u;

    struct Heap {
        char* ptr;
        std::uint32_t size;
        std::uint32_t cap; // top bit set marks the heap form
    };
    union {
        Heap m_heap;
        char m_inline[16];
    };

    bool isHeap() const noexcept { return (static_cast<unsigned char>(m_inline[kFlagByte]) & 0x80) != 0; }

    // The caller makes sure that n fits the capacity; nothing is checked here.
    void setSize(std::size_t n) noexcept
    {
        if (isHeap())
            m_heap.size = std::uint32_t(n);
        else
            m_inline[kFlagByte] = char(n);
    }

    static std::size_t nextCapacity(std::size_t needed)
    {
        // Growing by half again keeps repeated appends from reallocating each time: 20 needed
        // gives 32, 40 needed gives 60.
        std::size_t c = needed < 32 ? 32 : needed + needed / 2;
        return c > maxSize ? maxSize : c;
    }

    // Meant for storage that owns nothing yet, since an existing block would be lost without being
    // freed. With length 0 the source is not read, so it may be null.
    void initFrom(const char* bytes, std::size_t length)
    {
        if (length <= inlineCapacity) {
            if (length)
                std::memcpy(m_inline, bytes, length);
            m_inline[kFlagByte] = char(length);
            return;
        }
        if (length > maxSize)
            throw std::length_error("cell larger than 2 GiB");
        // The block is exactly as long as the contents, so the first byte appended later makes it
        // grow.
        m_heap.ptr = static_cast<char*>(std::malloc(length));
        if (!m_heap.ptr)
            throw std::bad_alloc();
        std::memcpy(m_heap.ptr, bytes, length);
        m_heap.size = std::uint32_t(length);
        m_heap.cap = std::uint32_t(length) | kHeapBit;
    }

    void grow(std::size_t newCap)
    {
        if (newCap > maxSize)
            throw std::length_error("cell larger than 2 GiB");
        // Read before the union is rewritten below, because the inline length shares its byte with
        // cap.
        const std::size_t n = size();
        char* block;
        if (isHeap()) {
            // A failed realloc leaves the old block alone, and m_heap has not been changed yet, so
            // the vector is still valid when bad_alloc is thrown.
            block = static_cast<char*>(std::realloc(m_heap.ptr, newCap));
            if (!block)
                throw std::bad_alloc();
        } else {
            block = static_cast<char*>(std::malloc(newCap));
            if (!block)
                throw std::bad_alloc();
            // The inline bytes must be copied out before m_heap.ptr is stored over them.
            if (n)
                std::memcpy(block, m_inline, n);
        }
        m_heap.ptr = block;
        m_heap.size = std::uint32_t(n);
        m_heap.cap = std::uint32_t(newCap) | kHeapBit;
    }

    // Leaves the fields as they were, so a caller other than the destructor must overwrite them at
    // once, or the block would be freed twice.
    void release() noexcept
    {
        if (isHeap())
            std::free(m_heap.ptr);
    }
};

static_assert(sizeof(CharVec) == 16, "CharVec must stay compact");
// With the other byte order, byte 15 would be the lowest byte of cap and isHeap would test a bit
// of the capacity itself.
static_assert(std::endian::native == std::endian::little, "CharVec keeps its flag in the top byte of the capacity");

inline void swap(CharVec& a, CharVec& b) noexcept { a.swap(b); }

using CharVecRow = std::vector<CharVec>;
using CharVecBlock = std::vector<std::vector<CharVec>>;

Q_DECLARE_METATYPE(CharVec)
