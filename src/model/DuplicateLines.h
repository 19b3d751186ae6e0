#pragma once

#include "core/Context.h"

#include <vector>

class TableModel;

// The lines (model indices, ascending) whose cells equal those of an earlier line; of equal
// lines the first (topmost row, leftmost column) stays. Axis::Row: rows are compared, else
// columns. With use_cross the cells of the given model lines across are compared, otherwise
// those of every line across that is not hidden.
//
// Each line's cells are hashed where they are stored, and only lines with equal hashes are
// read again and compared, in line order, so the cost is about two passes over the compared
// cells plus a sort of integers, with no allocation per line.
std::vector<int> findDuplicateLines(TableModel& model, Axis axis, bool use_cross, std::vector<int> cross);
