/*
 * Checks Worker and its WorkerProgress record: how a proportion maps through stages and sub-ranges
 * onto overall progress, how a shared flag and mutex cancel a job, how reports are throttled, and
 * how a parent relays its children's reports. The arithmetic and state cases run from tables on
 * the test thread. The cross-thread cases move a worker to a QThread and get its signals back
 * through queued connections, so the test thread must process events before a spy's count means
 * anything. A passing cross-thread test quits its thread and waits for it, and the worker there is
 * freed by deleteLater when the thread finishes.
 */
#include "core/Worker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaType>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <optional>

namespace {

// Exposes the protected state and lets a test set the time since the last report.
class ProbeWorker : public Worker
{
public:
    using Worker::Worker;
    using Worker::childWorkers;
    using Worker::progressTimer;

    // Empty means the real timer is read. A set value replaces it, including -1, which stands for
    // a timer that was never started.
    std::optional<qint64> fakeMs;

protected:
    // Lets throttleBoundary test exact times such as 100 and 101 ms, which sleeping could not hit
    // reliably.
    qint64 msSinceProgressReport() const override
    {
        return fakeMs ? *fakeMs : Worker::msSinceProgressReport();
    }
};

// Runs a job on its own thread the way real workers do: report when due, stop when refused.
class LoopWorker : public Worker
{
    Q_OBJECT

public:
    using Worker::Worker;

public slots:
    // Blocks for up to ten seconds, so it has to be invoked on the worker's own thread. It ends
    // with one stoppedSignal: true when a report is refused or the flag is seen between reports,
    // false when the deadline passes first.
    void run()
    {
        // A timer that never started counts as elapsed, so without this the first pass would
        // report at once.
        startProgressTimer();
        emit startedSignal();
        // Ends the loop even if a cancel is never noticed, so the thread can still quit. It is
        // longer than the 5 s the test waits for the stop, so a missed cancel shows up as a
        // timeout there.
        const QDeadlineTimer deadline(10000);
        qint64 steps = 0;
        while (!deadline.hasExpired()) {
            ++steps;
            // When a report is due, updateProgress also answers whether to go on. Between reports
            // the flag is polled directly, so a cancel is noticed on the next pass and not only at
            // the next report, up to 100 ms later.
            if (progressTimerElapsed()) {
                if (!updateProgress(0.5f)) {
                    emit stoppedSignal(true);
                    return;
                }
            } else if (isCancelled()) {
                emit stoppedSignal(true);
                return;
            }
            QThread::usleep(100);
        }
        emit stoppedSignal(false);
    }

signals:
    void startedSignal();
    void stoppedSignal(bool cancelled);
};

// Lives on the test thread so that spies never see signals emitted on another thread.
class Relay : public QObject
{
    Q_OBJECT

signals:
    // Worker signals are connected straight to these. Because the emitter runs on another thread,
    // the automatic connection is queued and the signal is emitted again on the test thread, once
    // that thread processes events.
    void startedSignal();
    void stoppedSignal(bool cancelled);
    void reportSignal(float proportion);
};

} // namespace

// Qt Test runs the private slots as tests. One with a _data partner runs once per row, and QFETCH
// reads the columns by name, so names and types must match in both.
class TestWorker : public QObject
{
    Q_OBJECT

private slots:
    void nextProgressStage_data();
    void nextProgressStage();
    void restartingStages();
    void setProgressSubRange_data();
    void setProgressSubRange();
    void updateProgressReports_data();
    void updateProgressReports();
    void cancelState_data();
    void cancelState();
    void refusedReportKeepsTimer();
    void setCancelStateReplacesAndClears();
    void cancelFromAnotherThread();
    void throttleBoundary_data();
    void throttleBoundary();
    void progressTimerRuns();
    void childRelayIsQueuedAndUnique();
    void childDisconnectRemovesAllEntries();
    void disconnectChildWorkers();
    void childRelayAcrossThreads();
    void metaTypeRegistered();
};

