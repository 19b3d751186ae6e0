#pragma once

#include "core/Worker.h"

#include <vector>

// Runs the table model's long requests on the model's own thread while the interface thread
// waits in a local event loop. One per model, without parent; deleted when its thread ends.
class TableModelWorker : public Worker
{
    Q_OBJECT

public:
    explicit TableModelWorker(QObject* parent = nullptr) : Worker({}, {}, parent) {}
    ~TableModelWorker() override = default;

    std::vector<int> edge_indexes;
    bool all_numbers = false;
};
