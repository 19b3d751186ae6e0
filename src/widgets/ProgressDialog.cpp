#include "widgets/ProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

ProgressDialog::ProgressDialog(const QString& labelText, const QString& cancelButtonText,
                               int minimum, int maximum, bool cancelDisabled, QWidget* parent,
                               Qt::WindowFlags flags)
    : QProgressDialog(labelText, cancelButtonText, minimum, maximum, parent, flags)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setMinimumDuration(0);

    auto* label = new QLabel(labelText);
    QFont labelFont = label->font();
    labelFont.setPointSize(11);
    label->setFont(labelFont);
    setLabel(label);

    // The dialog's range is the bar's, so the new bar carries it.
    auto* bar = new QProgressBar;
    bar->setRange(minimum, maximum);
    bar->setTextVisible(false);
    setBar(bar);

    auto* cancelButton = new QPushButton(cancelButtonText);
    cancelButton->setFlat(true);
    cancelButton->setEnabled(!cancelDisabled);
    setCancelButton(cancelButton);
}
