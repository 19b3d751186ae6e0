/*
 * Turns texts into naming styles, parts cut by position, CSV fields and digit runs, and reads
 * integers matched by a pattern. The naming styles share one path: splitWords cuts and
 * capitalises, then each converter joins the words its own way and adjusts the case afterwards. No
 * state passes between calls apart from a constant word list, so the functions can be called in
 * any order.
 */
#include "core/TextUtils.h"

#include "core/AsciiDigits.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {

bool isSmallWord(const QString& lowerWord)
{
    static const QStringList smallWords{
        QStringLiteral("a"),    QStringLiteral("an"), QStringLiteral("and"), QStringLiteral("as"),
        QStringLiteral("at"),   QStringLiteral("but"), QStringLiteral("by"), QStringLiteral("from"),
        QStringLiteral("in"),   QStringLiteral("nor"), QStringLiteral("not"), QStringLiteral("of"),
        QStringLiteral("on"),   QStringLiteral("or"), QStringLiteral("the"), QStringLiteral("to"),
    };
    return smallWords.contains(lowerWord);
}

bool isCaseBoundary(const QString& text, qsizetype i)
{
    return i + 1 < text.size() && text.at(i).isLower() && text.at(i + 1).isUpper();
}

} // namespace

QStringList splitWords(QString text)
{
    QString marked;
    // A case boundary uses up one lower-case and one upper-case character, so at most half as many
    // separators are added and this reservation is enough.
    marked.reserve(text.size() + text.size() / 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char(',') || c == QLatin1Char('/'))
            marked += QLatin1Char('_');
        else
            marked += c;
        if (isCaseBoundary(text, i))
            marked += QLatin1Char('_');
    }

    // 'rowCount/max' has become 'row_Count_max' by now and splits into three words.
    QStringList words = marked.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    const qsizetype last = words.size() - 1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString& word = words[i];
        if (word.isEmpty())
            continue;
        word = word.toLower();
        // Needs the word already lower-cased. Positions count empty words too: ' of cat' splits
        // into '', 'of' and 'cat', so 'of' is not first and stays lower-case.
        if (i != 0 && i != last && isSmallWord(word))
            continue;
        word[0] = word.at(0).toUpper();
    }
    return words;
}

// Small words give a letter as well, raised by the final upper-casing, while numbers go in whole:
// 'number of rows 12' gives 'NOR12'.
QString toAcronym(QString text)
{
    QString acronym;
    for (const QString& word : splitWords(std::move(text))) {
        if (word.isEmpty() || word.startsWith(QLatin1Char('(')))
            continue;
        bool isNumber = false;
        word.toDouble(&isNumber);
        if (isNumber)
            acronym += word;
        else
            acronym += word.at(0);
    }
    return acronym.toUpper();
}

QString toPascalCase(QString text)
{
    return splitWords(std::move(text)).join(QString());
}

QString toCamelCase(QString text)
{
    QString result = toPascalCase(std::move(text));
    if (!result.isEmpty())
        result[0] = result.at(0).toLower();
    return result;
}

// Empty words survive the join, so 'a - b' gives 'a___b'; lower-casing last undoes the capitals
// from splitWords.
QString toSnakeCase(QString text)
{
    return splitWords(std::move(text)).join(QLatin1Char('_')).toLower();
}

QString toUpperSnakeCase(QString text)
{
    return splitWords(std::move(text)).join(QLatin1Char('_')).toUpper();
}

QString toTitleCase(QString text)
{
    if (text.isEmpty())
        return text;
    // The text is copied here, not moved, because the loop below reads it again.
    QString result = splitWords(text).join(QLatin1Char(' '));
    // Put the visible separators back. Each case boundary of the text stands as one extra
    // space in the result, so the result position runs one ahead after it.
    qsizetype j = 0;
    // For 'rowCount/max' the result starts as 'Row Count Max'. The boundary after 'w' moves j one
    // ahead, so the '/' at 8 lands on the space at 9 and gives 'Row Count/Max'.
    for (qsizetype i = 0; i < text.size() && j < result.size(); ++i, ++j) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(','))
            result[j] = c;
        if (isCaseBoundary(text, i))
            ++j;
    }
    return result;
}

QString keepLeftPart(QString text, int n)
{
    const qsizetype size = text.size();
    if (n >= size)
        return text;
    if (n >= 0)
        return text.left(n);
    // 'abcde' with -2 keeps 5 - 2 = 3 characters, 'abc'; leaving out the whole length or more
    // gives an empty text.
    if (n > -size)
        return text.left(size + n);
    return QString();
}

QString keepRightPart(QString text, int n)
{
    const qsizetype size = text.size();
    if (n >= size)
        return text;
    if (n >= 0)
        return text.right(n);
    if (n > -size)
        return text.right(size + n);
    return QString();
}

QString keepMiddlePart(QString text, int startIndex, int lengthCount)
{
    // 64-bit so that start + length cannot overflow.
    const qint64 s = text.size();
    qint64 start = startIndex;
    qint64 length = lengthCount;
    const qint64 end = start + length;

    if (start >= s && end >= s)
        return QString();
    if (start <= -s && end <= 0)
        return QString();
    // The start lies past the text but the range reaches back into it: with 5 characters, start 7
    // and length -4 cover positions 3 to 6, of which 3 and 4 remain.
    if (start >= s) {
        start = std::max<qint64>(end, 0);
        length = s - start;
    }
    if (start <= -s) {
        length = end;
        if (length < 1)
            return QString();
        start = std::min(length, s);
        length = -start;
    }
    if (start < 0)
        start += s;
    if (start + length >= s)
        length = s - start;
    else if (start + length < 0)
        length = -start;
    // A backward range is turned into a forward one for mid(): start 4 with length -2 becomes
    // start 2 with length 2.
    if (length < 0) {
        start += length;
        length = -length;
    }
    return text.mid(start, length);
}

void quoteCsvField(QString& field)
{
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('"'))) {
        // Inner quotes are doubled before the outer ones are added, or the outer ones would be
        // doubled too: a"b becomes "a""b".
        field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        field.prepend(QLatin1Char('"'));
        field.append(QLatin1Char('"'));
    }
}

void quoteCsvFieldInPlace(QString& field)
{
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // Testing after the doubling still works, since doubling never removes the last quote.
    if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))) {
        field.prepend(QLatin1Char('"'));
        field.append(QLatin1Char('"'));
    }
}

QString quotedCsvField(QString field)
{
    quoteCsvFieldInPlace(field);
    return field;
}

void splitDigitRuns(const QString& text, QStringList& runs, bool& startsWithDigit)
{
    runs.clear();
    startsWithDigit = false;
    if (text.isEmpty())
        return;
    bool digits = false; // runs start with non-digits
    qsizetype runStart = 0;
    // Runs one step past the end so that the last run is stored as well. For '12ab' the kind flips
    // at 0 without storing anything, then '12' is stored at 2 and 'ab' at 4.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isAsciiDigit(text.at(i)) == digits)
            continue;
        if (i == 0)
            startsWithDigit = true; // the leading non-digit run is empty
        else
            runs << text.mid(runStart, i - runStart);
        runStart = i;
        digits = !digits;
    }
}

bool captureInt(int& out, const QString& pattern, const QString& text, const QString& groupName)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    // Also false when the pattern did not match at all. A group that matched an empty stretch did
    // take part, so it gives true with 0.
    if (!match.hasCaptured(groupName)) {
        out = INT_MIN;
        return false;
    }
    out = match.captured(groupName).toInt(); // 0 when it does not read
    return true;
}
