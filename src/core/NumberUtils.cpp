/*
 * Turns number text into doubles and back, edits numbers that stay text, and builds series of
 * items. Each fastStringToDouble overload wraps its input in a small reader with the same at,
 * currencyLength and euroLength calls and runs the one parseNumber template over it; the
 * string_view overload tries plainDecimal first. Text that is no number comes back as NaN.
 * Formatting uses fixed US or German locales picked by numberLocale, whereas setDecimalPlaces
 * works with the separators of the system locale. The state kept between calls is function-local
 * statics, built on first use and not changed afterwards.
 */
#include "core/NumberUtils.h"

#include "core/AsciiDigits.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// The result for text that is no number. NaN compares unequal to itself, so callers have to test
// for it with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Powers up to 10^22 have an exact double, so a multiplication or division by a table entry rounds
// just once. Larger exponents go through std::pow, which yields infinity past the double range.
double powerOfTen(int exponent)
{
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent >= 0 && exponent <= 22)
        return exact[exponent];
    return std::pow(10.0, exponent);
}

// Reads NUL-terminated UTF-8 bytes. Every look-ahead stops at the first NUL, so nothing past
// the terminator is read.
struct Utf8Units
{
    const unsigned char* s;
    // Has no bounds check: a caller may step past position k only after seeing that the unit there
    // is not NUL.
    unsigned at(std::ptrdiff_t k) const { return s[k]; }
    int currencyLength(std::ptrdiff_t k) const
    {
        if (s[k] == '$')
            return 1;
        // The order of the tests matters: s[k + 1] is read only once s[k] is known to be 0xC2,
        // hence not the terminator.
        if (s[k] == 0xC2 && (s[k + 1] == 0xA3 || s[k + 1] == 0xA5)) // £ ¥
            return 2;
        return euroLength(k);
    }
    int euroLength(std::ptrdiff_t k) const
    {
        return (s[k] == 0xE2 && s[k + 1] == 0x82 && s[k + 2] == 0xAC) ? 3 : 0;
    }
};

// Reads UTF-8 bytes in place: the end of the view and a NUL byte both end the text.
struct Utf8ViewUnits
{
    const unsigned char* s;
    std::ptrdiff_t n;
    // Returning 0 past the end lets parseNumber use one end test for views and for NUL-terminated
    // text.
    unsigned at(std::ptrdiff_t k) const { return k < n ? unsigned(s[k]) : 0u; }
    int currencyLength(std::ptrdiff_t k) const
    {
        const unsigned c = at(k);
        if (c == '$')
            return 1;
        if (c == 0xC2 && (at(k + 1) == 0xA3 || at(k + 1) == 0xA5)) // £ ¥
            return 2;
        return euroLength(k);
    }
    int euroLength(std::ptrdiff_t k) const { return (at(k) == 0xE2 && at(k + 1) == 0x82 && at(k + 2) == 0xAC) ? 3 : 0; }
};

// Reads UTF-16 code units; the end of the view and a NUL unit both end the text.
struct Utf16Units
{
    const char16_t* s;
    std::ptrdiff_t n;
    unsigned at(std::ptrdiff_t k) const { return k < n ? unsigned(s[k]) : 0u; }
    int currencyLength(std::ptrdiff_t k) const
    {
        const unsigned c = at(k);
        return (c == '$' || c == 0xA3 || c == 0xA5 || c == 0x20AC) ? 1 : 0;
    }
    int euroLength(std::ptrdiff_t k) const { return at(k) == 0x20AC ? 1 : 0; }
};

// The beginning of a longer text: a look at or past its end is noted, for the text goes on.
struct Utf16BeginningUnits
{
    const char16_t* s;
    std::ptrdiff_t n;
    // Points to the caller's flag. It is only ever set here, so the caller has to clear it before
    // parsing.
    bool* beyond;
    unsigned at(std::ptrdiff_t k) const
    {
        if (k < n)
            return unsigned(s[k]);
        *beyond = true;
        return 0u;
    }
    int currencyLength(std::ptrdiff_t k) const
    {
        const unsigned c = at(k);
        return (c == '$' || c == 0xA3 || c == 0xA5 || c == 0x20AC) ? 1 : 0;
    }
    int euroLength(std::ptrdiff_t k) const { return at(k) == 0x20AC ? 1 : 0; }
};

