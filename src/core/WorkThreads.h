#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Threads for large pieces of work (a load, a sort, a save) that split into independent parts.

// Never more threads than this for one job: past it the memory system, not the processors,
// bounds the work the jobs here do, and every thread adds its buffers.
inline constexpr int kMaxWorkThreads = 16;

// The processors this thread may run on: its affinity set, which taskset, a cpuset or a
// container narrows, not the machine's processor count. At least 1. Asked anew on every call:
// the set can change while the program runs.
int availableProcessors();

// What else runs while a job does. A job the interface thread waits for, or one beside an idle
// interface thread, may take every processor; one beside the interface thread's own work (a
// load while the window that shows it is built) leaves it a processor.
enum class SharedWith { Nobody, InterfaceThread };

// The processors of `processors` a job may use: all of them, but one fewer beside the
// interface thread when that still leaves three.
int processorsForWork(int processors, SharedWith sharedWith);

// The threads for a job of `items` items when each thread should have at least
// `leastPerThread` of them: the processors the job may use, at most kMaxWorkThreads, at least 1.
int workThreadCount(std::size_t items, std::size_t leastPerThread, SharedWith sharedWith = SharedWith::Nobody);

// Part `part` of `parts` near-equal consecutive slices of [0, n).
struct Slice {
    std::size_t begin;
    std::size_t end;
};
inline Slice sliceOf(std::size_t n, int parts, int part)
{
    const auto p = std::size_t(std::max(parts, 1));
    return {n * std::size_t(part) / p, n * std::size_t(part + 1) / p};
}

// Runs work(part) for every part in [0, parts): part 0 on this thread, the others on threads
// of their own, and returns once all have ended. A part whose thread cannot be started runs on
// this thread. The first exception a part throws is thrown again here, after every part ended.
template <class Work>
void runParts(int parts, const Work& work)
{
    if (parts <= 1) {
        work(0);
        return;
    }
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto guarded = [&](int part) {
        try {
            work(part);
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<int> here{0};
    threads.reserve(std::size_t(parts - 1));
    for (int part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(guarded, part);
        } catch (const std::system_error&) {
            here.push_back(part);
        }
    }
    for (const int part : here)
        guarded(part);
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

// Runs work(chunk) once for every chunk in [0, chunks) on up to `threads` threads, this one
// among them, each taking the next chunk as it ends one: a thread that other work on the
// machine slows holds the job up by one chunk at most, where equal parts wait for the slowest.
// Failures come back as from runParts.
template <class Work>
void runChunks(int threads, int chunks, const Work& work)
{
    std::atomic<int> next{0};
    runParts(std::min(threads, chunks), [&](int) {
        for (int chunk = next++; chunk < chunks; chunk = next++)
            work(chunk);
    });
}

// Runs work(task, thread) for every task in [0, tasks) on up to `threads` threads of their own,
// each taking the next task that no thread has taken (thread: its number, below threads), while
// this thread calls watch() about every 10 ms until all have ended. Once watch returns false no
// task starts any more (the running ones end as work decides) and watch is not called again.
// Without threads (0), or when none can be started, this thread does the tasks in order as
// thread 0 and calls watch between them. The first exception a task or watch throws stops the
// tasks and is thrown again here once all have ended.
template <class Work, class Watch>
void runTasksWatched(int tasks, int threads, const Work& work, const Watch& watch)
{
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    const auto fail = [&] {
        const std::lock_guard lock(mutex);
        if (!failure)
            failure = std::current_exception();
        stop = true;
    };
    const auto take = [&](int thread) {
        while (!stop.load()) {
            const int task = next.fetch_add(1);
            if (task >= tasks)
                return;
            try {
                work(task, thread);
            } catch (...) {
                fail();
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(std::max(threads, 0)));
    for (int thread = 0; thread < threads && thread < tasks; ++thread) {
        try {
            const std::lock_guard lock(mutex);
            pool.emplace_back([&, thread] {
                take(thread);
                const std::lock_guard done(mutex);
                --running;
                ended.notify_all();
            });
            ++running;
        } catch (const std::system_error&) {
            break;
        }
    }
    if (pool.empty()) {
        for (int task = 0; task < tasks && !stop.load(); ++task) {
            try {
                work(task, 0);
            } catch (...) {
                fail();
                break;
            }
            bool more = false;
            try {
                more = watch();
            } catch (...) {
                fail();
            }
            if (!more)
                break;
        }
    } else {
        bool watching = true;
        std::unique_lock lock(mutex);
        while (!ended.wait_for(lock, std::chrono::milliseconds(10), [&] { return running == 0; })) {
            if (!watching)
                continue;
            lock.unlock();
            try {
                watching = watch();
            } catch (...) {
                fail();
                watching = false;
            }
            if (!watching)
                stop = true;
            lock.lock();
        }
    }
    for (std::thread& thread : pool)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}
