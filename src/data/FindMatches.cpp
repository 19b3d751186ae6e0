#include "data/FindMatches.h"

void FindMatches::clear()
{
    m_matches = std::vector<FindMatch>();
    m_texts = std::string();
}

std::string_view FindMatches::textBytes(std::size_t i) const
{
    if (i >= m_matches.size())
        return {};
    const std::uint64_t begin = m_matches[i].textBegin;
    const std::uint64_t end = i + 1 < m_matches.size() ? m_matches[i + 1].textBegin : m_texts.size();
    return std::string_view(m_texts).substr(std::size_t(begin), std::size_t(end - begin));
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
    const FindMatch& match = m_matches[i];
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
