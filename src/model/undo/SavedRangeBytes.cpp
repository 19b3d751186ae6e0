/*
 * Saves the old cells of a list of ranges as stored bytes and later writes them back. Capturing
 * walks the ranges in order and fills two parallel records: the cells' bytes, one after another,
 * and a list of integers giving the shape of each range. Restoring walks the same ranges and takes
 * from both records in the same order, so each branch there must consume exactly what its
 * counterpart in the capture appended. Neither record holds positions; these come from the ranges,
 * which must therefore keep their order and coordinates in between.
 */
#include "model/undo/SavedRangeBytes.h"

#include "core/FileParameters.h"
#include "core/IndexLists.h"
#include "model/TableModel.h"

#include <algorithm>

namespace {

// The raw cell of a range cell, from model or raw indices.
std::pair<int, int> rawCell(const TableData& data, const Range& range, int row, int col)
{
    // Any index type but the model one passes through as raw, so header ranges have to be
    // converted before they get here.
    if (range.index_type != IndexModel)
        return {row, col};
    return {data.rawRowFromModelRow(row), data.rawColFromModelCol(col)};
}

} // namespace

// Calls add up: nothing is cleared first, while a restore starts at the first entry.
void SavedRangeBytes::capture(const TableModel& model, RangeVector& ranges, bool fetch)
{
    const TableData& data = model.tableData();
    CharVec cell;
    const auto readAt = [&](const Range& range, int row, int col) {
        const auto [r, c] = rawCell(data, range, row, col);
        data.getCellBytesRaw(&cell, r, c);
        m_cells.append(cell);
    };
    const auto encode = [&](const QVariant& value) {
        m_cells.append(stringToBytes(value.toString(), data.format().encoding, data.textCodec()));
    };

    for (Range& range : ranges.ranges) {
        // The converted range replaces the caller's, so a later restore with this list finds model
        // or raw indices.
        if (range.index_type == IndexHeader)
            range = model.rangeToModel(std::move(range));
        // The limits must count in the range's own index space, since the span ends below are
        // compared with its coordinates.
        const bool inModel = range.index_type == IndexModel;
        const int rows = inModel ? model.rowCount() : model.rowCountRaw();
        const int cols = inModel ? model.columnCount() : model.columnCountRaw();
        switch (range.kind) {
        case RangeKind::Cell:
            // A cell range records 0 lines yet still owns one cell in the buffer; the restore
            // knows this from the kind.
            m_shape.push_back(0);
            if (fetch)
                readAt(range, range.row1, range.col1);
            else
                encode(range.previous_value);
            break;
        case RangeKind::Row:
        case RangeKind::Column: {
            const bool alongRow = range.kind == RangeKind::Row;
            m_shape.push_back(1);
            if (fetch) {
                const int from = alongRow ? range.col1 : range.row1;
                const int end = alongRow ? rangeSpanEnd(range.col2, cols) : rangeSpanEnd(range.row2, rows);
                // A range that starts past the end, say from 5 with end 3, gives -2 and is stored
                // as 0, matching the loop, which then reads nothing.
                m_shape.push_back(std::max(0, end - from));
                for (int i = from; i < end; ++i)
                    alongRow ? readAt(range, range.row1, i) : readAt(range, i, range.col1);
            } else {
                m_shape.push_back(int(range.previous_values.size()));
                for (const QVariant& value : range.previous_values)
                    encode(value);
            }
            break;
        }
        case RangeKind::Block:
            if (fetch) {
                const int rowEnd = rangeSpanEnd(range.row2, rows);
                const int colEnd = rangeSpanEnd(range.col2, cols);
                // The row count comes first, then a width before each row's cells: 2 rows of 3
                // cells are stored as 2, 3, 3.
                m_shape.push_back(std::max(0, rowEnd - range.row1));
                for (int r = range.row1; r < rowEnd; ++r) {
                    m_shape.push_back(std::max(0, colEnd - range.col1));
                    for (int c = range.col1; c < colEnd; ++c)
                        readAt(range, r, c);
                }
            } else {
                m_shape.push_back(int(range.previous_block_values.size()));
                for (const auto& line : range.previous_block_values) {
                    m_shape.push_back(int(line.size()));
                    for (const QVariant& value : line)
                        encode(value);
                }
            }
            break;
        default:
            // Other kinds save no cells, but their 0 keeps the shape list in step with the ranges.
            m_shape.push_back(0);
            break;
        }
        // Set B lives here from now on; only its fill value (empty) stays with the range.
        range.previous_value = QVariant();
        // Swapping with a temporary frees the memory, which clear() would keep allocated.
        std::vector<QVariant>().swap(range.previous_values);
        std::vector<std::vector<QVariant>>().swap(range.previous_block_values);
    }
    m_cells.shrink();
    m_shape.shrink_to_fit();
}

