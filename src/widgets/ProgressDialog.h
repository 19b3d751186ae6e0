#pragma once

#include <QProgressDialog>

// The frameless, application-modal progress window shown while a worker runs.
// It appears at once; what Cancel does is up to the caller (canceled()).
class ProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    ProgressDialog(const QString& labelText, const QString& cancelButtonText, int minimum,
                   int maximum, bool cancelDisabled, QWidget* parent = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());
};
