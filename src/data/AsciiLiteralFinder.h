#pragma once

#include "core/AsciiBytes.h"
#include "core/QueryRecords.h"
#include "data/PackedCells.h"

#include <QChar>
#include <QByteArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Finds a literal find text in the bytes of a UTF-8 cell that is pure ASCII, with the answers
// TableData::doesTextMatch gives on the decoded text: there a byte is a character and ASCII case
// folding is the whole folding. Regular expressions and texts with other characters are for
// the text rules. Const once made, so threads may share one.
class AsciiLiteralFinder
{
public:
    // isSeparator(QChar): the word separators of a whole-word find.
    template <class IsSeparator>
    AsciiLiteralFinder(const FindReplaceQuery& query, const IsSeparator& isSeparator)
        : m_caseSensitive(query.caseSensitive),
          m_wholeWord(query.wholeWord),
          m_wholeCell(query.wholeCell)
    {
        const QByteArray needle = query.findText.toUtf8();
        m_needle.assign(needle.constData(), std::size_t(needle.size()));
        m_usable = !query.regex && isAsciiBytes(m_needle);
        if (!m_caseSensitive)
            for (char& c : m_needle)
                c = asciiLower(c);
        for (int c = 0; c < 128; ++c)
            m_separator[std::size_t(c)] = isSeparator(QChar(char16_t(c)));
        if (!m_needle.empty()) {
            // Folding case, a letter and its capital differ only in bit 0x20, and no other byte
            // gives the letter with that bit set.
            m_foldFirst = !m_caseSensitive && m_needle[0] >= 'a' && m_needle[0] <= 'z';
            m_first = static_cast<unsigned char>(m_needle[0]);
        }
    }

    // Whether the query is a literal one that this finder answers on ASCII bytes.
    bool usable() const { return m_usable; }
    std::size_t needleSize() const { return m_needle.size(); }
    // Where the find text next occurs in ASCII bytes from `from` on, whole word and whole cell
    // aside: every hit of forEachMatch is one of these.
    std::size_t find(std::string_view bytes, std::size_t from) const { return findFrom(bytes, from); }

    // Calls hit(start) for each match in an ASCII text, from the first on, while hit returns
    // true; true when there was a match. Hits do not overlap; with whole word, a hit counts only
    // between separators or the text's ends; with whole cell, the text is the one hit; an
    // empty find text matches only an empty text (at 0).
    template <class Hit>
    bool forEachMatch(std::string_view bytes, const Hit& hit) const
    {
        const std::size_t size = m_needle.size();
        if (size == 0) {
            if (!bytes.empty())
                return false;
            hit(std::size_t(0));
            return true;
        }
        if (m_wholeCell) {
            if (bytes.size() != size || !equalAt(bytes, 0))
                return false;
            hit(std::size_t(0));
            return true;
        }
        bool found = false;
        for (std::size_t from = 0; from + size <= bytes.size();) {
            const std::size_t at = findFrom(bytes, from);
            if (at == std::string_view::npos)
                break;
            const std::size_t end = at + size;
            if (!m_wholeWord
                || ((at == 0 || separator(bytes[at - 1])) && (end >= bytes.size() || separator(bytes[end])))) {
                found = true;
                if (!hit(at))
                    return true;
            }
            from = end; // hits do not overlap
        }
        return found;
    }

    // A thread's scratch for forEachRowMatch.
    struct RowScratch
    {
        // Where each cell of the row ends, counted from the row's first byte.
        std::vector<std::size_t> cellEnds;
        // The starts of a cell's matches.
        std::vector<std::size_t> hits;
        // Views of a packed row's cells, for a row the row search does not serve.
        std::vector<std::string_view> views;
    };

