#pragma once

#include "core/Worker.h"
#include "filetools/MergeFilesConfig.h"
#include "filetools/ProgressCallback.h"

#include <functional>

// Runs one merge at a time on the merge window's thread: the request arrives by value through
// a queued signal, progress goes out at most every 100 ms (and always at the end), and the
// result goes back by value with its table already living on the application's thread.
class MergeFilesWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

    // The progress function the merge engine gets: throttled reports, false once cancelled.
    ProgressCallback progressFunction();

public slots:
    void executeMerge(MergeFilesConfig config);

signals:
    void finishedSignal(MergeFilesResult result);
};
