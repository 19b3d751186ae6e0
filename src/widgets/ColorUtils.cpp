#include "core/ColorUtils.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <utility>

QColor colorFromName(QString text)
{
    static const std::array<std::pair<QLatin1StringView, QColor>, 12> words{{
        {QLatin1StringView("black"), QColor(Qt::black)},
        {QLatin1StringView("white"), QColor(Qt::white)},
        {QLatin1StringView("gray"), QColor(Qt::gray)},
        {QLatin1StringView("red"), QColor(Qt::red)},
        {QLatin1StringView("blue"), QColor(Qt::blue)},
        {QLatin1StringView("green"), QColor(Qt::green)},
        {QLatin1StringView("orange"), QColor(0xff, 0x80, 0x00)},
        {QLatin1StringView("yellow"), QColor(Qt::yellow)},
        {QLatin1StringView("purple"), QColor(0x55, 0x1a, 0x8b)},
        {QLatin1StringView("violet"), QColor(0x7f, 0x00, 0xff)},
        {QLatin1StringView("magenta"), QColor(Qt::magenta)},
        {QLatin1StringView("cyan"), QColor(Qt::cyan)},
    }};

    const QString name = text.trimmed().toLower();
    QColor color;
    bool found = false;
    for (const auto& [word, wordColor] : words) {
        if (name.contains(word)) {
            color = wordColor;
            found = true;
            break;
        }
    }
    // Checked first so that an unreadable text gives an invalid colour quietly.
    if (!found && QColor::isValidColor(name))
        color = QColor(name);

    for (qsizetype n = name.count(QLatin1StringView("light")); n > 0; --n)
        color = color.lighter(150);
    for (qsizetype n = name.count(QLatin1StringView("dark")); n > 0; --n)
        color = color.darker(150);
    return color;
}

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
    return int(float(pointSize) / scaleFactor);
}

QString nearestBlackOrWhiteName(const QColor& color)
{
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