    // The matches in the cells of one row whose bytes lie one after another in memory (a row as
    // the in-memory store keeps it), all found in one pass over the row: calls cell(k, bytes,
    // hits) for each cell k, in order, that matches, with its bytes and the starts of its matches
    // within them as forEachMatch gives them (only the first with firstOnly). The row must be
    // ASCII without a NUL; true when it was. False, having called nothing, when it was not or
    // the cells lie apart: such rows are for forEachMatch cell by cell. Empty cells may lie
    // anywhere: they hold no match of a non-empty find text, the only one this serves.
    template <class Cell>
    bool forEachRowMatch(const std::string_view* cells, std::size_t count, bool firstOnly, RowScratch& scratch,
                         const Cell& cell) const
    {
        if (m_needle.empty())
            return false;
        // The row's bytes, and each cell's end within them (an empty cell ends where the one
        // before it does, so that a walk by ends passes over it).
        std::vector<std::size_t>& ends = scratch.cellEnds;
        if (ends.size() < count)
            ends.resize(count);
        const char* base = nullptr;
        const char* end = nullptr;
        for (std::size_t k = 0; k < count; ++k) {
            if (!cells[k].empty()) {
                if (!base)
                    base = end = cells[k].data();
                else if (cells[k].data() != end)
                    return false;
                end += cells[k].size();
            }
            ends[k] = std::size_t(end - base);
        }
        if (!base)
            return true;
        const std::size_t* endOf = ends.data();
        return forEachMatchInRow(
            std::string_view(base, std::size_t(end - base)), [endOf](std::size_t k) { return endOf[k]; }, count,
            firstOnly, scratch.hits, cell);
    }
    // The same for the cells of a row as the store keeps them packed.
    template <class Cell>
    bool forEachRowMatch(const PackedCells& cells, bool firstOnly, RowScratch& scratch, const Cell& cell) const
    {
        if (m_needle.empty())
            return false;
        if (cells.count == 0)
            return true;
        const auto match = [&](const auto& endOf) {
            return forEachMatchInRow(std::string_view(cells.bytes, endOf(cells.count - 1)), endOf, cells.count,
                                     firstOnly, scratch.hits, cell);
        };
        if (cells.wideEnds)
            return match([&cells](std::size_t k) { return cells.endAs<std::uint32_t>(k); });
        return match([&cells](std::size_t k) { return cells.endAs<std::uint16_t>(k); });
    }

    // forEachRowMatch over a packed row when onBytes (the query is answered on bytes); false,
    // having called nothing, for a row it does not serve or without onBytes: views of the row's
    // count cells are then in scratch.views, for the search cell by cell.
    template <class Cell>
    bool forEachPackedRowMatch(bool onBytes, const PackedCells& cells, std::size_t count, bool firstOnly,
                               RowScratch& scratch, const Cell& cell) const
    {
        if (onBytes && forEachRowMatch(cells, firstOnly, scratch, cell))
            return true;
        scratch.views.resize(count);
        cells.views(count, scratch.views.data());
        return false;
    }

private:
    // forEachRowMatch over a row's bytes, cell k ending endOf(k) bytes in (non-decreasing).
    template <class EndOf, class Cell>
    bool forEachMatchInRow(std::string_view row, const EndOf& endOf, std::size_t count, bool firstOnly,
                           std::vector<std::size_t>& hits, const Cell& cell) const
    {
        const std::size_t size = m_needle.size();
        if (!cleanAscii(row))
            return false;
        // The first match at or after `from` anywhere in the row.
        RowCandidates candidates(*this, row);
        const auto matchFrom = [&](std::size_t from) {
            for (;;) {
                const std::size_t at = candidates.next(from);
                if (at == std::string_view::npos || at + size > row.size())
                    return std::string_view::npos;
                if (size == 1 || equalAt(row, at))
                    return at;
                from = at + 1;
            }
        };
        std::size_t at = matchFrom(0);
        for (std::size_t k = 0; at != std::string_view::npos; ++k) {
            // The cells that end at or before the match hold none from it on.
            while (k < count && endOf(k) <= at)
                ++k;
            if (k == count)
                break;
            const std::size_t first = k > 0 ? endOf(k - 1) : 0;
            const std::size_t last = endOf(k);
            hits.clear();
            if (m_wholeCell) {
                if (last - first == size && equalAt(row, first))
                    hits.push_back(0);
            } else {
                // The search of forEachMatch within the cell: a match of the row that runs
                // past the cell's end is none of the cell's.
                while (at != std::string_view::npos && at + size <= last) {
                    const std::size_t after = at + size;
                    if (!m_wholeWord
                        || ((at == first || separator(row[at - 1])) && (after == last || separator(row[after])))) {
                        hits.push_back(at - first);
                        if (firstOnly)
                            break;
                    }
                    at = matchFrom(after);
                }
            }
            if (!hits.empty())
                cell(k, row.substr(first, last - first), static_cast<const std::vector<std::size_t>&>(hits));
            if (at != std::string_view::npos && at < last && k + 1 < count)
                at = matchFrom(last);
        }
        return true;
    }

