/*
 * Runs a merge request through MergeFilesExecutor and announces its result once the table has
 * changed threads.
 */
#include "filetools/MergeFilesWorker.h"

#include "filetools/MergeFilesExecutor.h"
#include "model/TableModel.h"

#include <QCoreApplication>
#include <QThread>

ProgressCallback MergeFilesWorker::progressFunction()
{
    return [this](float proportion) {
        // Between timer ticks nothing is reported, but a cancel is still noticed; a proportion of
        // 1 or more always goes through.
        if (!progressTimerElapsed() && proportion < 1.0f)
            return !isCancelled();
        return updateProgress(proportion);
    };
}

void MergeFilesWorker::executeMerge(MergeFilesConfig config)
{
    startProgressTimer();
    MergeFilesResult result = MergeFilesExecutor::execute(config, false, progressFunction());
    // The receiver owns and uses the table on the interface thread.
    QCoreApplication* app = QCoreApplication::instance();
    // Qt lets an object be moved only from the thread it lives in, so this precedes the signal.
    if (result.model && app && app->thread() && result.model->thread() != app->thread())
        result.model->moveToThread(app->thread());
    emit finishedSignal(result);
}
