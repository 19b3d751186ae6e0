#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// The six lower-case hexadecimal digits of a colour, as the themed image names carry them.
inline QString iconColorDigits(const QColor& color)
{
    return color.name().right(6).toLower();
}

// The themed image named by `pattern` (with %1 for the colour digits) in that colour.
inline QIcon themedIcon(const QString& pattern, const QColor& color)
{
    return QIcon(pattern.arg(iconColorDigits(color)));
}
