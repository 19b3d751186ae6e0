/*
 * Turns cell, row and column references into display text and reads typed ones back, in two
 * notations: plain numbers, or letters for columns. Reading goes through ordered regular
 * expressions, and the order settles what an ambiguous answer means. A single reference is written
 * through the caller's pointers, while the list parsers empty their vectors first, cut the text at
 * commas and pass over pieces they can't read. Letters and indices are converted by one pair of
 * functions, columnNumberToLetters and columnLettersToNumber, which both display and parsing
 * share.
 */
#include "core/References.h"

#include "core/IndexLists.h"
#include "core/PromptParsing.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdint>

using namespace PromptParsing;

// UnsetReference in either coordinate picks the wording. Row 3 and column 1 give "Cell B3" with
// letters and "Row 3, Column 1" without.
QString cellReferenceText(int row, int col, bool letters)
{
    const bool hasRow = row != UnsetReference;
    const bool hasCol = col != UnsetReference;
    // Built even for an unset column, whose text is then empty or the digits of INT_MIN; the
    // branches that use it check hasCol first.
    const QString colText = letters ? columnNumberToLetters(col) : QString::number(col);
    if (hasRow && hasCol) {
        if (letters)
            return QStringLiteral("Cell ") + colText + QString::number(row);
        return QStringLiteral("Row ") + QString::number(row) + QStringLiteral(", Column ") + colText;
    }
    if (hasRow)
        return QStringLiteral("Row ") + QString::number(row);
    if (hasCol)
        return QStringLiteral("Column ") + colText;
    return QStringLiteral("(No cell selected)");
}

QString columnReferenceText(int col, bool letters)
{
    return cellReferenceText(UnsetReference, col, letters);
}

QString rowReferenceText(int row)
{
    return cellReferenceText(row, UnsetReference, false);
}

QString columnLabel(int col, bool withPrefix, bool letters)
{
    const QString name = letters ? columnNumberToLetters(col) : QString::number(col);
    return withPrefix ? QStringLiteral("Column ") + name : name;
}

QString columnListLabel(std::vector<int> cols, bool withPrefix, bool letters)
{
    if (cols.empty())
        return QString();
    // The list was passed by value, so the caller's order stays as it was.
    std::sort(cols.begin(), cols.end());
    const auto runs = groupConsecutiveIndexes(cols);
    QStringList entries;
    for (const auto& [first, last] : runs) {
        QString entry = columnLabel(first, false, letters);
        if (last != first)
            entry += QLatin1Char('-') + columnLabel(last, false, letters);
        entries << entry;
    }
    // Singular needs one run holding one column: 5 gives "Column 5", while the single run 2-4
    // still takes "Columns".
    const bool single = runs.size() == 1 && runs.front().first == runs.front().second;
    if (!withPrefix)
        return entries.join(QStringLiteral(", "));
    return (single ? QStringLiteral("Column ") : QStringLiteral("Columns ")) + entries.join(QStringLiteral(", "));
}

QString columnNumberToLetters(int index)
{
    if (index < 0)
        return QString();
    // The last letter is a plain remainder, but every letter before it has no zero digit, hence
    // the remaining - 1 in the loop. Index 701 gives Z and leaves 26, which gives (26 - 1) % 26 =
    // 25, another Z, and then 0: "ZZ". Index 702 gives "AAA".
    QString letters(QChar(u'A' + index % 26));
    for (int remaining = index / 26; remaining >= 1; remaining = (remaining - 1) / 26)
        letters.prepend(QChar(u'A' + (remaining - 1) % 26));
    return letters;
}

int columnLettersToNumber(QString letters)
{
    letters = letters.toUpper().trimmed();
    if (letters.isEmpty())
        return INT_MIN;
    std::int64_t value = 0;
    for (QChar ch : std::as_const(letters)) {
        if (ch < u'A' || ch > u'Z')
            return INT_MIN;
        // A counts as 1 and Z as 26, so that "A" and "AA" differ; the return takes the 1 off
        // again. "AB" goes 1, then 1 * 26 + 2 = 28, and returns 27.
        value = value * 26 + (ch.unicode() - u'A' + 1);
        // One past INT_MAX is still allowed because 1 is subtracted at the end. Testing after each
        // letter also keeps the 64-bit value from overflowing, however long the text is.
        if (value > std::int64_t(INT_MAX) + 1)
            return INT_MIN;
    }
    return int(value - 1);
}

