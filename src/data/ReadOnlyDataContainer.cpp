// Construction, the index and the two-pass indexer of the read-only store.
//
// A large file is indexed on several threads: the first pass counts the records of chunks of
// the file side by side (see ChunkedScan.h) and learns where each chunk's first record starts;
// the second pass indexes the same chunks from those starts, each knowing the number of the
// cell it begins with, and their checkpoints join in file order.

#include "data/ReadOnlyDataContainer.h"

#include "core/OrderedWork.h"
#include "core/SharedFileDevice.h"
#include "core/WorkThreads.h"
#include "data/ChunkedScan.h"
#include "data/RecordScanner.h"

#include <QFile>
#include <QFileDevice>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

using record_scan::RecordGate;
using record_scan::ScanEnd;
using record_scan::Stop;

using record_scan::kMiB;
constexpr qint64 kProgressBytes = 24 * kMiB;
// A file is indexed on several threads when each gets at least this much of it, in about this
// many chunks per thread.
constexpr qint64 kIndexBytesPerThread = 8 * kMiB;
constexpr qint64 kIndexChunksPerThread = 4;
constexpr qint64 kLeastIndexChunk = 4 * kMiB;
constexpr qint64 kMostIndexChunk = 64 * kMiB;

} // namespace

// The passes of the indexer. In a named namespace: the chunked indexer's closures hold them,
// and those have the linkage of the store's member functions.
namespace read_only_index {

using record_scan::RecordGate;
using record_scan::ScanEnd;
using record_scan::Stop;

// Pass 1: counts the records and the largest number of fields.
struct CountPass : record_scan::WholeInput {
    CountPass(const std::atomic<bool>& abort, qint64 rowLimit, LoadProgress& progress)
        : gate(abort, rowLimit, progress)
    {
    }
    bool recordStart(qint64 pos, qint64)
    {
        maxFields = std::max(maxFields, fieldIndex + 1);
        if (pos >= stopAt) {
            next = pos;
            return false;
        }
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
    // A pass over a chunk stops at the first record start at or after stopAt, kept in next.
    qint64 stopAt = record_scan::kNoRecordStart;
    qint64 next = record_scan::kNoRecordStart;
};

// Pass 2: one checkpoint for every checkpointInterval cells of the grid numRows x numCols.
struct IndexPass : record_scan::WholeInput {
    static constexpr qint64 kInterval = ReadOnlyDataContainer::checkpointInterval;

    // firstCell: the number of the grid cell the pass begins with.
    IndexPass(const std::atomic<bool>& abort, qint64 rows, qint64 cols, LoadProgress& progress,
              CheckpointOffsets* offsets, qint64 firstCell = 0)
        : gate(abort, rows, progress)
        , numCols(cols)
        , index(offsets)
        , toNext((kInterval - firstCell % kInterval) % kInterval)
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
        if (pos >= stopAt) {
            next = pos;
            return false;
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
    qint64 stopAt = record_scan::kNoRecordStart; // as in CountPass
    qint64 next = record_scan::kNoRecordStart;
};

// A pass over chunks on threads of their own: counts the units it read for the progress
// display, which the thread taking the chunks in order shows.
template <class Pass>
struct CountedPass : Pass {
    template <class... Args>
    CountedPass(std::atomic<qint64>& scannedUnits, qint64 start, Args&&... args)
        : Pass(std::forward<Args>(args)...)
        , scanned(scannedUnits)
        , last(start)
    {
    }
    void pieceScanned(record_scan::State, qint64 end)
    {
        scanned.fetch_add(end - last, std::memory_order_relaxed);
        last = end;
    }
    std::atomic<qint64>& scanned;
    qint64 last;
};

// What a pass over one chunk found.
struct ChunkPass {
    record_scan::ChunkSpan span;
    ScanEnd end = ScanEnd::Done;
    Stop stop = Stop::None;
    QString error;
    qint64 endUnits = 0;   // where reading ended
    qint64 records = 0;
    qint64 lastFields = 0; // of the record still open where reading ended
};
struct ChunkCount : ChunkPass {
    qint64 maxFields = 0; // of the records ended inside the chunk
    void take(const CountPass& pass) { maxFields = pass.maxFields; }
};
struct ChunkIndex : ChunkPass {
    bool changed = false;
    CheckpointOffsets checkpoints;
    void take(const IndexPass& pass) { changed = pass.changed; }
};

} // namespace read_only_index

using namespace read_only_index;

namespace {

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

namespace read_only_index {

// Both passes of an indexing in chunks: each chunk read through a device of its own on the
// file's descriptor, its results taken in file order on this thread, which also shows the
// progress of the units the chunks scanned.
template <int W, bool Delim>
class ChunkedPasses
{
public:
    ChunkedPasses(AbstractDataContainer& store, int handle, qint64 fileSize, qint64 markUnits, qint64 readBytes,
                  LoadProgress& progress)
        : m_store(store)
        , m_handle(handle)
        , m_fileSize(fileSize)
        , m_markUnits(markUnits)
        , m_sizeUnits(fileSize / W)
        , m_units(record_scan::makeScanUnits<W>(store.specialUnits(), Delim, store.format().parsingStandard))
        , m_progress(progress)
    {
        m_plan.limit = fileSize;
        m_plan.bytes = m_plan.firstBytes = readBytes;
    }

