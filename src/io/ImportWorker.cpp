#include "io/ImportWorker.h"

void ImportWorker::executeImport(ImportRequest request)
{
    startProgressTimer();
    const ImportProgress progress = [this](float proportion) {
        if (!progressTimerElapsed() && proportion < 1.0f)
            return !isCancelled();
        return updateProgress(proportion);
    };
    const ImportResult result = runImport(request, progress);
    updateProgress(1.0f); // the end is always shown (nothing is sent once canceled)
    emit finishedSignal(result);
}
