// Reading a delimited text file into the in-memory store.
//
// The loader is a cell-building handler of the shared record scanner: a field's start is
// remembered in the read buffer and its cell is built once, when the field ends, from those
// bytes (without its quotes when it was a quoted field), straight into the packed record of
// its row in a shared byte block. A field that runs past the end of a read window is carried
// over in the record itself, piece by piece. Where the processor has 32-byte vectors, a record
// that ends within eight blocks of 64 bytes, its quoted fields well formed, is built whole, with
// its row, a block at a time (see blockRecords); where it also compresses vector bytes, the
// fields of longer records are built 64 bytes at a time too (see blockFields).
//
// A large file is read on several threads: each parses chunks of it into rows and blocks of
// its own with the same handler (see ChunkedScan.h), and the chunks' rows join the store in
// file order. Their cells stay where the parse wrote them, but for a chunk's last block, whose
// used bytes are packed with those of other chunks.
#include "data/EditableDataContainer.h"

#include "core/HugePages.h"
#include "core/OrderedWork.h"
#include "core/SharedFileDevice.h"
#include "core/WorkThreads.h"
#include "data/ChunkedScan.h"
#include "data/RecordScanner.h"

#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <numeric>
#include <stdexcept>

namespace {

using record_scan::kMiB;
constexpr qint64 kChunkSize = 256 * kMiB;
constexpr qint64 kLimitedChunkSize = 5 * kMiB;
constexpr qint64 kProgressMinSize = 24 * kMiB;
constexpr qint64 kProgressStep = 8 * kMiB;
constexpr qint64 kDefaultReadWindow = 1 * kMiB;
// A file is read on several threads when each gets at least this much of it, in about this
// many chunks per thread (more chunks even out threads that run slower than others). A chunk's
// rows wait in a list of their own until their turn to join the store: small chunks keep those
// lists short.
constexpr qint64 kLeastBytesPerThread = 8 * kMiB;
constexpr qint64 kChunksPerThread = 4;
constexpr qint64 kLeastChunkBytes = 4 * kMiB;
constexpr qint64 kMostChunkBytes = 16 * kMiB;
// Bytes per shared block of packed rows (one huge page).
constexpr std::size_t kBlockBytes = std::size_t(2) << 20;
// A cell of up to this many bytes is copied with one fixed-size move (the read buffer and the
// block both have room for it).
constexpr std::size_t kFixedCopy = 16;
// A chunk's row list gets room for records of this many bytes before its first row: most files
// have longer ones, so the list starts in huge pages and rarely moves.
constexpr qint64 kShortRecordBytes = 16;
// The most bytes of one shared block of the chunks' last blocks (see TailArena).
constexpr qint64 kMostTailBlockBytes = 64 * kMiB;

// stripQuotesInPlace for 1-byte units: the quotes inside are found by a search, not compared
// one by one.
std::size_t stripByteQuotesInPlace(char* cell, std::size_t size, char quote)
{
    const std::size_t end = size - 1;
    std::size_t pos = 1;
    std::size_t from = 1;
    std::size_t out = 0;
    while (pos < end) {
        const void* hit = std::memchr(cell + pos, quote, end - pos);
        if (!hit)
            break;
        const auto at = std::size_t(static_cast<const char*>(hit) - cell);
        if (at + 1 < end && cell[at + 1] == quote) {
            std::memmove(cell + out, cell + from, at + 1 - from);
            out += at + 1 - from;
            pos = at + 2;
            from = pos;
        } else {
            pos = at + 1;
        }
    }
    std::memmove(cell + out, cell + from, end - from);
    return out + end - from;
}

// Removes the enclosing quotes of a quoted field in place and halves its doubled quotes;
// returns the new size.
std::size_t stripQuotesInPlace(char* cell, std::size_t size, const SpecialUnits& u)
{
    const std::size_t w = std::size_t(u.width);
    if (size < 2 * w)
        return 0;
    if (w == 1)
        return stripByteQuotesInPlace(cell, size, u.quote.data()[0]);
    const std::size_t end = size - w;
    std::size_t pos = w;
    std::size_t from = w;
    std::size_t out = 0;
    while (pos + w <= end) {
        if (pos + 2 * w <= end && std::memcmp(cell + pos, u.quote.data(), w) == 0
            && std::memcmp(cell + pos + w, u.quote.data(), w) == 0) {
            std::memmove(cell + out, cell + from, pos + w - from);
            out += pos + w - from;
            pos += 2 * w;
            from = pos;
        } else {
            pos += w;
        }
    }
    std::memmove(cell + out, cell + from, end - from);
    return out + end - from;
}

// Cells are copied from a read buffer in blocks of 16 bytes, so this many bytes after the data
// are read too: they are there, and zero.
constexpr std::size_t kReadSlack = CharVec::inlineCapacity + 1;

// A read buffer of `bytes` bytes and the slack after them.
std::unique_ptr<char[]> readBuffer(qint64 bytes)
{
    std::unique_ptr<char[]> buffer(new char[std::size_t(bytes) + kReadSlack]);
    std::memset(buffer.get() + bytes, 0, kReadSlack);
    return buffer;
}

// A read buffer of a chunked load: one that an earlier chunk's parse used (its pages faulted in
// already), or a new one in huge pages, made `bytes` long. The bytes after the data are read as
// in readBuffer: they are there, and set.
class LeasedReadBuffer
{
public:
    // keep: whether the buffer goes back to spare when done, for a parse still to come.
    LeasedReadBuffer(SpareBuffers<ScratchVector<char>>& spare, qint64 bytes, bool keep)
        : m_spare(spare)
        , m_buffer(spare.take())
        , m_keep(keep)
    {
        m_buffer.resize(std::size_t(bytes) + kReadSlack);
        std::memset(m_buffer.data() + bytes, 0, kReadSlack);
    }
    ~LeasedReadBuffer()
    {
        try {
            if (m_keep)
                m_spare.give(std::move(m_buffer));
        } catch (const std::bad_alloc&) {
            // Not kept: the next parse makes a new one.
        }
    }
    LeasedReadBuffer(const LeasedReadBuffer&) = delete;
    LeasedReadBuffer& operator=(const LeasedReadBuffer&) = delete;
    char* get() { return m_buffer.data(); }

private:
    SpareBuffers<ScratchVector<char>>& m_spare;
    ScratchVector<char> m_buffer;
    const bool m_keep;
};

LoadProgress makeProgress(EditableDataContainer& store, qint64 size, int width)
{
    int fileSizeMb = int(size / kMiB);
    if (store.limitedRead)
        fileSizeMb = std::min(fileSizeMb, 5);
    const bool active = !store.limitedRead && size >= kProgressMinSize;
    return LoadProgress(store, active, kProgressStep, width, int(size / kProgressStep + 1), fileSizeMb);
}

} // namespace

