/*
 * Walks the visible rows of a table in blocks and turns stored cell bytes into text or numbers. A
 * cursor fixes its span of raw rows when it is built and cuts the hidden rows down to that span.
 * After that next() steps through the current block and has fillBlock load another once it is used
 * up. The row numbers, cells and views of a block share one set of buffers, which the following
 * block overwrites.
 */
#include "analysis/TableRowCursor.h"

#include "core/NumberUtils.h"
#include "data/EditableDataContainer.h"
#include "data/TableData.h"

#include <algorithm>
#include <cmath>

CellDecoder::CellDecoder(const TableData& data)
    : m_encoding(data.format().encoding)
    , m_codec(data.textCodec())
    , m_utf8(data.format().encoding == EncodingType::UTF8 || !data.textCodec())
{
}

QString CellDecoder::text(std::string_view bytes) const
{
    return bytesToString(bytes.data(), qsizetype(bytes.size()), m_encoding, m_codec);
}

// A table without a codec counts as UTF-8 here, so its bytes are parsed where they lie. With
// another encoding the cell is decoded first, because a digit or separator need not be a single
// byte there.
double CellDecoder::parsedNumber(std::string_view bytes, char decimalSeparator, char groupSeparator) const
{
    if (m_utf8)
        return fastStringToDouble(bytes, true, decimalSeparator, groupSeparator);
    return fastStringToDouble(QStringView(text(bytes)), true, decimalSeparator, groupSeparator);
}

std::vector<int> hiddenRawRows(const TableData& data)
{
    std::vector<int> hidden;
    data.getHiddenRows(&hidden, false);
    return hidden;
}

CharVec readRawCell(const TableData& data, int rawRow, int rawCol)
{
    AbstractDataContainer* container = data.container();
    if (!container || rawRow < 0 || rawCol < 0)
        return {};
    return data.isTransposed() ? container->getCell(rawCol, rawRow, false) : container->getCell(rawRow, rawCol, false);
}

std::int64_t cellGroupSize(const CellGroup& group)
{
    std::int64_t size = 0;
    for (const CellSpan& span : group)
        size += span.rowCount;
    return size;
}

TableRowCursor::TableRowCursor(const TableData& data, std::vector<int> rawCols, int firstRawRow)
    : TableRowCursor(data, std::move(rawCols), firstRawRow, data.container() ? data.numRawRows(false) : 0,
                     hiddenRawRows(data))
{
}

// The range is clamped to the table: a negative start becomes 0, an end past the last row is cut,
// and a missing container gives end 0. An empty range leaves both counts at 0, and the first
// next() returns false.
TableRowCursor::TableRowCursor(const TableData& data, std::vector<int> rawCols, int firstRawRow, int endRawRow,
                               const std::vector<int>& hidden)
    : m_container(data.container())
    , m_loaded(data.isTransposed() ? nullptr : qobject_cast<const EditableDataContainer*>(data.container()))
    , m_cols(std::move(rawCols))
    , m_transposed(data.isTransposed())
    , m_readOnly(data.getReadOnlyMode() == ReadOnlyMode::ReadOnly)
{
    m_firstColumns = m_loaded && m_loaded->firstColumnsInOrder(m_cols);
    m_firstRow = std::max(firstRawRow, 0);
    m_endRow = m_container ? std::min(endRawRow, data.numRawRows(false)) : 0;
    m_nextRow = m_firstRow;
    if (m_endRow > m_firstRow) {
        // Only the hidden rows inside the span: a slice of a large table keeps its own few.
        const auto first = std::lower_bound(hidden.begin(), hidden.end(), m_firstRow);
        const auto end = std::lower_bound(first, hidden.end(), m_endRow);
        // For the raw rows 5 up to but not including 20, with rows 2, 7, 9 and 30 hidden, m_hidden
        // becomes 7 and 9, the span 15 and the total 13.
        m_hidden.assign(first, end);
        m_span = m_endRow - m_firstRow;
        m_total = m_span - std::int64_t(m_hidden.size());
    }
}

void TableRowCursor::fillBlock()
{
    m_rows.clear();
    // A loaded store's views are taken a few rows at a time, so that they are still in the
    // cache when they are read.
    const int rows = m_loaded ? kLoadedBlockRows : kBlockRows;
    while (m_nextRow < m_endRow && int(m_rows.size()) < rows) {
        // Both the rows and m_hidden ascend, so m_nextHidden only moves forward, from block to
        // block as well, and the walk passes over the hidden rows once.
        while (m_nextHidden < m_hidden.size() && m_hidden[m_nextHidden] < m_nextRow)
            ++m_nextHidden;
        if (m_nextHidden < m_hidden.size() && m_hidden[m_nextHidden] == m_nextRow) {
            ++m_nextRow;
            continue;
        }
        m_rows.push_back(m_nextRow++);
    }
    const std::size_t cols = m_cols.size();
    m_views.resize(m_rows.size() * cols);
    if (m_rows.empty() || cols == 0)
        return;
    if (m_loaded) {
        // The row looked up once for all its columns (a negative column reads as empty).
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            if (m_firstColumns)
                m_loaded->firstRowCellViews(m_rows[r], cols, &m_views[r * cols]);
            else
                m_loaded->rowCellViews(m_rows[r], m_cols.data(), cols, &m_views[r * cols]);
        }
        return;
    }
    m_cells.resize(m_rows.size() * cols);
    if (m_readOnly && !m_transposed) {
        // One read of the block's stretch of the file per column.
        for (std::size_t c = 0; c < cols; ++c) {
            m_column.clear();
            m_container->getColData(&m_column, m_cols[c], false, LineSelection::Listed, &m_rows);
            // A column that comes back shorter than the block is filled up with empty cells;
            // otherwise a cell of the block before would show through, as m_cells is reused.
            for (std::size_t r = 0; r < m_rows.size(); ++r)
                m_cells[r * cols + c] = r < m_column.size() ? std::move(m_column[r]) : CharVec();
        }
    } else {
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            for (std::size_t c = 0; c < cols; ++c) {
                const int col = m_cols[c];
                m_cells[r * cols + c] = col < 0 ? CharVec()
                                        : m_transposed ? m_container->getCell(col, m_rows[r], false)
                                                       : m_container->getCell(m_rows[r], col, false);
            }
        }
    }
    // The views are taken once all cells are in place, since a later assignment to a cell could
    // replace the bytes its view points to.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_views[i] = m_cells[i].view();
}

// The first call loads the first block, so rawRow() and cell() may be used only after next() has
// returned true. Past the end m_rows is empty, and further calls return false again.
bool TableRowCursor::next()
{
    if (m_started && m_inBlock + 1 < m_rows.size()) {
        ++m_inBlock;
        return true;
    }
    m_started = true;
    m_inBlock = 0;
    fillBlock();
    return !m_rows.empty();
}
