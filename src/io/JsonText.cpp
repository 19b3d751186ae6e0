/*
 * Turns text into JSON output: it escapes strings, decides how a cell's bytes appear as a value,
 * and lays out members and containers. One escaping template serves UTF-16 and UTF-8 input and
 * appends to a string, a byte array or a bare pointer. For a cell, jsonValueForm picks the form,
 * room is made for it, and writeJsonValue fills that room. JsonOutput gathers its bytes in m_out,
 * which is either the caller's buffer or its own block; with a device the caller must end with
 * flush(), since the destructor writes nothing.
 */
#include "io/JsonText.h"

#include <QIODevice>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

// Output is handed to a device in blocks of about this size.
constexpr qsizetype kFlushBlock = 1 << 20;

// The escaping rule over any text whose special characters are ASCII: QString units or UTF-8
// bytes (the bytes of other characters are all 0x80 or above and pass unchanged).
template <class Out, class Char>
void escapeInto(Out& out, const Char* text, qsizetype n)
{
    // Start of the run not yet copied. Unchanged characters are appended as one run when an escape
    // interrupts it or the text ends: a"b gives a, then \", then b.
    qsizetype plainFrom = 0;
    auto flushPlain = [&](qsizetype to) {
        if (to > plainFrom)
            out.append(text + plainFrom, to - plainFrom);
    };
    auto isHex = [](Char c) {
        return (c >= Char('0') && c <= Char('9')) || (c >= Char('a') && c <= Char('f')) ||
               (c >= Char('A') && c <= Char('F'));
    };
    for (qsizetype i = 0; i < n; ++i) {
        // Unsigned, because where char is signed a UTF-8 byte of 0x80 or above would be negative
        // and pass the control character test below.
        const auto c = static_cast<std::make_unsigned_t<Char>>(text[i]);
        if (c == '\\') {
            if (i + 1 < n) {
                const Char e = text[i + 1];
                if (e == Char('"') || e == Char('\\') || e == Char('/') || e == Char('b') || e == Char('f') ||
                    e == Char('n') || e == Char('r') || e == Char('t')) {
                    // Both characters are skipped together, so the second backslash of a pair
                    // cannot start another escape: in \\" the pair stays and the quote is escaped.
                    ++i; // a valid escape is copied as it stands
                    continue;
                }
                if (e == Char('u') && i + 5 < n && isHex(text[i + 2]) && isHex(text[i + 3]) && isHex(text[i + 4]) &&
                    isHex(text[i + 5])) {
                    i += 5;
                    continue;
                }
            }
            flushPlain(i);
            out.append("\\\\", 2);
            // Only the backslash is consumed; the character after it is judged on its own in the
            // next round.
            plainFrom = i + 1;
        } else if (c == '"') {
            flushPlain(i);
            out.append("\\\"", 2);
            plainFrom = i + 1;
        } else if (c < 0x20) {
            flushPlain(i);
            static const char* const named[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, "\\b",   "\\t",   "\\n",   nullptr, "\\f",   "\\r"};
            // The table covers codes 0 to 13, so the bound must be tested before the lookup.
            if (c < 14 && named[c]) {
                out.append(named[c], 2);
            } else {
                char hex[7];
                std::snprintf(hex, sizeof hex, "\\u%04x", unsigned(c));
                out.append(hex, 6);
            }
            plainFrom = i + 1;
        }
    }
    flushPlain(n);
}

// Writes through a pointer into room made beforehand.
struct PointerOut
{
    char* at;
    void append(const char* text, qsizetype n)
    {
        std::memcpy(at, text, std::size_t(n));
        at += n;
    }
};

// Above this size an escaped value is appended piece by piece rather than given its room (six
// times its size) at once.
constexpr qsizetype kDirectEscapeBytes = 1 << 16;

// QString::append takes characters, not bytes: a small adaptor gives both one interface.
struct StringOut
{
    QString& s;
    void append(const char16_t* text, qsizetype n) { s.append(reinterpret_cast<const QChar*>(text), n); }
    void append(const char* ascii, qsizetype n) { s.append(QLatin1String(ascii, n)); }
};

} // namespace

