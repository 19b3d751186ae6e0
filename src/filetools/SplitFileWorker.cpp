/*
 * Runs a split in one go, or plans it first and writes that plan later, handing SplitFileExecutor
 * a progress callback and emitting the outcome as a signal.
 */
#include "filetools/SplitFileWorker.h"

#include "filetools/SplitFileExecutor.h"
#include "model/TableModel.h"

// Queued connections can carry these types between threads only once they are registered.
void registerSplitFileMetaTypes()
{
    qRegisterMetaType<SplitFileConfig>("SplitFileConfig");
    qRegisterMetaType<SplitFileResult>("SplitFileResult");
    qRegisterMetaType<SplitPlanPointer>("SplitPlanPointer");
    qRegisterMetaType<TableModel*>("TableModel*");
}

ProgressCallback SplitFileWorker::progressFunction()
{
    startProgressTimer();
    return [this](float p) {
        // Between timer ticks, a step below 1.0 only asks the cancel flag; false tells the
        // executor to stop.
        if (!progressTimerElapsed() && p < 1.0f)
            return !isCancelled();
        return updateProgress(p);
    };
}

void SplitFileWorker::executeSplit(TableModel* source_model, SplitFileConfig config)
{
    emit finishedSignal(SplitFileExecutor::execute(source_model, config, progressFunction()));
}

void SplitFileWorker::planSplit(TableModel* source_model, SplitFileConfig config)
{
    emit planFinishedSignal(
        std::make_shared<const SplitPlan>(SplitFileExecutor::plan(source_model, config, progressFunction())));
}

void SplitFileWorker::executePlannedSplit(TableModel* source_model, SplitFileConfig config, SplitPlanPointer plan)
{
    emit finishedSignal(SplitFileExecutor::execute(source_model, config, progressFunction(), plan.get()));
}