// The scanner's handler for units of W bytes: builds the rows of one parse, of the whole file
// or of a chunk of it, into the given row list and blocks.
template <int W>
class EditableDataContainer::Loader
{
public:
    using Rows = PhysicalRows;
    using Blocks = std::vector<std::unique_ptr<CellBlock>>;

    // The part of the file a parse reads: from beginBytes, its records ending about endBytes
    // (which sizes its blocks and its row list); it stops at the first record start at or after
    // stopAt (units).
    struct Reach {
        qint64 beginBytes = 0;
        qint64 endBytes = 0;
        qint64 stopAt = record_scan::kNoRecordStart;
    };

    // The bytes each chunk's parse used of its last block, packed one after another into
    // shared blocks: a chunk fills its last block in huge pages like its others, and of that
    // block only what it used stays (a huge page per chunk left mostly empty would raise the
    // load's peak). Safe on any thread.
    class TailArena
    {
    public:
        explicit TailArena(std::size_t blockBytes)
            : m_blockBytes(blockBytes)
        {
        }
        // Room for n bytes, aligned to 16.
        char* place(std::size_t n)
        {
            n = (n + 15) & ~std::size_t(15);
            const std::lock_guard lock(m_mutex);
            if (std::size_t(m_end - m_pos) < n) {
                const std::size_t size = std::max(n, m_blockBytes);
                m_blocks.push_back(std::make_unique<CellBlock>(size));
                m_pos = m_blocks.back()->bytes();
                m_end = m_pos + size;
            }
            char* at = m_pos;
            m_pos += n;
            return at;
        }
        // The blocks, for the store to take once the parses ended.
        Blocks& blocks() { return m_blocks; }

    private:
        std::mutex m_mutex;
        const std::size_t m_blockBytes;
        Blocks m_blocks;
        char* m_pos = nullptr;
        char* m_end = nullptr;
    };

    // What the parses of one chunked load share, so that a parse mostly fills memory an earlier
    // one faulted in instead of fresh small pages (a page fault per 4 KiB costs more than
    // filling the page): read buffers, row lists whose rows the store took, and whole blocks
    // whose bytes went to the tail arena. Spares are kept only while parses remain to start, so
    // that they do not add to the memory at the load's end.
    struct ChunkMemory {
        ChunkMemory(std::size_t tailBlockBytes, qint64 chunks, int ahead)
            : tails(tailBlockBytes)
            , m_chunks(chunks)
            , m_ahead(ahead)
        {
        }
        // Whether a parse may still start after that of chunk k ends (at most `ahead` chunks
        // past it may have started).
        bool keepsSparesAfter(int k) const { return k + m_ahead + 1 < m_chunks; }
        // The bytes of blocks a parse of `read` bytes of the file is likely to fill: as many as
        // it reads until parses ended, then as many per byte read as those parses filled.
        qint64 likelyFill(qint64 read) const
        {
            const qint64 before = m_read.load(std::memory_order_relaxed);
            const qint64 filled = m_filled.load(std::memory_order_relaxed);
            if (before <= 0 || filled <= 0)
                return read;
            return qint64(double(read) * std::clamp(double(filled) / double(before), 0.5, 4.0));
        }
        void noteFilled(qint64 read, qint64 filled)
        {
            m_read.fetch_add(read, std::memory_order_relaxed);
            m_filled.fetch_add(filled, std::memory_order_relaxed);
        }
        SpareBuffers<ScratchVector<char>> readBuffers;
        SpareBuffers<Rows> rowLists;
        SpareBuffers<std::unique_ptr<CellBlock>> blocks;
        TailArena tails;

    private:
        const qint64 m_chunks;
        const int m_ahead;
        std::atomic<qint64> m_read{0};
        std::atomic<qint64> m_filled{0};
    };

    // One chunk's rows and cells, read on a thread of their own.
    struct Chunk {
        record_scan::ChunkSpan span;
        Rows rows;
        Blocks blocks;
        int colCount = 0;
        record_scan::Stop stop = record_scan::Stop::None;
        bool readFailed = false;
        QString readError;
    };

    // memory: what the parses of a chunked load share, null for a whole parse.
    Loader(const SpecialUnits& units, Rows& rows, Blocks& blocks, record_scan::RecordGate& gate, LoadProgress& progress,
           const Reach& reach, std::atomic<qint64>* scanned, ChunkMemory* memory)
        : m_units(units)
        , m_rows(rows)
        , m_blocks(blocks)
        , m_gate(gate)
        , m_progress(progress)
        , m_reach(reach)
        , m_scanned(scanned)
        , m_lastScanned(reach.beginBytes / W)
        , m_memory(memory)
    {
    }

    // Loads the store's file; mappedRows gets the rows the row map holds already.
    static LoadOutcome load(EditableDataContainer& store, bool withDelimiter, QString* error, std::size_t* mappedRows);

    // Where a parse stopped at the end of its chunk: the record start there.
    qint64 next = record_scan::kNoRecordStart;

