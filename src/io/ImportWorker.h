#pragma once

#include "core/Worker.h"
#include "io/ImportRun.h"

// Runs import requests on the import window's thread: the request arrives by value through a
// queued signal, progress goes out at most every 100 ms (and at the end), and the result goes
// back by value.
class ImportWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

public slots:
    void executeImport(ImportRequest request);

signals:
    void finishedSignal(ImportResult result);
};
