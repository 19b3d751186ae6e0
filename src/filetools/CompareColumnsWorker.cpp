/*
 * Runs one comparison and emits its result, passing compareColumns a callback that reports
 * progress at intervals and asks the cancel flag in between.
 */
#include "filetools/CompareColumnsWorker.h"

#include "filetools/CompareColumnsEngine.h"

void CompareColumnsWorker::executeComparison(CompareColumnsConfig config, int request_id)
{
    startProgressTimer();
    const ProgressCallback callback = [this](float p) {
        if (!progressTimerElapsed() && p < 1.0f)
            return !isCancelled();
        return updateProgress(p);
    };
    CompareColumnsResult result = compareColumns(config, callback);
    emit finishedSignal(request_id, std::move(result));
}