    // Scanner events
    bool recordStart(qint64 pos, qint64)
    {
        if (m_recordOpen)
            endRecord();
        if (pos >= m_reach.stopAt) [[unlikely]] {
            m_recordOpen = false;
            next = pos;
            return false;
        }
        m_recordOpen = m_gate.admit(pos);
        return m_recordOpen;
    }
    void fieldStart(qint64 pos) { m_fieldStart = pos; }
    // Inlined into the scanner's loop: a call per field would spill the loop's registers.
    [[gnu::always_inline]] bool fieldEnd(qint64 end, record_scan::Quotes quotes)
    {
        if (m_fieldStart < m_pieceBase) [[unlikely]] {
            addCarried(end, quotes);
            return true;
        }
        const char* begin = at(m_fieldStart);
        std::size_t size = std::size_t(end - m_fieldStart) * W;
        if (quotes == record_scan::Quotes::Outer) {
            // Without doubled quotes inside, only the opening and the closing quote go.
            begin += W;
            size -= 2 * W;
        }
        char* to = room(size + kFixedCopy);
        // The read buffer may be read kFixedCopy bytes from any field's start.
        if (size <= kFixedCopy)
            std::memcpy(to, begin, kFixedCopy);
        else
            std::memcpy(to, begin, size);
        if (quotes == record_scan::Quotes::Doubled) [[unlikely]]
            size = stripQuotesInPlace(to, size, m_units);
        m_pos = to + size;
        addEnd();
        return true;
    }
    // The fields from p (an unquoted field's first unit) on, up to the record's end, copied 64
    // units at a time while each pass finds a field's end: returns the index of the last one's
    // terminator, or -1 when the road field by field takes them. A field longer than 64 units,
    // a quoted one that does not close within them and the fields of the last 64 units of a
    // piece are left to that road.
    template <bool Delim>
    [[gnu::always_inline]] int blockFields([[maybe_unused]] const char* p, [[maybe_unused]] std::size_t units,
                                           [[maybe_unused]] const record_scan::Units<W>& u)
    {
#if defined(QUILLGRID_SCAN_AVX2)
        if constexpr (W == 1) {
            if (m_blockCopy == record_scan::BlockCopy::Vectors64 && units >= 64)
                return copyBlockFields<Delim>(p, units, u);
        }
#endif
        return -1;
    }
    // Whole records from p (a record's start at pos) on, each within eight 64-unit blocks of
    // the piece, whose quotes open fields at their starts and close them before terminators or
    // stand doubled: their cells copied and their end offsets found a block at a time, the
    // record's row made at once. Returns the index of the last one's record end, or
    // -1 when the road record by record takes the next one.
    template <bool Delim>
    [[gnu::always_inline]] std::ptrdiff_t blockRecords([[maybe_unused]] const char* p,
                                                       [[maybe_unused]] std::size_t units, [[maybe_unused]] qint64 pos,
                                                       [[maybe_unused]] const record_scan::Units<W>& u)
    {
#if defined(QUILLGRID_SCAN_AVX2)
        if constexpr (W == 1) {
            // Records within four blocks, and from the first longer one on, within eight: fewer
            // blocks make shorter steps for the records of most tables.
            if (units >= 64) {
                if (m_blockCopy == record_scan::BlockCopy::Vectors64)
                    return lastOfSizes(copyBlockRecords64<Delim, 4>(p, units, 0, pos, u), [&](std::size_t from) {
                        return copyBlockRecords64<Delim, 8>(p, units, from, pos, u);
                    });
                if (m_blockCopy == record_scan::BlockCopy::Vectors32)
                    return lastOfSizes(copyBlockRecords32<Delim, 4>(p, units, 0, pos, u), [&](std::size_t from) {
                        return copyBlockRecords32<Delim, 8>(p, units, from, pos, u);
                    });
            }
        }
#endif
        return -1;
    }
    void pieceRead(const char* piece, qint64 base)
    {
        m_piece = piece;
        m_pieceBase = base;
    }
    void pieceScanned(record_scan::State state, qint64 end);

private:
    // The end offset of each field of the record being read, from the record's start.
    [[gnu::always_inline]] void addEnd()
    {
        if (m_endsUsed == m_endsCapacity) [[unlikely]]
            growEnds();
        const std::size_t offset = std::size_t(m_pos - m_recordStart);
        if (offset > 0xFFFFFFFFu) [[unlikely]]
            throw std::length_error("record larger than 4 GiB");
        m_ends[m_endsUsed++] = std::uint32_t(offset);
    }
    // Room for n more bytes of the record being read; may move the record to a new block.
    [[gnu::always_inline]] char* room(std::size_t n)
    {
        if (std::size_t(m_blockEnd - m_pos) < n) [[unlikely]]
            newBlock(n);
        return m_pos;
    }
    void newBlock(std::size_t n);
    void growEnds();
    // Adds the row of the record that starts at m_recordStart, its end offsets at ends.
    void addPackedRow(char* ends, std::size_t kept, bool wide, std::size_t total);
    // A row the block road took, its 2-byte end offsets at ends (null for an empty row): the road
    // makes its rows a batch at a time (addPackedRows), since a call out of its vector code
    // saves and clears the vector registers.
    struct TakenRow
    {
        const char* ends;
        std::uint32_t kept;
        std::uint32_t total;
    };
    static constexpr std::size_t kTakenRows = 64;
    void addPackedRows(const TakenRow* rows, std::size_t count);
    // A packed row, made where the list keeps it: a row returned, then moved in, would be read
    // back right after the call wrote it in halves, which stalls the processor.
    struct PackedRow
    {
        const char* ends;
        std::size_t size;
        bool wide;
        std::size_t total;
        operator PhysicalRow() const { return PhysicalRow::packed(ends, size, wide, total); }
    };
#if defined(QUILLGRID_SCAN_AVX2)
    // Where copyBlockRecords stopped: the index of the last record end it took (-1: none) and
    // the next record's start, and whether that record goes on past the blocks it reads.
    struct BlockRecordsEnd
    {
        std::ptrdiff_t last;
        std::size_t next;
        bool longer;
    };
    // The road of blockRecords from p[from] on, for records within Blocks blocks, its vector
    // work done by Ops (see BlockOps32 and BlockOps64).
    template <class Ops, bool Delim, int Blocks>
    [[gnu::target("avx2,bmi,bmi2,popcnt,lzcnt"), gnu::always_inline]] BlockRecordsEnd
    copyBlockRecords(const char* p, std::size_t units, std::size_t from, qint64 pos, const record_scan::Units<W>& u);
    template <bool Delim, int Blocks>
    [[gnu::target("avx2,bmi,bmi2,popcnt,lzcnt")]] BlockRecordsEnd
    copyBlockRecords32(const char* p, std::size_t units, std::size_t from, qint64 pos, const record_scan::Units<W>& u);
    template <bool Delim, int Blocks>
    [[gnu::target("avx512f,avx512bw,avx512vbmi2,avx2,bmi,bmi2,popcnt,lzcnt")]] BlockRecordsEnd
    copyBlockRecords64(const char* p, std::size_t units, std::size_t from, qint64 pos, const record_scan::Units<W>& u);
    // The last record end of a road that stopped where `shorter` says, taken on by longer(from)
    // when it stopped at a longer record.
    template <class Longer>
    static std::ptrdiff_t lastOfSizes(const BlockRecordsEnd& shorter, Longer&& longer)
    {
        if (!shorter.longer)
            return shorter.last;
        const BlockRecordsEnd rest = longer(shorter.next);
        return rest.last >= 0 ? rest.last : shorter.last;
    }
    template <bool Delim>
    [[gnu::target("avx512f,avx512bw,avx512vbmi2,bmi,bmi2,popcnt,lzcnt")]] int
    copyBlockFields(const char* p, std::size_t units, const record_scan::Units<W>& u);
#endif
    void appendCarried(const char* bytes, std::size_t size);

