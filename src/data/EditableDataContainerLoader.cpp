// Reading a delimited text file into the in-memory store.
//
// The reader is the record state machine of the format, run over whole fields instead of single
// units: a field's start is remembered in the read buffer and its cell is built once, when the
// field ends, from those bytes (without its quotes when it was a quoted field). A field that runs
// past the end of a read window is carried over in a scratch buffer. The cells are exactly those
// the unit-by-unit machine stores. Loaded rows put their cells into large shared blocks.
#include "data/EditableDataContainer.h"

#include <QIODevice>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kChunkSize = 256 * kMiB;
constexpr qint64 kLimitedChunkSize = 5 * kMiB;
constexpr qint64 kProgressMinSize = 24 * kMiB;
constexpr qint64 kProgressStep = 8 * kMiB;
constexpr qint64 kDefaultReadWindow = 1 * kMiB;
// Cells per shared block of loaded rows (2 MiB, one huge page).
constexpr std::size_t kBlockCells = 131072;
// Slack after the read window so that 16-byte scans may look past its end.
constexpr std::size_t kScanPadding = 64;

template <int W> struct UnitType;
template <> struct UnitType<1> { using T = std::uint8_t; };
template <> struct UnitType<2> { using T = std::uint16_t; };
template <> struct UnitType<4> { using T = std::uint32_t; };

template <int W> inline typename UnitType<W>::T loadUnit(const char* p)
{
    typename UnitType<W>::T v;
    std::memcpy(&v, p, W);
    return v;
}

// Reads until the buffer holds `wanted` bytes, the device has nothing more (0) or fails (-1).
qint64 readFully(QIODevice& device, char* buffer, qint64 wanted)
{
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n = device.read(buffer + got, wanted - got);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

} // namespace

class EditableDataContainer::Loader
{
public:
    Loader(EditableDataContainer& store, int unitWidth, bool withDelimiter)
        : m_store(store)
        , m_width(unitWidth)
        , m_hasDelimiter(withDelimiter)
        , m_quoting(withDelimiter && store.parsingStandard != DELIMITER_ONLY)
        , m_units(makeSpecialUnits(unitWidth == 1 ? int(UTF8) : store.encoding, store.delimiter,
                                   store.saveDelimiter))
        , m_rowLimit(std::max(store.rowLimit, 0))
    {
        m_fields.reserve(64);
    }

    LoadOutcome run(QString* error);

private:
    enum class State { RecordStart, FieldStart, Unquoted, Quoted, QuoteInQuoted };
    enum class Stop { None, RowLimit, Abort };

    template <int W> LoadOutcome readAll(QIODevice& device, QString* error);
    template <int W> bool parse(const char* begin, const char* end);
    template <int W> void finishInput();
    template <int W> const char* scanFieldEnd(const char* p, const char* end) const;
    template <int W> const char* scanQuote(const char* p, const char* end) const;

    bool recordStart(const char* at);
    void reportProgress(qint64 position);
    void addField(const char* begin, const char* end, bool strip);
    void reserveRows(qint64 consumed, qint64 size);
    void endRecord();
    void setUpProgress();
    void withProgressLock(const std::function<void()>& report);

    EditableDataContainer& m_store;
    const int m_width;
    const bool m_hasDelimiter;
    const bool m_quoting;
    const SpecialUnits m_units;
    const int m_rowLimit;

    // Special units as integers of the unit width. Without a delimiter the delimiter slot repeats
    // LF so that the scans need no extra test.
    std::uint32_t m_delimiter = 0, m_quote = 0, m_cr = 0, m_lf = 0, m_rs = 0;

    State m_state = State::RecordStart;
    Stop m_stop = Stop::None;
    bool m_skipLf = false;      // the last record ended with CR: an LF right after it is part of it
    bool m_doubledQuote = false; // the current quoted field holds a doubled quote
    int m_row = -1;
    std::vector<CharVec> m_fields; // cells of the record being read
    CharVec* m_block = nullptr;    // the shared cell block being filled
    std::size_t m_blockUsed = 0;
    std::size_t m_blockCells = 0;
    CharVec m_carry;               // start of a field that began in an earlier window

    // Progress
    bool m_reportProgress = false;
    qint64 m_nextProgress = -1;
    qint64 m_progressStepUnits = kProgressStep;
    int m_totalReports = 0;
    int m_fileSizeMb = 0;
    const char* m_windowBegin = nullptr;
    qint64 m_windowOffset = 0; // file offset of m_windowBegin
};

// ---------------------------------------------------------------------------------------------
// Field scans

