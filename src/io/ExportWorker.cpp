/*
 * Runs the conversions on the calling thread and, between timed progress updates, still answers
 * each progress call whether the run is cancelled.
 */
#include "io/ExportWorker.h"

void ExportWorker::executeExport(ExportRequest request)
{
    startProgressTimer();
    const ExportProgress progress = [this](float proportion) {
        if (!progressTimerElapsed())
            return !isCancelled();
        return updateProgress(proportion);
    };
    const ExportResult result = runExport(request, progress);
    updateProgress(1.0f);
    emit finishedSignal(result);
}