    // The plan of a read of the store's file.
    static record_scan::ReadPlan readPlan(const EditableDataContainer& store);
    // The whole file in one parse on this thread, straight into the store.
    template <bool Delim>
    static LoadOutcome readWhole(EditableDataContainer& store, QIODevice& device, LoadProgress& progress,
                                 QString* error);
    // The file in chunks on `threads` threads; mappedRows gets the rows the row map holds.
    template <bool Delim>
    static LoadOutcome readChunked(EditableDataContainer& store, QIODevice& device, const LoadSplit& split,
                                   LoadProgress& progress, QString* error, std::size_t* mappedRows);
    // One parse of a chunk (a guessed start is looked for first).
    template <bool Delim>
    static Chunk parseChunk(EditableDataContainer& store, const record_scan::ChunkTask& task, QIODevice& input,
                            qint64 sizeUnits, std::atomic<qint64>* scanned, ChunkMemory& memory);
    // Makes ready, ahead of a chunk's scan, the whole blocks its parse is likely to fill:
    // spares first, then new ones written on this thread.
    void prepareBlocks(qint64 bytes);
    // A whole block for the parse: a ready one, a spare or a new one.
    std::unique_ptr<CellBlock> takeWholeBlock();
    // Ends the parse: closes the last record and gives back what the last block did not use.
    void finishParse();
    // Moves the records of the last block to the tail arena and hands the block back.
    void packLastBlock();

    const char* at(qint64 pos) const { return m_piece + (pos - m_pieceBase) * W; }
    void addCarried(qint64 end, record_scan::Quotes quotes);
    void reserveRows(qint64 consumed, qint64 size);
    void endRecord();

    const SpecialUnits& m_units;
    Rows& m_rows;
    Blocks& m_blocks;
    record_scan::RecordGate& m_gate;
    LoadProgress& m_progress;
    const Reach m_reach;
    std::atomic<qint64>* m_scanned; // units scanned, summed over the parses of one load
    qint64 m_lastScanned;
    ChunkMemory* const m_memory;
    bool m_keepSpares = false; // the last block and the unused ready ones go back to m_memory's spares
    Blocks m_ready;            // whole blocks made ready for this parse, the next one last

    bool m_recordOpen = false;
    int m_colCount = 0;            // the most fields in a record
    qint64 m_fieldStart = 0;       // position of the current field's first unit
    const char* m_piece = nullptr; // the piece of input being scanned, and its first position
    qint64 m_pieceBase = 0;
    // A field that began in an earlier piece: where its bytes so far start in the record.
    std::size_t m_carryStart = 0;
    // The block being filled: the record being read starts at m_recordStart, its bytes so far
    // end at m_pos.
    char* m_blockStart = nullptr;
    char* m_blockEnd = nullptr;
    char* m_recordStart = nullptr;
    char* m_pos = nullptr;
    std::size_t m_blockFirstRow = 0; // the first row whose record is in the block being filled
    std::unique_ptr<std::uint32_t[]> m_ends;
    std::size_t m_endsUsed = 0;
    std::size_t m_endsCapacity = 0;
    // Cells are copied 64 units at a time where they can be (see blockFields and blockRecords).
    const record_scan::BlockCopy m_blockCopy = W == 1 ? record_scan::blockCopyRoad() : record_scan::BlockCopy::None;
};

// ---------------------------------------------------------------------------------------------
// Cells and records

// A field that began in an earlier piece: its bytes so far end the record. An unclosed quoted
// field at the end of the input may end before the last unit carried.
template <int W>
void EditableDataContainer::Loader<W>::addCarried(qint64 end, record_scan::Quotes quotes)
{
    if (end >= m_pieceBase) {
        appendCarried(m_piece, std::size_t(end - m_pieceBase) * W);
    } else {
        const std::size_t carried = std::size_t(m_pos - m_recordStart) - m_carryStart;
        m_pos -= std::min(carried, std::size_t(m_pieceBase - end) * W);
    }
    char* field = m_recordStart + m_carryStart;
    if (record_scan::isQuoted(quotes))
        m_pos = field + stripQuotesInPlace(field, std::size_t(m_pos - field), m_units);
    addEnd();
}

template <int W>
void EditableDataContainer::Loader<W>::appendCarried(const char* bytes, std::size_t size)
{
    char* to = room(size);
    if (size)
        std::memcpy(to, bytes, size);
    m_pos = to + size;
    if (std::size_t(m_pos - m_recordStart) - m_carryStart > CharVec::maxSize)
        throw std::length_error("cell larger than 2 GiB");
}

