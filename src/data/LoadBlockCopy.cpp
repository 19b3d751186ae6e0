// The in-memory load's record and field block copy (blockRecords and blockFields of
// LoadRowBuilder.h), in the vector instructions the processor offers: 64 units of text of
// 1-byte units at a time, compared in 32-byte vectors (AVX2) or 64-byte ones that compress bytes
// (AVX-512 VBMI2), their cells packed and their end offsets found from the masks of record
// ends, delimiters and quotes. Each road reads as the scanner does, which the load's tests
// check road by road against the road field by field.
#include "data/LoadRowBuilder.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(QUILLGRID_SCAN_AVX2)
namespace {
// The special units of text of 1-byte units, each in all the bytes of a vector, and the index
// of each byte of a vector. The record ends are those of Units::recordEnds: a delimiter that is
// also a record end is compared as the delimiter alone.
struct UnitVectors
{
    __m512i recordEnds[3];
    __m512i delimiter;
    __m512i quote;
    __m512i iota;
};

template <int W>
[[gnu::target("avx512f,avx512bw"), gnu::always_inline]] inline UnitVectors unitVectors(const record_scan::Units<W>& u)
{
    alignas(64) static constexpr std::array<char, 64> kIndices = [] {
        std::array<char, 64> indices{};
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = char(i);
        return indices;
    }();
    return {{_mm512_set1_epi8(char(u.recordEnds[0])), _mm512_set1_epi8(char(u.recordEnds[1])),
             _mm512_set1_epi8(char(u.recordEnds[2]))},
            _mm512_set1_epi8(char(u.delimiter)),
            _mm512_set1_epi8(char(u.quote)),
            _mm512_load_si512(kIndices.data())};
}

// The bits of a block of 64 units that copyBlockRecords reads.
struct BlockMasks
{
    std::uint64_t recordEnds;
    std::uint64_t delimiters;
    std::uint64_t quotes;
};

// The vector work of copyBlockRecords in 64-byte vectors that compress bytes. (Not inlined by
// force: copyBlockRecords is built for the narrower set of both roads; its 64-byte instance
// inlines these where it is built.)
class BlockOps64
{
public:
    template <int W>
    [[gnu::target("avx512f,avx512bw")]] explicit BlockOps64(const record_scan::Units<W>& u)
        : m_v(unitVectors(u))
    {
    }
    [[gnu::target("avx512f,avx512bw")]] BlockMasks masks(const char* p) const
    {
        const __m512i x = _mm512_loadu_si512(p);
        return {_mm512_cmpeq_epi8_mask(x, m_v.recordEnds[0]) | _mm512_cmpeq_epi8_mask(x, m_v.recordEnds[1]) |
                    _mm512_cmpeq_epi8_mask(x, m_v.recordEnds[2]),
                _mm512_cmpeq_epi8_mask(x, m_v.delimiter), _mm512_cmpeq_epi8_mask(x, m_v.quote)};
    }
    // The bytes of the 64 at `from` whose bits are set in `keep`, packed at `to`; 64 bytes are
    // written. (Packed in a register and stored whole: a compressing store to memory is much
    // slower on some processors.)
    [[gnu::target("avx512f,avx512bw,avx512vbmi2")]] void compress(char* to, const char* from, std::uint64_t keep) const
    {
        _mm512_storeu_si512(to, _mm512_maskz_compress_epi8(keep, _mm512_loadu_si512(from)));
    }
    // The end offset of each field whose terminator's bit is set in `terms`, where no unit but
    // the terminators is dropped: base plus its terminator's index less the terminators before
    // it. Stored from `to` on (64 are written); returns the place after the last.
    [[gnu::target("avx512f,avx512bw,avx512vbmi2")]] std::uint16_t* ends(std::uint16_t* to, std::uint64_t terms,
                                                                        std::size_t base) const
    {
        const __m512i ends8 = _mm512_sub_epi8(_mm512_maskz_compress_epi8(terms, m_v.iota), m_v.iota);
        const __m512i base16 = _mm512_set1_epi16(short(base));
        // (The masked forms: the plain ones start from an undefined vector, which the compiler
        // warns of.)
        _mm512_storeu_si512(
            to, _mm512_add_epi16(
                    _mm512_maskz_cvtepu8_epi16(~__mmask32(0), _mm512_maskz_extracti64x4_epi64(0xF, ends8, 0)), base16));
        const int count = __builtin_popcountll(terms);
        if (count > 32)
            _mm512_storeu_si512(
                to + 32,
                _mm512_add_epi16(
                    _mm512_maskz_cvtepu8_epi16(~__mmask32(0), _mm512_maskz_extracti64x4_epi64(0xF, ends8, 1)), base16));
        return to + count;
    }

private:
    UnitVectors m_v;
};

// For each byte of 8 whose bit is set, its index, packed from the first byte on; 0x80 (a zero
// byte to a shuffle) after them.
constexpr std::array<std::uint64_t, 256> kPackIndices = [] {
    std::array<std::uint64_t, 256> table{};
    for (unsigned keep = 0; keep < 256; ++keep) {
        std::uint64_t indices = 0;
        int out = 0;
        for (int i = 0; i < 8; ++i)
            if (keep & (1u << i))
                indices |= std::uint64_t(i) << (8 * out++);
        for (; out < 8; ++out)
            indices |= std::uint64_t(0x80) << (8 * out);
        table[keep] = indices;
    }
    return table;
}();

// The vector work of copyBlockRecords in 32-byte vectors, which do not compress bytes: they
// are packed 8 at a time by a shuffle from a table.
class BlockOps32
{
public:
    template <int W>
    [[gnu::target("avx2"), gnu::always_inline]] explicit BlockOps32(const record_scan::Units<W>& u)
        : m_end0(_mm256_set1_epi8(char(u.recordEnds[0]))),
          m_end1(_mm256_set1_epi8(char(u.recordEnds[1]))),
          m_end2(_mm256_set1_epi8(char(u.recordEnds[2]))),
          m_delimiter(_mm256_set1_epi8(char(u.delimiter))),
          m_quote(_mm256_set1_epi8(char(u.quote)))
    {
    }
    [[gnu::target("avx2"), gnu::always_inline]] BlockMasks masks(const char* p) const
    {
        BlockMasks m{0, 0, 0};
        for (int k = 0; k < 2; ++k) {
            const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
            const __m256i ends =
                _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x, m_end0), _mm256_cmpeq_epi8(x, m_end1)),
                                _mm256_cmpeq_epi8(x, m_end2));
            m.recordEnds |= bitsOf(ends) << (32 * k);
            m.delimiters |= bitsOf(_mm256_cmpeq_epi8(x, m_delimiter)) << (32 * k);
            m.quotes |= bitsOf(_mm256_cmpeq_epi8(x, m_quote)) << (32 * k);
        }
        return m;
    }
    // The bytes of the 64 at `from` whose bits are set in `keep`, packed at `to`: 16 bytes at a
    // time, each half packed by a shuffle and stored whole after the bytes before it. Up to 8
    // bytes past the packed ones are written.
    [[gnu::target("avx2,popcnt"), gnu::always_inline]] void compress(char* to, const char* from,
                                                                     std::uint64_t keep) const
    {
        constexpr std::uint64_t kSecondHalf = 0x0808080808080808;
        for (int k = 0; k < 4; ++k, keep >>= 16) {
            const unsigned low = unsigned(keep & 0xFF);
            const unsigned high = unsigned(keep >> 8) & 0xFF;
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16 * k));
            const __m128i shuffle =
                _mm_set_epi64x(std::int64_t(kPackIndices[high] + kSecondHalf), std::int64_t(kPackIndices[low]));
            const __m128i packed = _mm_shuffle_epi8(x, shuffle);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to), packed);
            to += __builtin_popcount(low);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_unpackhi_epi64(packed, packed));
            to += __builtin_popcount(high);
        }
    }
    // As BlockOps64::ends; only the offsets are written.
    [[gnu::target("bmi,popcnt"), gnu::always_inline]] std::uint16_t* ends(std::uint16_t* to, std::uint64_t terms,
                                                                          std::size_t base) const
    {
        for (std::size_t i = base; terms; terms &= terms - 1, --i)
            *to++ = std::uint16_t(i + std::size_t(__builtin_ctzll(terms)));
        return to;
    }

