// Writing the in-memory store as a delimited text file.
//
// A large table's records are formatted on several threads, each turning runs of rows into
// bytes of its own; the runs are written in order, through the one writer, as they are done.
#include "data/EditableDataContainer.h"

#include "core/HugePages.h"
#include "core/OrderedWork.h"
#include "core/TableFileWriter.h"
#include "core/WorkThreads.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Records are gathered into blocks of about this size before they are handed to the file.
constexpr std::size_t kWriteBlock = 1 << 20;
// After a reorder, the rows of consecutive records lie anywhere in memory. A save walks them in
// groups of this many rows and asks for what the rows touch in three stages, each a group ahead
// of the next: the rows' entries, then their records' end offsets (the last of which says where
// the record's bytes begin), then those bytes. Each random read thus has a group's formatting
// to arrive in, and a record is asked for by the lines it spans, none more.
constexpr int kGatherRows = 16;
// A save formats on several threads once each has this many rows, in runs of about this many
// bytes (a run is the unit handed out and written).
constexpr std::size_t kLeastRowsPerThread = std::size_t(1) << 15;
constexpr std::size_t kRunBytes = std::size_t(2) << 20;
// A run is formatted into a buffer with room for a run a quarter longer, in whole huge pages:
// fresh memory written in small pages costs a fault per 4 KiB, which took longer than
// formatting the run into it, and a buffer that grows as it fills copies what it holds.
constexpr std::size_t kRunBuffer = kRunBytes + kRunBytes / 4;

} // namespace

const EditableDataContainer::SaveRule& EditableDataContainer::saveRule()
{
    const FileFormat& f = m_format;
    const long long key = ((long long)int(f.encoding) << 32) | ((long long)(int(f.parsingStandard) & 0xFFFF) << 16) |
                          ((long long)static_cast<unsigned char>(f.delimiter) << 8) |
                          (long long)static_cast<unsigned char>(f.saveDelimiter);
    if (!m_saveRule || key != m_saveRuleKey) {
        m_saveRule =
            std::make_unique<SaveRule>(makeSpecialUnits(f.encoding, f.delimiter, f.saveDelimiter), f.parsingStandard);
        m_saveRuleKey = key;
    }
    return *m_saveRule;
}

void EditableDataContainer::RecordBuffer::grow(std::size_t needed, std::size_t used)
{
    const std::size_t bigger = std::max({needed, 2 * capacity, std::size_t(4096)});
    std::unique_ptr<char[]> moved(new char[bigger]);
    if (used)
        std::memcpy(moved.get(), bytes.get(), used);
    bytes = std::move(moved);
    capacity = bigger;
}

