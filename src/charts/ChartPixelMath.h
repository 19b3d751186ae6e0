#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Rounding rules of the chart's pixel arithmetic, shared by its painters.
namespace chartmath {

// Nearest integer, halves away from zero.
inline int rnd(double v)
{
    return int(std::round(v));
}

// The fraction dropped.
inline int trunc(double v)
{
    return int(v);
}

// trunc for pixel offsets that may be far out or not a number: NaN gives 0, the rest is kept
// inside +-2^30 so that the conversion is defined.
inline int pixels(double v)
{
    if (std::isnan(v))
        return 0;
    return int(std::clamp(v, -1073741824.0, 1073741824.0));
}

inline bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace chartmath