private:
    [[gnu::target("avx2"), gnu::always_inline]] static std::uint64_t bitsOf(__m256i hits)
    {
        return std::uint32_t(_mm256_movemask_epi8(hits));
    }

    // The record ends of Units::recordEnds.
    __m256i m_end0;
    __m256i m_end1;
    __m256i m_end2;
    __m256i m_delimiter;
    __m256i m_quote;
};
} // namespace

template <int W>
template <bool Delim>
int EditableDataContainer::Loader<W>::copyBlockFields(const char* p, std::size_t units, const record_scan::Units<W>& u)
{
    const auto [ends, delimiter, quote, iota] = unitVectors(u);
    int done = -1; // the index of the last terminator taken
    // Each pass takes the fields that end within the 64 units from a field's start.
    for (std::size_t from = 0; units - from >= 64; from = std::size_t(done) + 1) {
        const __m512i x = _mm512_loadu_si512(p + from);
        const std::uint64_t recordEnds = _mm512_cmpeq_epi8_mask(x, ends[0]) | _mm512_cmpeq_epi8_mask(x, ends[1]) |
                                         _mm512_cmpeq_epi8_mask(x, ends[2]);
        std::uint64_t terms = recordEnds;
        if constexpr (Delim)
            terms |= _mm512_cmpeq_epi8_mask(x, delimiter);
        const std::uint64_t quotes = u.quoting ? std::uint64_t(_mm512_cmpeq_epi8_mask(x, quote)) : 0;
        const std::size_t offset = std::size_t(m_pos - m_recordStart);
        if (offset > 0xFFFFFFFFu - 64) [[unlikely]]
            break;
        if (std::size_t(m_blockEnd - m_pos) < 64) [[unlikely]]
            newBlock(64);
        while (m_endsCapacity - m_endsUsed < 64) [[unlikely]]
            growEnds();
        if (quotes & 1) {
            // A quoted field: taken when its closing quote and the terminator after it come
            // within the 64 units and every quote before is doubled; else the scanner reads it.
            int closing = -1;
            std::uint64_t dropped = 1;
            for (std::uint64_t rest = quotes & ~std::uint64_t(1); rest;) {
                const int at = __builtin_ctzll(rest);
                if (at == 63)
                    break;
                const std::uint64_t after = std::uint64_t(2) << at;
                if (terms & after) {
                    closing = at;
                    break;
                }
                if (!(quotes & after))
                    break;
                dropped |= after; // the second quote of a pair
                rest &= ~((after << 1) - 1);
            }
            if (closing < 0)
                break;
            const std::uint64_t cellBytes = ~dropped & ((std::uint64_t(1) << closing) - 1);
            _mm512_storeu_si512(m_pos, _mm512_maskz_compress_epi8(cellBytes, x));
            m_pos += __builtin_popcountll(cellBytes);
            m_ends[m_endsUsed++] = std::uint32_t(m_pos - m_recordStart);
            done = int(from) + closing + 1;
            if (recordEnds & (std::uint64_t(2) << closing))
                break;
            continue;
        }
        // Up to the first record end: the next record starts with the scanner's record rules.
        if (recordEnds)
            terms &= (std::uint64_t(2) << __builtin_ctzll(recordEnds)) - 1;
        if (!terms)
            break;
        // A field that opens with a quote ends the pass before it.
        const std::uint64_t lastTerm = std::uint64_t(1) << (63 - __builtin_clzll(terms));
        const std::uint64_t quotedStarts = quotes & ((terms ^ lastTerm) << 1);
        if (quotedStarts)
            terms &= (quotedStarts & -quotedStarts) - 1;
        const int last = 63 - __builtin_clzll(terms);
        // The cells' bytes: the units before the last terminator that are not terminators.
        // They are packed in a register and stored whole (the block has the room): a
        // compressing store to memory is much slower on some processors.
        const std::uint64_t cellBytes = ~terms & ((std::uint64_t(1) << last) - 1);
        _mm512_storeu_si512(m_pos, _mm512_maskz_compress_epi8(cellBytes, x));
        // The end of the j-th field is its terminator's index less the j terminators before it,
        // widened to 32 bits sixteen at a time. (The masked forms: the plain ones start from an
        // undefined vector, which the compiler warns of.)
        const __m512i ends8 = _mm512_sub_epi8(_mm512_maskz_compress_epi8(terms, iota), iota);
        const __m512i base = _mm512_set1_epi32(int(offset));
        const int fields = __builtin_popcountll(terms);
        std::uint32_t* to = m_ends.get() + m_endsUsed;
        __m512i part = ends8;
        for (int k = 0; k < fields; k += 16) {
            if (k > 0)
                part = _mm512_maskz_compress_epi32(__mmask16(0xF << (k / 4)), ends8);
            const __m512i wide = _mm512_maskz_cvtepu8_epi32(0xFFFF, _mm512_maskz_extracti32x4_epi32(0xF, part, 0));
            _mm512_storeu_si512(to + k, _mm512_add_epi32(wide, base));
        }
        m_endsUsed += std::size_t(fields);
        m_pos += __builtin_popcountll(cellBytes);
        done = int(from) + last;
        if (recordEnds & (std::uint64_t(1) << last))
            break;
    }
    return done;
}
#endif

