// On-demand reading of the read-only store: cells, rows and columns are re-read from the file
// between the checkpoints that surround them.

#include "data/ReadOnlyDataContainer.h"

#include "data/RecordScanner.h"

#include "core/TableFileWriter.h"

#include <algorithm>

namespace {

// Requests whose stretches lie closer than this are read and parsed as one window, which
// costs less than another seek and read. Windows stay small so that one reused buffer serves
// them all (fresh memory is expensive to touch); a single longer span is still read whole.
constexpr qint64 kGapBytes = 4 * 1024;
constexpr qint64 kWindowBytes = qint64(1) << 20;
// Bytes of records collected before they are written.
constexpr std::size_t kFlushBytes = std::size_t(1) << 20;

// Looks at a single raw byte, so callers ask only when code units are 1 byte wide; in wider text a
// byte such as 0x0A may be half of another character.
bool isRecordEndByte(char c) { return c == '\r' || c == '\n' || c == '\x1E'; }

// Parses a span that begins at the field (startRow, startCol) and hands each requested field
// to sink(request index, bytes, size, quoted). Requests must come in file order.
template <int W, bool Delim, class Sink>
void scanSpan(const char* span, qint64 units, const record_scan::Units<W>& u, int startRow, int startCol,
              const CellRequest* requests, std::size_t count, Sink& sink)
{
    using namespace record_scan;
    // An empty span must stop here, because finish() below is given the address of the last unit,
    // at units - 1.
    if (units <= 0 || count == 0)
        return;
    // Follows the scanner's events and keeps the file position (row, col) of the current field in
    // step with the next unanswered request. Both only move forward, which is why requests must be
    // in file order, and each field answers at most one request.
    struct Handler {
        const char* span;
        const CellRequest* req;
        std::size_t count;
        Sink* sink;
        qint64 row;
        qint64 col;
        std::size_t next = 0;
        bool capturing = false;
        qint64 start = 0;
        bool recordStart(qint64, qint64)
        {
            // Requests left in the record just ended lie in its filler cells: they stay empty.
            ++row;
            col = -1;
            while (next < count && req[next].row < row)
                ++next;
            // Returning false ends the scan as soon as no request is left, so the rest of the span
            // is not parsed.
            return next < count;
        }
        void fieldStart(qint64 pos)
        {
            ++col;
            // Drops requests that the scan has already passed, so that one unmatched request
            // cannot block those after it. With requests (3,2) and (3,5), arriving at column 3
            // without having served the first moves on to the second.
            while (next < count && (req[next].row < row || (req[next].row == row && req[next].col < col)))
                ++next;
            capturing = next < count && req[next].row == row && req[next].col == col;
            start = pos;
        }
        bool fieldEnd(qint64 end, Quotes quotes)
        {
            // Fields nobody asked for still have to be walked through, since their terminators are
            // what advances col and row.
            if (!capturing)
                return true;
            (*sink)(next, span + start * W, std::size_t(end - start) * W, isQuoted(quotes));
            capturing = false;
            ++next;
            return next < count;
        }
    };
    // The column starts one before startCol because fieldStart increments it first: for a span
    // starting at (3,2) it is 1, and the first event makes it 2. The row needs no such offset, as
    // the first field raises no recordStart.
    Handler handler{span, requests, count, &sink, startRow, qint64(startCol) - 1};
    Scanner<W, Delim> scanner;
    scanner.setUnits(u);
    // The span may begin in the middle of a record. Starting in RecordStart would raise
    // recordStart at once, moving the row one too far and resetting the column.
    scanner.state = State::FieldStart;
    // When run() gets through the whole span, a field may still be open because the data ends
    // without a terminator; finish() delivers it. After an early stop there is nothing left to
    // deliver. Base 0 keeps positions relative to the span, as fieldEnd needs for its byte
    // offsets.
    if (scanner.run(span, std::size_t(units), 0, handler))
        scanner.finish(span + (units - 1) * W, units, handler);
}

template <int W, class Sink>
void parseSpanOfWidth(bool hasDelimiter, const SpecialUnits& su, int standard, const char* span, qint64 units,
                      int startRow, int startCol, const CellRequest* requests, std::size_t count, Sink& sink)
{
    using record_scan::makeScanUnits;
    if (hasDelimiter)
        scanSpan<W, true>(span, units, makeScanUnits<W>(su, true, standard), startRow, startCol, requests, count,
                          sink);
    else
        scanSpan<W, false>(span, units, makeScanUnits<W>(su, false, standard), startRow, startCol, requests, count,
                           sink);
}

// Turns the run-time width and delimiter flag into template arguments once per span, so the
// scanning loop does not test them for every unit. A width other than 4 or 2 is read as 1.
template <class Sink>
void parseSpan(int width, bool hasDelimiter, const SpecialUnits& su, int standard, const char* span, qint64 units,
               int startRow, int startCol, const CellRequest* requests, std::size_t count, Sink& sink)
{
    if (width == 4)
        parseSpanOfWidth<4>(hasDelimiter, su, standard, span, units, startRow, startCol, requests, count, sink);
    else if (width == 2)
        parseSpanOfWidth<2>(hasDelimiter, su, standard, span, units, startRow, startCol, requests, count, sink);
    else
        parseSpanOfWidth<1>(hasDelimiter, su, standard, span, units, startRow, startCol, requests, count, sink);
}

} // namespace

