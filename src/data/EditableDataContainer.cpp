/*
 * Keeps a table in memory as stored rows reached through a row map and a column map, so that
 * moving, inserting or removing lines changes map entries and leaves cell bytes where they are. A
 * stored row is either a packed record in a shared block or an array of cells of its own. Reads go
 * through the maps to a view of the bytes; setCell tries the record in place, then a new record,
 * then owned cells. Blocks must outlive the packed rows pointing into them, and m_nextPhysicalCol
 * must stay above the stored column numbers in use.
 */
#include "data/EditableDataContainer.h"

#include "core/ShortBytes.h"
#include "core/WorkThreads.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Walks 0..end-1 in the order of a selection mode: 0 the listed indices in list order, 1 every
// index from start except the listed ones (sorted ascending), 2 every index from start.
template <typename F>
void forEachSelected(int start, int end, LineSelection mode, const std::vector<int>* list, F&& f)
{
    // Listed indices are passed on unchecked: start and end play no part, and f has to cope with
    // an index outside the range.
    if (mode == LineSelection::Listed) {
        if (list)
            for (int i : *list)
                f(i);
    } else if (mode == LineSelection::AllButListed) {
        // k does not go back, which is why the list must be ascending: 0 to 4 without {1, 3} gives
        // 0, 2, 4. A listed index before start is stepped over.
        std::size_t k = 0;
        for (int i = std::max(start, 0); i < end; ++i) {
            if (list) {
                while (k < list->size() && (*list)[k] < i)
                    ++k;
                if (k < list->size() && (*list)[k] == i)
                    continue;
            }
            f(i);
        }
    } else if (mode == LineSelection::All) {
        for (int i = std::max(start, 0); i < end; ++i)
            f(i);
    }
}

bool isEmptyList(const std::vector<int>* list) { return !list || list->empty(); }


} // namespace

EditableDataContainer::EditableDataContainer(QObject* parent)
    : AbstractDataContainer(parent)
{
}

EditableDataContainer::~EditableDataContainer()
{
    // Goes through releaseRowsAndBlocks so that neighbouring blocks are unmapped together and not
    // one by one in their destructors.
    releaseRowsAndBlocks();
}

// ---------------------------------------------------------------------------------------------
// Physical rows

namespace {

// Raw memory for n cells with nothing constructed in it: the caller builds the cells, and
// destroyCells later destroys the live ones and frees the memory with the matching operator
// delete.
CharVec* allocateCells(std::size_t n)
{
    return static_cast<CharVec*>(::operator new(n * sizeof(CharVec)));
}

} // namespace

EditableDataContainer::PhysicalRow::PhysicalRow(const std::vector<CharVec>& cells)
{
    if (cells.empty())
        return;
    m_cells = allocateCells(cells.size());
    std::uninitialized_copy(cells.begin(), cells.end(), m_cells);
    m_size = m_capacity = std::uint32_t(cells.size());
}

// Wraps a record already written to a block: ends points at its end offsets, and the cell bytes
// lie before them. The last offset is the length of the bytes, so ends 2, 3, 6 mean three cells in
// 6 bytes. Nothing is copied, so the block must live as long as the row is packed.
EditableDataContainer::PhysicalRow EditableDataContainer::PhysicalRow::packed(const char* ends, std::size_t size,
                                                                              bool wideEnds) noexcept
{
    if (size == 0)
        return PhysicalRow();
    std::size_t total;
    if (wideEnds) {
        std::uint32_t end;
        std::memcpy(&end, ends + (size - 1) * sizeof(end), sizeof(end));
        total = end;
    } else {
        std::uint16_t end;
        std::memcpy(&end, ends + (size - 1) * sizeof(end), sizeof(end));
        total = end;
    }
    return packed(ends, size, wideEnds, total);
}

EditableDataContainer::PhysicalRow::PhysicalRow(const PhysicalRow& other)
{
    if (other.m_size == 0)
        return;
    // A packed record belongs to one row: the copy gets cells of its own.
    m_cells = allocateCells(other.m_size);
    for (std::uint32_t i = 0; i < other.m_size; ++i) {
        const std::string_view bytes = other.cell(i);
        new (m_cells + i) CharVec(bytes.data(), bytes.size());
    }
    m_size = m_capacity = other.m_size;
}