// n breakpoints make n + 1 stages: {30,60} gives 0-30, 30-60 and 60-100. Calls beyond the last
// stage fall back to 0-100, while the index keeps counting up from its initial -1.
void TestWorker::nextProgressStage_data()
{
    QTest::addColumn<std::vector<int>>("breakpoints");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("before first call") << std::vector<int>{30, 60} << 0 << -1 << 0 << 100;
    QTest::newRow("{30,60} first") << std::vector<int>{30, 60} << 1 << 0 << 0 << 30;
    QTest::newRow("{30,60} second") << std::vector<int>{30, 60} << 2 << 1 << 30 << 60;
    QTest::newRow("{30,60} third") << std::vector<int>{30, 60} << 3 << 2 << 60 << 100;
    QTest::newRow("{30,60} fourth falls back") << std::vector<int>{30, 60} << 4 << 3 << 0 << 100;
    QTest::newRow("{30,60} fifth falls back") << std::vector<int>{30, 60} << 5 << 4 << 0 << 100;
    QTest::newRow("no breakpoints first") << std::vector<int>{} << 1 << 0 << 0 << 100;
    QTest::newRow("no breakpoints second") << std::vector<int>{} << 2 << 1 << 0 << 100;
    QTest::newRow("{50} second") << std::vector<int>{50} << 2 << 1 << 50 << 100;
}

void TestWorker::nextProgressStage()
{
    QFETCH(std::vector<int>, breakpoints);
    QFETCH(int, calls);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, end);

    WorkerProgress progress;
    progress.progressStages = breakpoints;
    for (int i = 0; i < calls; ++i) {
        progress.setProgressSubRange(1, 3); // a narrowed sub-range must not survive the move
        progress.nextProgressStage();
    }
    QCOMPARE(progress.stageIndex, index);
    QCOMPARE(progress.stageStart, start);
    QCOMPARE(progress.stageEnd, end);
    // Without a call the sub-range is still the default 0-100. After a call it must equal the new
    // stage: on the second call for {30,60}, the loop has just narrowed 0-30 to 10-20, and the
    // move must replace that with 30-60.
    QCOMPARE(progress.subRangeStart, calls == 0 ? 0 : start);
    QCOMPARE(progress.subRangeEnd, calls == 0 ? 100 : end);
}

void TestWorker::restartingStages()
{
    // A new job reassigns the breakpoints and resets the index; the worker's record is the same type.
    Worker worker;
    worker.progress.progressStages = {30, 60};
    for (int i = 0; i < 3; ++i)
        worker.progress.nextProgressStage();
    worker.progress.progressStages = {20};
    // The index must be reset along with the breakpoints. Left at 2, the next call would go past
    // the single breakpoint and fall back to 0-100 instead of opening 0-20.
    worker.progress.stageIndex = -1;
    worker.progress.nextProgressStage();
    QCOMPARE(worker.progress.stageStart, 0);
    QCOMPARE(worker.progress.stageEnd, 20);
}

// An item's bounds are the stage start plus the stage width times item/count and (item + 1)/count,
// rounded to whole percent with halves going up. For item 2 of 3 in 60-100 that is 60 + 26.67, so
// 87, up to 100. Neighbours share a bound: item 0 ends at 73, where item 1 starts.
void TestWorker::setProgressSubRange_data()
{
    QTest::addColumn<std::vector<int>>("breakpoints");
    QTest::addColumn<int>("stage"); // number of nextProgressStage calls
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    QTest::newRow("0-30, 1 of 4: 7.5 rounds up") << std::vector<int>{30, 60} << 1 << 1 << 4 << 8 << 15;
    QTest::newRow("0-30, 0 of 4") << std::vector<int>{30, 60} << 1 << 0 << 4 << 0 << 8;
    QTest::newRow("0-30, 3 of 4: 22.5 rounds up") << std::vector<int>{30, 60} << 1 << 3 << 4 << 23 << 30;
    QTest::newRow("30-60, 1 of 2") << std::vector<int>{30, 60} << 2 << 1 << 2 << 45 << 60;
    QTest::newRow("60-100, 2 of 3: 26.67 rounds to 27") << std::vector<int>{30, 60} << 3 << 2 << 3 << 87 << 100;
    QTest::newRow("60-100, 0 of 3: 13.33 rounds to 13") << std::vector<int>{30, 60} << 3 << 0 << 3 << 60 << 73;
    QTest::newRow("60-100, 1 of 3") << std::vector<int>{30, 60} << 3 << 1 << 3 << 73 << 87;
    QTest::newRow("before any stage: 0-100, 1 of 8") << std::vector<int>{} << 0 << 1 << 8 << 13 << 25;
    // With more items than percent points, both ends can round to the same value, so an empty
    // sub-range is a valid result.
    QTest::newRow("0-100, 1 of 200: 0.5 and 1.0") << std::vector<int>{} << 1 << 1 << 200 << 1 << 1;
    QTest::newRow("0-100, 0 of 1 is the stage") << std::vector<int>{} << 1 << 0 << 1 << 0 << 100;
    QTest::newRow("0-100, 2 of 7") << std::vector<int>{} << 1 << 2 << 7 << 29 << 43;
}

