#pragma once

// Find and replace queries for the tests, from a find text, a word of flags and a replacement.

#include "core/QueryRecords.h"

#include <QString>

namespace findtest {

enum Flag { CaseSensitive = 1, WholeWord = 2, WholeCell = 4, Regex = 8, InSelection = 16 };

// A null replacement makes a find (mode 0), any other a replace (mode 1).
inline FindReplaceQuery query(const QString& find, int flags = 0, const QString& replace = QString())
{
    FindReplaceQuery q;
    q.mode = replace.isNull() ? 0 : 1;
    q.findText = find;
    q.replaceText = replace;
    q.caseSensitive = flags & CaseSensitive;
    q.wholeWord = flags & WholeWord;
    q.wholeCell = flags & WholeCell;
    q.regex = flags & Regex;
    q.inSelection = flags & InSelection;
    return q;
}

} // namespace findtest
