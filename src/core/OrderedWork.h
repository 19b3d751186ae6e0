#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

// Buffers the consumer of ordered work hands back for the tasks still to come, so that the work
// reuses the room of a few buffers instead of filling fresh memory for every task.
template <class Buffer>
class SpareBuffers
{
public:
    // A buffer handed back before (its contents as they were given), or a new empty one.
    Buffer take()
    {
        const std::lock_guard lock(m_mutex);
        if (m_spare.empty())
            return Buffer();
        Buffer buffer = std::move(m_spare.back());
        m_spare.pop_back();
        return buffer;
    }
    void give(Buffer&& buffer)
    {
        const std::lock_guard lock(m_mutex);
        m_spare.push_back(std::move(buffer));
    }

private:
    std::mutex m_mutex;
    std::vector<Buffer> m_spare;
};

// Tasks done side by side whose results are taken in order: produce(k) runs for k in
// [0, count) on up to `threads` threads of their own, and consume(k, result, failure) runs on
// the calling thread for k = 0, 1, 2, ... as each result is ready. Producers run at most
// `ahead` tasks past the one consumed next, which bounds the results waiting.
//
// consume gets the produced value, or the exception that produce threw (value empty), or
// neither when no thread had taken task k by the time it was due: consume then does the task
// itself (it may know more by then than a producer would have). consume returns false to stop:
// no task is started after that, and runOrdered returns once the producers ended. poll() runs
// on the calling thread about every 10 ms while it waits; false stops the same way. An
// exception from consume or poll is thrown again after the producers ended.
template <class Result, class Produce, class Consume, class Poll>
void runOrdered(int count, int threads, int ahead, const Produce& produce, const Consume& consume, const Poll& poll)
{
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr failure;
        bool done = false;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Outcome> outcomes(std::size_t(count > 0 ? count : 0));
    int nextTask = 0; // the next task to start
    int consumed = 0; // tasks consumed so far
    bool stop = false;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stop || nextTask >= count || nextTask < consumed + ahead; });
            if (stop || nextTask >= count)
                return;
            const int k = nextTask++;
            lock.unlock();
            std::optional<Result> value;
            std::exception_ptr failure;
            try {
                value.emplace(produce(k));
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            Outcome& slot = outcomes[std::size_t(k)];
            slot.value = std::move(value);
            slot.failure = failure;
            slot.done = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> producers;
    for (int t = 0; t < threads && t < count; ++t) {
        try {
            producers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer producers: consume does what none took
        }
    }
    const auto finish = [&] {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        for (std::thread& producer : producers)
            producer.join();
    };

    try {
        for (int k = 0; k < count; ++k) {
            std::unique_lock lock(mutex);
            Outcome& slot = outcomes[std::size_t(k)];
            bool stopped = false;
            auto lastPoll = std::chrono::steady_clock::now();
            while (!slot.done && nextTask > k) {
                changed.wait_until(lock, lastPoll + std::chrono::milliseconds(10));
                if (slot.done || std::chrono::steady_clock::now() < lastPoll + std::chrono::milliseconds(10))
                    continue;
                lock.unlock();
                stopped = !poll();
                lock.lock();
                if (stopped)
                    break;
                lastPoll = std::chrono::steady_clock::now();
            }
            if (stopped)
                break;
            if (!slot.done)
                nextTask = k + 1; // consume does it
            std::optional<Result> value = std::move(slot.value);
            const std::exception_ptr failure = slot.failure;
            slot = Outcome();
            consumed = k + 1;
            changed.notify_all();
            lock.unlock();
            if (!consume(k, value, failure))
                break;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}
