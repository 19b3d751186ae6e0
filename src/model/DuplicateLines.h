#pragma once

#include "core/Context.h"

#include <vector>

class TableModel;

// The lines (model indices, ascending) whose cells equal those of an earlier line; of equal
// lines the first (topmost row, leftmost column) stays. Axis::Row: rows are compared, else
// columns. With use_cross the cells of the given model lines across are compared, otherwise
// those of every line across that is not hidden.
//
// Each line is hashed once from its record bytes and only lines with equal hashes are
// compared cell by cell, so the cost is one pass over the table plus a sort of integers.
std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross);