// Reads [-][currency]digits with optional groups, fraction, exponent or trailing euro sign, in one
// pass from left to right. Digits on both sides of the decimal separator go into one value, which
// is scaled at the end. With '.' and ',' as separators, "-1,234.5e2" collects 12345 with one
// fraction digit, becomes 1234.5, then -1234.5, then -123450.
template <typename Units>
double parseNumber(const Units& u, bool allowCurrency, unsigned decimalSeparator, unsigned groupSeparator)
{
    std::ptrdiff_t i = 0;
    if (u.at(0) == 0)
        return kNaN;
    bool negative = false;
    if (u.at(0) == '-') {
        negative = true;
        ++i;
    }
    // The currency sign is looked for after the minus, so "-$5" is read while "$-5" ends as NaN.
    if (allowCurrency)
        i += u.currencyLength(i);

    double value = 0.0;
    bool anyDigit = false;
    bool seenDecimal = false;
    bool seenGroup = false;
    int groupDigits = 0; // integer digits since the last group separator (or the start)
    int fractionDigits = 0;
    bool hasExponent = false;

    for (;;) {
        const unsigned c = u.at(i);
        if (c == 0)
            break;
        if (isAsciiDigit(c)) {
            // The double holds whole numbers exactly up to 2^53; longer digit runs are rounded at
            // each further step instead of overflowing.
            value = value * 10.0 + double(c - '0');
            anyDigit = true;
            if (seenDecimal)
                ++fractionDigits;
            else
                ++groupDigits;
            ++i;
            continue;
        }
        if (c == decimalSeparator) {
            // A second decimal separator fails, and so does a short last group: in "1,23.5" only
            // two digits follow the comma.
            if (seenDecimal || (seenGroup && groupDigits != 3))
                return kNaN;
            seenDecimal = true;
            ++i;
            continue;
        }
        if (c == groupSeparator) {
            // The first group has one to three digits and each later one exactly three. "12,345"
            // passes, while "1234,567", ",123" and "1,,234" fail.
            if (seenDecimal || groupDigits == 0 || (seenGroup && groupDigits != 3) || (!seenGroup && groupDigits > 3))
                return kNaN;
            seenGroup = true;
            groupDigits = 0;
            ++i;
            continue;
        }
        if (c == 'e' || c == 'E') {
            // The loop is left here, so the last group needs its length check before the exponent
            // is read: "1,23e4" fails.
            if (!seenDecimal && seenGroup && groupDigits != 3)
                return kNaN;
            hasExponent = true;
            ++i;
            break;
        }
        if (!allowCurrency)
            return kNaN;
        // A trailing euro sign, optionally after one space, ends the number.
        std::ptrdiff_t k = i;
        // Looks ahead with k and leaves i alone, since the space counts only when a euro sign
        // follows it.
        if (u.at(k) == ' ')
            ++k;
        const int euro = u.euroLength(k);
        if (euro == 0)
            return kNaN;
        k += euro;
        // Text after the euro sign must be set off by a space; what comes after that space is not
        // looked at.
        if (u.at(k) != 0 && u.at(k) != ' ')
            return kNaN;
        break;
    }

    // A sign or separators alone are not a number.
    if (!anyDigit)
        return kNaN;
    // Covers integers that end in a group, such as "1,23". With a decimal separator the group was
    // already checked when that separator was met.
    if (seenGroup && !seenDecimal && groupDigits != 3)
        return kNaN;
    // One division by the whole power of ten rounds less than a division for each fraction digit
    // would: "12.34" is 1234 / 100.
    if (fractionDigits > 0)
        value /= powerOfTen(fractionDigits);
    if (negative)
        value = -value;

    if (hasExponent) {
        bool negativeExponent = false;
        if (u.at(i) == '-') {
            negativeExponent = true;
            ++i;
        }
        int exponent = 0;
        for (;;) {
            const unsigned c = u.at(i);
            if (c == 0)
                break;
            if (!isAsciiDigit(c))
                return kNaN;
            if (exponent < 100000) // far past the double range; keeps the int from overflowing
                exponent = exponent * 10 + int(c - '0');
            ++i;
        }
        // A zero must skip the scaling: for a huge exponent powerOfTen gives infinity, and 0 times
        // infinity would turn "0e999" into NaN. Other values go to infinity, or to zero when the
        // exponent is negative.
        if (exponent != 0 && value != 0.0)
            value = negativeExponent ? value / powerOfTen(exponent) : value * powerOfTen(exponent);
    }
    return value;
}