EditableDataContainer::PhysicalRow& EditableDataContainer::PhysicalRow::operator=(const PhysicalRow& other)
{
    if (this != &other) {
        // The copy is finished before this row is touched, so a failed allocation leaves the old
        // cells in place.
        PhysicalRow copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// A packed record stays in its block until the block goes: only owned cells are freed.
void EditableDataContainer::PhysicalRow::destroyCells() noexcept
{
    // Places from m_size up to m_capacity hold no live cell, so they must not be destroyed.
    std::destroy_n(m_cells, m_size);
    ::operator delete(m_cells);
}

// Writes a value of another length into a packed record. The first byte is found from m_record
// less the padded byte count, so the later bytes, the later ends and the place of the ends must
// change together. With cells "ab", "c", "def" (ends 2, 3, 6, stored at byte 8), writing "wxyz" to
// cell 1 makes a total of 9: the ends go to byte 12, "def" moves from 3 to 6, and the ends become
// 2, 6, 9. Without room it returns false and the record is untouched.
template <typename End>
bool EditableDataContainer::PhysicalRow::assignInPlaceAs(std::size_t i, std::string_view value)
{
    const auto endAt = [this](std::size_t k) {
        End end;
        std::memcpy(&end, m_record + k * sizeof(End), sizeof(End));
        return std::size_t(end);
    };
    const std::size_t n = m_size;
    const std::size_t total = endAt(n - 1);
    char* bytes = const_cast<char*>(m_record) - ((total + 3) & ~std::size_t(3));
    const std::size_t start = i ? endAt(i - 1) : 0;
    const std::size_t end = endAt(i);
    const std::size_t newTotal = total - (end - start) + value.size();
    char* ends = const_cast<char*>(m_record);
    char* to = bytes + ((newTotal + 3) & ~std::size_t(3));
    if (value.size() > end - start) {
        // Longer: only within the record's room, and with ends the offsets can still hold.
        const std::size_t room = m_capacity & kRoomMask;
        // room counts from the record's first byte: the example needs 12 + 3 * 2 = 18 bytes with
        // 2-byte ends. Such ends also cannot hold a total above 65535.
        if (newTotal > std::numeric_limits<End>::max() || std::size_t(to - bytes) + n * sizeof(End) > room)
            return false;
        // The offsets move right first, out of the way of the bytes that follow them.
        std::memmove(to, ends, n * sizeof(End));
        // endAt reads through m_record, so from here on it finds the ends at their new place.
        m_record = ends = to;
    }
    // The bytes after the cell move before the value is written, as a longer value would overwrite
    // their start. A cell that ends at the total has none after it.
    if (end != total && end - start != value.size())
        std::memmove(bytes + start + value.size(), bytes + end, total - end);
    if (!value.empty())
        std::memmove(bytes + start, value.data(), value.size());
    if (end - start == value.size())
        return true;
    for (std::size_t k = i; k < n; ++k) {
        const End moved = End(endAt(k) + value.size() - (end - start));
        std::memcpy(ends + k * sizeof(End), &moved, sizeof(End));
    }
    // Shorter: the offsets' own place follows the bytes left (it stays right after them).
    if (to < ends) {
        // This comes after the bytes have moved, because the new place of the ends can lie over
        // bytes that were still needed. Writing "" over "ab" in "ab", "c", "def" leaves 4 bytes
        // with ends 0, 1, 4, which move from byte 8 to byte 4.
        std::memmove(to, ends, n * sizeof(End));
        m_record = to;
    }
    return true;
}

// Finds the bytes of cell i when it is size bytes long, else gives null. With ends 2, 3, 6, cell 2
// starts at 3 and has 3 bytes. As no end changes, the rest of the record needs no work. The caller
// has checked that the row is packed and that i lies inside it.
template <typename End>
[[gnu::always_inline]] inline char* EditableDataContainer::PhysicalRow::sameLengthCellAs(std::size_t i,
                                                                                         std::size_t size)
{
    End end;
    std::memcpy(&end, m_record + i * sizeof(End), sizeof(End));
    End start = 0;
    if (i > 0)
        std::memcpy(&start, m_record + (i - 1) * sizeof(End), sizeof(End));
    if (size != std::size_t(end - start))
        return nullptr;
    return const_cast<char*>(m_record) - paddedTotal<End>() + start;
}

template <typename End>
[[gnu::always_inline]] inline bool EditableDataContainer::PhysicalRow::assignSameLengthAs(std::size_t i,
                                                                                          std::string_view value)
{
    char* cell = sameLengthCellAs<End>(i, value.size());
    if (!cell)
        return false;
    moveShortBytes(cell, value.data(), value.size());
    return true;
}

// Exchanges the cell's bytes with those of the caller. It returns false and changes nothing for a
// row with cells of its own, a cell past the row's end or a different length.
[[gnu::always_inline]] inline bool EditableDataContainer::PhysicalRow::exchangeInPlace(std::size_t i, char* bytes,
                                                                                       std::size_t size)
{
    if (!isPacked() || i >= m_size)
        return false;
    char* cell = (m_capacity & kWideEndsBit) ? sameLengthCellAs<std::uint32_t>(i, size)
                                             : sameLengthCellAs<std::uint16_t>(i, size);
    if (!cell)
        return false;
    exchangeShortBytes(cell, bytes, size);
    return true;
}

// For a packed row m_capacity is not a cell count: it carries the record's room and a bit for
// 4-byte ends. That bit has to pick the template, as the wrong width would read wrong ends.
bool EditableDataContainer::PhysicalRow::assignInPlace(std::size_t i, std::string_view value)
{
    if (!isPacked() || i >= m_size)
        return false;
    // A value as long as the bytes it replaces (most writes of values) goes straight over them;
    // the general road also moves the bytes after it and the end offsets.
    if (m_capacity & kWideEndsBit)
        return assignSameLengthAs<std::uint32_t>(i, value) || assignInPlaceAs<std::uint32_t>(i, value);
    return assignSameLengthAs<std::uint16_t>(i, value) || assignInPlaceAs<std::uint16_t>(i, value);
}

void EditableDataContainer::PhysicalRow::unpack()
{
    // The copy constructor gives the row cells of its own; the record's bytes stay behind in the
    // block.
    PhysicalRow owned(static_cast<const PhysicalRow&>(*this));
    *this = std::move(owned);
}

// Lengthens the row to n cells, the new ones empty; a packed row gets cells of its own on the way.
// Going from 10 cells to 11 allocates max(11, 15) = 15, so the next four single-cell steps find
// room and copy nothing.
void EditableDataContainer::PhysicalRow::grow(std::size_t n)
{
    if (n <= m_size)
        return;
    if (isPacked())
        unpack();
    if (m_capacity && n <= m_capacity) {
        std::uninitialized_value_construct_n(m_cells + m_size, n - m_size);
        m_size = std::uint32_t(n);
        return;
    }
    // Writes that lengthen a row one cell at a time must not copy it every time.
    const std::size_t capacity = std::max(n, std::size_t(m_size) + std::size_t(m_size) / 2);
    CharVec* cells = allocateCells(capacity);
    std::uninitialized_move_n(m_cells, m_size, cells);
    std::uninitialized_value_construct_n(cells + m_size, n - m_size);
    release();
    m_cells = cells;
    m_size = std::uint32_t(n);
    m_capacity = std::uint32_t(capacity);
}

// Drops the cells at positions and closes the gaps. The positions must be ascending, as k does not
// go back; those past the row's end have no effect. Dropping {1} from "ab", "c", "def", "g" leaves
// the ends 2, 5, 6.
void EditableDataContainer::PhysicalRow::eraseSorted(const std::vector<int>& positions)
{
    if (isPacked()) {
        // The record is rewritten in place: the kept bytes move left, the offsets follow them.
        const bool wide = (m_capacity & kWideEndsBit) != 0;
        std::vector<std::string_view> kept;
        kept.reserve(m_size);
        std::size_t k = 0;
        for (std::size_t c = 0; c < m_size; ++c) {
            while (k < positions.size() && std::size_t(positions[k]) < c)
                ++k;
            if (k < positions.size() && std::size_t(positions[k]) == c)
                continue;
            kept.push_back(cell(c));
        }
        // A cell missing at a row's end reads as empty, so trailing empty cells need no end
        // offset.
        while (!kept.empty() && kept.back().empty())
            kept.pop_back();
        if (kept.size() == m_size)
            return;
        // A record needs a last end to tell its length, so a row with nothing left becomes an
        // empty row.
        if (kept.empty()) {
            release();
            return;
        }
        const std::string_view first = cell(0);
        char* bytes = const_cast<char*>(first.data());
        std::vector<std::uint32_t> ends;
        ends.reserve(kept.size());
        std::size_t total = 0;
        // Going left to right, no cell moves to the right of where it was, so a move does not
        // overwrite a kept cell still waiting. The ends are gathered in a list because their new
        // place may lie over bytes not moved yet.
        for (const std::string_view& bytesOfCell : kept) {
            if (bytesOfCell.size())
                std::memmove(bytes + total, bytesOfCell.data(), bytesOfCell.size());
            total += bytesOfCell.size();
            ends.push_back(std::uint32_t(total));
        }
        char* at = bytes + ((total + 3) & ~std::size_t(3));
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (wide) {
                std::memcpy(at + i * 4, &ends[i], 4);
            } else {
                const auto end = std::uint16_t(ends[i]);
                std::memcpy(at + i * 2, &end, 2);
            }
        }
        // m_capacity stays as it is: the record still starts at the same byte with the same width
        // of ends, so the room won here can serve a longer value later.
        m_record = at;
        m_size = std::uint32_t(ends.size());
        return;
    }
    std::size_t kept = 0;
    std::size_t k = 0;
    for (std::size_t c = 0; c < m_size; ++c) {
        while (k < positions.size() && std::size_t(positions[k]) < c)
            ++k;
        if (k < positions.size() && std::size_t(positions[k]) == c)
            continue;
        if (kept != c)
            m_cells[kept] = std::move(m_cells[c]);
        ++kept;
    }
    std::destroy_n(m_cells + kept, m_size - kept);
    m_size = std::uint32_t(kept);
}

// ---------------------------------------------------------------------------------------------
// Shared byte blocks

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
}

// The memory is a mapping when the size is a multiple of kHugePage and mapping succeeds, else it
// comes from malloc; m_mapped records which, as the two are freed in different ways. A size of 0
// becomes 1, so that a null from malloc means failure.
EditableDataContainer::CellBlock::CellBlock(std::size_t bytes)
    : m_size(std::max<std::size_t>(bytes, 1))
{
    void* memory = nullptr;
#if defined(__linux__)
    // A load writes every page of a block right away: one fault per huge page instead of one per
    // 4 KiB page makes a large load markedly faster. The pages are the block's own and go back
    // to the system with the block, so that a table that frees blocks while another grows (a
    // merge's sources and its result) does not hold both.
    if (m_size % kHugePage == 0) {
        memory = mapHugePages(m_size);
        m_mapped = memory != nullptr;
    }
#endif
    if (!memory)
        memory = std::malloc(m_size);
    if (!memory)
        throw std::bad_alloc();
    m_bytes = static_cast<char*>(memory);
}

EditableDataContainer::CellBlock::CellBlock(char* bytes, std::size_t size, bool mapped)
    : m_bytes(bytes)
    , m_size(size)
    , m_mapped(mapped)
{
}

