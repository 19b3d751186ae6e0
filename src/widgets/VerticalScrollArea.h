#pragma once

#include <QScrollArea>

// A column of controls taller than the window may be: it scrolls up and down under a bar that
// shows while the window is shorter than the controls, and never sideways. It asks for the
// width its controls need (their least width, with room for the bar) and follows them when
// they grow (a larger font, a longer translation), so that nothing lies past its right edge.
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit VerticalScrollArea(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The width around the controls: the frame and the vertical bar.
    int chromeWidth() const;
};