    // Pass 1 over the chunks [bounds[k], bounds[k + 1]): the records of each and where its
    // first one starts. False when a chunk failed to read or the load was cancelled.
    bool count(const std::vector<qint64>& bounds, int threads)
    {
        m_scanned = 0;
        const auto countChunk = [&](const record_scan::ChunkTask& task) {
            ChunkCount chunk;
            scanOne(task, chunk, [&](qint64 start, LoadProgress& silent) {
                return CountedPass<CountPass>(m_scanned, start, m_store.abortLoad, record_scan::kNoRecordStart, silent);
            });
            return chunk;
        };
        const auto take = [&](ChunkCount& chunk, const record_scan::ChunkTask&) {
            if (failedHere(chunk))
                return false;
            rows += chunk.records;
            const bool last = chunk.span.next == record_scan::kNoRecordStart;
            cols = std::max({cols, chunk.maxFields, last ? chunk.lastFields : 0});
            counted.push_back(std::move(chunk));
            return true;
        };
        record_scan::scanInChunks<ChunkCount>(bounds, threads, countChunk, take, [this] { return poll(); });
        return ended();
    }

    // Pass 2 over the chunks pass 1 found, each knowing the number of the cell it begins with:
    // their checkpoints join `checkpoints` in order. False when a chunk failed to read, the
    // load was cancelled or a chunk differs from what pass 1 saw there (*same false).
    bool index(int threads, CheckpointOffsets& checkpoints, bool* same)
    {
        m_scanned = 0;
        std::vector<qint64> firstCells{0};
        for (const ChunkCount& chunk : counted)
            firstCells.push_back(firstCells.back() + chunk.records * cols);
        const auto indexChunk = [&](int k) {
            const ChunkCount& seen = counted[std::size_t(k)];
            record_scan::ChunkTask task;
            task.index = k;
            task.start = task.begin = seen.span.start;
            task.end = seen.span.next;
            ChunkIndex chunk;
            scanOne(task, chunk, [&](qint64 start, LoadProgress& silent) {
                return CountedPass<IndexPass>(m_scanned, start, m_store.abortLoad, record_scan::kNoRecordStart, cols,
                                              silent, &chunk.checkpoints, firstCells[std::size_t(k)]);
            });
            return chunk;
        };
        *same = true;
        const auto take = [&](int k, std::optional<ChunkIndex>& chunk, std::exception_ptr thrown) {
            if (thrown)
                std::rethrow_exception(thrown);
            if (!chunk)
                chunk.emplace(indexChunk(k));
            if (failedHere(*chunk))
                return false;
            *same = matches(*chunk, counted[std::size_t(k)]);
            for (qint64 i = 0; *same && i < chunk->checkpoints.size(); ++i)
                checkpoints.push(chunk->checkpoints.at(i));
            return *same;
        };
        runOrdered<ChunkIndex>(int(counted.size()), threads, 2 * threads + 2, indexChunk, take,
                               [this] { return poll(); });
        return ended() && *same;
    }

    // What pass 1 found: the chunks in order, the records and the most fields in one.
    std::vector<ChunkCount> counted;
    qint64 rows = 0;
    qint64 cols = 0;
    // Why a pass stopped early: the read error, or a cancel.
    QString readError;
    bool cancelled = false;

private:
    // A pass over one chunk from its start (or from the start it guesses); what it found goes
    // to chunk.
    template <class Chunk, class MakePass>
    void scanOne(const record_scan::ChunkTask& task, Chunk& chunk, const MakePass& makePass) const
    {
        using namespace record_scan;
        SharedFileDevice device(m_handle, m_fileSize);
        device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        const std::unique_ptr<char[]> buffer(new char[std::size_t(m_plan.bytes)]);
        const qint64 start = chunkStart<W>(device, task, m_units, buffer.get(), m_plan.bytes);
        chunk.span.start = chunk.span.next = start;
        chunk.span.gaveUp = start == kNoRecordStart;
        if (start < 0)
            chunk.end = ScanEnd::ReadError;
        if (start < 0 || start == kNoRecordStart || start >= task.end) {
            chunk.error = device.errorString();
            return;
        }
        LoadProgress silent(m_store, false, kProgressBytes, W, 1, 0);
        auto pass = makePass(start, silent);
        pass.stopAt = task.end;
        chunk.span = ChunkSpan();
        chunk.end = scanChunk<W, Delim>(device, task, start, m_plan, m_units, buffer.get(), pass, chunk.span,
                                        &chunk.endUnits);
        chunk.error = device.errorString();
        chunk.stop = pass.gate.stop();
        chunk.records = pass.gate.index() + 1;
        chunk.lastFields = pass.fieldIndex + 1;
        chunk.take(pass);
    }

