// Reading a delimited text file into the in-memory store.
//
// The loader is a cell-building handler of the shared record scanner: a field's start is
// remembered in the read buffer and its cell is built once, when the field ends, from those
// bytes (without its quotes when it was a quoted field), straight into the packed record of
// its row in a shared byte block. A field that runs past the end of a read window is carried
// over in the record itself, piece by piece.
#include "data/EditableDataContainer.h"

#include "data/RecordScanner.h"

#include <QIODevice>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

using record_scan::kMiB;
constexpr qint64 kChunkSize = 256 * kMiB;
constexpr qint64 kLimitedChunkSize = 5 * kMiB;
constexpr qint64 kProgressMinSize = 24 * kMiB;
constexpr qint64 kProgressStep = 8 * kMiB;
constexpr qint64 kDefaultReadWindow = 1 * kMiB;
// Bytes per shared block of packed rows (one huge page).
constexpr std::size_t kBlockBytes = std::size_t(2) << 20;
// A cell of up to this many bytes is copied with one fixed-size move (the read buffer and the
// block both have room for it).
constexpr std::size_t kFixedCopy = 16;

// Removes the enclosing quotes of a quoted field in place and halves its doubled quotes;
// returns the new size.
std::size_t stripQuotesInPlace(char* cell, std::size_t size, const SpecialUnits& u)
{
    const std::size_t w = std::size_t(u.width);
    if (size < 2 * w)
        return 0;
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

LoadProgress makeProgress(EditableDataContainer& store, qint64 size, int width)
{
    int fileSizeMb = int(size / kMiB);
    if (store.limitedRead)
        fileSizeMb = std::min(fileSizeMb, 5);
    const bool active = !store.limitedRead && size >= kProgressMinSize;
    return LoadProgress(store, active, kProgressStep, width, int(size / kProgressStep + 1), fileSizeMb);
}

} // namespace

// The scanner's handler for units of W bytes.
template <int W>
class EditableDataContainer::Loader
{
public:
    Loader(EditableDataContainer& store, qint64 fileSize)
        : m_store(store),
          m_units(makeSpecialUnits(W == 1 ? EncodingType::UTF8 : store.format().encoding, store.format().delimiter,
                                   store.format().saveDelimiter)),
          m_progress(makeProgress(store, fileSize, W)),
          m_gate(store.abortLoad, std::max(store.rowLimit, 0), m_progress)
    {
    }

    // Loads the store's file.
    static LoadOutcome load(EditableDataContainer& store, bool withDelimiter, QString* error);