    static constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    static constexpr std::uint64_t kTops = 0x8080808080808080ull;

    static std::uint64_t word(const char* bytes)
    {
        std::uint64_t w;
        std::memcpy(&w, bytes, 8);
        return w;
    }
    // Whether eight bytes are all ASCII, none a NUL.
    static bool cleanWord(std::uint64_t w) { return (((w - kOnes) & ~w) | w) & kTops ? false : true; }
    // Bit i set for each byte i of a little-endian word whose top bit is set in marks.
    static std::uint32_t packTops(std::uint64_t marks)
    {
        return std::uint32_t((((marks & kTops) >> 7) * 0x0102040810204080ull) >> 56);
    }

    // Whether bytes are all ASCII, none a NUL. The last stretch is read back from the end, so
    // that no byte past it is read.
    static bool cleanAscii(std::string_view bytes)
    {
        const std::size_t size = bytes.size();
        std::size_t i = 0;
#if defined(__SSE2__)
        if (size >= 16) {
            const __m128i zero = _mm_setzero_si128();
            const auto dirty = [&](std::size_t at) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
                return _mm_movemask_epi8(_mm_or_si128(v, _mm_cmpeq_epi8(v, zero))) != 0;
            };
            for (; i + 16 <= size; i += 16)
                if (dirty(i))
                    return false;
            return i == size || !dirty(size - 16);
        }
#endif
        if (size >= 8) {
            for (; i + 8 <= size; i += 8)
                if (!cleanWord(word(bytes.data() + i)))
                    return false;
            return i == size || cleanWord(word(bytes.data() + size - 8));
        }
        for (; i < size; ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == 0 || c >= 0x80)
                return false;
        }
        return true;
    }

    // The positions in a row that hold the find text's first byte (either case of a letter when
    // folding case), asked for in rising order: each stretch of 16 bytes is compared at once,
    // and its positions kept as the bits of a mask.
    class RowCandidates
    {
    public:
        RowCandidates(const AsciiLiteralFinder& finder, std::string_view row)
            : m_row(row),
              m_first(finder.m_first),
              m_foldFirst(finder.m_foldFirst)
#if defined(__SSE2__)
              ,
              m_fold(_mm_set1_epi8(finder.m_foldFirst ? 0x20 : 0)),
              m_want(_mm_set1_epi8(static_cast<char>(finder.m_first)))
#endif
        {
        }
        // The first position at or after from.
        std::size_t next(std::size_t from)
        {
            while (from < m_row.size()) {
                const std::size_t block = from & ~std::size_t(kBlock - 1);
                if (block != m_block)
                    load(block);
                const std::uint32_t mask = m_mask & (~std::uint32_t(0) << (from - block));
                if (mask)
                    return block + std::size_t(std::countr_zero(mask));
                from = block + kBlock;
            }
            return std::string_view::npos;
        }

    private:
        static constexpr std::size_t kBlock = 16;

        void load(std::size_t block)
        {
            m_block = block;
            const std::size_t size = m_row.size();
#if defined(__SSE2__)
            if (size >= kBlock) {
                // The last stretch is read back from the row's end, so that no byte past it is read.
                const std::size_t at = std::min(block, size - kBlock);
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_row.data() + at));
                const auto mask = std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(v, m_fold), m_want)));
                m_mask = mask >> (block - at);
                return;
            }
