// Threads for large jobs: their number follows the processors this thread may run on, parts
// run once each, and results done side by side are taken in order.
#include "support/ProcessorLimit.h"

#include "core/OrderedWork.h"
#include "core/WorkThreads.h"

#include <QtTest>

#include <atomic>
#include <mutex>
#include <stdexcept>

class TestWorkThreads : public QObject
{
    Q_OBJECT

private slots:
    void processorsFollowTheAffinitySet();
    void threadCountBounds_data();
    void threadCountBounds();
    void workBesideTheInterfaceLeavesItAProcessor_data();
    void workBesideTheInterfaceLeavesItAProcessor();
    void partsRunOnceAndFailuresComeBack();
    void chunksRunOnceAndFailuresComeBack();
    void watchedTasksRunOnceWhileWatched_data();
    void watchedTasksRunOnceWhileWatched();
    void watchedTasksStopWhenTheWatchSaysSo();
    void orderedResultsTakenInOrder_data();
    void orderedResultsTakenInOrder();
    void orderedStopsEarly();
    void orderedHandsOverFailures();
};

void TestWorkThreads::processorsFollowTheAffinitySet()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    QCOMPARE(sched_getaffinity(0, sizeof set, &set), 0);
    QCOMPARE(availableProcessors(), CPU_COUNT(&set));
    {
        const ProcessorLimit one(1);
        QCOMPARE(availableProcessors(), 1);
        QCOMPARE(workThreadCount(std::size_t(1) << 30, 1), 1);
    }
    if (CPU_COUNT(&set) >= 2) {
        const ProcessorLimit two(2);
        QCOMPARE(availableProcessors(), 2);
        QCOMPARE(workThreadCount(std::size_t(1) << 30, 1), 2);
    }
    QCOMPARE(availableProcessors(), CPU_COUNT(&set));
}

void TestWorkThreads::threadCountBounds_data()
{
    QTest::addColumn<qulonglong>("items");
    QTest::addColumn<qulonglong>("least");
    QTest::addColumn<int>("most");

    QTest::newRow("no items") << 0ULL << 100ULL << 1;
    QTest::newRow("fewer than one thread's share") << 99ULL << 100ULL << 1;
    QTest::newRow("two shares") << 200ULL << 100ULL << 2;
    QTest::newRow("no least share") << 1000000ULL << 0ULL << kMaxWorkThreads;
    QTest::newRow("many shares") << (1ULL << 40) << 1ULL << kMaxWorkThreads;
}

// Never more threads than the items allow, the processors allow, or the cap; never none.
void TestWorkThreads::threadCountBounds()
{
    QFETCH(qulonglong, items);
    QFETCH(qulonglong, least);
    QFETCH(int, most);
    const int threads = workThreadCount(std::size_t(items), std::size_t(least));
    QVERIFY(threads >= 1);
    QVERIFY(threads <= most);
    QVERIFY(threads <= availableProcessors());
}

void TestWorkThreads::workBesideTheInterfaceLeavesItAProcessor_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("alone");
    QTest::addColumn<int>("beside");
    QTest::newRow("none reported") << 0 << 1 << 1;
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("two") << 2 << 2 << 2;
    QTest::newRow("three") << 3 << 3 << 3;
    QTest::newRow("four") << 4 << 4 << 3;
    QTest::newRow("eight") << 8 << 8 << 7;
}

// A job beside the interface thread gives up a processor only where three remain for it.
void TestWorkThreads::workBesideTheInterfaceLeavesItAProcessor()
{
    QFETCH(int, processors);
    QFETCH(int, alone);
    QFETCH(int, beside);
    QCOMPARE(processorsForWork(processors, SharedWith::Nobody), alone);
    QCOMPARE(processorsForWork(processors, SharedWith::InterfaceThread), beside);
    cpu_set_t set;
    CPU_ZERO(&set);
    QCOMPARE(sched_getaffinity(0, sizeof set, &set), 0);
    if (processors >= 1 && CPU_COUNT(&set) >= processors) {
        const ProcessorLimit limit(processors);
        QCOMPARE(workThreadCount(std::size_t(1) << 30, 1, SharedWith::InterfaceThread), beside);
        QCOMPARE(workThreadCount(std::size_t(1) << 30, 1), alone);
    }
}

