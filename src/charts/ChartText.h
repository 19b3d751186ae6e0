#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

// v rounded to the given significant figures; the exponent form from 10^figures on, else the
// number text with group separators in the given characters.
QString formatSignificant(double v, int figures, char decimal, char group);
// The edge of a histogram bin `width` wide: rounded to the decimal place of a hundredth of the
// width (whole numbers at the least), trailing zeros dropped, so that neighbouring edges differ
// and a float's remainder (0.29999998 for 0.3) does not show. Outside the plain decimal range,
// and for an edge or width that is not a positive finite number, formatNumber's text.
QString formatBinEdge(double edge, double width, char decimal, char group);
// Count colours from the base colour: each step turns the hue by the golden-ratio fraction
// and lets saturation and lightness drift a little.
std::vector<QColor> generatePalette(QColor base, int count);
// The items (trimmed, blanks dropped) in at most maxLines lines, neighbours joined by " | ",
// the extra items spread over the first lines.
QStringList balanceLines(const QStringList& items, int maxLines);

// The double that a single-precision value stands for: the shortest decimal that reads back as
// the same float (78.78f gives 78.78, not 78.7800064). Chart data is kept in floats; its texts
// show the value that was read, not the float's binary remainder.
double floatValue(float value);