template <int W>
const char* EditableDataContainer::Loader::scanFieldEnd(const char* p, const char* end) const
{
    if constexpr (W == 1) {
#if defined(__SSE2__)
        const __m128i d = _mm_set1_epi8(char(m_delimiter));
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i rs = _mm_set1_epi8('\x1E');
        while (p < end) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, d), _mm_cmpeq_epi8(v, cr)),
                                             _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, rs)));
            const unsigned mask = unsigned(_mm_movemask_epi8(hit));
            if (mask) {
                const char* at = p + __builtin_ctz(mask);
                return at < end ? at : end;
            }
            p += 16;
        }
        return end;
#endif
    }
    using T = typename UnitType<W>::T;
    const T d = T(m_delimiter), cr = T(m_cr), lf = T(m_lf), rs = T(m_rs);
    for (; p < end; p += W) {
        const T c = loadUnit<W>(p);
        if (c == d || c == cr || c == lf || c == rs)
            return p;
    }
    return end;
}

template <int W>
const char* EditableDataContainer::Loader::scanQuote(const char* p, const char* end) const
{
    if constexpr (W == 1) {
        const void* at = std::memchr(p, '"', std::size_t(end - p));
        return at ? static_cast<const char*>(at) : end;
    }
    using T = typename UnitType<W>::T;
    const T q = T(m_quote);
    for (; p < end; p += W)
        if (loadUnit<W>(p) == q)
            return p;
    return end;
}

// ---------------------------------------------------------------------------------------------
// Cells and records

void EditableDataContainer::Loader::addField(const char* begin, const char* end, bool strip)
{
    const std::size_t w = std::size_t(m_width);
    if (!m_carry.empty()) {
        m_carry.append(begin, std::size_t(end - begin));
        if (strip)
            stripQuotes(m_carry, m_units);
        m_fields.emplace_back(m_carry.data(), m_carry.size());
        m_carry.clear();
        return;
    }
    if (!strip) {
        m_fields.emplace_back(begin, std::size_t(end - begin));
    } else if (!m_doubledQuote) {
        // Without doubled quotes, stripping only drops the opening and closing quote.
        m_fields.emplace_back(begin + w, std::size_t(end - begin) - 2 * w);
    } else {
        CharVec cell(begin, std::size_t(end - begin));
        stripQuotes(cell, m_units);
        m_fields.push_back(std::move(cell));
    }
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
            const qint64 unitsLeft = std::max<qint64>(0, m_store.m_fileSize - m_windowOffset) / m_width + 2;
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
    const double limit = double(m_rowLimit);
    if (estimate <= double(rows.capacity()) || double(rows.capacity()) >= limit)
        return;
    rows.reserve(std::size_t(std::min(estimate * 1.05 + 64, limit)));
}

// ---------------------------------------------------------------------------------------------
// Record starts: row limit, abort, progress

void EditableDataContainer::Loader::withProgressLock(const std::function<void()>& report)
{
    QMutex* mutex = m_store.progressMutex;
    QWaitCondition* condition = m_store.progressWaitCondition;
    const bool handShake = mutex && condition;
    if (handShake)
        mutex->lock();
    report();
    if (handShake) {
        condition->wait(mutex, 1);
        mutex->unlock();
    }
}

bool EditableDataContainer::Loader::recordStart(const char* at)
{
    ++m_row;
    if (m_row >= m_rowLimit) {
        m_stop = Stop::RowLimit;
        return false;
    }
    if (m_store.abortLoad.load(std::memory_order_relaxed)) {
        m_stop = Stop::Abort;
        return false;
    }
    if (m_reportProgress) {
        // Offset of the unit before the record's first unit.
        const qint64 position = (m_windowOffset + (at - m_windowBegin)) / m_width - 1;
        if (position > m_nextProgress)
            reportProgress(position);
    }
    return true;
}

void EditableDataContainer::Loader::reportProgress(qint64 position)
{
    withProgressLock([&] {
        m_nextProgress += m_progressStepUnits;
        emit m_store.loadProgressUpdateSignal(int(position / m_progressStepUnits), m_totalReports,
                                              m_fileSizeMb);
    });
}

void EditableDataContainer::Loader::setUpProgress()
{
    const qint64 size = m_store.m_fileSize;
    m_fileSizeMb = int(size / kMiB);
    if (m_store.limitedRead)
        m_fileSizeMb = std::min(m_fileSizeMb, 5);
    m_totalReports = int(size / kProgressStep + 1);
    m_progressStepUnits = kProgressStep / m_width;
    m_reportProgress = !m_store.limitedRead && size >= kProgressMinSize;
    if (!m_reportProgress)
        return;
    // Gives the interface time to show its progress display before the first report; without
    // the hand-shake pair no display waits for the reports.
    withProgressLock([&] { emit m_store.startProgressUpdateSignal(); });
    if (m_store.progressMutex && m_store.progressWaitCondition)
        QThread::msleep(500);
}