void TestWorkThreads::partsRunOnceAndFailuresComeBack()
{
    for (const int parts : {1, 2, 5, 40}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
        runParts(parts, [&](int part) { ++runs[std::size_t(part)]; });
        for (const auto& count : runs)
            QCOMPARE(count.load(), 1);
    }
    // A failing part does not stop the others; its exception comes back once all have ended.
    std::atomic<int> ended{0};
    bool thrown = false;
    try {
        runParts(4, [&](int part) {
            ++ended;
            if (part == 2)
                throw std::runtime_error("part 2");
        });
    } catch (const std::runtime_error& error) {
        thrown = QByteArray(error.what()) == "part 2";
    }
    QVERIFY(thrown);
    QCOMPARE(ended.load(), 4);
    // Slices cover [0, n) in order without gaps.
    for (const std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(7), std::size_t(1000)})
        for (const int parts : {1, 3, 8}) {
            std::size_t next = 0;
            for (int part = 0; part < parts; ++part) {
                const Slice slice = sliceOf(n, parts, part);
                QCOMPARE(slice.begin, next);
                next = slice.end;
            }
            QCOMPARE(next, n);
        }
}

// Each chunk runs once whatever the threads (more than the chunks, or none to share); a chunk
// that fails leaves the others to run and its exception comes back.
void TestWorkThreads::chunksRunOnceAndFailuresComeBack()
{
    for (const int threads : {1, 3, 16})
        for (const int chunks : {0, 1, 2, 50}) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(chunks));
            runChunks(threads, chunks, [&](int chunk) { ++runs[std::size_t(chunk)]; });
            for (const auto& count : runs)
                QCOMPARE(count.load(), 1);
        }
    std::atomic<int> ended{0};
    bool thrown = false;
    try {
        runChunks(3, 20, [&](int chunk) {
            ++ended;
            if (chunk == 7)
                throw std::runtime_error("chunk 7");
        });
    } catch (const std::runtime_error& error) {
        thrown = QByteArray(error.what()) == "chunk 7";
    }
    QVERIFY(thrown);
    QCOMPARE(ended.load(), 20);
}

void TestWorkThreads::watchedTasksRunOnceWhileWatched_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("none: this thread does them") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("more threads than tasks") << 64;
}

// Every task runs once, on a thread numbered below the threads asked for (0 without threads),
// and the watch is called while they run; a task's exception comes back once all have ended.
void TestWorkThreads::watchedTasksRunOnceWhileWatched()
{
    QFETCH(int, threads);
    const int tasks = 40;
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(tasks));
    std::atomic<bool> strayThread{false};
    std::atomic<int> watches{0};
    runTasksWatched(
        tasks, threads,
        [&](int task, int thread) {
            ++runs[std::size_t(task)];
            if (thread < 0 || thread >= std::max(threads, 1))
                strayThread = true;
            // With threads, the first task waits to be watched (a few seconds at most).
            for (int waited = 0; threads > 0 && task == 0 && watches.load() == 0 && waited < 5000; ++waited)
                QThread::msleep(1);
        },
        [&] {
            ++watches;
            return true;
        });
    for (const auto& count : runs)
        QCOMPARE(count.load(), 1);
    QVERIFY(!strayThread);
    QVERIFY(watches.load() >= 1);

    std::atomic<int> ended{0};
    bool thrown = false;
    try {
        runTasksWatched(
            tasks, threads,
            [&](int task, int) {
                ++ended;
                if (task == 3)
                    throw std::runtime_error("task 3");
            },
            [] { return true; });
    } catch (const std::runtime_error& error) {
        thrown = QByteArray(error.what()) == "task 3";
    }
    QVERIFY(thrown);
    QVERIFY(ended.load() >= 4);
}

// Once the watch answers false no task starts: those running end, and nothing after them.
void TestWorkThreads::watchedTasksStopWhenTheWatchSaysSo()
{
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
    int watches = 0;
    runTasksWatched(
        100, 2,
        [&](int, int) {
            ++started;
            while (!release.load())
                QThread::msleep(1);
        },
        [&] {
            ++watches;
            release = true;
            return false;
        });
    QVERIFY(started.load() <= 2);
    QCOMPARE(watches, 1);
}

