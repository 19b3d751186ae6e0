#pragma once

#include "core/Worker.h"

#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

// Computes n items one after the other, each in an equal stage of the worker's progress:
// results[i] = compute(i, title i, or an empty title past the titles given). Stops at the first
// item after which the worker is cancelled, that item left out; false then.
template <typename Result, typename Compute>
bool computeItemsInStages(Worker& worker, std::size_t n, const std::vector<QString>& titles,
                          std::vector<Result>& results, Compute compute)
{
    results.reserve(n);
    worker.progress.progressStages.clear();
    for (std::size_t i = 1; i < n; ++i)
        worker.progress.progressStages.push_back(int(100 * i / n));
    worker.progress.stageIndex = -1;
    for (std::size_t i = 0; i < n; ++i) {
        worker.progress.nextProgressStage();
        const QString title = i < titles.size() ? titles[i] : QString();
        Result result = compute(i, title);
        if (worker.isCancelled())
            return false;
        results.push_back(std::move(result));
    }
    return true;
}
