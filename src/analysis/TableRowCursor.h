#pragma once

#include "core/CharVec.h"
#include "core/FileParameters.h"
#include "core/NumberUtils.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

class AbstractDataContainer;
class EditableDataContainer;
class QTextCodec;
class TableData;

// The texts and numbers of stored cell bytes in the file's encoding. UTF-8 bytes are read as
// numbers in place; other encodings are decoded first.
class CellDecoder
{
public:
    CellDecoder() = default;
    explicit CellDecoder(const TableData& data);

    QString text(std::string_view bytes) const;
    QString text(const CharVec& bytes) const { return text(bytes.view()); }
    // The cell as a number in the given separators (currency signs allowed); NaN when it is
    // not one.
    double number(std::string_view bytes, char decimalSeparator, char groupSeparator) const
    {
        // Most text cells are told from numbers by their first byte, without a call.
        if (bytes.empty() || (m_utf8 && !mayBeginNumber(static_cast<unsigned char>(bytes.front()), decimalSeparator)))
            return std::numeric_limits<double>::quiet_NaN();
        return parsedNumber(bytes, decimalSeparator, groupSeparator);
    }
    double number(const CharVec& bytes, char decimalSeparator, char groupSeparator) const
    {
        return number(bytes.view(), decimalSeparator, groupSeparator);
    }
    bool isUtf8() const { return m_utf8; }

private:
    double parsedNumber(std::string_view bytes, char decimalSeparator, char groupSeparator) const;

    EncodingType m_encoding = EncodingType::UTF8;
    QTextCodec* m_codec = nullptr;
    bool m_utf8 = true;
};

// The row loops look at the progress clock once per this many rows plus one (a mask): a clock
// read per row costs more than reading the row's number.
inline constexpr std::uint32_t kRowsPerTimerLook = 0x3FF;

// Walks the visible rows of a table from a first raw row to the last, in raw order, reading
// the chosen raw columns of each row. Rows are fetched from the store a block at a time:
// from the on-disk store one pass over the file per block and column instead of one seek per
// cell; from a loaded store as views of the bytes where they are kept, without a copy. Rows
// and columns are in the orientation shown (a transposed table is read across).
class TableRowCursor
{
public:
    TableRowCursor(const TableData& data, std::vector<int> rawCols, int firstRawRow);
    // The raw rows [firstRawRow, endRawRow) only, so that threads can walk slices of one table
    // side by side; hidden is the table's hidden raw rows (sorted, as hiddenRawRows gives them),
    // read once for all the slices.
    TableRowCursor(const TableData& data, std::vector<int> rawCols, int firstRawRow, int endRawRow,
                   const std::vector<int>& hidden);

    // Rows the walk visits.
    std::int64_t rowCount() const { return m_total; }
    // Rows of the table from the first raw row on, hidden ones included.
    std::int64_t spanCount() const { return m_span; }
    // Moves to the next visible row; false at the end.
    bool next();
    int rawRow() const { return m_rows[m_inBlock]; }
    // The row's position among the raw rows from the first one (hidden rows counted), for
    // progress reports.
    std::int64_t spanPosition() const { return std::int64_t(rawRow()) - m_firstRow; }
    // The cell's bytes, valid until the next call of next() (the store is only read meanwhile).
    std::string_view cell(std::size_t column) const { return m_views[m_inBlock * m_cols.size() + column]; }
    std::size_t columnCount() const { return m_cols.size(); }

    // Rows fetched per block.
    static constexpr int kBlockRows = 4096;
    static constexpr int kLoadedBlockRows = 256;

private:
    void fillBlock();

    AbstractDataContainer* m_container = nullptr;
    const EditableDataContainer* m_loaded = nullptr; // the store when its cells can be viewed in place
    bool m_firstColumns = false;                     // m_cols are the loaded store's first columns in their own order
    std::vector<int> m_cols;
    std::vector<int> m_hidden; // sorted raw rows
    std::size_t m_nextHidden = 0;
    bool m_transposed = false;
    bool m_readOnly = false;
    int m_firstRow = 0;
    int m_endRow = 0;
    int m_nextRow = 0; // next raw row to fetch
    std::int64_t m_total = 0;
    std::int64_t m_span = 0;
    std::vector<int> m_rows; // raw rows of the block
    std::vector<std::string_view> m_views; // row-major, m_cols.size() per row
    std::vector<CharVec> m_cells; // the copied cells the views show, when the store has no views
    std::vector<CharVec> m_column; // one column of the block from the on-disk store
    std::size_t m_inBlock = 0;
    bool m_started = false;
};

// Walks explicit cells: runs of visible rows of one raw column each, in the given order.
struct CellSpan
{
    int rawCol = 0;
    int firstRawRow = 0; // a visible raw row
    int rowCount = 0;    // visible rows from it on, hidden rows passed over
};
using CellGroup = std::vector<CellSpan>;

std::int64_t cellGroupSize(const CellGroup& group);

// Calls visit(bytes) for every cell of the group in order until it returns false; false when
// it was stopped.
template <typename Visit>
bool forEachGroupCell(const TableData& data, const CellGroup& group, Visit&& visit);

// The bytes of one raw cell in the orientation shown.
CharVec readRawCell(const TableData& data, int rawRow, int rawCol);
std::vector<int> hiddenRawRows(const TableData& data);

template <typename Visit>
bool forEachGroupCell(const TableData& data, const CellGroup& group, Visit&& visit)
{
    const std::vector<int> hidden = hiddenRawRows(data);
    for (const CellSpan& span : group) {
        auto nextHidden = std::lower_bound(hidden.begin(), hidden.end(), span.firstRawRow);
        int row = span.firstRawRow;
        for (int done = 0; done < span.rowCount; ++row) {
            while (nextHidden != hidden.end() && *nextHidden < row)
                ++nextHidden;
            if (nextHidden != hidden.end() && *nextHidden == row)
                continue;
            if (!visit(readRawCell(data, row, span.rawCol)))
                return false;
            ++done;
        }
    }
    return true;
}
