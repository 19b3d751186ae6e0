#pragma once

// Reading one file on several threads: the file is cut into chunks, each parsed on its own,
// and the results are taken in file order.
//
// A chunk's records are those that start inside it. Where a record starts depends on the
// quoting before it, which a thread reading from the middle of the file does not know: a
// chunk's parse begins at the record start that a reading outside quotes finds there (a
// guess), and runs to the first record start at or after the chunk's end. The results are
// taken in order; where the true parse before a chunk ended is where the chunk's guess began,
// the chunk is right as it is (the machine is in the same state there), else it is parsed
// again from that point. Only chunks that begin inside a quoted record end or a multi-line
// cell pay for a second parse.

#include "core/OrderedWork.h"
#include "data/RecordScanner.h"

#include <QtGlobal>

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

namespace record_scan {

// One parse of a chunk.
struct ChunkTask {
    int index = 0;
    qint64 start = kNoRecordStart; // a known record start; kNoRecordStart: guess one from begin
    qint64 begin = 0;              // the chunk's first position (units)
    qint64 end = kNoRecordStart;   // records that start before this belong to the chunk
    qint64 giveUp = kNoRecordStart; // a guessed parse stops reading here, its guess unconfirmed
    qint64 rowLimit = kNoRecordStart; // the records the parse may admit
};

// Where a parse began and ended, as every chunk result reports it.
struct ChunkSpan {
    qint64 start = kNoRecordStart; // the record start it began at
    qint64 next = kNoRecordStart;  // the first record start at or after the chunk's end
    bool gaveUp = false;           // stopped at giveUp: neither start nor next is known
};

// Where the parse of a chunk begins: the task's known start, or else the record start guessed
// from the chunk's beginning (kNoRecordStart when none is found before the task gives up);
// -1 on a read error. buffer holds `bytes` bytes (a multiple of W).
template <int W>
qint64 chunkStart(QIODevice& device, const ChunkTask& task, const Units<W>& units, char* buffer, qint64 bytes)
{
    if (task.start != kNoRecordStart)
        return task.start;
    // A record end is mostly near: the guess reads small windows, not the parse's large ones.
    constexpr qint64 kGuessBytes = 64 * 1024;
    return findRecordStart<W>(&device, task.begin, task.giveUp, units, buffer, std::min(bytes, kGuessBytes));
}

// Runs h over a chunk's records from `start` (a record start, before the chunk's end): the
// device is read from there in the windows of plan, up to plan.limit (the input's end, in
// bytes) or the point where the task gives up. h stops itself at the first record start at or
// after task.end and keeps that position in h.next. span tells where the parse began and
// ended; endUnits gets the position where reading ended.
template <int W, bool Delim, class H>
ScanEnd scanChunk(QIODevice& device, const ChunkTask& task, qint64 start, ReadPlan plan, const Units<W>& units,
                  char* buffer, H& h, ChunkSpan& span, qint64* endUnits)
{
    span.start = start;
    if (!device.seek(start * W))
        return ScanEnd::ReadError;
    const qint64 inputEnd = plan.limit;
    const qint64 readEnd = task.giveUp == kNoRecordStart ? inputEnd : std::min(inputEnd, task.giveUp * W);
    plan.origin = start;
    plan.limit = readEnd - start * W;
    plan.firstBytes = plan.bytes;
    const ScanEnd end = scanDevice<W, Delim>(&device, buffer, plan, units, [](const char*, qint64) { return qint64(0); },
                                             h, endUnits);
    if (end == ScanEnd::Stopped)
        span.next = h.next;
    else if (end == ScanEnd::Done && readEnd < inputEnd && *endUnits * W >= readEnd)
        span.gaveUp = true; // read up to the give-up point without reaching the chunk's end
    return end;
}

// How many chunks past the one taken next scanInChunks parses at most: two more than the
// threads keep every thread busy while the chunk taken next is joined.
inline int chunksAhead(int threads) { return threads + 2; }

// Parses the chunks [bounds[k], bounds[k + 1]) with parse(ChunkTask) -> Result (which has a
// ChunkSpan `span`) on up to `threads` threads, and hands every record-true result to
// accept(Result&, const ChunkTask&) in file order until it returns false. The first chunk
// begins at bounds[0], a record start. poll() runs on this thread about every 10 ms while it
// waits; false stops the scan. A chunk that lies wholly inside a record of an earlier one is
// dropped; one whose first parse failed is parsed again here, where a second failure is
// thrown on.
template <class Result, class Parse, class Accept, class Poll>
void scanInChunks(const std::vector<qint64>& bounds, int threads, const Parse& parse, const Accept& accept,
                  const Poll& poll)
{
    const int chunks = int(bounds.size()) - 1;
    const auto taskOf = [&](int k) {
        ChunkTask task;
        task.index = k;
        task.begin = bounds[std::size_t(k)];
        task.end = bounds[std::size_t(k) + 1];
        if (k == 0) {
            task.start = task.begin;
        } else if (task.end != kNoRecordStart) {
            // A guess that a record runs a whole chunk past the end is given up on.
            task.giveUp = task.end + (task.end - task.begin);
        }
        return task;
    };
    qint64 at = bounds.empty() ? kNoRecordStart : bounds[0]; // the next record start of the true parse
    const auto take = [&](int k, std::optional<Result>& result, std::exception_ptr failure) {
        ChunkTask task = taskOf(k);
        if (at >= task.end)
            return true; // inside a record of an earlier chunk, or past the input's end
        const bool guessed = k > 0 && (failure || !result || result->span.gaveUp || result->span.start != at);
        if (guessed || !result) {
            // Wrong, failed or not parsed yet: parsed again here, from the start known now.
            task.start = at;
            task.giveUp = kNoRecordStart;
            result.emplace(parse(task));
        }
        const qint64 next = result->span.next;
        if (!accept(*result, task))
            return false;
        at = next;
        return true;
    };
    // Parsed chunks wait for their turn, holding their rows.
    runOrdered<Result>(chunks, threads, chunksAhead(threads), [&](int k) { return parse(taskOf(k)); }, take, poll);
}

} // namespace record_scan
