#pragma once

#include <QString>
#include <QStringView>

#include <utility>

struct FilterData;

// The goes-before rule of every sort of cell texts: number texts compare as numbers,
// texts with a leading zero ('007', '0') as plain text, everything else naturally (digit
// runs by value, so 'item 9' before 'item 10'), and empty cells last in ascending order.
// Ties answer false in both directions; descending is the exact reverse otherwise.
//
// Only for stable merge sorts. The rule is not a strict weak order: '1.5.3' goes before
// '1.20' (digit runs), '1.20' before '1.3' (numbers) and '1.3' before '1.5.3' (digit runs).
// std::stable_sort and the row sort's own merge sort stay within their range with it;
// std::sort, std::nth_element, std::partial_sort, and std::set, std::map or
// std::priority_queue ordered by it have undefined behaviour. Never use it with those.
bool compareCellValues(const QString& a, const QString& b, bool descending);

// A cell text with the parts of compareCellValues that depend on one text alone worked
// out once, so that a sort over many rows compares without parsing or allocating.
// compareCellSortKeys answers exactly as compareCellValues on the texts, and carries the
// same restriction to stable merge sorts.
struct CellSortKey
{
    // Which branch of the rule a text takes. Two numbers compare by value, a leading-zero text
    // (a '0' after the spaces, not followed by '.') with anything as plain text, everything else
    // naturally, a number against a text included; a text with '_' is never a number. Among
    // keys of one kind (empty keys aside) the rule is a strict weak order, so such columns may
    // be sorted by any stable method and give the one stable order.
    enum class Kind : quint8 { Empty, LeadingZero, Number, Natural };

    CellSortKey() = default;
    explicit CellSortKey(QString cellText);

    QString text;
    Kind kind = Kind::Empty;
    double number = 0.0;    // the text as a number; NaN when it is not one
    int leadingSpaces = 0;  // count of leading U+0020

    // For cells stored as ASCII bytes (no NUL, no byte above 0x7F, at most 63 of them): whether
    // their text, as it is or lower-cased, is a key of kind Number, and its value. Reads the
    // bytes in place, so numeric columns need no text at all.
    static bool readAsciiNumber(const char* bytes, std::size_t size, double* number);
};

bool compareCellSortKeys(const CellSortKey& a, const CellSortKey& b, bool descending);

// Three-way comparisons: 0 equal, 1 when a is smaller, 2 when a is greater.
// For normalised number texts: sign, one digit, '.', digits, 'E', signed exponent.
int compareSignedNumberTexts(const QString& a, const QString& b);
// 2 also when either value is NaN.
int compareDoubles(const double& a, const double& b);

bool lessDouble(const double& a, const double& b);
bool lessBySecondInt(const std::pair<int, int>& a, const std::pair<int, int>& b);
bool lessByFirstInt(int a, int b);
bool lessByFirstInt(const std::pair<int, int>& a, const std::pair<int, int>& b);

// Orders filters by the first column or row of their location.
bool lessFilterByLocationCol(const FilterData& a, const FilterData& b);
bool lessFilterByLocationRow(const FilterData& a, const FilterData& b);
