#pragma once

#include "core/HugePages.h"
#include "data/AbstractDataContainer.h"
#include "data/PackedCells.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// The whole table in memory. Cells live in physical rows (each a run of cells indexed by
// physical column); logical rows and columns reach them through two maps, so inserting,
// removing, moving and reordering rows or columns only rewrites a vector of ints.
//
// A cell past a row's end, or in a physical row that does not exist, reads as empty, so rows
// store nothing after their last non-empty cell. Removed rows and columns keep their cells until
// deleteDataCols or destruction (emptyRows serves only a store that keeps no undo, such as a
// reader's own copy of a file), and a physical index is never handed out twice; nothing writes
// to a removed physical row, so undo can put it back by its index alone.
//
// Loading (EditableDataContainerLoader.cpp) and saving (EditableDataContainerWriter.cpp) follow
// the delimited text format; every load ends with loadFinishedSignal, and a load that fails or
// is cancelled leaves the store empty.
class EditableDataContainer : public AbstractDataContainer
{
    Q_OBJECT

public:
    // A map from shown lines to stored ones.
    using LineMap = HugePageVector<int>;

    explicit EditableDataContainer(QObject* parent = nullptr);
    ~EditableDataContainer() override;

    // Reading
    CharVec getCell(int row, int col, bool ignore_order) override;
    bool hasContent(int row, int col, bool ignore_order) override;
    int rowCount() override;
    int colCount() override;
    int rowLength(int row) override;
    std::vector<int> findEmptyRows(int start_col, LineSelection mode, const std::vector<int>* cols) override;
    std::vector<int> findEmptyCols(int start_row, LineSelection mode, const std::vector<int>* rows) override;
    int countTrailingEmptyRows() override;
    int countTrailingEmptyCols() override;
    void getRowData(std::vector<CharVec>* out, int row, bool ignore_order, LineSelection mode,
                    const std::vector<int>* cols) override;
    void getColData(std::vector<CharVec>* out, int col, bool ignore_order, LineSelection mode,
                    const std::vector<int>* rows) override;

    // Writing cells, rows and columns
    bool setCell(const int& row, const int& col, const CharVec& value) override;
    bool setRowCount(int count) override;
    bool setColCount(int count) override;
    bool clear() override;
    void setRowData(int row, std::vector<CharVec> cells) override;
    void setColData(int col, std::vector<CharVec> cells) override;
    void insertRow(int row, const std::vector<CharVec>& cells) override;
    void insertCol(int col, const std::vector<CharVec>& cells) override;
    void insertRowsFromData(int row, const std::vector<std::vector<CharVec>>& rows) override;
    void insertColsFromData(int col, const std::vector<std::vector<CharVec>>& cols) override;
    bool insertRows(int row, int count) override;
    bool insertCols(int col, int count) override;
    bool removeRows(int row, int count) override;
    bool removeCols(int col, int count) override;
    void copyRow(int from, int to) override;
    void copyCol(int from, int to) override;

    // Maps
    int physicalRow(int row) override;
    int physicalCol(int col) override;
    void setRowMapEntry(int row, int physical_row) override;
    void setColMapEntry(int col, int physical_col) override;
    void moveRowMapEntry(int from, int to) override;
    void moveColMapEntry(int from, int to) override;
    void setRowOrder(const std::vector<int>& order) override;
    void setColOrder(const std::vector<int>& order) override;

    // Saving (EditableDataContainerWriter.cpp)
    bool save(bool via_backup, bool transposed, const std::vector<int>* skip_rows,
              const std::vector<int>* skip_cols) override;
    void rowToBytes(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols) override;
    void rowToBytesWide(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols) override;
    void colToBytes(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows) override;
    void colToBytesWide(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows) override;

