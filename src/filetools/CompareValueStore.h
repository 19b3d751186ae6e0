#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The distinct values of one side of a comparison, each stored once as UTF-8 in blocks of
// bytes: no object or allocation per value. A value is named by a 32-bit reference (block and
// offset). Each value carries three marks: whether all its bytes are ASCII (compared and hashed
// without decoding), whether its key (lower-cased when case is ignored) is ASCII, and whether
// the other side has it too.
class CompareValueStore
{
public:
    using Ref = std::uint32_t;
    static constexpr Ref noRef = 0xFFFFFFFFu;

    // Adds a value; noRef when the store is full (4 GiB of values).
    Ref append(std::string_view utf8, bool ascii, bool key_ascii);
    std::string_view bytes(Ref ref) const
    {
        const char* p = at(ref);
        std::size_t length = 0;
        const std::size_t h = headerLength(p, &length);
        return {p + h, length};
    }
    bool isAscii(Ref ref) const { return header(ref) & kAsciiBit; }
    bool isKeyAscii(Ref ref) const { return header(ref) & kKeyAsciiBit; }
    bool inBoth(Ref ref) const { return header(ref) & kBothBit; }
    void markInBoth(Ref ref);
    QString text(Ref ref) const;
    std::size_t count() const { return m_count; }

    // Calls visit(ref) for every value in the order they were added.
    template <typename F>
    void forEach(F&& visit) const
    {
        for (std::size_t b = 0; b < m_blocks.size(); ++b) {
            std::size_t at = 0;
            while (at < m_blocks[b].used) {
                const Ref ref = Ref(b << kOffsetBits | at);
                std::size_t length = 0;
                at += headerLength(m_blocks[b].data.get() + at, &length) + length;
                visit(ref);
            }
        }
    }

private:
    static constexpr int kOffsetBits = 18;
    static constexpr std::size_t kBlockSize = std::size_t(1) << kOffsetBits;
    static constexpr std::size_t kMaxBlocks = std::size_t(1) << (32 - kOffsetBits);
    static constexpr unsigned kAsciiBit = 1;
    static constexpr unsigned kBothBit = 2;
    static constexpr unsigned kKeyAsciiBit = 4;

    struct Block
    {
        std::unique_ptr<char[]> data;
        std::size_t size = 0;
        std::size_t used = 0;
    };
    std::vector<Block> m_blocks;
    std::size_t m_count = 0;

    // The header: a variable-length number, the value's length times 8 plus the three marks.
    static std::size_t headerLength(const char* at, std::size_t* length)
    {
        std::uint64_t value = 0;
        std::size_t n = 0;
        int shift = 0;
        for (;;) {
            const auto byte = static_cast<unsigned char>(at[n++]);
            value |= std::uint64_t(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
            shift += 7;
        }
        *length = std::size_t(value >> 3);
        return n;
    }
    unsigned header(Ref ref) const { return static_cast<unsigned char>(*at(ref)) & 7u; }
    char* at(Ref ref) const { return m_blocks[ref >> kOffsetBits].data.get() + (ref & (kBlockSize - 1)); }
};

// One list of a comparison's result: values of a side's store, in the list's order. Copies
// share the store and the order.
class CompareValueList
{
public:
    CompareValueList() = default;
    CompareValueList(std::shared_ptr<const CompareValueStore> store,
                     std::shared_ptr<const std::vector<CompareValueStore::Ref>> refs);

    qsizetype size() const { return m_refs ? qsizetype(m_refs->size()) : 0; }
    bool isEmpty() const { return size() == 0; }
    QString at(qsizetype i) const;
    QStringList toStringList() const;

private:
    std::shared_ptr<const CompareValueStore> m_store;
    std::shared_ptr<const std::vector<CompareValueStore::Ref>> m_refs;
};
