#pragma once

// The reading rules of delimited text over code units of 1, 2 or 4 bytes, in one place for
// both stores: the in-memory loader builds cells from the events, the read-only store indexes
// the file with them and re-reads stretches of it.
//
// The state machine is resumable: a caller may feed the input in pieces, and each piece
// continues in the state where the previous one stopped. Inside a field the scan jumps to the
// next unit that can change the state (a terminator when unquoted, the quote when quoted)
// instead of stepping unit by unit; in text of 1-byte units it finds them by the bits of 64-byte
// blocks, found with vector compares (see BlockCursor). A handler receives the events:
//   bool recordStart(qint64 pos, qint64 recordEnd)  a record begins at pos; recordEnd is the
//                                                   unit that ended the previous record
//                                                   (the CR of CR LF); false stops the scan
//   void fieldStart(qint64 pos)                     a field begins at pos
//   bool fieldEnd(qint64 end, Quotes quotes)        the field ends before end; quotes tells
//                                                   whether it began with the quote and its
//                                                   closing quote was followed by a
//                                                   terminator, and whether it held a doubled
//                                                   quote; false stops the scan
//   int blockFields<Delim>(const char* p, std::size_t units, const Units<1>& u)
//                                                   optional, 1-byte units: may take the fields
//                                                   from p (an unquoted field's start, units
//                                                   left in the piece) on at once, up to the
//                                                   record's end, without their events; returns
//                                                   the index from p of the last one's
//                                                   terminator, or -1 when it took none
//   std::ptrdiff_t blockRecords<Delim>(const char* p, std::size_t units, qint64 pos,
//                                      const Units<1>& u)
//                                                   optional, 1-byte units: may take whole
//                                                   records from p (a record's start at pos)
//                                                   on, each admitted by the gate as a record
//                                                   start would be, without their events;
//                                                   returns the index from p of the last one's
//                                                   record end, or -1 when it took none
// scanDevice feeds a whole device through the machine; RecordGate holds the rules that every
// record start applies while a file is loaded or indexed.

#include "data/AbstractDataContainer.h"
#include "data/LoadProgress.h"

#include <QIODevice>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUILLGRID_SCAN_AVX2 1
#endif