    // Frees the cells of physical columns that no column-map entry uses any more. progress gets
    // a fraction in 0..1 and returns false to cancel. False when a listed column is still mapped
    // (nothing changes) or when cancelled (the listed columns are erased anyway, so the store
    // stays consistent).
    bool deleteDataCols(const std::vector<int>& physical_cols,
                        const std::function<bool(float)>& progress = {});
    // Points column col (inside the table) at a new stored column without cells and returns the
    // stored column it pointed at, which keeps its cells as a removed column's do; -1 (nothing
    // changed) outside the table. Empties a whole column without touching a row.
    int detachCol(int col);
    // The stored row behind every row of the table, in order (what physicalRow gives for each).
    // The list given out last is given again while the rows are still those stored rows, so the
    // undo data of several commands hold one list, not a copy each.
    std::shared_ptr<const HugePageVector<int>> storedRows() const;
    // Whether the rows of the table are the stored rows listed, in that order.
    bool rowsStoredAs(const HugePageVector<int>& stored) const;
    // Identity maps over the current counts.
    void resetMaps();
    // Puts lines back into the row (column) map in one pass: entry positions[k] (ascending
    // final positions) becomes stored[k], a new empty line where that is -1 or out of range;
    // the other entries keep their order. No cell is touched. False (nothing changes) when
    // the lists differ in length or the positions are not ascending within the grown map.
    bool insertRowMapEntries(const std::vector<int>& positions, const std::vector<int>& stored);
    bool insertColMapEntries(const std::vector<int>& positions, const std::vector<int>& stored);

    // Appends rows given as one run of cells, width cells per row: the cells are packed into one
    // block that the new rows share, as a load lays rows out, so that a table built in code
    // costs no allocation per row. Rows go to the end of the row map; cells is left empty.
    void appendRowsMoved(std::vector<CharVec>& cells, std::size_t width);
    // The same for rows given as views of cells stored elsewhere (rows * width of them), which
    // are copied and left as they are.
    void appendRowViews(const std::string_view* cells, std::size_t rows, std::size_t width);

    // The bytes of a cell where they are stored, valid until the store next changes; empty
    // outside the table. Lets a whole-line reader (the sort's keys) skip copying the cells.
    std::string_view cellView(int row, int col) const { return cellAt(row, col); }
    // The same by physical row and column (also of a removed line); empty where nothing is stored.
    std::string_view storedCellView(int physicalRow, int physicalCol) const;
    // Empties the listed rows (indices as cellView takes them) and gives back the memory of each
    // cell block that no row uses any more: for a reader that takes every row once and needs it
    // no longer. The table keeps its shape; the rows read as empty.
    void emptyRows(const std::vector<int>& rows);
    // cellView of (row, cols[k]) into out[k] for each k < count, the row looked up once.
    void rowCellViews(int row, const int* cols, std::size_t count, std::string_view* out) const;
    // The same for the columns [0, count) when firstColumnsInOrder says they are: the cells are
    // read one after another, no column looked up.
    void firstRowCellViews(int row, std::size_t count, std::string_view* out) const;
    // The columns [0, count) of a row, when firstColumnsInOrder says they are, as the row keeps
    // them packed (a row no edit has unpacked); false for a row that owns its cells.
    bool firstPackedCells(int row, std::size_t count, PackedCells* out) const;
    // Whether cols are the columns [0, n), each kept in its own stored column.
    bool firstColumnsInOrder(const std::vector<int>& cols) const
    {
        for (std::size_t k = 0; k < cols.size(); ++k)
            if (cols[k] != int(k))
                return false;
        return columnsInStoredOrder(int(cols.size()));
    }
    // Asks the memory system early for what reading a row touches, one stage at a time: its row
    // map entry (0), its row entry (1), its cells (2). A walk over rows out of order issues each
    // stage some rows ahead of the next.
    void prefetchRow(int row, int stage) const;
    // Whether the rows [first, last) lie in physical rows one after another, whose records a
    // walk then reads in the order the processor's own prefetcher follows.
    bool rowsInStoredOrder(int first, int last) const;