void EditableDataContainer::appendRecord(const SaveRule& rule, RecordBuffer& record, CharVec* out, int index,
                                         bool isRow, LineSelection mode, const std::vector<int>* list) const
{
    if (!out)
        return;
    const SpecialUnits& units = rule.units;
    const bool delimited = m_format.saveDelimiter != 0;
    const std::size_t delimiterSize = units.saveDelimiter.size();
    std::size_t length = 0;
    bool bare = false; // no cell of the record needs quoting
    auto put = [&](std::string_view cell) {
        const std::size_t most = delimited ? rule.quoter.maxWritten(cell.size()) + delimiterSize : cell.size();
        if (length + most > record.capacity)
            record.grow(length + most, length);
        char* at = record.bytes.get() + length;
        if (!delimited) {
            if (!cell.empty())
                std::memcpy(at, cell.data(), cell.size());
            length += cell.size();
            return;
        }
        char* end = at + cell.size();
        if (!bare)
            end = rule.quoter.write(at, cell.data(), cell.size());
        else if (!cell.empty())
            std::memcpy(at, cell.data(), cell.size());
        for (std::size_t k = 0; k < delimiterSize; ++k)
            *end++ = units.saveDelimiter[k];
        length = std::size_t(end - record.bytes.get());
    };

    if (isRow) {
        const PhysicalRow* physical = physicalRowPtr(index);
        auto cellOf = [&](int col) -> std::string_view {
            if (!physical)
                return {};
            const int c = mappedCol(col);
            return c >= 0 && std::size_t(c) < physical->size() ? physical->cell(std::size_t(c)) : std::string_view();
        };
        // Without trailing delimiters a row ends at its last cell with content.
        const int end = m_format.saveWithTrailingDelimiters ? m_colCount : lastContentCol(physical) + 1;
        if (mode == LineSelection::Listed) {
            if (list)
                for (int col : *list)
                    put(cellOf(col));
        } else if (mode == LineSelection::AllButListed || mode == LineSelection::All) {
            const std::vector<int>* skipped = mode == LineSelection::AllButListed ? list : nullptr;
            if (physical && (!skipped || skipped->empty())) {
                // The whole row: its cells are gathered in one reading of a packed record, whose
                // bytes are looked at once for those that need quoting.
                if (delimited && physical->isPacked() && rule.quoter.testsBytes()) {
                    const std::string_view bytes = physical->packedCellBytes();
                    bare = !rule.quoter.anyMarkedByte(bytes.data(), bytes.size());
                    // No cell to quote, the columns in the order stored: the record's bytes with
                    // a delimiter after each cell.
                    if (bare && delimiterSize == 1 && columnsInStoredOrder(end)) {
                        char* to = out->roomAtEnd(bytes.size() + std::size_t(end) + PhysicalRow::kJoinSlack);
                        const char* stop = physical->joinPackedCells(std::size_t(end), units.saveDelimiter[0], to);
                        out->appended(std::size_t(stop - to));
                        appendRecordEnd(out, m_format.lineEnding, units);
                        return;
                    }
                }
                record.cells.resize(std::size_t(end));
                physical->cellViews(std::size_t(end), [this](std::size_t col) { return mappedCol(int(col)); },
                                    record.cells.data());
                for (const std::string_view cell : record.cells)
                    put(cell);
            } else {
                std::size_t k = 0;
                for (int col = 0; col < end; ++col) {
                    if (skipped) {
                        while (k < skipped->size() && (*skipped)[k] < col)
                            ++k;
                        if (k < skipped->size() && (*skipped)[k] == col)
                            continue;
                    }
                    put(cellOf(col));
                }
            }
        }
    } else {
        if (mode == LineSelection::Listed) {
            if (list)
                for (int row : *list)
                    put(cellAt(row, index));
        } else if (mode == LineSelection::AllButListed || mode == LineSelection::All) {
            const std::vector<int>* skipped = mode == LineSelection::AllButListed ? list : nullptr;
            std::size_t k = 0;
            for (int row = 0; row < m_rowCount; ++row) {
                if (skipped) {
                    while (k < skipped->size() && (*skipped)[k] < row)
                        ++k;
                    if (k < skipped->size() && (*skipped)[k] == row)
                        continue;
                }
                put(cellAt(row, index));
            }
        }
    }
    if (delimited && length > 0)
        length -= delimiterSize; // the last cell's delimiter
    out->append(record.bytes.get(), length);
    // Column records end like row records, so a transposed save keeps the chosen line ending.
    appendRecordEnd(out, m_format.lineEnding, units);
}

void EditableDataContainer::rowToBytes(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols)
{
    if (bytesPerCodeUnit > 1) {
        rowToBytesWide(out, row, mode, cols);
        return;
    }
    appendRecord(saveRule(), m_recordBuffer, out, row, true, mode, cols);
}

void EditableDataContainer::rowToBytesWide(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols)
{
    appendRecord(saveRule(), m_recordBuffer, out, row, true, mode, cols);
}

void EditableDataContainer::colToBytes(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows)
{
    if (bytesPerCodeUnit > 1) {
        colToBytesWide(out, col, mode, rows);
        return;
    }
    appendRecord(saveRule(), m_recordBuffer, out, col, false, mode, rows);
}

void EditableDataContainer::colToBytesWide(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows)
{
    appendRecord(saveRule(), m_recordBuffer, out, col, false, mode, rows);
}

bool EditableDataContainer::save(bool via_backup, bool transposed, const std::vector<int>* skip_rows,
                                 const std::vector<int>* skip_cols)
{
    return saveTo(filePath_, via_backup, transposed, skip_rows, skip_cols);
}