// Cuts count blocks of equal size out of one mapping where it can: 8 blocks of 4 MiB are one
// mapping of 32 MiB, with block k at k * 4 MiB. Otherwise the blocks are allocated separately.
std::vector<std::unique_ptr<EditableDataContainer::CellBlock>>
EditableDataContainer::CellBlock::makeWritten(std::size_t count, std::size_t bytes)
{
    std::vector<std::unique_ptr<CellBlock>> blocks;
    blocks.reserve(count);
#if defined(__linux__)
    // One mapping is one call and one entry in the process's map; each block still frees its
    // own part of it.
    auto* memory = count > 0 && bytes % kHugePage == 0 ? static_cast<char*>(mapHugePages(count * bytes)) : nullptr;
    if (memory) {
        // What a system without the call leaves is written in page by page.
        for (std::size_t at = populateHugePages(memory, count * bytes); at < count * bytes; at += 4096)
            memory[at] = 0;
        for (std::size_t k = 0; k < count; ++k)
            blocks.push_back(std::unique_ptr<CellBlock>(new CellBlock(memory + k * bytes, bytes, true)));
        return blocks;
    }
#endif
    for (std::size_t k = 0; k < count; ++k)
        blocks.push_back(std::make_unique<CellBlock>(bytes));
    return blocks;
}

EditableDataContainer::CellBlock::~CellBlock()
{
#if defined(__linux__)
    if (m_mapped) {
        munmap(m_bytes, m_size);
        return;
    }
#endif
    std::free(m_bytes);
}

// Frees the blocks and leaves the vector empty and without capacity. Blocks of 2 MiB at 0, 2 and 4
// MiB go back in one call for 6 MiB; another at 10 MiB gets a call of its own.
void EditableDataContainer::CellBlock::releaseAll(std::vector<std::unique_ptr<CellBlock>>& blocks)
{
#if defined(__linux__)
    // Every call makes each processor that ran a thread of the program drop its cached address
    // translations, which costs more than freeing the pages: a loaded table has hundreds of
    // blocks, mostly made one after another, next to each other.
    std::vector<std::pair<char*, std::size_t>> runs;
    runs.reserve(blocks.size());
    for (const auto& block : blocks) {
        if (block->m_mapped) {
            runs.emplace_back(block->m_bytes, block->m_size);
            // The mapping now belongs to runs. The block's destructor must not unmap it again; it
            // finds a null pointer, which free ignores.
            block->m_mapped = false;
            block->m_bytes = nullptr;
        }
    }
    std::sort(runs.begin(), runs.end());
    std::size_t merged = 0;
    for (const auto& run : runs) {
        if (merged > 0 && runs[merged - 1].first + runs[merged - 1].second == run.first)
            runs[merged - 1].second += run.second;
        else
            runs[merged++] = run;
    }
    runs.resize(merged);
    for (const auto& [bytes, size] : runs)
        munmap(bytes, size);
#endif
    std::vector<std::unique_ptr<CellBlock>>().swap(blocks);
}

// Gives back the pages past the first used bytes: used = 5000 keeps 8192, and used = 0 keeps one
// page. Without MREMAP_MAYMOVE the block stays at its address, so the records kept in it stay
// valid. A block from malloc keeps its size.
void EditableDataContainer::CellBlock::trim(std::size_t used)
{
#if defined(__linux__)
    const std::size_t page = 4096;
    const std::size_t kept = std::max<std::size_t>((used + page - 1) & ~(page - 1), page);
    // m_size has to follow the mapping, as munmap is called with it; a failed call leaves both as
    // they were.
    if (m_mapped && kept < m_size && mremap(m_bytes, m_size, kept, 0) != MAP_FAILED)
        m_size = kept;
#else
    (void)used;
#endif
}

// Changes the size and keeps the bytes up to the smaller of the two sizes. The address can change,
// so pointers into the block are invalid afterwards, those of packed rows included. On failure it
// throws and the block still holds its old memory.
void EditableDataContainer::CellBlock::resize(std::size_t bytes)
{
    bytes = std::max<std::size_t>(bytes, 1);
#if defined(__linux__)
    // A growing huge record lives in pages of its own that the system moves instead of copying.
    void* memory;
    if (m_mapped) {
        memory = mremap(m_bytes, m_size, bytes, MREMAP_MAYMOVE);
    } else {
        // A block from malloc is copied into a mapping once; later changes of size go through
        // mremap.
        memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory != MAP_FAILED) {
            // The whole mapping at once: advice on a part would split it, and mremap moves
            // only a mapping of one piece.
#if defined(MADV_HUGEPAGE)
            madvise(memory, bytes, MADV_HUGEPAGE);
#endif
            std::memcpy(memory, m_bytes, std::min(m_size, bytes));
            std::free(m_bytes);
        }
    }
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    m_mapped = true;
    m_bytes = static_cast<char*>(memory);
    m_size = bytes;
#else
    void* memory = std::realloc(m_bytes, bytes);
    if (!memory)
        throw std::bad_alloc();
    m_bytes = static_cast<char*>(memory);
    m_size = bytes;
#endif
}

// ---------------------------------------------------------------------------------------------
// Lookup

int EditableDataContainer::physicalRow(int row) { return mappedRow(row); }
int EditableDataContainer::physicalCol(int col) { return mappedCol(col); }

// Null when no stored row stands behind the shown one; the readers here treat that as a row of
// empty cells.
const EditableDataContainer::PhysicalRow* EditableDataContainer::physicalRowPtr(int row) const
{
    const int p = mappedRow(row);
    return p >= 0 && std::size_t(p) < m_rows.size() ? &m_rows[std::size_t(p)] : nullptr;
}

std::string_view EditableDataContainer::cellAt(int row, int col) const
{
    return storedCellView(mappedRow(row), mappedCol(col));
}

// Takes stored numbers, not shown ones. A position outside the stored rows or past a row's last
// stored cell gives an empty view, as a row is stored no longer than it needs. The view points
// into the row's memory and must not be used after the row is written or freed.
std::string_view EditableDataContainer::storedCellView(int physicalRow, int physicalCol) const
{
    if (physicalRow < 0 || std::size_t(physicalRow) >= m_rows.size() || physicalCol < 0)
        return {};
    const PhysicalRow& physical = m_rows[std::size_t(physicalRow)];
    return std::size_t(physicalCol) < physical.size() ? physical.cell(std::size_t(physicalCol)) : std::string_view();
}