    // Writes value over the cell (row, col) inside the table when that takes no room beyond
    // what its row already has: the cell holds value already, a loaded row's record takes it in
    // place, or the row owns its cells and the cell is one of them. Only that row is touched,
    // so threads may write cells of different rows at once. False (nothing changed) where
    // setCell must write the cell. The cells version stays: the writer calls noteCellsWritten
    // once after the last write.
    bool writeCellInPlace(int row, int col, std::string_view value);
    // Exchanges the cell's bytes with the size bytes at `bytes` when the cell holds as many: the
    // cell then holds them, and `bytes` what the cell held. Only that row is touched, as by
    // writeCellInPlace. False (nothing changed) when the cell's length is another.
    bool exchangeCellInPlace(int row, int col, char* bytes, std::size_t size);
    void noteCellsWritten() { ++m_cellsVersion; }

    // Changes whenever a stored cell may have changed (not when only the maps change).
    quint64 cellsVersion() const { return m_cellsVersion; }

    // How many times an edit moved a loaded row's record out of its place (written again
    // elsewhere, or unpacked into cells of its own): what edits have cost the store beyond the
    // load.
    std::size_t movedRecordCount() const { return m_movedRecords; }

    // Size of the file when the last load opened it.
    qint64 fileSize() const { return m_fileSize; }
    // Number of physical rows, used or not.
    int physicalRowCount() const { return int(m_rows.size()); }
    // Number of physical columns handed out, used or not.
    int physicalColCount() const { return m_nextPhysicalCol; }

public slots:
    // Loading (EditableDataContainerLoader.cpp)
    bool loadCSV() override;
    virtual bool loadCSVNoDelimiter();
    virtual bool loadCSVWide();
    virtual bool loadCSVWideNoDelimiter();

protected:
    // How a load splits the file for threads: threads > 1 read chunks of about chunkBytes
    // side by side; otherwise the file is read in one piece on the loading thread.
    struct LoadSplit {
        int threads = 1;
        qint64 chunkBytes = 0;
    };
    // The split for a file of fileBytes: as many threads as the processors this process may
    // use (see workThreadCount) for a large file, one for a small one, a partial load or a
    // load up to a row limit.
    virtual LoadSplit loadSplit(qint64 fileBytes) const;
    // A device of its own over the opened input for a thread that reads a chunk: by default
    // positional reads of the input's file descriptor, null for an input that has none (the
    // file is then read in one piece).
    virtual std::unique_ptr<QIODevice> createChunkDevice(QIODevice& input) const;
    // How a save splits the rows for threads: threads > 1 format runs of runRows rows side by
    // side, written in order; otherwise one thread formats and writes them all.
    struct SaveSplit {
        int threads = 1;
        int runRows = 0;
    };
    // As many threads as the processors this process may use for a large table (see
    // workThreadCount), runs of about 2 MiB of records; one thread for a small table.
    virtual SaveSplit saveSplit() const;
    // Bytes read from the device per read call while loading. The file is still consumed in the
    // chunks the format prescribes; a smaller window only bounds the memory the load needs
    // beside the table itself. Rounded down to whole code units.
    virtual qint64 readWindowSize() const;
    bool writeTable(TableFileWriter& writer, bool transposed, const std::vector<int>* skip_rows,
                    const std::vector<int>* skip_cols) override;

private:
    template <int W>
    class Loader; // builds rows from a file of W-byte units (LoadRowBuilder.h)

