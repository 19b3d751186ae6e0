#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A number text read exactly, with no rounding to a double: the sign, the significant digits
// and the power of ten of the first of them (the value is 0.d1d2d3... x 10^exponent). Zero has
// no digits and no sign. Numbers of any length compare by value.
struct DecimalNumber
{
    // Surrounding white space is ignored. The form: an optional sign, digits with at most one
    // point ("12", "12.5", "12.", ".5"), then optionally "e" or "E", a sign and digits.
    // Anything else is no number.
    static std::optional<DecimalNumber> read(QStringView text);

    // 0 equal, 1 when this number is smaller, 2 when it is greater (the codes of compareDoubles).
    int compare(const DecimalNumber& other) const;

    bool negative = false;
    QString digits; // no leading or trailing '0'
    qint64 exponent = 0;
};
