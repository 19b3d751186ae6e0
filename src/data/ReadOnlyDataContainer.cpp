// Construction, the index and the two-pass indexer of the read-only store.

#include "data/ReadOnlyDataContainer.h"

#include "data/RecordScanner.h"

#include <QFile>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

using record_scan::RecordGate;
using record_scan::ScanEnd;
using record_scan::Stop;

using record_scan::kMiB;
constexpr qint64 kProgressBytes = 24 * kMiB;

// Pass 1: counts the records and the largest number of fields.
struct CountPass : record_scan::WholeInput {
    CountPass(const std::atomic<bool>& abort, qint64 rowLimit, LoadProgress& progress)
        : gate(abort, rowLimit, progress)
    {
    }
    bool recordStart(qint64 pos, qint64)
    {
        maxFields = std::max(maxFields, fieldIndex + 1);
        if (!gate.admit(pos))
            return false;
        fieldIndex = -1;
        return true;
    }
    void fieldStart(qint64) { ++fieldIndex; }
    bool fieldEnd(qint64, record_scan::Quotes) { return true; }

    RecordGate gate;
    qint64 fieldIndex = -1;
    qint64 maxFields = 0;
};

// Pass 2: one checkpoint for every checkpointInterval cells of the grid numRows x numCols.
struct IndexPass : record_scan::WholeInput {
    static constexpr qint64 kInterval = ReadOnlyDataContainer::checkpointInterval;

    IndexPass(const std::atomic<bool>& abort, qint64 rows, qint64 cols, LoadProgress& progress,
              CheckpointOffsets* offsets)
        : gate(abort, rows, progress)
        , numCols(cols)
        , index(offsets)
    {
    }
    bool recordStart(qint64 pos, qint64 recordEnd)
    {
        if (gate.index() >= 0) {
            // Filler cells of the record just ended point at its record end.
            const qint64 filler = numCols - (fieldIndex + 1);
            if (filler < 0) {
                changed = true;
                return false;
            }
            if (filler <= toNext) {
                // The common case: the next checkpoint lies beyond the filler cells.
                toNext -= filler;
            } else {
                const qint64 count = (filler - 1 - toNext) / kInterval + 1;
                for (qint64 i = 0; i < count; ++i)
                    index->push(recordEnd);
                toNext = ((toNext - filler) % kInterval + kInterval) % kInterval;
            }
        }
        if (!gate.admit(pos))
            return false;
        fieldIndex = -1;
        return true;
    }
    void fieldStart(qint64 pos)
    {
        ++fieldIndex;
        if (toNext == 0) {
            index->push(pos);
            toNext = kInterval - 1;
        } else {
            --toNext;
        }
    }
    bool fieldEnd(qint64, record_scan::Quotes) { return true; }

    RecordGate gate;
    const qint64 numCols;
    CheckpointOffsets* index;
    qint64 fieldIndex = -1;
    qint64 toNext = 0;    // cells until the next checkpoint cell
    bool changed = false; // a record has more fields than pass 1 counted
};

// One pass over the file from its start. The byte-order mark is looked for when markUnits is
// negative (the first pass) and skipped on every pass.
template <int W, bool Delim, class Pass>
ScanEnd scanPass(ReadOnlyDataContainer& store, char* buffer, const record_scan::ReadPlan& plan, qint64* markUnits,
                 Pass& pass, qint64* endUnits)
{
    if (!store.file->seek(0))
        return ScanEnd::ReadError;
    const auto units = record_scan::makeScanUnits<W>(store.specialUnits(), Delim, store.format().parsingStandard);
    auto mark = [&](const char* bytes, qint64 size) {
        if (*markUnits < 0)
            *markUnits = store.detectByteOrderMark(bytes, std::size_t(size)) / W;
        return *markUnits;
    };
    return record_scan::scanDevice<W, Delim>(store.file.get(), buffer, plan, units, mark, pass, endUnits);
}

bool failLoad(AbstractDataContainer& store, LoadOutcome outcome, const QString& message)
{
    store.loadOutcome = outcome;
    store.loadError = message;
    return false;
}

