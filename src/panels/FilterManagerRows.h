#pragma once

#include "core/QueryRecords.h"
#include "core/Range.h"

#include <QString>

#include <utility>
#include <vector>

// What the filter manager shows, computed without widgets.
namespace filtermanager {

// "Row 5", "Column 3" or "Column D" for a filter's location (raw indexes plus the first
// numbers; letters name the raw column); empty for other location kinds.
QString filterLocationText(const FilterData& filter, int first_row_number, int first_col_number, bool letters);
// "(hidden)" for kind 1, the pattern for kind 0, else empty.
QString filterPatternText(const FilterData& filter);

// One row of the hidden-ranges table: a run of consecutive hidden lines in header numbers.
// A Range of kind Row (rows first..last) or Column (columns first..last), index type header.
Range hiddenRunRange(bool rows, int first, int last);
// The runs of hidden rows, then those of hidden columns, from raw indexes.
std::vector<Range> hiddenRuns(const std::vector<int>& hidden_raw_rows, const std::vector<int>& hidden_raw_cols,
                              int first_row_number, int first_col_number);
// "Row %1" / "Rows %1-%2", "Column %1" / "Columns %1-%2" (letters when asked).
QString hiddenRangeText(const Range& run, bool letters);
// Whether the run is switched off: its (first, last) pair is in the list.
bool runSwitchedOff(const Range& run, const std::vector<std::pair<int, int>>& switched_off);

// For each header number h of [first, last], the first line after raw index h - first_number
// that is not hidden, when it lies below count; ascending, without duplicates, as header
// numbers. One pass over the range and the runs of the hidden list, however long the run.
std::vector<int> linesAfterHidden(int first, int last, std::vector<int> hidden_raw, int first_number, int count);

} // namespace filtermanager
