#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

// The number format setting: which characters separate decimals and digit groups.
enum NumberFormatType : int {
    DOT_DECIMAL = 0,   // '.' decimal, ',' groups
    COMMA_DECIMAL = 1, // ',' decimal, '.' groups
};
Q_DECLARE_METATYPE(NumberFormatType)

// Reads a number from NUL-terminated UTF-8 bytes without allocating. Accepts an optional
// leading '-', digits with group separators between groups of exactly three, one decimal
// separator and an exponent ("e" or "E", optional '-', digits). With allowCurrency a
// leading "$", "£", "¥" or "€" and a trailing "€" (optionally after one space) are allowed.
// A text without any mantissa digit is not a number. Returns NaN for anything else.
// The value is accumulated digit by digit, so the last bit may differ from a correctly
// rounded conversion; callers only need a consistent order and approximate values.
double fastStringToDouble(const char* utf8Text, bool allowCurrency = false, char decimalSeparator = '.',
                          char groupSeparator = ',');
// The same reading on UTF-8 bytes in place, up to the view's end (or a NUL byte).
double fastStringToDouble(std::string_view utf8, bool allowCurrency = false, char decimalSeparator = '.',
                          char groupSeparator = ',');
// Whether UTF-8 text that begins with this byte can read as a number by fastStringToDouble
// with currency signs allowed: it begins with a digit, a '-', the decimal separator or the
// first byte of a currency sign. Most text is told from numbers by this alone.
constexpr bool mayBeginNumber(unsigned char first, char decimalSeparator)
{
    return (first >= '0' && first <= '9') || first == '-' || first == static_cast<unsigned char>(decimalSeparator) ||
           first == '$' || first == 0xC2 || first == 0xE2;
}
// The same reading on UTF-16 text (the currency signs are single code units there).
double fastStringToDouble(QStringView text, bool allowCurrency = false, char decimalSeparator = '.',
                          char groupSeparator = ',');
// The same reading on the beginning of a longer text: *needsMore becomes true when the answer
// depends on what follows (the reading went past the beginning), and the value is then NaN.
double fastStringToDoubleOfBeginning(QStringView beginning, bool* needsMore, bool allowCurrency = false,
                                     char decimalSeparator = '.', char groupSeparator = ',');

// Number texts in the conventions of English (United States), or German (Germany) when the
// separators are ',' and '.'.
QString formatNumber(double value, bool useGroupSeparators, char decimalSeparator, char groupSeparator);
void formatNumber(QString& out, const double& value, bool useGroupSeparators, char decimalSeparator,
                  char groupSeparator);
QString formatInteger(int value, bool useGroupSeparators, char decimalSeparator, char groupSeparator);

// The text in the other number format; empty when there is nothing to convert.
QString convertDecimalSeparator(QString text, int sourceFormat);
// Form with the (unused) target format.
QString convertDecimalSeparator(QString text, int sourceFormat, int targetFormat);

// Rewrites the number in the text with the given count of decimals, in the separators of
// the system locale. Texts that do not read as a number are returned unchanged.
QString setDecimalPlaces(QString text, int decimals);
QString numberRegexPattern(QString text, int decimals);

// The most characters a count typed for one cell may give it (the digits to fill a number to,
// the decimals to write): the grid shows no more of a cell. setDecimalPlaces and
// padLeadingZeros leave a text as it is when asked for more.
constexpr int kMaxTypedCellChars = 10'000;

QString removeLeadingZeros(QString text);
QString padLeadingZeros(QString text, int width);
// Adds delta to the first integer in the text. A digit run outside the 32-bit range is
// left as it is.
QString incrementNumberInText(QString text, int delta);

NumberFormatType decimalFromString(QString text, NumberFormatType defaultValue);
QString decimalToText(NumberFormatType format);

// Linear interpolation between the neighbours of position (n - 1) * percent / 100 of an
// ascending list.
double percentile(std::span<const double> sortedValues, int percent);
// The same of an ascending list of n values read through at(i), which is asked only for the
// ranks beside that position, the first and the last.
template <typename At>
double percentileOf(std::size_t n, int percent, const At& at)
{
    if (n == 0)
        return 0.0;
    if (n == 1)
        return at(0);
    // In double: (n - 1) * percent overflows an int for large inputs.
    const double position = double(n - 1) * (percent / 100.0);
    double whole = 0.0;
    const double fraction = std::modf(position, &whole);
    if (whole < 0)
        return at(0);
    const auto i = std::size_t(whole);
    if (i + 1 >= n)
        return at(n - 1);
    if (std::fabs(fraction) < 1e-9)
        return at(i);
    if (std::fabs(fraction - 1.0) < 1e-9)
        return at(i + 1);
    const double low = at(i);
    const double high = at(i + 1);
    if (low == high)
        return low;
    return low + (high - low) * fraction;
}
double sumDoubles(const std::vector<double>& values);
// Population variance around the given mean.
double variance(const std::vector<double>& values, double mean);

// The items of a fill series: "start step" (integers or decimals) gives an arithmetic
// series of count items; anything else is a list of items separated by spaces, where a
// double-quoted part is one item and \" stands for a literal double quote.
QStringList generateSeries(QString pattern, int count);
// "| a | b | c |" preview of the first count items, padded with empty items.
QString generateSeriesText(QString pattern, int count);