void appendEscapedJson(QString& out, QStringView text)
{
    StringOut adaptor{out};
    escapeInto(adaptor, text.utf16(), text.size());
}

void appendEscapedJsonBytes(QByteArray& out, const char* text, qsizetype size)
{
    escapeInto(out, text, size);
}

void appendUtf8(QByteArray& out, QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const char16_t* s = text.utf16();
    while (i < n && s[i] < 0x80)
        ++i;
    if (i == n) {
        const qsizetype at = out.size();
        out.resize(at + n);
        // Taken after the resize, which may move the bytes.
        char* d = out.data() + at;
        for (qsizetype k = 0; k < n; ++k)
            d[k] = char(s[k]);
        return;
    }
    out.append(text.toUtf8());
}

void appendEscapedJsonUtf8(QByteArray& out, QStringView text)
{
    // Text that needs no escape goes out as it is.
    const qsizetype n = text.size();
    const char16_t* s = text.utf16();
    bool plain = true;
    for (qsizetype i = 0; i < n && plain; ++i)
        plain = s[i] >= 0x20 && s[i] != u'"' && s[i] != u'\\';
    if (plain) {
        appendUtf8(out, text);
        return;
    }
    // Converting first is sound because the characters to escape are single ASCII bytes in UTF-8
    // too.
    const QByteArray utf8 = text.toUtf8();
    appendEscapedJsonBytes(out, utf8.constData(), utf8.size());
}

JsonValueForm jsonValueForm(const char* text, qsizetype size)
{
    // One pass without branches finds whether any byte needs an escape or is not ASCII.
    bool special = false;
    bool high = false;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        special |= (c < 0x20) | (c == '"') | (c == '\\');
        high |= c >= 0x80;
    }
    // A NUL is itself below 0x20, so the search is needed only when a special byte was seen.
    if (special && std::memchr(text, 0, std::size_t(size)) != nullptr)
        return JsonValueForm::Shown;
    if (high && !QByteArrayView(text, size).isValidUtf8())
        return JsonValueForm::Shown;
    // Tested before Bare, since no number or literal holds a special byte. Empty text passes all
    // the tests and ends up Quoted.
    if (special)
        return JsonValueForm::Escaped;
    if (!high) {
        const std::string_view t(text, std::size_t(size));
        if (isJsonNumberText(text, size) || t == "true" || t == "false" || t == "null")
            return JsonValueForm::Bare;
    }
    return JsonValueForm::Quoted;
}

char* writeJsonValue(char* out, const char* text, qsizetype size, JsonValueForm form)
{
    if (form == JsonValueForm::Escaped) {
        PointerOut pointer{out};
        pointer.append("\"", 1);
        escapeInto(pointer, text, size);
        pointer.append("\"", 1);
        return pointer.at;
    }
    const bool quoted = form != JsonValueForm::Bare;
    if (quoted)
        *out++ = '"';
    if (size > 0)
        std::memcpy(out, text, std::size_t(size));
    out += size;
    if (quoted)
        *out++ = '"';
    return out;
}

QString escapeJsonString(QStringView text)
{
    QString out;
    // A lower bound, as escaping never shortens the text.
    out.reserve(text.size());
    appendEscapedJson(out, text);
    return out;
}

namespace {

// Moves i over sign, integer part, fraction and exponent in turn, and accepts only if that uses up
// the whole text. For -0.5e+3 it stands at 2, 4 and 7 after the integer part, fraction and
// exponent.
template <class Char>
bool isNumber(const Char* text, qsizetype n)
{
    auto digit = [&](qsizetype i) { return text[i] >= Char('0') && text[i] <= Char('9'); };
    qsizetype i = 0;
    if (i < n && text[i] == Char('-'))
        ++i;
    if (i >= n || !digit(i))
        return false;
    // A leading zero stands alone: for 012 the index stops at 1 and the final comparison rejects
    // the text.
    if (text[i] == Char('0')) {
        ++i;
    } else {
        while (i < n && digit(i))
            ++i;
    }
    if (i < n && text[i] == Char('.')) {
        ++i;
        if (i >= n || !digit(i))
            return false;
        while (i < n && digit(i))
            ++i;
    }
    if (i < n && (text[i] == Char('e') || text[i] == Char('E'))) {
        ++i;
        if (i < n && (text[i] == Char('+') || text[i] == Char('-')))
            ++i;
        if (i >= n || !digit(i))
            return false;
        while (i < n && digit(i))
            ++i;
    }
    return i == n;
}

} // namespace

