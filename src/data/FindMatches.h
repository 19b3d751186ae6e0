#pragma once

#include "data/TableDataTypes.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One cell that a Find All matched, as plain integers: the cell (raw indices in the orientation
// shown, or header numbers once the view has converted them) and the first match in the cell's
// text (start and length in UTF-16 units, as QString counts; length -1 when not known).
struct FindMatch
{
    int row = 0;
    int col = 0;
    int start = 0;
    int length = 0;
};

// The results of a Find All in compact form: one 16-byte record per matching cell in one array, and
// the texts of the cells as found, one after another in UTF-8 in a few large blocks (filled in
// turn, so that a growing list never copies its texts). Nothing is allocated per match; a text,
// a QString or a full FindResult is made only when one is asked for. The
// texts are kept (not read again from the table), so the list shows the cells as they were
// found whatever edits follow.
class FindMatches
{
public:
    // The index type of the cells (IndexRaw as found, IndexHeader once converted).
    int indexType() const { return m_indexType; }
    void setIndexType(int type) { m_indexType = type; }

    // Adds a match; utf8 is the cell's whole text.
    void add(int row, int col, int start, int length, std::string_view utf8)
    {
        // A full block (also one just filled by an empty text) takes no more: every text
        // begins below kBlockSize in its block.
        if (m_blocks.empty() || m_blocks.back().size() >= kBlockSize
            || m_blocks.back().size() + utf8.size() > m_blockLimit)
            addBlock(utf8.size());
        std::string& block = m_blocks.back();
        const std::uint32_t begin = std::uint32_t(block.size());
        const std::uint32_t code =
            length >= -1 && length < int(kLongLength) - 1 ? std::uint32_t(length + 1) : kLongLength;
        if (code == kLongLength)
            m_longLengths.emplace_back(m_matches.size(), length);
        m_matches.push_back(Stored{row, col, start, (code << kBeginBits) | begin});
        block.append(utf8);
    }
    // Room for this many matches, asked for before a search of up to that many cells (memory
    // the list does not fill is never touched).
    void reserve(std::size_t matches) { m_matches.reserve(matches); }
    void clear();

    std::size_t size() const { return m_matches.size(); }
    bool empty() const { return m_matches.empty(); }
    // Match i (within size()).
    FindMatch at(std::size_t i) const;
    // Calls f(row, col) with the cell of every match in turn; f may change them.
    template<typename F>
    void forEachCell(F f)
    {
        for (Stored& match : m_matches)
            f(match.row, match.col);
    }

    // The text of match i as found: its UTF-8 bytes, and decoded.
    std::string_view textBytes(std::size_t i) const;
    QString text(std::size_t i) const;
    // Match i as a full result: the cell range (of indexType()) with the text as its value, and
    // the first match position as the only match index.
    FindResult result(std::size_t i) const;

    // The compact form of full results (their first values as texts, their first match index as
    // the start; the length is not known).
    static FindMatches fromResults(const FindResultVector& results);

private:
    static constexpr std::size_t kBlockSize = std::size_t(1) << 22;
    // A stored match packs its text's start in its block (below kBlockSize) and its match
    // length plus one into 32 bits; a length that does not fit is kept aside in m_longLengths.
    static constexpr unsigned kBeginBits = 22;
    static constexpr std::uint32_t kBeginMask = (std::uint32_t(1) << kBeginBits) - 1;
    static constexpr std::uint32_t kLongLength = (std::uint32_t(1) << (32 - kBeginBits)) - 1;
    static_assert(kBlockSize - 1 <= kBeginMask);

    struct Stored
    {
        int row;
        int col;
        int start;
        std::uint32_t lengthAndBegin;
    };
    static_assert(sizeof(Stored) == 16);

    void addBlock(std::size_t atLeast);
    std::uint32_t textBegin(std::size_t i) const { return m_matches[i].lengthAndBegin & kBeginMask; }

    std::vector<Stored> m_matches;
    // The text blocks, the index of the first match whose text is in each, and how far the
    // last block may be filled.
    std::vector<std::string> m_blocks;
    std::vector<std::size_t> m_blockFirst;
    std::size_t m_blockLimit = 0;
    // (match index, length) of the matches whose length does not fit their record, in order.
    std::vector<std::pair<std::size_t, int>> m_longLengths;
    int m_indexType = IndexRaw;
};

Q_DECLARE_METATYPE(FindMatches*)