// The common shape of a number, [-]digits[<decimal separator>[digits]] to the end of the text,
// to the same value as parseNumber's steps (the digits added one by one into a double, then
// divided by the power of ten of the fraction digits) without its look at every byte for
// separators, exponents and currency signs. Empty for any other text, which parseNumber reads.
std::optional<double> plainDecimal(std::string_view text, unsigned char decimalSeparator)
{
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    const bool negative = at < end && *at == '-';
    at += negative ? 1 : 0;
    const auto* wholeStart = at;
    // In an integer, which holds up to 15 digits exactly, as the double of parseNumber does at
    // every step; more digits are read by parseNumber's steps.
    std::uint64_t digits = 0;
    // The subtraction is compared as unsigned, so a byte below '0' wraps to a large value and
    // fails the single test. A very long digit run may wrap the 64-bit counter, which does no harm
    // because such text is turned down by the count below.
    for (; at < end && unsigned(*at - '0') <= 9; ++at)
        digits = digits * 10 + (*at - '0');
    // Text that starts at its separator, such as ".5", is left to parseNumber, as is empty text.
    if (at == wholeStart)
        return std::nullopt;
    auto count = at - wholeStart;
    int fraction = 0;
    if (at < end) {
        if (*at != decimalSeparator)
            return std::nullopt;
        const auto* fractionStart = ++at;
        for (; at < end && unsigned(*at - '0') <= 9; ++at)
            digits = digits * 10 + (*at - '0');
        if (at < end)
            return std::nullopt;
        fraction = int(at - fractionStart);
        count += fraction;
    }
    // Leading zeros count too. Fifteen digits stay below 2^53, so the conversion to double is
    // exact and the division is the only rounding.
    if (count > 15)
        return std::nullopt;
    double value = double(std::int64_t(digits));
    if (fraction > 0)
        value /= powerOfTen(fraction);
    // Negating the double rather than the integer keeps the sign of "-0", as parseNumber does.
    return negative ? -value : value;
}

// Treats the two characters as a selector, not as separators to insert: ',' with '.' picks the
// German locale and any other pair the US one. The references stay valid because the locales are
// statics.
const QLocale& numberLocale(char decimalSeparator, char groupSeparator, bool useGroupSeparators)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QLocale german(QLocale::German, QLocale::Germany);
    static const QLocale englishUngrouped = [] {
        QLocale locale(QLocale::English, QLocale::UnitedStates);
        // The option belongs to the locale object, so the ungrouped variants need objects of their
        // own.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    static const QLocale germanUngrouped = [] {
        QLocale locale(QLocale::German, QLocale::Germany);
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale;
    }();
    const bool isGerman = decimalSeparator == ',' && groupSeparator == '.';
    if (isGerman)
        return useGroupSeparators ? german : germanUngrouped;
    return useGroupSeparators ? english : englishUngrouped;
}

} // namespace

double fastStringToDouble(const char* utf8Text, bool allowCurrency, char decimalSeparator, char groupSeparator)
{
    if (!utf8Text)
        return kNaN;
    // The separators go through unsigned char because at() yields non-negative units; a negative
    // char would be widened to a huge value and match nothing.
    return parseNumber(Utf8Units{reinterpret_cast<const unsigned char*>(utf8Text)}, allowCurrency,
                       static_cast<unsigned char>(decimalSeparator), static_cast<unsigned char>(groupSeparator));
}

double fastStringToDouble(std::string_view utf8, bool allowCurrency, char decimalSeparator, char groupSeparator)
{
    // A match holds no currency sign or group separator, so those arguments cannot change its
    // value and need not be passed.
    if (const std::optional<double> plain = plainDecimal(utf8, static_cast<unsigned char>(decimalSeparator)))
        return *plain;
    return parseNumber(Utf8ViewUnits{reinterpret_cast<const unsigned char*>(utf8.data()), std::ptrdiff_t(utf8.size())},
                       allowCurrency, static_cast<unsigned char>(decimalSeparator),
                       static_cast<unsigned char>(groupSeparator));
}

