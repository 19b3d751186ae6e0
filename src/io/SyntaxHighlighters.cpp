/*
 * Colours JSON and XML text one block at a time for Qt's highlighter. Both highlighters match
 * patterns and pass each range to setStyle, which turns a style name into a format; a later call
 * replaces an earlier one on the same characters, so the order of passes decides what shows. JSON
 * keeps no state between blocks, while XML marks a block that ends inside a comment with state 1
 * so that the next one goes on with it.
 */
#include "io/SyntaxHighlighters.h"

#include "io/SyntaxStyle.h"

StyleSyntaxHighlighter::StyleSyntaxHighlighter(QObject* parent)
    : QSyntaxHighlighter(parent)
{
}

// Without a scheme the range gets a plain format, which also clears what an earlier pass set.
void StyleSyntaxHighlighter::setStyle(qsizetype start, qsizetype length, const QString& style)
{
    setFormat(int(start), int(length), m_styleScheme ? m_styleScheme->formatFor(style) : QTextCharFormat());
}

JSONHighlighter::JSONHighlighter(QObject* parent)
    : StyleSyntaxHighlighter(parent)
{
    for (const char* word : {"null", "true", "false"})
        m_rules.append(
            {QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(word))), QStringLiteral("Keyword")});
    m_rules.append({QRegularExpression(QStringLiteral("\\b(0b|0x){0,1}[\\d.']+\\b")), QStringLiteral("Number")});
    // Added after words and numbers, so that true or 12 inside quotes shows as String.
    m_rules.append({QRegularExpression(QStringLiteral("\"[^\\n\"]*\"")), QStringLiteral("String")});
}

// In the text "a" : 1 the quote at 0 finds the colon at 4 and the closing quote at 2, and the
// entry gets 0, 5 and 3: the start, the length through the colon and the length of the quoted
// name.
QVector<JSONHighlighter::MemberName> JSONHighlighter::memberNames(QStringView text)
{
    // A quote at p can only close at the last non-blank character before the next colon after
    // it, and only when no line break lies between; caching the colon, that quote and the last
    // line break keeps the scan linear.
    QVector<MemberName> out;
    const qsizetype n = text.size();
    qsizetype colon = -1;     // the first colon at or after the position searched from
    qsizetype closing = -1;   // the last non-blank character before it
    qsizetype lastBreak = -1; // the last line break before closing
    qsizetype from = 0;
    while (from < n) {
        const qsizetype p = text.indexOf(QLatin1Char('"'), from);
        if (p < 0)
            break;
        // A colon still ahead of p serves this quote too, so closing and lastBreak are worked out
        // anew only once it's passed.
        if (colon <= p) {
            colon = text.indexOf(QLatin1Char(':'), p + 1);
            if (colon < 0)
                break;
            closing = colon - 1;
            while (closing > p && text[closing].isSpace())
                --closing;
            lastBreak = -1;
            for (qsizetype k = closing - 1; k > p; --k) {
                if (text[k] == QLatin1Char('\n') || text[k] == QLatin1Char('\r')) {
                    lastBreak = k;
                    break;
                }
            }
        }
        // The first test turns down an empty name and a quote with nothing after it; a lastBreak
        // at or before p belongs to text already left behind.
        if (closing > p + 1 && text[closing] == QLatin1Char('"') && lastBreak <= p) {
            out.append(MemberName{p, colon + 1 - p, closing + 1 - p});
            from = colon + 1;
        } else {
            from = p + 1;
        }
    }
    return out;
}

void JSONHighlighter::highlightBlock(const QString& text)
{
    for (const HighlightingRule& rule : m_rules) {
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            setStyle(m.capturedStart(), m.capturedLength(), rule.formatName);
        }
    }
    // Painted last, so that names lose the String style the rules gave them.
    for (const MemberName& name : memberNames(text))
        setStyle(name.start, name.nameLength, QStringLiteral("Keyword"));
}

XMLHighlighter::XMLHighlighter(QObject* parent)
    : StyleSyntaxHighlighter(parent),
      m_elementPattern(QStringLiteral("<[\\s]*[/]?[\\s]*([^\\n][a-zA-Z-_:]*)(?=[\\s/>])")),
      // Matches start at the beginning of a word run, so the run is tried once, not from
      // every position in it.
      m_attributePattern(QStringLiteral("(?<!\\w)\\w+(?=\\=)")),
      m_valuePattern(QStringLiteral("\"[^\\n\"]+\"(?=\\??[\\s/>])")),
      m_commentStartPattern(QStringLiteral("<!--")),
      m_commentEndPattern(QStringLiteral("-->"))
{
    for (const char* token : {"<\\?", "/>", ">", "<", "</", "\\?>"})
        m_tokenPatterns.append(QRegularExpression(QLatin1String(token)));
}

void XMLHighlighter::highlightAll(const QString& text, const QRegularExpression& pattern, const QString& style)
{
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        setStyle(m.capturedStart(), m.capturedLength(), style);
    }
}

void XMLHighlighter::highlightBlock(const QString& text)
{
    const QString keyword = QStringLiteral("Keyword");
    highlightAll(text, m_elementPattern, keyword);
    for (const QRegularExpression& token : m_tokenPatterns)
        highlightAll(text, token, keyword);
    highlightAll(text, m_attributePattern, QStringLiteral("Text"));

    setCurrentBlockState(0);
    qsizetype start = 0;
    // After an open comment start stays 0, as there is no opening mark to look for.
    if (previousBlockState() != 1)
        start = m_commentStartPattern.match(text).capturedStart();
    while (start >= 0) {
        const QRegularExpressionMatch end = m_commentEndPattern.match(text, start);
        qsizetype length;
        if (!end.hasMatch()) {
            setCurrentBlockState(1);
            length = text.size() - start;
        } else {
            // In "a <!-- b --> c" start is 2 and the end mark stops at 12, so 10 characters are
            // painted, both marks included.
            length = end.capturedEnd() - start;
        }
        setStyle(start, length, QStringLiteral("Comment"));
        start = m_commentStartPattern.match(text, start + length).capturedStart();
    }
    highlightAll(text, m_valuePattern, QStringLiteral("String"));
}
