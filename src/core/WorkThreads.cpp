/*
 * Works out how many threads a job gets: the processors open to this thread are counted, one may
 * be held back for the interface thread, and the result caps what the item count justifies.
 */
#include "core/WorkThreads.h"

#include <cerrno>

#if defined(__linux__)
#include <sched.h>
#endif

int availableProcessors()
{
#if defined(__linux__)
    // The set is sized for the machine: a fixed cpu_set_t holds 1024 processors only.
    for (int size = 1024; size <= (1 << 16); size *= 4) {
        cpu_set_t* set = CPU_ALLOC(size);
        if (!set)
            break;
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        CPU_ZERO_S(bytes, set);
        const bool ok = sched_getaffinity(0, bytes, set) == 0;
        const int count = ok ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (ok)
            return std::max(count, 1);
        // EINVAL means the set was too small for the kernel's mask, so a set four times larger is
        // tried; another error falls through to the count below.
        if (errno != EINVAL)
            break;
    }
#endif
    return std::max(1, int(std::thread::hardware_concurrency()));
}

int processorsForWork(int processors, SharedWith sharedWith)
{
    constexpr int LeastLeft = 3;
    processors = std::max(processors, 1);
    if (sharedWith == SharedWith::InterfaceThread && processors > LeastLeft)
        return processors - 1;
    return processors;
}

int workThreadCount(std::size_t items, std::size_t leastPerThread, SharedWith sharedWith)
{
    // 10 items at 4 each give 2; fewer than 4 items give 0, which the clamp raises to 1.
    const std::size_t byItems = items / std::max<std::size_t>(leastPerThread, 1);
    const auto most = std::size_t(std::min(processorsForWork(availableProcessors(), sharedWith), kMaxWorkThreads));
    return int(std::clamp<std::size_t>(byItems, 1, most));
}
