#pragma once

#include "data/TableDataTypes.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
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
    // Where the cell's text begins in its text block; it ends where the next text of the block
    // begins, or at the block's end.
    std::uint32_t textBegin = 0;
};

// The results of a Find All in compact form: one FindMatch per matching cell in one array, and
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
        if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < utf8.size())
            addBlock(utf8.size());
        std::string& block = m_blocks.back();
        m_matches.push_back(FindMatch{row, col, start, length, std::uint32_t(block.size())});
        block.append(utf8);
    }
    // Room for this many matches, asked for before a search of up to that many cells (memory
    // the list does not fill is never touched).
    void reserve(std::size_t matches) { m_matches.reserve(matches); }
    void clear();

    std::size_t size() const { return m_matches.size(); }
    bool empty() const { return m_matches.empty(); }
    const FindMatch& at(std::size_t i) const { return m_matches[i]; }
    FindMatch& at(std::size_t i) { return m_matches[i]; }
    std::vector<FindMatch>::iterator begin() { return m_matches.begin(); }
    std::vector<FindMatch>::iterator end() { return m_matches.end(); }
    std::vector<FindMatch>::const_iterator begin() const { return m_matches.begin(); }
    std::vector<FindMatch>::const_iterator end() const { return m_matches.end(); }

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

    void addBlock(std::size_t atLeast);

    std::vector<FindMatch> m_matches;
    // The text blocks, and the index of the first match whose text is in each.
    std::vector<std::string> m_blocks;
    std::vector<std::size_t> m_blockFirst;
    int m_indexType = IndexRaw;
};

Q_DECLARE_METATYPE(FindMatches*)
