// The merge run: the "Merge" button, the worker's progress and answer, cancelling.

#include "filetools/MergeFilesWindow.h"

#include "model/TableModel.h"
#include "widgets/ProgressDialog.h"

#include <QPushButton>
#include <QTimer>

#include <cmath>

void MergeFilesWindow::onMergeButtonClicked()
{
    if (m_merging)
        return;
    if (countSources() < 2) {
        setStatus([] { return tr("Select at least two files to merge."); });
        return;
    }
    applySourceParameters();
    syncSourcesToConfig();
    syncKeyColumnsToConfig();
    syncOptionsToConfig();
    // The preview these steps asked for runs now, as it would have without the coalescing,
    // so that its status text does not follow the merge's.
    if (m_outputPreviewTimer->isActive()) {
        m_outputPreviewTimer->stop();
        runOutputPreview();
    }
    setStatus([] { return tr("Merging..."); });
    if (!startMerge())
        setStatus([] { return tr("Merge failed."); });
}

// The interface stays free while the worker runs; the answer arrives in onMergeWorkerFinished.
bool MergeFilesWindow::startMerge()
{
    if (!m_worker || !m_cancelFlag || !m_cancelMutex)
        return false;
    discardPendingResult();
    {
        QMutexLocker lock(m_cancelMutex.get());
        *m_cancelFlag = false;
    }
    m_merging = true;
    m_mergeButton->setEnabled(false);
    if (!m_progressDialog) {
        m_progressDialog = new ProgressDialog(tr("Merging files..."), tr("Cancel"), 0, 100, false, this);
        // It closes when the merge ends, not when the bar is full.
        m_progressDialog->setAutoReset(false);
        m_progressDialog->setAutoClose(false);
        m_progressDialog->setValue(0);
        connect(m_progressDialog, &QProgressDialog::canceled, this, &MergeFilesWindow::onMergeProgressCanceled,
                Qt::UniqueConnection);
    }
    emit runMergeSignal(m_config);
    return true;
}

void MergeFilesWindow::endMerge()
{
    m_merging = false;
    m_mergeButton->setEnabled(countSources() >= 2);
    if (m_progressDialog) {
        // Closing a progress dialog reports a cancel: the dialog is let go of first. The answer
        // can arrive inside the dialog's own setValue (a modal dialog processes events there),
        // so it is deleted later, not at once.
        disconnect(m_progressDialog, nullptr, this, nullptr);
        m_progressDialog->hide();
        m_progressDialog->deleteLater();
        m_progressDialog = nullptr;
    }
}

void MergeFilesWindow::onMergeWorkerFinished(MergeFilesResult result)
{
    m_pendingResult = result;
    m_resultPending = true;
    if (m_closing) {
        discardPendingResult();
        return;
    }
    endMerge();
    emit mergeLoopFinishedSignal();
    if (m_pendingResult.canceled) {
        discardPendingResult();
        setStatus([] { return tr("Merge canceled."); });
        return;
    }
    if (!m_pendingResult.error_message.isEmpty()) {
        const QString message = m_pendingResult.error_message;
        discardPendingResult();
        setStatusText(message);
        return;
    }
    emit mergeRequestedSignal();
}

void MergeFilesWindow::onMergeProgress(float proportion)
{
    if (!m_progressDialog)
        return;
    const int value = std::clamp(int(std::lround(double(proportion) * 100.0)), 0, 100);
    m_progressDialog->setValue(value);
    // setValue of a modal dialog processes events: the merge may have ended meanwhile.
    if (m_progressDialog)
        m_progressDialog->repaint();
}

void MergeFilesWindow::onMergeProgressCanceled()
{
    if (!m_cancelFlag || !m_cancelMutex)
        return;
    {
        QMutexLocker lock(m_cancelMutex.get());
        *m_cancelFlag = true;
    }
    if (m_progressDialog)
        m_progressDialog->showCancelling();
    setStatus([] { return tr("Cancelling merge..."); });
}
