// The copy of some columns into a model of their own, made on the worker.

#include "model/TableModel.h"

#include "model/TableModelWorker.h"

#include <QEventLoop>

TableModel* TableModel::getModelWithColSubset(std::vector<int> cols)
{
    auto* sub_model = new TableModel();
    const int rows = rowCountModel();
    const int n = int(cols.size());
    sub_model->insertRows(0, rows);
    sub_model->insertColumns(0, n);
    sub_model->num_header_rows = num_header_rows;

    BusyScope guard(*this);
    clearCancelFlag();
    sub_model_complete = false;
    // Events flow while the worker copies; its answer sets the flag and ends the loop.
    QEventLoop loop;
    connect(this, &TableModel::endGetModelWithColModelSubsetLoopSignal, &loop, &QEventLoop::quit);
    emit getModelWithColModelSubsetSignal(sub_model, &table_data, &cols, rows, n);
    while (!sub_model_complete)
        loop.exec();
    return sub_model;
}
