// Writing the in-memory store as a delimited text file.
#include "data/EditableDataContainer.h"

#include "core/TableFileWriter.h"

#include <QFileInfo>

namespace {

// Records are gathered into blocks of about this size before they are handed to the file.
constexpr std::size_t kWriteBlock = 1 << 20;

const CharVec kNoCell;

} // namespace

const SpecialUnits& EditableDataContainer::saveUnits()
{
    const int key = (encoding << 16) | (int(static_cast<unsigned char>(delimiter)) << 8)
                    | int(static_cast<unsigned char>(saveDelimiter));
    if (key != m_saveUnitsKey) {
        m_saveUnits = makeSpecialUnits(encoding, delimiter, saveDelimiter);
        m_saveUnitsKey = key;
    }
    return m_saveUnits;
}

void EditableDataContainer::appendRecord(CharVec* out, int index, bool isRow, int mode,
                                         const std::vector<int>* list)
{
    if (!out)
        return;
    const SpecialUnits& units = saveUnits();
    const bool delimited = saveDelimiter != 0;
    const std::size_t start = out->size();
    auto put = [&](const CharVec& cell) {
        if (!delimited) {
            out->append(cell);
            return;
        }
        appendCellForSave(out, cell.data(), cell.size(), units, parsingStandard);
        out->append(units.saveDelimiter);
    };

    if (isRow) {
        const std::vector<CharVec>* physical = physicalRowPtr(index);
        auto cellAt = [&](int col) -> const CharVec& {
            if (!physical)
                return kNoCell;
            const int c = mappedCol(col);
            return c >= 0 && std::size_t(c) < physical->size() ? (*physical)[std::size_t(c)] : kNoCell;
        };
        // Without trailing delimiters a row ends at its last cell with content.
        const int end = saveWithTrailingDelimiters ? m_colCount : lastContentCol(physical) + 1;
        if (mode == 0) {
            if (list)
                for (int col : *list)
                    put(cellAt(col));
        } else if (mode == 1 || mode == 2) {
            const std::vector<int>* skipped = mode == 1 ? list : nullptr;
            std::size_t k = 0;
            for (int col = 0; col < end; ++col) {
                if (skipped) {
                    while (k < skipped->size() && (*skipped)[k] < col)
                        ++k;
                    if (k < skipped->size() && (*skipped)[k] == col)
                        continue;
                }
                put(cellAt(col));
            }
        }
    } else {
        if (mode == 0) {
            if (list)
                for (int row : *list)
                    put(*cellPtr(row, index));
        } else if (mode == 1 || mode == 2) {
            const std::vector<int>* skipped = mode == 1 ? list : nullptr;
            std::size_t k = 0;
            for (int row = 0; row < m_rowCount; ++row) {
                if (skipped) {
                    while (k < skipped->size() && (*skipped)[k] < row)
                        ++k;
                    if (k < skipped->size() && (*skipped)[k] == row)
                        continue;
                }
                put(*cellPtr(row, index));
            }
        }
    }
    if (delimited && out->size() > start)
        out->chop(units.saveDelimiter.size());
    // Column records end like row records, so a transposed save keeps the chosen line ending.
    appendRecordEnd(out, lineEnding, units);
}

void EditableDataContainer::rowToBytes(CharVec* out, int row, int mode, const std::vector<int>* cols)
{
    if (bytesPerCodeUnit > 1) {
        rowToBytesWide(out, row, mode, cols);
        return;
    }
    appendRecord(out, row, true, mode, cols);
}

void EditableDataContainer::rowToBytesWide(CharVec* out, int row, int mode, const std::vector<int>* cols)
{
    appendRecord(out, row, true, mode, cols);
}

void EditableDataContainer::colToBytes(CharVec* out, int col, int mode, const std::vector<int>* rows)
{
    if (bytesPerCodeUnit > 1) {
        colToBytesWide(out, col, mode, rows);
        return;
    }
    appendRecord(out, col, false, mode, rows);
}

void EditableDataContainer::colToBytesWide(CharVec* out, int col, int mode, const std::vector<int>* rows)
{
    appendRecord(out, col, false, mode, rows);
}

bool EditableDataContainer::refusesSaveTo(const QString& path) const
{
    if (m_unloadedPath.isEmpty())
        return false;
    const QFileInfo target(path);
    return target.exists() && target == QFileInfo(m_unloadedPath);
}

bool EditableDataContainer::save(bool via_backup, bool transposed, const std::vector<int>* skip_rows,
                                 const std::vector<int>* skip_cols)
{
    const QString target = filePath_;
    if (refusesSaveTo(target))
        return false;
    // via_backup: the new contents go to a unique staging file beside the target, which then
    // replaces the target in one rename; the old file stays intact until that moment.
    TableFileWriter writer;
    if (!writer.open(target, via_backup))
        return false;

    CharVec block;
    block.reserve(kWriteBlock + (kWriteBlock >> 2));
    if (hasByteOrderMark && !byteOrderMarkBytes.empty() && matchesByteOrderMark(byteOrderMarkBytes, encoding))
        block.append(byteOrderMarkBytes);

    bool ok = true;
    auto writeRecord = [&](int index) {
        if (transposed)
            colToBytes(&block, index, 1, skip_rows);
        else
            rowToBytes(&block, index, 1, skip_cols);
        if (block.size() >= kWriteBlock) {
            ok = writer.write(block.data(), qint64(block.size()));
            block.clear();
        }
    };
    const std::vector<int>* skipped = transposed ? skip_cols : skip_rows;
    const int count = transposed ? m_colCount : m_rowCount;
    std::size_t k = 0;
    for (int index = 0; index < count && ok; ++index) {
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
    if (!ok) {
        writer.cancel();
        return false;
    }
    return writer.commit();
}
