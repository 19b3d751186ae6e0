#pragma once

#include <cstdio>

// One figure of the driver's own clock on stdout, as "name value" on a line of its own:
// bench/run.sh adds each to the op's result line (the median of its runs).
inline void printFigure(const char* name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}
