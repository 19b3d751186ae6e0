/*
 * Moves an ImportWorker to a thread of its own and exchanges requests, progress and results with
 * it through queued signals. The cancel flag alone is shared directly, under a mutex, so that it
 * can change while the worker is busy.
 */
#include "io/ImportRunner.h"

#include "io/ImportWorker.h"

#include <QMutexLocker>

ImportRunner::ImportRunner(QObject* parent)
    : QObject(parent)
{
    // Queued connections copy their arguments into events, so both types are registered before the
    // connections below carry them.
    qRegisterMetaType<ImportRequest>("ImportRequest");
    qRegisterMetaType<ImportResult>("ImportResult");
    m_worker = new ImportWorker(m_cancelFlag, m_cancelMutex);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &ImportRunner::runImportSignal, m_worker, &ImportWorker::executeImport, Qt::QueuedConnection);
    connect(m_worker, &Worker::updateProgressSignal, this, &ImportRunner::progressSignal, Qt::QueuedConnection);
    connect(
        m_worker, &ImportWorker::finishedSignal, this,
        [this](const ImportResult& result) {
            m_running = false;
            emit finishedSignal(result);
        },
        Qt::QueuedConnection);
    m_thread.start();
}

ImportRunner::~ImportRunner()
{
    // quit() takes effect only once the worker returns to its event loop, so the flag is set
    // first.
    setCanceled(true);
    m_thread.quit();
    m_thread.wait();
}

bool ImportRunner::start(const ImportRequest& request)
{
    if (m_running)
        return false;
    setCanceled(false);
    m_running = true;
    emit runImportSignal(request);
    return true;
}

void ImportRunner::cancel()
{
    setCanceled(true);
}

void ImportRunner::setCanceled(bool canceled)
{
    QMutexLocker lock(m_cancelMutex.get());
    *m_cancelFlag = canceled;
}