// Builds the list of line indices a caller works through. Listed returns the list as given, with
// its order, repeats and out-of-range entries, so callers check each index themselves; a null list
// selects nothing there and excludes nothing under AllButListed.
std::vector<int> ReadOnlyDataContainer::selectIndices(LineSelection mode, const std::vector<int>* list, int count)
{
    std::vector<int> out;
    switch (mode) {
    case LineSelection::Listed:
        if (list)
            out = *list;
        break;
    case LineSelection::AllButListed: {
        // The list is sorted ascending: walk it in step.
        out.reserve(std::size_t(std::max(0, count)));
        std::size_t k = 0;
        const std::size_t n = list ? list->size() : 0;
        for (int i = 0; i < count; ++i) {
            // Skips entries below i, which also passes over repeats and negative ones. With the
            // list {1, 1, 3} and count 5 the result is 0, 2, 4.
            while (k < n && (*list)[k] < i)
                ++k;
            if (k < n && (*list)[k] == i)
                continue;
            out.push_back(i);
        }
        break;
    }
    case LineSelection::All:
        out.resize(std::size_t(std::max(0, count)));
        for (int i = 0; i < count; ++i)
            out[std::size_t(i)] = i;
        break;
    default:
        break;
    }
    return out;
}

// Translates a displayed row into its row in the file. A row outside the order table comes back
// unchanged, so the result still needs a range check before it is used to compute a grid position.
int ReadOnlyDataContainer::fileRow(int row, bool ignore_order) const
{
    if (!ignore_order && rowOrderActive && row >= 0 && std::size_t(row) < rowOrder.size())
        return rowOrder[std::size_t(row)];
    return row;
}

int ReadOnlyDataContainer::fileCol(int col, bool ignore_order) const
{
    if (!ignore_order && colOrderActive && col >= 0 && std::size_t(col) < colOrder.size())
        return colOrder[std::size_t(col)];
    return col;
}

// The stretch of checkpoint k runs from spanStart(k) to spanStart(k + 1). Falling back to dataEnd
// gives the last stretch its end without a special case.
qint64 ReadOnlyDataContainer::spanStart(qint64 k) const { return k < checkpoints.size() ? checkpoints.at(k) : dataEnd; }

// Reads the units [from_unit, to_unit) to the front of buffer and returns how many whole units
// arrived, which may be fewer than asked for, or 0 on any failure.
qint64 ReadOnlyDataContainer::readSpan(qint64 from_unit, qint64 to_unit, std::vector<char>* buffer)
{
    if (to_unit <= from_unit || !file || !file->isOpen())
        return 0;
    const qint64 width = bytesPerCodeUnit;
    const qint64 bytes = (to_unit - from_unit) * width;
    try {
        // The buffer only grows, so it may hold bytes of an earlier window past the returned
        // count; callers must go by the count and not by buffer->size().
        if (qint64(buffer->size()) < bytes)
            buffer->resize(std::size_t(bytes));
    } catch (const std::exception&) {
        return 0;
    }
    // Seek and read share the file's one position. Without the lock held over both, another reader
    // could move it in between and this call would return bytes from the wrong place.
    const QMutexLocker lock(&m_readMutex);
    if (!file->seek(from_unit * width))
        return 0;
    const qint64 got = record_scan::readFully(file.get(), buffer->data(), bytes);
    return got > 0 ? got / width : 0;
}

