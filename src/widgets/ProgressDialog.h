#pragma once

#include <QProgressDialog>

class QProgressBar;
class QPushButton;

// The frameless, application-modal progress window shown while a worker runs.
// It appears at once; what Cancel does is up to the caller (canceled()).
class ProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    ProgressDialog(const QString& labelText, const QString& cancelButtonText, int minimum,
                   int maximum, bool cancelDisabled, QWidget* parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());

    // Cancel, by its button or by Escape, only emits canceled(): the dialog stays up until its
    // owner closes it once the worker has stopped.
    void keepOpenOnCancel();
    // Escape: what Cancel does, while Cancel can be pressed.
    void reject() override;
    // Puts the bar at a proportion of its range (0 to 1). Unlike setValue it processes no events,
    // so a queued answer cannot close the dialog under its caller.
    void showProportion(float proportion);
    // A cancel is under way: the button says so and takes no more clicks.
    void showCancelling();

private:
    QProgressBar* m_bar;
    QPushButton* m_cancelButton;
};
