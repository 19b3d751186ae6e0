#pragma once

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstddef>
#include <latch>
#include <thread>
#include <vector>

// The parts a large piece of chart work is split into: up to four threads once there are at
// least `least` items, else one. No more than the cores the process may run on (its affinity,
// which the shared pool is sized by too): more parts than cores only take turns.
inline int chartWorkParts(std::size_t items, std::size_t least = 200000)
{
    return items >= least ? std::clamp(QThread::idealThreadCount(), 1, 4) : 1;
}

// Runs work(part) for each part, the first on this thread and the others on threads of the
// shared pool, and returns once all are done. The pool keeps its threads between calls: a
// thread started for each call costs more than a zoom step's work on some systems. A part no
// pool thread is free for at once runs on this thread, so a call never waits for the pool.
template <class Work>
void runChartParts(int parts, Work work)
{
    if (parts <= 1) {
        work(0);
        return;
    }
    std::latch done(parts - 1);
    QThreadPool* const pool = QThreadPool::globalInstance();
    std::vector<int> here;
    for (int part = 1; part < parts; ++part)
        if (!pool->tryStart([&work, &done, part] {
                work(part);
                done.count_down();
            }))
            here.push_back(part);
    work(0);
    for (const int part : here) {
        work(part);
        done.count_down();
    }
    done.wait();
}
