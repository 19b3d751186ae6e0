#pragma once

#include "core/CharVec.h"
#include "core/Context.h"
#include "core/FileParameters.h"
#include "core/HugePages.h"
#include "core/ValueCompare.h"
#include "data/EditableDataContainer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class QTextCodec;
class TableData;

// The cells of the line that a sort goes by, in stored order. The in-memory store's cells are
// read where they are; the read-only store's line is read into cells first.
class SortLine
{
public:
    SortLine() = default;
    // The line at index along axis (a column for Axis::Column), as the table stores it.
    static SortLine read(const TableData& data, AbstractDataContainer& container, int index, Axis axis);

    std::size_t size() const { return m_size; }
    std::string_view cell(std::size_t i) const
    {
        if (!m_editable)
            return m_copied[i].view();
        return m_column ? m_editable->cellView(int(i), m_index) : m_editable->cellView(m_index, int(i));
    }

private:
    const EditableDataContainer* m_editable = nullptr;
    int m_index = 0;
    bool m_column = true;
    std::vector<CharVec> m_copied;
    std::size_t m_size = 0;
};

// The sort keys of one line. Cells of equal content share one CellSortKey, decoded and worked
// out once; cells that are ASCII numbers keep only their value until a text is needed. The
// numbers are read on `threads` threads; the keys of the other cells are then numbered in line
// order.
class LineKeys
{
public:
    LineKeys(SortLine cells, EncodingType encoding, QTextCodec* codec, bool caseSensitive, int threads);

    // Per cell: the number of its content in keys, or -1 for a number held in numberBits.
    ScratchVector<int> ids;
    // Per cell: the value of a number cell, as the bits of the double (others unwritten).
    ScratchVector<std::uint64_t> numberBits;
    std::vector<CellSortKey> keys;

    CellSortKey::Kind kindOf(std::size_t cell) const
    {
        return ids[cell] < 0 ? CellSortKey::Kind::Number : keys[std::size_t(ids[cell])].kind;
    }
    double numberOf(std::size_t cell) const;
    QString textOf(std::size_t cell) const;
    void dropCells() { m_line = SortLine(); }
    // Whether each key belongs to a cell from first on; all cells must have keys.
    std::vector<char> keysInBody(std::size_t first) const;
    // Gives the number cells their key too, for sorts that compare their texts.
    void groupNumbers();

private:
    QString decode(std::size_t cell) const;
    // The key number of the cell's content, a new one for content not seen before.
    int group(std::size_t cell);

    SortLine m_line;
    EncodingType m_encoding;
    QTextCodec* m_codec;
    bool m_caseSensitive;
    std::vector<std::uint64_t> m_buckets = std::vector<std::uint64_t>(1024, 0);
    std::vector<std::size_t> m_firstCells; // per key
    std::vector<std::uint32_t> m_lowHashes; // per key, for growing the table
};
