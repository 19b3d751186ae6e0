#pragma once

#include <cstddef>
#include <vector>

// The tick values of one axis: ascending values and their step; invalid means no ticks.
struct TickSet
{
    std::vector<double> values;
    double step = 0;
    bool valid = false;
};

// The tick choice an axis keeps between paints, so that panning and zooming move the ticks
// instead of choosing new ones.
struct TickCache
{
    bool valid = false;
    double step = 0;
    double start = 0;
    int count = 0;
    bool anchorZero = false;
};

// 1e-9 x max(1, |a|, |b|): the tolerance of degenerate ranges, tick overhang and zero snapping.
double relativeTolerance(double a, double b);
// Multiples 1 to 10 of eight decades at and below the target step, ascending.
std::vector<double> niceStepCandidates(double targetStep);
// The best of 4 to 7 ticks at a nice step inside [lo, hi]; with anchorZero one tick is 0.
TickSet computeNiceTicks(double lo, double hi, bool anchorZero);
TickSet makeTicks(double lo, double hi, double start, double step, int count);
// computeNiceTicks, reusing the cached step and count while they still fit the range.
// Shifting the cached start takes constant time, whatever the distance.
TickSet computeStableTicks(double lo, double hi, TickCache& cache, bool anchorZero);
// Whether [lo, hi] contains zero within the relative tolerance (both ends finite).
bool rangeIncludesZero(double lo, double hi);

// Clips the polyline (xs[i], ys[i]) for i in [begin, end) of a series of n points to the X
// range [xMin, xMax]. Outputs float points and, when flags is given, whether each is a data
// point (true) or a point cut at the range edge. Pairs outside [begin, end) are taken to lie
// outside the range: a caller passes the visible indices widened by one on each side. The clip
// stops once it has limit points (for callers that only ask whether there are that many).
void clipSeriesToXRange(const float* xs, const float* ys, int n, int begin, int end, double xMin, double xMax,
                        std::vector<float>& outX, std::vector<float>& outY, std::vector<bool>* flags,
                        std::size_t limit = std::size_t(-1));
inline void clipSeriesToXRange(const std::vector<float>& xs, const std::vector<float>& ys, double xMin,
                               double xMax, std::vector<float>& outX, std::vector<float>& outY,
                               std::vector<bool>* flags)
{
    if (xs.size() != ys.size()) {
        outX.clear();
        outY.clear();
        if (flags)
            flags->clear();
        return;
    }
    const int n = int(xs.size());
    clipSeriesToXRange(xs.data(), ys.data(), n, 0, n, xMin, xMax, outX, outY, flags);
}

// Counts per pixel column: chunks of valuesPerColumn values, each binned into binCount rows
// over [lo, hi]; a chunk without a value in range gives an empty list. maxCount gets the
// largest count (unless the result is empty for bad arguments).
std::vector<std::vector<int>> binColumnDensity(const float* values, int count, int valuesPerColumn, int binCount,
                                               double lo, double hi, int& maxCount);
