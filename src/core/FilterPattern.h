#pragma once

#include "core/QueryRecords.h"

#include <QString>

// The filter pattern language:
//   "#rest"      the rest is a regular expression (isRegex and regex are set, terms untouched)
//   a|b          alternatives (the cell passes when one holds)
//   a&b          conjuncts of an alternative (all must hold)
//   !a           a negated conjunct ('!' must be its first character)
//   a*b          wildcard pieces of a conjunct
//   < n, n >, <= n, n >=, n -, > n, n <, >= n, n <=, n +, n - m
//                numeric comparisons and inclusive ranges (a piece of its own)
//   \| \& \* \> \< \+ \- \! \#   the character taken literally; "\\" is one backslash
// Any other backslash stays in the text piece, doubled. Text pieces are trimmed.
//
// Fills isRegex and regex for a "#" pattern, otherwise rebuilds terms; no other field
// is written. Every text compiles: an invalid regular expression is kept as typed and
// leaves regex invalid, and text that is not quite a comparison is a text piece.
void compileFilterPattern(FilterData& filter);

// A pattern that matches exactly the given text: backslashes doubled, then a backslash
// put before each of | & * > < + - ! #. Compiling it gives a single text piece equal to
// the text (less any surrounding white space, which text pieces never keep).
QString escapeFilterPattern(QString text);