// ---------------------------------------------------------------------------------------------
// The state machine over one window of whole units

template <int W> bool EditableDataContainer::Loader::parse(const char* const begin, const char* const end)
{
    using T = typename UnitType<W>::T;
    const T delimiter = T(m_delimiter), quote = T(m_quote), cr = T(m_cr), lf = T(m_lf), rs = T(m_rs);
    const bool hasDelimiter = m_hasDelimiter;
    auto isRecordEnd = [&](T c) { return c == lf || c == cr || c == rs; };

    const char* p = begin;
    const char* fieldStart = begin; // a field begun in an earlier window continues in m_carry
    State state = m_state;
    for (;;) {
        switch (state) {
        case State::RecordStart: {
            if (p == end)
                goto windowEnd;
            if (m_skipLf) {
                m_skipLf = false;
                if (loadUnit<W>(p) == lf) {
                    p += W;
                    continue;
                }
            }
            if (!recordStart(p)) {
                m_state = state;
                return false;
            }
            state = State::FieldStart;
            [[fallthrough]];
        }
        case State::FieldStart: {
            if (p == end)
                goto windowEnd;
            fieldStart = p;
            const T c = loadUnit<W>(p);
            if (hasDelimiter && c == delimiter) {
                addField(p, p, false);
                p += W;
                continue;
            }
            if (isRecordEnd(c)) {
                addField(p, p, false);
                endRecord();
                m_skipLf = c == cr;
                p += W;
                state = State::RecordStart;
                continue;
            }
            p += W;
            if (m_quoting && c == quote) {
                m_doubledQuote = false;
                state = State::Quoted;
                continue;
            }
            state = State::Unquoted;
            [[fallthrough]];
        }
        case State::Unquoted: {
            p = scanFieldEnd<W>(p, end);
            if (p == end)
                goto windowEnd;
            const T c = loadUnit<W>(p);
            addField(fieldStart, p, false);
            p += W;
            if (hasDelimiter && c == delimiter) {
                state = State::FieldStart;
            } else {
                endRecord();
                m_skipLf = c == cr;
                state = State::RecordStart;
            }
            continue;
        }
        case State::Quoted: {
            p = scanQuote<W>(p, end);
            if (p == end)
                goto windowEnd;
            p += W;
            state = State::QuoteInQuoted;
            [[fallthrough]];
        }
        case State::QuoteInQuoted: {
            if (p == end)
                goto windowEnd;
            const T c = loadUnit<W>(p);
            if ((hasDelimiter && c == delimiter) || isRecordEnd(c)) {
                addField(fieldStart, p, true);
                p += W;
                if (hasDelimiter && c == delimiter) {
                    state = State::FieldStart;
                } else {
                    endRecord();
                    m_skipLf = c == cr;
                    state = State::RecordStart;
                }
                continue;
            }
            p += W;
            if (c == quote) {
                m_doubledQuote = true;
                state = State::Quoted;
            } else {
                // A closing quote followed by data: the field is kept exactly as read.
                state = State::Unquoted;
            }
            continue;
        }
        }
    }
windowEnd:
    if (state == State::Unquoted || state == State::Quoted || state == State::QuoteInQuoted)
        m_carry.append(fieldStart, std::size_t(end - fieldStart));
    m_state = state;
    return true;
}

template <int W> void EditableDataContainer::Loader::finishInput()
{
    switch (m_state) {
    case State::RecordStart:
    case State::FieldStart:
        break;
    case State::Unquoted:
        addField(nullptr, nullptr, false);
        break;
    case State::Quoted: {
        // An unclosed quoted field is kept as read, except that a final delimiter or record end
        // is not part of it.
        if (m_carry.size() > std::size_t(W)) {
            const auto c = loadUnit<W>(m_carry.data() + m_carry.size() - W);
            if ((m_hasDelimiter && c == m_delimiter) || c == m_cr || c == m_lf || c == m_rs)
                m_carry.chop(W);
        }
        addField(nullptr, nullptr, false);
        break;
    }
    case State::QuoteInQuoted:
        addField(nullptr, nullptr, true);
        break;
    }
    if (!m_fields.empty())
        endRecord();
    m_state = State::RecordStart;
}

// ---------------------------------------------------------------------------------------------
// Reading the file