#endif
            if (std::endian::native == std::endian::little && size >= 8 && size - block >= 8
                && size - block <= kBlock) {
                // The last stretch of a short row: two words, the second read back from its end.
                const std::size_t last = size - 8;
                m_mask = packTops(equalMarks(word(m_row.data() + block)))
                         | (packTops(equalMarks(word(m_row.data() + last))) << (last - block));
                return;
            }
            m_mask = 0;
            for (std::size_t i = 0; i < kBlock && block + i < size; ++i) {
                const unsigned char c = static_cast<unsigned char>(m_row[block + i]);
                if ((m_foldFirst ? (c | 0x20) : c) == m_first)
                    m_mask |= std::uint32_t(1) << i;
            }
        }

        // The top bit of each byte of w that holds the wanted byte.
        std::uint64_t equalMarks(std::uint64_t w) const
        {
            constexpr std::uint64_t kLow = 0x7f7f7f7f7f7f7f7full;
            const std::uint64_t x = (w | (m_foldFirst ? kOnes * 0x20 : 0)) ^ (kOnes * m_first);
            return ~(((x & kLow) + kLow) | x | kLow);
        }

        std::string_view m_row;
        unsigned char m_first;
        bool m_foldFirst;
#if defined(__SSE2__)
        __m128i m_fold;
        __m128i m_want;
#endif
        std::size_t m_block = std::string_view::npos;
        std::uint32_t m_mask = 0;
    };

    static char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    bool separator(char c) const { return m_separator[static_cast<unsigned char>(c) & 0x7f]; }

    bool equalAt(std::string_view bytes, std::size_t at) const
    {
        if (m_caseSensitive)
            return bytes.compare(at, m_needle.size(), m_needle) == 0;
        for (std::size_t i = 0; i < m_needle.size(); ++i)
            if (asciiLower(bytes[at + i]) != m_needle[i])
                return false;
        return true;
    }

    // Where the find text next occurs in bytes from `from` on (a non-empty find text).
    std::size_t findFrom(std::string_view bytes, std::size_t from) const
    {
        const std::size_t size = m_needle.size();
        while (from + size <= bytes.size()) {
            from = findFirst(bytes.data(), from, bytes.size() - size + 1);
            if (from == std::string_view::npos)
                return from;
            if (equalAt(bytes, from))
                return from;
            ++from;
        }
        return std::string_view::npos;
    }

    // The first position in [from, end) that holds the find text's first byte (either case of
    // a letter when folding case). Bytes are tested eight at a time in place: a call of memchr
    // costs more than the few words to the next match in a row of short cells. Past the near
    // bytes memchr runs ahead where it can (an exact byte).
    std::size_t findFirst(const char* bytes, std::size_t from, std::size_t end) const
    {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kLow = 0x7f7f7f7f7f7f7f7full;
        constexpr std::size_t kNear = 32;
        const std::uint64_t fold = m_foldFirst ? kOnes * 0x20 : 0;
        const std::uint64_t want = kOnes * m_first;
        if constexpr (std::endian::native == std::endian::little) {
            const std::size_t near = m_foldFirst ? end : std::min(end, from + kNear);
            for (; from + 8 <= near; from += 8) {
                std::uint64_t word;
                std::memcpy(&word, bytes + from, 8);
                // 0x80 in each byte that is the wanted one, and nowhere else.
                const std::uint64_t x = (word | fold) ^ want;
                const std::uint64_t equal = ~(((x & kLow) + kLow) | x | kLow);
                if (equal)
                    return from + std::size_t(std::countr_zero(equal) / 8);
            }
        }
        if (!m_foldFirst) {
            const void* at = from < end ? std::memchr(bytes + from, m_first, end - from) : nullptr;
            return at ? std::size_t(static_cast<const char*>(at) - bytes) : std::string_view::npos;
        }
        for (; from < end; ++from)
            if ((static_cast<unsigned char>(bytes[from]) | 0x20) == m_first)
                return from;
        return std::string_view::npos;
    }

    bool m_caseSensitive;
    bool m_wholeWord;
    bool m_wholeCell;
    bool m_usable = false;
    bool m_foldFirst = false;
    unsigned char m_first = 0;
    std::string m_needle;
    std::array<bool, 128> m_separator{};
};