double fastStringToDouble(QStringView text, bool allowCurrency, char decimalSeparator, char groupSeparator)
{
    return parseNumber(Utf16Units{text.utf16(), text.size()}, allowCurrency,
                       static_cast<unsigned char>(decimalSeparator), static_cast<unsigned char>(groupSeparator));
}

double fastStringToDoubleOfBeginning(QStringView beginning, bool* needsMore, bool allowCurrency,
                                     char decimalSeparator, char groupSeparator)
{
    *needsMore = false;
    // The reader raises needsMore whenever the parser asks for a unit at or past the end.
    const double value =
        parseNumber(Utf16BeginningUnits{beginning.utf16(), beginning.size(), needsMore}, allowCurrency,
                    static_cast<unsigned char>(decimalSeparator), static_cast<unsigned char>(groupSeparator));
    // With the end in sight the value could still change: "12" may go on as "123". A text decided
    // earlier keeps its result: "12x" is NaN without a look past the end, and "5€ " is 5 when
    // currency is allowed.
    return *needsMore ? kNaN : value;
}

// Picks the notation by magnitude: scientific from 1e15 up and below 1e-5, at most five decimals
// from 1 up, and at most six significant digits in between. Zero and the non-finite values are
// settled apart, as the ranges do not fit them.
QString formatNumber(double value, bool useGroupSeparators, char decimalSeparator, char groupSeparator)
{
    // Has to come before the range tests, since every ordering comparison with NaN is false.
    if (std::isnan(value))
        return QStringLiteral("-");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");

    const QLocale& locale = numberLocale(decimalSeparator, groupSeparator, useGroupSeparators);
    const double magnitude = std::fabs(value);

    // Scientific notation with a lower-case 'e' whatever the locale's exponent symbol.
    auto scientific = [&locale](double v) {
        QString text = locale.toString(v, 'e', 5);
        text.replace(locale.exponential(), QStringLiteral("e"));
        return text;
    };

    if (magnitude >= 1e15) {
        QString text = scientific(value);
        const qsizetype e = std::max(text.lastIndexOf(QLatin1Char('e')), text.lastIndexOf(QLatin1Char('E')));
        if (e > 0) {
            // Drops at most four of the five decimals, so one always remains: "1.50000e+15"
            // becomes "1.5e+15" and "1.00000e+15" becomes "1.0e+15".
            qsizetype start = e;
            while (start > 0 && e - start < 4 && text.at(start - 1) == QLatin1Char('0'))
                --start;
            text.remove(start, e - start);
        }
        return text;
    }
    if (magnitude >= 1.0) {
        QString text = locale.toString(value, 'f', 5);
        const QString decimalPoint = locale.decimalPoint();
        // Zeros may go only when a decimal point stops the loop; otherwise 100 would lose its own
        // zeros. "100.00000" shrinks to "100." and then to "100".
        if (text.contains(decimalPoint)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(decimalPoint))
                text.chop(decimalPoint.size());
        }
        return text;
    }
    // Negative zero also equals 0.0, so it is shown without its sign.
    if (magnitude == 0.0)
        return QStringLiteral("0");
    if (magnitude < 1e-5)
        return scientific(value);

    // Up to six significant digits, cut rather than rounded.
    const QString text = locale.toString(value, 'f', 20).trimmed();
    // Significant digits start at the first one that is not zero. In 0.0123456789 that is index 3,
    // so the text is cut after index 8 and reads "0.0123456".
    qsizetype first = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return QStringLiteral("0");
    qsizetype end = std::min(first + 6, text.size());
    // Stops after the first significant digit, so 0.5 is cut back from "0.500000" to "0.5".
    while (end > first + 1 && text.at(end - 1) == QLatin1Char('0'))
        --end;
    return text.left(end);
}

void formatNumber(QString& out, const double& value, bool useGroupSeparators, char decimalSeparator,
                  char groupSeparator)
{
    out = formatNumber(value, useGroupSeparators, decimalSeparator, groupSeparator);
}