    // One physical row: its cells indexed by physical column, exactly as many as it stores.
    //
    // A row read by a load is packed: its record lives in a byte block shared by many rows, the
    // cells' bytes one after another, then (at the next 4-byte boundary) the end offset of each
    // cell, 16 bits wide when the bytes of the row fit, else 32; the row points at the offsets.
    // About 2 bytes beside the content per cell, and no allocation per row or cell. A packed
    // record belongs to one row only. A row that has to change is first unpacked into an array
    // of cells of its own.
    class PhysicalRow
    {
    public:
        PhysicalRow() noexcept = default;
        explicit PhysicalRow(const std::vector<CharVec>& cells);
        // A packed row over the record whose end offsets start at ends.
        static PhysicalRow packed(const char* ends, std::size_t size, bool wideEnds) noexcept;
        // The same, its last end offset (the bytes of its cells) given: the offsets were just
        // written, and reading one back at once stalls the processor.
        static PhysicalRow packed(const char* ends, std::size_t size, bool wideEnds, std::size_t total) noexcept
        {
            PhysicalRow row;
            if (size == 0)
                return row;
            row.m_record = ends;
            row.m_size = std::uint32_t(size);
            row.m_capacity = kPackedBit | (wideEnds ? kWideEndsBit : 0);
            // The record's first footprint is its room: a cell that shrank may grow back within it.
            const std::size_t room = ((total + 3) & ~std::size_t(3)) + size * (wideEnds ? 4 : 2);
            if (room <= kRoomMask)
                row.m_capacity |= std::uint32_t(room);
            return row;
        }
        PhysicalRow(const PhysicalRow& other);
        // Moves and destruction are inline: a load moves every row into the store once, and a
        // packed row owns nothing to free.
        PhysicalRow(PhysicalRow&& other) noexcept
            : m_cells(other.m_cells)
            , m_size(other.m_size)
            , m_capacity(other.m_capacity)
        {
            other.m_cells = nullptr;
            other.m_size = other.m_capacity = 0;
        }
        PhysicalRow& operator=(const PhysicalRow& other);
        PhysicalRow& operator=(PhysicalRow&& other) noexcept
        {
            if (this != &other) {
                release();
                m_cells = other.m_cells;
                m_size = other.m_size;
                m_capacity = other.m_capacity;
                other.m_cells = nullptr;
                other.m_size = other.m_capacity = 0;
            }
            return *this;
        }
        ~PhysicalRow()
        {
            if (ownsCells())
                destroyCells();
        }

