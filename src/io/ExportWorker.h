#pragma once

#include "core/Worker.h"
#include "io/ExportJobs.h"

// Runs an export request on the export run's thread: the request arrives by value through a
// queued signal, progress goes out at most every 100 ms, and the result goes back by value.
class ExportWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

public slots:
    void executeExport(ExportRequest request);

signals:
    void finishedSignal(ExportResult result);
};