// Gives the last shown column with content, or -1. The walk goes through the map, as the last
// stored cell need not be the last one shown: with a map {1, 0} and stored cells "", "b" the
// result is column 0.
int EditableDataContainer::lastContentCol(const PhysicalRow* physical) const
{
    if (!physical || physical->size() == 0)
        return -1;
    for (int col = m_colCount - 1; col >= 0; --col) {
        const int c = mappedCol(col);
        if (c >= 0 && std::size_t(c) < physical->size() && !physical->cell(std::size_t(c)).empty())
            return col;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Reading

CharVec EditableDataContainer::getCell(int row, int col, bool)
{
    const std::string_view bytes = cellAt(row, col);
    return CharVec(bytes.data(), bytes.size());
}

bool EditableDataContainer::hasContent(int row, int col, bool)
{
    if (row < 0 || col < 0 || row >= m_rowCount)
        return false;
    return !cellAt(row, col).empty();
}

int EditableDataContainer::rowCount() { return m_rowCount; }
int EditableDataContainer::colCount() { return m_colCount; }

int EditableDataContainer::rowLength(int row)
{
    if (m_colCount < 1)
        return 0;
    return lastContentCol(physicalRowPtr(row)) + 1;
}

int EditableDataContainer::countTrailingEmptyRows()
{
    int count = 0;
    for (int row = m_rowCount - 1; row >= 0; --row) {
        if (lastContentCol(physicalRowPtr(row)) >= 0)
            break;
        ++count;
    }
    return count;
}

int EditableDataContainer::countTrailingEmptyCols()
{
    // The first column with content seen from the right is the largest row length.
    int widest = 0;
    // A row that reaches the last column settles the answer at 0, so the loop stops there. With 5
    // columns and row lengths 2, 4 and 1 the result is 5 - 4 = 1.
    for (int row = 0; row < m_rowCount && widest < m_colCount; ++row)
        widest = std::max(widest, lastContentCol(physicalRowPtr(row)) + 1);
    return m_colCount - widest;
}

// Lists the shown rows whose selected cells are empty. A null or empty cols means the whole row
// from start_col on, whatever the mode; with a list in Listed mode start_col plays no part.
std::vector<int> EditableDataContainer::findEmptyRows(int start_col, LineSelection mode, const std::vector<int>* cols)
{
    if (isEmptyList(cols))
        mode = LineSelection::All;
    std::vector<int> result;
    if (mode != LineSelection::Listed && mode != LineSelection::AllButListed && mode != LineSelection::All)
        return result;
    for (int row = 0; row < m_rowCount; ++row) {
        bool empty = true;
        if (physicalRowPtr(row)) {
            forEachSelected(start_col, m_colCount, mode, cols, [&](int col) {
                if (empty && !cellAt(row, col).empty())
                    empty = false;
            });
        }
        if (empty)
            result.push_back(row);
    }
    return result;
}

std::vector<int> EditableDataContainer::findEmptyCols(int start_row, LineSelection mode, const std::vector<int>* rows)
{
    if (isEmptyList(rows))
        mode = LineSelection::All;
    std::vector<int> result;
    if (mode != LineSelection::Listed && mode != LineSelection::AllButListed && mode != LineSelection::All)
        return result;
    for (int col = 0; col < m_colCount; ++col) {
        bool empty = true;
        forEachSelected(start_row, m_rowCount, mode, rows, [&](int row) {
            if (empty && !cellAt(row, col).empty())
                empty = false;
        });
        if (empty)
            result.push_back(col);
    }
    return result;
}

// Fills out with copies of the cells, in the order of the selection. Without a list the whole row
// is taken, whatever the mode. With Listed, a column that has no stored cell still gives an empty
// entry, so that out[k] belongs to cols[k].
void EditableDataContainer::getRowData(std::vector<CharVec>* out, int row, bool, LineSelection mode,
                                       const std::vector<int>* cols)
{
    if (!out)
        return;
    out->clear();
    if (isEmptyList(cols))
        mode = LineSelection::All;
    if (mode == LineSelection::All && row >= m_rowCount)
        return;
    if (mode == LineSelection::All)
        out->reserve(std::size_t(std::max(m_colCount, 0)));
    forEachSelected(0, m_colCount, mode, cols, [&](int col) {
        const std::string_view bytes = cellAt(row, col);
        out->emplace_back(bytes.data(), bytes.size());
    });
}

void EditableDataContainer::getColData(std::vector<CharVec>* out, int col, bool, LineSelection mode,
                                       const std::vector<int>* rows)
{
    if (!out)
        return;
    out->clear();
    // Unlike getRowData, a Listed request without a list gives nothing here; the other modes fall
    // back to the whole column.
    if (mode == LineSelection::Listed && isEmptyList(rows))
        return;
    if (isEmptyList(rows))
        mode = LineSelection::All;
    if (mode == LineSelection::All)
        out->reserve(std::size_t(std::max(m_rowCount, 0)));
    forEachSelected(0, m_rowCount, mode, rows, [&](int row) {
        const std::string_view bytes = cellAt(row, col);
        out->emplace_back(bytes.data(), bytes.size());
    });
}

// ---------------------------------------------------------------------------------------------
// Writing cells

int EditableDataContainer::newPhysicalRow()
{
    m_rows.emplace_back();
    return int(m_rows.size() - 1);
}

// Stores a value at stored numbers by the first road that works: equal or written in place, a new
// short record, then cells of the row's own. An empty value past the row's end is dropped, since a
// missing cell reads as empty. Negative numbers are ignored.
void EditableDataContainer::storeAt(int physicalRow, int physicalCol, const CharVec& value)
{
    if (physicalRow < 0 || physicalCol < 0)
        return;
    // emptyRows trusts its count of rows per block for one version of the cells. A repacked row
    // changes blocks, so the version must change with a write.
    ++m_cellsVersion;
    if (std::size_t(physicalRow) >= m_rows.size())
        m_rows.resize(std::size_t(physicalRow) + 1);
    PhysicalRow& cells = m_rows[std::size_t(physicalRow)];
    const auto col = std::size_t(physicalCol);
    // A loaded row stays packed where it can: written in place when the value fits, written
    // again elsewhere when the row is short.
    if (col < cells.size()) {
        if (cells.isPacked()) {
            if (cells.cell(col) == value.view() || cells.assignInPlace(col, value.view()))
                return;
            ++m_movedRecords;
            if (repack(cells, col, value.view()))
                return;
        }
        cells.writable(col) = value;
    } else if (!value.empty()) {
        if (cells.isPacked()) {
            ++m_movedRecords;
            if (repack(cells, col, value.view()))
                return;
        }
        cells.grow(col + 1);
        cells.writable(col) = value;
    }
}

// Hands out need bytes from the block being filled, or from a new one when they do not fit. A
// result need not lie on a 4-byte boundary: a record of 3 cells in 4 padded bytes takes 10. That
// is why the ends are read and written with memcpy.
char* EditableDataContainer::packedSpace(std::size_t need)
{
    if (!m_editBlock || m_editSize - m_editUsed < need) {
        // Whole huge pages, as a load's blocks: one fault each, and the last block's tail is
        // the only room left unused.
        const std::size_t size = std::max(kHugePage, (need + kHugePage - 1) / kHugePage * kHugePage);
        m_cellBlocks.push_back(std::make_unique<CellBlock>(size));
        m_editBlock = m_cellBlocks.back()->bytes();
        m_editSize = size;
        m_editUsed = 0;
    }
    char* at = m_editBlock + m_editUsed;
    m_editUsed += need;
    return at;
}

// Writes the row as a new record with cell i replaced, adding empty cells when i lies past its
// end. For "ab", "c" with "xyz" at 3: 4 cells and 6 bytes, padded to 8, then 8 bytes for the ends
// 2, 3, 3, 6. Over either limit it returns false and the row is unchanged.
bool EditableDataContainer::repack(PhysicalRow& row, std::size_t i, std::string_view value)
{
    constexpr std::size_t kMaxRepackedCells = 256;
    constexpr std::size_t kMaxRepackedBytes = 4096;
    const std::size_t n = std::max(row.size(), i + 1);
    if (n > kMaxRepackedCells)
        return false;
    std::size_t total = 0;
    for (std::size_t k = 0; k < n; ++k)
        total += k == i ? value.size() : k < row.size() ? row.cell(k).size() : 0;
    // The limit also keeps the total within what 2-byte ends can hold.
    if (total > kMaxRepackedBytes)
        return false;
    const std::size_t padded = (total + 3) & ~std::size_t(3);
    char* bytes = packedSpace(padded + 2 * n);
    char* ends = bytes + padded;
    std::size_t at = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::string_view cell = k == i ? value : k < row.size() ? row.cell(k) : std::string_view();
        if (!cell.empty())
            std::memcpy(bytes + at, cell.data(), cell.size());
        at += cell.size();
        const auto end = std::uint16_t(at);
        std::memcpy(ends + 2 * k, &end, 2);
    }
    // Assigned last, as the loop above still reads the old cells through row. The bytes of an old
    // record stay in its block until the block is freed.
    row = PhysicalRow::packed(ends, n, false);
    return true;
}

// Inlined: a call per cell costs a write of millions of cells more than the lookup.
[[gnu::always_inline]] inline EditableDataContainer::PhysicalRow* EditableDataContainer::rowOfCell(int row, int col,
                                                                                                   std::size_t* at)
{
    // Writing through here does not grow the table: a position outside the shown lines gives null.
    // *at can still lie past the row's stored cells, which the callers check.
    if (row < 0 || col < 0 || row >= m_rowCount || col >= m_colCount)
        return nullptr;
    const int physicalRow = mappedRow(row);
    const int physicalCol = mappedCol(col);
    if (physicalRow < 0 || std::size_t(physicalRow) >= m_rows.size() || physicalCol < 0)
        return nullptr;
    *at = std::size_t(physicalCol);
    return &m_rows[std::size_t(physicalRow)];
}

// Exchanges bytes with the caller when the lengths agree. No row changes blocks, so m_cellsVersion
// can stay. A cell past the stored ones is empty, so size 0 is the one length that fits it.
bool EditableDataContainer::exchangeCellInPlace(int row, int col, char* bytes, std::size_t size)
{
    std::size_t at = 0;
    PhysicalRow* found = rowOfCell(row, col, &at);
    if (!found)
        return false;
    PhysicalRow& cells = *found;
    if (at >= cells.size())
        return size == 0;
    if (cells.isPacked())
        return cells.exchangeInPlace(at, bytes, size);
    CharVec& cell = cells.writable(at);
    if (cell.size() != size)
        return false;
    exchangeShortBytes(cell.data(), bytes, size);
    return true;
}

bool EditableDataContainer::writeCellInPlace(int row, int col, std::string_view value)
{
    std::size_t at = 0;
    PhysicalRow* found = rowOfCell(row, col, &at);
    if (!found)
        return false;
    PhysicalRow& cells = *found;
    if (at >= cells.size())
        return value.empty();
    // Bytes equal to the cell's are written over it as they are: no comparison first.
    if (cells.isPacked())
        return cells.assignInPlace(at, value);
    // As setCell assigns: the cell's room is used again when the value fits it.
    CharVec& cell = cells.writable(at);
    if (value.size() <= cell.capacity()) {
        cell.resize(value.size());
        if (!value.empty())
            std::memmove(cell.data(), value.data(), value.size());
    } else {
        cell = CharVec(value);
    }
    return true;
}

bool EditableDataContainer::setCell(const int& row, const int& col, const CharVec& value)
{
    if (row < 0 || col < 0)
        return true; // callers never pass negative indices; nothing to store
    if (std::size_t(row) >= m_rowMap.size()) {
        while (m_rowMap.size() <= std::size_t(row))
            m_rowMap.push_back(newPhysicalRow());
        m_rowCount = std::max(m_rowCount, row + 1);
    }
    if (col >= m_colCount) {
        // A number taken from m_nextPhysicalCol has not been used by a stored cell, so the new
        // column starts out empty.
        while (m_colMap.size() <= std::size_t(col))
            m_colMap.push_back(m_nextPhysicalCol++);
        m_colCount = col + 1;
    }
    storeAt(mappedRow(row), mappedCol(col), value);
    return true;
}

bool EditableDataContainer::setRowCount(int count)
{
    if (count < 0)
        return false;
    if (std::size_t(count) > m_rowMap.size()) {
        m_rowMap.reserve(std::size_t(count));
        while (m_rowMap.size() < std::size_t(count))
            m_rowMap.push_back(newPhysicalRow());
    } else {
        // Shrinking drops map entries while the stored rows stay in m_rows. Growing again adds new
        // stored rows: going from 5 to 3 and back to 5 ends with two empty rows, not the old ones.
        m_rowMap.resize(std::size_t(count));
    }
    m_rowCount = count;
    return true;
}

bool EditableDataContainer::setColCount(int count)
{
    if (count < 0)
        return false;
    if (std::size_t(count) > m_colMap.size()) {
        m_colMap.reserve(std::size_t(count));
        while (m_colMap.size() < std::size_t(count))
            m_colMap.push_back(m_nextPhysicalCol++);
    } else {
        // The bytes of the dropped columns remain in the stored rows. As m_nextPhysicalCol does
        // not go back, a column added later does not show them.
        m_colMap.resize(std::size_t(count));
    }
    m_colCount = count;
    return true;
}

void EditableDataContainer::releaseRowsAndBlocks()
{
    ++m_cellsVersion;
    m_editBlock = nullptr;
    m_editUsed = m_editSize = 0;
    // Rows go before blocks, as packed rows point into them. The swap also frees the vector's own
    // memory, which a plain clear would keep.
    PhysicalRows().swap(m_rows);
    CellBlock::releaseAll(m_cellBlocks);
}

bool EditableDataContainer::clear()
{
    releaseRowsAndBlocks();
    LineMap().swap(m_rowMap);
    LineMap().swap(m_colMap);
    // No stored row is left, so column numbers can begin at 0 again without meeting old cells.
    m_nextPhysicalCol = 0;
    return true;
}

// Overwrites the first cells of a row and leaves those past the list as they are. A list wider
// than the table adds columns.
void EditableDataContainer::setRowData(int row, std::vector<CharVec> cells)
{
    if (cells.empty())
        return;
    if (cells.size() > std::size_t(m_colCount))
        setColCount(int(cells.size()));
    const int physical = mappedRow(row);
    for (std::size_t k = 0; k < cells.size(); ++k)
        storeAt(physical, mappedCol(int(k)), cells[k]);
}

void EditableDataContainer::setColData(int col, std::vector<CharVec> cells)
{
    if (cells.empty())
        return;
    if (cells.size() > std::size_t(m_rowCount))
        setRowCount(int(cells.size()));
    const int physical = mappedCol(col);
    for (std::size_t k = 0; k < cells.size(); ++k)
        storeAt(mappedRow(int(k)), physical, cells[k]);
}

// ---------------------------------------------------------------------------------------------
// Structure

void EditableDataContainer::appendRowsMoved(std::vector<CharVec>& cells, std::size_t width)
{
    if (width == 0 || cells.empty())
        return;
    appendRowsFrom(cells.size() / width, width, [&cells](std::size_t i) { return cells[i].view(); });
    cells.clear();
}

void EditableDataContainer::appendRowViews(const std::string_view* cells, std::size_t rows, std::size_t width)
{
    if (width == 0 || rows == 0)
        return;
    appendRowsFrom(rows, width, [cells](std::size_t i) { return cells[i]; });
}

// Adds rows below the last shown one; cellOf(r * width + k) gives cell k of row r. The version
// goes up at the end, as the new records change how many rows each block holds.
template <typename CellOf>
void EditableDataContainer::appendRowsFrom(std::size_t rows, std::size_t width, const CellOf& cellOf)
{
    if (width > std::size_t(m_colCount))
        setColCount(int(width));
    // A physical row is indexed by physical column: with a reordered column map every row is
    // placed cell by cell instead.
    bool identity = true;
    // Just the first width columns matter: a map {0, 1, 3, 2} still counts as in order for width
    // 2.
    for (std::size_t k = 0; k < width && identity; ++k)
        identity = mappedCol(int(k)) == int(k);
    // Grown by doubling: callers append many batches.
    const auto grow = [](auto& list, std::size_t needed) {
        if (list.capacity() < needed)
            list.reserve(std::max(needed, list.capacity() * 2));
    };
    grow(m_rows, m_rows.size() + rows);
    // Rows past the map's end map to themselves: the map is made to cover them before the new
    // rows' entries follow.
    grow(m_rowMap, std::size_t(m_rowCount) + rows);
    while (m_rowMap.size() < std::size_t(m_rowCount))
        m_rowMap.push_back(int(m_rowMap.size()));
    if (!identity) {
        for (std::size_t r = 0; r < rows; ++r) {
            const int physical = newPhysicalRow();
            m_rowMap.push_back(physical);
            for (std::size_t k = 0; k < width; ++k) {
                const std::string_view cell = cellOf(r * width + k);
                storeAt(physical, mappedCol(int(k)), CharVec(cell.data(), cell.size()));
            }
        }
    } else {
        // Each row becomes a packed record, as a load lays it out: the cells' bytes, then their
        // end offsets at the next 4-byte boundary; trailing empty cells are not stored.
        const auto keptOf = [&](std::size_t r) {
            std::size_t kept = width;
            while (kept > 0 && cellOf(r * width + kept - 1).empty())
                --kept;
            return kept;
        };
        const auto bytesOf = [&](std::size_t r, std::size_t kept) {
            std::size_t total = 0;
            for (std::size_t k = 0; k < kept; ++k)
                total += cellOf(r * width + k).size();
            return total;
        };
        // "ab", "", "c", "" keeps 3 cells: 3 bytes padded to 4, then the ends 2, 2, 3 in 6 bytes,
        // 10 in all. The empty cell in the middle keeps its end, so that "c" is still found at
        // index 2.
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t kept = keptOf(r);
            if (kept == 0) {
                m_rows.emplace_back();
            } else {
                const std::size_t total = bytesOf(r, kept);
                const bool wide = total > 0xFFFF;
                const std::size_t padded = (total + 3) & ~std::size_t(3);
                char* at = packedSpace(padded + kept * (wide ? 4 : 2));
                char* ends = at + padded;
                std::size_t end = 0;
                for (std::size_t k = 0; k < kept; ++k) {
                    const std::string_view cell = cellOf(r * width + k);
                    if (!cell.empty())
                        std::memcpy(at + end, cell.data(), cell.size());
                    end += cell.size();
                    if (wide) {
                        const auto offset = std::uint32_t(end);
                        std::memcpy(ends + 4 * k, &offset, 4);
                    } else {
                        const auto offset = std::uint16_t(end);
                        std::memcpy(ends + 2 * k, &offset, 2);
                    }
                }
                m_rows.push_back(PhysicalRow::packed(ends, kept, wide));
            }
            m_rowMap.push_back(int(m_rows.size() - 1));
        }
    }
    ++m_cellsVersion;
    m_rowCount += int(rows);
}