namespace {

// Number notation: keywords 'r'/'row' and 'c'/'col'/'column', or bare numbers.
void parseNumberCellReference(int* row, int* col, const QString& text, bool preferRow)
{
    static const QString rowPattern = QStringLiteral("ro?w?\\s*(?<row>-?\\d+)");
    static const QString colPattern = QStringLiteral("co?l?u?m?n?\\s*(?<col>-?\\d+)");
    static const QRegularExpression rowRe(rowPattern);
    static const QRegularExpression colRe(colPattern);
    static const QRegularExpression bothRe(QStringLiteral("(?<row>-?\\d+)\\s+(?<col>-?\\d+)"));
    static const QRegularExpression rowBeforeColRe(QStringLiteral("(?<row>-?\\d+).*") + colPattern);
    // The \D keeps one number from being split in two: without it "c42" would backtrack to column
    // 4 and row 2.
    static const QRegularExpression rowAfterColRe(colPattern + QStringLiteral(".*\\D(?<row>-?\\d+)"));
    static const QRegularExpression colBeforeRowRe(QStringLiteral("(?<col>-?\\d+).*") + rowPattern);
    static const QRegularExpression colAfterRowRe(rowPattern + QStringLiteral("\\s+(?<col>-?\\d+)"));
    static const QRegularExpression leadingRowRe(QStringLiteral("^(?<row>-?\\d+)"));
    static const QRegularExpression leadingColRe(QStringLiteral("^(?<col>-?\\d+)"));

    // Keywords win over position. Only when one of the two is missing is a bare number sought for
    // it, and only when both are missing do bare numbers stand alone.
    const bool hasRow = captureInt(row, rowRe, text, u"row");
    const bool hasCol = captureInt(col, colRe, text, u"col");
    if (hasRow && hasCol)
        return;
    if (hasCol) {
        // The bare number may stand on either side of the column: "3 c4" matches the first
        // pattern, "c4 3" the second, and both mean row 3.
        if (!captureInt(row, rowBeforeColRe, text, u"row"))
            captureInt(row, rowAfterColRe, text, u"row");
        return;
    }
    if (hasRow) {
        // The same for a missing column, "4 r3" or "r3 4", except that after the row only white
        // space may part the two numbers.
        if (!captureInt(col, colBeforeRowRe, text, u"col"))
            captureInt(col, colAfterRowRe, text, u"col");
        return;
    }
    // Two bare numbers are row, then column, whatever preferRow says; it decides only for a lone
    // number at the very start of the text.
    const QRegularExpressionMatch both = bothRe.match(text);
    if (both.hasMatch()) {
        readInt(row, both, u"row");
        readInt(col, both, u"col");
        return;
    }
    if (preferRow)
        captureInt(row, leadingRowRe, text, u"row");
    else
        captureInt(col, leadingColRe, text, u"col");
}

// onlyEntryIsRange matters just for a single entry: "1-3" is labelled "Columns 1-3", "5" is
// labelled "Column 5". A null label means the caller wants no echo.
void applyListLabel(QString* label, const QStringList& entries, bool onlyEntryIsRange)
{
    if (!label || entries.isEmpty())
        return;
    if (entries.size() == 1 && !onlyEntryIsRange)
        *label = QStringLiteral("Column ") + entries.front();
    else
        *label = QStringLiteral("Columns ") + entries.join(QStringLiteral(", "));
}

// Accepts the ends in either order and treats expandLimit as exclusive: 20 and 8 with limit 10 add
// 8 and 9. A limit at or below the smaller end adds nothing.
void appendColumnRun(std::vector<int>& cols, int a, int b, int expandLimit)
{
    std::int64_t last = std::max(a, b);
    if (expandLimit >= 0)
        last = std::min<std::int64_t>(last, std::int64_t(expandLimit) - 1);
    // The counter is 64 bits wide so that a run ending at INT_MAX can step past its end and stop.
    for (std::int64_t c = std::min(a, b); c <= last; ++c)
        cols.push_back(int(c));
}

void orderedPush(std::vector<std::pair<int, int>>& out, int a, int b)
{
    out.emplace_back(std::min(a, b), std::max(a, b));
}

} // namespace

