/*
 * Ignores both arguments, so a null widget or invalid colour is accepted.
 */
#include "widgets/WindowCaption.h"

#include <QColor>
#include <QWidget>

void setWindowCaptionColor(QWidget* widget, const QColor& color)
{
    Q_UNUSED(widget);
    Q_UNUSED(color);
}
