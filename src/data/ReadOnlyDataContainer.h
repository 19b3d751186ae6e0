#pragma once

#include "data/AbstractDataContainer.h"

#include <QIODevice>
#include <QMutex>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One entry of the sparse index: the cell (row, col) and the position of its first code unit,
// in units from the start of the file. A filler cell (past the last field of a shorter
// record) points at the unit that ended its record.
struct CellCheckpoint {
    qint32 row = 0;
    qint32 col = 0;
    qint64 offset = 0;
};

// A cell wanted from a stretch of the file, in file coordinates.
struct CellRequest {
    int row = 0;
    int col = 0;
};

// One field as found in the file: its bytes as read (quotes included) and whether the
// reading rules saw it as quoted, in which case its text is the bytes without the quoting.
struct ExtractedCell {
    CharVec bytes;
    bool quoted = false;
};

// The offsets of the checkpoints, which never decrease. Each one is kept as its low 32 bits;
// a short table records where the high part grows, so the index costs 4 bytes per 25 cells.
class CheckpointOffsets
{
public:
    void clear();
    void reserve(qint64 count);
    void push(qint64 offset)
    {
        if (quint64(offset) >> 32 >= m_segmentStart.size())
            addSegments(offset);
        m_low.push_back(quint32(offset));
    }
    qint64 size() const { return qint64(m_low.size()); }
    qint64 at(qint64 k) const;
    qint64 memoryBytes() const;
    // Bytes needed for count checkpoints.
    static qint64 bytesFor(qint64 count) { return count * qint64(sizeof(quint32)); }

private:
    void addSegments(qint64 offset);

    std::vector<quint32> m_low;
    std::vector<qint64> m_segmentStart; // [h]: first checkpoint whose offset >> 32 is at least h
};

// The store of a file opened read-only: the file stays on disk and open, and only a sparse
// index of positions is kept, one checkpoint for every 25 cells of the grid numRows x numCols.
// Any cell is found by arithmetic on its grid number and re-read from the stretch of the file
// up to the next checkpoint. Edits are refused (the base class's defaults).
class LoadProgress;

class ReadOnlyDataContainer : public AbstractDataContainer
{
    Q_OBJECT

public:
    static constexpr int checkpointInterval = 25;

    ReadOnlyDataContainer();
    ~ReadOnlyDataContainer() override;

    // Reads. Rows and columns are raw indices; ignore_order bypasses the permutations.
    CharVec getCell(int row, int col, bool ignore_order) override;
    // getCell for 2- and 4-byte code units, in file coordinates.
    virtual CharVec getCellWide(int row, int col);
    bool hasContent(int row, int col, bool ignore_order) override;
    int rowCount() override;
    int colCount() override;
    int rowLength(int row) override;
    void getRowData(std::vector<CharVec>* out, int row, bool ignore_order, LineSelection mode,
                    const std::vector<int>* cols) override;
    void getColData(std::vector<CharVec>* out, int col, bool ignore_order, LineSelection mode,
                    const std::vector<int>* rows) override;

    // Saving.
    bool save(bool via_backup, bool transposed, const std::vector<int>* skip_rows,
              const std::vector<int>* skip_cols) override;
    void rowToBytes(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols) override;
    void rowToBytesWide(CharVec* out, int row, LineSelection mode, const std::vector<int>* cols) override;
    void colToBytes(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows) override;
    void colToBytesWide(CharVec* out, int col, LineSelection mode, const std::vector<int>* rows) override;
    // One record of the row's cells (as getRowData selects them) or of the column's cells (as
    // getColData selects them), each quoted for the save delimiter and parsing standard.
    void writeRowRecord(CharVec* out, int row, bool ignore_order, LineSelection mode, const std::vector<int>* cols);
    void writeColRecord(CharVec* out, int col, bool ignore_order, LineSelection mode, const std::vector<int>* rows);

    // The raw bytes of one cell in file coordinates (quotes as in the file).
    void readCellBytes(int row, int col, CharVec* out);
    // Parses a stretch of the file that begins with the field (start_row, start_col) and
    // copies out the requested fields, which must come in file order (a request lying before
    // the previous one is not found and stays empty). out gets one entry per request.
    void extractCells(const char* span, qint64 span_units, int start_row, int start_col,
                      const std::vector<CellRequest>& requests, std::vector<ExtractedCell>* out) const;

    // The indexers: indexFile hands over to the variant for the encoding's unit width and for
    // files without a delimiter. They set loadOutcome and loadError and return true on success.
    bool indexFile();
    bool indexFileWide();
    bool indexFileNoDelimiter();
    bool indexFileWideNoDelimiter();

