#pragma once

#include <QChar>

// Only '0' to '9': the number and text rules do not take other Unicode digits as digits.
constexpr bool isAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
inline bool isAsciiDigit(QChar c)
{
    return isAsciiDigit(char32_t(c.unicode()));
}
