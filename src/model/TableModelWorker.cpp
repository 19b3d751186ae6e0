/*
 * Carries out the model's long jobs as slots that report through signals. Each starts the progress
 * timer, works through its rows or keys, and ends by emitting its own finished signal. The
 * signal's flag tells whether the job ran to its end, not what it found: results are left in
 * edge_indexes, all_numbers or the caller's containers. In the jobs that poll updateProgress, a
 * false return stops the work and is reported as not completed.
 */
#include "model/TableModelWorker.h"

#include "model/TableModel.h"

#include <algorithm>
#include <cmath>

void TableModelWorker::getModelWithColModelSubset(TableModel* new_model, TableData* table_data,
                                                  std::vector<int>* col_model_list, int num_rows, int num_cols)
{
    // The new model and the source table get this worker's cancel flag and mutex before any cell
    // is copied, so all three share one cancel state.
    new_model->setCancelState(cancelFlag, cancelMutex);
    table_data->setCancelState(cancelFlag, cancelMutex);
    startProgressTimer();
    for (int r = 0; r < num_rows; ++r) {
        if (progressTimerElapsed() && !updateProgress(float(r) / float(num_rows))) {
            emit getModelWithColSubsetFinishedSignal(false);
            return;
        }
        for (int c = 0; c < num_cols; ++c)
            new_model->setDataWithoutSignal(new_model->index(r, c), table_data->getData(r, (*col_model_list)[c]));
    }
    emit getModelWithColSubsetFinishedSignal(true);
}

void TableModelWorker::isColumnAllNumbers(int col_model, TableModel* model)
{
    startProgressTimer();
    const int rows = model->rowCountModel();
    // Header rows are not tested, and a column without further rows counts as all numbers.
    for (int r = model->num_header_rows; r < rows; ++r) {
        if (progressTimerElapsed() && !updateProgress(float(r) / float(rows))) {
            all_numbers = false;
            emit isColumnAllNumbersFinishedSignal(false);
            return;
        }
        // The named byte array keeps the buffer alive while constData is being parsed.
        const QByteArray text = model->data(model->index(r, col_model)).toString().toUtf8();
        if (std::isnan(fastStringToDouble(text.constData(), true, '.', ','))) {
            all_numbers = false;
            // True although the answer is no: the scan is complete, as one non-number settles it.
            emit isColumnAllNumbersFinishedSignal(true);
            return;
        }
    }
    all_numbers = true;
    emit isColumnAllNumbersFinishedSignal(true);
}

void TableModelWorker::applyColumnFilters(std::vector<int>* rows_to_hide, const std::vector<FilterData>* filter_list,
                                          TableModel* model, const std::vector<int>* hidden_rows,
                                          const std::vector<int>* hidden_cols)
{
    startProgressTimer();
    // At least 1 whenever the progress callback runs, since that happens only for a column filter;
    // the division by n relies on this.
    const int n = int(std::count_if(filter_list->begin(), filter_list->end(),
                                    [](const FilterData& f) { return f.location.kind == RangeKind::Column; }));
    std::vector<int> skipRows = *hidden_rows;
    std::sort(skipRows.begin(), skipRows.end());
    int k = 0;
    for (const FilterData& filter : *filter_list) {
        if (filter.location.kind != RangeKind::Column)
            continue;
        if (std::find(hidden_cols->begin(), hidden_cols->end(), filter.location.col1) != hidden_cols->end())
            continue;
        const bool completed = model->collectFilteredLines(
            filter, &skipRows, *rows_to_hide, [this, k, n](int done, int total) {
                if (!progressTimerElapsed())
                    return true;
                // With four column filters, one finished and the second half done, this is (1 +
                // 0.5) / 4 = 0.375.
                return updateProgress((float(k) + float(done) / float(std::max(total, 1))) / float(n));
            });
        if (!completed) {
            emit applyColumnFiltersFinishedSignal(false);
            return;
        }
        ++k;
    }
    emit applyColumnFiltersFinishedSignal(true);
}

void TableModelWorker::getEdgeIndexesOfSortedColumns(std::vector<int> col_model_list, bool include_end_index,
                                                     TableModel* model)
{
    startProgressTimer();
    edge_indexes.clear();
    const int n = int(col_model_list.size());
    // The last key first: each stable sort keeps the order of the keys sorted before it. The
    // sorts run here on this thread; the data layer's own worker is not needed.
    for (int i = n - 1; i >= 0; --i) {
        progress.setProgressSubRange(n - i - 1, n);
        const int rawCol = model->tableData().rawColFromModelCol(col_model_list[std::size_t(i)]);
        model->sortRows({0, 0, rawCol}, false);
    }
    const TableData& data = model->tableData();
    const int rows = model->rowCountModel();
    std::vector<int> all;
    for (int col : col_model_list) {
        all.push_back(model->num_header_rows);
        // Starts at row 1 or later because each row is compared with the one before it. With one
        // header row and the keys a, a, b in rows 1 to 3, the edges are 1 and 3. Every key column
        // adds its own edges, so a change in any of them opens a block.
        for (int r = std::max(model->num_header_rows, 1); r < rows; ++r)
            if (data.getData(r, col) != data.getData(r - 1, col))
                all.push_back(r);
    }
    sortedUniqueIndexes(edge_indexes, all);
    // Appended after the sorting.
    if (include_end_index)
        edge_indexes.push_back(model->rowCountRaw());
    emit getEdgeIndexesOfSortedColumnsFinishedSignal(true);
}