// Reads the wanted cells in as few windows as the limits allow and calls sink(slot, bytes, size,
// quoted) for each one found. Cells that are not found or cannot be read get no call, so callers
// prepare empty results beforehand. The bytes point into a buffer that the next window overwrites,
// so a sink must take what it needs during the call. The vector wanted may be reordered.
template <class Sink>
void ReadOnlyDataContainer::readSlots(std::vector<CellSlot>& wanted, Sink&& sink)
{
    const qint64 count = checkpoints.size();
    if (wanted.empty() || count == 0 || numCols <= 0 || !file || !file->isOpen())
        return;
    auto byGrid = [](const CellSlot& a, const CellSlot& b) { return a.grid < b.grid; };
    // Ascending grid order, row * numCols + col, is file order. The trimming below, the grouping
    // into windows and the scan all depend on it.
    if (!std::is_sorted(wanted.begin(), wanted.end(), byGrid))
        std::sort(wanted.begin(), wanted.end(), byGrid);
    // Cells past the last checkpoint are the filler of the last record: they read as empty.
    std::size_t n = wanted.size();
    while (n > 0 && wanted[n - 1].grid / checkpointInterval >= count)
        --n;

    const SpecialUnits su = specialUnits();
    // Checkpoints count in units, so the byte limits are converted: 4 KiB is 4096 units of 1 byte
    // but 1024 units of 4 bytes.
    const qint64 gapUnits = kGapBytes / bytesPerCodeUnit;
    const qint64 windowUnits = kWindowBytes / bytesPerCodeUnit;
    std::vector<char> buffer;
    std::vector<CellRequest> requests;
    std::vector<std::size_t> firstSlot; // per request, its first slot; duplicates follow it
    std::size_t i = 0;
    while (i < n) {
        const qint64 k0 = wanted[i].grid / checkpointInterval;
        qint64 kEnd = k0 + 1;
        std::size_t j = i + 1;
        while (j < n) {
            const qint64 k = wanted[j].grid / checkpointInterval;
            // A cell in a stretch already covered joins the window at no cost; only a new stretch
            // has to pass the limits. The first stretch is never tested, so one longer than the
            // window limit is still read.
            if (k >= kEnd) {
                // The first test measures the unwanted units between the window's end and stretch
                // k, which is 0 for adjacent stretches; the second measures the whole window if k
                // were added.
                if (spanStart(k) - spanStart(kEnd) > gapUnits || spanStart(k + 1) - spanStart(k0) > windowUnits)
                    break;
                kEnd = k + 1;
            }
            ++j;
        }
        const qint64 units = readSpan(spanStart(k0), spanStart(kEnd), &buffer);
        if (units > 0) {
            requests.clear();
            firstSlot.clear();
            for (std::size_t s = i; s < j; ++s) {
                // A field answers only one request, so equal cells share a request and the result
                // is spread over their slots afterwards.
                if (s > i && wanted[s].grid == wanted[s - 1].grid)
                    continue;
                requests.push_back({int(wanted[s].grid / numCols), int(wanted[s].grid % numCols)});
                firstSlot.push_back(s);
            }
            // A closing entry, so that request r owns the slots from firstSlot[r] up to
            // firstSlot[r + 1]. For grids 7, 7, 9 starting at i = 0, firstSlot becomes 0, 2, 3 and
            // request 0 serves entries 0 and 1.
            firstSlot.push_back(j);
            auto emitCell = [&](std::size_t r, const char* bytes, std::size_t size, bool quoted) {
                if (size > CharVec::maxSize)
                    return;
                for (std::size_t s = firstSlot[r]; s < firstSlot[r + 1]; ++s)
                    sink(wanted[s].slot, bytes, size, quoted);
            };
            // The checkpoint supplies the row and column of the window's first field, from which
            // the scan counts on.
            const CellCheckpoint cp = checkpoint(k0);
            parseSpan(bytesPerCodeUnit, m_format.delimiter != 0, su, m_format.parsingStandard, buffer.data(), units,
                      cp.row, cp.col, requests.data(), requests.size(), emitCell);
        }
        // Reached after a failed read too: the cells of that window stay as they were and the next
        // window is still tried. As j is at least i + 1, the loop always advances.
        i = j;
    }
}

// Stores each cell's text at out[slot], so out must have room for the largest slot in wanted.
void ReadOnlyDataContainer::readTexts(std::vector<CellSlot>& wanted, CharVec* out)
{
    const SpecialUnits su = specialUnits();
    readSlots(wanted, [&](qint64 slot, const char* bytes, std::size_t size, bool quoted) {
        out[slot] = cellText(bytes, size, quoted, su);
    });
}

