// Reading a delimited text file into the in-memory store.
//
// The loader is a cell-building handler of the shared record scanner: a field's start is
// remembered in the read buffer and its cell is built once, when the field ends, from those
// bytes (without its quotes when it was a quoted field). A field that runs past the end of a
// read window is carried over in a scratch buffer. Loaded rows put their cells into large
// shared blocks.
#include "data/EditableDataContainer.h"

#include "data/RecordScanner.h"

#include <QIODevice>

#include <algorithm>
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
// Cells per shared block of loaded rows (2 MiB, one huge page).
constexpr std::size_t kBlockCells = 131072;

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
        } else if (quotes == record_scan::Quotes::Doubled) [[unlikely]] {
            stripQuotes(m_fields.add(begin, size), m_units);
            return true;
        }
        m_fields.add(begin, size);
        return true;
    }
    void pieceRead(const char* piece, qint64 base)
    {
        m_piece = piece;
        m_pieceBase = base;
    }
    void pieceScanned(record_scan::State state, qint64 end);

private:
    // The cells of the record being read, built in place. A CharVec moves by copying its 16 bytes
    // and leaving the source empty (owning nothing), so a finished record is handed on by copying
    // bytes, and the list then forgets the cells it handed on without destroying them.
    class RecordCells
    {
    public:
        RecordCells() { grow(); }
        ~RecordCells()
        {
            std::destroy(m_begin, m_end);
            ::operator delete(m_begin);
        }
        RecordCells(const RecordCells&) = delete;
        RecordCells& operator=(const RecordCells&) = delete;

        // bytes may be read CharVec::inlineCapacity + 1 bytes from its start.
        [[gnu::always_inline]] CharVec& add(const char* bytes, std::size_t size)
        {
            if (m_end == m_cap) [[unlikely]]
                grow();
            CharVec* cell = new (m_end) CharVec(bytes, size, CharVec::Padded());
            ++m_end;
            return *cell;
        }
        void add(CharVec&& cell)
        {
            if (m_end == m_cap)
                grow();
            new (m_end) CharVec(std::move(cell));
            ++m_end;
        }
        CharVec* data() const { return m_begin; }
        std::size_t size() const { return std::size_t(m_end - m_begin); }
        // Moves the first n cells onto cells that own nothing and empties the list.
        void relocateTo(CharVec* to, std::size_t n)
        {
            if (n)
                std::memcpy(static_cast<void*>(to), static_cast<const void*>(m_begin), n * sizeof(CharVec));
            std::destroy(m_begin + n, m_end);
            m_end = m_begin;
        }
        void clear()
        {
            std::destroy(m_begin, m_end);
            m_end = m_begin;
        }

    private:
        [[gnu::noinline]] void grow()
        {
            const std::size_t n = size();
            const std::size_t cap = std::max<std::size_t>(64, 2 * std::size_t(m_cap - m_begin));
            auto* cells = static_cast<CharVec*>(::operator new(cap * sizeof(CharVec)));
            std::uninitialized_move(m_begin, m_end, cells);
            std::destroy(m_begin, m_end);
            ::operator delete(m_begin);
            m_begin = cells;
            m_end = cells + n;
            m_cap = cells + cap;
        }

        CharVec* m_begin = nullptr;
        CharVec* m_end = nullptr;
        CharVec* m_cap = nullptr;
    };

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
    CharVec m_carry;               // start of a field that began in an earlier piece
    RecordCells m_fields;          // cells of the record being read
    CharVec* m_block = nullptr;    // the shared cell block being filled
    std::size_t m_blockUsed = 0;
    std::size_t m_blockCells = 0;
};

// ---------------------------------------------------------------------------------------------
// Cells and records

// A field that began in an earlier piece: its start waits in m_carry. An unclosed quoted field
// at the end of the input may end before the last unit carried.
template <int W>
void EditableDataContainer::Loader<W>::addCarried(qint64 end, record_scan::Quotes quotes)
{
    if (end >= m_pieceBase)
        m_carry.append(m_piece, std::size_t(end - m_pieceBase) * W);
    else
        m_carry.chop(std::size_t(m_pieceBase - end) * W);
    if (record_scan::isQuoted(quotes))
        stripQuotes(m_carry, m_units);
    m_fields.add(CharVec(m_carry.data(), m_carry.size()));
    m_carry.clear();
}

template <int W>
void EditableDataContainer::Loader<W>::pieceScanned(record_scan::State state, qint64 end)
{
    using record_scan::State;
    if (state == State::Unquoted || state == State::Quoted || state == State::QuoteInQuoted) {
        const char* from = m_fieldStart < m_pieceBase ? m_piece : at(m_fieldStart);
        m_carry.append(from, std::size_t(at(end) - from));
    }
    // Whatever is still wanted of this piece is in m_carry now.
    m_piece = at(end);
    m_pieceBase = end;
    const qint64 size = m_store.m_fileSize;
    if (end * W < size)
        reserveRows(end * W, size);
}

template <int W>
void EditableDataContainer::Loader<W>::endRecord()
{
    const int fields = int(m_fields.size());
    m_store.m_colCount = std::max(m_store.m_colCount, fields);
    // Trailing empty cells are not stored (a physical row ends at its last non-empty cell).
    int kept = fields;
    while (kept > 0 && m_fields.data()[kept - 1].empty())
        --kept;
    if (kept == 0) {
        m_store.m_rows.emplace_back();
        m_fields.clear();
    } else if (std::size_t(kept) > kBlockCells / 4) {
        // A very wide row gets an array of its own.
        m_store.m_rows.push_back(PhysicalRow::movedFrom(m_fields.data(), std::size_t(kept)));
        m_fields.clear();
    } else {
        if (!m_block || m_blockUsed + std::size_t(kept) > m_blockCells) {
            // Every field takes at least one unit of the file (its delimiter or record end), so
            // the rest of the file bounds the cells still to come: small files get small blocks.
            const qint64 unitsLeft = std::max<qint64>(0, m_store.m_fileSize / W - m_pieceBase) + 2;
            m_blockCells = std::size_t(std::clamp<qint64>(unitsLeft, kept, qint64(kBlockCells)));
            m_store.m_cellBlocks.push_back(std::make_unique<CellBlock>(m_blockCells));
            m_block = m_store.m_cellBlocks.back()->cells();
            m_blockUsed = 0;
        }
        // The block's unused cells are empty: they take the record's cells as they are.
        CharVec* cells = m_block + m_blockUsed;
        m_fields.relocateTo(cells, std::size_t(kept));
        m_blockUsed += std::size_t(kept);
        m_store.m_rows.emplace_back(cells, std::size_t(kept));
    }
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