void parseCellReference(int* row, int* col, QString text, bool letters, bool preferRow)
{
    if (letters)
        parseLetterCellReference(row, col, text);
    else
        parseNumberCellReference(row, col, text, preferRow);
}

void parseLetterCellReference(int* row, int* col, QString text)
{
    // Pairs come before single parts, since the first match ends the search: with the column
    // pattern in front, "b3" would lose its row.
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("(?<col>[a-z]+)[^0-9a-z]*(?<row>\\d+)")),
        QRegularExpression(QStringLiteral("(?<row>\\d+)[^0-9a-z]*(?<col>[a-z]+)")),
        QRegularExpression(QStringLiteral("(?<col>[a-z]+)")),
        QRegularExpression(QStringLiteral("(?<row>\\d+)")),
    };
    text = text.toLower();
    for (const QRegularExpression& re : patterns) {
        const QRegularExpressionMatch m = re.match(text);
        if (!m.hasMatch())
            continue;
        // The patterns differ in which groups they have, so a coordinate that the matching pattern
        // doesn't name keeps the caller's value.
        const QStringList names = re.namedCaptureGroups();
        if (names.contains(QStringLiteral("row")))
            readInt(row, m, u"row");
        if (names.contains(QStringLiteral("col")))
            *col = columnLettersToNumber(m.captured(u"col"));
        return;
    }
}

// A lone number counts as the row here, and a column named in the same answer is dropped.
void parseRowReference(int* row, QString text)
{
    int discardedCol = UnsetReference;
    parseNumberCellReference(row, &discardedCol, text, true);
}

// The counterpart for columns: with letters, "B3" yields B and the 3 is dropped.
void parseColumnReference(int* col, QString text, bool letters)
{
    int discardedRow = UnsetReference;
    parseCellReference(&discardedRow, col, text, letters, false);
}

void parseColumnListText(std::vector<int>& cols, QString* label, QString text, bool letters, int expandLimit)
{
    if (letters) {
        parseColumnLetterRange(cols, label, text, expandLimit);
        return;
    }
    static const QRegularExpression rangeRe(QStringLiteral("^-?\\d+--?\\d+$"));
    cols.clear();
    text = joinHyphens(text);
    text.replace(QLatin1Char(' '), QLatin1Char(','));
    // Longest word first: replacing "col" earlier would leave "umns" behind in "columns". The
    // single c comes last for the same reason.
    for (const char* word : {"columns", "column", "cols", "col"})
        text.replace(QLatin1String(word), QStringLiteral(","));
    text.replace(QLatin1Char('c'), QLatin1Char(','));

    QStringList entries;
    bool firstEntryIsRange = false;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (rangeRe.match(piece).hasMatch()) {
            const QStringList numbers = piece.split(QLatin1Char('-'), Qt::SkipEmptyParts);
            bool firstRead = false, secondRead = false;
            const int first = numbers.value(0).toInt(&firstRead);
            int second = numbers.value(1).toInt(&secondRead);
            // Splitting at hyphens swallowed the sign of the second number. It is restored here so
            // that the check below turns "3--5" away.
            if (piece.contains(QStringLiteral("--")))
                second = -second;
            if (!firstRead || !secondRead || first < 0 || second < 0)
                continue;
            appendColumnRun(cols, first, second, expandLimit);
            if (entries.isEmpty())
                firstEntryIsRange = true;
            // The label repeats the ends as typed, even where expandLimit cut the run short.
            entries << QString::number(first) + QLatin1Char('-') + QString::number(second);
            continue;
        }
        bool read = false;
        const int col = piece.toInt(&read);
        // expandLimit applies to ranges only; a single number is added whatever its size.
        if (read && col >= 0)
            cols.push_back(col);
        entries << piece;
    }
    applyListLabel(label, entries, firstEntryIsRange);
}