// False, with the reason set, when a pass failed to read or was cancelled.
bool passFailed(ReadOnlyDataContainer& store, ScanEnd end, Stop stop)
{
    if (end == ScanEnd::ReadError)
        return !failLoad(store, LoadOutcome::Failed,
                         QStringLiteral("Failed to read '%1': %2").arg(store.filePath_, store.file->errorString()));
    if (stop == Stop::Abort)
        return !failLoad(store, LoadOutcome::Cancelled, QStringLiteral("Loading was cancelled."));
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CheckpointOffsets

void CheckpointOffsets::clear()
{
    m_low = {};
    m_segmentStart = {};
}

void CheckpointOffsets::reserve(qint64 count) { m_low.reserve(std::size_t(count)); }

void CheckpointOffsets::addSegments(qint64 offset)
{
    const quint64 high = quint64(offset) >> 32;
    while (m_segmentStart.size() <= high)
        m_segmentStart.push_back(qint64(m_low.size()));
}

qint64 CheckpointOffsets::at(qint64 k) const
{
    const qint64 low = qint64(m_low[std::size_t(k)]);
    if (m_segmentStart.size() <= 1)
        return low;
    const auto it = std::upper_bound(m_segmentStart.begin(), m_segmentStart.end(), k);
    const qint64 high = qint64(it - m_segmentStart.begin()) - 1;
    return (high << 32) | low;
}

qint64 CheckpointOffsets::memoryBytes() const
{
    return qint64(m_low.capacity() * sizeof(quint32) + m_segmentStart.capacity() * sizeof(qint64));
}

// ---------------------------------------------------------------------------------------------
// ReadOnlyDataContainer

ReadOnlyDataContainer::ReadOnlyDataContainer()
    : AbstractDataContainer(nullptr)
{
    isReadOnly = true;
}

ReadOnlyDataContainer::~ReadOnlyDataContainer()
{
    if (file)
        file->close();
}

int ReadOnlyDataContainer::rowCount() { return numRows; }
int ReadOnlyDataContainer::colCount() { return numCols; }
int ReadOnlyDataContainer::rowLength(int) { return numCols; }

CellCheckpoint ReadOnlyDataContainer::checkpoint(qint64 k) const
{
    CellCheckpoint cp;
    if (k < 0 || k >= checkpoints.size() || numCols <= 0)
        return cp;
    const qint64 cell = k * checkpointInterval;
    cp.row = qint32(cell / numCols);
    cp.col = qint32(cell % numCols);
    cp.offset = checkpoints.at(k);
    return cp;
}

void ReadOnlyDataContainer::resetIndex()
{
    checkpoints.clear();
    numRows = 0;
    numCols = 0;
    dataEnd = 0;
}

qint64 ReadOnlyDataContainer::availableMemory() const
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    qint64 value = 0;
    std::string unit;
    while (meminfo >> key >> value >> unit) {
        if (key == "MemAvailable:")
            return value * 1024;
    }
    return -1;
}

bool ReadOnlyDataContainer::loadCSV()
{
    loadOutcome = LoadOutcome::Ok;
    loadError.clear();
    bool ok = true;
    if (!file) {
        file = createInputDevice();
        loadedPath = filePath_;
    }
    if (!file || (!file->isOpen() && !file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))) {
        loadOutcome = LoadOutcome::Failed;
        loadError = QStringLiteral("Failed to open '%1': %2")
                        .arg(filePath_, file ? file->errorString() : QStringLiteral("no device"));
        ok = false;
    } else {
        ok = indexFile();
    }
    if (!ok) {
        // A failed or cancelled load leaves no partial table behind.
        resetIndex();
        file.reset();
    }
    emit loadFinishedSignal();
    return ok;
}

bool ReadOnlyDataContainer::indexFile()
{
    if (bytesPerCodeUnit > 1)
        return indexFileWide();
    if (m_format.delimiter == 0)
        return indexFileNoDelimiter();
    return runIndexer<1, true>();
}

bool ReadOnlyDataContainer::indexFileWide()
{
    if (m_format.delimiter == 0)
        return indexFileWideNoDelimiter();
    return bytesPerCodeUnit == 4 ? runIndexer<4, true>() : runIndexer<2, true>();
}

bool ReadOnlyDataContainer::indexFileNoDelimiter() { return runIndexer<1, false>(); }

