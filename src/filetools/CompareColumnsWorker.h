#pragma once

#include "core/Worker.h"
#include "filetools/CompareColumnsTypes.h"

// Runs comparisons on the compare window's thread, one at a time. Progress reaches the window
// at most about every 100 ms (always at the end); the shared cancel flag stops the run.
class CompareColumnsWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

public slots:
    // Emits finishedSignal exactly once per call, with the request id passed through.
    void executeComparison(CompareColumnsConfig config, int request_id);

signals:
    void finishedSignal(int request_id, CompareColumnsResult result);
};
