/*
 * Chooses round axis ticks, cuts a series to an X range and counts values into density columns.
 * For ticks, computeStableTicks first tries to move the cached set by whole steps into the new
 * range; failing that, computeNiceTicks searches the round steps of niceStepCandidates for the
 * best scoring set. Both build the final values with makeTicks. The caller's TickCache is the only
 * state carried from one call to the next. Limits in the tick code are compared with a tolerance
 * that grows with the values, because decimal steps are rarely exact in binary. Clipping and
 * binning do not depend on the ticks.
 */
#include "charts/ChartScales.h"

#include "charts/ChartParallel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double roundHalfAway(double v)
{
    return std::round(v);
}

bool isFiniteValue(double v)
{
    return std::isfinite(v);
}

// lo and hi ordered, and widened by 0.5 each way when the span is not above the tolerance.
void normalizeRange(double& lo, double& hi, double& span, double& tol)
{
    if (lo > hi)
        std::swap(lo, hi);
    span = hi - lo;
    tol = relativeTolerance(lo, hi);
    // Equal ends would leave no room for ticks: 5 and 5 become 4.5 to 5.5. Span and tolerance are
    // then taken again from the moved ends.
    if (!isFiniteValue(span) || span <= tol) {
        lo -= 0.5;
        hi += 0.5;
        span = hi - lo;
        tol = relativeTolerance(lo, hi);
    }
}

// The start -k x step (k in 0 .. n-1) inside [minStart, maxStart] nearest to centre.
bool anchoredStart(double step, int n, double minStart, double maxStart, double centre, double& start)
{
    bool found = false;
    double bestDistance = 0;
    // A start of -k x step makes zero the tick number k: step 10 with k = 2 gives -20, -10, 0 and
    // so on. Equal distances keep the smaller k.
    for (int k = 0; k < n; ++k) {
        const double s = -double(k) * step;
        if (s < minStart || s > maxStart)
            continue;
        const double d = std::abs(s - centre);
        if (!found || d < bestDistance) {
            found = true;
            bestDistance = d;
            start = s;
        }
    }
    return found;
}

} // namespace

// The floor of 1.0 keeps the tolerance from vanishing near zero: it is 1e-9 for values within 1 of
// zero and 1e-3 for values around a million.
double relativeTolerance(double a, double b)
{
    return 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

// Returns the round steps not above s, ascending and without repeats, or nothing when s is not
// positive and finite. For s = 23 the largest are 20 and 10.
std::vector<double> niceStepCandidates(double s)
{
    std::vector<double> out;
    if (!isFiniteValue(s) || s <= 0)
        return out;
    static const double multipliers[] = {10, 8, 7.5, 6, 5, 4, 3, 2.5, 2, 1};
    const int e = int(std::floor(std::log10(s)));
    for (int d = e; d >= e - 7; --d) {
        const double p = std::pow(10.0, d);
        if (!isFiniteValue(p) || p <= 0)
            continue;
        for (double m : multipliers) {
            const double c = m * p;
            // The factor just above 1 lets s itself through when the product m * p comes out a
            // rounding error too large.
            if (isFiniteValue(c) && c > 0 && c <= s * 1.000000000001 && c >= s * 1e-6)
                out.push_back(c);
        }
    }
    std::sort(out.begin(), out.end());
    std::vector<double> unique;
    for (double c : out) {
        // Neighbouring decades yield the same step twice, such as 1 x 10 and 10 x 1. After the
        // sort such twins are adjacent, so comparing with the last kept one is enough.
        if (!unique.empty() && std::abs(c - unique.back()) <= 1e-9 * std::max(std::abs(c), std::abs(unique.back())))
            continue;
        unique.push_back(c);
    }
    return unique;
}

TickSet makeTicks(double lo, double hi, double start, double step, int count)
{
    TickSet set;
    if (!isFiniteValue(start) || !isFiniteValue(step) || step <= 0 || count < 2)
        return set;
    const double tol = relativeTolerance(lo, hi);
    set.values.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // Each tick is worked out from the start, so errors do not add up along the axis. It then
        // goes to the nearest multiple of step, which also moves a start that is not one: start 7
        // with step 5 gives 5, 10, 15.
        double v = start + double(i) * step;
        if (isFiniteValue(v))
            v = roundHalfAway(v / step) * step;
        // Turns rounding residue and negative zero into a plain 0.
        if (std::abs(v) <= tol)
            v = 0;
        set.values.push_back(v);
    }
    set.step = step;
    set.valid = true;
    return set;
}

