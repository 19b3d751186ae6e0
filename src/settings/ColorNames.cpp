/*
 * Turns a free-form colour text into a QColor by searching a fixed word table first and asking Qt
 * only when no table word occurs.
 */
#include "settings/ColorNames.h"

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
        // This is a substring test, so table order and not text order decides: "green blue" gives
        // blue. "lightblue" matches blue here and never reaches Qt's own colour of that name.
        if (name.contains(word)) {
            color = wordColor;
            found = true;
            break;
        }
    }
    // Checked first so that an unreadable text gives an invalid colour quietly.
    if (!found && QColor::isValidColor(name))
        color = QColor(name);

    // Occurrences are counted, not merely detected, so "dark dark red" is darkened twice. One
    // "dark" takes red's brightness from 255 to 255 / 1.5 = 170.
    for (qsizetype n = name.count(QLatin1StringView("light")); n > 0; --n)
        color = color.lighter(150);
    for (qsizetype n = name.count(QLatin1StringView("dark")); n > 0; --n)
        color = color.darker(150);
    return color;
}
