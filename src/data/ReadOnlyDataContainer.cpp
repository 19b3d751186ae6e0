// Construction, the index and the two-pass indexer of the read-only store.

#include "data/ReadOnlyDataContainer.h"

#include "data/ReadOnlyScanner.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

constexpr qint64 kMiB = qint64(1) << 20;
constexpr qint64 kProgressBytes = 24 * kMiB;

enum class PassEnd { Done, Stopped, ReadError };
enum class Stop { None, RowLimit, Abort, Changed };

// The record start of both indexing passes: the row limit, the abort flag and progress.
template <class Pass> bool beginRecord(Pass& pass, qint64 pos, qint64 rowLimit)
{
    ++pass.recordIndex;
    if (pass.recordIndex >= rowLimit) {
        pass.stop = Stop::RowLimit;
        return false;
    }
    if (pass.self->abortLoad.load(std::memory_order_relaxed)) {
        pass.stop = Stop::Abort;
        return false;
    }
    if (pass.progress->active && pos - 1 > pass.progress->next)
        pass.progress->report(pos - 1);
    pass.fieldIndex = -1;
    return true;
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
    if (delimiter == 0)
        return indexFileNoDelimiter();
    return runIndexer<1, true>();
}

bool ReadOnlyDataContainer::indexFileWide()
{
    if (delimiter == 0)
        return indexFileWideNoDelimiter();
    return bytesPerCodeUnit == 4 ? runIndexer<4, true>() : runIndexer<2, true>();
}

bool ReadOnlyDataContainer::indexFileNoDelimiter() { return runIndexer<1, false>(); }

bool ReadOnlyDataContainer::indexFileWideNoDelimiter()
{
    return bytesPerCodeUnit == 4 ? runIndexer<4, false>() : runIndexer<2, false>();
}

void ReadOnlyDataContainer::startProgress()
{
    const bool handshake = progressMutex && progressWaitCondition;
    if (handshake)
        progressMutex->lock();
    emit startProgressUpdateSignal();
    if (handshake) {
        progressWaitCondition->wait(progressMutex, 1);
        // Gives the interface time to show its progress display before the first report.
        QThread::msleep(500);
        progressMutex->unlock();
    }
}

void ReadOnlyDataContainer::reportProgress(int curr_num_reports, int num_total_reports, int filesize_mb)
{
    const bool handshake = progressMutex && progressWaitCondition;
    if (handshake)
        progressMutex->lock();
    emit loadProgressUpdateSignal(curr_num_reports, num_total_reports, filesize_mb);
    if (handshake) {
        progressWaitCondition->wait(progressMutex, 1);
        progressMutex->unlock();
    }
}