// Tries 4 to 7 ticks with every candidate step and keeps the lowest score. The sets it accepts lie
// inside the range, within the tolerance, and do not extend the axis.
TickSet computeNiceTicks(double lo, double hi, bool anchorZero)
{
    if (!isFiniteValue(lo) || !isFiniteValue(hi))
        return TickSet();
    double span = 0, tol = 0;
    normalizeRange(lo, hi, span, tol);

    bool have = false;
    double bestScore = 0, bestStep = 0, bestStart = 0;
    int bestN = 0;
    for (int n = 4; n <= 7; ++n) {
        const double raw = span / double(n - 1);
        std::vector<double> candidates = niceStepCandidates(raw);
        if (candidates.empty())
            candidates.push_back(std::max(raw, 1.0));
        for (double s : candidates) {
            const double total = double(n - 1) * s;
            if (!isFiniteValue(total) || total <= 0 || total > span + tol)
                continue;
            // The starts between these two limits keep both the first and the last tick inside the
            // range.
            const double minStart = lo - tol;
            const double maxStart = hi - total + tol;
            if (lo > maxStart)
                continue;
            const double centre = (lo + hi - total) / 2;
            double start = 0;
            if (!anchorZero) {
                // Takes the multiple of s nearest to the centred position, moves it inwards if it
                // is outside the limits, and drops the candidate if no multiple lies between them.
                start = roundHalfAway(centre / s) * s;
                if (start < minStart)
                    start = std::ceil(minStart / s) * s;
                if (start > maxStart)
                    start = std::floor(maxStart / s) * s;
                if (!(minStart <= start && start <= maxStart))
                    continue;
            } else if (!anchoredStart(s, n, minStart, maxStart, centre, start)) {
                continue;
            }
            const double leftGap = std::max(0.0, start - lo);
            const double rightGap = std::max(0.0, hi - (start + total));
            const double leftover = std::max(0.0, span - total);
            const double norm = std::max(1.0, span);
            // Uncovered range weighs most, uneven gaps a quarter of that, and each tick away from
            // five costs 0.03. For 0 to 10, five ticks at 2.5 score 0 and beat six ticks at 2,
            // which score 0.03.
            const double score = 0.25 * std::abs(leftGap - rightGap) / norm + leftover / norm + 0.03 * std::abs(n - 5);
            bool better = !have || score < bestScore - 1e-12;
            // Scores this close count as equal; then the count nearer to five wins, and after that
            // the larger step.
            if (have && std::abs(score - bestScore) <= 1e-12) {
                const int dn = std::abs(n - 5), bn = std::abs(bestN - 5);
                better = dn < bn || (dn == bn && s > bestStep);
            }
            if (better) {
                have = true;
                bestScore = score;
                bestStep = s;
                bestStart = start;
                bestN = n;
            }
        }
    }
    if (have)
        return makeTicks(lo, hi, bestStart, bestStep, bestN);

    // Fallback: five ticks at a step of at least 1.
    const double step = std::max(1.0, span / 4);
    const double total = 4 * step;
    double start = 0;
    if (!anchorZero) {
        start = lo + total > hi ? hi - total : lo;
    } else {
        const double centre = (lo + hi - total) / 2;
        if (!anchoredStart(step, 5, lo - tol, hi - total + tol, centre, start)) {
            // No start puts zero on one of the five ticks inside the range, so the ticks only go
            // on multiples of step, moved up to lo and then back below hi by whole steps.
            start = roundHalfAway(centre / step) * step;
            if (start < lo - tol)
                start += std::ceil((lo - tol - start) / step) * step;
            if (start > hi - total + tol)
                start -= std::ceil((start - (hi - total + tol)) / step) * step;
        }
    }
    return makeTicks(lo, hi, start, step, 5);
}

