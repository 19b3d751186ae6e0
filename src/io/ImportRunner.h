#pragma once

#include "io/ImportRun.h"

#include <QMutex>
#include <QObject>
#include <QThread>

#include <memory>

class ImportWorker;

// The thread an import runs on: start() hands a request to an ImportWorker there, and its
// progress and result come back as signals on this object's thread. One run at a time;
// destroying the runner cancels a run and waits for the thread.
class ImportRunner : public QObject
{
    Q_OBJECT

public:
    explicit ImportRunner(QObject* parent = nullptr);
    ~ImportRunner() override;

    // False while a run is going on.
    bool start(const ImportRequest& request);
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    void runImportSignal(ImportRequest request);
    // The share of the run done, 0 to 1.
    void progressSignal(float proportion);
    void finishedSignal(ImportResult result);

private:
    void setCanceled(bool canceled);

    QThread m_thread;
    ImportWorker* m_worker = nullptr;
    std::shared_ptr<bool> m_cancelFlag = std::make_shared<bool>(false);
    std::shared_ptr<QMutex> m_cancelMutex = std::make_shared<QMutex>();
    bool m_running = false;
};