// Turns the raw bytes of a field into the text shown and saved: enclosing quotes are taken off,
// and in 1-byte text an unquoted field made of a lone CR, LF or RS becomes empty.
CharVec ReadOnlyDataContainer::cellText(const char* bytes, std::size_t size, bool quoted,
                                        const SpecialUnits& units) const
{
    CharVec cell(bytes, size);
    if (quoted)
        stripQuotes(cell, units);
    else if (units.width == 1 && size == 1 && isRecordEndByte(bytes[0]))
        cell.clear();
    return cell;
}

// Takes file coordinates, not displayed ones, and returns the field as it stands in the file,
// quotes included. Outside the table, or when the read fails, the result is empty. Even one cell
// costs a read of its checkpoint's whole stretch.
ExtractedCell ReadOnlyDataContainer::readCell(int row, int col)
{
    ExtractedCell result;
    if (row < 0 || col < 0 || row >= numRows || col >= numCols)
        return result;
    std::vector<CellSlot> wanted{{qint64(row) * numCols + col, 0}};
    readSlots(wanted, [&](qint64, const char* bytes, std::size_t size, bool quoted) {
        result.bytes = CharVec(bytes, size);
        result.quoted = quoted;
    });
    return result;
}

void ReadOnlyDataContainer::readCellBytes(int row, int col, CharVec* out)
{
    if (out)
        *out = readCell(row, col).bytes;
}

// Parses a span the caller already holds, without touching the file. Result i belongs to request
// i, and requests that meet no field stay empty. Requests come in file order and without repeats,
// since each field answers only one.
void ReadOnlyDataContainer::extractCells(const char* span, qint64 span_units, int start_row, int start_col,
                                         const std::vector<CellRequest>& requests,
                                         std::vector<ExtractedCell>* out) const
{
    if (!out)
        return;
    out->assign(requests.size(), ExtractedCell());
    auto sink = [&](std::size_t r, const char* bytes, std::size_t size, bool quoted) {
        (*out)[r].bytes = CharVec(bytes, size);
        (*out)[r].quoted = quoted;
    };
    parseSpan(bytesPerCodeUnit, m_format.delimiter != 0, specialUnits(), m_format.parsingStandard, span, span_units,
              start_row, start_col, requests.data(), requests.size(), sink);
}

CharVec ReadOnlyDataContainer::getCell(int row, int col, bool ignore_order)
{
    if (row >= numRows && col >= numCols)
        return CharVec();
    const int r = fileRow(row, ignore_order);
    const int c = fileCol(col, ignore_order);
    if (bytesPerCodeUnit > 1)
        return getCellWide(r, c);
    const ExtractedCell cell = readCell(r, c);
    return cellText(cell.bytes.data(), cell.bytes.size(), cell.quoted, specialUnits());
}

CharVec ReadOnlyDataContainer::getCellWide(int row, int col)
{
    const ExtractedCell cell = readCell(row, col);
    return cellText(cell.bytes.data(), cell.bytes.size(), cell.quoted, specialUnits());
}

bool ReadOnlyDataContainer::hasContent(int row, int col, bool ignore_order)
{
    if (row >= numRows && col >= numCols)
        return false;
    // The raw bytes decide: a field of two quotes has content although it reads as empty.
    const ExtractedCell cell = readCell(fileRow(row, ignore_order), fileCol(col, ignore_order));
    if (cell.bytes.empty())
        return false;
    return !(bytesPerCodeUnit == 1 && cell.bytes.size() == 1 && isRecordEndByte(cell.bytes[0]));
}

void ReadOnlyDataContainer::getRowData(std::vector<CharVec>* out, int row, bool ignore_order, LineSelection mode,
                                       const std::vector<int>* cols)
{
    if (!out || row < 0 || row >= numRows)
        return;
    // Columns are taken in file order; only the row is permuted.
    const int r = fileRow(row, ignore_order);
    const std::vector<int> selected = selectIndices(mode, cols, numCols);
    // Sized before anything is read, so that entry i always belongs to selected[i]; an index out
    // of range or a cell that cannot be read leaves its place empty instead of shifting the
    // others.
    out->assign(selected.size(), CharVec());
    if (r < 0 || r >= numRows)
        return;
    std::vector<CellSlot> wanted;
    wanted.reserve(selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const int c = selected[i];
        if (c >= 0 && c < numCols)
            wanted.push_back({qint64(r) * numCols + c, qint64(i)});
    }
    readTexts(wanted, out->data());
}

