#pragma once

#include "data/AbstractDataContainer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The whole table in memory. Cells live in physical rows (each a run of cells indexed by
// physical column); logical rows and columns reach them through two maps, so inserting,
// removing, moving and reordering rows or columns only rewrites a vector of ints.
//
// A cell past a row's end, or in a physical row that does not exist, reads as empty, so rows
// store nothing after their last non-empty cell. Removed rows and columns keep their cells until
// deleteDataCols or destruction, and a physical index is never handed out twice.
//
// Loading (EditableDataContainerLoader.cpp) and saving (EditableDataContainerWriter.cpp) follow
// the delimited text format; every load ends with loadFinishedSignal, and a load that fails or
// is cancelled leaves the store empty.
class EditableDataContainer : public AbstractDataContainer
{
    Q_OBJECT

public:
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
    // Identity maps over the current counts.
    void resetMaps();

    // Appends rows given as one run of cells, width cells per row: the cells are moved into one
    // block that the new rows share, as a load lays rows out, so that a table built in code
    // costs no allocation per row. Rows go to the end of the row map; cells is left empty.
    void appendRowsMoved(std::vector<CharVec>& cells, std::size_t width);
    // The stored cell at (row, col) without a copy; null past a row's end or outside the table.
    const CharVec* peekCell(int row, int col) const { return cellPtr(row, col); }

    // Size of the file when the last load opened it.
    qint64 fileSize() const { return m_fileSize; }
    // Number of physical rows, used or not.
    int physicalRowCount() const { return int(m_rows.size()); }

public slots:
    // Loading (EditableDataContainerLoader.cpp)
    bool loadCSV() override;
    virtual bool loadCSVNoDelimiter();
    virtual bool loadCSVWide();
    virtual bool loadCSVWideNoDelimiter();

protected:
    // Bytes read from the device per read call while loading. The file is still consumed in the
    // chunks the format prescribes; a smaller window only bounds the memory the load needs
    // beside the table itself. Rounded down to whole code units.
    virtual qint64 readWindowSize() const;
    bool writeTable(TableFileWriter& writer, bool transposed, const std::vector<int>* skip_rows,
                    const std::vector<int>* skip_cols) override;

private:
    template <int W>
    class Loader; // reads a file of W-byte units (EditableDataContainerLoader.cpp)

    // One physical row: its cells indexed by physical column, exactly as many as it stores. Rows
    // read by a load keep their cells in large blocks shared by many rows (no allocation per
    // row); a row that has to grow, or is replaced, gets an array of its own.
    class PhysicalRow
    {
    public:
        PhysicalRow() noexcept = default;
        PhysicalRow(CharVec* sharedCells, std::size_t size) noexcept
            : m_cells(sharedCells)
            , m_size(std::uint32_t(size))
        {
        }
        explicit PhysicalRow(const std::vector<CharVec>& cells);
        // A row with an array of its own holding the n cells moved from first.
        static PhysicalRow movedFrom(CharVec* first, std::size_t n);
        PhysicalRow(const PhysicalRow& other);
        PhysicalRow(PhysicalRow&& other) noexcept;
        PhysicalRow& operator=(const PhysicalRow& other);
        PhysicalRow& operator=(PhysicalRow&& other) noexcept;
        ~PhysicalRow() { release(); }

        std::size_t size() const { return m_size; }
        const CharVec& operator[](std::size_t i) const { return m_cells[i]; }
        CharVec& operator[](std::size_t i) { return m_cells[i]; }
        // Lengthens the row to n cells; the new ones are empty.
        void grow(std::size_t n);
        // Drops the cells at the listed positions (sorted, unique), moving the rest left.
        void eraseSorted(const std::vector<int>& positions);
        // Lets go of cells in a shared block without emptying them, for when the block itself
        // is about to be destroyed; a row with its own array is released as usual.
        void releaseBeforeBlocks() noexcept;

    private:
        void release() noexcept;
        CharVec* m_cells = nullptr;
        std::uint32_t m_size = 0;
        std::uint32_t m_capacity = 0; // 0: the cells belong to a shared block
    };

    // A run of cells shared by many loaded rows.
    class CellBlock
    {
    public:
        explicit CellBlock(std::size_t cells);
        ~CellBlock();
        CellBlock(const CellBlock&) = delete;
        CellBlock& operator=(const CellBlock&) = delete;
        CharVec* cells() const { return m_cells; }

    private:
        CharVec* m_cells;
        std::size_t m_count;
    };

    bool runLoad(bool wide, bool withDelimiter);
    void dropAllRows();
    // Frees every row and cell block in one pass over the cells.
    void releaseRowsAndBlocks();

    const PhysicalRow* physicalRowPtr(int row) const;
    const CharVec* cellPtr(int row, int col) const;
    // The lookup rule: the map's entry inside the map, the index itself outside it.
    int mappedRow(int row) const
    {
        return row >= 0 && std::size_t(row) < m_rowMap.size() ? m_rowMap[std::size_t(row)] : row;
    }
    int mappedCol(int col) const
    {
        return col >= 0 && std::size_t(col) < m_colMap.size() ? m_colMap[std::size_t(col)] : col;
    }
    // Puts value at physical (row, col) the way setCell does: overwrite inside the row, otherwise
    // lengthen it for a non-empty value only.
    void storeAt(int physicalRow, int physicalCol, const CharVec& value);
    int newPhysicalRow();
    int lastContentCol(const PhysicalRow* physical) const;

    void appendRecord(CharVec* out, int index, bool isRow, LineSelection mode, const std::vector<int>* list);
    void growRecordBuffer(std::size_t needed, std::size_t used);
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

    // Cells of loaded rows. Declared before m_rows: rows are destroyed first.
    std::vector<std::unique_ptr<CellBlock>> m_cellBlocks;
    std::vector<PhysicalRow> m_rows;
    qint64 m_fileSize = 0;
    int m_rowCount = 0;
    int m_colCount = 0;
    std::vector<int> m_rowMap;
    std::vector<int> m_colMap;
    int m_nextPhysicalCol = 0;

    // The file a failed or cancelled load read; saving over it would replace the whole file
    // with whatever part of the table was read.
    std::unique_ptr<SaveRule> m_saveRule;
    long long m_saveRuleKey = -1;
    // One record is assembled here before it is appended to the caller's bytes.
    std::unique_ptr<char[]> m_record;
    std::size_t m_recordCapacity = 0;
};