#if defined(QUILLGRID_SCAN_AVX2)
namespace {
// Each bit set where an odd number of the bits up to it are set.
inline std::uint64_t prefixParity(std::uint64_t x)
{
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}
} // namespace

template <int W>
template <bool Delim, int Blocks>
typename EditableDataContainer::Loader<W>::BlockRecordsEnd
EditableDataContainer::Loader<W>::copyBlockRecords32(const char* p, std::size_t units, std::size_t from, qint64 pos,
                                                     const record_scan::Units<W>& u)
{
    return copyBlockRecords<BlockOps32, Delim, Blocks>(p, units, from, pos, u);
}

template <int W>
template <bool Delim, int Blocks>
typename EditableDataContainer::Loader<W>::BlockRecordsEnd
EditableDataContainer::Loader<W>::copyBlockRecords64(const char* p, std::size_t units, std::size_t from, qint64 pos,
                                                     const record_scan::Units<W>& u)
{
    return copyBlockRecords<BlockOps64, Delim, Blocks>(p, units, from, pos, u);
}

template <int W>
template <class Ops, bool Delim, int Blocks>
inline typename EditableDataContainer::Loader<W>::BlockRecordsEnd
EditableDataContainer::Loader<W>::copyBlockRecords(const char* p, std::size_t units, std::size_t from, qint64 pos,
                                                   const record_scan::Units<W>& u)
{
    constexpr int kMostBlocks = Blocks;
    const Ops ops(u);
    if (m_recordOpen) {
        endRecord();
        m_recordOpen = false;
    }
    std::ptrdiff_t last = -1;
    TakenRow taken[kTakenRows];
    std::size_t takenCount = 0;
    const auto addTaken = [&] {
        if (takenCount > 0)
            addPackedRows(taken, takenCount);
        takenCount = 0;
    };
    // Read once: the cells' bytes written at every record could alias them, which would have
    // them read again at each use.
    const bool quoting = u.quoting;
    const char cr = char(u.cr);
    const char lf = char(u.lf);
    const qint64 stopAt = m_reach.stopAt;
    while (units - from >= 64) {
        if (pos + qint64(from) >= stopAt || !m_gate.admitsNext()) [[unlikely]]
            break;
        // The record's blocks up to the one with its end, 64 units each: their terminators,
        // quotes and the units inside quotes (those of the last block up to the record end).
        // Terminators inside quotes are cell units; a record end inside quotes does not end
        // the record.
        const char* record = p + from;
        std::uint64_t terms[kMostBlocks];
        std::uint64_t quotes[kMostBlocks];
        std::uint64_t inside[kMostBlocks];
        std::uint64_t anyQuote = 0;
        std::uint64_t quoted = 0; // all ones while a quoted field is open at a block's end
        int k = 0;
        int end = -1; // the record end's index in block k, when the record is taken here
        for (;;) {
            const BlockMasks bits = ops.masks(record + 64 * k);
            const std::uint64_t recordEnds = bits.recordEnds;
            std::uint64_t t = recordEnds;
            if constexpr (Delim)
                t |= bits.delimiters;
            std::uint64_t q = quoting ? bits.quotes : 0;
            std::uint64_t in = quoted;
            if (q) [[unlikely]] {
                in = prefixParity(q) ^ quoted;
                quoted = std::uint64_t(0) - (in >> 63);
            }
            const std::uint64_t ends = recordEnds & ~in;
            t &= ~in;
            if (ends) {
                end = __builtin_ctzll(ends);
                const std::uint64_t upToEnd = (std::uint64_t(2) << end) - 1;
                t &= upToEnd;
                q &= upToEnd;
                in &= upToEnd;
            }
            terms[k] = t;
            quotes[k] = q;
            inside[k] = in;
            anyQuote |= q;
            if (end >= 0 || k + 1 == kMostBlocks || units - from < std::size_t(64 * (k + 2)))
                break;
            ++k;
        }
        if (end < 0) [[unlikely]] {
            addTaken();
            return {last, from, k + 1 == kMostBlocks};
        }
        // The units that are not the cells': the terminators, and of the quotes the opening
        // and closing ones and the first of each doubled one. A quote opens a field only at its
        // start and closes it only before a terminator or a second quote; a record with any
        // other quote is left to the road field by field, which keeps such fields as read.
        std::uint64_t cells[kMostBlocks];
        std::uint64_t drops[kMostBlocks] = {};
        for (int j = 0; j <= k; ++j) {
            const std::uint64_t within = j < k ? ~std::uint64_t(0) : (std::uint64_t(1) << end) - 1;
            cells[j] = ~terms[j] & within;
            if (!anyQuote)
                continue;
            const std::uint64_t q = quotes[j];
            const std::uint64_t prevQuote = (q << 1) | (j > 0 ? quotes[j - 1] >> 63 : 0);
            const std::uint64_t prevTerm = (terms[j] << 1) | (j > 0 ? terms[j - 1] >> 63 : 1);
            const std::uint64_t nextQuote = (q >> 1) | (j < k ? quotes[j + 1] << 63 : 0);
            const std::uint64_t nextTerm = (terms[j] >> 1) | (j < k ? terms[j + 1] << 63 : 0);
            const std::uint64_t opening = q & inside[j];
            const std::uint64_t closing = q & ~inside[j];
            if ((opening & ~(prevQuote | prevTerm)) || (closing & ~(nextQuote | nextTerm))) {
                addTaken();
                return {last, from, false};
            }
            drops[j] = q & ~(opening & prevQuote);
            cells[j] &= ~drops[j];
        }
        // Counted over the record: its fields, the bytes of its cells, and the fields kept
        // (trailing empty cells are not stored: the kept ones end at the last cell byte).
        std::size_t fields = 0;
        std::size_t total = 0;
        for (int j = 0; j <= k; ++j) {
            fields += std::size_t(__builtin_popcountll(terms[j]));
            total += std::size_t(__builtin_popcountll(cells[j]));
        }
        std::size_t kept = 0;
        if (total > 0) {
            int j = k;
            while (!cells[j])
                --j;
            const std::uint64_t before = (std::uint64_t(1) << (63 - __builtin_clzll(cells[j]))) - 1;
            kept = std::size_t(__builtin_popcountll(terms[j] & before)) + 1;
            while (j > 0)
                kept += std::size_t(__builtin_popcountll(terms[--j]));
        }
        m_gate.admit(pos + qint64(from));
        m_colCount = std::max(m_colCount, int(fields));
        if (kept == 0) {
            taken[takenCount++] = TakenRow{nullptr, 0, 0};
        } else {
            // Each block's cells and end offsets are stored in whole vectors: the block has room
            // for what reaches past them.
            const std::size_t padded = (total + 3) & ~std::size_t(3);
            const std::size_t room = padded + 2 * fields + 128;
            if (std::size_t(m_blockEnd - m_recordStart) < room) [[unlikely]] {
                addTaken(); // a new block notes the rows made so far
                newBlock(room);
            }
            char* const endsAt = m_recordStart + padded;
            // The cells first: a block's bytes stored 64 at a time may reach where the end
            // offsets go. The blocks are read again (they are at hand) rather than kept.
            std::size_t out[kMostBlocks];
            out[0] = 0;
            for (int j = 0; j <= k; ++j) {
                ops.compress(m_recordStart + out[j], record + 64 * j, cells[j]);
                if (j < k)
                    out[j + 1] = out[j] + std::size_t(__builtin_popcountll(cells[j]));
            }
            auto* to = reinterpret_cast<std::uint16_t*>(endsAt);
            for (int j = 0; j <= k; ++j) {
                if (drops[j]) {
                    // A field's end is the count of cell bytes before its terminator.
                    for (std::uint64_t rest = terms[j]; rest; rest &= rest - 1) {
                        const std::uint64_t before = (rest & (std::uint64_t(0) - rest)) - 1;
                        *to++ = std::uint16_t(out[j] + std::size_t(__builtin_popcountll(cells[j] & before)));
                    }
                    continue;
                }
                // The end of the i-th field of a block is its terminator's index less the i
                // terminators before it, plus the cell bytes of the blocks before.
                to = ops.ends(to, terms[j], out[j]);
            }
            taken[takenCount++] = TakenRow{endsAt, std::uint32_t(kept), std::uint32_t(total)};
            m_recordStart = m_pos = endsAt + kept * 2;
        }
        if (takenCount == kTakenRows)
            addTaken();
        const std::size_t recordEnd = std::size_t(64 * k + end);
        last = std::ptrdiff_t(from + recordEnd);
        from += recordEnd + 1;
        // CR LF is one record end.
        if (record[recordEnd] == cr && from < units && p[from] == lf)
            ++from;
    }
    addTaken();
    return {last, from, false};
}
#endif