void TestWorker::setProgressSubRange()
{
    QFETCH(std::vector<int>, breakpoints);
    QFETCH(int, stage);
    QFETCH(int, item);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, end);

    WorkerProgress progress;
    progress.progressStages = breakpoints;
    for (int i = 0; i < stage; ++i)
        progress.nextProgressStage();
    // Kept to show that narrowing leaves the stage alone. If it changed the stage, each further
    // item would be placed inside the previous item's range.
    const int stageStart = progress.stageStart;
    const int stageEnd = progress.stageEnd;
    progress.setProgressSubRange(item, count);
    QCOMPARE(progress.subRangeStart, start);
    QCOMPARE(progress.subRangeEnd, end);
    QCOMPARE(progress.stageStart, stageStart);
    QCOMPARE(progress.stageEnd, stageEnd);
}

// The expected report is (start + proportion * (end - start)) / 100. Sub-range 8-15 at 0.5 gives
// 11.5, so 0.115; 87-100 at 0.25 gives 90.25, so 0.9025.
void TestWorker::updateProgressReports_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("count");
    QTest::addColumn<float>("proportion");
    QTest::addColumn<float>("report");

    // Breakpoints {30, 60} throughout; item -1 keeps the whole stage.
    QTest::newRow("sub-range 8-15 at half") << 1 << 1 << 4 << 0.5f << 0.115f;
    QTest::newRow("sub-range 8-15 at start") << 1 << 1 << 4 << 0.0f << 0.08f;
    QTest::newRow("sub-range 87-100 at end") << 3 << 2 << 3 << 1.0f << 1.0f;
    QTest::newRow("sub-range 87-100 at quarter") << 3 << 2 << 3 << 0.25f << 0.9025f;
    QTest::newRow("stage 30-60 at third") << 2 << -1 << 0 << (1.0f / 3.0f) << 0.4f;
    QTest::newRow("before any stage is 0-100") << 0 << -1 << 0 << 0.37f << 0.37f;
}

void TestWorker::updateProgressReports()
{
    QFETCH(int, stage);
    QFETCH(int, item);
    QFETCH(int, count);
    QFETCH(float, proportion);
    QFETCH(float, report);

    Worker worker;
    worker.progress.progressStages = {30, 60};
    for (int i = 0; i < stage; ++i)
        worker.progress.nextProgressStage();
    if (item >= 0)
        worker.progress.setProgressSubRange(item, count);

    QSignalSpy spy(&worker, &Worker::updateProgressSignal);
    // One call both sends the report and tells the job whether it may go on; true means it was not
    // cancelled.
    QVERIFY(worker.updateProgress(proportion));
    QCOMPARE(spy.count(), 1);
    // QCOMPARE allows floats a small relative error, which values computed from fractions such as
    // 1/3 need.
    QCOMPARE(spy.at(0).at(0).toFloat(), report);
}

