#pragma once

#include "core/QueryRecords.h"
#include "core/Worker.h"

#include <vector>

class TableData;
class TableModel;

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

public slots:
    void getModelWithColModelSubset(TableModel* new_model, TableData* table_data, std::vector<int>* col_model_list,
                                    int num_rows, int num_cols);
    void isColumnAllNumbers(int col_model, TableModel* model);
    // Sorts the rows by the columns (the first one the main key) and lists the first row of
    // every block of equal keys.
    void getEdgeIndexesOfSortedColumns(std::vector<int> col_model_list, bool include_end_index, TableModel* model);
    // rows_to_hide receives the raw rows that the column filters hide.
    void applyColumnFilters(std::vector<int>* rows_to_hide, const std::vector<FilterData>* filter_list,
                            TableModel* model, const std::vector<int>* hidden_rows,
                            const std::vector<int>* hidden_cols);

signals:
    void getModelWithColSubsetFinishedSignal(bool completed);
    void getEdgeIndexesOfSortedColumnsFinishedSignal(bool completed);
    void isColumnAllNumbersFinishedSignal(bool completed);
    void applyColumnFiltersFinishedSignal(bool completed);
};
