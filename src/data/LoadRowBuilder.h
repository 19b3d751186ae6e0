#pragma once

// The in-memory load's handler of the record scanner (RecordScanner.h): it builds the rows of
// one parse, of the whole file or of a chunk of it, into a row list and byte blocks of its own.
// A field's start is remembered in the read buffer and its cell is built once, when the field
// ends, from those bytes (without its quotes when it was a quoted field), straight into the
// packed record of its row in a shared byte block. A field that runs past the end of a read
// window is carried over in the record itself, piece by piece. Where the processor has 32-byte
// vectors, whole records, and with 64-byte vectors that compress bytes the fields of longer
// records too, are built 64 bytes at a time instead (blockRecords and blockFields, whose vector
// code is LoadBlockCopy.cpp).
//
// The steps of every field and record are here, where the scanner's loop inlines them; the
// rarer ones (a field carried over, a new block, a piece's or the parse's end) are in
// LoadRowBuilder.cpp. What the parses of a chunked load share is LoadChunkMemory.h, and the
// driver that reads the file and hands the rows to the store is EditableDataContainerLoader.cpp.
// Included by those sources only.

#include "data/ChunkedScan.h"
#include "data/EditableDataContainer.h"
#include "data/RecordScanner.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace editable_load {

// Bytes per shared block of packed rows (one huge page).
inline constexpr std::size_t kBlockBytes = std::size_t(2) << 20;
// A cell of up to this many bytes is copied with one fixed-size move (the read buffer and the
// block both have room for it).
inline constexpr std::size_t kFixedCopy = 16;
// Cells are copied from a read buffer in blocks of 16 bytes, so this many bytes after the data
// are read too: they are there, and zero.
inline constexpr std::size_t kReadSlack = CharVec::inlineCapacity + 1;

// Removes the enclosing quotes of a quoted field in place and halves its doubled quotes;
// returns the new size.
std::size_t stripQuotesInPlace(char* cell, std::size_t size, const SpecialUnits& u);

} // namespace editable_load

// The scanner's handler for units of W bytes.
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

    // What the parses of a chunked load share (LoadChunkMemory.h), and one chunk's rows and
    // cells (EditableDataContainerLoader.cpp).
    class TailArena;
    struct ChunkMemory;
    struct Chunk;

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
        char* to = room(size + editable_load::kFixedCopy);
        // The read buffer may be read kFixedCopy bytes from any field's start.
        if (size <= editable_load::kFixedCopy)
            std::memcpy(to, begin, editable_load::kFixedCopy);
        else
            std::memcpy(to, begin, size);
        if (quotes == record_scan::Quotes::Doubled) [[unlikely]]
            size = editable_load::stripQuotesInPlace(to, size, m_units);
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
// The end of every record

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