template <int W> LoadOutcome EditableDataContainer::Loader::readAll(QIODevice& device, QString* error)
{
    using T = typename UnitType<W>::T;
    auto unitValue = [](const CharVec& unit) { return std::uint32_t(loadUnit<W>(unit.data())); };
    m_quote = unitValue(m_units.quote);
    m_cr = unitValue(m_units.cr);
    m_lf = unitValue(m_units.lf);
    m_rs = unitValue(m_units.rs);
    m_delimiter = m_hasDelimiter ? unitValue(m_units.delimiter) : m_lf;
    static_assert(sizeof(T) == W);

    const qint64 size = m_store.m_fileSize;
    // The format reads the file in chunks of at most 256 MiB (5 MiB for partial loads) and stops
    // after the last chunk. The device is read in smaller windows within that budget.
    const qint64 chunk = std::max<qint64>(1, std::min(size, m_store.limitedRead ? kLimitedChunkSize : kChunkSize));
    const qint64 budget = (size + chunk - 1) / chunk * chunk;
    qint64 window = std::max<qint64>(W, m_store.readWindowSize() / W * W);
    window = std::min(window, (budget + W - 1) / W * W);
    // The first read holds at least a 4-byte byte-order mark.
    const qint64 firstWindow = std::max<qint64>(window, std::min<qint64>(4, budget));

    std::unique_ptr<char[]> buffer(new char[std::size_t(std::max(window, firstWindow)) + kScanPadding]);
    qint64 consumed = 0;
    bool first = true;
    while (consumed < budget) {
        const qint64 wanted = std::min(first ? firstWindow : window, budget - consumed);
        const qint64 got = readFully(device, buffer.get(), wanted);
        if (got < 0) {
            *error = QStringLiteral("Failed while reading '%1': %2").arg(m_store.filePath_, device.errorString());
            return LoadOutcome::Failed;
        }
        if (got == 0)
            break; // the file got shorter since it was opened
        qint64 start = 0;
        if (first)
            start = m_store.detectByteOrderMark(buffer.get(), std::size_t(got));
        first = false;
        m_windowBegin = buffer.get();
        m_windowOffset = consumed;
        const qint64 whole = got / W * W; // a trailing part of a unit is not read
        std::memset(buffer.get() + whole, 0, kScanPadding);
        if (!parse<W>(buffer.get() + std::min(start, whole), buffer.get() + whole))
            break;
        consumed += got;
        if (consumed < size)
            reserveRows(consumed, size);
        if (got < wanted)
            break;
    }
    if (m_stop == Stop::Abort)
        return LoadOutcome::Cancelled;
    if (m_stop == Stop::None)
        finishInput<W>();
    return LoadOutcome::Ok;
}

LoadOutcome EditableDataContainer::Loader::run(QString* error)
{
    std::unique_ptr<QIODevice> device = m_store.createInputDevice();
    if (!device || !device->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = QStringLiteral("Failed to open '%1': %2")
                     .arg(m_store.filePath_, device ? device->errorString() : QStringLiteral("no device"));
        return LoadOutcome::Failed;
    }
    m_store.m_fileSize = device->size();
    if (m_store.m_fileSize <= 0)
        return LoadOutcome::Ok;
    setUpProgress();
    m_store.dropAllRows();

    LoadOutcome outcome;
    try {
        switch (m_width) {
        case 2:
            outcome = readAll<2>(*device, error);
            break;
        case 4:
            outcome = readAll<4>(*device, error);
            break;
        default:
            outcome = readAll<1>(*device, error);
            break;
        }
    } catch (const std::length_error&) {
        *error = QStringLiteral("A field of '%1' is larger than 2 GiB.").arg(m_store.filePath_);
        outcome = LoadOutcome::Failed;
    } catch (const std::bad_alloc&) {
        *error = QStringLiteral("Not enough memory to load '%1'.").arg(m_store.filePath_);
        outcome = LoadOutcome::Failed;
    }
    device->close();
    if (outcome == LoadOutcome::Ok && m_stop == Stop::RowLimit)
        m_store.setRowCount(m_rowLimit);
    if (outcome == LoadOutcome::Cancelled)
        *error = QStringLiteral("Loading '%1' was cancelled.").arg(m_store.filePath_);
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
    const int width = wide ? encodingCodeUnitWidth(EncodingType(encoding)) : 1;
    QString error;
    LoadOutcome outcome;
    {
        Loader loader(*this, width == 2 || width == 4 ? width : 1, withDelimiter);
        outcome = loader.run(&error);
    }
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
    if (delimiter == 0)
        return loadCSVNoDelimiter();
    return runLoad(false, true);
}

bool EditableDataContainer::loadCSVNoDelimiter() { return runLoad(false, false); }

bool EditableDataContainer::loadCSVWide()
{
    if (delimiter == 0)
        return loadCSVWideNoDelimiter();
    return runLoad(true, true);
}

bool EditableDataContainer::loadCSVWideNoDelimiter() { return runLoad(true, false); }
