#pragma once

#include "core/CharVec.h"
#include "core/FileParameters.h"
#include "core/QueryRecords.h"
#include "core/ShortBytes.h"
#include "data/AsciiLiteralFinder.h"

#include <QRegularExpression>

#include <cstring>
#include <string_view>
#include <vector>

class QTextCodec;
class TableData;

// Matches one cell of a table against a find query and builds its replacement, from and to
// the cell's stored bytes, with the answers of the table's own rules: a cell matches when
// TableData::doesTextMatch matches its decoded text, and its new bytes are those a write of the
// text TableData::replaceInText makes stores. The replacement is built in one pass over the
// cell. A literal query on a UTF-8 table, with an ASCII replacement, is answered on the bytes of
// a cell that is pure ASCII (AsciiLiteralFinder); other cells are decoded and matched as text.
// The query's expression is compiled here, once; nothing changes afterwards, so one replacer
// serves any number of threads at once. It asks the table for its word separators, which never
// change, and so must not outlive it.
class CellReplacer
{
public:
    CellReplacer(const TableData& data, FindReplaceQuery query);

    // Whether the cell with these stored bytes matches.
    bool matches(std::string_view stored) const { return replace(stored, nullptr); }
    // Whether it matches; then, with out, its new stored bytes in *out.
    bool replace(std::string_view stored, CharVec* out) const;
    // A thread's scratch for forEachMatchingCell.
    struct Scratch {
        CharVec replaced;
        AsciiLiteralFinder::RowScratch row;
    };
    // Calls found(k, stored, size, fill) for each of the cells, in order, that matches: stored
    // is its bytes, size the length of its new stored bytes and fill(out) writes them to out.
    // Cells whose bytes lie one after another in memory (a row as the in-memory store keeps it)
    // are searched as one text first: a row of ASCII cells in one pass that finds every match
    // (AsciiLiteralFinder::forEachRowMatch); another row for where the find text occurs, as only
    // a cell that holds it can match, so that most cells are passed over without a call of
    // their own.
    template <class Found>
    void forEachMatchingCell(const std::string_view* cells, std::size_t count, Scratch& scratch,
                             const Found& found) const
    {
        if (m_onBytes && m_finder.forEachRowMatch(cells, count, false, scratch.row, rowMatch(found)))
            return;
        const auto cellMatch = [&](std::size_t k) {
            if (replace(cells[k], &scratch.replaced)) {
                const std::string_view made = scratch.replaced.view();
                found(k, cells[k], made.size(), [&](char* out) {
                    if (!made.empty())
                        std::memcpy(out, made.data(), made.size());
                });
            }
        };
        if (!joinable(cells, count)) {
            for (std::size_t k = 0; k < count; ++k)
                cellMatch(k);
            return;
        }
        const std::string_view joined(cells[0].data(),
                                      std::size_t(cells[count - 1].data() + cells[count - 1].size() - cells[0].data()));
        std::size_t k = 0;
        for (std::size_t from = 0; k < count;) {
            const std::size_t at = m_finder.find(joined, from);
            if (at == std::string_view::npos)
                return;
            // A cell that ends before the hit holds none: no hit starts between from and at.
            while (std::size_t(cells[k].data() + cells[k].size() - joined.data()) <= at)
                ++k;
            cellMatch(k);
            from = std::size_t(cells[k].data() + cells[k].size() - joined.data());
            ++k;
        }
    }

    // Whether forEachMatchingCell serves for packed rows: a literal, non-empty find text
    // answered on ASCII bytes.
    bool readsPackedRows() const { return m_onBytes && m_finder.needleSize() > 0; }
    // Whether the cells that match are likely to keep their length: a literal find text answered
    // on bytes, and a replacement as long. A cell beyond ASCII, matched as text, may not.
    bool keepsLengths() const { return readsPackedRows() && m_replacementBytes.size() == m_finder.needleSize(); }
    // The same for the count cells of a row whose first cells.count the store keeps packed.
    template <class Found>
    void forEachMatchingCell(const PackedCells& cells, std::size_t count, Scratch& scratch, const Found& found) const
    {
        if (!m_finder.forEachPackedRowMatch(m_onBytes, cells, count, false, scratch.row, rowMatch(found)))
            forEachMatchingCell(scratch.row.views.data(), count, scratch, found);
    }

private:
    // What forEachRowMatch calls for a cell of the row that matches: found as for a cell.
    template <class Found>
    auto rowMatch(const Found& found) const
    {
        return [this, &found](std::size_t k, std::string_view bytes, const std::vector<std::size_t>& hits) {
            const std::size_t size =
                bytes.size() + hits.size() * m_replacementBytes.size() - hits.size() * m_finder.needleSize();
            found(k, bytes, size, [&](char* out) { splice(bytes, hits, out); });
        };
    }
    bool replaceText(std::string_view stored, CharVec* out) const;
    // Writes the new bytes of an ASCII cell whose matches start at hits to out: the bytes
    // between the matches, and the replacement's in place of each. A replacement as long as
    // the find text is written over a copy of the cell.
    void splice(std::string_view bytes, const std::vector<std::size_t>& hits, char* out) const
    {
        const std::size_t length = m_finder.needleSize();
        const std::string_view replacement = m_replacementBytes.view();
        if (replacement.size() == length) {
            moveShortBytes(out, bytes.data(), bytes.size());
            if (length == 1) {
                for (const std::size_t at : hits)
                    out[at] = replacement[0];
                return;
            }
            for (const std::size_t at : hits)
                moveShortBytes(out + at, replacement.data(), length);
            return;
        }
        std::size_t done = 0;
        for (const std::size_t at : hits) {
            moveShortBytes(out, bytes.data() + done, at - done);
            out += at - done;
            moveShortBytes(out, replacement.data(), replacement.size());
            out += replacement.size();
            done = at + length;
        }
        moveShortBytes(out, bytes.data() + done, bytes.size() - done);
    }
    // Whether a cell without the find text in its bytes never matches, and the cells lie one
    // after another: a literal, non-empty find text on UTF-8 bytes, where no other bytes decode
    // to its ASCII characters; folding case, a character beyond ASCII may fold to one of them,
    // so the cells must be ASCII.
    bool joinable(const std::string_view* cells, std::size_t count) const;

    FindReplaceQuery m_query;
    QRegularExpression m_expression;
    EncodingType m_encoding;
    QTextCodec* m_codec;
    // For its word separators.
    const TableData* m_data;
    AsciiLiteralFinder m_finder;
    bool m_onBytes = false;
    CharVec m_replacementBytes;
};