namespace record_scan {

inline constexpr qint64 kMiB = qint64(1) << 20;

// Reads until want bytes arrived or the device has no more; -1 on a read error.
inline qint64 readFully(QIODevice* device, char* buffer, qint64 want)
{
    qint64 got = 0;
    while (got < want) {
        const qint64 n = device->read(buffer + got, want - got);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

template <int W>
struct UnitType;
template <>
struct UnitType<1> {
    using T = std::uint8_t;
};
template <>
struct UnitType<2> {
    using T = std::uint16_t;
};
template <>
struct UnitType<4> {
    using T = std::uint32_t;
};

template <int W>
inline typename UnitType<W>::T loadUnit(const char* p) noexcept
{
    typename UnitType<W>::T v;
    std::memcpy(&v, p, W);
    return v;
}

// The special units of one encoding as loadUnit reads them from the file's bytes.
template <int W>
struct Units {
    using T = typename UnitType<W>::T;
    T delimiter = 0;
    T quote = 0;
    T cr = 0;
    T lf = 0;
    T rs = 0;
    bool quoting = true; // false under "Delimiter Only" and without a delimiter
    // The units that end a record outside quotes, for searches that compare three: CR, LF and
    // RS, but for a delimiter among them, which separates fields wherever it stands (the
    // scanner reads the delimiter first); another record end takes its place. Made once per
    // load by makeScanUnits.
    std::array<T, 3> recordEnds{};
};

template <int W>
Units<W> makeScanUnits(const SpecialUnits& su, bool hasDelimiter, int parsingStandard)
{
    Units<W> units;
    units.delimiter = loadUnit<W>(su.delimiter.data());
    units.quote = loadUnit<W>(su.quote.data());
    units.cr = loadUnit<W>(su.cr.data());
    units.lf = loadUnit<W>(su.lf.data());
    units.rs = loadUnit<W>(su.rs.data());
    units.quoting = hasDelimiter && parsingStandard != ParsingStandard::DELIMITER_ONLY;
    units.recordEnds = {units.cr, units.lf, units.rs};
    if (hasDelimiter) {
        const typename Units<W>::T other = units.delimiter != units.lf ? units.lf : units.cr;
        for (auto& end : units.recordEnds) {
            if (end == units.delimiter)
                end = other;
        }
    }
    return units;
}

// Four bytes to look for, also as 16 copies each for the vector search.
struct ByteSet4 {
    std::uint8_t a = 0, b = 0, c = 0, d = 0;
#if defined(__SSE2__)
    __m128i va{}, vb{}, vc{}, vd{};
#endif
    void set(std::uint8_t a_, std::uint8_t b_, std::uint8_t c_, std::uint8_t d_) noexcept
    {
        a = a_;
        b = b_;
        c = c_;
        d = d_;
#if defined(__SSE2__)
        va = _mm_set1_epi8(char(a));
        vb = _mm_set1_epi8(char(b));
        vc = _mm_set1_epi8(char(c));
        vd = _mm_set1_epi8(char(d));
#endif
    }
    bool has(std::uint8_t v) const noexcept { return v == a || v == b || v == c || v == d; }
};

// First index in [i, n) holding one of the four bytes, or n.
inline std::size_t findAnyOf4(const char* buf, std::size_t i, std::size_t n, const ByteSet4& set) noexcept
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(buf);
#if defined(__SSE2__)
    const __m128i va = set.va;
    const __m128i vb = set.vb;
    const __m128i vc = set.vc;
    const __m128i vd = set.vd;
    while (i + 16 <= n) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                         _mm_or_si128(_mm_cmpeq_epi8(x, vc), _mm_cmpeq_epi8(x, vd)));
        const unsigned mask = unsigned(_mm_movemask_epi8(hit));
        if (mask)
            return i + std::size_t(__builtin_ctz(mask));
        i += 16;
    }
#endif
    for (; i < n; ++i) {
        if (set.has(p[i]))
            return i;
    }
    return n;
}

// How a scan of 1-byte units finds the next unit that can change its state: byte by byte (the
// portable form, and the reference the other is checked against), or 64 bytes at a time as bit
// masks (a field then costs a bit test, not a search of its own).
enum class Search : std::uint8_t { Bytewise, Blocks };

// Where 64 bytes hold a terminator and where a quote, one bit per byte.
struct BlockBits {
    std::uint64_t terminators = 0;
    std::uint64_t quotes = 0;
};

// The vectors the block search compares 64 bytes in: four of 16 bytes (every x86-64), two of
// 32 (AVX2) or one of 64 (AVX-512BW).
enum class Vectors : std::uint8_t { Bytes16, Bytes32, Bytes64 };

#if defined(QUILLGRID_SCAN_AVX2)
// The widest vectors the processor runs: the package targets every x86-64, so the search is
// chosen when the program starts, not when it is built.
inline Vectors widestVectors() noexcept
{
    static const Vectors widest = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512bw"))
            return Vectors::Bytes64;
        return __builtin_cpu_supports("avx2") ? Vectors::Bytes32 : Vectors::Bytes16;
    }();
    return widest;
}

