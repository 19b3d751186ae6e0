#include "widgets/ProgressDialog.h"

#include <QLabel>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>

ProgressDialog::ProgressDialog(const QString& labelText, const QString& cancelButtonText,
                               int minimum, int maximum, bool cancelDisabled, QWidget* parent,
                               Qt::WindowFlags flags)
    // No cancel text for the base: its button would leave behind an Escape shortcut beside the
    // one of the button set below, and two make Escape ambiguous, so it did nothing.
    : QProgressDialog(labelText, QString(), minimum, maximum, parent, flags)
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
    m_bar = new QProgressBar;
    m_bar->setRange(minimum, maximum);
    m_bar->setTextVisible(false);
    setBar(m_bar);

    m_cancelButton = new QPushButton(cancelButtonText);
    m_cancelButton->setFlat(true);
    m_cancelButton->setEnabled(!cancelDisabled);
    setCancelButton(m_cancelButton);
    // The base class's Escape shortcut emits canceled() even while Cancel is disabled; without
    // it Escape reaches reject(), which asks only what Cancel can.
    for (QShortcut* shortcut : findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
        shortcut->setEnabled(false);
}

void ProgressDialog::reject()
{
    // QDialog would hide the dialog while its work goes on: Escape is Cancel, or nothing.
    if (m_cancelButton->isEnabled())
        emit canceled();
}

void ProgressDialog::keepOpenOnCancel()
{
    // The base class connects canceled() to its own cancel() by name, so only a disconnect of
    // every slot of its own removes it.
    disconnect(this, QMetaMethod::fromSignal(&QProgressDialog::canceled), this, QMetaMethod());
}

void ProgressDialog::showProportion(float proportion)
{
    const int span = m_bar->maximum() - m_bar->minimum();
    m_bar->setValue(m_bar->minimum() + std::clamp(int(std::lround(proportion * float(span))), 0, span));
}

void ProgressDialog::showCancelling()
{
    setCancelButtonText(tr("Cancelling..."));
    m_cancelButton->setEnabled(false);
}
