#pragma once

#include "core/AsciiBytes.h"
#include "core/QueryRecords.h"

#include <QChar>
#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Finds a literal find text in the bytes of a UTF-8 cell that is pure ASCII, with the answers
// TableData::doesTextMatch gives on the decoded text: there a byte is a character and ASCII case
// folding is the whole folding. Regular expressions and texts with other characters are for
// the text rules. Const once made, so threads may share one.
class AsciiLiteralFinder
{
public:
    // isSeparator(QChar): the word separators of a whole-word find.
    template <class IsSeparator>
    AsciiLiteralFinder(const FindReplaceQuery& query, const IsSeparator& isSeparator)
        : m_caseSensitive(query.caseSensitive),
          m_wholeWord(query.wholeWord),
          m_wholeCell(query.wholeCell)
    {
        const QByteArray needle = query.findText.toUtf8();
        m_needle.assign(needle.constData(), std::size_t(needle.size()));
        m_usable = !query.regex && isAsciiBytes(m_needle);
        if (!m_caseSensitive)
            for (char& c : m_needle)
                c = asciiLower(c);
        for (int c = 0; c < 128; ++c)
            m_separator[std::size_t(c)] = isSeparator(QChar(char16_t(c)));
    }

    // Whether the query is a literal one that this finder answers on ASCII bytes.
    bool usable() const { return m_usable; }
    std::size_t needleSize() const { return m_needle.size(); }
    // Where the find text next occurs in ASCII bytes from `from` on, whole word and whole cell
    // aside: every hit of forEachMatch is one of these.
    std::size_t find(std::string_view bytes, std::size_t from) const { return findFrom(bytes, from); }

    // Calls hit(start) for each match in an ASCII text, from the first on, while hit returns
    // true; true when there was a match. Hits do not overlap; with whole word, a hit counts only
    // between separators or the text's ends; with whole cell, the text is the one hit; an
    // empty find text matches only an empty text (at 0).
    template <class Hit>
    bool forEachMatch(std::string_view bytes, const Hit& hit) const
    {
        const std::size_t size = m_needle.size();
        if (size == 0) {
            if (!bytes.empty())
                return false;
            hit(std::size_t(0));
            return true;
        }
        if (m_wholeCell) {
            if (bytes.size() != size || !equalAt(bytes, 0))
                return false;
            hit(std::size_t(0));
            return true;
        }
        bool found = false;
        for (std::size_t from = 0; from + size <= bytes.size();) {
            const std::size_t at = findFrom(bytes, from);
            if (at == std::string_view::npos)
                break;
            const std::size_t end = at + size;
            if (!m_wholeWord
                || ((at == 0 || separator(bytes[at - 1])) && (end >= bytes.size() || separator(bytes[end])))) {
                found = true;
                if (!hit(at))
                    return true;
            }
            from = end; // hits do not overlap
        }
        return found;
    }

private:
    static char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

    bool separator(char c) const { return m_separator[static_cast<unsigned char>(c) & 0x7f]; }

    bool equalAt(std::string_view bytes, std::size_t at) const
    {
        if (m_caseSensitive)
            return bytes.compare(at, m_needle.size(), m_needle) == 0;
        for (std::size_t i = 0; i < m_needle.size(); ++i)
            if (asciiLower(bytes[at + i]) != m_needle[i])
                return false;
        return true;
    }

    std::size_t findFrom(std::string_view bytes, std::size_t from) const
    {
        if (m_caseSensitive)
            return bytes.find(m_needle, from);
        const std::size_t size = m_needle.size();
        const char first = m_needle[0];
        if (first < 'a' || first > 'z') {
            // A first character without case: memchr finds the candidates.
            while (from + size <= bytes.size()) {
                const void* at = std::memchr(bytes.data() + from, first, bytes.size() - size + 1 - from);
                if (!at)
                    return std::string_view::npos;
                from = std::size_t(static_cast<const char*>(at) - bytes.data());
                if (equalAt(bytes, from))
                    return from;
                ++from;
            }
            return std::string_view::npos;
        }
        for (std::size_t at = from; at + size <= bytes.size(); ++at)
            if (asciiLower(bytes[at]) == first && equalAt(bytes, at))
                return at;
        return std::string_view::npos;
    }

    bool m_caseSensitive;
    bool m_wholeWord;
    bool m_wholeCell;
    bool m_usable = false;
    std::string m_needle;
    std::array<bool, 128> m_separator{};
};