    qint64 checkpointCount() const { return checkpoints.size(); }
    CellCheckpoint checkpoint(qint64 k) const;
    // Memory held by the index.
    qint64 indexMemoryBytes() const { return checkpoints.memoryBytes(); }

    std::unique_ptr<QIODevice> file; // opened by loadCSV and kept open for on-demand reads
    qint64 fileSize = 0;             // bytes, taken at load time
    CheckpointOffsets checkpoints;
    qint32 numRows = 0;
    qint32 numCols = 0;
    // Permutations: logical row (column) -> file row (column), written by the table owner.
    std::vector<int> rowOrder;
    std::vector<int> colOrder;
    bool rowOrderActive = false;
    bool colOrderActive = false;
    // Bytes read per chunk while indexing (a multiple of 4). A small buffer that stays in the
    // processor's cache scans faster than a large one.
    qint64 chunkSize = qint64(256) << 10;
    // Memory for the cells that a save gathers per batch (a batch of rows, or of columns when
    // transposed: each batch of columns takes one pass over the file).
    qint64 saveBatchBytes = qint64(32) << 20;
    // Threads that index chunks of the file side by side (0: as many as the processors this
    // process may use allow for the file's size; 1: one pass at a time over the whole file), and
    // the size of those chunks (0: a few per thread).
    int indexThreads = 0;
    qint64 indexChunkBytes = 0;

public slots:
    bool loadCSV() override;

protected:
    // Memory the index may take, in bytes; negative when unknown.
    virtual qint64 availableMemory() const;
    bool writeTable(TableFileWriter& writer, bool transposed, const std::vector<int>* skip_rows,
                    const std::vector<int>* skip_cols) override;
    // The store's own file is always staged: its open handle keeps reading the old contents.
    bool mustStage(const QString& path) const override { return isOwnFile(path); }

private:
    struct CellSlot {
        qint64 grid; // row * numCols + col, in file coordinates
        qint64 slot; // where the caller wants the cell
    };

    template <int W, bool Delim>
    bool runIndexer();
    // Both passes in chunks on threads; empty when the file is better indexed in one piece.
    template <int W, bool Delim>
    std::optional<bool> runIndexerInChunks(LoadProgress& progress, int steps, int threads);

    void resetIndex();
    bool reserveIndex(qint64 rows, qint64 cols);

    int fileRow(int row, bool ignore_order) const;
    int fileCol(int col, bool ignore_order) const;
    qint64 spanStart(qint64 k) const;
    // Reads the units [from_unit, to_unit) into buffer (grown as needed); returns the number
    // of whole units read. Reads from several threads (a file tool's worker beside the view)
    // take turns on the one file handle.
    qint64 readSpan(qint64 from_unit, qint64 to_unit, std::vector<char>* buffer);
    QMutex m_readMutex; // guards the seek and read of readSpan
    // Reads the cells of the wanted slots (sorted here by position) and hands each one to sink as
    // (slot, bytes, size, quoted). Slots outside the index are left out.
    template <class Sink>
    void readSlots(std::vector<CellSlot>& wanted, Sink&& sink);
    // Reads the texts (unquoted) of the wanted slots into out[slot].
    void readTexts(std::vector<CellSlot>& wanted, CharVec* out);
    CharVec cellText(const char* bytes, std::size_t size, bool quoted, const SpecialUnits& units) const;
    ExtractedCell readCell(int row, int col);

    // Appends one record of the cells. With a writer, out is written out whenever it holds
    // enough bytes, also inside a long record; false when writing failed.
    bool appendRecord(CharVec* out, const CharVec* cells, std::size_t count, const SpecialUnits& units,
                      class TableFileWriter* writer = nullptr) const;
    bool writeRows(class TableFileWriter& writer, CharVec& buffer, const std::vector<int>* skip_rows,
                   const std::vector<int>* skip_cols);
    bool writeTransposed(class TableFileWriter& writer, CharVec& buffer, const std::vector<int>* skip_rows,
                         const std::vector<int>* skip_cols);
    bool isOwnFile(const QString& path) const;
    // Cells of cellsPerItem each that fit in one save batch.
    std::size_t saveBatchItems(std::size_t cellsPerItem) const;
    // The indices that a selection mode picks from 0..count-1 (see AbstractDataContainer).
    static std::vector<int> selectIndices(LineSelection mode, const std::vector<int>* list, int count);

    qint64 dataEnd = 0; // end of the indexed part of the file, in units
    QString loadedPath;
};
