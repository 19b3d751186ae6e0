#include "core/PastedText.h"

#include <QString>

#include <algorithm>

namespace {

class PastedTextReader
{
public:
    PastedTextReader(const char* data, qsizetype size, char delimiter, bool quoted)
        : m_data(data), m_size(size), m_delimiter(delimiter), m_quoted(quoted)
    {
    }

    void read(std::vector<Range>& out)
    {
        // One cell per delimiter or line break, plus one: enough for every field.
        out.reserve(std::size_t(1 + std::count_if(m_data, m_data + m_size, [this](char c) {
                                        return c == m_delimiter || c == '\n' || c == '\r';
                                    })));
        qsizetype i = 0;
        while (i < m_size) {
            i = readField(i, out);
            if (i >= m_size)
                break;
            if (m_data[i] == m_delimiter) {
                ++i;
                ++m_col;
                if (i == m_size) // a delimiter at the very end opens one more, empty field
                    addCell(out, m_data + i, 0);
                continue;
            }
            // A line break ends the row; one at the very end opens no new row.
            i += (m_data[i] == '\r' && i + 1 < m_size && m_data[i + 1] == '\n') ? 2 : 1;
            ++m_row;
            m_col = 0;
        }
    }

private:
    bool isLineBreak(qsizetype i) const { return m_data[i] == '\n' || m_data[i] == '\r'; }
    bool endsField(qsizetype i) const { return i >= m_size || m_data[i] == m_delimiter || isLineBreak(i); }

    qsizetype unquotedEnd(qsizetype i) const
    {
        while (!endsField(i))
            ++i;
        return i;
    }

    void addCell(std::vector<Range>& out, const char* bytes, qsizetype length)
    {
        Range cell(m_row, m_col, IndexRaw);
        cell.value = QString::fromUtf8(bytes, length);
        out.push_back(std::move(cell));
    }

    // Reads the field starting at i, adds its cell and returns where it ended.
    qsizetype readField(qsizetype start, std::vector<Range>& out)
    {
        if (!m_quoted || m_data[start] != '"') {
            const qsizetype end = unquotedEnd(start);
            addCell(out, m_data + start, end - start);
            return end;
        }
        QByteArray inner;
        qsizetype i = start + 1;
        for (; i < m_size; ++i) {
            if (m_data[i] != '"') {
                inner += m_data[i];
            } else if (i + 1 < m_size && m_data[i + 1] == '"') {
                inner += '"';
                ++i;
            } else {
                break;
            }
        }
        if (i >= m_size) {
            // Never closed: the field is the rest of the text, opening quote included.
            addCell(out, m_data + start, m_size - start);
            return m_size;
        }
        if (endsField(i + 1)) {
            addCell(out, inner.constData(), inner.size());
            return i + 1;
        }
        // Bytes after the closing quote: the field goes on unquoted and is kept as typed.
        const qsizetype end = unquotedEnd(i + 1);
        addCell(out, m_data + start, end - start);
        return end;
    }

    const char* m_data;
    qsizetype m_size;
    char m_delimiter;
    bool m_quoted;
    int m_row = 0;
    int m_col = 0;
};

} // namespace

void textToCellRanges(const QByteArray& text, std::vector<Range>& out, char delimiter, bool quoted)
{
    out.clear();
    qsizetype size = text.indexOf('\0');
    if (size < 0)
        size = text.size();
    if (size > 0 && text.at(size - 1) == '\x1E')
        --size;
    if (size == 0)
        return;
    PastedTextReader(text.constData(), size, delimiter, quoted).read(out);
}