#if defined(QUILLGRID_SCAN_AVX2)
// The roads a load of 1-byte units takes (RecordScanner.h's blockCopyRoad chooses one per load).
template int EditableDataContainer::Loader<1>::copyBlockFields<true>(const char*, std::size_t,
                                                                     const record_scan::Units<1>&);
template int EditableDataContainer::Loader<1>::copyBlockFields<false>(const char*, std::size_t,
                                                                      const record_scan::Units<1>&);
template EditableDataContainer::Loader<1>::BlockRecordsEnd
EditableDataContainer::Loader<1>::copyBlockRecords32<true, 4>(const char*, std::size_t, std::size_t, qint64,
                                                              const record_scan::Units<1>&);
template EditableDataContainer::Loader<1>::BlockRecordsEnd
EditableDataContainer::Loader<1>::copyBlockRecords32<true, 8>(const char*, std::size_t, std::size_t, qint64,
                                                              const record_scan::Units<1>&);
template EditableDataContainer::Loader<1>::BlockRecordsEnd
EditableDataContainer::Loader<1>::copyBlockRecords32<false, 4>(const char*, std::size_t, std::size_t, qint64,
                                                               const record_scan::Units<1>&);
template EditableDataContainer::Loader<1>::BlockRecordsEnd
EditableDataContainer::Loader<1>::copyBlockRecords32<false, 8>(const char*, std::size_t, std::size_t, qint64,
                                                               const record_scan::Units<1>&);
template EditableDataContainer::Loader<1>::BlockRecordsEnd
EditableDataContainer::Loader<1>::copyBlockRecords64<true, 4>(const char*, std::size_t, std::size_t, qint64,
                                                              const record_scan::Units<1>&);
template EditableDataContainer::Loader<1>::BlockRecordsEnd
EditableDataContainer::Loader<1>::copyBlockRecords64<true, 8>(const char*, std::size_t, std::size_t, qint64,
                                                              const record_scan::Units<1>&);
template EditableDataContainer::Loader<1>::BlockRecordsEnd
EditableDataContainer::Loader<1>::copyBlockRecords64<false, 4>(const char*, std::size_t, std::size_t, qint64,
                                                               const record_scan::Units<1>&);
template EditableDataContainer::Loader<1>::BlockRecordsEnd
EditableDataContainer::Loader<1>::copyBlockRecords64<false, 8>(const char*, std::size_t, std::size_t, qint64,
                                                               const record_scan::Units<1>&);
#endif