// Letter counterpart of the list parser, with the same limit and label rules: "a-c,e" fills cols
// with 0, 1, 2, 4 and gives "Columns A-C, E".
void parseColumnLetterRange(std::vector<int>& cols, QString* label, QString text, int expandLimit)
{
    static const QRegularExpression rangeRe(QStringLiteral("^([A-Z]+)-([A-Z]+)$"));
    cols.clear();
    text = joinHyphens(text);
    text.replace(QLatin1Char(' '), QLatin1Char(','));

    QStringList entries;
    bool firstEntryIsRange = false;
    for (const QString& rawPiece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString piece = rawPiece.toUpper().trimmed();
        const QRegularExpressionMatch range = rangeRe.match(piece);
        if (range.hasMatch()) {
            const int first = columnLettersToNumber(range.captured(1));
            const int second = columnLettersToNumber(range.captured(2));
            // An end past the int range comes back as INT_MIN; used as the start of a run, it
            // would push billions of values.
            if (first == INT_MIN || second == INT_MIN)
                continue;
            appendColumnRun(cols, first, second, expandLimit);
            if (entries.isEmpty())
                firstEntryIsRange = true;
            entries << range.captured(1) + QLatin1Char('-') + range.captured(2);
            continue;
        }
        const int col = columnLettersToNumber(piece);
        if (col != INT_MIN)
            cols.push_back(col);
        entries << piece;
    }
    applyListLabel(label, entries, firstEntryIsRange);
}

// Each piece is tried as bare numbers, then as rows, then as columns, and the first pattern that
// fits the whole piece takes it. A piece that fits none is ignored.
void parseHiddenRangeText(std::vector<std::pair<int, int>>& rowRanges, std::vector<std::pair<int, int>>& colRanges,
                          QString text, bool letters, bool bareNumbersAreRows)
{
    static const QRegularExpression bareRe(QStringLiteral("^(?<num1>-?\\d+)(?:\\s*-\\s*(?<num2>-?\\d+))?$"));
    // The word may be repeated before the second number: "rows 3 - row 5" reads as 3 to 5.
    static const QRegularExpression rowWordsRe(
        QStringLiteral("^ro?w?s?\\s*(?<row1>-?\\d+)(?:\\s*-\\s*(?:ro?w?s?\\s*)?(?<row2>-?\\d+))?$"));
    static const QRegularExpression colWordsRe(
        QStringLiteral("^co?l?u?m?n?s?\\s*(?<col1>-?\\d+)(?:\\s*-\\s*(?:co?l?u?m?n?s?\\s*)?(?<col2>-?\\d+))?$"));
    static const QRegularExpression rowLettersRe(QStringLiteral("^ro?w?s?\\s*(?<row1>-?\\d+)(?:\\s*-\\s*(?<row2>-?\\d+))?$"));
    static const QRegularExpression colLettersRe(QStringLiteral("^([a-zA-Z]+)(?:\\s*-\\s*([a-zA-Z]+))?$"));

    rowRanges.clear();
    colRanges.clear();
    // Reads "first" and, when present, "last" of a match; an absent last repeats first.
    const auto pairOf = [](const QRegularExpressionMatch& m, QStringView first, QStringView last) {
        int a = INT_MIN, b = INT_MIN;
        readInt(&a, m, first);
        if (!readInt(&b, m, last))
            b = a;
        return std::pair{a, b};
    };
    for (const QString& rawPiece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString piece = rawPiece.trimmed();
        // A piece of blanks alone isn't empty to split, so it is caught after trimming.
        if (piece.isEmpty())
            continue;
        QRegularExpressionMatch m = bareRe.match(piece);
        if (m.hasMatch()) {
            const auto [a, b] = pairOf(m, u"num1", u"num2");
            orderedPush(bareNumbersAreRows ? rowRanges : colRanges, a, b);
            continue;
        }
        // Trying rows before column letters is harmless to a column called R, because the row
        // patterns demand a number: "R" alone goes on to the letters.
        m = (letters ? rowLettersRe : rowWordsRe).match(piece);
        if (m.hasMatch()) {
            const auto [a, b] = pairOf(m, u"row1", u"row2");
            orderedPush(rowRanges, a, b);
            continue;
        }
        if (!letters) {
            m = colWordsRe.match(piece);
            if (m.hasMatch()) {
                const auto [a, b] = pairOf(m, u"col1", u"col2");
                orderedPush(colRanges, a, b);
            }
            continue;
        }
        m = colLettersRe.match(piece);
        if (m.hasMatch()) {
            const int a = columnLettersToNumber(m.captured(1));
            // capturedStart is -1 when the second group took no part, so "B" becomes (1, 1) and
            // "B-D" becomes (1, 3).
            const int b = m.capturedStart(2) >= 0 ? columnLettersToNumber(m.captured(2)) : a;
            // Letters past the int range name no column, as in the column lists.
            if (a != INT_MIN && b != INT_MIN)
                orderedPush(colRanges, a, b);
        }
    }
}
