#pragma once

#include <QScrollArea>

// A row of controls wider than the window may be: they keep their size and scroll sideways
// under a bar that shows only while the window is narrower than they are, so no control is
// cut off and the space below goes to the content beside the strip.
class ControlsStrip : public QScrollArea
{
    Q_OBJECT

public:
    explicit ControlsStrip(QWidget* controls, QWidget* parent = nullptr);

    // The controls' whole width: a window that has the room shows them without the bar.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
    // Widens the shown window by what the controls lack, as far as its screen allows.
    void widenWindow();
};
