/*
 * Copies whole columns out of a table and back into it, cell by cell over the raw rows, and passes
 * column deletion on to the store. A duplication takes two requests: the first fills the buffer,
 * the second hands it to writeColumns, which pairs buffer columns with targets by position. Each
 * slot restarts the progress timer and emits its finished signal exactly once, on bad arguments
 * too, so that the waiting request ends.
 */
#include "data/TableDataWorker.h"

#include "data/EditableDataContainer.h"

#include <algorithm>

// Column duplication (copy into a caller's buffer, then write the buffer into target columns)
// and the freeing of deleted columns' storage, with progress and cancel.

void TableDataWorker::duplicateColsEditable(std::vector<std::vector<CharVec>>* duplicated_cols_data,
                                            const std::vector<int>* source_cols_model, const TableData* data)
{
    startProgressTimer();
    AbstractDataContainer* container = data ? data->container() : nullptr;
    if (!duplicated_cols_data || !source_cols_model || !container) {
        emit duplicateColsFinishedSignal(false);
        return;
    }
    std::vector<std::vector<CharVec>>& buffer = *duplicated_cols_data;
    buffer.clear();
    if (source_cols_model->empty()) {
        emit duplicateColsFinishedSignal(true);
        return;
    }
    // A cancelled copy leaves an empty buffer, so part of the columns can't pass for a result.
    auto stop = [&] {
        buffer.clear();
        emit duplicateColsFinishedSignal(false);
    };
    const bool transposed = data->isTransposed();
    const int rows = data->numRawRows();
    // The lower bound of 1 keeps the divisor above zero for a table without rows. With 200 rows
    // and 3 sources the total is 600, so 250 cells done report about 0.42.
    const double total = double(std::max(rows, 1)) * double(source_cols_model->size());
    double done = 0;
    buffer.reserve(source_cols_model->size());
    for (int source : *source_cols_model) {
        const int col = data->rawColFromModelCol(source);
        std::vector<CharVec> cells;
        cells.reserve(std::size_t(std::max(rows, 0)));
        for (int r = 0; r < rows; ++r) {
            // Cancellation is polled at every cell, progress only when the timer allows; a refused
            // report stops the copy as well.
            if (isCancelled() || (progressTimerElapsed() && !updateProgress(float(done / total))))
                return stop();
            // A raw column of a transposed table is a row of the store, so the indices change
            // places.
            cells.push_back(transposed ? container->getCell(col, r, false) : container->getCell(r, col, false));
            ++done;
        }
        buffer.push_back(std::move(cells));
    }
    // A cancel that arrives with this last report still discards the complete copy.
    if (!updateProgress(1.0f))
        return stop();
    emit duplicateColsFinishedSignal(true);
}

void TableDataWorker::setDuplicateColsDataEditableRaw(const std::vector<std::vector<CharVec>>* duplicated_cols_data,
                                                      const std::vector<int>* target_cols_raw, TableData* data)
{
    startProgressTimer();
    emit duplicateColsFinishedSignal(writeColumns(duplicated_cols_data, target_cols_raw, false, data));
}

void TableDataWorker::setDuplicateColsDataEditable(const std::vector<std::vector<CharVec>>* duplicated_cols_data,
                                                   const std::vector<int>* target_cols_model, TableData* data)
{
    startProgressTimer();
    emit duplicateColsFinishedSignal(writeColumns(duplicated_cols_data, target_cols_model, true, data));
}

bool TableDataWorker::writeColumns(const std::vector<std::vector<CharVec>>* buffer, const std::vector<int>* targets,
                                   bool targetsAreModel, TableData* data)
{
    AbstractDataContainer* container = data ? data->container() : nullptr;
    // Targets pair with buffer columns by position, so differing sizes are refused before a cell
    // is written.
    if (!buffer || !targets || !container || buffer->size() != targets->size())
        return false;
    if (targets->empty())
        return true;
    const bool transposed = data->isTransposed();
    const int cols = targetsAreModel ? data->numModelCols() : data->numRawCols();
    const int rows = data->numRawRows();
    const double total = double(std::max(rows, 1)) * double(targets->size());
    double done = 0;
    for (std::size_t k = 0; k < targets->size(); ++k) {
        const int target = (*targets)[k];
        // Columns written before a bad target stay written.
        if (target < 0 || target >= cols)
            return false;
        const int col = targetsAreModel ? data->rawColFromModelCol(target) : target;
        const std::vector<CharVec>& cells = (*buffer)[k];
        // The shorter side decides: 5 buffered cells for 3 rows write 3, while 2 buffered cells
        // leave the third row as it was.
        const int count = int(std::min<std::size_t>(std::size_t(std::max(rows, 0)), cells.size()));
        for (int r = 0; r < count; ++r) {
            // Stopping here undoes nothing: cells already written keep their new values.
            if (isCancelled() || (progressTimerElapsed() && !updateProgress(float(done / total))))
                return false;
            if (transposed)
                container->setCell(col, r, cells[std::size_t(r)]);
            else
                container->setCell(r, col, cells[std::size_t(r)]);
            ++done;
        }
    }
    return updateProgress(1.0f);
}

void TableDataWorker::deleteDataColsEditable(const std::vector<int>* data_cols, EditableDataContainer* data_container)
{
    startProgressTimer();
    if (!data_cols || !data_container) {
        emit deleteDataColsFinishedSignal(false);
        return;
    }
    // The store compacts every row once; a refused report makes it stop reporting and answer
    // false, with the store still consistent.
    const bool completed = data_container->deleteDataCols(*data_cols, [this](float fraction) {
        // The store does the walking, so a false returned from here is how a cancel reaches it.
        return updateProgress(fraction);
    });
    emit deleteDataColsFinishedSignal(completed);
}
