// The rarer steps of the in-memory load's handler (LoadRowBuilder.h): a field carried over
// from an earlier read window or holding doubled quotes, a record moved to a new block, the end
// of a piece and of the parse, and the blocks a chunk's parse makes ready and hands back
// (LoadChunkMemory.h).
#include "data/LoadRowBuilder.h"

#include "data/LoadChunkMemory.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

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

} // namespace

std::size_t editable_load::stripQuotesInPlace(char* cell, std::size_t size, const SpecialUnits& u)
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

// ---------------------------------------------------------------------------------------------
// Cells carried over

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
        m_pos = field + editable_load::stripQuotesInPlace(field, std::size_t(m_pos - field), m_units);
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

// ---------------------------------------------------------------------------------------------
// Blocks, end offsets and rows

template <int W>
void EditableDataContainer::Loader<W>::newBlock(std::size_t n)
{
    const std::size_t partial = std::size_t(m_pos - m_recordStart);
    // A record alone in its block (one that outgrew a block already) moves to a larger block
    // and frees the old one; others leave their rows behind in the full block.
    const bool alone = m_blockStart && m_recordStart == m_blockStart;
    const std::size_t needed = partial + n;
    if (alone && needed + needed / 4 > editable_load::kBlockBytes) {
        // A huge record (a huge cell or line) doubles its block where it lies, without a copy
        // where the system can move the pages instead.
        const std::size_t size = needed + std::max(needed, editable_load::kBlockBytes);
        m_blocks.back()->resize(size);
        m_blockStart = m_recordStart = m_blocks.back()->bytes();
        m_blockEnd = m_blockStart + size;
        m_pos = m_blockStart + partial;
        return;
    }
    std::size_t size;
    if (needed + needed / 4 > editable_load::kBlockBytes) {
        size = needed + std::max(needed, editable_load::kBlockBytes);
    } else if (m_memory) {
        // A chunk's blocks are whole: the last one's unused part goes back when the chunk ends.
        size = editable_load::kBlockBytes;
    } else {
        // The rest of the part bounds the bytes still to come, about: small parts get small blocks.
        const qint64 left = std::max<qint64>(0, m_reach.endBytes - m_pieceBase * W);
        size = std::size_t(
            std::clamp<qint64>(left + left / 2 + 256, qint64(needed), qint64(editable_load::kBlockBytes)));
    }
    std::unique_ptr<CellBlock> block;
    if (m_memory && size == editable_load::kBlockBytes)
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
void EditableDataContainer::Loader<W>::addPackedRows(const TakenRow* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].kept == 0)
            m_rows.emplace_back();
        else
            m_rows.emplace_back(PackedRow{rows[i].ends, rows[i].kept, false, rows[i].total});
    }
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

// ---------------------------------------------------------------------------------------------
// A chunk's blocks, and the parse's end

template <int W>
void EditableDataContainer::Loader<W>::prepareBlocks(qint64 bytes)
{
    // A bound for a guess gone wrong: the blocks are made on demand past it.
    constexpr std::size_t kMostReady = 64;
    const auto block = qint64(editable_load::kBlockBytes);
    std::size_t count = std::min(std::size_t((bytes + block - 1) / block), kMostReady);
    Blocks spares;
    for (; count > 0; --count) {
        std::unique_ptr<CellBlock> spare = m_memory->blocks.take();
        if (!spare)
            break;
        spares.push_back(std::move(spare));
    }
    m_ready = CellBlock::makeWritten(count, editable_load::kBlockBytes);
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
    if (m_memory && m_blocks.back()->size() == editable_load::kBlockBytes)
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

// The handlers of the three unit widths, whose steps above the driver and the block copy call.
template class EditableDataContainer::Loader<1>;
template class EditableDataContainer::Loader<2>;
template class EditableDataContainer::Loader<4>;
