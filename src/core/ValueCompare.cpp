/*
 * Decides which of two values goes first, for cell texts, normalised number texts, doubles, index
 * pairs and filters. Cell texts have two routes to the same answer: compareCellValues works from
 * the raw strings, while CellSortKey classifies a text once and compareCellSortKeys picks the
 * branch from the two kinds. Both routes end in compareNatural when neither plain text nor numeric
 * order applies. A change to the rule must therefore be made in compareCellValues, the key's
 * constructor, readAsciiNumber and compareCellSortKeys together.
 */
#include "core/ValueCompare.h"

#include "core/AsciiDigits.h"

#include "core/QueryRecords.h"

#include "core/NumberUtils.h"

#include <algorithm>
#include <compare>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// Lexicographic order of UTF-16 code units; a prefix goes first.
bool textLess(QStringView a, QStringView b)
{
    return std::lexicographical_compare(a.utf16(), a.utf16() + a.size(), b.utf16(), b.utf16() + b.size());
}

// Three-way order of UTF-16 code units: negative, zero or positive.
int textCompare(QStringView a, QStringView b)
{
    const auto order = std::lexicographical_compare_three_way(a.utf16(), a.utf16() + a.size(), b.utf16(),
                                                              b.utf16() + b.size());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// On UTF-16 texts and on ASCII bytes alike.
template <class Text>
int countLeadingSpaces(const Text& text)
{
    int n = 0;
    while (std::size_t(n) < std::size_t(text.size()) && text[n] == ' ')
        ++n;
    return n;
}

// True for '0', '007' and ' 05' (with one leading space), false for '0.5'. A sign before the zero
// also makes it false, as only the first character after the spaces is looked at.
template <class Text>
bool hasLeadingZero(const Text& text, int leadingSpaces)
{
    const std::size_t i = std::size_t(leadingSpaces);
    const std::size_t size = std::size_t(text.size());
    return i < size && text[i] == '0' && (i + 1 == size || text[i + 1] != '.');
}

double readNumber(QStringView text)
{
    return fastStringToDouble(text, false, '.', ',');
}

// A digit run as a signed 64-bit value; a run too long for 64 bits reads as 0.
qint64 digitRunValue(QStringView run)
{
    qint64 value = 0;
    for (QChar c : run) {
        const int digit = c.unicode() - u'0';
        // Tested before multiplying, so value * 10 + digit cannot exceed the 64-bit maximum.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

qsizetype runEnd(QStringView text, qsizetype start, bool digits)
{
    while (start < text.size() && isAsciiDigit(text[start].unicode()) == digits)
        ++start;
    return start;
}

// Steps from the leading-space count on: natural order of what follows the spaces.
bool compareNatural(QStringView a, int spacesA, QStringView b, int spacesB, bool descending)
{
    // Comparing with != descending reverses the answer for descending order. It is used only once
    // the two sides are known to differ; on a tie it would answer true in descending order.
    if (spacesA != spacesB)
        return (spacesA < spacesB) != descending;

    const QStringView restA = a.mid(spacesA);
    const QStringView restB = b.mid(spacesB);
    // A text of nothing but spaces goes after other texts with as many leading spaces in ascending
    // order, much as an empty cell does.
    if (restA.isEmpty())
        return restB.isEmpty() ? false : descending; // only spaces, as many: the same text
    if (restB.isEmpty())
        return !descending;

    const bool digitsFirst = isAsciiDigit(restA[0].unicode());
    // A digit run against a non-digit run has no common measure, so the whole remainders are
    // compared as text.
    if (digitsFirst != isAsciiDigit(restB[0].unicode()))
        return textLess(restA, restB) != descending;

    // Both texts alternate the same kinds of runs in step; compare them pairwise in place.
    qsizetype i = 0;
    qsizetype j = 0;
    bool digits = digitsFirst;
    while (i < restA.size() && j < restB.size()) {
        // The kind alternates on both sides together, so each run found here holds at least one
        // character and the loop always advances.
        const qsizetype endA = runEnd(restA, i, digits);
        const qsizetype endB = runEnd(restB, j, digits);
        const QStringView runA = restA.mid(i, endA - i);
        const QStringView runB = restB.mid(j, endB - j);
        if (runA != runB) {
            if (!digits)
                return textLess(runA, runB) != descending;
            const qint64 valueA = digitRunValue(runA);
            const qint64 valueB = digitRunValue(runB);
            // Different runs of equal value, such as '07' and '7', do not decide; the comparison
            // goes on with the next pair, so 'a07' and 'a7' end as a tie.
            if (valueA != valueB)
                return (valueA < valueB) != descending;
        }
        i = endA;
        j = endB;
        digits = !digits;
    }
    const bool moreInA = i < restA.size();
    const bool moreInB = j < restB.size();
    // The loop ends when at least one side runs out, so equal flags mean that both did. For 'a1'
    // and 'a1b' only b has a run left, and a goes first in ascending order.
    if (moreInA == moreInB)
        return false; // as many runs, all equal: a tie
    return moreInB != descending; // fewer runs first
}

} // namespace

bool compareCellValues(const QString& a, const QString& b, bool descending)
{
    if (a == b)
        return false;
    // b is not empty here, as equal texts have already left. In ascending order the empty cell
    // does not go first; in descending order it does.
    if (a.isEmpty())
        return descending;
    if (b.isEmpty())
        return !descending;

    const int spacesA = countLeadingSpaces(a);
    const int spacesB = countLeadingSpaces(b);
    // One such text is enough to take both out of number order: '007' against '5' is decided by
    // characters, and '007' goes first.
    if (hasLeadingZero(a, spacesA) || hasLeadingZero(b, spacesB))
        return textLess(a, b) != descending;

    if (!a.contains(u'_') && !b.contains(u'_')) {
        const double numberA = readNumber(a);
        if (!std::isnan(numberA)) {
            const double numberB = readNumber(b);
            // Texts that differ can still be equal numbers, such as '1' and '1.0'. Swapping the
            // operator instead of negating the result keeps that tie false in both directions.
            if (!std::isnan(numberB))
                return descending ? numberA > numberB : numberA < numberB;
        }
    }
    return compareNatural(a, spacesA, b, spacesB, descending);
}

CellSortKey::CellSortKey(QString cellText)
    : text(std::move(cellText))
{
    number = readNumber(text);
    leadingSpaces = countLeadingSpaces(text);
    // The tests follow the order of the branches in compareCellValues. The number is stored
    // whatever the kind, so it may be used only when kind is Number.
    if (text.isEmpty())
        kind = Kind::Empty;
    else if (hasLeadingZero(text, leadingSpaces))
        kind = Kind::LeadingZero;
    else if (!text.contains(u'_') && !std::isnan(number))
        kind = Kind::Number;
    else
        kind = Kind::Natural;
}

bool CellSortKey::readAsciiNumber(const char* bytes, std::size_t size, double* number)
{
    // Case folding leaves every character that a number may hold ('e' and 'E' both read).
    char text[64];
    // The buffer needs one place for the closing zero, so 63 bytes is the longest text taken. This
    // early refusal leaves *number untouched.
    if (size == 0 || size >= sizeof text)
        return false;
    for (std::size_t i = 0; i < size; ++i) {
        // Read as unsigned so that bytes above 0x7F compare as large values even where char is
        // signed.
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0 || c > 0x7F || c == '_')
            return false;
        text[i] = char(c);
    }
    text[size] = 0;
    const std::string_view view(text, size);
    if (hasLeadingZero(view, countLeadingSpaces(view)))
        return false;
    *number = fastStringToDouble(text, false, '.', ',');
    // When the text does not read as a number, *number has been set to NaN, so callers must check
    // the result before using it.
    return !std::isnan(*number);
}

// The same answers as compareCellValues, in an order that reads the texts only when needed:
// equal texts are equal numbers, and compareNatural answers false on equal texts by itself.
bool compareCellSortKeys(const CellSortKey& a, const CellSortKey& b, bool descending)
{
    using Kind = CellSortKey::Kind;
    // Handled first because two numbers need neither text, which keeps numeric columns cheap to
    // sort.
    if (a.kind == Kind::Number && b.kind == Kind::Number)
        return descending ? a.number > b.number : a.number < b.number;
    if (a.kind == Kind::Empty)
        return b.kind != Kind::Empty && descending;
    if (b.kind == Kind::Empty)
        return !descending;
    if (a.kind == Kind::LeadingZero || b.kind == Kind::LeadingZero) {
        // One three-way pass tells a tie from an order, where compareCellValues needs a separate
        // equality test beforehand.
        const int order = textCompare(a.text, b.text);
        return order != 0 && (order < 0) != descending;
    }
    return compareNatural(a.text, a.leadingSpaces, b.text, b.leadingSpaces, descending);
}

int compareSignedNumberTexts(const QString& a, const QString& b)
{
    if (a == b)
        return 0;
    // Positions past the end read as '0', so shorter texts need no bounds checks.
    auto at = [](const QString& s, qsizetype i) { return i < s.size() ? s.at(i) : QChar(u'0'); };

    const QChar signA = at(a, 0);
    const QChar signB = at(b, 0);
    if (signA == u'+' && signB == u'-')
        return 2;
    if (signA == u'-' && signB == u'+')
        return 1;
    // The codes swap for negative numbers: '-2.0E1' is greater in magnitude than '-1.0E1' but the
    // smaller number, so the answer is 1.
    const int greater = signA == u'+' ? 2 : 1; // in magnitude
    const int smaller = 3 - greater;

    const qsizetype exponentAt = a.indexOf(u'E');
    const qsizetype exponentBt = b.indexOf(u'E');
    const qint64 exponentA = exponentAt < 0 ? 0 : QStringView(a).mid(exponentAt + 1).toLongLong();
    const qint64 exponentB = exponentBt < 0 ? 0 : QStringView(b).mid(exponentBt + 1).toLongLong();
    // With one non-zero digit before the point, a larger exponent outweighs all digits, so it is
    // compared before them.
    if (exponentA != exponentB)
        return exponentA > exponentB ? greater : smaller;

    if (at(a, 1) != at(b, 1))
        return at(a, 1) > at(b, 1) ? greater : smaller;

    const qsizetype endA = exponentAt < 0 ? a.size() : exponentAt;
    const qsizetype endB = exponentBt < 0 ? b.size() : exponentBt;
    // The fraction starts at index 3, after the sign, the first digit and the point, and stops
    // before the 'E'.
    const qsizetype digitsA = std::max<qsizetype>(endA - 3, 0);
    const qsizetype digitsB = std::max<qsizetype>(endB - 3, 0);
    // The shorter fraction is padded with zeros, so '+1.5E0' and '+1.50E0' compare as equal.
    for (qsizetype k = 0; k < std::max(digitsA, digitsB); ++k) {
        const QChar digitA = k < digitsA ? a.at(3 + k) : QChar(u'0');
        const QChar digitB = k < digitsB ? b.at(3 + k) : QChar(u'0');
        if (digitA != digitB)
            return digitA > digitB ? greater : smaller;
    }
    return 0;
}

// Equality is exact, without a tolerance; +0.0 and -0.0 give 0.
int compareDoubles(const double& a, const double& b)
{
    if (a == b)
        return 0;
    if (b > a)
        return 1;
    return 2;
}

bool lessDouble(const double& a, const double& b)
{
    return a < b;
}

// Pairs with the same second value tie whatever their first, so only a stable sort keeps their
// order.
bool lessBySecondInt(const std::pair<int, int>& a, const std::pair<int, int>& b)
{
    return a.second < b.second;
}

bool lessByFirstInt(int a, int b)
{
    return a < b;
}

bool lessByFirstInt(const std::pair<int, int>& a, const std::pair<int, int>& b)
{
    return a.first < b.first;
}

// Looks at col1 alone: filters that start in the same column tie, even on different rows.
bool lessFilterByLocationCol(const FilterData& a, const FilterData& b) { return a.location.col1 < b.location.col1; }

bool lessFilterByLocationRow(const FilterData& a, const FilterData& b) { return a.location.row1 < b.location.row1; }