// BlockSearch::bits in 32-byte vectors. bytes: the four terminators, then the quote.
[[gnu::target("avx2")]] [[gnu::noinline]] inline BlockBits blockBitsAvx2(const std::uint8_t* p,
                                                                         const std::uint8_t* bytes) noexcept
{
    const __m256i a = _mm256_set1_epi8(char(bytes[0]));
    const __m256i b = _mm256_set1_epi8(char(bytes[1]));
    const __m256i c = _mm256_set1_epi8(char(bytes[2]));
    const __m256i d = _mm256_set1_epi8(char(bytes[3]));
    const __m256i q = _mm256_set1_epi8(char(bytes[4]));
    BlockBits out;
    for (int k = 0; k < 2; ++k) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
        const __m256i hit = _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(x, a), _mm256_cmpeq_epi8(x, b)),
                                            _mm256_or_si256(_mm256_cmpeq_epi8(x, c), _mm256_cmpeq_epi8(x, d)));
        out.terminators |= std::uint64_t(std::uint32_t(_mm256_movemask_epi8(hit))) << (32 * k);
        out.quotes |= std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, q)))) << (32 * k);
    }
    return out;
}

// BlockSearch::bits in one 64-byte vector, whose compares give the bit masks themselves.
[[gnu::target("avx512bw")]] [[gnu::noinline]] inline BlockBits blockBitsAvx512(const std::uint8_t* p,
                                                                             const std::uint8_t* bytes) noexcept
{
    const __m512i x = _mm512_loadu_si512(p);
    BlockBits out;
    out.terminators = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(char(bytes[0])))
                      | _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(char(bytes[1])))
                      | _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(char(bytes[2])))
                      | _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(char(bytes[3])));
    out.quotes = _mm512_cmpeq_epi8_mask(x, _mm512_set1_epi8(char(bytes[4])));
    return out;
}

// Whether the processor compresses the bytes of a 64-byte vector (AVX-512 VBMI2), which a load
// of 1-byte units uses to copy the cells of 64 bytes at a time.
inline bool hasByteCompress() noexcept
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi2");
    }();
    return has;
}
#endif

// The roads that copy the cells of a load of 1-byte units 64 bytes at a time: none (every field
// copied on its own: the portable road, which tests compare the others with), whole records in
// 32-byte vectors (AVX2), or records and fields in 64-byte vectors that compress bytes
// (AVX-512 VBMI2).
enum class BlockCopy : std::uint8_t { None, Vectors32, Vectors64 };

// The widest road a load may take; the processor may run a narrower one.
inline std::atomic<BlockCopy> blockCopyAllowed{BlockCopy::Vectors64};

// The road a load starting now takes.
inline BlockCopy blockCopyRoad() noexcept
{
#if defined(QUILLGRID_SCAN_AVX2)
    const BlockCopy allowed = blockCopyAllowed.load();
    if (allowed == BlockCopy::Vectors64 && hasByteCompress())
        return BlockCopy::Vectors64;
    if (allowed != BlockCopy::None && widestVectors() != Vectors::Bytes16)
        return BlockCopy::Vectors32;
#endif
    return BlockCopy::None;
}

// Finds the four terminators and the quote in blocks of 64 bytes.
struct BlockSearch {
    ByteSet4 terminators;
    std::uint8_t quote = 0;
    std::uint8_t bytes[5] = {}; // the terminators and the quote, for the wider vectors
    Vectors vectors = Vectors::Bytes16; // the widest the processor runs
#if defined(__SSE2__)
    __m128i vq{};
#endif

    void set(const ByteSet4& terms, std::uint8_t q) noexcept
    {
        terminators = terms;
        quote = q;
        bytes[0] = terms.a;
        bytes[1] = terms.b;
        bytes[2] = terms.c;
        bytes[3] = terms.d;
        bytes[4] = q;
#if defined(QUILLGRID_SCAN_AVX2)
        vectors = widestVectors();
#endif
#if defined(__SSE2__)
        vq = _mm_set1_epi8(char(q));
#endif
    }