// Empties the listed rows, which stay in the table, and frees a block once no packed row is left
// in it. m_blockUse lists the blocks by address with the number of rows that have a record in
// each. It is counted again when the cells have changed since the last call, so emptying a table
// in batches counts the rows once.
void EditableDataContainer::emptyRows(const std::vector<int>& rows)
{
    const auto blockOf = [this](const char* record) -> BlockUse* {
        // upper_bound gives the first block that starts after the record, so the one before it is
        // the sole candidate and its end decides. With blocks at 0 to 2 and 4 to 6, address 3
        // finds the first and fails the test of its end.
        auto it = std::upper_bound(m_blockUse.begin(), m_blockUse.end(), record,
                                   [](const char* at, const BlockUse& use) { return at < use.start; });
        if (it == m_blockUse.begin())
            return nullptr;
        --it;
        return record < it->end ? &*it : nullptr;
    };
    if (m_blockUseVersion != m_cellsVersion) {
        m_blockUse.clear();
        m_blockUse.reserve(m_cellBlocks.size());
        for (const auto& block : m_cellBlocks)
            m_blockUse.push_back({block->bytes(), block->bytes() + block->size(), 0});
        std::sort(m_blockUse.begin(), m_blockUse.end(),
                  [](const BlockUse& a, const BlockUse& b) { return a.start < b.start; });
        // Counts stored rows, not shown ones: a row taken out of the map can still point into a
        // block.
        for (const PhysicalRow& row : m_rows)
            if (BlockUse* use = row.packedEnds() ? blockOf(row.packedEnds()) : nullptr)
                ++use->rows;
    }
    for (const int row : rows) {
        const int p = mappedRow(row);
        if (p < 0 || std::size_t(p) >= m_rows.size())
            continue;
        PhysicalRow& physical = m_rows[std::size_t(p)];
        BlockUse* use = physical.packedEnds() ? blockOf(physical.packedEnds()) : nullptr;
        // use is looked up before this line, because an emptied row has no record to find its
        // block by. A row listed twice has none the second time and is not counted down again.
        physical = PhysicalRow();
        if (!use || --use->rows > 0)
            continue;
        // The block's last row is gone: its memory goes back.
        if (m_editBlock == use->start) {
            // packedSpace must not hand out more of a block that is about to be freed.
            m_editBlock = nullptr;
            m_editUsed = m_editSize = 0;
        }
        const auto found = std::find_if(m_cellBlocks.begin(), m_cellBlocks.end(),
                                        [use](const auto& block) { return block->bytes() == use->start; });
        if (found != m_cellBlocks.end())
            m_cellBlocks.erase(found);
        use->end = use->start; // nothing lies in it any more
    }
    // Both versions become equal, so that the counts kept up to date here serve the next call.
    m_blockUseVersion = ++m_cellsVersion;
}