    // Both passes saw the same records in the chunk.
    bool matches(const ChunkIndex& chunk, const ChunkCount& seen) const
    {
        const bool last = seen.span.next == record_scan::kNoRecordStart;
        return !chunk.changed && chunk.records == seen.records && chunk.span.next == seen.span.next
               && chunk.end == seen.end && (!last || (chunk.endUnits == seen.endUnits && chunk.lastFields <= cols));
    }

    bool failedHere(const ChunkPass& chunk)
    {
        if (chunk.end == ScanEnd::ReadError)
            readError = chunk.error;
        else if (chunk.stop == Stop::Abort)
            cancelled = true;
        return chunk.end == ScanEnd::ReadError || chunk.stop == Stop::Abort;
    }

    bool poll()
    {
        if (m_store.abortLoad.load(std::memory_order_relaxed))
            return false;
        m_progress.advanceTo(std::min(m_markUnits + m_scanned.load(std::memory_order_relaxed), m_sizeUnits - 1));
        return true;
    }

    // The pass ran to the file's end: shows its last progress.
    bool ended()
    {
        if (!readError.isNull() || cancelled || m_store.abortLoad.load())
            return false;
        m_progress.advanceTo(m_sizeUnits - 1);
        return true;
    }

    AbstractDataContainer& m_store;
    const int m_handle;
    const qint64 m_fileSize;
    const qint64 m_markUnits;
    const qint64 m_sizeUnits;
    const record_scan::Units<W> m_units;
    record_scan::ReadPlan m_plan;
    LoadProgress& m_progress;
    std::atomic<qint64> m_scanned{0};
};

} // namespace read_only_index

template <int W, bool Delim>
std::optional<bool> ReadOnlyDataContainer::runIndexerInChunks(LoadProgress& progress, int steps, int threads)
{
    using namespace record_scan;
    const int handle = qobject_cast<QFileDevice*>(file.get())->handle();
    // The byte-order mark, as the first read of a whole pass finds it.
    char first[4] = {};
    const qint64 firstBytes = file->seek(0) ? readFully(file.get(), first, std::min<qint64>(4, fileSize)) : -1;
    if (firstBytes < 0)
        return failLoad(*this, LoadOutcome::Failed,
                        QStringLiteral("Failed to read '%1': %2").arg(filePath_, file->errorString()));
    const qint64 markUnits = std::min<qint64>(detectByteOrderMark(first, std::size_t(firstBytes)) / W, firstBytes / W);
    const qint64 chunkBytes = indexChunkBytes > 0 ? indexChunkBytes
                                                  : std::clamp(fileSize / (threads * kIndexChunksPerThread),
                                                               kLeastIndexChunk, kMostIndexChunk);
    std::vector<qint64> bounds;
    for (qint64 b = markUnits; b < fileSize / W; b += std::max<qint64>(1, chunkBytes / W))
        bounds.push_back(b);
    if (bounds.size() < 2)
        return std::nullopt;
    bounds.push_back(kNoRecordStart);

    const qint64 readBytes = std::min(fileSize, std::max<qint64>(4, chunkSize / 4 * 4));
    ChunkedPasses<W, Delim> passes(*this, handle, fileSize, markUnits, readBytes, progress);
    const auto failure = [&]() -> std::optional<bool> {
        if (!passes.readError.isNull())
            return failLoad(*this, LoadOutcome::Failed,
                            QStringLiteral("Failed to read '%1': %2").arg(filePath_, passes.readError));
        return failLoad(*this, LoadOutcome::Cancelled, QStringLiteral("Loading was cancelled."));
    };

    progress.beginPass(0, 1);
    if (!passes.count(bounds, threads))
        return failure();
    if (passes.rows >= rowLimit || passes.counted.empty())
        return std::nullopt; // the whole pass stops at the limit
    if (passes.cols > INT_MAX)
        return failLoad(*this, LoadOutcome::Failed,
                        QStringLiteral("The file has more fields in a record than can be shown."));
    numRows = qint32(passes.rows);
    numCols = qint32(passes.cols);
    dataEnd = passes.counted.back().endUnits;
    if (!reserveIndex(passes.rows, passes.cols))
        return false;

    progress.beginPass(steps, 2);
    bool same = true;
    if (passes.index(threads, checkpoints, &same))
        return true;
    if (!same)
        return failLoad(*this, LoadOutcome::Failed,
                        QStringLiteral("The file '%1' changed while it was being indexed.").arg(filePath_));
    return failure();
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

    // Up to a row limit the file is read only as far as the limit: in one piece.
    const auto* input = qobject_cast<QFileDevice*>(file.get());
    const int threads = rowLimit != INT_MAX || !input || input->handle() < 0 ? 1
                        : indexThreads > 0 ? indexThreads
                                           : workThreadCount(std::size_t(fileSize), std::size_t(kIndexBytesPerThread),
                                                             loadSharedWith);
    if (threads > 1) {
        if (const std::optional<bool> indexed = runIndexerInChunks<W, Delim>(progress, steps, threads))
            return *indexed;
        resetIndex();
    }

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
