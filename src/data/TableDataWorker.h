#pragma once

#include "core/Worker.h"

#include <climits>

// The data layer's background worker. One instance runs on TableData's worker thread, a
// second one serves direct calls on TableData's own thread. Sorting, find and replace and
// the column operations are its slots.
class TableDataWorker : public Worker
{
    Q_OBJECT

public:
    explicit TableDataWorker(QObject* parent = nullptr);
};
