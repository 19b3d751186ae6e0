#pragma once

#include <QColor>
#include <QPushButton>

// The small checkable buttons that show and hide the side bars. The icon image
// follows iconColor, which the application style sheet sets.
class SideButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor)

public:
    enum Side { Left = 0, Right = 1, Bottom = 2 };

    explicit SideButton(int side, QWidget* parent = nullptr);

    int side() const { return m_side; }
    QColor iconColor() const { return m_iconColor; }
    // Loads the side's icon image in the colour; nothing when the colour is unchanged.
    void setIconColor(const QColor& color);

private:
    int m_side;
    QColor m_iconColor = Qt::black;
};