// While the range moves without much change in length, step and count stay as they were and only
// the start shifts. The caller must keep one cache per axis, since it describes the last ticks
// handed out.
TickSet computeStableTicks(double lo, double hi, TickCache& cache, bool anchorZero)
{
    if (!isFiniteValue(lo) || !isFiniteValue(hi))
        return TickSet();
    double span = 0, tol = 0;
    normalizeRange(lo, hi, span, tol);

    bool reuse = cache.valid && isFiniteValue(cache.step) && cache.step > 0 && isFiniteValue(cache.start) && cache.count >= 4 &&
                 cache.count <= 7 && cache.anchorZero == anchorZero;
    double total = 0;
    if (reuse) {
        total = double(cache.count - 1) * cache.step;
        // The old ticks must fit and leave at most one step uncovered: 5 ticks at step 10 cover 40
        // and are kept for spans from 40 to 50.
        reuse = isFiniteValue(total) && total > 0 && total <= span + tol && span - total <= cache.step + tol;
    }
    if (reuse) {
        // Move the start by whole steps in one go: the first grid start not below lo - tol,
        // then back down while the last tick stands beyond hi + tol.
        const double step = cache.step;
        double start = cache.start;
        const double k = std::ceil((lo - tol - start) / step);
        if (isFiniteValue(k))
            start += k * step;
        if (isFiniteValue(start) && start + total > hi + tol) {
            const double j = std::ceil((start + total - hi - tol) / step);
            if (isFiniteValue(j))
                start -= j * step;
        }
        // When adding a step no longer changes the start, the step is below the precision of a
        // double there and the ticks would coincide.
        if (!isFiniteValue(start) || start + step == start) {
            reuse = false;
        } else {
            cache.start = start;
            // A fitting span does not ensure a fitting position: for 23 to 68, ticks 0 to 40 move
            // to 30 to 70, then back to 20 to 60, which starts too low. The start already stored
            // does no harm, as the fresh search below overwrites it or marks the cache invalid.
            if (start < lo - tol || start + total > hi + tol)
                reuse = false;
            if (reuse && anchorZero) {
                // Zero must lie a whole number of steps from the start, though it need not be
                // within the range.
                const double q = (0 - start) / step;
                if (!isFiniteValue(q) || std::abs(q - std::round(q)) > 1e-6)
                    reuse = false;
            }
        }
    }
    if (reuse) {
        TickSet set = makeTicks(lo, hi, cache.start, cache.step, cache.count);
        // Stores the rounded first tick, so that errors do not build up over many small moves.
        if (set.valid && !set.values.empty())
            cache.start = set.values.front();
        return set;
    }
    TickSet set = computeNiceTicks(lo, hi, anchorZero);
    if (!set.valid || set.values.empty()) {
        cache.valid = false;
        return set;
    }
    cache.valid = true;
    cache.step = set.step;
    cache.count = int(set.values.size());
    cache.start = set.values.front();
    cache.anchorZero = anchorZero;
    return set;
}

bool rangeIncludesZero(double lo, double hi)
{
    if (!isFiniteValue(lo) || !isFiniteValue(hi))
        return false;
    const double t = relativeTolerance(lo, hi);
    return lo <= t && hi >= -t;
}

