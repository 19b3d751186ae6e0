#pragma once

#include "core/Range.h"

#include <QMetaType>
#include <QRegularExpression>
#include <QString>

#include <vector>

// One wildcard piece of a compiled filter pattern.
struct FilterTerm
{
    enum Op : int {
        Text = 0,
        Less = 1,
        AtMost = 2,
        Greater = 3,
        AtLeast = 4,
        Between = 5,
    };

    bool operator==(const FilterTerm& other) const = default;

    int op = Text;
    QString value;  // the text, or the (first) number
    QString value2; // the second number of a between
    bool negated = false;
};

// Alternatives, each a list of conjuncts, each a list of wildcard pieces.
using FilterTerms = std::vector<std::vector<std::vector<FilterTerm>>>;

// One filter of a table. Equality looks at what the user chose (location, pattern and
// options), not at the compiled form or the cached indexes.
struct FilterData
{
    bool operator==(const FilterData& other) const;
    bool operator!=(const FilterData& other) const { return !(*this == other); }

    int kind = 0;
    Range location;
    QString pattern;
    FilterTerms terms;
    QRegularExpression regex;
    std::vector<int> exemptIndexes; // indexes along the filtered line that stay visible
    bool caseSensitive = false;
    bool option2 = false;
    bool option3 = false;
    bool isRegex = false; // the pattern started with "#"
    bool option5 = true;
};

// One find or replace request.
struct FindReplaceQuery
{
    // previewReplace only changes how a request is shown, so it is not compared.
    bool operator==(const FindReplaceQuery& other) const;
    bool operator!=(const FindReplaceQuery& other) const { return !(*this == other); }

    int mode = 3; // 0 find, 1 replace, 3 not yet used
    QString findText;
    QString replaceText;
    QString fileFilter;
    bool caseSensitive = false;
    bool wholeWord = false;
    bool wholeCell = false;
    bool regex = false;
    bool inSelection = false;
    bool highlightMatches = false;
    bool previewReplace = false;
};

Q_DECLARE_METATYPE(FilterData)
Q_DECLARE_METATYPE(std::vector<FilterData>)
Q_DECLARE_METATYPE(FindReplaceQuery)

// Registers "FilterData", "std::vector<FilterData>" and "FindReplaceQuery" by name.
// Runs once at start-up on its own.
void registerQueryRecordMetaTypes();