    // The 64 bytes at p.
    [[gnu::always_inline]] BlockBits bits(const std::uint8_t* p) const noexcept
    {
#if defined(QUILLGRID_SCAN_AVX2)
        if (vectors == Vectors::Bytes64)
            return blockBitsAvx512(p, bytes);
        if (vectors == Vectors::Bytes32)
            return blockBitsAvx2(p, bytes);
#endif
        BlockBits out;
#if defined(__SSE2__)
        for (int k = 0; k < 4; ++k) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            const __m128i hit = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(x, terminators.va), _mm_cmpeq_epi8(x, terminators.vb)),
                _mm_or_si128(_mm_cmpeq_epi8(x, terminators.vc), _mm_cmpeq_epi8(x, terminators.vd)));
            out.terminators |= std::uint64_t(unsigned(_mm_movemask_epi8(hit))) << (16 * k);
            out.quotes |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, vq)))) << (16 * k);
        }
#else
        for (int k = 0; k < 64; ++k) {
            out.terminators |= std::uint64_t(terminators.has(p[k])) << k;
            out.quotes |= std::uint64_t(p[k] == quote) << k;
        }
#endif
        return out;
    }
    // The count (< 64) bytes at p, as if the block ended there.
    BlockBits tailBits(const std::uint8_t* p, std::size_t count) const noexcept
    {
        alignas(16) std::uint8_t block[64] = {};
        std::memcpy(block, p, count);
        BlockBits out = bits(block);
        const std::uint64_t inside = (std::uint64_t(1) << count) - 1;
        out.terminators &= inside;
        out.quotes &= inside;
        return out;
    }
};

// The next terminator or quote of a piece [0, n) by the bits of the block that holds a position:
// a block's bits are found once, however many fields it holds. Past a few blocks without one,
// the search runs ahead without making bits (a long field), to the block that holds the next.
// Every step is inlined into the scanner's loop, which then keeps the block's bits in registers.
class BlockCursor
{
public:
    BlockCursor(const char* buf, std::size_t n, const BlockSearch& search) noexcept
        : m_p(reinterpret_cast<const std::uint8_t*>(buf))
        , m_n(n)
        , m_search(search)
    {
    }
    [[gnu::always_inline]] std::size_t nextTerminator(std::size_t from) noexcept
    {
        return next<&BlockBits::terminators>(from);
    }
    [[gnu::always_inline]] std::size_t nextQuote(std::size_t from) noexcept
    {
        return next<&BlockBits::quotes>(from);
    }

private:
    static constexpr std::size_t kBlock = 64;
    static constexpr int kBlocksBeforeLeap = 4;

    [[gnu::always_inline]] void load(std::size_t base) noexcept
    {
        m_base = base;
        m_bits = base + kBlock <= m_n ? m_search.bits(m_p + base) : m_search.tailBits(m_p + base, m_n - base);
    }
    template <std::uint64_t BlockBits::*Kind>
    std::size_t leap(std::size_t from) const noexcept
    {
        if constexpr (Kind == &BlockBits::quotes) {
            const void* hit = std::memchr(m_p + from, m_search.quote, m_n - from);
            return hit ? std::size_t(static_cast<const std::uint8_t*>(hit) - m_p) : m_n;
        } else {
            return findAnyOf4(reinterpret_cast<const char*>(m_p), from, m_n, m_search.terminators);
        }
    }
    // Most fields end in the block where they begin.
    template <std::uint64_t BlockBits::*Kind>
    [[gnu::always_inline]] std::size_t next(std::size_t from) noexcept
    {
        if ((from & ~(kBlock - 1)) == m_base) {
            const std::uint64_t hits = m_bits.*Kind >> (from & (kBlock - 1));
            if (hits)
                return from + std::size_t(__builtin_ctzll(hits));
        }
        return nextInLaterBlock<Kind>(from);
    }
    template <std::uint64_t BlockBits::*Kind>
    [[gnu::always_inline]] std::size_t nextInLaterBlock(std::size_t from) noexcept
    {
        std::size_t base = from & ~(kBlock - 1);
        if (base != m_base) {
            if (from >= m_n)
                return m_n;
            load(base);
        }
        std::uint64_t hits = m_bits.*Kind & (~std::uint64_t(0) << (from - base));
        for (int empty = 0; hits == 0; ++empty) {
            base += kBlock;
            if (base >= m_n)
                return m_n;
            if (empty == kBlocksBeforeLeap) {
                const std::size_t hit = leap<Kind>(base);
                if (hit == m_n)
                    return m_n;
                base = hit & ~(kBlock - 1);
            }
            load(base);
            hits = m_bits.*Kind;
        }
        return base + std::size_t(__builtin_ctzll(hits));
    }