    // Scanner events
    bool recordStart(qint64 pos, qint64)
    {
        if (m_recordOpen)
            endRecord();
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
    void appendCarried(const char* bytes, std::size_t size);

    LoadOutcome run(QIODevice& device, bool withDelimiter, QString* error);
    template <bool Delim> LoadOutcome readAll(QIODevice& device, QString* error);

    const char* at(qint64 pos) const { return m_piece + (pos - m_pieceBase) * W; }
    void addCarried(qint64 end, record_scan::Quotes quotes);
    void reserveRows(qint64 consumed, qint64 size);
    void endRecord();

    EditableDataContainer& m_store;
    const SpecialUnits m_units;
    LoadProgress m_progress;
    record_scan::RecordGate m_gate;

    bool m_recordOpen = false;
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
    std::unique_ptr<std::uint32_t[]> m_ends;
    std::size_t m_endsUsed = 0;
    std::size_t m_endsCapacity = 0;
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
    std::vector<std::unique_ptr<CellBlock>>& blocks = m_store.m_cellBlocks;
    // A record alone in its block (one that outgrew a block already) moves to a larger block
    // and frees the old one; others leave their rows behind in the full block.
    const bool alone = m_blockStart && m_recordStart == m_blockStart;
    const std::size_t needed = partial + n;
    if (alone && needed + needed / 4 > kBlockBytes) {
        // A huge record (a huge cell or line) doubles its block where it lies, without a copy
        // where the system can move the pages instead.
        const std::size_t size = needed + std::max(needed, kBlockBytes);
        blocks.back()->resize(size);
        m_blockStart = m_recordStart = blocks.back()->bytes();
        m_blockEnd = m_blockStart + size;
        m_pos = m_blockStart + partial;
        return;
    }
    std::size_t size;
    if (needed + needed / 4 > kBlockBytes) {
        size = needed + std::max(needed, kBlockBytes);
    } else {
        // The rest of the file bounds the bytes still to come, about: small files get small blocks.
        const qint64 left = std::max<qint64>(0, m_store.m_fileSize - m_pieceBase * W);
        size = std::size_t(std::clamp<qint64>(left + left / 2 + 256, qint64(needed), qint64(kBlockBytes)));
    }
    auto block = std::make_unique<CellBlock>(size);
    char* bytes = block->bytes();
    if (partial)
        std::memcpy(bytes, m_recordStart, partial);
    if (alone)
        blocks.back() = std::move(block);
    else
        blocks.push_back(std::move(block));
    m_blockStart = m_recordStart = bytes;
    m_blockEnd = bytes + size;
    m_pos = bytes + partial;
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
    m_pieceBase = end;
    // A record that spans many pieces (a huge cell or line) still moves the progress display.
    m_progress.update(end - 1);
    const qint64 size = m_store.m_fileSize;
    if (end * W < size)
        reserveRows(end * W, size);
}

template <int W>
void EditableDataContainer::Loader<W>::endRecord()
{
    const std::size_t fields = m_endsUsed;
    m_store.m_colCount = std::max(m_store.m_colCount, int(fields));
    // Trailing empty cells are not stored (a physical row ends at its last non-empty cell).
    std::size_t kept = fields;
    while (kept > 0 && m_ends[kept - 1] == (kept > 1 ? m_ends[kept - 2] : 0))
        --kept;
    m_endsUsed = 0;
    if (kept == 0) {
        m_store.m_rows.emplace_back();
        m_pos = m_recordStart;
        ++m_store.m_rowCount;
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
        for (std::size_t i = 0; i < kept; ++i) {
            const auto end = std::uint16_t(m_ends[i]);
            std::memcpy(ends + 2 * i, &end, 2);
        }
    }
    m_store.m_rows.push_back(PhysicalRow::packed(ends, kept, wide));
    m_recordStart = m_pos = ends + endsBytes;
    ++m_store.m_rowCount;
}

// Room for the rows still to come, estimated from the mean record length so far, so that the
// row list is not copied again and again while it grows (nor left twice as large as needed).
template <int W>
void EditableDataContainer::Loader<W>::reserveRows(qint64 consumed, qint64 size)
{
    std::vector<PhysicalRow>& rows = m_store.m_rows;
    if (rows.empty())
        return;
    const double estimate = double(rows.size()) * double(size) / double(consumed);
    const double limit = double(std::max(m_store.rowLimit, 0));
    if (estimate <= double(rows.capacity()) || double(rows.capacity()) >= limit)
        return;
    rows.reserve(std::size_t(std::min(estimate * 1.05 + 64, limit)));
}

// ---------------------------------------------------------------------------------------------
// Reading the file

template <int W>
template <bool Delim>
LoadOutcome EditableDataContainer::Loader<W>::readAll(QIODevice& device, QString* error)
{
    using namespace record_scan;
    const qint64 size = m_store.m_fileSize;
    // The format reads the file in chunks of at most 256 MiB (5 MiB for partial loads) and stops
    // after the last chunk. The device is read in smaller windows within that budget.
    const qint64 chunk = std::max<qint64>(1, std::min(size, m_store.limitedRead ? kLimitedChunkSize : kChunkSize));
    ReadPlan plan;
    plan.limit = (size + chunk - 1) / chunk * chunk;
    plan.bytes = std::min(std::max<qint64>(W, m_store.readWindowSize() / W * W), (plan.limit + W - 1) / W * W);
    // The first read holds at least a 4-byte byte-order mark.
    plan.firstBytes = std::max<qint64>(plan.bytes, std::min<qint64>(4, plan.limit));
    // Cells are copied from the buffer in blocks of 16 bytes: the bytes after the data are read.
    const std::size_t bufferSize = std::size_t(plan.firstBytes);
    std::unique_ptr<char[]> buffer(new char[bufferSize + CharVec::inlineCapacity + 1]);
    std::memset(buffer.get() + bufferSize, 0, CharVec::inlineCapacity + 1);

    const Units<W> units = makeScanUnits<W>(m_units, Delim, m_store.format().parsingStandard);
    auto markUnits = [this](const char* bytes, qint64 got) {
        return m_store.detectByteOrderMark(bytes, std::size_t(got)) / W;
    };
    qint64 end = 0;
    const ScanEnd scanned = scanDevice<W, Delim>(&device, buffer.get(), plan, units, markUnits, *this, &end);
    if (scanned == ScanEnd::ReadError) {
        *error = QStringLiteral("Failed while reading '%1': %2").arg(m_store.filePath_, device.errorString());
        return LoadOutcome::Failed;
    }
    if (m_gate.stop() == Stop::Abort)
        return LoadOutcome::Cancelled;
    if (m_recordOpen)
        endRecord();
    // A block that grew for a huge record gives back what it did not use.
    if (m_blockStart)
        m_store.m_cellBlocks.back()->trim(std::size_t(m_pos - m_blockStart));
    return LoadOutcome::Ok;
}

template <int W>
LoadOutcome EditableDataContainer::Loader<W>::run(QIODevice& device, bool withDelimiter, QString* error)
{
    m_progress.start();
    m_store.dropAllRows();
    LoadOutcome outcome;
    try {
        outcome = withDelimiter ? readAll<true>(device, error) : readAll<false>(device, error);
    } catch (const std::length_error&) {
        *error = QStringLiteral("A field of '%1' is larger than 2 GiB.").arg(m_store.filePath_);
        outcome = LoadOutcome::Failed;
    } catch (const std::bad_alloc&) {
        *error = QStringLiteral("Not enough memory to load '%1'.").arg(m_store.filePath_);
        outcome = LoadOutcome::Failed;
    }
    return outcome;
}

template <int W>
LoadOutcome EditableDataContainer::Loader<W>::load(EditableDataContainer& store, bool withDelimiter, QString* error)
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
    Loader loader(store, store.m_fileSize);
    const LoadOutcome outcome = loader.run(*device, withDelimiter, error);
    device->close();
    if (outcome == LoadOutcome::Ok && loader.m_gate.stop() == record_scan::Stop::RowLimit)
        store.setRowCount(std::max(store.rowLimit, 0));
    if (outcome == LoadOutcome::Cancelled)
        *error = QStringLiteral("Loading '%1' was cancelled.").arg(store.filePath_);
    return outcome;
}

// ---------------------------------------------------------------------------------------------
// The store's side

qint64 EditableDataContainer::readWindowSize() const { return kDefaultReadWindow; }

void EditableDataContainer::dropAllRows()
{
    releaseRowsAndBlocks();
    std::vector<int>().swap(m_rowMap);
    std::vector<int>().swap(m_colMap);
    m_rowCount = 0;
    m_colCount = 0;
    m_nextPhysicalCol = 0;
}

bool EditableDataContainer::runLoad(bool wide, bool withDelimiter)
{
    const int width = wide ? m_format.codeUnitWidth() : 1;
    QString error;
    LoadOutcome outcome;
    if (width == 2)
        outcome = Loader<2>::load(*this, withDelimiter, &error);
    else if (width == 4)
        outcome = Loader<4>::load(*this, withDelimiter, &error);
    else
        outcome = Loader<1>::load(*this, withDelimiter, &error);
    if (outcome == LoadOutcome::Ok) {
        resetMaps();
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