        std::size_t size() const { return m_size; }
        bool isPacked() const { return (m_capacity & kPackedBit) != 0; }
        std::string_view cell(std::size_t i) const
        {
            if (!isPacked())
                return m_cells[i].view();
            return (m_capacity & kWideEndsBit) ? packedCell<std::uint32_t>(i) : packedCell<std::uint16_t>(i);
        }
        // The first count cells (empty past the row's end).
        void firstCellViews(std::size_t count, std::string_view* out) const
        {
            const std::size_t cells = std::min<std::size_t>(count, m_size);
            if (!isPacked()) {
                for (std::size_t k = 0; k < cells; ++k)
                    out[k] = m_cells[k].view();
            } else if (m_capacity & kWideEndsBit) {
                packedFirstCellViews<std::uint32_t>(cells, out);
            } else {
                packedFirstCellViews<std::uint16_t>(cells, out);
            }
            std::fill(out + cells, out + count, std::string_view());
        }
        // The cells at the given physical positions (empty outside the row), a packed row's
        // record read once for all of them.
        template <typename ColOf>
        void cellViews(std::size_t count, const ColOf& colOf, std::string_view* out) const
        {
            if (isPacked()) {
                if (m_capacity & kWideEndsBit)
                    packedCellViews<std::uint32_t>(count, colOf, out);
                else
                    packedCellViews<std::uint16_t>(count, colOf, out);
                return;
            }
            for (std::size_t k = 0; k < count; ++k) {
                const int c = colOf(k);
                out[k] = c >= 0 && std::uint32_t(c) < m_size ? m_cells[c].view() : std::string_view();
            }
        }
        // A cell to write to; unpacks a packed row first.
        CharVec& writable(std::size_t i)
        {
            if (isPacked())
                unpack();
            return m_cells[i];
        }
        // Where a packed row's end offsets start (null when the row owns its cells), and an
        // owned row's cells, for prefetching.
        const char* packedEnds() const { return isPacked() ? m_record : nullptr; }
        // One past a packed row's end offsets, and where its bytes begin (the latter reads the
        // last end offset); null when the row owns its cells. For prefetching.
        const char* packedEndsEnd() const
        {
            return isPacked() ? m_record + m_size * ((m_capacity & kWideEndsBit) ? 4 : 2) : nullptr;
        }
        const char* packedBytes() const
        {
            if (!isPacked() || m_size == 0)
                return nullptr;
            return m_record - ((m_capacity & kWideEndsBit) ? paddedTotal<std::uint32_t>() : paddedTotal<std::uint16_t>());
        }
        const CharVec* cellsArray() const { return isPacked() ? nullptr : m_cells; }
        // The first `count` cells of a packed row (or of an empty one); false when the row owns
        // its cells.
        bool firstPackedCells(std::size_t count, PackedCells* out) const
        {
            if (m_size == 0) {
                *out = PackedCells();
                return true;
            }
            if (!isPacked())
                return false;
            const bool wide = (m_capacity & kWideEndsBit) != 0;
            out->bytes = m_record - (wide ? paddedTotal<std::uint32_t>() : paddedTotal<std::uint16_t>());
            out->ends = m_record;
            out->count = std::min<std::size_t>(count, m_size);
            out->wideEnds = wide;
            return true;
        }
        // A packed row's cell bytes, one after another; empty when the row owns its cells.
        std::string_view packedCellBytes() const
        {
            if (!isPacked())
                return {};
            return (m_capacity & kWideEndsBit) ? packedCellBytesAs<std::uint32_t>() : packedCellBytesAs<std::uint16_t>();
        }
        // Writes a packed row's first `count` cells (empty past the row's end) one after another
        // at `to`, `delimiter` between each two, and returns where they end. `to` has room for
        // packedCellBytes().size() + count + kJoinSlack bytes: a short cell is copied in one
        // piece of a fixed size, which may reach past it.
        static constexpr std::size_t kJoinSlack = 32;
        char* joinPackedCells(std::size_t count, char delimiter, char* to) const
        {
            return (m_capacity & kWideEndsBit) ? joinPackedCellsAs<std::uint32_t>(count, delimiter, to)
                                               : joinPackedCellsAs<std::uint16_t>(count, delimiter, to);
        }
        // Overwrites cell i of a packed row within its record when value fits the room the
        // record was given (so a cell that shrank grows back in place); false (nothing changed)
        // otherwise.
        bool assignInPlace(std::size_t i, std::string_view value);
        // Exchanges cell i of a packed row with the size bytes at `bytes` when it holds as many;
        // false (nothing changed) otherwise.
        bool exchangeInPlace(std::size_t i, char* bytes, std::size_t size);
        // A packed row whose record lies in bytes that were copied from `from` on to `to` on
        // points at the copy.
        void moveRecord(const char* from, const char* to)
        {
            if (isPacked())
                m_record = to + (m_record - from);
        }
        // Lengthens the row to n cells; the new ones are empty.
        void grow(std::size_t n);
        // Drops the cells at the listed positions (sorted, unique), moving the rest left.
        void eraseSorted(const std::vector<int>& positions);

    private:
        static constexpr std::uint32_t kPackedBit = 0x80000000u;
        static constexpr std::uint32_t kWideEndsBit = 0x40000000u;
        // A packed row's room: the bytes its record may use from its first byte on (0: only
        // those it uses now).
        static constexpr std::uint32_t kRoomMask = 0x3fffffffu;