    const std::uint8_t* const m_p;
    const std::size_t m_n;
    const BlockSearch& m_search;
    std::size_t m_base = ~std::size_t(0);
    BlockBits m_bits;
};

enum class State : std::uint8_t { RecordStart, FieldStart, Unquoted, Quoted, QuoteInQuoted, FieldEnd };

// How a field ended: as read (no quotes to take off), quoted without a quote inside, or quoted
// with doubled quotes inside.
enum class Quotes : std::uint8_t { None, Outer, Doubled };

inline bool isQuoted(Quotes q) noexcept { return q != Quotes::None; }

#if defined(__SSE2__)
inline constexpr Search kFastSearch = Search::Blocks;
#else
inline constexpr Search kFastSearch = Search::Bytewise;
#endif

template <int W, bool Delim, Search S = kFastSearch>
struct Scanner {
    using T = typename UnitType<W>::T;

    Units<W> u;
    BlockSearch search; // 1-byte units: the delimiter (or LF again), CR, LF and RS; the quote
    State state = State::RecordStart;
    T term = 0;               // the unit that ended the last field
    bool doubled = false;     // the open quoted field holds a doubled quote
    qint64 recordEnd = -1;    // position of the unit that ended the last record
    std::size_t stopIndex = 0; // index of the unit at which a handler stopped the scan

    bool isRecordEnd(T c) const noexcept { return c == u.cr || c == u.lf || c == u.rs; }
    bool isTerminator(T c) const noexcept { return (Delim && c == u.delimiter) || isRecordEnd(c); }

    void setUnits(const Units<W>& units) noexcept
    {
        u = units;
        // A quote that is also a terminator ends a field before it can open one.
        u.quoting = units.quoting && !isTerminator(units.quote);
        if constexpr (W == 1) {
            ByteSet4 terminators;
            terminators.set(Delim ? u.delimiter : u.lf, u.cr, u.lf, u.rs);
            search.set(terminators, u.quote);
        }
    }

