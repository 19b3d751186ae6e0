#pragma once

#include <QColor>
#include <QWidget>

// Fills the corner between a table view's two scroll bars with cornerColor,
// which the application style sheet sets.
class ScrollAreaBottomRightCornerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor cornerColor READ cornerColor WRITE setCornerColor)

public:
    explicit ScrollAreaBottomRightCornerWidget(QWidget* parent = nullptr);

    QColor cornerColor() const { return m_cornerColor; }
    void setCornerColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_cornerColor;
};