        // The bytes of a packed record's cells, to the 4-byte boundary where its end offsets begin.
        template <typename End>
        std::size_t paddedTotal() const
        {
            End total;
            std::memcpy(&total, m_record + (m_size - 1) * sizeof(End), sizeof(End));
            return (std::size_t(total) + 3) & ~std::size_t(3);
        }
        template <typename End>
        std::string_view packedCell(std::size_t i) const
        {
            End ends[2] = {0, 0};
            const char* at = m_record + (i ? (i - 1) * sizeof(End) : 0);
            std::memcpy(i ? ends : ends + 1, at, i ? 2 * sizeof(End) : sizeof(End));
            End total;
            std::memcpy(&total, m_record + (m_size - 1) * sizeof(End), sizeof(End));
            const char* bytes = m_record - ((std::size_t(total) + 3) & ~std::size_t(3));
            return {bytes + ends[0], std::size_t(ends[1] - ends[0])};
        }
        template <typename End>
        std::string_view packedCellBytesAs() const
        {
            End total;
            std::memcpy(&total, m_record + (m_size - 1) * sizeof(End), sizeof(End));
            return {m_record - ((std::size_t(total) + 3) & ~std::size_t(3)), std::size_t(total)};
        }
        template <typename End, typename ColOf>
        void packedCellViews(std::size_t count, const ColOf& colOf, std::string_view* out) const
        {
            End total;
            std::memcpy(&total, m_record + (m_size - 1) * sizeof(End), sizeof(End));
            const char* bytes = m_record - ((std::size_t(total) + 3) & ~std::size_t(3));
            for (std::size_t k = 0; k < count; ++k) {
                const int c = colOf(k);
                if (c < 0 || std::uint32_t(c) >= m_size) {
                    out[k] = std::string_view();
                    continue;
                }
                End from = 0;
                End to;
                if (c > 0)
                    std::memcpy(&from, m_record + std::size_t(c - 1) * sizeof(End), sizeof(End));
                std::memcpy(&to, m_record + std::size_t(c) * sizeof(End), sizeof(End));
                out[k] = std::string_view(bytes + from, std::size_t(to - from));
            }
        }
        template <typename End>
        void packedFirstCellViews(std::size_t cells, std::string_view* out) const
        {
            if (cells == 0)
                return;
            const char* bytes = m_record - paddedTotal<End>();
            End from = 0;
            for (std::size_t k = 0; k < cells; ++k) {
                End to;
                std::memcpy(&to, m_record + k * sizeof(End), sizeof(End));
                out[k] = std::string_view(bytes + from, std::size_t(to - from));
                from = to;
            }
        }
        template <typename End>
        char* joinPackedCellsAs(std::size_t count, char delimiter, char* to) const
        {
            const char* bytes = packedCellBytesAs<End>().data();
            // Reading up to the end of the row's end offsets stays within its record.
            const char* readable = m_record + std::size_t(m_size) * sizeof(End);
            const std::size_t cells = std::min<std::size_t>(count, m_size);
            std::size_t from = 0;
            for (std::size_t i = 0; i < cells; ++i) {
                End end;
                std::memcpy(&end, m_record + i * sizeof(End), sizeof(End));
                const std::size_t length = std::size_t(end) - from;
                const char* cell = bytes + from;
                if (length <= 16 && cell + 16 <= readable)
                    std::memcpy(to, cell, 16);
                else if (length <= kJoinSlack && cell + kJoinSlack <= readable)
                    std::memcpy(to, cell, kJoinSlack);
                else
                    std::memcpy(to, cell, length);
                to += length;
                *to++ = delimiter;
                from = end;
            }
            for (std::size_t i = cells; i < count; ++i)
                *to++ = delimiter;
            return count ? to - 1 : to; // no delimiter after the last cell
        }
        template <typename End>
        bool assignInPlaceAs(std::size_t i, std::string_view value);
        // The usual case of assignInPlaceAs, kept small: a value as long as the cell's bytes
        // goes over them. False (nothing changed) for another length.
        template <typename End>
        bool assignSameLengthAs(std::size_t i, std::string_view value);
        // Where cell i of a packed row starts, when it holds size bytes; else null.
        template <typename End>
        char* sameLengthCellAs(std::size_t i, std::size_t size);
        void unpack();
        bool ownsCells() const noexcept { return m_capacity != 0 && !isPacked(); }
        void release() noexcept
        {
            if (ownsCells())
                destroyCells();
            m_cells = nullptr;
            m_size = m_capacity = 0;
        }
        void destroyCells() noexcept;
        union {
            CharVec* m_cells = nullptr;
            const char* m_record;
        };
        std::uint32_t m_size = 0;
        std::uint32_t m_capacity = 0; // cells owned; kPackedBit (and kWideEndsBit) for a record
    };

