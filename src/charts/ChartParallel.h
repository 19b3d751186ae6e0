#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

// The parts a large piece of chart work is split into: up to four threads once there are at
// least `least` items, else one.
inline int chartWorkParts(std::size_t items, std::size_t least = 200000)
{
    return items >= least ? std::clamp(int(std::thread::hardware_concurrency()), 1, 4) : 1;
}

// Runs work(part) for each part, the first on this thread and the others on threads of their
// own, and returns once all are done.
template <class Work>
void runChartParts(int parts, Work work)
{
    std::vector<std::thread> threads;
    for (int part = 1; part < parts; ++part)
        threads.emplace_back(work, part);
    work(0);
    for (std::thread& thread : threads)
        thread.join();
}
