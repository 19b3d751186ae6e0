// Reading a delimited text file into the in-memory store: the driver of the load. It opens
// the file, reads it in one parse on the loading thread or in chunks on several threads, each
// parse run by the record scanner (RecordScanner.h) with the row builder of LoadRowBuilder.h
// as its handler, and hands the rows and their blocks to the store.
//
// A large file is read on several threads: each parses chunks of it into rows and blocks of
// its own with the same handler (see ChunkedScan.h), sharing memory that earlier parses used
// (LoadChunkMemory.h), and the chunks' rows join the store in file order. Their cells stay where
// the parse wrote them, but for a chunk's last block, whose used bytes are packed with those of
// other chunks.
#include "data/EditableDataContainer.h"

#include "core/SharedFileDevice.h"
#include "core/WorkThreads.h"
#include "data/ChunkedScan.h"
#include "data/LoadChunkMemory.h"
#include "data/LoadRowBuilder.h"
#include "data/RecordScanner.h"

#include <QFileDevice>
#include <QIODevice>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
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
// A chunk's row list gets room for records of this many bytes before its first row: most files
// have longer ones, so the list starts in huge pages and rarely moves.
constexpr qint64 kShortRecordBytes = 16;
// The most bytes of one shared block of the chunks' last blocks (see TailArena).
constexpr qint64 kMostTailBlockBytes = 64 * kMiB;

// A read buffer of `bytes` bytes and the slack after them.
std::unique_ptr<char[]> readBuffer(qint64 bytes)
{
    std::unique_ptr<char[]> buffer(new char[std::size_t(bytes) + editable_load::kReadSlack]);
    std::memset(buffer.get() + bytes, 0, editable_load::kReadSlack);
    return buffer;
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

// One chunk's rows and cells, read on a thread of their own.
template <int W>
struct EditableDataContainer::Loader<W>::Chunk {
    record_scan::ChunkSpan span;
    Rows rows;
    Blocks blocks;
    int colCount = 0;
    record_scan::Stop stop = record_scan::Stop::None;
    bool readFailed = false;
    QString readError;
};

// ---------------------------------------------------------------------------------------------
// Reading the file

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
    editable_load::LeasedReadBuffer buffer(memory.readBuffers, plan.bytes, memory.keepsSparesAfter(task.index));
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
    const auto block = qint64(editable_load::kBlockBytes);
    qint64 tailBlock = std::min({chunks * block / 2, 2 * store.m_fileSize + 4096, kMostTailBlockBytes});
    if (tailBlock >= block / 2)
        tailBlock = (tailBlock + block - 1) / block * block;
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