bool isJsonNumberText(const char* text, qsizetype size)
{
    return isNumber(text, size);
}

bool isJsonNumberText(QStringView text)
{
    return isNumber(text.utf16(), text.size());
}

// Appends after whatever the buffer already holds. Only a reference is kept, so the buffer must
// outlive this object.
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
    // A block is handed over only once it has reached kFlushBlock, so the extra quarter takes the
    // overrun of the last value without a reallocation in the usual case.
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

// The key goes out unescaped and must already be valid between quotes; null means no key, as for
// an array item.
void JsonOutput::beginMember(int depth, const QString* key)
{
    if (m_pretty)
        indent(depth);
    if (key) {
        m_out.append('"');
        appendUtf8(m_out, *key);
        m_out.append("\" : ", 4);
    }
}

void JsonOutput::beginEscapedMember(int depth, QStringView key)
{
    if (m_pretty)
        indent(depth);
    m_out.append('"');
    appendEscapedJsonUtf8(m_out, key);
    m_out.append("\" : ", 4);
}

void JsonOutput::openContainer(bool object)
{
    m_out.append(object ? '{' : '[');
    if (m_pretty)
        lineBreak();
}

// Writes no line break before the bracket: openContainer() or the last child's separator() has
// already ended that line.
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
    appendUtf8(m_out, text);
    m_out.append('"');
}

void JsonOutput::quotedEscaped(QStringView text)
{
    m_out.append('"');
    appendEscapedJsonUtf8(m_out, text);
    m_out.append('"');
}

void JsonOutput::rawBytes(const char* text, qsizetype size)
{
    m_out.append(text, size);
}

void JsonOutput::quotedEscapedBytes(const char* text, qsizetype size)
{
    m_out.append('"');
    appendEscapedJsonBytes(m_out, text, size);
    m_out.append('"');
}

bool JsonOutput::valueBytes(const char* text, qsizetype size)
{
    const JsonValueForm form = jsonValueForm(text, size);
    if (form == JsonValueForm::Shown)
        return false;
    // Direct writing would claim the worst case up front, 600,002 bytes for a value of 100,000, so
    // large values grow the buffer as needed.
    if (form == JsonValueForm::Escaped && size > kDirectEscapeBytes) {
        quotedEscapedBytes(text, size);
        return true;
    }
    const qsizetype at = m_out.size();
    // Grown to the most the form can take, then cut to what was written: a"b gets 20 bytes of room
    // and uses 6.
    m_out.resize(at + jsonValueRoom(form, size));
    char* end = writeJsonValue(m_out.data() + at, text, size, form);
    m_out.resize(end - m_out.constData());
    return true;
}

void JsonOutput::block(const QByteArray& bytes)
{
    if (!m_device) {
        m_out.append(bytes);
        return;
    }
    // Pending bytes go first to keep the output in order. If that fails, the block is not written
    // and m_failed is already set.
    if (flush() && !bytes.isEmpty() && m_device->write(bytes) != bytes.size())
        m_failed = true;
}

void JsonOutput::latin1(const char* text)
{
    m_out.append(text);
}

// Called after a separator or closing bracket, so a single value may push the block well past its
// size. Without a device the buffer just grows.
void JsonOutput::maybeFlush()
{
    if (m_device && m_out.size() >= kFlushBlock)
        flush();
}

bool JsonOutput::flush()
{
    // A failure is final: no later call writes to the device again. Without a device there is
    // nothing to hand over and the result is true.
    if (!m_device || m_failed)
        return !m_failed;
    if (!m_out.isEmpty()) {
        // A short write counts as a failure too; the remainder is not retried.
        if (m_device->write(m_out) != m_out.size())
            m_failed = true;
        // The block's room is kept for the next one.
        m_out.resize(0);
    }
    return !m_failed;
}
