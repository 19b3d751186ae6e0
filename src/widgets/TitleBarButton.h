#pragma once

#include <QColor>
#include <QPushButton>

enum class TitleBarButtonType : int { Minimize = 0, Maximize = 1, Close = 2 };

// One caption button of a frameless window's title bar: flat, 45 x 32, never
// focused, painting its own hover background and a thin line glyph. The theme
// sets the colours through the three properties; `hovered` is open because the
// window also sets and clears it.
class TitleBarButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(QColor hoverLineColor READ hoverLineColor WRITE setHoverLineColor NOTIFY hoverLineColorChanged)
    Q_PROPERTY(QColor hoverBackgroundColor READ hoverBackgroundColor WRITE setHoverBackgroundColor NOTIFY
                   hoverBackgroundColorChanged)

public:
    explicit TitleBarButton(TitleBarButtonType type, QWidget* parent = nullptr);
    ~TitleBarButton() override;

    TitleBarButtonType buttonType() const { return type; }

    QColor lineColor() const { return m_lineColor; }
    QColor hoverLineColor() const { return m_hoverLineColor; }
    QColor hoverBackgroundColor() const { return m_hoverBackgroundColor; }
    void setLineColor(const QColor& color);
    void setHoverLineColor(const QColor& color);
    void setHoverBackgroundColor(const QColor& color);

    // The close button's hover colours, fixed whatever the theme says.
    static QColor closeHoverLineColor() { return QColor(Qt::white); }
    static QColor closeHoverBackgroundColor() { return QColor(0xe8, 0x11, 0x23); }

    bool hovered = false;

signals:
    void lineColorChanged();
    void hoverLineColorChanged();
    void hoverBackgroundColorChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const TitleBarButtonType type;
    QColor m_lineColor{0x33, 0x33, 0x33};
    QColor m_hoverLineColor{0x33, 0x33, 0x33};
    QColor m_hoverBackgroundColor{0xc0, 0xc0, 0xc0};
};