void EditableDataContainer::rowCellViews(int row, const int* cols, std::size_t count, std::string_view* out) const
{
    const PhysicalRow* physical = physicalRowPtr(row);
    if (!physical) {
        std::fill(out, out + count, std::string_view());
        return;
    }
    physical->cellViews(count, [&](std::size_t k) { return mappedCol(cols[k]); }, out);
}

// Leaves out the column map: it reads the first count stored cells, which are the first ones shown
// just when those columns map to themselves.
void EditableDataContainer::firstRowCellViews(int row, std::size_t count, std::string_view* out) const
{
    if (const PhysicalRow* physical = physicalRowPtr(row))
        physical->firstCellViews(count, out);
    else
        std::fill(out, out + count, std::string_view());
}

bool EditableDataContainer::firstPackedCells(int row, std::size_t count, PackedCells* out) const
{
    if (const PhysicalRow* physical = physicalRowPtr(row))
        return physical->firstPackedCells(count, out);
    *out = PackedCells();
    // A row that is not stored counts as a packed one without cells, hence true.
    return true;
}

void EditableDataContainer::prefetchRow(int row, int stage) const
{
    // A walk asks for rows ahead of itself and so runs past the last row near the end; such
    // requests are dropped here.
    if (row < 0 || row >= m_rowCount)
        return;
    if (stage == 0) {
        if (std::size_t(row) < m_rowMap.size())
            __builtin_prefetch(&m_rowMap[std::size_t(row)]);
    } else if (stage == 1) {
        prefetchRowEntry(row);
    } else {
        prefetchRowCells(row);
    }
}

// Inserts in the map and moves no stored row. With three stored rows and a map {0, 1, 2},
// insertRows(1, 2) adds the stored rows 3 and 4 and makes the map {0, 3, 4, 1, 2}.
bool EditableDataContainer::insertRows(int row, int count)
{
    if (count < 1 || row < 0)
        return false;
    while (m_rowMap.size() < std::size_t(row))
        m_rowMap.push_back(newPhysicalRow());
    std::vector<int> added(static_cast<std::size_t>(count));
    for (int& entry : added)
        entry = newPhysicalRow();
    m_rowMap.insert(m_rowMap.begin() + row, added.begin(), added.end());
    m_rowCount += count;
    return true;
}

// A new column needs no storage: it is a fresh number from m_nextPhysicalCol, and stored rows too
// short to have that cell read as empty there.
bool EditableDataContainer::insertCols(int col, int count)
{
    if (count < 1 || col < 0)
        return false;
    while (m_colMap.size() < std::size_t(col))
        m_colMap.push_back(m_nextPhysicalCol++);
    std::vector<int> added(static_cast<std::size_t>(count));
    for (int& entry : added)
        entry = m_nextPhysicalCol++;
    m_colMap.insert(m_colMap.begin() + col, added.begin(), added.end());
    m_colCount += count;
    return true;
}

void EditableDataContainer::insertRow(int row, const std::vector<CharVec>& cells)
{
    // The cells are written after the new row is in the map, so they land on it and not on the row
    // pushed down.
    if (insertRows(row, 1))
        setRowData(row, cells);
}

void EditableDataContainer::insertCol(int col, const std::vector<CharVec>& cells)
{
    if (insertCols(col, 1))
        setColData(col, cells);
}

// Makes stored rows with cells of their own and puts them in the map with one insert, which shifts
// the later entries once and not once per row.
void EditableDataContainer::insertRowsFromData(int row, const std::vector<std::vector<CharVec>>& rows)
{
    if (rows.empty() || row < 0)
        return;
    ++m_cellsVersion;
    // A position past the map's end is padded with new rows, as insertRows does.
    while (m_rowMap.size() < std::size_t(row))
        m_rowMap.push_back(newPhysicalRow());
    std::vector<int> added;
    added.reserve(rows.size());
    m_rows.reserve(m_rows.size() + rows.size());
    // A physical row is indexed by physical column: once columns were removed or moved the
    // column map is no identity, and each cell goes to its column's physical place.
    bool identity = true;
    std::size_t widest = 0;
    for (const std::vector<CharVec>& cells : rows)
        widest = std::max(widest, cells.size());
    for (std::size_t k = 0; k < widest && identity; ++k)
        identity = mappedCol(int(k)) == int(k);
    std::vector<CharVec> placed;
    for (const std::vector<CharVec>& cells : rows) {
        if (identity) {
            m_rows.emplace_back(cells);
        } else {
            // With a column map {2, 0} the cells "a", "b" are placed as "b", "", "a", the gap
            // being an empty cell for stored column 1.
            placed.clear();
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const std::size_t at = std::size_t(mappedCol(int(k)));
                if (placed.size() <= at)
                    placed.resize(at + 1);
                placed[at] = cells[k];
            }
            m_rows.emplace_back(placed);
        }
        added.push_back(int(m_rows.size() - 1));
    }
    m_rowMap.insert(m_rowMap.begin() + row, added.begin(), added.end());
    m_rowCount += int(rows.size());
}