// Groups follow the same locale choice as formatNumber: 1234567 gives "1,234,567", or "1.234.567"
// for ',' with '.'.
QString formatInteger(int value, bool useGroupSeparators, char decimalSeparator, char groupSeparator)
{
    return numberLocale(decimalSeparator, groupSeparator, useGroupSeparators).toString(value);
}

// Swaps the roles of '.' and ',' in a number written in sourceFormat; any value but COMMA_DECIMAL
// is taken as dot decimal. A null string means that there is nothing to change: the text is no
// number, or a whole number without group separators.
QString convertDecimalSeparator(QString text, int sourceFormat)
{
    static const QLocale dotLocale = QLocale::c();
    static const QLocale commaLocale(QLocale::German, QLocale::Germany);
    const bool fromComma = sourceFormat == COMMA_DECIMAL;
    const QLocale& locale = fromComma ? commaLocale : dotLocale;

    // Whole numbers are tried first because a group separator alone could pass for a decimal one.
    // In comma format "1.234" is the integer 1234 and becomes "1,234".
    bool ok = false;
    locale.toInt(text, &ok);
    if (ok) {
        // A whole number: only its group separators change.
        const QChar from = fromComma ? QLatin1Char('.') : QLatin1Char(',');
        const QChar to = fromComma ? QLatin1Char(',') : QLatin1Char('.');
        if (!text.contains(from))
            return QString();
        return text.replace(from, to);
    }
    locale.toDouble(text, &ok);
    if (!ok)
        return QString();
    // Each character is swapped once in a single pass; two replacements in a row would merge both
    // separators into one. "1.234,5" becomes "1,234.5".
    for (QChar& c : text) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return text;
}

// The target is not consulted, for the conversion always goes to the opposite of the source
// format.
QString convertDecimalSeparator(QString text, int sourceFormat, int /*targetFormat*/)
{
    return convertDecimalSeparator(std::move(text), sourceFormat);
}

// Takes the text apart into currency sign, mantissa and exponent, changes the decimals of the
// mantissa alone and joins the parts again. With dot decimals, "$1.5e3" and two decimals give
// "$1.50e3".
QString setDecimalPlaces(QString text, int decimals)
{
    // The upper limit also bounds the run of zeros that may be appended further down.
    if (text.isEmpty() || decimals > kMaxTypedCellChars)
        return text;
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return isAsciiDigit(c); }))
        return text;

    struct Separators
    {
        QChar decimal;
        QChar group;
    };
    // Read from the system once, at the first call; a later change of the system locale is not
    // noticed. A missing separator, or one outside Latin-1, is stored as NUL.
    static const Separators system = [] {
        const QLocale locale = QLocale::system();
        const QString point = locale.decimalPoint();
        const QString group = locale.groupSeparator();
        return Separators{QChar(QLatin1Char(point.isEmpty() ? '\0' : point.at(0).toLatin1())),
                          QChar(QLatin1Char(group.isEmpty() ? '\0' : group.at(0).toLatin1()))};
    }();

    const QString original = text;
    QString leadingCurrency;
    QString trailingCurrency;
    static const QString currencySigns = QStringLiteral("$\u00A3\u00A5\u20AC");
    static const QString spacedEuro = QStringLiteral(" \u20AC");
    static const QString euro = QStringLiteral("\u20AC");
    if (currencySigns.contains(text.at(0))) {
        leadingCurrency = text.left(1);
        text.remove(0, 1);
    } else if (text.endsWith(spacedEuro)) {
        // Tested before the bare euro sign, which would match too but leave the space at the end
        // of the number.
        trailingCurrency = spacedEuro;
        text.chop(spacedEuro.size());
    } else if (text.endsWith(euro)) {
        trailingCurrency = euro;
        text.chop(euro.size());
    }

    QString exponent;
    // Cut off before any counting, or the exponent's characters would be taken for fraction
    // digits.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E')) {
            exponent = text.mid(i);
            text.truncate(i);
            break;
        }
    }

    // Has to be noted before the removal, as it decides whether the result is grouped again.
    const bool hadGroupSeparators = text.contains(system.group);
    text.remove(system.group);

    qsizetype point = text.indexOf(system.decimal);
    // A whole number gets a separator so that zeros can simply be appended: "5" becomes "5." and,
    // for two decimals, "5.00".
    if (point < 0) {
        text.append(system.decimal);
        point = text.size() - 1;
    }

    // Only dot-decimal numbers are rewritten; anything else stays as the user wrote it.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return original;

    const qsizetype fractionDigits = text.size() - point - 1;
    // Adding places only appends zeros, so the typed digits stay as they are. Removing places goes
    // through the double and rounds: "2.678" with two decimals becomes "2.68".
    if (decimals > fractionDigits)
        text.append(QString(decimals - fractionDigits, QLatin1Char('0')));
    else if (decimals < fractionDigits)
        text = QString::number(value, 'f', decimals);
    if (decimals <= 0 && text.endsWith(system.decimal))
        text.chop(1);

    if (hadGroupSeparators) {
        // Regroups from the right, so an insertion never shifts the digits still to be visited.
        // The test for a digit before the gap avoids a separator at the front or after a minus:
        // "1234567.9" becomes "1,234,567.9".
        qsizetype i = text.indexOf(system.decimal);
        if (i < 0)
            i = text.size();
        int digits = 0;
        while (i > 0 && isAsciiDigit(text.at(i - 1))) {
            --i;
            ++digits;
            if (digits % 3 == 0 && i > 0 && isAsciiDigit(text.at(i - 1)))
                text.insert(i, system.group);
        }
    }
    return leadingCurrency + text + exponent + trailingCurrency;
}