    // Runs the units [0, n) of buf, unit 0 being at position base. Returns false when the
    // handler stopped the scan (stopIndex then names the unit being examined).
    //
    // The states jump to each other directly: only the resumption at the start of a piece
    // dispatches on the stored state, so the common transitions (field start, field end,
    // delimiter) are branches that the processor predicts well. Every field ends at one place,
    // so the handler's field end is inlined once.
    template <class H>
    bool run(const char* buf, std::size_t n, qint64 base, H& h)
    {
        // Everything the loop touches per field lives in locals: the buffer's bytes may alias
        // members, which would otherwise be reloaded after every handler call.
        const T delimiter = u.delimiter;
        const T quote = u.quote;
        const T cr = u.cr;
        const T lf = u.lf;
        const T rs = u.rs;
        const bool quoting = u.quoting;
        const BlockSearch set = search;
        [[maybe_unused]] BlockCursor blocks(buf, n, set);
        T lastTerm = term;
        bool quoteDoubled = doubled;
        qint64 lastRecordEnd = recordEnd;
        auto terminates = [&](T c) { return (Delim && c == delimiter) || c == cr || c == lf || c == rs; };
        auto nextTerminator = [&](std::size_t from) {
            if constexpr (W == 1 && S == Search::Blocks) {
                return blocks.nextTerminator(from);
            } else if constexpr (W == 1) {
                return findAnyOf4(buf, from, n, set.terminators);
            } else {
                for (; from < n; ++from) {
                    if (terminates(loadUnit<W>(buf + from * W)))
                        return from;
                }
                return n;
            }
        };
        auto nextQuote = [&](std::size_t from) {
            if constexpr (W == 1 && S == Search::Blocks) {
                return blocks.nextQuote(from);
            } else if constexpr (W == 1) {
                const void* hit = from < n ? std::memchr(buf + from, quote, n - from) : nullptr;
                return hit ? std::size_t(static_cast<const char*>(hit) - buf) : n;
            } else {
                for (; from < n; ++from) {
                    if (loadUnit<W>(buf + from * W) == quote)
                        return from;
                }
                return n;
            }
        };
        auto suspend = [&](State s) {
            state = s;
            term = lastTerm;
            doubled = quoteDoubled;
            recordEnd = lastRecordEnd;
        };

        std::size_t i = 0;
        // The field that ends: its terminator, the terminator's index and its quotes.
        T c = 0;
        std::size_t at = 0;
        Quotes quotes = Quotes::None;
        switch (state) {
        case State::RecordStart:
            goto recordStart;
        case State::FieldStart:
            goto fieldStart;
        case State::Unquoted:
            goto unquoted;
        case State::Quoted:
            goto quoted;
        case State::QuoteInQuoted:
            goto quoteInQuoted;
        case State::FieldEnd:
            if (Delim && lastTerm == delimiter)
                goto fieldStart;
            goto recordEnded;
        }

    recordStart:
        if (i >= n) {
            suspend(State::RecordStart);
            return true;
        }
        if constexpr (W == 1 && requires { h.template blockRecords<Delim>(buf, n, base, u); }) {
            const std::ptrdiff_t last = h.template blockRecords<Delim>(buf + i, n - i, base + qint64(i), u);
            if (last >= 0) {
                at = i + std::size_t(last);
                lastTerm = loadUnit<W>(buf + at);
                lastRecordEnd = base + qint64(at);
                i = at + 1;
                goto recordEnded;
            }
        }
        if (!h.recordStart(base + qint64(i), lastRecordEnd)) {
            suspend(State::RecordStart);
            stopIndex = i;
            return false;
        }
    fieldStart:
        if (i >= n) {
            suspend(State::FieldStart);
            return true;
        }
        h.fieldStart(base + qint64(i));
        // An empty field is found by the terminator search below, from its first unit on.
        if (quoting && loadUnit<W>(buf + i * W) == quote) {
            ++i;
            quoteDoubled = false;
            goto quoted;
        }
        if constexpr (W == 1 && requires { h.template blockFields<Delim>(buf, n, u); }) {
            // A handler may take the fields from here on at once, up to the record's end: it
            // returns the index of the last one's terminator, or -1.
            const int last = h.template blockFields<Delim>(buf + i, n - i, u);
            if (last >= 0) {
                at = i + std::size_t(last);
                c = loadUnit<W>(buf + at);
                lastTerm = c;
                i = at + 1;
                if (Delim && c == delimiter)
                    goto fieldStart;
                lastRecordEnd = base + qint64(at);
                goto recordEnded;
            }
        }
    unquoted:
        at = nextTerminator(i);
        if (at == n) {
            suspend(State::Unquoted);
            return true;
        }
        c = loadUnit<W>(buf + at * W);
        quotes = Quotes::None;
        goto fieldEnd;
    quoted:
        i = nextQuote(i);
        if (i == n) {
            suspend(State::Quoted);
            return true;
        }
        ++i;
    quoteInQuoted:
        if (i >= n) {
            suspend(State::QuoteInQuoted);
            return true;
        }
        c = loadUnit<W>(buf + i * W);
        if (terminates(c)) {
            at = i;
            quotes = quoteDoubled ? Quotes::Doubled : Quotes::Outer;
            goto fieldEnd;
        }
        ++i;
        // A doubled quote stays quoted; anything else turns the field into an unquoted one
        // that is kept as read.
        if (c == quote) {
            quoteDoubled = true;
            goto quoted;
        }
        goto unquoted;
    fieldEnd:
        {
            const bool delimited = Delim && c == delimiter;
            lastTerm = c;
            if (!delimited)
                lastRecordEnd = base + qint64(at);
            if (!h.fieldEnd(base + qint64(at), quotes)) {
                suspend(State::FieldEnd);
                stopIndex = at;
                return false;
            }
            i = at + 1;
            if (delimited)
                goto fieldStart;
        }
    recordEnded:
        if (i >= n) {
            suspend(State::FieldEnd);
            return true;
        }
        // CR LF is one record end.
        if (lastTerm == cr && loadUnit<W>(buf + i * W) == lf)
            ++i;
        goto recordStart;
    }

