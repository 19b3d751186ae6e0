#pragma once

#include "core/CharVec.h"
#include "core/HugePages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The bytes of many cells kept for undo: one byte array and each cell's length, so a
// million saved cells cost their bytes plus four bytes each instead of one object apiece.
// Cells are read back in the order they were appended. A large buffer is taken in huge pages:
// an undo step over a whole column fills megabytes at once, and filling fresh memory one small
// page at a time can cost more than the copy itself.
class CellBytesBuffer
{
public:
    void append(const char* bytes, std::size_t size)
    {
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
        m_lengths.push_back(std::uint32_t(size));
    }
    void append(const CharVec& cell) { append(cell.data(), cell.size()); }
    // Room for this many more cells of this many bytes in all, so a large copy grows once.
    void reserveMore(std::size_t cells, std::size_t bytes)
    {
        m_bytes.reserve(m_bytes.size() + bytes);
        m_lengths.reserve(m_lengths.size() + cells);
    }
    void append(std::string_view bytes) { append(bytes.data(), bytes.size()); }
    // Appends the cells [firstCell, lastCell) of other, whose bytes are its [firstByte, lastByte).
    void appendFrom(const CellBytesBuffer& other, std::size_t firstCell, std::size_t lastCell, std::size_t firstByte,
                    std::size_t lastByte)
    {
        m_bytes.insert(m_bytes.end(), other.m_bytes.begin() + std::ptrdiff_t(firstByte),
                       other.m_bytes.begin() + std::ptrdiff_t(lastByte));
        m_lengths.insert(m_lengths.end(), other.m_lengths.begin() + std::ptrdiff_t(firstCell),
                         other.m_lengths.begin() + std::ptrdiff_t(lastCell));
    }

    std::size_t count() const { return m_lengths.size(); }
    bool empty() const { return m_lengths.empty(); }
    std::size_t byteCount() const { return m_bytes.size(); }
    // Frees the slack left by appending.
    void shrink()
    {
        m_bytes.shrink_to_fit();
        m_lengths.shrink_to_fit();
    }

    // Walks the cells in order.
    class Reader
    {
    public:
        explicit Reader(const CellBytesBuffer& buffer) : m_buffer(buffer) {}
        bool atEnd() const { return m_index >= m_buffer.m_lengths.size(); }
        std::string_view next()
        {
            if (atEnd())
                return {};
            const std::size_t size = m_buffer.m_lengths[m_index++];
            const std::string_view view(m_buffer.m_bytes.data() + m_offset, size);
            m_offset += size;
            return view;
        }
        // Passes over the next count cells.
        void skip(std::size_t count)
        {
            const std::size_t end = std::min(m_index + count, m_buffer.m_lengths.size());
            for (; m_index < end; ++m_index)
                m_offset += m_buffer.m_lengths[m_index];
        }
        CharVec nextCell()
        {
            const std::string_view view = next();
            return CharVec(view.data(), view.size());
        }

    private:
        const CellBytesBuffer& m_buffer;
        std::size_t m_index = 0;
        std::size_t m_offset = 0;
    };
    Reader reader() const { return Reader(*this); }

    // Every cell as its own CharVec (for the bulk inserts of the data layer).
    std::vector<CharVec> cells() const
    {
        std::vector<CharVec> out;
        out.reserve(count());
        for (Reader r = reader(); !r.atEnd();)
            out.push_back(r.nextCell());
        return out;
    }

private:
    HugePageVector<char> m_bytes;
    HugePageVector<std::uint32_t> m_lengths;
};
