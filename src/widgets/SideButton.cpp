/*
 * Sets up a flat, checkable button that takes focus by click but not by Tab, and picks its icon by
 * side and colour.
 */
#include "widgets/SideButton.h"

#include <QIcon>

SideButton::SideButton(int side, QWidget* parent)
    : QPushButton(parent), m_side(side)
{
    setFlat(true);
    setCheckable(true);
    setFocusPolicy(Qt::ClickFocus);
}

void SideButton::setIconColor(const QColor& color)
{
    if (color == m_iconColor)
        return;
    m_iconColor = color;

    QString image;
    switch (m_side) {
    case Left:
        image = QStringLiteral(":images/Sidebar Icon Left - %1.png");
        break;
    case Right:
        image = QStringLiteral(":images/Sidebar Icon Right - %1.png");
        break;
    case Bottom:
        image = QStringLiteral(":images/Sidebar Icon Bottom - %1.png");
        break;
    default:
        return;
    }
    // The name is "#rrggbb" and mid(1) drops the "#", so pure red on the left side loads "Sidebar
    // Icon Left - ff0000.png".
    setIcon(QIcon(image.arg(color.name().mid(1))));
}
