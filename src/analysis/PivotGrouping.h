#pragma once

#include "analysis/PivotTableWidgetWorker.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// One group of a pivot's rows: its left and top texts, its number of rows and, per data
// column, the numbers its rows hold in row order (the order their sum is taken in), as runs
// in the storage of the PivotGroups that holds the group.
struct PivotGroup
{
    std::vector<QString> key;
    int rows = 0;
    std::vector<std::vector<std::span<const double>>> numbers;
};

// The groups of a pivot in no particular order, and the numbers their runs show.
struct PivotGroups
{
    std::vector<PivotGroup> groups;
    std::vector<std::vector<double>> storage;

    // Keeps numbers (moved, so that their place stays) and adds them to a group's data column.
    void addRun(PivotGroup& group, std::size_t column, std::vector<double>&& numbers);
};

// Gets the share of the work done (0 to 1) on the calling thread, now and then; false stops it.
using PivotProgress = std::function<bool(float share)>;

// Rows of the table one thread reads at least before a second one joins.
inline constexpr std::size_t kPivotRowsPerThread = 32768;

// The groups of the visible rows below the request's header rows; empty when stopped. Rows of
// a loaded table are read by several threads at once (the request's threads, else as many as
// the processors and the rows call for), each slice of rows grouped by its cells' bytes and the
// slices joined in row order; a file-backed table, one thread, or texts that two different
// cells' bytes decode to (invalid UTF-8, a NUL) are read in row order on this thread, grouped
// by the texts. Both give the same groups with the same numbers in the same order.
std::optional<PivotGroups> readPivotGroups(const PivotRequest& request, const PivotProgress& progress);

// The measures of each group, in the order of the groups, the groups shared among threads as
// readPivotGroups shares the rows; empty when stopped.
std::optional<std::vector<std::vector<StatParams>>>
measurePivotGroups(const PivotGroups& groups, std::optional<int> threads, const PivotProgress& progress);
