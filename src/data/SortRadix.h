#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Sorts n keys and the ids beside them stably by key: least significant digit first, 11 bits
// a pass, skipping the digits that every key shares. Every pass runs on `threads` threads,
// each over a slice of the items; the items of one digit keep their order across the slices,
// so the sort stays stable. keyScratch and idScratch have room for n items. report(pass,
// passes) runs on this thread before each pass; it may throw to cancel. Returns true when the
// sorted items ended in the scratch arrays, false when they are in keys and ids.
bool radixSortByKey(std::uint64_t* keys, int* ids, std::uint64_t* keyScratch, int* idScratch, std::size_t n,
                    int threads, const std::function<void(int pass, int passes)>& report);
