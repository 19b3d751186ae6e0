#pragma once

#include "core/CharVec.h"
#include "core/Worker.h"

#include <QHash>

#include <climits>
#include <vector>

// The data layer's background worker. One instance runs on TableData's worker thread, a
// second one serves direct calls on TableData's own thread. Sorting, find and replace and
// the column operations are its slots; each ends by emitting its finished signal, which
// TableData turns into the end of the waiting request.
class TableDataWorker : public Worker
{
    Q_OBJECT

public:
    explicit TableDataWorker(QObject* parent = nullptr);

    // The sort state, kept from one sort to the next until resetSortState: the step at which
    // an in-storage row sort was interrupted (INT_MAX: none) and the rows it had put aside.
    int sortCancelIndex = INT_MAX;
    QHash<int, std::vector<CharVec>> savedRows;

public slots:
    void resetSortState();

signals:
    void getSortIndexesFinishedSignal(bool completed);
    void duplicateColsFinishedSignal(bool completed);
    void deleteDataColsFinishedSignal(bool completed);
    void findNextMatchFinishedSignal(bool completed);
    void findPrevMatchFinishedSignal(bool completed);
    void findAllFinishedSignal(bool completed);
    void replaceAllFinishedSignal(bool completed);
};
