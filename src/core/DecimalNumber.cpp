#include "core/DecimalNumber.h"

#include "core/AsciiDigits.h"

#include <algorithm>

namespace {

// Exponents are read up to this magnitude: past it every number of a cell compares the same,
// and the sum with the count of digits stays far inside 64 bits.
constexpr qint64 kExponentCap = 1'000'000'000'000'000;

qsizetype digitRunEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && isAsciiDigit(text[from]))
        ++from;
    return from;
}

} // namespace

std::optional<DecimalNumber> DecimalNumber::read(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    DecimalNumber number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number.negative = text[i++] == u'-';

    const qsizetype intStart = i;
    const qsizetype intEnd = digitRunEnd(text, intStart);
    qsizetype fracStart = intEnd;
    qsizetype fracEnd = intEnd;
    if (intEnd < text.size() && text[intEnd] == u'.') {
        fracStart = intEnd + 1;
        fracEnd = digitRunEnd(text, fracStart);
    }
    if (intEnd == intStart && fracEnd == fracStart)
        return std::nullopt;
    i = fracEnd;

    qint64 power = 0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativePower = false;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            negativePower = text[i++] == u'-';
        const qsizetype powerEnd = digitRunEnd(text, i);
        if (powerEnd == i)
            return std::nullopt;
        for (; i < powerEnd; ++i)
            power = std::min(power * 10 + (text[i].unicode() - u'0'), kExponentCap);
        if (negativePower)
            power = -power;
    }
    if (i != text.size())
        return std::nullopt;

    // The digits on both sides of the point, without the zeros that carry no value.
    QString all = text.mid(intStart, intEnd - intStart).toString();
    all += text.mid(fracStart, fracEnd - fracStart);
    qsizetype first = 0;
    while (first < all.size() && all[first] == u'0')
        ++first;
    qsizetype last = all.size();
    while (last > first && all[last - 1] == u'0')
        --last;
    if (first == last) {
        number.negative = false;
        return number;
    }
    number.digits = all.mid(first, last - first);
    number.exponent = qint64(intEnd - intStart) - qint64(first) + power;
    return number;
}

int DecimalNumber::compare(const DecimalNumber& other) const
{
    const auto sign = [](const DecimalNumber& n) { return n.digits.isEmpty() ? 0 : n.negative ? -1 : 1; };
    const int a = sign(*this);
    const int b = sign(other);
    if (a != b)
        return a < b ? 1 : 2;
    if (a == 0)
        return 0;
    int magnitude = 0; // -1, 0 or 1: this number's magnitude against the other's
    if (exponent != other.exponent)
        magnitude = exponent < other.exponent ? -1 : 1;
    else if (const int order = digits.compare(other.digits); order != 0)
        magnitude = order < 0 ? -1 : 1; // without trailing zeros a prefix is the smaller number
    if (magnitude == 0)
        return 0;
    return (magnitude < 0) != (a < 0) ? 1 : 2;
}