// Cancelling takes both a flag and a mutex. A set flag without a mutex is ignored, and a worker
// with neither can't be cancelled.
void TestWorker::cancelState_data()
{
    QTest::addColumn<bool>("withFlag");
    QTest::addColumn<bool>("withMutex");
    QTest::addColumn<bool>("flagValue");
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("neither") << false << false << false << false;
    QTest::newRow("flag set, no mutex") << true << false << true << false;
    QTest::newRow("mutex only") << false << true << false << false;
    QTest::newRow("both, flag clear") << true << true << false << false;
    QTest::newRow("both, flag set") << true << true << true << true;
}

void TestWorker::cancelState()
{
    QFETCH(bool, withFlag);
    QFETCH(bool, withMutex);
    QFETCH(bool, flagValue);
    QFETCH(bool, cancelled);

    auto flag = withFlag ? std::make_shared<bool>(flagValue) : std::shared_ptr<bool>();
    auto mutex = withMutex ? std::make_shared<QMutex>() : std::shared_ptr<QMutex>();
    Worker worker(flag, mutex);
    QCOMPARE(worker.isCancelled(), cancelled);

    QSignalSpy spy(&worker, &Worker::updateProgressSignal);
    // The final report at 1.0 is refused like the others, and a refused report emits no signal.
    for (float proportion : {0.0f, 0.5f, 1.0f})
        QCOMPARE(worker.updateProgress(proportion), !cancelled);
    QCOMPARE(spy.count(), cancelled ? 0 : 3);
}

// A refused report must not restart the throttle timer, or the next check would wait another 100
// ms; an accepted one must restart it.
void TestWorker::refusedReportKeepsTimer()
{
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    ProbeWorker worker(flag, mutex);
    worker.startProgressTimer();
    QTRY_VERIFY_WITH_TIMEOUT(worker.progressTimerElapsed(), 5000);

    {
        // The flag is a plain bool, so it is written with its mutex held. The inner scope releases
        // the lock before the worker is called: QMutex is not recursive by default, and locking it
        // again on this thread would block forever.
        QMutexLocker lock(mutex.get());
        *flag = true;
    }
    // The reference is the moment the timer was started, so it changes only on a restart, whereas
    // elapsed() grows by itself.
    const qint64 reference = worker.progressTimer.msecsSinceReference();
    QVERIFY(!worker.updateProgress(1.0f));
    QCOMPARE(worker.progressTimer.msecsSinceReference(), reference);
    QVERIFY(worker.progressTimerElapsed());

    {
        QMutexLocker lock(mutex.get());
        *flag = false;
    }
    QVERIFY(worker.updateProgress(1.0f));
    // More than 100 ms passed since the start, so the restart moves the reference forward.
    QVERIFY(worker.progressTimer.msecsSinceReference() > reference);
}

// The use counts show ownership: one reference is held here and one by the worker, so a drop from
// 2 to 1 means the worker let go.
void TestWorker::setCancelStateReplacesAndClears()
{
    Worker worker;
    auto flag = std::make_shared<bool>(true);
    auto mutex = std::make_shared<QMutex>();
    worker.setCancelState(flag, mutex);
    QVERIFY(worker.isCancelled());
    QCOMPARE(flag.use_count(), 2); // shared, not copied

    auto otherFlag = std::make_shared<bool>(false);
    worker.setCancelState(otherFlag, mutex);
    QVERIFY(!worker.isCancelled());
    QCOMPARE(flag.use_count(), 1); // the previous flag was released

    worker.setCancelState({}, {});
    QVERIFY(!worker.isCancelled());
    QCOMPARE(otherFlag.use_count(), 1);
    QCOMPARE(mutex.use_count(), 1);
    // tryLock doesn't wait, so a mutex left locked fails the test instead of hanging it.
    QVERIFY(mutex->tryLock()); // the swap left the mutex unlocked
    mutex->unlock();
}

