/*
 * Counts the digits of all passes in one sweep over the keys, then moves keys and ids together
 * from one pair of arrays to the other, once per pass that is needed. Each such pass turns the
 * counts into a starting position per slice and digit, so the threads write to separate places
 * without locking. The result lies in whichever pair was written last.
 */
#include "data/SortRadix.h"

#include "core/WorkThreads.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kDigitBits = 11;
constexpr std::size_t kBuckets = std::size_t(1) << kDigitBits;
// Rounded up: 64 bits take six passes, the last one over the 9 bits that remain.
constexpr int kPasses = (64 + kDigitBits - 1) / kDigitBits;

std::size_t digitOf(std::uint64_t key, int pass)
{
    return std::size_t((key >> (pass * kDigitBits)) & (kBuckets - 1));
}

} // namespace

bool radixSortByKey(std::uint64_t* keys, int* ids, std::uint64_t* keyScratch, int* idScratch, std::size_t n,
                    int threads, const std::function<void(int pass, int passes)>& report)
{
    // Also covers n = 0, where there is no fromKeys[0] to read below.
    if (n < 2)
        return false;
    const int parts = std::max(1, threads);
    const auto partCounts = [](std::vector<std::uint32_t>& counts, int part) {
        return counts.data() + std::size_t(part) * kPasses * kBuckets;
    };
    // Every pass's digit counts, per slice of the items as they lie now.
    std::vector<std::uint32_t> counts(std::size_t(parts) * kPasses * kBuckets, 0);
    runParts(parts, [&](int part) {
        std::uint32_t* count = partCounts(counts, part);
        const Slice slice = sliceOf(n, parts, part);
        for (std::size_t i = slice.begin; i < slice.end; ++i) {
            const std::uint64_t key = keys[i];
            for (int p = 0; p < kPasses; ++p)
                ++count[std::size_t(p) * kBuckets + digitOf(key, p)];
        }
    });
    // Moving items does not change these sums, so they serve all passes. Counts and positions are
    // 32 bits wide, so n must stay below 2^32.
    std::vector<std::uint32_t> totals(kPasses * kBuckets, 0);
    for (int part = 0; part < parts; ++part) {
        const std::uint32_t* count = partCounts(counts, part);
        for (std::size_t i = 0; i < totals.size(); ++i)
            totals[i] += count[i];
    }

    std::uint64_t* fromKeys = keys;
    int* fromIds = ids;
    std::uint64_t* toKeys = keyScratch;
    int* toIds = idScratch;
    bool inScratch = false;
    bool moved = false; // the slices' counts describe the items as they lay before the first move
    std::vector<std::uint32_t> starts(std::size_t(parts) * kBuckets);
    for (int p = 0; p < kPasses; ++p) {
        const std::uint32_t* total = totals.data() + std::size_t(p) * kBuckets;
        // If all keys share a digit, the first key has it, so one lookup decides. Keys all below
        // 2048 need pass 0 at most.
        if (total[digitOf(fromKeys[0], p)] == n)
            continue; // every key has this digit
        report(p, kPasses);
        // A single slice covers all the items, so its counts hold in whatever order they lie.
        if (moved && parts > 1) {
            runParts(parts, [&](int part) {
                std::uint32_t* count = partCounts(counts, part) + std::size_t(p) * kBuckets;
                std::fill(count, count + kBuckets, 0);
                const Slice slice = sliceOf(n, parts, part);
                for (std::size_t i = slice.begin; i < slice.end; ++i)
                    ++count[digitOf(fromKeys[i], p)];
            });
        }
        // Each slice's items of a digit go after those of the slices before it.
        std::uint32_t sum = 0;
        // If slice 0 has three items of digit 0 and one of digit 1, and slice 1 has two of digit
        // 0, digit 0 starts at 0 and 3, and digit 1 at 5.
        for (std::size_t b = 0; b < kBuckets; ++b) {
            for (int part = 0; part < parts; ++part) {
                starts[std::size_t(part) * kBuckets + b] = sum;
                sum += partCounts(counts, part)[std::size_t(p) * kBuckets + b];
            }
        }
        runParts(parts, [&](int part) {
            std::uint32_t* next = starts.data() + std::size_t(part) * kBuckets;
            const Slice slice = sliceOf(n, parts, part);
            for (std::size_t i = slice.begin; i < slice.end; ++i) {
                const std::uint64_t key = fromKeys[i];
                const std::uint32_t to = next[digitOf(key, p)]++;
                toKeys[to] = key;
                toIds[to] = fromIds[i];
            }
        });
        std::swap(fromKeys, toKeys);
        std::swap(fromIds, toIds);
        // Flips per move, so skipped passes do not count towards where the items end up.
        inScratch = !inScratch;
        moved = true;
    }
    return inScratch;
}
