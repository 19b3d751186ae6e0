#include "io/JsonText.h"

#include <QIODevice>

namespace {

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Output is handed to a device in blocks of about this size.
constexpr qsizetype kFlushBlock = 1 << 20;

} // namespace

void appendEscapedJson(QString& out, QStringView text)
{
    const qsizetype n = text.size();
    qsizetype plainFrom = 0;
    auto flushPlain = [&](qsizetype to) {
        if (to > plainFrom)
            out.append(text.mid(plainFrom, to - plainFrom));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\\') {
            if (i + 1 < n) {
                const char16_t e = text[i + 1].unicode();
                if (e == u'"' || e == u'\\' || e == u'/' || e == u'b' || e == u'f' || e == u'n' || e == u'r' ||
                    e == u't') {
                    ++i; // a valid escape is copied as it stands
                    continue;
                }
                if (e == u'u' && i + 5 < n && isHexDigit(text[i + 2]) && isHexDigit(text[i + 3]) &&
                    isHexDigit(text[i + 4]) && isHexDigit(text[i + 5])) {
                    i += 5;
                    continue;
                }
            }
            flushPlain(i);
            out.append(QLatin1String("\\\\"));
            plainFrom = i + 1;
        } else if (c == u'"') {
            flushPlain(i);
            out.append(QLatin1String("\\\""));
            plainFrom = i + 1;
        } else if (c < 0x20) {
            flushPlain(i);
            switch (c) {
            case u'\b':
                out.append(QLatin1String("\\b"));
                break;
            case u'\f':
                out.append(QLatin1String("\\f"));
                break;
            case u'\n':
                out.append(QLatin1String("\\n"));
                break;
            case u'\r':
                out.append(QLatin1String("\\r"));
                break;
            case u'\t':
                out.append(QLatin1String("\\t"));
                break;
            default:
                out.append(QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0')));
                break;
            }
            plainFrom = i + 1;
        }
    }
    flushPlain(n);
}

QString escapeJsonString(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendEscapedJson(out, text);
    return out;
}

bool isJsonNumberText(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && text[i] == QLatin1Char('-'))
        ++i;
    if (i >= n || !isAsciiDigit(text[i]))
        return false;
    if (text[i] == QLatin1Char('0')) {
        ++i;
    } else {
        while (i < n && isAsciiDigit(text[i]))
            ++i;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        if (i >= n || !isAsciiDigit(text[i]))
            return false;
        while (i < n && isAsciiDigit(text[i]))
            ++i;
    }
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        if (i >= n || !isAsciiDigit(text[i]))
            return false;
        while (i < n && isAsciiDigit(text[i]))
            ++i;
    }
    return i == n;
}

JsonOutput::JsonOutput(QByteArray& buffer, bool pretty, bool crlf)
    : m_out(buffer),
      m_pretty(pretty),
      m_crlf(crlf)
{
}

JsonOutput::JsonOutput(QIODevice* device, bool pretty, bool crlf)
    : m_out(m_own),
      m_device(device),
      m_pretty(pretty),
      m_crlf(crlf)
{
    m_own.reserve(kFlushBlock + kFlushBlock / 4);
}

JsonOutput::~JsonOutput() = default;

void JsonOutput::indent(int depth)
{
    if (depth > 0)
        m_out.append(qsizetype(depth) * 4, ' ');
}

void JsonOutput::lineBreak()
{
    if (m_crlf)
        m_out.append("\r\n", 2);
    else
        m_out.append('\n');
}

void JsonOutput::beginMember(int depth, const QString* key)
{
    if (m_pretty)
        indent(depth);
    if (key) {
        m_out.append('"');
        m_out.append(key->toUtf8());
        m_out.append("\" : ", 4);
    }
}

void JsonOutput::openContainer(bool object)
{
    m_out.append(object ? '{' : '[');
    if (m_pretty)
        lineBreak();
}

void JsonOutput::closeContainer(bool object, int depth)
{
    if (m_pretty)
        indent(depth);
    m_out.append(object ? '}' : ']');
    maybeFlush();
}

void JsonOutput::separator(bool last)
{
    if (!last)
        m_out.append(',');
    if (m_pretty)
        lineBreak();
    maybeFlush();
}

void JsonOutput::raw(QStringView text)
{
    m_out.append(text.toUtf8());
}

void JsonOutput::quoted(QStringView text)
{
    m_out.append('"');
    m_out.append(text.toUtf8());
    m_out.append('"');
}

void JsonOutput::latin1(const char* text)
{
    m_out.append(text);
}

void JsonOutput::maybeFlush()
{
    if (m_device && m_out.size() >= kFlushBlock)
        flush();
}

bool JsonOutput::flush()
{
    if (!m_device || m_failed)
        return !m_failed;
    if (!m_out.isEmpty()) {
        if (m_device->write(m_out) != m_out.size())
            m_failed = true;
        m_out.clear();
    }
    return !m_failed;
}