void EditableDataContainer::prefetchRowEntry(int row) const
{
    if (row < m_rowCount) {
        const int p = mappedRow(row);
        if (p >= 0 && std::size_t(p) < m_rows.size())
            __builtin_prefetch(&m_rows[std::size_t(p)]);
    }
}

void EditableDataContainer::prefetchRows(int from, int to, int stage) const
{
    constexpr std::uintptr_t kLine = 64, kMostLines = 4;
    to = std::min(to, m_rowCount);
    for (int row = from; row < to; ++row) {
        if (stage == 0) {
            prefetchRowEntry(row);
            continue;
        }
        const PhysicalRow* physical = physicalRowPtr(row);
        if (!physical || physical->size() == 0)
            continue;
        const char* ends = physical->packedEnds();
        if (!ends) {
            if (stage == 1)
                __builtin_prefetch(&physical->cellsArray()[0]);
            continue;
        }
        // A long record is asked for by its first lines only: the rest is read in order, which
        // the processor's own prefetcher follows.
        const char* first = stage == 1 ? ends : physical->packedBytes();
        const char* last = stage == 1 ? physical->packedEndsEnd() : ends;
        const auto begin = reinterpret_cast<std::uintptr_t>(first) & ~(kLine - 1);
        const auto end = std::min(reinterpret_cast<std::uintptr_t>(last), begin + kMostLines * kLine);
        for (std::uintptr_t line = begin; line < end; line += kLine)
            __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

void EditableDataContainer::prefetchAhead(int row, int first, int last) const
{
    constexpr int g = kGatherRows;
    if ((row - first) % g)
        return;
    if (row == first) {
        // The walk begins: the first groups are asked for at once.
        prefetchRows(row, std::min(last, row + 3 * g), 0);
        prefetchRows(row, std::min(last, row + 2 * g), 1);
        prefetchRows(row, std::min(last, row + g), 2);
    }
    prefetchRows(row + 3 * g, std::min(last, row + 4 * g), 0);
    prefetchRows(row + 2 * g, std::min(last, row + 3 * g), 1);
    prefetchRows(row + g, std::min(last, row + 2 * g), 2);
}

bool EditableDataContainer::rowsInStoredOrder(int first, int last) const
{
    const int base = mappedRow(first);
    for (int row = first + 1; row < last; ++row)
        if (mappedRow(row) != base + (row - first))
            return false;
    return true;
}

void EditableDataContainer::prefetchRowCells(int row) const
{
    if (row >= m_rowCount)
        return;
    const PhysicalRow* physical = physicalRowPtr(row);
    if (!physical || physical->size() == 0)
        return;
    if (const char* ends = physical->packedEnds()) {
        // The bytes lie before the end offsets; short rows span two or three cache lines.
        __builtin_prefetch(ends - 128);
        __builtin_prefetch(ends - 64);
        __builtin_prefetch(ends);
        __builtin_prefetch(ends + 2 * physical->size() - 1);
    } else {
        __builtin_prefetch(&physical->cellsArray()[0]);
    }
}

void EditableDataContainer::appendRowRecords(const SaveRule& rule, RecordBuffer& record, CharVec& out, int first,
                                             int last, const std::vector<int>* skipRows,
                                             const std::vector<int>* skipCols) const
{
    auto skip = skipRows ? std::lower_bound(skipRows->begin(), skipRows->end(), first) : std::vector<int>::const_iterator();
    const bool askAhead = !rowsInStoredOrder(first, last);
    for (int row = first; row < last; ++row) {
        if (askAhead)
            prefetchAhead(row, first, last);
        if (skipRows) {
            while (skip != skipRows->end() && *skip < row)
                ++skip;
            if (skip != skipRows->end() && *skip == row)
                continue;
        }
        appendRecord(rule, record, &out, row, true, LineSelection::AllButListed, skipCols);
    }
}

EditableDataContainer::SaveSplit EditableDataContainer::saveSplit() const
{
    SaveSplit split;
    const auto rows = std::size_t(std::max(m_rowCount, 0));
    split.threads = workThreadCount(rows, kLeastRowsPerThread);
    if (split.threads <= 1)
        return split;
    // The mean record of a sample of rows sizes the runs.
    constexpr int kSample = 256;
    std::size_t bytes = 0;
    for (int k = 0; k < kSample; ++k) {
        const PhysicalRow* physical = physicalRowPtr(int(rows * std::size_t(k) / kSample));
        for (std::size_t c = 0; physical && c < physical->size(); ++c)
            bytes += physical->cell(c).size() + 1;
        bytes += std::size_t(m_colCount) + 2;
    }
    split.runRows = int(std::clamp<std::size_t>(kRunBytes * kSample / std::max<std::size_t>(bytes, 1), 64, 1 << 16));
    return split;
}

bool EditableDataContainer::writeRowsOnThreads(TableFileWriter& writer, CharVec& first, const SaveSplit& split,
                                               const std::vector<int>* skipRows, const std::vector<int>* skipCols)
{
    if (!first.empty() && !writer.write(first.data(), qint64(first.size())))
        return false;
    const SaveRule& rule = saveRule();
    const int rows = m_rowCount;
    const int runRows = std::max(split.runRows, 1);
    const int runs = (rows + runRows - 1) / runRows;
    // Written runs give their buffers back for the runs still to come.
    SpareBuffers<CharVec> spare;
    const auto format = [&](int run) {
        CharVec bytes = spare.take();
        if (bytes.capacity() < kRunBuffer) {
            bytes.reserve(hugePageFriendlySize(kRunBuffer));
            adviseHugePagesOfBuffer(bytes.data(), bytes.capacity());
        }
        RecordBuffer record;
        const int from = run * runRows;
        appendRowRecords(rule, record, bytes, from, std::min(rows, from + runRows), skipRows, skipCols);
        return bytes;
    };
    bool ok = true;
    const auto write = [&](int run, std::optional<CharVec>& bytes, std::exception_ptr failure) {
        if (failure)
            std::rethrow_exception(failure);
        if (!bytes)
            bytes.emplace(format(run));
        if (!bytes->empty())
            ok = writer.write(bytes->data(), qint64(bytes->size()));
        bytes->clear();
        spare.give(std::move(*bytes));
        return ok;
    };
    try {
        runOrdered<CharVec>(runs, split.threads, 2 * split.threads, format, write, [] { return true; });
    } catch (const std::bad_alloc&) {
        return false;
    }
    return ok;
}

bool EditableDataContainer::writeTable(TableFileWriter& writer, bool transposed, const std::vector<int>* skip_rows,
                                       const std::vector<int>* skip_cols)
{
    CharVec block;
    block.reserve(kWriteBlock + (kWriteBlock >> 2));
    beginSave(writer, block);
    if (!transposed) {
        const SaveSplit split = saveSplit();
        if (split.threads > 1)
            return writeRowsOnThreads(writer, block, split, skip_rows, skip_cols);
    }

    bool ok = true;
    auto writeRecord = [&](int index) {
        if (transposed)
            colToBytes(&block, index, LineSelection::AllButListed, skip_rows);
        else
            rowToBytes(&block, index, LineSelection::AllButListed, skip_cols);
        if (block.size() >= kWriteBlock) {
            ok = writer.write(block.data(), qint64(block.size()));
            block.clear();
        }
    };
    const std::vector<int>* skipped = transposed ? skip_cols : skip_rows;
    const int count = transposed ? m_colCount : m_rowCount;
    std::size_t k = 0;
    const bool askAhead = !transposed && !rowsInStoredOrder(0, count);
    for (int index = 0; index < count && ok; ++index) {
        if (askAhead)
            prefetchAhead(index, 0, count);
        if (skipped) {
            while (k < skipped->size() && (*skipped)[k] < index)
                ++k;
            if (k < skipped->size() && (*skipped)[k] == index)
                continue;
        }
        writeRecord(index);
    }
    if (ok && !block.empty())
        ok = writer.write(block.data(), qint64(block.size()));
    return ok;
}