bool ReadOnlyDataContainer::indexFileWideNoDelimiter()
{
    return bytesPerCodeUnit == 4 ? runIndexer<4, false>() : runIndexer<2, false>();
}

// Whether an index of rows x cols fits in memory; reserves it when it does.
bool ReadOnlyDataContainer::reserveIndex(qint64 rows, qint64 cols)
{
    const qint64 expected = (rows * cols + checkpointInterval - 1) / checkpointInterval;
    const qint64 needed = CheckpointOffsets::bytesFor(expected);
    const qint64 available = availableMemory();
    bool fits = available < 0 || needed <= available;
    if (fits) {
        try {
            checkpoints.reserve(expected);
        } catch (const std::exception&) {
            fits = false;
        }
    }
    if (fits)
        return true;
    return failLoad(*this, LoadOutcome::Failed,
                    QStringLiteral("Not enough memory to index '%1': the index of %2 rows and %3 columns needs %4 MB.")
                        .arg(filePath_)
                        .arg(rows)
                        .arg(cols)
                        .arg((needed + kMiB - 1) / kMiB));
}

template <int W, bool Delim>
bool ReadOnlyDataContainer::runIndexer()
{
    resetIndex();
    if (!file)
        return failLoad(*this, LoadOutcome::Failed, QStringLiteral("No file to index."));
    fileSize = file->size();
    if (fileSize <= 0) {
        file->close();
        return true;
    }

    // One report per 24 MiB, the first pass filling one third of the bar and the second two.
    const int steps = int(fileSize / kProgressBytes + 1);
    LoadProgress progress(*this, fileSize >= kProgressBytes, kProgressBytes, W, 3 * steps, int(fileSize / kMiB));
    progress.start();

    record_scan::ReadPlan plan;
    plan.limit = fileSize;
    plan.bytes = plan.firstBytes = std::min(fileSize, std::max<qint64>(4, chunkSize / 4 * 4));
    std::unique_ptr<char[]> buffer;
    try {
        buffer.reset(new char[std::size_t(plan.bytes)]);
    } catch (const std::bad_alloc&) {
        return failLoad(*this, LoadOutcome::Failed, QStringLiteral("Not enough memory to read the file."));
    }
    qint64 markUnits = -1;

    progress.beginPass(0, 1);
    CountPass counter(abortLoad, rowLimit, progress);
    qint64 pass1End = 0;
    const ScanEnd end1 = scanPass<W, Delim>(*this, buffer.get(), plan, &markUnits, counter, &pass1End);
    if (passFailed(*this, end1, counter.gate.stop()))
        return false;
    const bool limited = counter.gate.stop() == Stop::RowLimit;
    const qint64 rows = limited ? std::max<qint64>(0, rowLimit) : counter.gate.index() + 1;
    const qint64 cols = std::max(counter.maxFields, limited ? 0 : counter.fieldIndex + 1);
    if (cols > INT_MAX)
        return failLoad(*this, LoadOutcome::Failed,
                        QStringLiteral("The file has more fields in a record than can be shown."));
    numRows = qint32(rows);
    numCols = qint32(cols);
    dataEnd = pass1End;
    if (!reserveIndex(rows, cols))
        return false;
    markUnits = std::max<qint64>(markUnits, 0); // pass 2 looks for no mark of its own

    progress.beginPass(steps, 2);
    IndexPass indexer(abortLoad, rows, cols, progress, &checkpoints);
    qint64 pass2End = 0;
    const ScanEnd end2 = scanPass<W, Delim>(*this, buffer.get(), plan, &markUnits, indexer, &pass2End);
    buffer.reset();
    if (passFailed(*this, end2, indexer.gate.stop()))
        return false;
    // Both passes must have seen the same table.
    const bool sameEnd = end1 == end2 && pass1End == pass2End && !indexer.changed
                         && counter.gate.stop() == indexer.gate.stop()
                         && (limited || (indexer.gate.index() + 1 == rows && indexer.fieldIndex + 1 <= cols));
    if (!sameEnd)
        return failLoad(*this, LoadOutcome::Failed,
                        QStringLiteral("The file '%1' changed while it was being indexed.").arg(filePath_));
    return true;
}
