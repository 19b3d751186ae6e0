#pragma once

#include <QString>

#include <utility>
#include <vector>

// Answers of the random-number prompts: ranges to draw from and single values ('1-5, 9').
// An answer without ranges becomes one range (0 to 100 or 0 to 1, or 0 to its one
// value). The caller passes an empty range list; values is cleared first.
void parseRandomIntegerRange(std::vector<std::pair<int, int>>& ranges, std::vector<int>& values, QString* label,
                             QString text);
void parseRandomDecimalRange(std::vector<std::pair<double, double>>& ranges, std::vector<double>& values,
                             QString* label, QString text);

// Answers of the reshape prompts; at most one output receives a number, every pattern
// tried without a match writes INT_MIN to its output. A bare number is a number of rows
// for the column-wise prompt and a number of columns for the row-wise one.
void parseReshapeColumnsText(int* rows, int* cols, QString text);
void parseReshapeRowsText(int* rows, int* cols, QString text);

// Integers separated by commas or white space; other pieces are skipped. Always true.
bool parseIntegerList(QString text, std::vector<int>& out);

// "\n" is a line feed, "\t" a tab and "\\" a backslash; the rest is literal. Always true.
bool parseSeparatorText(QString text, QString* out);
