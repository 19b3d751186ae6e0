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
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
};
