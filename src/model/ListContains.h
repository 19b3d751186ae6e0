#pragma once

#include <algorithm>
#include <vector>

// Membership in a short unsorted list (the exclusions of a selection range).
inline bool listHas(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