QString numberRegexPattern(QString text, int decimals)
{
    return setDecimalPlaces(std::move(text), decimals);
}

// The prefix may hold no digit, so only zeros ahead of the first other digit go, and one digit
// must remain after them. "$007" becomes "$7" and "000" becomes "0", while "100" and "0.5" stay.
QString removeLeadingZeros(QString text)
{
    static const QRegularExpression wholeText(QStringLiteral("^(\\D*)0+(\\d+.*)$"));
    // Whole texts only: a match inside a number ("100.5") would drop one of its zeros.
    static const QRegularExpression decimalPart(QStringLiteral("^(-?)0+(\\d\\.\\d+)$"));
    if (wholeText.match(text).hasMatch())
        return text.replace(wholeText, QStringLiteral("\\1\\2"));
    if (decimalPart.match(text).hasMatch())
        return text.replace(decimalPart, QStringLiteral("\\1\\2"));
    return text;
}

// The width is the length of the whole result. Zeros already there are counted in, so "007" at
// width 5 gives "00007". Text that is long enough, or that holds anything but digits after its
// zeros, is returned unchanged.
QString padLeadingZeros(QString text, int width)
{
    if (text.isEmpty() || text.size() >= width || width > kMaxTypedCellChars)
        return text;
    qsizetype zeros = 0;
    while (zeros < text.size() && text.at(zeros) == QLatin1Char('0'))
        ++zeros;
    const QStringView rest = QStringView(text).mid(zeros);
    if (!std::all_of(rest.begin(), rest.end(), [](QChar c) { return isAsciiDigit(c); }))
        return text;
    return QString(width - rest.size(), QLatin1Char('0')) + rest.toString();
}

// Changes only the first integer in the text, and a '-' right before it counts as its sign: adding
// 1 turns "item 9" into "item 10" and "row-5" into "row-4". The number is written anew, so "007"
// becomes "8".
QString incrementNumberInText(QString text, int delta)
{
    if (delta == 0)
        return text;
    static const QRegularExpression integer(QStringLiteral("(?:-)?\\d+"));
    const QRegularExpressionMatch match = integer.match(text);
    if (!match.hasMatch())
        return text;
    bool ok = false;
    const qint64 value = match.capturedView(0).toLongLong(&ok);
    // With the value held to 32 bits, adding an int in 64-bit arithmetic cannot overflow, though
    // the sum may leave the 32-bit range.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return text;
    return text.replace(match.capturedStart(0), match.capturedLength(0), QString::number(value + delta));
}

