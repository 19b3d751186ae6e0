#include "data/TableDataWorker.h"

TableDataWorker::TableDataWorker(QObject* parent)
    : Worker(nullptr, nullptr, parent)
{
}
