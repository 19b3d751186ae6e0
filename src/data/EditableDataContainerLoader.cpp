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

class EditableDataContainer::Loader
{
public:
    Loader(EditableDataContainer& store, int unitWidth, qint64 fileSize)
        : m_store(store),
          m_width(unitWidth),
          m_units(makeSpecialUnits(unitWidth == 1 ? EncodingType::UTF8 : store.format().encoding,
                                   store.format().delimiter, store.format().saveDelimiter)),
          m_progress(makeProgress(store, fileSize, unitWidth)),
          m_gate(store.abortLoad, std::max(store.rowLimit, 0), m_progress)
    {
        m_fields.reserve(64);
    }

    // Loads the store's file with units of width bytes.
    static LoadOutcome load(EditableDataContainer& store, int width, bool withDelimiter, QString* error);

    // Scanner events
    bool recordStart(qint64 pos, qint64)
    {
        if (m_recordOpen)
            endRecord();
        m_recordOpen = m_gate.admit(pos);
        return m_recordOpen;
    }
    void fieldStart(qint64 pos) { m_fieldStart = pos; }
    [[gnu::always_inline]] bool fieldEnd(qint64 end, bool quoted)
    {
        addField(end, quoted);
        return true;
    }
    void pieceRead(const char* piece, qint64 base)
    {
        m_piece = piece;
        m_pieceBase = base;
    }
    void pieceScanned(record_scan::State state, qint64 end);

private:
    LoadOutcome run(QIODevice& device, bool withDelimiter, QString* error);
    template <int W, bool Delim> LoadOutcome readAll(QIODevice& device, QString* error);

    const char* at(qint64 pos) const { return m_piece + (pos - m_pieceBase) * m_width; }
    // Inlined into the scanner's loop: a call per field would spill the loop's registers.
    [[gnu::always_inline]] inline void addField(qint64 end, bool quoted);
    void addUnquoted(const char* begin, std::size_t size);
    void reserveRows(qint64 consumed, qint64 size);
    void endRecord();

    EditableDataContainer& m_store;
    const int m_width;
    const SpecialUnits m_units;
    LoadProgress m_progress;
    record_scan::RecordGate m_gate;

    bool m_recordOpen = false;
    qint64 m_fieldStart = 0;       // position of the current field's first unit
    const char* m_piece = nullptr; // the piece of input being scanned, and its first position
    qint64 m_pieceBase = 0;
    CharVec m_carry;               // start of a field that began in an earlier piece
    std::vector<CharVec> m_fields; // cells of the record being read
    CharVec* m_block = nullptr;    // the shared cell block being filled
    std::size_t m_blockUsed = 0;
    std::size_t m_blockCells = 0;
};

// ---------------------------------------------------------------------------------------------
// Cells and records

inline void EditableDataContainer::Loader::addField(qint64 end, bool quoted)
{
    if (m_fieldStart < m_pieceBase) {
        // The field began in an earlier piece: its start waits in m_carry. An unclosed quoted
        // field at the end of the input may end before the last unit carried.
        if (end >= m_pieceBase)
            m_carry.append(m_piece, std::size_t(end - m_pieceBase) * std::size_t(m_width));
        else
            m_carry.chop(std::size_t(m_pieceBase - end) * std::size_t(m_width));
        if (quoted)
            stripQuotes(m_carry, m_units);
        m_fields.emplace_back(m_carry.data(), m_carry.size());
        m_carry.clear();
        return;
    }
    const char* begin = at(m_fieldStart);
    const std::size_t size = std::size_t(end - m_fieldStart) * std::size_t(m_width);
    if (quoted)
        addUnquoted(begin, size);
    else
        m_fields.emplace_back(begin, size);
}

// A quoted field without its quotes: without doubled quotes inside, only the opening and the
// closing quote go.
void EditableDataContainer::Loader::addUnquoted(const char* begin, std::size_t size)
{
    const std::size_t w = std::size_t(m_width);
    const char* inner = begin + w;
    const std::size_t innerSize = size - 2 * w;
    bool innerQuote = false;
    if (w == 1) {
        innerQuote = std::memchr(inner, m_units.quote[0], innerSize) != nullptr;
    } else {
        for (std::size_t pos = 0; pos < innerSize && !innerQuote; pos += w)
            innerQuote = std::memcmp(inner + pos, m_units.quote.data(), w) == 0;
    }
    if (!innerQuote) {
        m_fields.emplace_back(inner, innerSize);
        return;
    }
    CharVec cell(begin, size);
    stripQuotes(cell, m_units);
    m_fields.push_back(std::move(cell));
}