    // Bytes shared by the packed records of many loaded rows.
    class CellBlock
    {
    public:
        explicit CellBlock(std::size_t bytes);
        ~CellBlock();
        CellBlock(const CellBlock&) = delete;
        CellBlock& operator=(const CellBlock&) = delete;
        char* bytes() const { return m_bytes; }
        std::size_t size() const { return m_size; }
        // Changes the size, keeping the bytes (the block may move).
        void resize(std::size_t bytes);
        // Gives back the pages past the first `used` bytes of a resized block, in place.
        void trim(std::size_t used);
        // Frees all the blocks, with one call for each run of blocks of pages of their own that
        // lie side by side.
        static void releaseAll(std::vector<std::unique_ptr<CellBlock>>& blocks);
        // `count` blocks of `bytes` each (whole huge pages), made in one mapping and written now,
        // on the calling thread: the system zeroes their pages here, not at the first write of a
        // cell. The first block comes first.
        static std::vector<std::unique_ptr<CellBlock>> makeWritten(std::size_t count, std::size_t bytes);

    private:
        CellBlock(char* bytes, std::size_t size, bool mapped);

        char* m_bytes;
        std::size_t m_size;
        bool m_mapped = false; // pages of its own (whole huge pages, or a resized block), not the allocator's
    };

    // The rows in huge pages: a load fills the list at once, and a walk over rows in another
    // order (after a sort) reads entries anywhere in it.
    using PhysicalRows = HugePageVector<PhysicalRow>;

    bool runLoad(bool wide, bool withDelimiter);
    // resetMaps when the first mappedRows entries of the row map map their rows to themselves
    // already (a load in chunks maps each chunk's rows as they join).
    void resetMapsAfter(std::size_t mappedRows);
    // appendRowsMoved and appendRowViews: cellOf(i) is the view of cell i of the rows * width.
    template <typename CellOf>
    void appendRowsFrom(std::size_t rows, std::size_t width, const CellOf& cellOf);
    void dropAllRows();
    // Frees every row and cell block in one pass over the cells.
    void releaseRowsAndBlocks();

    const PhysicalRow* physicalRowPtr(int row) const;
    std::string_view cellAt(int row, int col) const;
    // The physical row of the cell (row, col) inside the table, and in *at its place in that
    // row (which may be past the row's cells); null outside the table.
    PhysicalRow* rowOfCell(int row, int col, std::size_t* at);
    // The lookup rule: the map's entry inside the map, the index itself outside it.
    int mappedRow(int row) const
    {
        return row >= 0 && std::size_t(row) < m_rowMap.size() ? m_rowMap[std::size_t(row)] : row;
    }
    int mappedCol(int col) const
    {
        return col >= 0 && std::size_t(col) < m_colMap.size() ? m_colMap[std::size_t(col)] : col;
    }
    // Whether columns [0, count) are stored in their own order (column c in physical column c).
    bool columnsInStoredOrder(int count) const
    {
        const std::size_t mapped = std::min(std::size_t(std::max(count, 0)), m_colMap.size());
        for (std::size_t c = 0; c < mapped; ++c)
            if (m_colMap[c] != int(c))
                return false;
        return true;
    }
    // Puts value at physical (row, col) the way setCell does: overwrite inside the row, otherwise
    // lengthen it for a non-empty value only.
    void storeAt(int physicalRow, int physicalCol, const CharVec& value);
    // Writes a packed row again with cell i set to value, in a block of edited records, when
    // the row is short; false (nothing changed) for long rows, which are unpacked instead.
    bool repack(PhysicalRow& row, std::size_t i, std::string_view value);
    // Room for a packed record of need bytes in the block that repacked and appended rows are
    // written to, a new block when it is full.
    char* packedSpace(std::size_t need);
    int newPhysicalRow();
    int lastContentCol(const PhysicalRow* physical) const;

