#pragma once

#include <QColor>
#include <QString>

// A dark colour (HSL lightness below 129) made lighter, a light one darker.
QColor adjustColorLightness(const QColor& color, int lighterFactor, int darkerFactor);

// "<b style=\"color:NAME;\">": an opening bold tag drawn in the colour.
QString boldColorTag(QString colorName);

// The first screen's logical dots per inch over 96; 1.0 without a screen. Font
// point sizes set in code are divided by it so texts keep their pixel size.
float screenScaleFactor();

// A point size divided by a scale factor and truncated, as widgets size their fonts.
int scaledPointSize(int pointSize, float scaleFactor);

// "Black" or "White": the variant of a two-tone image that suits the colour.
QString nearestBlackOrWhiteName(const QColor& color);
// Other name of nearestBlackOrWhiteName.
QString contrastTextColorName(const QColor& color);

// Whether the font database knows the family (compared case-sensitively).
bool isFontFamilyInstalled(const QString& family);
