#pragma once

#include <algorithm>
#include <functional>

// The progress function of the compare, merge and split engines: it receives the fraction of
// the whole job done (0 to 1) and answers false to stop the work. It may be empty.
using ProgressCallback = std::function<bool(float)>;

// True for an empty callback; otherwise the callback's answer for the fraction clamped to [0, 1].
inline bool reportProgress(const ProgressCallback& progress, float fraction)
{
    if (!progress)
        return true;
    return progress(std::clamp(fraction, 0.0f, 1.0f));
}
