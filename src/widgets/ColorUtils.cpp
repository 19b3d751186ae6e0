/*
 * Stateless helpers that derive colours, colour names and font sizes for widgets, asking Qt for
 * the screens and the installed fonts.
 */
#include "widgets/ColorUtils.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

QColor adjustColorLightness(const QColor& color, int lighterFactor, int darkerFactor)
{
    return color.lightness() < 129 ? color.lighter(lighterFactor) : color.darker(darkerFactor);
}

QString boldColorTag(QString colorName)
{
    return QStringLiteral("<b style=\"color:%1;\">").arg(colorName);
}

float screenScaleFactor()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return 1.0f;
    return float(screens.first()->logicalDotsPerInchX() / 96.0);
}

int scaledPointSize(int pointSize, float scaleFactor)
{
    // The scale factor must not be 0. Size 12 at 1.25 gives 9.6, hence 9.
    return int(float(pointSize) / scaleFactor);
}

QString nearestBlackOrWhiteName(const QColor& color)
{
    // The weights add up to 32, so the limit 4096 is a grey of 128: grey 127 gives 4064 and
    // "Black", grey 128 gives "White".
    const int weight = 11 * color.red() + 16 * color.green() + 5 * color.blue();
    return weight < 4096 ? QStringLiteral("Black") : QStringLiteral("White");
}

QString contrastTextColorName(const QColor& color)
{
    return nearestBlackOrWhiteName(color);
}

bool isFontFamilyInstalled(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseSensitive);
}