void EditableDataContainer::Loader::pieceScanned(record_scan::State state, qint64 end)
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
    if (end * m_width < size)
        reserveRows(end * m_width, size);
}

void EditableDataContainer::Loader::endRecord()
{
    const int fields = int(m_fields.size());
    m_store.m_colCount = std::max(m_store.m_colCount, fields);
    // Trailing empty cells are not stored (a physical row ends at its last non-empty cell).
    int kept = fields;
    while (kept > 0 && m_fields[std::size_t(kept - 1)].empty())
        --kept;
    if (kept == 0) {
        m_store.m_rows.emplace_back();
    } else if (std::size_t(kept) > kBlockCells / 4) {
        // A very wide row gets an array of its own.
        m_store.m_rows.push_back(PhysicalRow::movedFrom(m_fields.data(), std::size_t(kept)));
    } else {
        if (!m_block || m_blockUsed + std::size_t(kept) > m_blockCells) {
            // Every field takes at least one unit of the file (its delimiter or record end), so
            // the rest of the file bounds the cells still to come: small files get small blocks.
            const qint64 unitsLeft = std::max<qint64>(0, m_store.m_fileSize / m_width - m_pieceBase) + 2;
            m_blockCells = std::size_t(std::clamp<qint64>(unitsLeft, kept, qint64(kBlockCells)));
            m_store.m_cellBlocks.push_back(std::make_unique<CellBlock>(m_blockCells));
            m_block = m_store.m_cellBlocks.back()->cells();
            m_blockUsed = 0;
        }
        CharVec* cells = m_block + m_blockUsed;
        for (int i = 0; i < kept; ++i)
            cells[i] = std::move(m_fields[std::size_t(i)]);
        m_blockUsed += std::size_t(kept);
        m_store.m_rows.emplace_back(cells, std::size_t(kept));
    }
    ++m_store.m_rowCount;
    m_fields.clear();
}

// Room for the rows still to come, estimated from the mean record length so far, so that the
// row list is not copied again and again while it grows (nor left twice as large as needed).
void EditableDataContainer::Loader::reserveRows(qint64 consumed, qint64 size)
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

template <int W, bool Delim>
LoadOutcome EditableDataContainer::Loader::readAll(QIODevice& device, QString* error)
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
    std::unique_ptr<char[]> buffer(new char[std::size_t(plan.firstBytes)]);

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

LoadOutcome EditableDataContainer::Loader::run(QIODevice& device, bool withDelimiter, QString* error)
{
    m_progress.start();
    m_store.dropAllRows();
    LoadOutcome outcome;
    try {
        switch (m_width * 2 + int(withDelimiter)) {
        case 4:
            outcome = readAll<2, false>(device, error);
            break;
        case 5:
            outcome = readAll<2, true>(device, error);
            break;
        case 8:
            outcome = readAll<4, false>(device, error);
            break;
        case 9:
            outcome = readAll<4, true>(device, error);
            break;
        case 2:
            outcome = readAll<1, false>(device, error);
            break;
        default:
            outcome = readAll<1, true>(device, error);
            break;
        }
    } catch (const std::length_error&) {
        *error = QStringLiteral("A field of '%1' is larger than 2 GiB.").arg(m_store.filePath_);
        outcome = LoadOutcome::Failed;
    } catch (const std::bad_alloc&) {
        *error = QStringLiteral("Not enough memory to load '%1'.").arg(m_store.filePath_);
        outcome = LoadOutcome::Failed;
    }
    return outcome;
}

LoadOutcome EditableDataContainer::Loader::load(EditableDataContainer& store, int width, bool withDelimiter,
                                                QString* error)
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
    Loader loader(store, width, store.m_fileSize);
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
    int width = wide ? m_format.codeUnitWidth() : 1;
    if (width != 2 && width != 4)
        width = 1;
    QString error;
    const LoadOutcome outcome = Loader::load(*this, width, withDelimiter, &error);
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