// Stores the cells under numbers that no column shows yet, then puts those numbers in the map with
// one insert. With m_nextPhysicalCol at 3 and a map {0, 1, 2}, two columns inserted at 1 take 3
// and 4: {0, 3, 4, 1, 2}.
void EditableDataContainer::insertColsFromData(int col, const std::vector<std::vector<CharVec>>& cols)
{
    if (cols.empty() || col < 0)
        return;
    const int first = m_nextPhysicalCol;
    m_nextPhysicalCol += int(cols.size());
    std::size_t longest = 0;
    for (const std::vector<CharVec>& cells : cols)
        longest = std::max(longest, cells.size());
    for (std::size_t j = 0; j < longest; ++j) {
        const int physical = mappedRow(int(j));
        for (std::size_t k = 0; k < cols.size(); ++k)
            if (j < cols[k].size())
                storeAt(physical, first + int(k), cols[k][j]);
    }
    // A position past the map's end is padded with new columns, as insertCols does.
    while (m_colMap.size() < std::size_t(col))
        m_colMap.push_back(m_nextPhysicalCol++);
    std::vector<int> added(cols.size());
    for (std::size_t k = 0; k < cols.size(); ++k)
        added[k] = first + int(k);
    m_colMap.insert(m_colMap.begin() + col, added.begin(), added.end());
    m_colCount += int(cols.size());
}

// Takes entries out of the map; the stored rows and their bytes stay in m_rows. A count past the
// end is cut: removing 10 rows from row 7 of 9 removes 2. A row past the end is no error.
bool EditableDataContainer::removeRows(int row, int count)
{
    if (count < 1 || row < 0)
        return false;
    if (row >= m_rowCount)
        return true;
    const int n = std::min(count, m_rowCount - row);
    if (std::size_t(row) < m_rowMap.size()) {
        const std::size_t end = std::min(m_rowMap.size(), std::size_t(row) + std::size_t(n));
        m_rowMap.erase(m_rowMap.begin() + row, m_rowMap.begin() + std::ptrdiff_t(end));
    }
    m_rowCount -= n;
    return true;
}

// The cells of removed columns stay in the stored rows until deleteDataCols is given their stored
// numbers.
bool EditableDataContainer::removeCols(int col, int count)
{
    if (count < 1 || col < 0)
        return false;
    if (col >= m_colCount)
        return true;
    const int n = std::min(count, m_colCount - col);
    if (std::size_t(col) < m_colMap.size()) {
        const std::size_t end = std::min(m_colMap.size(), std::size_t(col) + std::size_t(n));
        m_colMap.erase(m_colMap.begin() + col, m_colMap.begin() + std::ptrdiff_t(end));
    }
    m_colCount -= n;
    return true;
}

void EditableDataContainer::copyRow(int from, int to)
{
    if (to < 0)
        return;
    if (to >= m_rowCount)
        setRowCount(to + 1);
    const int source = mappedRow(from);
    const int target = mappedRow(to);
    if (source == target || target < 0)
        return;
    ++m_cellsVersion;
    // The resize can move m_rows, so the rows are taken by index after it.
    if (std::size_t(target) >= m_rows.size())
        m_rows.resize(std::size_t(target) + 1);
    if (source >= 0 && std::size_t(source) < m_rows.size())
        m_rows[std::size_t(target)] = m_rows[std::size_t(source)];
    else
        m_rows[std::size_t(target)] = PhysicalRow();
}

void EditableDataContainer::copyCol(int from, int to)
{
    if (to < 0)
        return;
    if (to >= m_colCount)
        setColCount(to + 1);
    const int source = mappedCol(from);
    const int target = mappedCol(to);
    if (source == target)
        return;
    for (int row = 0; row < m_rowCount; ++row) {
        const int physical = mappedRow(row);
        if (physical < 0 || std::size_t(physical) >= m_rows.size())
            continue;
        const PhysicalRow& cells = m_rows[std::size_t(physical)];
        const std::string_view bytes =
            source >= 0 && std::size_t(source) < cells.size() ? cells.cell(std::size_t(source)) : std::string_view();
        // The copy is needed: bytes points into the very row that storeAt is about to change, and
        // shifting the record's bytes would change what the view shows.
        const CharVec value(bytes.data(), bytes.size());
        storeAt(physical, target, value);
    }
}

// ---------------------------------------------------------------------------------------------
// Maps

void EditableDataContainer::setRowMapEntry(int row, int physical_row)
{
    if (row < 0)
        return;
    // A gap is filled with new stored rows. The row count is not raised, so an entry at or past it
    // is not shown yet.
    while (m_rowMap.size() <= std::size_t(row))
        m_rowMap.push_back(newPhysicalRow());
    m_rowMap[std::size_t(row)] = physical_row;
}

void EditableDataContainer::setColMapEntry(int col, int physical_col)
{
    if (col < 0)
        return;
    while (m_colMap.size() <= std::size_t(col))
        m_colMap.push_back(m_nextPhysicalCol++);
    m_colMap[std::size_t(col)] = physical_col;
}

// Puts a fresh, empty column in place of the shown one and returns the stored number of the old,
// whose cells remain. Giving that number to setColMapEntry shows them again. The result is -1 for
// a column that is not shown.
int EditableDataContainer::detachCol(int col)
{
    if (col < 0 || col >= m_colCount)
        return -1;
    const int stored = mappedCol(col);
    setColMapEntry(col, m_nextPhysicalCol++);
    return stored;
}

// Lists the stored row behind each shown row as it is at the call; later changes of the map do not
// reach the list. With 5 rows and a map {1, 0} it is 1, 0, 2, 3, 4. m_lastStoredRows does not keep
// the list alive, so once its holders let go the next call builds a new one.
std::shared_ptr<const HugePageVector<int>> EditableDataContainer::storedRows() const
{
    // Comparing reads the map once; a new list of a million rows is written to fresh pages,
    // which costs far more here.
    if (std::shared_ptr<const HugePageVector<int>> last = m_lastStoredRows.lock(); last && rowsStoredAs(*last))
        return last;
    const std::size_t rows = std::size_t(std::max(m_rowCount, 0));
    const std::size_t mapped = std::min(rows, m_rowMap.size());
    auto out = std::make_shared<HugePageVector<int>>();
    out->reserve(rows);
    out->insert(out->end(), m_rowMap.begin(), m_rowMap.begin() + std::ptrdiff_t(mapped));
    // Rows past the map's end are their own stored rows.
    for (std::size_t r = mapped; r < rows; ++r)
        out->push_back(int(r));
    m_lastStoredRows = out;
    return out;
}

bool EditableDataContainer::rowsStoredAs(const HugePageVector<int>& stored) const
{
    if (stored.size() != std::size_t(std::max(m_rowCount, 0)))
        return false;
    const std::size_t mapped = std::min(stored.size(), m_rowMap.size());
    if (!std::equal(stored.begin(), stored.begin() + std::ptrdiff_t(mapped), m_rowMap.begin()))
        return false;
    for (std::size_t r = mapped; r < stored.size(); ++r)
        if (stored[r] != int(r))
            return false;
    return true;
}

