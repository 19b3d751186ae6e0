#pragma once

#include <QString>

#include <climits>
#include <utility>
#include <vector>

// Cell, row and column references as prompts show and read them. Numbers are taken and
// shown as they are (the caller converts between header numbers and indices); column
// letters name a 0-based index in bijective base 26 (0 'A', 25 'Z', 26 'AA').
// INT_MIN is the unset coordinate: parsers leave or put it where the answer says nothing.

inline constexpr int UnsetReference = INT_MIN;

QString cellReferenceText(int row, int col, bool letters);
QString columnReferenceText(int col, bool letters);
QString rowReferenceText(int row);
QString columnLabel(int col, bool withPrefix, bool letters);
// "Columns 2-4, 7", "Column 5", "Columns A-B"; empty for an empty list.
QString columnListLabel(std::vector<int> cols, bool withPrefix, bool letters);

QString columnNumberToLetters(int index);
// INT_MIN for an empty text, a character other than A-Z, or a value past the int range.
int columnLettersToNumber(QString letters);

// Keywords are lower-case and matched case-sensitively ('r3 c4', 'row 3', '3 4'). With
// letters, 'B3', '3B', 'AA' or '12'. preferRow makes a lone number a row.
void parseCellReference(int* row, int* col, QString text, bool letters, bool preferRow);
void parseLetterCellReference(int* row, int* col, QString text);
void parseRowReference(int* row, QString text);
void parseColumnReference(int* col, QString text, bool letters);

// Fills cols with the columns named ('1-3, 5', 'columns 2 4', 'a-c, e') and sets label to
// a readable echo; an answer without entries leaves label untouched. Typed ranges are
// expanded in full unless expandLimit >= 0, which stops them below that column.
void parseColumnListText(std::vector<int>& cols, QString* label, QString text, bool letters, int expandLimit = -1);
void parseColumnLetterRange(std::vector<int>& cols, QString* label, QString text, int expandLimit = -1);

// Row and column ranges to hide or show ('3-5', 'rows 3-5', 'cols 2-4', 'B-D'), stored
// smaller first. A bare number or number range is a row range, or a column range when
// bareNumbersAreRows is false.
void parseHiddenRangeText(std::vector<std::pair<int, int>>& rowRanges, std::vector<std::pair<int, int>>& colRanges,
                          QString text, bool letters, bool bareNumbersAreRows = true);
