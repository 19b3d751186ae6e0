#pragma once

#include "core/Context.h"

#include <QString>

#include <optional>
#include <vector>

class TableModel;

// What a search for duplicate lines is asked: findDuplicateLines' arguments (DuplicateLines.h).
struct DuplicateLinesRequest
{
    Axis axis = Axis::Row;
    bool useCross = false;
    std::vector<int> cross;
};

// Runs findDuplicateLines on a thread of its own while this, the interface thread, waits in a
// local event loop, as a sort waits for the data layer's worker. Meanwhile the model's progress
// is open with the label (unless one was open already), its reports at most one per 100 ms, and
// its Cancel stops the search; the model is busy, so no edit, load or close reaches the store.
// The lines found; nothing when cancelled, or at once while the model is busy with other work.
std::optional<std::vector<int>> findDuplicateLinesOnWorker(TableModel& model, DuplicateLinesRequest request,
                                                           const QString& label);
