#pragma once

#include "core/Context.h"

#include <cstddef>
#include <vector>

class TableModel;

// The lines (model indices, ascending) whose cells equal those of an earlier line; of equal
// lines the first (topmost row, leftmost column) stays. Axis::Row: rows are compared, else
// columns. With use_cross the cells of the given model lines across are compared, otherwise
// those of every line across that is not hidden.
//
// Each line's cells are hashed where they are stored, and only lines with equal hashes are
// read again and compared, in line order, so the cost is about two passes over the compared
// cells plus a sort of integers, with no allocation per line. The lines of the in-memory store
// are hashed and compared on as many threads as the processors and the lines call for.
std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross);
// The same on the given number of threads; one, or a store other than the in-memory one,
// searches on this thread in line order. Both give the same lines.
std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross, int threads);

// Lines one thread compares at least before a second one joins.
inline constexpr std::size_t kDuplicateLinesPerThread = 32768;