void SavedRangeBytes::restore(TableModel& model, const RangeVector& ranges) const
{
    TableData& data = model.tableData();
    CellBytesBuffer::Reader reader = m_cells.reader();
    std::size_t shape = 0;
    const CharVec empty;
    CharVec bytes;
    const auto writeAt = [&](const Range& range, int row, int col, const CharVec& cell) {
        const auto [r, c] = rawCell(data, range, row, col);
        data.setCellBytesRaw(r, c, cell);
    };
    const auto next = [&]() -> const CharVec& {
        // The reference handed out is to one shared buffer, so it holds only until the next call.
        bytes = reader.nextCell();
        return bytes;
    };

    for (const Range& range : ranges.ranges) {
        // Ranges beyond the captured ones are left untouched.
        if (shape >= m_shape.size())
            break;
        const int lines = m_shape[shape++];
        const bool inModel = range.index_type == IndexModel;
        const int rows = inModel ? model.rowCount() : model.rowCountRaw();
        const int cols = inModel ? model.columnCount() : model.columnCountRaw();
        switch (range.kind) {
        case RangeKind::Cell:
            writeAt(range, range.row1, range.col1, next());
            break;
        case RangeKind::Row:
        case RangeKind::Column: {
            const bool alongRow = range.kind == RangeKind::Row;
            const int count = lines > 0 ? m_shape[shape++] : 0;
            const int from = alongRow ? range.col1 : range.row1;
            const int end = alongRow ? rangeSpanEnd(range.col2, cols) : rangeSpanEnd(range.row2, rows);
            const auto& flagged = alongRow ? range.flagged_cols : range.flagged_rows;
            for (int k = 0; k < count; ++k) {
                // Taken even when the line is flagged and the write is skipped; otherwise every
                // later cell would land one place off.
                const CharVec& cell = next();
                const int i = from + k;
                if (!containsIndex(flagged, i))
                    alongRow ? writeAt(range, range.row1, i, cell) : writeAt(range, i, range.col1, cell);
            }
            // The table may have grown since the capture: with from 2, 3 saved cells and an end
            // now at 7, cells 5 and 6 are emptied.
            for (int i = from + count; i < end; ++i)
                if (!containsIndex(flagged, i))
                    alongRow ? writeAt(range, range.row1, i, empty) : writeAt(range, i, range.col1, empty);
            break;
        }
        case RangeKind::Block: {
            const int rowEnd = rangeSpanEnd(range.row2, rows);
            const int colEnd = rangeSpanEnd(range.col2, cols);
            for (int k = 0; k < lines; ++k) {
                const int width = m_shape[shape++];
                const int r = range.row1 + k;
                for (int j = 0; j < width; ++j)
                    writeAt(range, r, range.col1 + j, next());
                // Empties the columns to the right of the saved width in this row.
                for (int c = range.col1 + width; c < colEnd; ++c)
                    writeAt(range, r, c, empty);
            }
            // Rows below the saved ones have no width entry and are emptied across the whole span.
            for (int r = range.row1 + lines; r < rowEnd; ++r)
                for (int c = range.col1; c < colEnd; ++c)
                    writeAt(range, r, c, empty);
            break;
        }
        default:
            break;
        }
    }
}
