/*
 * Reads the short texts typed into prompts: random number ranges, reshape sizes, integer lists and
 * separators with escapes. Integer and decimal ranges share one template that splits the answer,
 * sorts the pieces into ranges and single values, fills in defaults or merges overlaps, and
 * finally writes the normalised answer as a label. Pieces of lists and ranges that cannot be read
 * are skipped, not reported.
 */
#include "core/PromptAnswers.h"

#include "core/PromptParsing.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <type_traits>

using namespace PromptParsing;

namespace {

// Hyphens are joined before spaces become commas: a range still written "3 - 7" at that point
// would be cut into "3", "-" and "7".
QStringList randomAnswerPieces(QString text)
{
    text = joinHyphens(text);
    text.replace(QLatin1Char(' '), QLatin1Char(','));
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Fails for numbers outside the int range too, so such a piece is dropped and not clamped.
bool readNumber(const QString& text, int* out)
{
    bool ok = false;
    *out = text.toInt(&ok, 10);
    return ok;
}

bool readNumber(const QString& text, double* out)
{
    bool ok = false;
    *out = text.toDouble(&ok);
    return ok && std::isfinite(*out);
}

QString numberText(int value)
{
    return QString::number(value);
}

// Shortest text that reads back as the same double, whereas numberText rounds to six significant
// digits.
QString rangeEndText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString rangeEndText(int value)
{
    return QString::number(value);
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// The steps shared by the integer and decimal answers; they differ in the range
// pattern, the default range and what happens to single values beside ranges.
template <typename T>
void parseRandomRange(std::vector<std::pair<T, T>>& ranges, std::vector<T>& values, QString* label,
                      const QString& text, const QRegularExpression& rangeRe, T defaultLast)
{
    constexpr bool decimal = std::is_floating_point_v<T>;
    values.clear();
    for (const QString& piece : randomAnswerPieces(text)) {
        const QRegularExpressionMatch m = rangeRe.match(piece);
        if (m.hasMatch()) {
            T first, second;
            // The ends may come in either order: "5-3" becomes 3 to 5, and "-5--2" reads as -5 to
            // -2. Equal ends such as "4-4" count as a single value.
            if (readNumber(m.captured(u"val1"), &first) && readNumber(m.captured(u"val2"), &second)) {
                if (first != second)
                    ranges.emplace_back(std::min(first, second), std::max(first, second));
                else
                    values.push_back(first);
            }
            // A piece shaped like a range is finished here even if an end was unreadable.
            continue;
        }
        T value;
        if (readNumber(piece, &value))
            values.push_back(value);
    }

    // Without ranges, an empty answer takes the default range and one value spans from 0 to
    // itself: 7 gives 0 to 7, -7 gives -7 to 0. Two or more values stay as typed, in order and
    // with duplicates.
    if (ranges.empty()) {
        if (values.empty()) {
            ranges.emplace_back(T(0), defaultLast);
        } else if (values.size() == 1) {
            T low = std::min(values.front(), T(0));
            T high = std::max(values.front(), T(0));
            if constexpr (decimal) {
                // Adding 0 turns a truncated -0 into 0.
                low = std::trunc(low) + 0.0;
                high = std::trunc(high) + 0.0;
            }
            ranges.emplace_back(low, high);
            values.clear();
        }
    } else {
        // Sorted by lower end, a range can only overlap the last merged one: 1-5, 3-8 and 10-12
        // become 1-8 and 10-12. Integer ranges that merely adjoin, such as 1-5 and 6-8, stay
        // apart.
        std::stable_sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::pair<T, T>> merged;
        for (const auto& range : ranges) {
            if (!merged.empty() && range.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, range.second);
            else
                merged.push_back(range);
        }
        ranges = std::move(merged);
        std::sort(values.begin(), values.end());
        // Beside ranges, decimal single values are dropped; integers stay unless a range covers
        // them, so "1-5, 3, 9" keeps only 9.
        if constexpr (decimal) {
            values.clear();
        } else {
            std::erase_if(values, [&ranges](T v) {
                return std::any_of(ranges.begin(), ranges.end(),
                                   [v](const auto& r) { return v >= r.first && v <= r.second; });
            });
        }
        // unique removes only neighbouring duplicates and so depends on the sort above.
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }

    // The label is optional and shows the final result: "5-1, 9" read as integers gives "1 - 5,
    // 9".
    if (!label)
        return;
    QStringList parts;
    for (const auto& [first, last] : ranges)
        parts << rangeEndText(first) + QStringLiteral(" - ") + rangeEndText(last);
    for (T value : values)
        parts << numberText(value);
    *label = parts.join(QStringLiteral(", "));
}

} // namespace

void parseRandomIntegerRange(std::vector<std::pair<int, int>>& ranges, std::vector<int>& values, QString* label,
                             QString text)
{
    static const QRegularExpression rangeRe(QStringLiteral("^(?<val1>-?\\d+)-(?<val2>-?\\d+)$"));
    parseRandomRange<int>(ranges, values, label, text, rangeRe, 100);
}

void parseRandomDecimalRange(std::vector<std::pair<double, double>>& ranges, std::vector<double>& values,
                             QString* label, QString text)
{
    static const QRegularExpression rangeRe(
        QStringLiteral("^(?<val1>-?\\d+(\\.\\d*)?)-(?<val2>-?\\d+(\\.\\d*)?)$"));
    parseRandomRange<double>(ranges, values, label, text, rangeRe, 1.0);
}

// The letters of the row word are optional, so a bare "4" counts as rows; "4 cols" fails that
// pattern, which is anchored at its end, and reaches the column patterns.
void parseReshapeColumnsText(int* rows, int* cols, QString text)
{
    static const QRegularExpression rowsRe(QStringLiteral("^r?o?w?\\s*(?<row>\\d+)\\s*r?o?w?s?$"));
    static const QRegularExpression colsWordFirstRe(QStringLiteral("^co?l?u?m?n?\\s*(?<col>\\d+)"));
    static const QRegularExpression colsWordAfterRe(QStringLiteral("^(?<col>\\d+)\\s*co?l?u?m?n?s?"));
    if (captureInt(rows, rowsRe, text, u"row"))
        return;
    if (captureInt(cols, colsWordFirstRe, text, u"col"))
        return;
    captureInt(cols, colsWordAfterRe, text, u"col");
}

// The mirror of parseReshapeColumnsText: here a bare number counts as columns.
void parseReshapeRowsText(int* rows, int* cols, QString text)
{
    static const QRegularExpression colsRe(QStringLiteral("^c?o?l?u?m?n?\\s*(?<col>\\d+)\\s*c?o?l?u?m?n?s?$"));
    static const QRegularExpression rowsWordFirstRe(QStringLiteral("^ro?w?\\s*(?<row>\\d+)"));
    static const QRegularExpression rowsWordAfterRe(QStringLiteral("^(?<row>\\d+)\\s*ro?w?s?"));
    if (captureInt(cols, colsRe, text, u"col"))
        return;
    if (captureInt(rows, rowsWordFirstRe, text, u"row"))
        return;
    captureInt(rows, rowsWordAfterRe, text, u"row");
}

// Returns true for every text, so out alone tells what was found: "3, x, 5" gives 3 and 5, an
// empty text nothing.
bool parseIntegerList(QString text, std::vector<int>& out)
{
    out.clear();
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    const QStringList pieces = text.simplified().split(QLatin1Char(' '));
    for (const QString& piece : pieces) {
        int value = 0;
        if (readNumber(piece, &value))
            out.push_back(value);
    }
    return true;
}

bool parseSeparatorText(QString text, QString* out)
{
    // Splitting at double backslashes first protects them: two backslashes and an n become one
    // backslash and an n, not a line break.
    QStringList pieces = text.split(QStringLiteral("\\\\"));
    for (QString& piece : pieces) {
        piece.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        piece.replace(QStringLiteral("\\t"), QStringLiteral("\t"));
    }
    *out = pieces.join(QLatin1Char('\\'));
    return true;
}