// Clips the segments between neighbouring points from begin up to end. A flag is true for a point
// of the series and false for one computed at a range edge. The limit is checked before each
// segment, which can add two points, so the output may exceed it by one.
void clipSeriesToXRange(const float* xs, const float* ys, int n, int begin, int end, double xMin, double xMax,
                        std::vector<float>& outX, std::vector<float>& outY, std::vector<bool>* flags,
                        std::size_t limit)
{
    outX.clear();
    outY.clear();
    if (flags)
        flags->clear();
    if (n <= 0 || !(xMax > xMin))
        return;
    begin = std::max(begin, 0);
    end = std::min(end, n);
    const auto append = [&](double x, double y, bool data) {
        if (!isFiniteValue(x) || !isFiniteValue(y))
            return;
        const float fx = float(x), fy = float(y);
        if (!std::isfinite(fx) || !std::isfinite(fy))
            return;
        // Neighbouring segments share an end, which arrives twice and is kept once. If a data
        // point falls on a computed one, the kept point becomes a data point.
        if (!outX.empty() && std::abs(double(outX.back()) - double(fx)) <= 1e-12 &&
            std::abs(double(outY.back()) - double(fy)) <= 1e-12) {
            if (data && flags)
                flags->back() = true;
            return;
        }
        outX.push_back(fx);
        outY.push_back(fy);
        if (flags)
            flags->push_back(data);
    };
    const auto inside = [&](double x) { return x >= xMin && x <= xMax; };
    if (n == 1) {
        if (begin == 0 && end == 1 && inside(xs[0]))
            append(xs[0], ys[0], true);
        return;
    }
    for (int i = begin; i + 1 < end && outX.size() < limit; ++i) {
        const double x0 = xs[i], y0 = ys[i], x1 = xs[i + 1], y1 = ys[i + 1];
        if (!isFiniteValue(x0) || !isFiniteValue(y0) || !isFiniteValue(x1) || !isFiniteValue(y1))
            continue;
        const double dx = x1 - x0;
        // A vertical segment has no usable dx to divide by, so it is kept whole or dropped whole.
        if (std::abs(dx) <= 1e-12) {
            if (inside(x0)) {
                append(x0, y0, true);
                append(x1, y1, true);
            }
            continue;
        }
        // entry and exit are the fractions of the segment inside the range; min and max make
        // falling X work too. From x = 0 to 10 with a range of 4 to 20, entry is 0.4 and exit 1,
        // giving a computed point at 4 and the data point at 10.
        const double t0 = (xMin - x0) / dx, t1 = (xMax - x0) / dx;
        const double entry = std::max(0.0, std::min(t0, t1));
        const double exit = std::min(1.0, std::max(t0, t1));
        if (entry <= 1 && exit >= 0 && entry <= exit) {
            // The exact comparison works because max and min above return precisely 0 or 1 when
            // the end is not cut.
            if (entry == 0)
                append(x0, y0, true);
            else
                append(x0 + entry * dx, y0 + entry * (y1 - y0), false);
            if (exit == 1)
                append(x1, y1, true);
            else
                append(x0 + exit * dx, y0 + exit * (y1 - y0), false);
        } else {
            if (inside(x0))
                append(x0, y0, true);
            if (inside(x1))
                append(x1, y1, true);
        }
    }
}

// Each column counts valuesPerColumn consecutive values, and a column with no value in range stays
// an empty vector. Invalid arguments return early without writing maxCount, so the caller must set
// it beforehand.
std::vector<std::vector<int>> binColumnDensity(const float* values, int count, int valuesPerColumn, int binCount,
                                               double lo, double hi, int& maxCount)
{
    std::vector<std::vector<int>> out;
    if (valuesPerColumn < 1 || binCount < 1 || !(lo < hi))
        return out;
    const double width = (hi - lo) / binCount;
    // Rounds up: 10 values at 4 per column make 3 columns, the last with 2 values.
    const int columns = count <= 0 ? 0 : (count - 1) / valuesPerColumn + 1;
    out.resize(std::size_t(columns));
    // Columns are binned apart from each other: large inputs in parts on threads of their own.
    const int parts = chartWorkParts(std::size_t(std::max(count, 0)));
    std::vector<int> largestOfPart(std::size_t(parts), 0);
    const auto binPart = [&](int part) {
        int& largest = largestOfPart[std::size_t(part)];
        // Parts take separate column ranges, 10 columns in 3 parts being 0 to 3, 3 to 6 and 6 to
        // 10 with the end excluded. Each writes only its own columns and its own maximum, so no
        // lock is needed.
        for (int column = columns * part / parts; column < columns * (part + 1) / parts; ++column) {
            const int from = column * valuesPerColumn;
            const int to = std::min(count, from + valuesPerColumn);
            std::vector<int>& bins = out[std::size_t(column)];
            for (int i = from; i < to; ++i) {
                const double v = values[i];
                // Written as a negation so that NaN is skipped as well.
                if (!(v >= lo && v <= hi))
                    continue;
                if (bins.empty())
                    bins.assign(std::size_t(binCount), 0);
                const double f = std::floor((v - lo) / width);
                // A value equal to hi would land one past the end and goes into the last bin
                // instead.
                const int b = f >= binCount - 1 ? binCount - 1 : std::max(0, int(f));
                largest = std::max(largest, ++bins[std::size_t(b)]);
            }
        }
    };
    runChartParts(parts, binPart);
    // The maxima may only be combined once all the parts have finished.
    const int largest = *std::max_element(largestOfPart.begin(), largestOfPart.end());
    maxCount = largest;
    return out;
}
