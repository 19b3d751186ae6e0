#pragma once

#include <sched.h>

// Narrows the calling thread to the first `count` processors it may use, as taskset narrows a
// process, and gives the set back on destruction.
class ProcessorLimit
{
public:
    explicit ProcessorLimit(int count)
    {
        sched_getaffinity(0, sizeof m_saved, &m_saved);
        cpu_set_t limited;
        CPU_ZERO(&limited);
        for (int cpu = 0, kept = 0; cpu < CPU_SETSIZE && kept < count; ++cpu) {
            if (CPU_ISSET(cpu, &m_saved)) {
                CPU_SET(cpu, &limited);
                ++kept;
            }
        }
        sched_setaffinity(0, sizeof limited, &limited);
    }
    ~ProcessorLimit() { sched_setaffinity(0, sizeof m_saved, &m_saved); }
    ProcessorLimit(const ProcessorLimit&) = delete;
    ProcessorLimit& operator=(const ProcessorLimit&) = delete;

private:
    cpu_set_t m_saved;
};
