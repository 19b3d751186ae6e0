#pragma once

#include <QAbstractButton>
#include <QBrush>

#include <map>

class QPropertyAnimation;

// The painted part of a toggle switch: a pill-shaped track with a round thumb
// that slides to the other end when clicked. The thumb's x is the property
// "offset", which the slide animates.
class ToggleButtonBase : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int offset READ offset WRITE setOffset)

public:
    ToggleButtonBase(int trackRadius, int thumbRadius, QWidget* parent = nullptr);

    QSize sizeHint() const override;

    int offset() const { return int(m_offset); }
    void setOffset(int offset);

    void setTrackBrush(bool checked, const QBrush& brush);
    void setThumbBrush(bool checked, const QBrush& brush);

    static constexpr int kAnimationMs = 120;

public slots:
    // Sets the state and puts the thumb at once at that state's end, without sliding.
    void setChecked(bool checked);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double m_offset;
    double m_centre;
    double m_margin;
    double m_trackRadius;
    double m_thumbRadius;
    double m_opacity = 0.5;
    QPropertyAnimation* m_animation;
    std::map<bool, double> m_positions;
    std::map<bool, QBrush> m_trackBrushes;
    std::map<bool, QBrush> m_thumbBrushes;
};
