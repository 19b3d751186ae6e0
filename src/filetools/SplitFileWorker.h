#pragma once

#include "core/Worker.h"
#include "filetools/ProgressCallback.h"
#include "filetools/SplitFileTypes.h"

class TableModel;

// Runs the split tool's planning and writing on the split window's thread. Progress reaches the
// window at most about every 100 ms (always at the end); the shared cancel flag stops the run.
class SplitFileWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

public slots:
    // Plans and writes; emits finishedSignal with whatever the result holds.
    void executeSplit(TableModel* source_model, SplitFileConfig config);
    // Plans without writing; emits planFinishedSignal.
    void planSplit(TableModel* source_model, SplitFileConfig config);
    // Writes a plan made by planSplit; emits finishedSignal.
    void executePlannedSplit(TableModel* source_model, SplitFileConfig config, SplitPlanPointer plan);

signals:
    void finishedSignal(SplitFileResult result);
    void planFinishedSignal(SplitPlanPointer plan);

private:
    ProgressCallback progressFunction();
};