template <int W, bool Delim>
bool ReadOnlyDataContainer::runIndexer()
{
    using namespace readonly_scan;

    auto fail = [this](LoadOutcome outcome, const QString& message) {
        loadOutcome = outcome;
        loadError = message;
        return false;
    };

    resetIndex();
    if (!file)
        return fail(LoadOutcome::Failed, QStringLiteral("No file to index."));
    fileSize = file->size();
    if (fileSize <= 0) {
        file->close();
        return true;
    }

    // Progress: one report per 24 MiB, the first pass filling one third of the bar.
    struct Progress {
        ReadOnlyDataContainer* self;
        bool active;
        qint64 unitsPerStep;
        int steps;
        int total;
        int filesizeMb;
        int pass = 1;
        qint64 next = -1;
        void report(qint64 position)
        {
            next += unitsPerStep;
            const int step = int(position / unitsPerStep);
            self->reportProgress(pass == 1 ? step : steps + 2 * step, total, filesizeMb);
        }
    };
    const qint64 steps = fileSize / kProgressBytes + 1;
    Progress progress{this, fileSize >= kProgressBytes, kProgressBytes / W, int(steps), int(3 * steps),
                      int(fileSize / kMiB)};
    if (progress.active)
        startProgress();

    const qint64 chunkBytes = std::min(fileSize, std::max<qint64>(4, chunkSize / 4 * 4));
    std::unique_ptr<char[]> buffer;
    try {
        buffer.reset(new char[std::size_t(chunkBytes)]);
    } catch (const std::bad_alloc&) {
        return fail(LoadOutcome::Failed, QStringLiteral("Not enough memory to read the file."));
    }

    const Units<W> units = makeScanUnits<W>(specialUnits(), Delim, parsingStandard);

    qint64 markUnits = 0;
    // One pass over the file: the byte-order mark is looked for on the first pass and skipped
    // on both. endUnits receives where the pass ended, in units.
    auto scanPass = [&](auto& handler, bool firstPass, qint64* endUnits) {
        Scanner<W, Delim> scanner;
        scanner.setUnits(units);
        if (!file->seek(0))
            return PassEnd::ReadError;
        char lastUnit[4] = {};
        bool haveLast = false;
        bool firstChunk = true;
        qint64 bytePos = 0;
        while (bytePos < fileSize) {
            const qint64 want = std::min(chunkBytes, fileSize - bytePos);
            const qint64 got = readonly_scan::readFully(file.get(), buffer.get(), want);
            if (got < 0)
                return PassEnd::ReadError;
            const qint64 count = got / W;
            if (count == 0)
                break; // the file got shorter: it ends here
            qint64 start = 0;
            if (firstChunk) {
                if (firstPass)
                    markUnits = detectByteOrderMark(buffer.get(), std::size_t(got)) / W;
                start = std::min(markUnits, count);
                firstChunk = false;
            }
            const qint64 base = bytePos / W;
            if (!scanner.run(buffer.get() + start * W, std::size_t(count - start), base + start, handler)) {
                *endUnits = base + start + qint64(scanner.stopIndex);
                return PassEnd::Stopped;
            }
            if (count > start) {
                std::memcpy(lastUnit, buffer.get() + (count - 1) * W, W);
                haveLast = true;
            }
            bytePos += got;
            if (got < want)
                break;
        }
        *endUnits = bytePos / W;
        scanner.finish(haveLast ? lastUnit : nullptr, *endUnits, handler);
        return PassEnd::Done;
    };

    // Pass 1: count records and the largest number of fields.
    struct CountHandler {
        ReadOnlyDataContainer* self;
        Progress* progress;
        qint64 rowLimit;
        qint64 recordIndex = -1;
        qint64 fieldIndex = -1;
        qint64 maxFields = 0;
        Stop stop = Stop::None;
        bool recordStart(qint64 pos, qint64)
        {
            maxFields = std::max(maxFields, fieldIndex + 1);
            return beginRecord(*this, pos, rowLimit);
        }
        void fieldStart(qint64) { ++fieldIndex; }
        bool fieldEnd(qint64, bool) { return true; }
    };
    CountHandler counter{this, &progress, qint64(rowLimit)};
    qint64 pass1End = 0;
    const PassEnd end1 = scanPass(counter, true, &pass1End);
    if (end1 == PassEnd::ReadError)
        return fail(LoadOutcome::Failed, QStringLiteral("Failed to read '%1': %2").arg(filePath_, file->errorString()));
    if (counter.stop == Stop::Abort)
        return fail(LoadOutcome::Cancelled, QStringLiteral("Loading was cancelled."));
    const qint64 rows = counter.stop == Stop::RowLimit ? std::max<qint64>(0, rowLimit) : counter.recordIndex + 1;
    const qint64 cols = std::max(counter.maxFields, counter.stop == Stop::RowLimit ? 0 : counter.fieldIndex + 1);
    if (cols > INT_MAX)
        return fail(LoadOutcome::Failed, QStringLiteral("The file has more fields in a record than can be shown."));
    numRows = qint32(rows);
    numCols = qint32(cols);
    dataEnd = pass1End;

    // The grid index must fit in memory before it is built.
    const qint64 grid = rows * cols;
    const qint64 expected = (grid + checkpointInterval - 1) / checkpointInterval;
    const qint64 needed = CheckpointOffsets::bytesFor(expected);
    const qint64 available = availableMemory();
    auto tooLarge = [&] {
        return fail(LoadOutcome::Failed,
                    QStringLiteral("Not enough memory to index '%1': the index of %2 rows and %3 columns needs %4 MB.")
                        .arg(filePath_)
                        .arg(rows)
                        .arg(cols)
                        .arg((needed + kMiB - 1) / kMiB));
    };
    if (available >= 0 && needed > available)
        return tooLarge();
    try {
        checkpoints.reserve(expected);
    } catch (const std::exception&) {
        return tooLarge();
    }

    // Pass 2: one checkpoint for every checkpointInterval cells of the grid.
    struct IndexHandler {
        ReadOnlyDataContainer* self;
        Progress* progress;
        qint64 numRows;
        qint64 numCols;
        CheckpointOffsets* index;
        qint64 recordIndex = -1;
        qint64 fieldIndex = -1;
        qint64 toNext = 0; // cells until the next checkpoint cell
        Stop stop = Stop::None;
        bool recordStart(qint64 pos, qint64 recordEnd)
        {
            if (recordIndex >= 0) {
                // Filler cells of the record just ended point at its record end.
                const qint64 filler = numCols - (fieldIndex + 1);
                if (filler < 0) {
                    stop = Stop::Changed;
                    return false;
                }
                if (filler > toNext) {
                    const qint64 count = (filler - 1 - toNext) / checkpointInterval + 1;
                    for (qint64 i = 0; i < count; ++i)
                        index->push(recordEnd);
                }
                toNext = ((toNext - filler) % checkpointInterval + checkpointInterval) % checkpointInterval;
            }
            return beginRecord(*this, pos, numRows);
        }
        void fieldStart(qint64 pos)
        {
            ++fieldIndex;
            if (toNext == 0) {
                index->push(pos);
                toNext = checkpointInterval - 1;
            } else {
                --toNext;
            }
        }
        bool fieldEnd(qint64, bool) { return true; }
    };
    progress.pass = 2;
    progress.next = -1;
    IndexHandler indexer{this, &progress, rows, cols, &checkpoints};
    qint64 pass2End = 0;
    const PassEnd end2 = scanPass(indexer, false, &pass2End);
    buffer.reset();
    if (end2 == PassEnd::ReadError)
        return fail(LoadOutcome::Failed, QStringLiteral("Failed to read '%1': %2").arg(filePath_, file->errorString()));
    if (indexer.stop == Stop::Abort)
        return fail(LoadOutcome::Cancelled, QStringLiteral("Loading was cancelled."));
    // Both passes must have seen the same table.
    const bool sameEnd = end1 == end2 && pass1End == pass2End && counter.stop == indexer.stop
                         && (indexer.stop == Stop::RowLimit
                             || (indexer.recordIndex + 1 == rows && indexer.fieldIndex + 1 <= cols));
    if (!sameEnd)
        return fail(LoadOutcome::Failed,
                    QStringLiteral("The file '%1' changed while it was being indexed.").arg(filePath_));
    return true;
}