void TestWorker::cancelFromAnotherThread()
{
    auto flag = std::make_shared<bool>(false);
    auto mutex = std::make_shared<QMutex>();
    QThread thread;
    // Created without a parent, because moveToThread refuses an object that has one. Deletion is
    // left to the connection to finished below.
    auto* worker = new LoopWorker(flag, mutex);
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);

    Relay relay;
    connect(worker, &LoopWorker::startedSignal, &relay, &Relay::startedSignal);
    connect(worker, &LoopWorker::stoppedSignal, &relay, &Relay::stoppedSignal);
    connect(worker, &Worker::updateProgressSignal, &relay, &Relay::reportSignal);
    QSignalSpy started(&relay, &Relay::startedSignal);
    QSignalSpy stopped(&relay, &Relay::stoppedSignal);
    QSignalSpy reports(&relay, &Relay::reportSignal);

    thread.start();
    // Queued, so that run() executes on the worker's thread once its event loop starts. A direct
    // call would run the loop here and block the test.
    QMetaObject::invokeMethod(worker, &LoopWorker::run, Qt::QueuedConnection);
    QVERIFY(started.wait(5000));
    // The job is still running at this point, so the stop that follows comes from the flag set
    // below.
    QVERIFY(stopped.isEmpty());

    {
        QMutexLocker lock(mutex.get());
        *flag = true;
    }
    // wait() only sees signals that arrive after it is called, so one already counted has to be
    // checked for first.
    QVERIFY(stopped.count() == 1 || stopped.wait(5000));
    QCOMPARE(stopped.at(0).at(0).toBool(), true);

    thread.quit();
    QVERIFY(thread.wait(5000));
    QCoreApplication::processEvents();
    // The list may be empty, since the cancel can come before the first report is due at 100 ms.
    // Any report that did arrive maps 0.5 over the default 0-100 and stays 0.5.
    for (const auto& report : std::as_const(reports))
        QCOMPARE(report.at(0).toFloat(), 0.5f);
}

// A report is due only after strictly more than 100 ms. A timer that never started counts as due,
// so a job's first report isn't held back.
void TestWorker::throttleBoundary_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("elapsed");

    QTest::newRow("never started") << qint64(-1) << true;
    QTest::newRow("just reported") << qint64(0) << false;
    QTest::newRow("99 ms") << qint64(99) << false;
    QTest::newRow("exactly 100 ms") << qint64(100) << false;
    QTest::newRow("101 ms") << qint64(101) << true;
    QTest::newRow("long ago") << qint64(60000) << true;
}

void TestWorker::throttleBoundary()
{
    QFETCH(qint64, ms);
    QFETCH(bool, elapsed);

    ProbeWorker worker;
    worker.fakeMs = ms;
    QCOMPARE(worker.progressTimerElapsed(), elapsed);
}

void TestWorker::progressTimerRuns()
{
    ProbeWorker worker;
    QVERIFY(!worker.progressTimer.isValid());
    QVERIFY(worker.progressTimerElapsed());

    worker.startProgressTimer();
    QVERIFY(worker.progressTimer.isValid());
    QTRY_VERIFY_WITH_TIMEOUT(worker.progressTimerElapsed(), 5000);
    QVERIFY(worker.progressTimer.elapsed() > 100);

    const qint64 reference = worker.progressTimer.msecsSinceReference();
    QVERIFY(worker.updateProgress(0.5f));
    // An accepted report restarts the timer, which moves its reference past the one read before
    // the call.
    QVERIFY(worker.progressTimer.msecsSinceReference() > reference);
}

// Connecting a child twice adds two list entries but only one signal connection, so each report is
// relayed once. The child's 0.5 is mapped over the parent's current 20-40 and comes out as 0.3.
void TestWorker::childRelayIsQueuedAndUnique()
{
    ProbeWorker parent;
    Worker child;
    parent.progress.progressStages = {20, 40};
    parent.progress.nextProgressStage();
    parent.progress.nextProgressStage(); // 20-40

    parent.connectChildWorker(true, &child);
    parent.connectChildWorker(true, &child);
    QCOMPARE(parent.childWorkers.size(), 2);
    QCOMPARE(parent.childWorkers.count(&child), 2);

    QSignalSpy spy(&parent, &Worker::updateProgressSignal);
    QVERIFY(child.updateProgress(0.5f));
    QCOMPARE(spy.count(), 0); // queued even on the same thread
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1); // one connection despite two connects
    QCOMPARE(spy.at(0).at(0).toFloat(), 0.3f);

    // A cancelled parent refuses relayed reports as well.
    parent.setCancelState(std::make_shared<bool>(true), std::make_shared<QMutex>());
    // The child still accepts the report because it has no cancel state of its own; the parent's
    // refusal is not passed down to it.
    QVERIFY(child.updateProgress(1.0f));
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
}