    // The input ended at position end: a field still open ends there. A quoted field left
    // open drops a final delimiter or record end, as the in-memory loader does.
    template <class H>
    void finish(const char* lastUnit, qint64 end, H& h)
    {
        switch (state) {
        case State::Unquoted:
            h.fieldEnd(end, Quotes::None);
            break;
        case State::QuoteInQuoted:
            h.fieldEnd(end, doubled ? Quotes::Doubled : Quotes::Outer);
            break;
        case State::Quoted:
            h.fieldEnd(lastUnit && isTerminator(loadUnit<W>(lastUnit)) ? end - 1 : end, Quotes::None);
            break;
        default:
            break;
        }
    }
};

// Why reading stopped before the end of the input.
enum class Stop : std::uint8_t { None, RowLimit, Abort };

// The rules at every record start of a load or an index pass: the record gets the next index,
// reading stops before the record at the row limit and when an abort was asked for, and
// progress is reported for the position before the record.
class RecordGate
{
public:
    RecordGate(const std::atomic<bool>& abort, qint64 rowLimit, LoadProgress& progress)
        : m_abort(abort)
        , m_limit(rowLimit)
        , m_progress(progress)
    {
    }

    bool admit(qint64 pos)
    {
        ++m_index;
        if (m_index >= m_limit) {
            m_stop = Stop::RowLimit;
            return false;
        }
        if (m_abort.load(std::memory_order_relaxed)) {
            m_stop = Stop::Abort;
            return false;
        }
        m_progress.update(pos - 1);
        return true;
    }
    // Whether admit(pos) would take the next record: then it is taken the same way.
    bool admitsNext() const { return m_index + 1 < m_limit && !m_abort.load(std::memory_order_relaxed); }
    // Index of the last record admitted (or refused); -1 before the first.
    qint64 index() const { return m_index; }
    qint64 limit() const { return m_limit; }
    Stop stop() const { return m_stop; }

private:
    const std::atomic<bool>& m_abort;
    const qint64 m_limit;
    LoadProgress& m_progress;
    qint64 m_index = -1;
    Stop m_stop = Stop::None;
};

// How scanDevice reads: the first read holds a byte-order mark (at least 4 bytes), the later
// ones the given size, and no more than limit bytes are read in all. origin is the position
// (in units) of the device's current position in the input: a scan of a part of the file
// reports the positions of the whole file.
struct ReadPlan {
    qint64 firstBytes = 4;
    qint64 bytes = 4;
    qint64 limit = 0;
    qint64 origin = 0;
};

enum class ScanEnd : std::uint8_t { Done, Stopped, ReadError };

// Handlers that do not care where the pieces of the input begin and end.
struct WholeInput {
    void pieceRead(const char*, qint64) {}
    void pieceScanned(State, qint64) {}
};