void TestWorkThreads::orderedResultsTakenInOrder_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("ahead");
    QTest::newRow("no producer: all done by the consumer") << 0 << 1;
    QTest::newRow("one producer") << 1 << 2;
    QTest::newRow("four producers, two ahead") << 4 << 2;
    QTest::newRow("eight producers, far ahead") << 8 << 64;
}

// Results are consumed in task order whatever order they are done in; no producer runs more
// than `ahead` tasks past the next one consumed; what no producer took, the consumer does.
void TestWorkThreads::orderedResultsTakenInOrder()
{
    QFETCH(int, threads);
    QFETCH(int, ahead);
    const int count = 200;
    std::atomic<int> consumedUpTo{0};
    std::atomic<bool> tooFarAhead{false};
    std::vector<int> order;
    int doneHere = 0;
    const auto produce = [&](int k) {
        // The task being consumed counts as taken, and so may the next, just before its
        // consume starts.
        if (k > consumedUpTo.load() + ahead + 1)
            tooFarAhead = true;
        // Later tasks finish first now and then.
        if (k % 7 == 0)
            QThread::usleep(200);
        return k * 3;
    };
    runOrdered<int>(
        count, threads, ahead, produce,
        [&](int k, std::optional<int>& result, std::exception_ptr failure) {
            consumedUpTo = k;
            if (failure)
                return false;
            if (!result) {
                ++doneHere;
                result = produce(k);
            }
            order.push_back(*result / 3);
            return true;
        },
        [] { return true; });
    QCOMPARE(int(order.size()), count);
    for (int k = 0; k < count; ++k)
        QCOMPARE(order[std::size_t(k)], k);
    QVERIFY(!tooFarAhead);
    if (threads == 0)
        QCOMPARE(doneHere, count);
}

// A consumer that says stop, or a poll that does, ends the run: no task starts afterwards.
void TestWorkThreads::orderedStopsEarly()
{
    std::atomic<int> started{0};
    int consumed = 0;
    runOrdered<int>(
        1000, 4, 4,
        [&](int k) {
            ++started;
            return k;
        },
        [&](int, std::optional<int>&, std::exception_ptr) { return ++consumed < 10; }, [] { return true; });
    QCOMPARE(consumed, 10);
    QVERIFY(started.load() <= 10 + 4);

    // The consumer waits for a task a producer holds: its poll stops the run.
    std::atomic<bool> producing{false};
    std::atomic<bool> release{false};
    int polls = 0;
    consumed = 0;
    runOrdered<int>(
        10, 1, 1,
        [&](int k) {
            producing = true;
            while (!release.load())
                QThread::msleep(1);
            return k;
        },
        [&](int, std::optional<int>& result, std::exception_ptr) {
            // A task no producer took yet is skipped here once one runs.
            for (int waited = 0; !result && !producing.load() && waited < 5000; ++waited)
                QThread::msleep(1);
            ++consumed;
            return true;
        },
        [&] {
            ++polls;
            release = true;
            return false;
        });
    QVERIFY(polls >= 1);
    QVERIFY(consumed <= 1);
}

// A producer's exception reaches the consumer of its task, which decides; one the consumer
// throws ends the run and comes back to the caller.
void TestWorkThreads::orderedHandsOverFailures()
{
    std::vector<int> failed;
    bool valueBeside = false;
    runOrdered<int>(
        20, 3, 4,
        [](int k) {
            if (k % 5 == 1)
                throw std::runtime_error("odd one");
            return k;
        },
        [&](int k, std::optional<int>& result, std::exception_ptr failure) {
            if (failure) {
                valueBeside = valueBeside || result.has_value();
                failed.push_back(k);
            } else if (!result && k % 5 == 1) {
                failed.push_back(k); // no producer took it: it fails here
            }
            return true;
        },
        [] { return true; });
    QCOMPARE(failed, (std::vector<int>{1, 6, 11, 16}));
    QVERIFY(!valueBeside);

    bool thrown = false;
    try {
        runOrdered<int>(
            20, 3, 4, [](int k) { return k; },
            [](int k, std::optional<int>&, std::exception_ptr) -> bool {
                if (k == 3)
                    throw std::runtime_error("consumer");
                return true;
            },
            [] { return true; });
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QVERIFY(thrown);
}

QTEST_GUILESS_MAIN(TestWorkThreads)
#include "test_workthreads.moc"
