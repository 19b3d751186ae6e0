#include "widgets/LongWordBreaks.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

// The character an entity of a rich text reads as; a letter of about its width where it is
// none of the common ones.
QChar entityReads(QStringView entity)
{
    if (entity == u"&amp;")
        return QLatin1Char('&');
    if (entity == u"&lt;")
        return QLatin1Char('<');
    if (entity == u"&gt;")
        return QLatin1Char('>');
    if (entity == u"&quot;")
        return QLatin1Char('"');
    if (entity == u"&nbsp;")
        return QChar(0x00A0);
    return QLatin1Char('x');
}

// Whether a tag's text (between its angle brackets) ends a line: a line break or a paragraph.
bool tagEndsLine(QStringView tag)
{
    tag = tag.trimmed();
    if (tag.startsWith(QLatin1Char('/')))
        tag = tag.mid(1);
    const qsizetype name = std::find_if(tag.begin(), tag.end(), [](QChar c) { return !c.isLetterOrNumber(); }) - tag.begin();
    const QStringView tagName = tag.left(name);
    return tagName.compare(u"br", Qt::CaseInsensitive) == 0 || tagName.compare(u"p", Qt::CaseInsensitive) == 0;
}

} // namespace

QString withLongWordBreaks(const QString& text, bool rich, const QFontMetrics& metrics, int width)
{
    // What the text reads, each character with the place in `text` where it is written.
    QString reads;
    std::vector<qsizetype> written;
    reads.reserve(text.size());
    written.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        if (rich && text[i] == QLatin1Char('<')) {
            const qsizetype close = text.indexOf(QLatin1Char('>'), i);
            if (close > i) {
                if (tagEndsLine(QStringView(text).mid(i + 1, close - i - 1))) {
                    reads += QLatin1Char('\n');
                    written.push_back(i);
                }
                i = close + 1;
                continue;
            }
        }
        if (rich && text[i] == QLatin1Char('&')) {
            const qsizetype semicolon = text.indexOf(QLatin1Char(';'), i);
            if (semicolon > i && semicolon - i <= 10) {
                reads += entityReads(QStringView(text).mid(i, semicolon - i + 1));
                written.push_back(i);
                i = semicolon + 1;
                continue;
            }
        }
        reads += text[i];
        written.push_back(i);
        ++i;
    }

    // The places in `text` a zero-width space goes before.
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, reads);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, reads);
    qsizetype start = 0;
    for (qsizetype next = lines.toNextBoundary(); next > start; next = lines.toNextBoundary()) {
        qsizetype end = next;
        while (end > start && reads[end - 1].isSpace())
            --end;
        // A word of more characters than the width has pixels is too wide without measuring it.
        if (end > start && (end - start > width || metrics.horizontalAdvance(reads.mid(start, end - start)) > width)) {
            characters.setPosition(start);
            for (qsizetype at = characters.toNextBoundary(); at > 0 && at < end; at = characters.toNextBoundary())
                breaks.push_back(written[std::size_t(at)]);
        }
        start = next;
    }
    if (breaks.empty())
        return text;

    QString broken;
    broken.reserve(text.size() + qsizetype(breaks.size()));
    qsizetype from = 0;
    for (const qsizetype at : breaks) {
        broken += QStringView(text).mid(from, at - from);
        broken += kZeroWidthSpace;
        from = at;
    }
    broken += QStringView(text).mid(from);
    return broken;
}
