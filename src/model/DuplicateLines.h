#pragma once

#include "core/Context.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class TableModel;

// The lines (model indices, ascending) whose cells equal those of an earlier line; of equal
// lines the first (topmost row, leftmost column) stays. Axis::Row: rows are compared, else
// columns. With use_cross the cells of the given model lines across are compared, otherwise
// those of every line across that is not hidden.
//
// Each line's cells are hashed where they are stored, without a copy, and only lines with equal
// hashes are compared, bytes with bytes, so lines that merely share a hash never count as
// equal. The in-memory store is searched in partitions of the hashes on as many threads as the
// processors and the lines call for; another store is read once in line order and its lines
// that share a hash once more.
std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross);
// The same on the given number of threads (a store other than the in-memory one is searched on
// this thread), with the lines' 32-bit hashes cut to their low hashBits bits: fewer bits make
// distinct lines share hashes, which only slows the search. Every count of threads and bits
// gives the same lines.
std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross, int threads,
                                    int hashBits = 32);

// The progress of a search, 0 to 1, told from any of its threads (one report at a time); false
// stops the search.
using DuplicateLinesProgress = std::function<bool(float)>;
// The same, telling its progress as it goes; nothing once progress answered false.
std::optional<std::vector<int>> findDuplicateLines(TableModel& model, Axis axis, bool use_cross,
                                                   std::vector<int> cross, const DuplicateLinesProgress& progress);

// Lines one thread compares at least before a second one joins.
inline constexpr std::size_t kDuplicateLinesPerThread = 32768;