    // Asks the memory system early for a row's entry and for its cells (a save's walk).
    void prefetchRowEntry(int row) const;
    void prefetchRowCells(int row) const;
    // A walk over the rows [first, last) in shown order (a save's) calls this at each row: it
    // asks for what the groups of rows ahead will touch, a stage per group (see
    // EditableDataContainerWriter.cpp).
    void prefetchAhead(int row, int first, int last) const;
    // One stage for the rows [from, to): their entries (0), the end offsets of their records
    // (1), the records' bytes (2).
    void prefetchRows(int from, int to, int stage) const;
    struct SaveRule;
    // A record is assembled here before it is appended to the caller's bytes; each thread of a
    // save has one of its own.
    struct RecordBuffer {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
        std::vector<std::string_view> cells; // a row's cells, gathered before they are written
        void grow(std::size_t needed, std::size_t used);
    };
    void appendRecord(const SaveRule& rule, RecordBuffer& record, CharVec* out, int index, bool isRow,
                      LineSelection mode, const std::vector<int>* list) const;
    // The records of the rows [first, last) that a save writes, appended to out.
    void appendRowRecords(const SaveRule& rule, RecordBuffer& record, CharVec& out, int first, int last,
                          const std::vector<int>* skipRows, const std::vector<int>* skipCols) const;
    // The rows formatted on split.threads threads and written in order; first goes first.
    bool writeRowsOnThreads(TableFileWriter& writer, CharVec& first, const SaveSplit& split,
                            const std::vector<int>* skipRows, const std::vector<int>* skipCols);
    struct SaveRule {
        SaveRule(const SpecialUnits& u, int parsingStandard)
            : units(u)
            , quoter(u, parsingStandard)
        {
        }
        SpecialUnits units;
        CellQuoter quoter;
    };
    // The special units and the quoting rule of the current parameters, rebuilt when they change.
    const SaveRule& saveRule();

    // Records of loaded rows. Declared before m_rows: rows are destroyed first.
    std::vector<std::unique_ptr<CellBlock>> m_cellBlocks;
    PhysicalRows m_rows;
    qint64 m_fileSize = 0;
    int m_rowCount = 0;
    int m_colCount = 0;
    // Huge pages: a map of ten million rows is written in full at every load and reorder.
    LineMap m_rowMap;
    LineMap m_colMap;
    int m_nextPhysicalCol = 0;
    quint64 m_cellsVersion = 0;
    std::size_t m_movedRecords = 0;
    // The block that repacked and appended rows are written to, and how much of it is used.
    char* m_editBlock = nullptr;
    std::size_t m_editUsed = 0;
    std::size_t m_editSize = 0;

    // The file a failed or cancelled load read; saving over it would replace the whole file
    // with whatever part of the table was read.
    // emptyRows' count of the packed rows in each cell block, by block address; valid while
    // the cells version is m_blockUseVersion.
    struct BlockUse
    {
        const char* start;
        const char* end;
        std::size_t rows;
    };
    std::vector<BlockUse> m_blockUse;
    quint64 m_blockUseVersion = ~quint64(0);

    // The list storedRows gave out last, while anything holds it.
    mutable std::weak_ptr<const HugePageVector<int>> m_lastStoredRows;

    std::unique_ptr<SaveRule> m_saveRule;
    long long m_saveRuleKey = -1;
    RecordBuffer m_recordBuffer;
};