// Unlike getRowData, this applies the display order to both directions: the column and every
// selected row are mapped to the file.
void ReadOnlyDataContainer::getColData(std::vector<CharVec>* out, int col, bool ignore_order, LineSelection mode,
                                       const std::vector<int>* rows)
{
    if (!out || col >= numCols)
        return;
    const std::vector<int> selected = selectIndices(mode, rows, numRows);
    out->assign(selected.size(), CharVec());
    const int c = fileCol(col, ignore_order);
    if (c < 0 || c >= numCols)
        return;
    // Each cell as getCell reads it, but all of them gathered in file order and read in
    // large windows instead of one seek per cell.
    std::vector<CellSlot> wanted;
    wanted.reserve(selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i) {
        // Mapped rows may jump about in the file. The slot i remembers where each cell belongs, so
        // readSlots can sort by file position while the output keeps the selected order.
        const int r = fileRow(selected[i], ignore_order);
        if (r >= 0 && r < numRows)
            wanted.push_back({qint64(r) * numCols + c, qint64(i)});
    }
    readTexts(wanted, out->data());
}

// Appends one record to out, quoting cells where needed, and ends it with the line ending. With a
// writer, out is emptied into it whenever it grows large, so a record need not fit in memory as a
// whole; what remains in out afterwards is for the caller to write. Returns false when a write
// fails.
bool ReadOnlyDataContainer::appendRecord(CharVec* out, const CharVec* cells, std::size_t count,
                                         const SpecialUnits& units, TableFileWriter* writer) const
{
    // Most 1-byte cells hold none of the units that quoting looks for; those are written as
    // they are without the unit-by-unit test (only "All Quotes" quotes such a cell).
    const bool plainPossible = units.width == 1 && m_format.parsingStandard != ParsingStandard::ALL_QUOTES;
    const char sd = m_format.saveDelimiter;
    auto plain = [sd](const CharVec& cell) {
        for (const char c : cell) {
            if (c == sd || c == '"' || c == '\r' || c == '\n' || c == '\x1E')
                return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const CharVec& cell = cells[i];
        // Without a save delimiter there are no fields to separate, so the cells are joined as
        // they are, with no quoting.
        if (m_format.saveDelimiter == 0) {
            out->append(cell);
            continue;
        }
        if (i > 0)
            out->append(units.saveDelimiter);
        if (plainPossible && plain(cell))
            out->append(cell);
        else
            appendCellForSave(out, cell.data(), cell.size(), units, m_format.parsingStandard);
        // Tested after each cell rather than after each record, so out exceeds the limit by little
        // more than the last cell even in a very long record.
        if (writer && out->size() >= kFlushBytes) {
            const bool ok = writer->write(out->data(), qint64(out->size()));
            out->clear();
            if (!ok)
                return false;
        }
    }
    appendRecordEnd(out, m_format.lineEnding, units);
    return true;
}

// Appends to out without clearing it, so several records can be collected in one buffer.
void ReadOnlyDataContainer::writeRowRecord(CharVec* out, int row, bool ignore_order, LineSelection mode,
                                           const std::vector<int>* cols)
{
    if (!out)
        return;
    std::vector<CharVec> cells;
    getRowData(&cells, row, ignore_order, mode, cols);
    appendRecord(out, cells.data(), cells.size(), specialUnits());
}

void ReadOnlyDataContainer::writeColRecord(CharVec* out, int col, bool ignore_order, LineSelection mode,
                                           const std::vector<int>* rows)
{
    if (!out)
        return;
    std::vector<CharVec> cells;
    getColData(&cells, col, ignore_order, mode, rows);
    appendRecord(out, cells.data(), cells.size(), specialUnits());
}

// Writes the row at its displayed position, as the order is not ignored.
void ReadOnlyDataContainer::rowToBytes(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols)
{
    writeRowRecord(out, row, false, mode, cols);
}

void ReadOnlyDataContainer::colToBytes(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows)
{
    writeColRecord(out, col, false, mode, rows);
}

// The wide serialisers are not used: rowToBytes and colToBytes write every unit width.
void ReadOnlyDataContainer::rowToBytesWide(CharVec*, int, LineSelection, const std::vector<int>*) {}
void ReadOnlyDataContainer::colToBytesWide(CharVec*, int, LineSelection, const std::vector<int>*) {}
