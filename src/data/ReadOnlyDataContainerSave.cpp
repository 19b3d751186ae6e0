// Saving the read-only store. Cells are written as they read (unquoted), quoted again for
// the save delimiter and parsing standard, so that a save encodes them as the in-memory store
// would. The store keeps reading its open file while it writes.

#include "data/ReadOnlyDataContainer.h"

#include "core/TableFileWriter.h"

#include <QFileDevice>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Empties cells that were written, keeping the vector for the next batch: cells that a
// batch does not read (filler cells) must read as empty.
void clearCells(CharVec* cells, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        cells[i].clear();
}

} // namespace

bool ReadOnlyDataContainer::isOwnFile(const QString& path) const
{
    const QFileInfo target(path);
    if (!target.exists())
        return false;
    // The open handle decides: writing to the file it reads from would destroy the cells.
    if (const auto* device = qobject_cast<const QFileDevice*>(file.get()); device && device->handle() >= 0) {
        struct stat open_stat {};
        struct stat path_stat {};
        if (::fstat(device->handle(), &open_stat) == 0 && ::stat(QFile::encodeName(path).constData(), &path_stat) == 0)
            return open_stat.st_dev == path_stat.st_dev && open_stat.st_ino == path_stat.st_ino;
    }
    return !loadedPath.isEmpty() && target.canonicalFilePath() == QFileInfo(loadedPath).canonicalFilePath();
}

std::size_t ReadOnlyDataContainer::saveBatchItems(std::size_t cellsPerItem) const
{
    // A cell costs its CharVec, its slot while it is read, and its bytes when they do not fit
    // inline.
    const qint64 gridCells = std::max<qint64>(1, qint64(numRows) * numCols);
    const qint64 meanBytes = fileSize / gridCells;
    const qint64 cellCost = qint64(sizeof(CharVec) + sizeof(CellSlot)) + (meanBytes > 15 ? meanBytes : 0);
    const qint64 cells = std::max<qint64>(1, saveBatchBytes / cellCost);
    return std::max<std::size_t>(1, std::size_t(cells) / std::max<std::size_t>(1, cellsPerItem));
}

bool ReadOnlyDataContainer::save(bool via_backup, bool transposed, const std::vector<int>* skip_rows,
                                 const std::vector<int>* skip_cols)
{
    return saveTo(filePath_, via_backup, transposed, skip_rows, skip_cols);
}

bool ReadOnlyDataContainer::writeTable(TableFileWriter& writer, bool transposed, const std::vector<int>* skip_rows,
                                       const std::vector<int>* skip_cols)
{
    // A load that failed or was cancelled has no table to write.
    if (loadOutcome != LoadOutcome::Ok)
        return false;
    CharVec buffer;
    beginSave(writer, buffer);
    bool ok = transposed ? writeTransposed(writer, buffer, skip_rows, skip_cols)
                         : writeRows(writer, buffer, skip_rows, skip_cols);
    if (ok && !buffer.empty())
        ok = writer.write(buffer.data(), qint64(buffer.size()));
    return ok;
}

bool ReadOnlyDataContainer::writeRows(TableFileWriter& writer, CharVec& buffer, const std::vector<int>* skip_rows,
                                      const std::vector<int>* skip_cols)
{
    const SpecialUnits units = specialUnits();
    const std::vector<int> rows = selectIndices(LineSelection::AllButListed, skip_rows, numRows);
    const std::vector<int> cols = selectIndices(LineSelection::AllButListed, skip_cols, numCols);
    const std::size_t perRow = cols.size();
    const std::size_t batchRows = saveBatchItems(perRow);
    std::vector<CharVec> cells; // empty between batches
    std::vector<CellSlot> wanted;
    for (std::size_t r0 = 0; r0 < rows.size(); r0 += batchRows) {
        const std::size_t r1 = std::min(rows.size(), r0 + batchRows);
        if (cells.size() < (r1 - r0) * perRow)
            cells.resize((r1 - r0) * perRow);
        wanted.clear();
        for (std::size_t r = r0; r < r1; ++r) {
            const int fr = fileRow(rows[r], false);
            if (fr < 0 || fr >= numRows)
                continue;
            for (std::size_t c = 0; c < perRow; ++c)
                wanted.push_back({qint64(fr) * numCols + cols[c], qint64((r - r0) * perRow + c)});
        }
        readTexts(wanted, cells.data());
        for (std::size_t r = r0; r < r1; ++r) {
            CharVec* record = cells.data() + (r - r0) * perRow;
            if (!appendRecord(&buffer, record, perRow, units, &writer))
                return false;
            clearCells(record, perRow);
        }
    }
    return true;
}

bool ReadOnlyDataContainer::writeTransposed(TableFileWriter& writer, CharVec& buffer,
                                            const std::vector<int>* skip_rows, const std::vector<int>* skip_cols)
{
    const SpecialUnits units = specialUnits();
    const std::vector<int> rows = selectIndices(LineSelection::AllButListed, skip_rows, numRows);
    const std::vector<int> cols = selectIndices(LineSelection::AllButListed, skip_cols, numCols);
    const std::size_t perCol = rows.size();
    // Each batch of columns takes one pass over the file; its cells are held in memory.
    const std::size_t batchCols = saveBatchItems(perCol);
    std::vector<CharVec> cells; // empty between batches
    std::vector<CellSlot> wanted;
    for (std::size_t c0 = 0; c0 < cols.size(); c0 += batchCols) {
        const std::size_t c1 = std::min(cols.size(), c0 + batchCols);
        if (cells.size() < (c1 - c0) * perCol)
            cells.resize((c1 - c0) * perCol);
        wanted.clear();
        for (std::size_t c = c0; c < c1; ++c) {
            const int fc = fileCol(cols[c], false);
            if (fc < 0 || fc >= numCols)
                continue;
            for (std::size_t r = 0; r < perCol; ++r) {
                const int fr = fileRow(rows[r], false);
                if (fr >= 0 && fr < numRows)
                    wanted.push_back({qint64(fr) * numCols + fc, qint64((c - c0) * perCol + r)});
            }
        }
        readTexts(wanted, cells.data());
        for (std::size_t c = c0; c < c1; ++c) {
            CharVec* record = cells.data() + (c - c0) * perCol;
            if (!appendRecord(&buffer, record, perCol, units, &writer))
                return false;
            clearCells(record, perCol);
        }
    }
    return true;
}
