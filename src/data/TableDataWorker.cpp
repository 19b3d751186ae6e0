#include "data/TableDataWorker.h"

TableDataWorker::TableDataWorker(QObject* parent)
    : Worker(nullptr, nullptr, parent)
{
}

void TableDataWorker::resetSortState()
{
    sortCancelIndex = INT_MAX;
    savedRows.clear();
}