// Only the first word counts, in any letter case, so the texts of decimalToText are read back.
// Splitting always yields at least one element, which makes constFirst valid for empty text too.
NumberFormatType decimalFromString(QString text, NumberFormatType defaultValue)
{
    const QString word = text.toLower().trimmed().split(QLatin1Char(' ')).constFirst();
    if (word == QLatin1String("dot"))
        return DOT_DECIMAL;
    if (word == QLatin1String("comma"))
        return COMMA_DECIMAL;
    return defaultValue;
}

QString decimalToText(NumberFormatType format)
{
    switch (format) {
    case DOT_DECIMAL:
        return QStringLiteral("Dot Decimal");
    case COMMA_DECIMAL:
        return QStringLiteral("Comma Decimal");
    }
    // Reached by a value outside the enumeration, for instance one cast from an integer.
    return QStringLiteral("Invalid");
}

// The values must already be in ascending order. percentileOf gets the count and a lookup by
// index, so the data is not copied.
double percentile(std::span<const double> sortedValues, int percent)
{
    return percentileOf(sortedValues.size(), percent, [&](std::size_t i) { return sortedValues[i]; });
}

double sumDoubles(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum;
}

// Divides by the number of values and not by one less, which makes it the population variance: 1
// and 3 with mean 2 give 1. The mean is taken as given.
double variance(const std::vector<double>& values, double mean)
{
    if (values.empty())
        return 0.0;
    double sum = 0.0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return sum / double(values.size());
}

// Reads the pattern as "start step" when it is two numbers, otherwise as a list of items. "1 2"
// with count 3 gives 1, 3, 5; "a b c" with count 2 gives a, b.
QStringList generateSeries(QString pattern, int count)
{
    QStringList items;
    if (count <= 0)
        return items;

    // Empty parts are kept, so only a single space makes a numeric pair; "1  2" has three pieces
    // and is read as a list.
    const QStringList pieces = pattern.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (pieces.size() == 2) {
        bool startOk = false;
        bool stepOk = false;
        // Integers come first, to be written with all their digits; the double form below is
        // limited to six significant ones.
        const int start = pieces[0].toInt(&startOk, 10);
        const int step = pieces[1].toInt(&stepOk, 10);
        if (startOk && stepOk) {
            // Two's-complement wrap-around, as a 32-bit counter would.
            std::uint32_t value = std::uint32_t(start);
            for (int i = 0; i < count; ++i) {
                items << QString::number(std::int32_t(value));
                value += std::uint32_t(step);
            }
            return items;
        }
        // Each value is computed from its index, not from the one before, so rounding errors do
        // not add up. "0.5 1" gives 0.5, 1.5, 2.5.
        const double startValue = pieces[0].toDouble(&startOk);
        const double stepValue = pieces[1].toDouble(&stepOk);
        if (startOk && stepOk) {
            for (int i = 0; i < count; ++i)
                items << QString::number(double(i) * stepValue + startValue, 'g', 6);
            return items;
        }
    }

    // A list of items: quoted parts are single items, unquoted parts split at spaces.
    QString piece;
    bool quoted = false;
    // Ends the current part according to the quote state it was read in. An empty quoted part is
    // kept as an empty item, while an empty unquoted one adds nothing.
    auto flush = [&] {
        if (quoted)
            items << piece;
        else
            items << piece.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        piece.clear();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A backslash before a quote makes it an ordinary character, inside quotes and outside;
        // any other backslash is kept as text.
        if (c == QLatin1Char('\\') && i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('"')) {
            piece += QLatin1Char('"');
            ++i;
        } else if (c == QLatin1Char('"')) {
            // The flush must precede the toggle, because it reads the state of the part just
            // finished. From a "b c" d come the items a, b c and d.
            flush();
            quoted = !quoted;
        } else {
            piece += c;
        }
    }
    // Stores what follows the last quote; after an unclosed quote the whole rest is one item.
    flush();
    // Only shortens: a list with fewer items than count is neither repeated nor filled up.
    if (items.size() > count)
        items.resize(count);
    return items;
}

// Writes the series as one row of cells between bars, filled up with empty cells to count. "1 1"
// with count 3 gives "| 1 | 2 | 3 |".
QString generateSeriesText(QString pattern, int count)
{
    QStringList items = generateSeries(std::move(pattern), count);
    while (items.size() < count)
        items << QString();
    return QStringLiteral("| ") + items.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}
