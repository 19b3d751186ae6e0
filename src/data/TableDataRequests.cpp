#include "data/TableData.h"

#include "data/EditableDataContainer.h"
#include "data/TableDataWorker.h"

#include <QMutexLocker>

// A request made with the worker is a signal of this object, queued to the worker's slot of the
// same name; the worker answers with its finished signal, queued back to the on...Finished slot
// below, whose end-of-loop signal releases the caller waiting in runWorkerRequest. Requests that
// carry a result flag clear it before they are sent; the slots store the answer there.
void TableData::connectWorkerRequests()
{
    connect(this, &TableData::getSortIndexesSignal, worker, &TableDataWorker::getSortIndexes, Qt::QueuedConnection);
    connect(this, &TableData::duplicateColsEditableSignal, worker, &TableDataWorker::duplicateColsEditable,
            Qt::QueuedConnection);
    connect(this, &TableData::setDuplicateColsDataEditableRawSignal, worker,
            &TableDataWorker::setDuplicateColsDataEditableRaw, Qt::QueuedConnection);
    connect(this, &TableData::deleteDataColsEditableSignal, worker, &TableDataWorker::deleteDataColsEditable,
            Qt::QueuedConnection);
    connect(this, &TableData::findNextMatchSignal, worker, &TableDataWorker::findNextMatch, Qt::QueuedConnection);
    connect(this, &TableData::findNextMatchInSelectionSignal, worker, &TableDataWorker::findNextMatchInSelection,
            Qt::QueuedConnection);
    connect(this, &TableData::findPrevMatchSignal, worker, &TableDataWorker::findPrevMatch, Qt::QueuedConnection);
    connect(this, &TableData::findPrevMatchInSelectionSignal, worker, &TableDataWorker::findPrevMatchInSelection,
            Qt::QueuedConnection);
    connect(this, &TableData::findAllSignal, worker, &TableDataWorker::findAll, Qt::QueuedConnection);
    connect(this, &TableData::findAllInSelectionSignal, worker, &TableDataWorker::findAllInSelection,
            Qt::QueuedConnection);
    connect(this, &TableData::findAllMatchesSignal, worker, &TableDataWorker::findAllMatches, Qt::QueuedConnection);
    connect(this, &TableData::findAllMatchesInSelectionSignal, worker, &TableDataWorker::findAllMatchesInSelection,
            Qt::QueuedConnection);
    connect(this, &TableData::replaceAllSignal, worker, &TableDataWorker::replaceAll, Qt::QueuedConnection);
    connect(this, &TableData::replaceAllInSelectionSignal, worker, &TableDataWorker::replaceAllInSelection,
            Qt::QueuedConnection);
    connect(this, &TableData::matchAllCellsSignal, worker, &TableDataWorker::matchAllCells, Qt::QueuedConnection);

    connect(worker, &TableDataWorker::getSortIndexesFinishedSignal, this, &TableData::onGetSortIndexesFinished,
            Qt::QueuedConnection);
    connect(worker, &TableDataWorker::duplicateColsFinishedSignal, this, &TableData::onDuplicateColsFinished,
            Qt::QueuedConnection);
    connect(worker, &TableDataWorker::deleteDataColsFinishedSignal, this, &TableData::onDeleteDataColsFinished,
            Qt::QueuedConnection);
    connect(worker, &TableDataWorker::findNextMatchFinishedSignal, this, &TableData::onFindNextMatchFinished,
            Qt::QueuedConnection);
    connect(worker, &TableDataWorker::findPrevMatchFinishedSignal, this, &TableData::onFindPrevMatchFinished,
            Qt::QueuedConnection);
    connect(worker, &TableDataWorker::findAllFinishedSignal, this, &TableData::onFindAllFinished,
            Qt::QueuedConnection);
    connect(worker, &TableDataWorker::replaceAllFinishedSignal, this, &TableData::onReplaceAllFinished,
            Qt::QueuedConnection);
}

void TableData::onGetSortIndexesFinished(bool /*completed*/)
{
    // The caller learns of a cancelled sort from the shared cancel flag.
    emit endGetSortIndexesLoopSignal();
}

void TableData::onDuplicateColsFinished(bool completed)
{
    duplicateColsCompleted = completed;
    emit endDuplicateColsLoopSignal();
}

void TableData::onDeleteDataColsFinished(bool completed)
{
    deleteDataColsCompleted = completed;
    emit endDeleteDataColsLoopSignal();
}

void TableData::onFindNextMatchFinished(bool /*completed*/) { emit endFindNextMatchLoopSignal(); }

void TableData::onFindPrevMatchFinished(bool /*completed*/) { emit endFindPrevMatchLoopSignal(); }

void TableData::onFindAllFinished(bool /*completed*/) { emit endFindAllLoopSignal(); }

void TableData::onReplaceAllFinished(bool /*completed*/) { emit endReplaceAllLoopSignal(); }

void TableData::resetSortState()
{
    directWorker->resetSortState();
    // Blocks until the worker thread has run it, so both states are empty on return. Calling
    // this from the worker thread itself would deadlock.
    Q_ASSERT(QThread::currentThread() != &workerThread);
    QMetaObject::invokeMethod(worker, &TableDataWorker::resetSortState, Qt::BlockingQueuedConnection);
}

void TableData::setCancelState(std::shared_ptr<bool> flag, std::shared_ptr<QMutex> mutex)
{
    {
        QMutexLocker lock(mutex.get()); // does nothing without a mutex
        cancelFlag = flag;
        cancelMutex = mutex;
    }
    worker->setCancelState(std::move(flag), std::move(mutex));
}