template <int W>
void EditableDataContainer::Loader<W>::newBlock(std::size_t n)
{
    const std::size_t partial = std::size_t(m_pos - m_recordStart);
    // A record alone in its block (one that outgrew a block already) moves to a larger block
    // and frees the old one; others leave their rows behind in the full block.
    const bool alone = m_blockStart && m_recordStart == m_blockStart;
    const std::size_t needed = partial + n;
    if (alone && needed + needed / 4 > kBlockBytes) {
        // A huge record (a huge cell or line) doubles its block where it lies, without a copy
        // where the system can move the pages instead.
        const std::size_t size = needed + std::max(needed, kBlockBytes);
        m_blocks.back()->resize(size);
        m_blockStart = m_recordStart = m_blocks.back()->bytes();
        m_blockEnd = m_blockStart + size;
        m_pos = m_blockStart + partial;
        return;
    }
    std::size_t size;
    if (needed + needed / 4 > kBlockBytes) {
        size = needed + std::max(needed, kBlockBytes);
    } else if (m_memory) {
        // A chunk's blocks are whole: the last one's unused part goes back when the chunk ends.
        size = kBlockBytes;
    } else {
        // The rest of the part bounds the bytes still to come, about: small parts get small blocks.
        const qint64 left = std::max<qint64>(0, m_reach.endBytes - m_pieceBase * W);
        size = std::size_t(std::clamp<qint64>(left + left / 2 + 256, qint64(needed), qint64(kBlockBytes)));
    }
    std::unique_ptr<CellBlock> block;
    if (m_memory && size == kBlockBytes)
        block = takeWholeBlock();
    if (!block)
        block = std::make_unique<CellBlock>(size);
    char* bytes = block->bytes();
    if (partial)
        std::memcpy(bytes, m_recordStart, partial);
    if (alone)
        m_blocks.back() = std::move(block);
    else
        m_blocks.push_back(std::move(block));
    m_blockStart = m_recordStart = bytes;
    m_blockEnd = bytes + size;
    m_pos = bytes + partial;
    m_blockFirstRow = m_rows.size();
}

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
        const std::uint64_t recordEnds =
            _mm512_cmpeq_epi8_mask(x, ends[0]) | _mm512_cmpeq_epi8_mask(x, ends[1]) | _mm512_cmpeq_epi8_mask(x, ends[2]);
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

template <int W>
void EditableDataContainer::Loader<W>::growEnds()
{
    const std::size_t capacity = std::max<std::size_t>(64, 2 * m_endsCapacity);
    std::unique_ptr<std::uint32_t[]> ends(new std::uint32_t[capacity]);
    if (m_endsUsed)
        std::memcpy(ends.get(), m_ends.get(), m_endsUsed * sizeof(std::uint32_t));
    m_ends = std::move(ends);
    m_endsCapacity = capacity;
}

template <int W>
void EditableDataContainer::Loader<W>::pieceScanned(record_scan::State state, qint64 end)
{
    using record_scan::State;
    if (state == State::Unquoted || state == State::Quoted || state == State::QuoteInQuoted) {
        const bool began = m_fieldStart >= m_pieceBase;
        if (began)
            m_carryStart = std::size_t(m_pos - m_recordStart);
        const char* from = began ? at(m_fieldStart) : m_piece;
        appendCarried(from, std::size_t(at(end) - from));
    }
    // Whatever is still wanted of this piece is in the record now.
    m_piece = at(end);
    if (m_scanned) {
        m_scanned->fetch_add(end - m_lastScanned, std::memory_order_relaxed);
        m_lastScanned = end;
    }
    m_pieceBase = end;
    // A record that spans many pieces (a huge cell or line) still moves the progress display.
    m_progress.update(end - 1);
    if (end * W < m_reach.endBytes)
        reserveRows(end * W - m_reach.beginBytes, m_reach.endBytes - m_reach.beginBytes);
}

template <int W>
void EditableDataContainer::Loader<W>::endRecord()
{
    const std::size_t fields = m_endsUsed;
    m_colCount = std::max(m_colCount, int(fields));
    // Trailing empty cells are not stored (a physical row ends at its last non-empty cell).
    std::size_t kept = fields;
    while (kept > 0 && m_ends[kept - 1] == (kept > 1 ? m_ends[kept - 2] : 0))
        --kept;
    m_endsUsed = 0;
    if (kept == 0) {
        m_rows.emplace_back();
        m_pos = m_recordStart;
        return;
    }
    const std::size_t total = m_ends[kept - 1];
    const bool wide = total > 0xFFFF;
    const std::size_t padded = (total + 3) & ~std::size_t(3);
    const std::size_t endsBytes = kept * (wide ? 4 : 2);
    m_pos = m_recordStart + total;
    if (std::size_t(m_blockEnd - m_recordStart) < padded + endsBytes)
        newBlock(padded + endsBytes - total);
    char* ends = m_recordStart + padded;
    if (wide) {
        std::memcpy(ends, m_ends.get(), endsBytes);
    } else {
        // Records start at even offsets in their blocks, so the offsets are aligned.
        const std::uint32_t* from = m_ends.get();
        auto* to = reinterpret_cast<std::uint16_t*>(ends);
        for (std::size_t i = 0; i < kept; ++i)
            to[i] = std::uint16_t(from[i]);
    }
    addPackedRow(ends, kept, wide, total);
}

template <int W>
void EditableDataContainer::Loader<W>::addPackedRow(char* ends, std::size_t kept, bool wide, std::size_t total)
{
    m_rows.emplace_back(PackedRow{ends, kept, wide, total});
    m_recordStart = m_pos = ends + kept * (wide ? 4 : 2);
}

template <int W>
void EditableDataContainer::Loader<W>::addPackedRows(const TakenRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].kept == 0)
            m_rows.emplace_back();
        else
            m_rows.emplace_back(PackedRow{rows[i].ends, rows[i].kept, false, rows[i].total});
    }
}

// Room for the rows still to come, estimated from the mean record length so far, so that the
// row list is not copied again and again while it grows (nor left twice as large as needed).
template <int W>
void EditableDataContainer::Loader<W>::reserveRows(qint64 consumed, qint64 size)
{
    if (m_rows.empty() || consumed <= 0)
        return;
    const double estimate = double(m_rows.size()) * double(size) / double(consumed);
    const double limit = double(m_gate.limit());
    if (estimate <= double(m_rows.capacity()) || double(m_rows.capacity()) >= limit)
        return;
    m_rows.reserve(std::size_t(std::min(estimate * 1.05 + 64, limit)));
}

template <int W>
void EditableDataContainer::Loader<W>::prepareBlocks(qint64 bytes)
{
    // A bound for a guess gone wrong: the blocks are made on demand past it.
    constexpr std::size_t kMostReady = 64;
    std::size_t count = std::min(std::size_t((bytes + qint64(kBlockBytes) - 1) / qint64(kBlockBytes)), kMostReady);
    Blocks spares;
    for (; count > 0; --count) {
        std::unique_ptr<CellBlock> spare = m_memory->blocks.take();
        if (!spare)
            break;
        spares.push_back(std::move(spare));
    }
    m_ready = CellBlock::makeWritten(count, kBlockBytes);
    std::reverse(m_ready.begin(), m_ready.end());
    for (auto& spare : spares)
        m_ready.push_back(std::move(spare));
}

