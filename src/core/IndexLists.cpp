/*
 * Stateless helpers for lists of int indexes. The two range builders share one rule: a value at
 * most one past the last range's end extends it, otherwise a new range starts.
 */
#include "core/IndexLists.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <unordered_set>

std::vector<std::pair<int, int>> groupConsecutiveIndexes(const std::vector<int>& ascending)
{
    std::vector<std::pair<int, int>> runs;
    for (int value : ascending) {
        // Widened to 64 bits because adding 1 to INT_MAX would overflow an int. For example 3, 4,
        // 4, 7 gives (3,4) and (7,7).
        if (!runs.empty() && std::int64_t(value) <= std::int64_t(runs.back().second) + 1)
            runs.back().second = value;
        else
            runs.emplace_back(value, value);
    }
    return runs;
}

std::vector<std::pair<int, int>> mergeIndexPairs(std::vector<std::pair<int, int>> pairs)
{
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& pair : pairs) {
        // Taking the larger end keeps a contained pair from shortening the range: (1,9) then (2,3)
        // stays (1,9).
        if (!merged.empty() && std::int64_t(pair.first) <= std::int64_t(merged.back().second) + 1)
            merged.back().second = std::max(merged.back().second, pair.second);
        else
            merged.push_back(pair);
    }
    return merged;
}

void invertPermutation(const std::vector<int>& perm, std::vector<int>& inverse)
{
    // inverse must be a different vector from perm, which is still read while inverse is written.
    // {2,0,1} gives {1,2,0}.
    inverse.resize(perm.size());
    for (std::size_t i = 0; i < perm.size(); ++i) {
        Q_ASSERT(perm[i] >= 0 && std::size_t(perm[i]) < perm.size());
        inverse[std::size_t(perm[i])] = int(i);
    }
}

void removeIndexesIn(std::vector<int>& values, const std::vector<int>& remove)
{
    if (remove.empty())
        return;
    // A hash set keeps this linear for the long index lists of large tables.
    const std::unordered_set<int> drop(remove.begin(), remove.end());
    std::erase_if(values, [&drop](int value) { return drop.count(value) != 0; });
}

bool containsIndex(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
