/*
 * Resolves the table behind a source, data first and then the model's, and registers the types
 * that queued signals must copy.
 */
#include "filetools/CompareColumnsTypes.h"

#include "model/TableModel.h"

TableData* CompareColumnsSource::table() const
{
    if (data)
        return data;
    return model ? &model->tableData() : nullptr;
}

void registerCompareColumnsMetaTypes()
{
    qRegisterMetaType<CompareColumnsConfig>("CompareColumnsConfig");
    qRegisterMetaType<CompareColumnsResult>("CompareColumnsResult");
    qRegisterMetaType<TableModel*>("TableModel*");
}
