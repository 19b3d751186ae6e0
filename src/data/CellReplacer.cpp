/*
 * Decides whether a cell matches and builds its new bytes, on one of two roads. The constructor
 * settles once, in m_onBytes, whether the query can be answered on raw bytes; replace then takes
 * that road for an ASCII cell and hands others to replaceText, which decodes, matches and encodes
 * again. With a null out both roads report a match and build nothing.
 */
#include "data/CellReplacer.h"

#include "data/TableData.h"
#include "data/TextMatching.h"

#include <utility>

CellReplacer::CellReplacer(const TableData& data, FindReplaceQuery query)
    : m_query(std::move(query)),
      m_encoding(data.format().encoding),
      m_codec(data.textCodec()),
      m_data(&data),
      m_finder(m_query, [&data](QChar c) { return data.isWordSeparator(c); })
{
    if (m_query.regex)
        m_expression = compileFindExpression(m_query);
    const bool utf8 = m_encoding == EncodingType::UTF8 || !m_codec;
    const QByteArray replacement = m_query.replaceText.toUtf8();
    m_replacementBytes = CharVec(replacement.constData(), std::size_t(replacement.size()));
    m_onBytes = utf8 && m_finder.usable() && isAsciiBytes(m_replacementBytes.view());
}

bool CellReplacer::replace(std::string_view stored, CharVec* out) const
{
    if (!m_onBytes)
        return replaceText(stored, out);
    bool ascii = false;
    const std::string_view bytes = bytesBeforeNul(stored, &ascii);
    if (!ascii)
        return replaceText(stored, out);
    // Every byte is a character, and so is every byte of the find and replacement texts: the
    // new text's UTF-8 is the bytes between the matches and the replacement's bytes.
    std::size_t done = 0;
    const std::size_t length = m_finder.needleSize();
    if (out) {
        out->clear();
        out->reserve(bytes.size());
    }
    // Putting "__" for "-" in "a-b-c": the hit at 1 appends "a" and "__" and sets done to 2, the
    // hit at 3 appends "b" and "__", and the tail from 4 adds "c". Without out the first hit is
    // answer enough.
    const bool found = m_finder.forEachMatch(bytes, [&](std::size_t at) {
        if (!out)
            return false;
        out->append(bytes.data() + done, at - done);
        out->append(m_replacementBytes.data(), m_replacementBytes.size());
        done = at + length;
        return true;
    });
    if (found && out)
        out->append(bytes.data() + done, bytes.size() - done);
    return found;
}

bool CellReplacer::joinable(const std::string_view* cells, std::size_t count) const
{
    if (!m_onBytes || m_finder.needleSize() == 0 || count < 2)
        return false;
    for (std::size_t k = 1; k < count; ++k)
        if (cells[k].data() != cells[k - 1].data() + cells[k - 1].size())
            return false;
    return m_query.caseSensitive
           || isAsciiBytes(std::string_view(
               cells[0].data(), std::size_t(cells[count - 1].data() + cells[count - 1].size() - cells[0].data())));
}

bool CellReplacer::replaceText(std::string_view stored, CharVec* out) const
{
    const QString text = bytesToString(stored.data(), qsizetype(stored.size()), m_encoding, m_codec);
    std::vector<int> positions;
    const auto separator = [this](QChar c) { return m_data->isWordSeparator(c); };
    // Positions are gathered just for a literal replacement; for a regular expression
    // replaceFindMatches gets the expression and an empty list.
    if (!matchFindText(m_query, m_expression, separator, text, out && !m_query.regex ? &positions : nullptr))
        return false;
    if (out)
        *out = stringToBytes(replaceFindMatches(m_query, m_expression, text, positions), m_encoding, m_codec);
    return true;
}
