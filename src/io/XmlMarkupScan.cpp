#include "io/XmlMarkupScan.h"

#include "io/TableImport.h"

#include <algorithm>

namespace {

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// After the first end at or after from; the text's end when there is none.
qsizetype skipPast(QStringView text, qsizetype from, QStringView end)
{
    const qsizetype at = text.indexOf(end, from);
    return at < 0 ? text.size() : at + end.size();
}

// After the quoted literal whose quote is at from.
qsizetype skipLiteral(QStringView text, qsizetype from)
{
    const qsizetype close = text.indexOf(text[from], from + 1);
    return close < 0 ? text.size() : close + 1;
}

// After the first ">" outside quotes at or after from.
qsizetype skipMarkup(QStringView text, qsizetype from)
{
    qsizetype p = from;
    while (p < text.size()) {
        const QChar c = text[p];
        if (c == u'>')
            return p + 1;
        p = isQuote(c) ? skipLiteral(text, p) : p + 1;
    }
    return p;
}

qsizetype skipSpaces(QStringView text, qsizetype from)
{
    while (from < text.size() && text[from].isSpace())
        ++from;
    return from;
}

// The first "<" at or after from, -1 when there is none. Markup mostly follows closely on
// markup, where looking at a few characters costs less than setting up a search.
qsizetype nextMarkup(QStringView text, qsizetype from)
{
    const qsizetype near = std::min(text.size(), from + 16);
    for (qsizetype p = from; p < near; ++p)
        if (text[p] == u'<')
            return p;
    return near < text.size() ? text.indexOf(u'<', near) : -1;
}

// After the comment, CDATA section, processing instruction or other markup (an end tag, a
// declaration) whose "<" is at lt; -1 when a start tag begins there.
qsizetype skipUnlessStartTag(QStringView text, qsizetype lt)
{
    // The character after "<" tells most apart; a start tag is the common case.
    const QChar next = lt + 1 < text.size() ? text[lt + 1] : QChar();
    if (next == u'/')
        return skipMarkup(text, lt + 1);
    if (next == u'?')
        return skipPast(text, lt + 2, u"?>");
    if (next != u'!')
        return -1;
    const QStringView at = text.mid(lt);
    if (at.startsWith(u"<!--"))
        return skipPast(text, lt + 4, u"-->");
    if (at.startsWith(u"<![CDATA["))
        return skipPast(text, lt + 9, u"]]>");
    return skipMarkup(text, lt + 1);
}

// The literal with its character references replaced, as the reader stores a declared entity's
// value (so that "&#60;" there is markup once the entity is referenced).
QString resolveCharacterReferences(QStringView literal)
{
    QString out;
    out.reserve(literal.size());
    for (qsizetype p = 0; p < literal.size();) {
        if (literal.mid(p).startsWith(u"&#")) {
            const bool hex = p + 2 < literal.size() && literal[p + 2] == u'x';
            const qsizetype digits = p + (hex ? 3 : 2);
            const qsizetype semi = literal.indexOf(u';', digits);
            bool ok = false;
            const uint code =
                semi > digits && semi - digits <= 8 ? literal.mid(digits, semi - digits).toUInt(&ok, hex ? 16 : 10) : 0;
            if (ok && code <= 0x10FFFF) {
                const char32_t ucs4 = code;
                out.append(QString::fromUcs4(&ucs4, 1));
                p = semi + 1;
                continue;
            }
        }
        out.append(literal[p]);
        ++p;
    }
    return out;
}

} // namespace

bool XmlMarkupScan::scanTo(qsizetype end)
{
    while (m_refusal == Refusal::None && m_pos < end && m_pos < m_text.size()) {
        const qsizetype lt = nextMarkup(m_text, m_pos);
        if (lt < 0 || lt >= end) {
            m_pos = lt < 0 ? m_text.size() : lt;
            break;
        }
        if (lt + 1 < m_text.size() && m_text[lt + 1] == u'!' && m_text.mid(lt).startsWith(u"<!DOCTYPE")) {
            m_pos = scanDoctype(lt);
        } else if (const qsizetype past = skipUnlessStartTag(m_text, lt); past >= 0) {
            m_pos = past;
        } else {
            qint64 attributes = 0;
            m_pos = scanStartTag(m_text, lt, attributes);
            if (m_pos < 0) {
                m_refusal = Refusal::ElementAttributes;
                m_refusedAt = lt;
            } else {
                addChecks(startTagChecks(attributes, m_declared), lt);
            }
        }
    }
    return m_refusal == Refusal::None;
}

qint64 XmlMarkupScan::attributeCheckBudget(qsizetype textSize)
{
    return std::max(kXmlAttributeCheckAllowance, qint64(kXmlAttributeChecksPerCharacter * double(textSize)));
}

bool XmlMarkupScan::addChecks(qint64 checks, qsizetype at)
{
    // Each addend is below the budget's order or refused at once, so the sum cannot overflow.
    m_checks += std::min(checks, m_checkBudget + 1);
    if (m_refusal == Refusal::None && m_checks > m_checkBudget) {
        m_refusal = Refusal::AttributeChecks;
        m_refusedAt = at;
    }
    return m_refusal == Refusal::None;
}

