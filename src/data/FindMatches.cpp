#include "data/FindMatches.h"

#include <algorithm>

void FindMatches::clear()
{
    m_matches = std::vector<Stored>();
    m_blocks = std::vector<std::string>();
    m_blockFirst = std::vector<std::size_t>();
    m_blockLimit = 0;
    m_longLengths = std::vector<std::pair<std::size_t, int>>();
}

void FindMatches::addBlock(std::size_t atLeast)
{
    // A text longer than a block gets a block of its own size.
    std::string block;
    m_blockLimit = std::max(kBlockSize, atLeast);
    block.reserve(m_blockLimit);
    m_blocks.push_back(std::move(block));
    m_blockFirst.push_back(m_matches.size());
}

std::string_view FindMatches::textBytes(std::size_t i) const
{
    if (i >= m_matches.size())
        return {};
    // The block of match i: the last one that starts at or before it.
    const auto after = std::upper_bound(m_blockFirst.begin(), m_blockFirst.end(), i);
    const std::size_t block = std::size_t(after - m_blockFirst.begin()) - 1;
    const std::string& texts = m_blocks[block];
    const bool nextInBlock = i + 1 < m_matches.size() && (after == m_blockFirst.end() || i + 1 < *after);
    const std::size_t begin = textBegin(i);
    const std::size_t end = nextInBlock ? textBegin(i + 1) : texts.size();
    return std::string_view(texts).substr(begin, end - begin);
}

FindMatch FindMatches::at(std::size_t i) const
{
    const Stored& stored = m_matches[i];
    const std::uint32_t code = stored.lengthAndBegin >> kBeginBits;
    int length = int(code) - 1;
    if (code == kLongLength) {
        const auto found = std::lower_bound(m_longLengths.begin(), m_longLengths.end(), i,
                                            [](const std::pair<std::size_t, int>& entry, std::size_t index) {
                                                return entry.first < index;
                                            });
        length = found != m_longLengths.end() && found->first == i ? found->second : -1;
    }
    return FindMatch{stored.row, stored.col, stored.start, length};
}

QString FindMatches::text(std::size_t i) const
{
    const std::string_view bytes = textBytes(i);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

FindResult FindMatches::result(std::size_t i) const
{
    FindResult out;
    if (i >= m_matches.size())
        return out;
    const FindMatch match = at(i);
    out.cell = Range(match.row, match.col, m_indexType);
    out.cell.value = text(i);
    if (match.start >= 0)
        out.matchIndices.push_back(match.start);
    return out;
}

FindMatches FindMatches::fromResults(const FindResultVector& results)
{
    FindMatches out;
    if (!results.empty())
        out.m_indexType = results.front().cell.index_type;
    out.m_matches.reserve(results.size());
    for (const FindResult& result : results) {
        const QByteArray utf8 = result.cell.value.toString().toUtf8();
        const int start = result.matchIndices.empty() ? 0 : result.matchIndices.front();
        out.add(result.cell.row1, result.cell.col1, start, -1,
                std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }
    return out;
}
