#pragma once

#include "core/NumberUtils.h" // kMaxTypedCellChars, beside the functions it bounds

#include <QtGlobal>

// How far one edit may grow a table. Every line count stays below the largest int (the open
// end of a range), and one edit adds at most kMaxAddedCells cells, each new line counted as
// long as the other axis: a typed count or pasted data from another program must not take
// the machine's memory before the table could show the result.
constexpr qint64 kMaxAddedCells = 100'000'000;

// Whether raw counts of rows x cols may become new_rows x new_cols in one edit (counts below
// the current ones are taken as the current ones).
bool tableGrowthFits(qint64 rows, qint64 cols, qint64 new_rows, qint64 new_cols);

// The most lines a count typed for the grid may ask for (header rows and columns, the minimum
// and buffer rows and columns): the most the settings page offers for the same settings.
constexpr int kMaxTypedLineCount = 1'000'000;

// The first row and column index a user may set ("First Row Index", "First Column Index"):
// header numbers of every table of up to a billion lines stay ints that can be typed back.
constexpr int kMaxFirstIndex = 1'000'000'000;

// A header number from a raw index and a raw index from a header number, computed in 64 bits
// and clamped to the ints other than INT_MIN (the "absent" number): a number typed far
// outside the table names an index far outside it instead of wrapping around.
int headerFromRawIndex(qint64 raw, qint64 first);
int rawFromHeaderIndex(qint64 header, qint64 first);