void TestWorker::childDisconnectRemovesAllEntries()
{
    ProbeWorker parent;
    Worker child;
    Worker other;
    parent.connectChildWorker(true, &child);
    parent.connectChildWorker(true, &other);
    // The second entry comes after another child's, so one disconnect has to remove entries on
    // both sides of it and keep the one between.
    parent.connectChildWorker(true, &child);

    parent.connectChildWorker(false, &child);
    QCOMPARE(parent.childWorkers, QList<Worker*>{&other});

    QSignalSpy spy(&parent, &Worker::updateProgressSignal);
    // Emitted directly, so only the relay is under test and not the child's own progress mapping.
    emit child.updateProgressSignal(0.5f);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);

    emit other.updateProgressSignal(0.25f);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toFloat(), 0.25f);

    // Connecting again after a disconnect works.
    parent.connectChildWorker(true, &child);
    emit child.updateProgressSignal(0.75f);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 2);
}

// A child listed twice must be gone after one call. The emits below check the connections as well
// as the list, and since the relay is queued, a count of 0 means something only after
// processEvents.
void TestWorker::disconnectChildWorkers()
{
    ProbeWorker parent;
    Worker first;
    Worker second;
    parent.connectChildWorker(true, &first);
    parent.connectChildWorker(true, &first);
    parent.connectChildWorker(true, &second);

    parent.disconnectChildWorkers();
    QVERIFY(parent.childWorkers.isEmpty());

    QSignalSpy spy(&parent, &Worker::updateProgressSignal);
    emit first.updateProgressSignal(0.5f);
    emit second.updateProgressSignal(0.5f);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);
}

void TestWorker::childRelayAcrossThreads()
{
    Worker parent;
    parent.progress.setProgressSubRange(1, 2); // 50-100
    QThread thread;
    auto* child = new Worker;
    child->moveToThread(&thread);
    connect(&thread, &QThread::finished, child, &QObject::deleteLater);
    parent.connectChildWorker(true, child);

    QSignalSpy spy(&parent, &Worker::updateProgressSignal);
    thread.start();
    bool accepted = false;
    // Blocks until the lambda has run on the child's thread, so accepted is set when this returns.
    // The thread must already be running, and the child must live on another thread than this one,
    // or the call would deadlock.
    QMetaObject::invokeMethod(
        child, [child] { return child->updateProgress(1.0f); }, Qt::BlockingQueuedConnection, &accepted);
    QVERIFY(accepted);
    // The relayed report is queued to this thread, so it arrives only while this macro processes
    // events.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    QCOMPARE(spy.at(0).at(0).toFloat(), 1.0f);

    // Done before the thread ends, because the child is deleted then and the parent's list holds
    // plain pointers.
    parent.disconnectChildWorkers();
    thread.quit();
    QVERIFY(thread.wait(5000));
}

void TestWorker::metaTypeRegistered()
{
    // fromName returns an invalid type for a name that was not registered, so this lookup is the
    // actual check of the registration.
    const QMetaType type = QMetaType::fromName("Worker");
    QVERIFY(type.isValid());
    QCOMPARE(type, QMetaType::fromType<Worker>());

    // create() default-constructs a Worker on the heap and returns an untyped pointer. The object
    // must go back through destroy() of the same type, which runs the destructor and frees the
    // memory.
    void* created = type.create();
    QVERIFY(created);
    auto* worker = static_cast<Worker*>(created);
    QVERIFY(!worker->isCancelled());
    QCOMPARE(worker->progress.stageIndex, -1);
    type.destroy(created);
}

// Creates a QCoreApplication, which queued signals and processEvents rely on, without needing a
// display. The moc include below is required because classes with Q_OBJECT are defined in this
// source file.
QTEST_GUILESS_MAIN(TestWorker)
#include "test_worker.moc"
