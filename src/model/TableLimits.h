#pragma once

#include <QtGlobal>

// How far one edit may grow a table. Every line count stays below the largest int (the open
// end of a range), and one edit adds at most kMaxAddedCells cells, each new line counted as
// long as the other axis: a typed count or pasted data from another program must not take
// the machine's memory before the table could show the result.
constexpr qint64 kMaxAddedCells = 100'000'000;

// Whether raw counts of rows x cols may become new_rows x new_cols in one edit (counts below
// the current ones are taken as the current ones).
bool tableGrowthFits(qint64 rows, qint64 cols, qint64 new_rows, qint64 new_cols);

// The most characters a count typed for one cell may give it (the digits to fill a number to,
// the decimals to write): the grid shows no more of a cell.
constexpr int kMaxTypedCellChars = 10'000;

// The most lines a count typed for the grid may ask for (header rows and columns, the minimum
// and buffer rows and columns): the most the settings page offers for the same settings.
constexpr int kMaxTypedLineCount = 1'000'000;