namespace {

// A reorder moves map entries on several threads once each has this many.
constexpr std::size_t kLeastEntriesPerThread = std::size_t(1) << 16;

// Moves one entry so that it ends up at index to, counted after its removal: {10, 11, 12, 13} with
// 0 to 2 becomes {11, 12, 10, 13}. An index outside the map changes nothing.
void moveEntry(EditableDataContainer::LineMap& map, int from, int to)
{
    const int n = int(map.size());
    if (from < 0 || to < 0 || from >= n || to >= n || from == to)
        return;
    const int entry = map[std::size_t(from)];
    map.erase(map.begin() + from);
    map.insert(map.begin() + to, entry);
}

// Entry i moves to order[i]. A large map is moved on several threads; as map entries are never
// negative, an order that repeats a target shows as an entry left at -1.
void reorder(EditableDataContainer::LineMap& map, const std::vector<int>& order)
{
    const std::size_t n = map.size();
    if (order.size() != n)
        return;
    // {5, 6, 7} with order {2, 0, 1} gives {6, 7, 5}. The second map leaves the first untouched if
    // the order turns out broken.
    EditableDataContainer::LineMap reordered(n, -1);
    const int threads = workThreadCount(n, kLeastEntriesPerThread);
    std::atomic<bool> broken{false};
    runParts(threads, [&](int part) {
        const Slice slice = sliceOf(n, threads, part);
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            const int target = order[i];
            if (target < 0 || std::size_t(target) >= n) {
                broken = true;
                return;
            }
            // With a repeated target two threads may store to one slot. The atomic store keeps
            // that from being a data race, and the check below finds the slot left over.
            std::atomic_ref<int>(reordered[std::size_t(target)]).store(map[i], std::memory_order_relaxed);
        }
    });
    if (broken)
        return; // not a permutation
    runParts(threads, [&](int part) {
        const Slice slice = sliceOf(n, threads, part);
        if (std::find(reordered.begin() + std::ptrdiff_t(slice.begin), reordered.begin() + std::ptrdiff_t(slice.end),
                      -1) != reordered.begin() + std::ptrdiff_t(slice.end))
            broken = true;
    });
    if (!broken)
        map.swap(reordered);
}

} // namespace

void EditableDataContainer::moveRowMapEntry(int from, int to) { moveEntry(m_rowMap, from, to); }
void EditableDataContainer::moveColMapEntry(int from, int to) { moveEntry(m_colMap, from, to); }
void EditableDataContainer::setRowOrder(const std::vector<int>& order) { reorder(m_rowMap, order); }
void EditableDataContainer::setColOrder(const std::vector<int>& order) { reorder(m_colMap, order); }

namespace {

// The merge behind insertRowMapEntries and insertColMapEntries: map holds count entries (an
// index past its end maps to itself); fresh() hands out a new stored line.
template <typename Fresh>
bool insertMapEntries(EditableDataContainer::LineMap& map, int& count, const std::vector<int>& positions,
                      const std::vector<int>& stored, int storedCount, Fresh&& fresh)
{
    if (positions.size() != stored.size())
        return false;
    if (positions.empty())
        return true;
    // positions are line numbers in the result, not in the table before. Count 3, map {0, 1, 2},
    // positions {1, 3} and stored {7, -1} give {0, 7, 1, f, 2}, where 7 is a stored line and f a
    // fresh one.
    const std::size_t grown = std::size_t(count) + positions.size();
    // Strictly ascending positions inside the grown range let the merge below take each one once
    // and use up exactly count old entries. The check comes before the map is touched, so a
    // refusal changes nothing.
    if (positions.front() < 0 || std::size_t(positions.back()) >= grown
        || std::adjacent_find(positions.begin(), positions.end(), std::greater_equal<int>()) != positions.end())
        return false;
    // The merge reads an entry for each shown line, so lines past the map's end are first written
    // down as themselves.
    for (int i = int(map.size()); i < count; ++i)
        map.push_back(i);
    EditableDataContainer::LineMap merged;
    merged.reserve(grown + (map.size() - std::size_t(count)));
    std::size_t j = 0;
    std::size_t o = 0;
    for (std::size_t p = 0; p < grown; ++p) {
        if (j < positions.size() && std::size_t(positions[j]) == p) {
            const int line = stored[j++];
            // A number outside the stored lines, such as -1, asks for a new empty line.
            merged.push_back(line >= 0 && line < storedCount ? line : fresh());
        } else {
            merged.push_back(map[o++]);
        }
    }
    // Entries past the count (set beyond it, not shown) stay behind the shown ones.
    merged.insert(merged.end(), map.begin() + count, map.end());
    map.swap(merged);
    count = int(grown);
    return true;
}

} // namespace

bool EditableDataContainer::insertRowMapEntries(const std::vector<int>& positions, const std::vector<int>& stored)
{
    return insertMapEntries(m_rowMap, m_rowCount, positions, stored, int(m_rows.size()),
                            [this] { return newPhysicalRow(); });
}

bool EditableDataContainer::insertColMapEntries(const std::vector<int>& positions, const std::vector<int>& stored)
{
    return insertMapEntries(m_colMap, m_colCount, positions, stored, m_nextPhysicalCol,
                            [this] { return m_nextPhysicalCol++; });
}

void EditableDataContainer::resetMaps() { resetMapsAfter(0); }

// Makes the rows from mappedRows on show the stored row of their own number and keeps the entries
// before them: with 5 rows and mappedRows 2, entries 2, 3 and 4 are set. The whole column map is
// set back too. As m_nextPhysicalCol restarts at the column count, stored rows must hold no cells
// at or past that number.
void EditableDataContainer::resetMapsAfter(std::size_t mappedRows)
{
    m_rowMap.resize(std::size_t(m_rowCount));
    for (int i = int(std::min(mappedRows, m_rowMap.size())); i < m_rowCount; ++i)
        m_rowMap[std::size_t(i)] = i;
    m_colMap.resize(std::size_t(m_colCount));
    for (int i = 0; i < m_colCount; ++i)
        m_colMap[std::size_t(i)] = i;
    m_nextPhysicalCol = m_colCount;
}

// ---------------------------------------------------------------------------------------------
// Erasing unmapped columns

bool EditableDataContainer::deleteDataCols(const std::vector<int>& physical_cols,
                                           const std::function<bool(float)>& progress)
{
    if (physical_cols.empty())
        return true;
    // Sorted and without repeats or negative numbers: eraseSorted needs the order, and the
    // correction of the map below counts entries.
    std::vector<int> listed;
    listed.reserve(physical_cols.size());
    for (int c : physical_cols)
        if (c >= 0)
            listed.push_back(c);
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    if (listed.empty())
        return true;
    // A column still in the map is in use, so the call is refused before anything changes.
    for (int entry : m_colMap)
        if (std::binary_search(listed.begin(), listed.end(), entry))
            return false;

    // At least 1, so that total is not zero for a table without rows. A row adds 100 for each
    // listed column: 2 columns and 4 rows give a total of 8 and steps of 200, hence 25, 50, 75 and
    // 100 percent.
    const long long rowsForTotal = m_rows.size() < 2 ? 1 : (long long)m_rows.size();
    const long long total = (long long)listed.size() * rowsForTotal;
    int lastPercent = 0;
    // This is the last point where a cancel leaves the table unchanged.
    if (progress && !progress(0.0f))
        return false;
    ++m_cellsVersion;

    // Each physical row is compacted once, dropping every listed column.
    // A cancel still finishes the compaction (without further reports), so that no row is left
    // shifted while the column map points at the old positions.
    bool cancelled = false;
    long long done = 0;
    for (PhysicalRow& cells : m_rows) {
        if (std::size_t(listed.front()) < cells.size())
            cells.eraseSorted(listed);
        if (!progress || cancelled)
            continue;
        done += 100LL * (long long)listed.size();
        const int percent = int(std::clamp<long long>(done / total, 0, 100));
        if (percent != lastPercent) {
            lastPercent = percent;
            if (!progress(float(percent) / 100.0f))
                cancelled = true;
        }
    }
    // An entry goes down by the number of dropped columns below it: with {1, 3} dropped, 0, 2, 4
    // become 0, 1, 2, just as eraseSorted moved the cells. m_nextPhysicalCol keeps its value,
    // which is still above them.
    for (int& entry : m_colMap)
        entry -= int(std::lower_bound(listed.begin(), listed.end(), entry) - listed.begin());
    // False tells of the cancel, although the columns are gone by now.
    if (cancelled)
        return false;
    // Without stored rows the loop reported nothing, so the end is reported here.
    if (progress && lastPercent != 100)
        return progress(1.0f);
    return true;
}
