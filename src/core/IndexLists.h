#pragma once

#include <utility>
#include <vector>

// The runs of consecutive values of an ascending list, each as (first, last). A value
// not greater than the previous one plus 1 stays in the current run.
std::vector<std::pair<int, int>> groupConsecutiveIndexes(const std::vector<int>& ascending);

// Sorts the pairs and merges each pair that overlaps or touches the one before it.
std::vector<std::pair<int, int>> mergeIndexPairs(std::vector<std::pair<int, int>> pairs);

// inverse[perm[i]] = i; perm must hold each of 0..n-1 once.
void invertPermutation(const std::vector<int>& perm, std::vector<int>& inverse);

// Erases from values every element that occurs in remove; the rest keep their order.
// Whether the unsorted list holds value (a linear scan, for short lists).
bool containsIndex(const std::vector<int>& list, int value);

void removeIndexesIn(std::vector<int>& values, const std::vector<int>& remove);