qint64 XmlMarkupScan::tagChecks(QStringView content, qint64 declared)
{
    qint64 checks = 0;
    for (qsizetype p = content.indexOf(u'<'); p >= 0 && p < content.size(); p = content.indexOf(u'<', p)) {
        if (const qsizetype past = skipUnlessStartTag(content, p); past >= 0) {
            p = past;
        } else {
            qint64 attributes = 0;
            p = scanStartTag(content, p, attributes);
            if (p < 0)
                return -1;
            checks += startTagChecks(attributes, declared);
        }
    }
    return checks;
}

qsizetype XmlMarkupScan::scanStartTag(QStringView text, qsizetype from, qint64& attributes)
{
    // Every attribute has its "=" outside the quoted values.
    attributes = 0;
    qsizetype p = from + 1;
    while (p < text.size()) {
        const QChar c = text[p];
        if (c == u'>')
            return p + 1;
        if (isQuote(c)) {
            p = skipLiteral(text, p);
            continue;
        }
        if (c == u'=' && ++attributes > kXmlAttributeLimit)
            return -1;
        ++p;
    }
    return p;
}

qsizetype XmlMarkupScan::scanDoctype(qsizetype from)
{
    qsizetype p = from + 9;
    while (p < m_text.size()) {
        const QChar c = m_text[p];
        if (c == u'>')
            return p + 1;
        if (isQuote(c)) {
            p = skipLiteral(m_text, p);
        } else if (c == u'[') {
            p = scanDeclarations(m_text, p + 1, m_declared);
            if (p < 0) {
                m_refusal = Refusal::DeclaredAttributes;
                m_refusedAt = from;
                return m_text.size();
            }
        } else {
            ++p;
        }
    }
    return p;
}

qsizetype XmlMarkupScan::scanDeclarations(QStringView text, qsizetype from, qint64& declared)
{
    const auto count = [&](qint64 definitions) {
        declared += definitions;
        return declared <= kXmlDeclaredAttributeLimit;
    };
    qsizetype p = from;
    while (p < text.size()) {
        const QChar c = text[p];
        if (c == u']')
            return p + 1;
        if (c == u'%') {
            // A parameter entity reference brings in the declarations of its replacement text.
            qsizetype end = p + 1;
            while (end < text.size() && !text[end].isSpace() && text[end] != u';' && text[end] != u'<')
                ++end;
            if (end < text.size() && text[end] == u';') {
                if (!count(m_parameterDefinitions.value(text.mid(p + 1, end - p - 1).toString())))
                    return -1;
                ++end;
            }
            p = end;
            continue;
        }
        if (c != u'<') {
            ++p;
            continue;
        }
        const QStringView at = text.mid(p);
        if (at.startsWith(u"<!--")) {
            p = skipPast(text, p + 4, u"-->");
        } else if (at.startsWith(u"<?")) {
            p = skipPast(text, p + 2, u"?>");
        } else if (at.startsWith(u"<!ATTLIST")) {
            // Each definition ends in its default: #REQUIRED, #IMPLIED or a quoted value.
            qint64 definitions = 0;
            for (p += 9; p < text.size() && text[p] != u'>';) {
                if (isQuote(text[p])) {
                    ++definitions;
                    p = skipLiteral(text, p);
                    continue;
                }
                if (text.mid(p).startsWith(u"#REQUIRED") || text.mid(p).startsWith(u"#IMPLIED"))
                    ++definitions;
                ++p;
            }
            if (!count(definitions))
                return -1;
            ++p;
        } else if (at.startsWith(u"<!ENTITY")) {
            p = scanEntityDeclaration(text, p + 8);
        } else {
            p = skipMarkup(text, p + 1);
        }
    }
    return p;
}

qsizetype XmlMarkupScan::scanEntityDeclaration(QStringView text, qsizetype from)
{
    qsizetype p = skipSpaces(text, from);
    if (p >= text.size() || text[p] != u'%')
        return skipMarkup(text, p);
    p = skipSpaces(text, p + 1);
    const qsizetype nameStart = p;
    while (p < text.size() && !text[p].isSpace() && !isQuote(text[p]) && text[p] != u'>')
        ++p;
    const QString name = text.mid(nameStart, p - nameStart).toString();
    p = skipSpaces(text, p);
    if (p >= text.size() || !isQuote(text[p]))
        return skipMarkup(text, p);
    const qsizetype valueEnd = skipLiteral(text, p);
    const QString value = resolveCharacterReferences(text.mid(p + 1, std::max<qsizetype>(0, valueEnd - p - 2)));
    qint64 definitions = 0;
    if (scanDeclarations(value, 0, definitions) < 0)
        definitions = kXmlDeclaredAttributeLimit + 1;
    // The first declaration of a name is the one that holds.
    if (!m_parameterDefinitions.contains(name))
        m_parameterDefinitions.insert(name, definitions);
    return skipMarkup(text, valueEnd);
}
