#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>

#include <memory>
#include <vector>

// Where a worker's progress currently maps to: the job is cut into stages at the breakpoints
// (per cent, ascending), and the current stage can be cut again into equal sub-ranges.
// Reports are proportions of the current sub-range.
struct WorkerProgress
{
    std::vector<int> progressStages;
    int stageIndex = -1;
    int stageStart = 0;
    int stageEnd = 100;
    int subRangeStart = 0;
    int subRangeEnd = 100;

    // Advances to the next stage (0-100 once past the last breakpoint) and makes the whole
    // stage the sub-range.
    void nextProgressStage();
    // The item-th of count equal slices of the current stage; count must not be 0.
    void setProgressSubRange(int item, int count);
};

// Base of every background worker: staged progress, reports throttled to one per 100 ms,
// and cooperative cancellation through a flag shared with the progress dialog.
class Worker : public QObject
{
    Q_OBJECT

public:
    explicit Worker(std::shared_ptr<bool> cancelFlag = {}, std::shared_ptr<QMutex> cancelMutex = {},
                    QObject* parent = nullptr);
    ~Worker() override;

    // Swaps both pointers under the new mutex, so a worker already sharing that mutex never
    // sees a flag without its mutex.
    void setCancelState(std::shared_ptr<bool> cancelFlag, std::shared_ptr<QMutex> cancelMutex);
    // False whenever the flag or the mutex is missing.
    bool isCancelled() const;

    void startProgressTimer();
    // True once more than 100 ms passed since the timer was started or the last report; a
    // timer that was never started counts as elapsed.
    bool progressTimerElapsed() const;

    // Relays the child's reports into this worker's current sub-range. Connecting the same
    // child twice records it twice but keeps a single connection. Children are not owned.
    void connectChildWorker(bool connect, Worker* child);
    void disconnectChildWorkers();

    static constexpr qint64 progressIntervalMs = 100;

    WorkerProgress progress;

public slots:
    // proportion: 0 to 1 of the current sub-range. Refused (false, nothing sent) once cancelled.
    bool updateProgress(float proportion);

signals:
    void updateProgressSignal(float proportion);

protected:
    // Milliseconds since the last start or report, or -1 when the timer never ran. Virtual so
    // that tests can drive the throttle without waiting.
    virtual qint64 msSinceProgressReport() const;

    std::shared_ptr<bool> cancelFlag;
    std::shared_ptr<QMutex> cancelMutex; // guards every read and write of *cancelFlag
    QElapsedTimer progressTimer;         // time since the last report
    QList<Worker*> childWorkers;         // not owned
};

Q_DECLARE_METATYPE(Worker)
