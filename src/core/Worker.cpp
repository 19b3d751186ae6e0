/*
 * Turns a job's proportions into overall progress and stops reporting once a shared flag is set. A
 * report is mapped through the current stage and sub-range, emitted as a signal, and restarts the
 * timer that callers ask before reporting again. A child's signal enters the parent's
 * updateProgress, so nested jobs fill the parent's sub-range.
 */
#include "core/Worker.h"

#include <QMutexLocker>

#include <cmath>
#include <utility>

namespace {

const int workerMetaTypeId = qRegisterMetaType<Worker>("Worker");

} // namespace

void WorkerProgress::nextProgressStage()
{
    const int count = static_cast<int>(progressStages.size());
    // The index starts at -1, so the first call selects stage 0. Breakpoints {30, 80} give 0-30,
    // 30-80, 80-100 and after that 0-100.
    const int k = ++stageIndex;
    if (k > count) {
        stageStart = 0;
        stageEnd = 100;
    } else {
        stageEnd = k < count ? progressStages[k] : 100;
        stageStart = k > 0 ? progressStages[k - 1] : 0;
    }
    subRangeStart = stageStart;
    subRangeEnd = stageEnd;
}

void WorkerProgress::setProgressSubRange(int item, int count)
{
    // Single precision on purpose: the rounding of halves decides slice borders.
    const float width = static_cast<float>(stageEnd - stageStart);
    const float parts = static_cast<float>(count);
    const float first = static_cast<float>(item);
    const float start = static_cast<float>(stageStart);
    // Both borders come from the same formula, so neighbouring slices meet without a gap. Stage
    // 0-30 in 4 parts has borders 0, 8, 15, 23 and 30, since 7.5 and 22.5 round up.
    subRangeStart = static_cast<int>(std::trunc(std::roundf(first * width / parts) + start));
    subRangeEnd = static_cast<int>(std::trunc(std::roundf((first + 1.0f) * width / parts) + start));
}

Worker::Worker(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex, QObject* parent)
    : QObject(parent)
{
    Q_UNUSED(workerMetaTypeId);
    setCancelState(std::move(cancelFlag), std::move(cancelMutex));
}

Worker::~Worker() = default;

void Worker::setCancelState(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex)
{
    {
        // The locker holds the new mutex by raw pointer, so the swaps do not change which one it
        // unlocks. A null mutex is simply not locked.
        QMutexLocker lock(cancelMutex.get());
        this->cancelFlag.swap(cancelFlag);
        this->cancelMutex.swap(cancelMutex);
    }
    // The previous pointers leave with the parameters here, after the unlock.
}

bool Worker::isCancelled() const
{
    if (!cancelFlag || !cancelMutex)
        return false;
    QMutexLocker lock(cancelMutex.get());
    return *cancelFlag;
}

void Worker::startProgressTimer()
{
    progressTimer.start();
}

bool Worker::progressTimerElapsed() const
{
    const qint64 ms = msSinceProgressReport();
    return ms < 0 || ms > progressIntervalMs;
}

qint64 Worker::msSinceProgressReport() const
{
    return progressTimer.isValid() ? progressTimer.elapsed() : -1;
}

bool Worker::updateProgress(float proportion)
{
    if (isCancelled())
        return false;
    // Sub-range 8-15 at proportion 0.5 gives 11.5, sent as 0.115.
    const float value = static_cast<float>(progress.subRangeEnd - progress.subRangeStart) * proportion
                        + static_cast<float>(progress.subRangeStart);
    emit updateProgressSignal(static_cast<float>(static_cast<double>(value) / 100.0));
    progressTimer.start();
    return true;
}

void Worker::connectChildWorker(bool connect, Worker* child)
{
    if (!child)
        return;
    if (connect) {
        childWorkers.append(child);
        // Queued, so the slot runs in the event loop of this worker's thread and uses the
        // sub-range current at delivery, not at the child's emit.
        QObject::connect(child, &Worker::updateProgressSignal, this, &Worker::updateProgress,
                         static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    } else {
        childWorkers.removeAll(child);
        QObject::disconnect(child, &Worker::updateProgressSignal, this, &Worker::updateProgress);
    }
}

void Worker::disconnectChildWorkers()
{
    for (Worker* child : std::as_const(childWorkers))
        QObject::disconnect(child, &Worker::updateProgressSignal, this, &Worker::updateProgress);
    childWorkers.clear();
}
