/*
 * Turns the progress signals of a table model into one progress dialog. The shown signal creates
 * the dialog, value and cancelling signals update it, and the closed signal deletes it. m_dialog
 * is the shared state: it is null between runs, and then the updating and closing handlers do
 * nothing.
 */
#include "view/ModelProgressDialog.h"

#include "model/TableModel.h"
#include "widgets/ProgressDialog.h"


ModelProgressDialog::ModelProgressDialog(TableModel* model, QObject* parent)
    : QObject(parent),
      m_model(model)
{
    connect(model, &TableModel::progressShownSignal, this, &ModelProgressDialog::onShown);
    connect(model, &TableModel::progressValueSignal, this, &ModelProgressDialog::onValue);
    connect(model, &TableModel::progressCancellingSignal, this, &ModelProgressDialog::onCancelling);
    connect(model, &TableModel::progressClosedSignal, this, &ModelProgressDialog::onClosed);
}

ModelProgressDialog::~ModelProgressDialog()
{
    onClosed();
}

void ModelProgressDialog::onShown(const QString& label, bool cancel_disabled)
{
    // A second shown signal while a dialog is open is ignored, so the first label stays.
    if (m_dialog || !m_model)
        return;
    m_dialog = new ProgressDialog(label, tr("Cancel"), 0, 100, cancel_disabled);
    connect(m_dialog, &QProgressDialog::canceled, m_model.data(), &TableModel::onProgressUpdateCanceled,
            Qt::UniqueConnection);
}

void ModelProgressDialog::onValue(int value)
{
    if (!m_dialog)
        return;
    m_dialog->setValue(value);
    // repaint() draws at once instead of waiting for the event loop.
    m_dialog->repaint();
}

void ModelProgressDialog::onCancelling()
{
    if (!m_dialog)
        return;
    m_dialog->showCancelling();
}

void ModelProgressDialog::onClosed()
{
    if (!m_dialog)
        return;
    // Closing a progress dialog emits canceled(); that is no cancel by the user.
    if (m_model)
        disconnect(m_dialog, &QProgressDialog::canceled, m_model.data(), &TableModel::onProgressUpdateCanceled);
    m_dialog->close();
    delete m_dialog;
    // The null pointer lets the next shown signal create a new dialog.
    m_dialog = nullptr;
}