// Reads the device from its current position into buffer (room for the larger read of plan)
// and runs every whole unit through the machine. markUnits(bytes, size) returns the units of a
// byte-order mark at the start of the first piece, which are skipped. Around each piece the
// handler gets pieceRead(piece, base) (base: the position of the piece's first unit) and
// pieceScanned(state, end) (end: the position after it); the next read reuses the buffer. A
// short read ends the input (the file got shorter), a failed one the scan. endUnits receives
// the position where the scan ended.
template <int W, bool Delim, class H, class MarkUnits>
ScanEnd scanDevice(QIODevice* device, char* buffer, const ReadPlan& plan, const Units<W>& units,
                   MarkUnits&& markUnits, H& h, qint64* endUnits)
{
    Scanner<W, Delim> scanner;
    scanner.setUnits(units);
    char lastUnit[4] = {};
    bool haveLast = false;
    qint64 bytePos = 0;
    while (bytePos < plan.limit) {
        const qint64 want = std::min(bytePos == 0 ? plan.firstBytes : plan.bytes, plan.limit - bytePos);
        const qint64 got = readFully(device, buffer, want);
        if (got < 0)
            return ScanEnd::ReadError;
        const qint64 count = got / W; // a trailing part of a unit is not read
        if (count == 0)
            break;
        const qint64 start = bytePos == 0 ? std::min<qint64>(markUnits(buffer, got), count) : 0;
        const qint64 base = plan.origin + bytePos / W + start;
        const char* piece = buffer + start * W;
        h.pieceRead(piece, base);
        if (!scanner.run(piece, std::size_t(count - start), base, h)) {
            *endUnits = base + qint64(scanner.stopIndex);
            return ScanEnd::Stopped;
        }
        h.pieceScanned(scanner.state, plan.origin + bytePos / W + count);
        if (count > start) {
            std::memcpy(lastUnit, buffer + (count - 1) * W, W);
            haveLast = true;
        }
        bytePos += got;
        if (got < want)
            break;
    }
    *endUnits = plan.origin + bytePos / W;
    scanner.finish(haveLast ? lastUnit : nullptr, *endUnits, h);
    return ScanEnd::Done;
}

// No record start: the input ends first.
inline constexpr qint64 kNoRecordStart = std::numeric_limits<qint64>::max();

// The first record start at or after position `from` (units, at least 1) as a reading outside
// quotes finds it: right after a CR, LF or RS, a CR LF pair taken as one. The unit before
// `from` is read too, since a record may start at `from` itself. kNoRecordStart when none is
// found before position `limit` or the end of the device; -1 on a read error. buffer has room
// for `bytes` bytes (a multiple of W).
template <int W>
qint64 findRecordStart(QIODevice* device, qint64 from, qint64 limit, const Units<W>& u, char* buffer, qint64 bytes)
{
    qint64 pos = from - 1;
    if (!device->seek(pos * W))
        return -1;
    ByteSet4 ends;
    ends.set(std::uint8_t(u.cr), std::uint8_t(u.lf), std::uint8_t(u.rs), std::uint8_t(u.rs));
    bool afterCr = false;
    while (pos < limit) {
        const qint64 got = readFully(device, buffer, bytes);
        if (got < 0)
            return -1;
        const auto count = std::size_t(got / W);
        if (count == 0)
            break;
        std::size_t i = 0;
        if (afterCr)
            return loadUnit<W>(buffer) == u.lf ? pos + 1 : pos;
        for (;;) {
            if constexpr (W == 1) {
                i = findAnyOf4(buffer, i, count, ends);
            } else {
                for (; i < count; ++i) {
                    const auto c = loadUnit<W>(buffer + i * W);
                    if (c == u.cr || c == u.lf || c == u.rs)
                        break;
                }
            }
            if (i == count)
                break;
            if (loadUnit<W>(buffer + i * W) != u.cr)
                return pos + qint64(i) + 1;
            if (i + 1 == count) {
                afterCr = true;
                break;
            }
            return pos + qint64(i) + (loadUnit<W>(buffer + (i + 1) * W) == u.lf ? 2 : 1);
        }
        pos += qint64(count);
        if (got < bytes)
            break;
    }
    return kNoRecordStart;
}

} // namespace record_scan
