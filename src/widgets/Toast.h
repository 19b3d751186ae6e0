#pragma once

#include <QColor>
#include <QLabel>

class QPropertyAnimation;

// A short notice over a widget: it stays at full opacity for a while, fades out and deletes
// itself. Centred horizontally, a fifth of the way down, never closer than 10 pixels to the
// parent's top or left edge.
class Toast : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kHoldMs = 3000;
    static constexpr int kFadeMs = 500;

    // Builds the label on parent, sized and placed for it, and starts its life: shown at once,
    // fading after kHoldMs. The background keeps its alpha.
    static Toast* showOver(const QString& text, QWidget* parent, const QColor& background, const QColor& text_color);

    QPropertyAnimation* fadeAnimation() const { return m_fade; }

private:
    Toast(const QString& text, QWidget* parent);
    void setColors(const QColor& background, const QColor& text_color);
    void placeInParent();
    void startLife();

    QPropertyAnimation* m_fade = nullptr;
};