template <int W>
std::unique_ptr<EditableDataContainer::CellBlock> EditableDataContainer::Loader<W>::takeWholeBlock()
{
    if (m_ready.empty())
        return m_memory->blocks.take();
    std::unique_ptr<CellBlock> block = std::move(m_ready.back());
    m_ready.pop_back();
    return block;
}

template <int W>
void EditableDataContainer::Loader<W>::finishParse()
{
    if (m_recordOpen)
        endRecord();
    m_recordOpen = false;
    if (m_memory) {
        qint64 filled = 0;
        for (const auto& block : m_blocks)
            filled += qint64(block->size());
        m_memory->noteFilled(m_reach.endBytes - m_reach.beginBytes, filled - qint64(m_blockEnd - m_pos));
        for (auto& block : m_ready) {
            if (m_keepSpares)
                m_memory->blocks.give(std::move(block));
        }
        m_ready.clear();
    }
    if (!m_blockStart)
        return;
    if (m_memory && m_blocks.back()->size() == kBlockBytes)
        packLastBlock();
    else // a block that grew for a huge record gives back what it did not use
        m_blocks.back()->trim(std::size_t(m_pos - m_blockStart));
}

template <int W>
void EditableDataContainer::Loader<W>::packLastBlock()
{
    const std::size_t used = std::size_t(m_pos - m_blockStart);
    if (used > 0) {
        char* to = m_memory->tails.place(used);
        std::memcpy(to, m_blockStart, used);
        for (std::size_t i = m_blockFirstRow; i < m_rows.size(); ++i)
            m_rows[i].moveRecord(m_blockStart, to);
    }
    if (m_keepSpares)
        m_memory->blocks.give(std::move(m_blocks.back()));
    m_blocks.pop_back();
    m_blockStart = m_blockEnd = m_recordStart = m_pos = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Reading the file

template <int W>
record_scan::ReadPlan EditableDataContainer::Loader<W>::readPlan(const EditableDataContainer& store)
{
    const qint64 size = store.m_fileSize;
    // The format reads the file in chunks of at most 256 MiB (5 MiB for partial loads) and stops
    // after the last chunk. The device is read in smaller windows within that budget.
    const qint64 chunk = std::max<qint64>(1, std::min(size, store.limitedRead ? kLimitedChunkSize : kChunkSize));
    record_scan::ReadPlan plan;
    plan.limit = (size + chunk - 1) / chunk * chunk;
    plan.bytes = std::min(std::max<qint64>(W, store.readWindowSize() / W * W), (plan.limit + W - 1) / W * W);
    // The first read holds at least a 4-byte byte-order mark.
    plan.firstBytes = std::max<qint64>(plan.bytes, std::min<qint64>(4, plan.limit));
    return plan;
}

template <int W>
template <bool Delim>
LoadOutcome EditableDataContainer::Loader<W>::readWhole(EditableDataContainer& store, QIODevice& device,
                                                        LoadProgress& progress, QString* error)
{
    using namespace record_scan;
    const SpecialUnits units =
        makeSpecialUnits(W == 1 ? EncodingType::UTF8 : store.format().encoding, store.format().delimiter,
                         store.format().saveDelimiter);
    RecordGate gate(store.abortLoad, std::max(store.rowLimit, 0), progress);
    Reach reach;
    reach.endBytes = store.m_fileSize;
    Loader loader(units, store.m_rows, store.m_cellBlocks, gate, progress, reach, nullptr, nullptr);
    const ReadPlan plan = readPlan(store);
    const std::unique_ptr<char[]> buffer = readBuffer(plan.firstBytes);
    const auto markUnits = [&store](const char* bytes, qint64 got) {
        return store.detectByteOrderMark(bytes, std::size_t(got)) / W;
    };
    qint64 end = 0;
    const ScanEnd scanned = scanDevice<W, Delim>(&device, buffer.get(), plan,
                                                 makeScanUnits<W>(units, Delim, store.format().parsingStandard),
                                                 markUnits, loader, &end);
    if (scanned == ScanEnd::ReadError) {
        *error = QStringLiteral("Failed while reading '%1': %2").arg(store.filePath_, device.errorString());
        return LoadOutcome::Failed;
    }
    if (gate.stop() == Stop::Abort)
        return LoadOutcome::Cancelled;
    loader.finishParse();
    store.m_colCount = loader.m_colCount;
    store.m_rowCount = int(store.m_rows.size());
    if (gate.stop() == Stop::RowLimit)
        store.setRowCount(std::max(store.rowLimit, 0));
    return LoadOutcome::Ok;
}

template <int W>
template <bool Delim>
typename EditableDataContainer::Loader<W>::Chunk
EditableDataContainer::Loader<W>::parseChunk(EditableDataContainer& store, const record_scan::ChunkTask& task,
                                             QIODevice& input, qint64 sizeUnits, std::atomic<qint64>* scanned,
                                             ChunkMemory& memory)
{
    using namespace record_scan;
    Chunk chunk;
    const std::unique_ptr<QIODevice> device = store.createChunkDevice(input);
    if (!device || !device->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        chunk.readFailed = true;
        chunk.readError = device ? device->errorString() : QStringLiteral("no device");
        return chunk;
    }
    const SpecialUnits units =
        makeSpecialUnits(W == 1 ? EncodingType::UTF8 : store.format().encoding, store.format().delimiter,
                         store.format().saveDelimiter);
    const Units<W> scanUnits = makeScanUnits<W>(units, Delim, store.format().parsingStandard);
    const ReadPlan plan = readPlan(store);
    LeasedReadBuffer buffer(memory.readBuffers, plan.bytes, memory.keepsSparesAfter(task.index));
    const qint64 start = chunkStart<W>(*device, task, scanUnits, buffer.get(), plan.bytes);
    if (start < 0) {
        chunk.readFailed = true;
        chunk.readError = device->errorString();
        return chunk;
    }
    if (start == kNoRecordStart || start >= task.end) {
        chunk.span.start = chunk.span.next = start;
        chunk.span.gaveUp = start == kNoRecordStart;
        return chunk;
    }
    // Progress is reported by the thread that takes the chunks in order.
    LoadProgress silent(store, false, kProgressStep, W, 1, 0);
    RecordGate gate(store.abortLoad, task.rowLimit, silent);
    Reach reach;
    reach.beginBytes = start * W;
    reach.endBytes = std::min(task.end, sizeUnits) * W;
    reach.stopAt = task.end;
    chunk.rows = memory.rowLists.take();
    const qint64 room = std::min((reach.endBytes - reach.beginBytes) / kShortRecordBytes + 64, task.rowLimit);
    if (qint64(chunk.rows.capacity()) < room)
        chunk.rows.reserve(std::size_t(room));
    Loader loader(units, chunk.rows, chunk.blocks, gate, silent, reach, scanned, &memory);
    loader.m_keepSpares = memory.keepsSparesAfter(task.index);
    // The blocks' pages are written before the scan, not at its cells' first writes.
    loader.prepareBlocks(memory.likelyFill(reach.endBytes - reach.beginBytes));
    qint64 end = 0;
    const ScanEnd scannedEnd =
        scanChunk<W, Delim>(*device, task, start, plan, scanUnits, buffer.get(), loader, chunk.span, &end);
    if (scannedEnd == ScanEnd::ReadError) {
        chunk.readFailed = true;
        chunk.readError = device->errorString();
        return chunk;
    }
    chunk.stop = gate.stop();
    loader.finishParse();
    chunk.colCount = loader.m_colCount;
    return chunk;
}

template <int W>
template <bool Delim>
LoadOutcome EditableDataContainer::Loader<W>::readChunked(EditableDataContainer& store, QIODevice& device,
                                                          const LoadSplit& split, LoadProgress& progress,
                                                          QString* error, std::size_t* mappedRows)
{
    using namespace record_scan;
    // The byte-order mark, as the first read of a whole parse finds it.
    char first[4] = {};
    const qint64 firstBytes = readFully(&device, first, std::min<qint64>(4, store.m_fileSize));
    if (firstBytes < 0) {
        *error = QStringLiteral("Failed while reading '%1': %2").arg(store.filePath_, device.errorString());
        return LoadOutcome::Failed;
    }
    const qint64 sizeUnits = store.m_fileSize / W;
    const qint64 firstStart = std::min<qint64>(store.detectByteOrderMark(first, std::size_t(firstBytes)) / W,
                                               firstBytes / W);
    const qint64 chunkUnits = std::max<qint64>(1, split.chunkBytes / W);
    // The last chunks are a quarter of the others, so that the threads end about together
    // instead of waiting for the one that took a whole chunk last.
    const qint64 quarterFrom = sizeUnits - chunkUnits * split.threads;
    std::vector<qint64> bounds;
    for (qint64 b = firstStart; b < sizeUnits; b += b < quarterFrom ? chunkUnits : std::max<qint64>(1, chunkUnits / 4))
        bounds.push_back(b);
    if (bounds.empty())
        return LoadOutcome::Ok;
    // The last chunk takes whatever the file holds by the time it is read.
    bounds.push_back(kNoRecordStart);

    // The chunks' last blocks hold about half a block each, and all of them less than twice
    // the file.
    const qint64 chunks = qint64(bounds.size()) - 1;
    qint64 tailBlock = std::min({chunks * qint64(kBlockBytes) / 2, 2 * store.m_fileSize + 4096, kMostTailBlockBytes});
    if (tailBlock >= qint64(kBlockBytes) / 2)
        tailBlock = (tailBlock + qint64(kBlockBytes) - 1) / qint64(kBlockBytes) * qint64(kBlockBytes);
    ChunkMemory memory(std::size_t(tailBlock), chunks, chunksAhead(split.threads));

    std::atomic<qint64> scanned{0};
    const qint64 rowLimit = std::max(store.rowLimit, 0);
    bool failed = false;
    bool cancelled = false;
    bool limited = false;
    const auto parse = [&](const ChunkTask& task) {
        ChunkTask bounded = task;
        bounded.rowLimit = std::min(task.rowLimit, rowLimit);
        return parseChunk<Delim>(store, bounded, device, sizeUnits, &scanned, memory);
    };
    const auto accept = [&](Chunk& chunk, const ChunkTask& task) {
        const qint64 before = qint64(store.m_rows.size());
        if (!chunk.readFailed && chunk.stop != Stop::Abort && before + qint64(chunk.rows.size()) > rowLimit) {
            // The row limit falls inside this chunk: its rows up to the limit, as a whole parse
            // reads them.
            ChunkTask rest = task;
            rest.start = chunk.span.start;
            rest.rowLimit = rowLimit - before;
            chunk = parse(rest);
        }
        if (chunk.readFailed) {
            *error = QStringLiteral("Failed while reading '%1': %2").arg(store.filePath_, chunk.readError);
            failed = true;
            return false;
        }
        if (chunk.stop == Stop::Abort) {
            cancelled = true;
            return false;
        }
        if (store.m_rows.empty()) {
            // The whole file's rows at the density of this chunk's, with room to spare.
            const qint64 read = std::max<qint64>(1, std::min(chunk.span.next, sizeUnits) - chunk.span.start);
            const double estimate = double(chunk.rows.size()) * double(sizeUnits - firstStart) / double(read);
            const auto room = std::size_t(std::min(estimate * 1.03 + 64, double(rowLimit)));
            store.m_rows.reserve(room);
            store.m_rowMap.reserve(room);
        }
        store.m_rows.insert(store.m_rows.end(), std::make_move_iterator(chunk.rows.begin()),
                            std::make_move_iterator(chunk.rows.end()));
        // The row map grows with the rows while later chunks are parsed, so that the load does
        // not end with a pass over all of them.
        store.m_rowMap.resize(store.m_rows.size());
        std::iota(store.m_rowMap.begin() + before, store.m_rowMap.end(), int(before));
        *mappedRows = store.m_rowMap.size();
        chunk.rows.clear();
        if (memory.keepsSparesAfter(task.index))
            memory.rowLists.give(std::move(chunk.rows));
        else
            Rows().swap(chunk.rows);
        for (auto& block : chunk.blocks)
            store.m_cellBlocks.push_back(std::move(block));
        store.m_colCount = std::max(store.m_colCount, chunk.colCount);
        // A whole parse stops at the record after the limit, when there is one.
        limited = chunk.stop == Stop::RowLimit
                  || (qint64(store.m_rows.size()) == rowLimit && chunk.span.next != kNoRecordStart);
        return !limited;
    };
    const auto poll = [&] {
        if (store.abortLoad.load(std::memory_order_relaxed)) {
            cancelled = true;
            return false;
        }
        progress.advanceTo(std::min(firstStart + scanned.load(std::memory_order_relaxed), sizeUnits - 1));
        return true;
    };
    scanInChunks<Chunk>(bounds, split.threads, parse, accept, poll);
    // The tails join the store's blocks (a failed load drops them with its rows).
    for (auto& block : memory.tails.blocks())
        store.m_cellBlocks.push_back(std::move(block));
    if (failed)
        return LoadOutcome::Failed;
    if (cancelled || store.abortLoad.load())
        return LoadOutcome::Cancelled;
    progress.advanceTo(sizeUnits - 1);
    store.m_rowCount = int(store.m_rows.size());
    if (limited)
        store.setRowCount(int(rowLimit));
    return LoadOutcome::Ok;
}

template <int W>
LoadOutcome EditableDataContainer::Loader<W>::load(EditableDataContainer& store, bool withDelimiter, QString* error,
                                                   std::size_t* mappedRows)
{
    std::unique_ptr<QIODevice> device = store.createInputDevice();
    if (!device || !device->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = QStringLiteral("Failed to open '%1': %2")
                     .arg(store.filePath_, device ? device->errorString() : QStringLiteral("no device"));
        return LoadOutcome::Failed;
    }
    store.m_fileSize = device->size();
    if (store.m_fileSize <= 0)
        return LoadOutcome::Ok;
    LoadProgress progress = makeProgress(store, store.m_fileSize, W);
    progress.start();
    store.dropAllRows();
    const LoadSplit split = store.loadSplit(store.m_fileSize);
    const bool chunked =
        split.threads > 1 && split.chunkBytes > 0 && !device->isSequential() && store.createChunkDevice(*device);
    LoadOutcome outcome;
    try {
        if (chunked)
            outcome = withDelimiter ? readChunked<true>(store, *device, split, progress, error, mappedRows)
                                    : readChunked<false>(store, *device, split, progress, error, mappedRows);
        else
            outcome = withDelimiter ? readWhole<true>(store, *device, progress, error)
                                    : readWhole<false>(store, *device, progress, error);
    } catch (const std::length_error&) {
        *error = QStringLiteral("A field of '%1' is larger than 2 GiB.").arg(store.filePath_);
        outcome = LoadOutcome::Failed;
    } catch (const std::bad_alloc&) {
        *error = QStringLiteral("Not enough memory to load '%1'.").arg(store.filePath_);
        outcome = LoadOutcome::Failed;
    }
    device->close();
    if (outcome == LoadOutcome::Cancelled)
        *error = QStringLiteral("Loading '%1' was cancelled.").arg(store.filePath_);
    return outcome;
}

// ---------------------------------------------------------------------------------------------
// The store's side

qint64 EditableDataContainer::readWindowSize() const { return kDefaultReadWindow; }

EditableDataContainer::LoadSplit EditableDataContainer::loadSplit(qint64 fileBytes) const
{
    // A partial load, a load up to a row limit and a delimiter that also ends records read in
    // one piece: the chunks would read (or guess) more than the load needs.
    const char d = m_format.delimiter;
    if (limitedRead || rowLimit != INT_MAX || d == '\r' || d == '\n' || d == '\x1E')
        return {};
    LoadSplit split;
    split.threads = workThreadCount(std::size_t(fileBytes), std::size_t(kLeastBytesPerThread), loadSharedWith);
    split.chunkBytes =
        std::clamp(fileBytes / (split.threads * kChunksPerThread), kLeastChunkBytes, kMostChunkBytes);
    return split;
}

std::unique_ptr<QIODevice> EditableDataContainer::createChunkDevice(QIODevice& input) const
{
    auto* file = qobject_cast<QFileDevice*>(&input);
    if (!file || file->handle() < 0)
        return nullptr;
    return std::make_unique<SharedFileDevice>(file->handle(), file->size());
}

void EditableDataContainer::dropAllRows()
{
    releaseRowsAndBlocks();
    LineMap().swap(m_rowMap);
    LineMap().swap(m_colMap);
    m_rowCount = 0;
    m_colCount = 0;
    m_nextPhysicalCol = 0;
}

bool EditableDataContainer::runLoad(bool wide, bool withDelimiter)
{
    const int width = wide ? m_format.codeUnitWidth() : 1;
    QString error;
    LoadOutcome outcome;
    std::size_t mappedRows = 0;
    if (width == 2)
        outcome = Loader<2>::load(*this, withDelimiter, &error, &mappedRows);
    else if (width == 4)
        outcome = Loader<4>::load(*this, withDelimiter, &error, &mappedRows);
    else
        outcome = Loader<1>::load(*this, withDelimiter, &error, &mappedRows);
    if (outcome == LoadOutcome::Ok) {
        resetMapsAfter(mappedRows);
        m_unloadedPath.clear();
    } else {
        // A partial table must never pass for the file's contents.
        dropAllRows();
        m_unloadedPath = filePath_;
    }
    loadOutcome = outcome;
    loadError = error;
    emit loadFinishedSignal();
    return outcome == LoadOutcome::Ok;
}

bool EditableDataContainer::loadCSV()
{
    if (bytesPerCodeUnit > 1)
        return loadCSVWide();
    if (m_format.delimiter == 0)
        return loadCSVNoDelimiter();
    return runLoad(false, true);
}

bool EditableDataContainer::loadCSVNoDelimiter() { return runLoad(false, false); }

bool EditableDataContainer::loadCSVWide()
{
    if (m_format.delimiter == 0)
        return loadCSVWideNoDelimiter();
    return runLoad(true, true);
}

bool EditableDataContainer::loadCSVWideNoDelimiter() { return runLoad(true, false); }
