/*
 * Registers the types that the worker's requests carry with Qt's meta-type system while static
 * objects are initialised, and clears the state kept between sorts.
 */
#include "data/TableDataWorker.h"

namespace {

// The request types travel in queued signals between TableData and its worker thread.
const int sortTypeMetaTypeId = qRegisterMetaType<SortType>("SortType");
const int findResultVectorMetaTypeId = qRegisterMetaType<FindResultVector*>("FindResultVector*");
const int findMatchesMetaTypeId = qRegisterMetaType<FindMatches*>("FindMatches*");
const int matchedCellsMetaTypeId = qRegisterMetaType<MatchedCells*>("MatchedCells*");

} // namespace

TableDataWorker::TableDataWorker(QObject* parent)
    : Worker(nullptr, nullptr, parent)
{
    // The ids serve only for the registration they trigger; these uses silence warnings about
    // unused constants.
    Q_UNUSED(sortTypeMetaTypeId);
    Q_UNUSED(findResultVectorMetaTypeId);
    Q_UNUSED(findMatchesMetaTypeId);
    Q_UNUSED(matchedCellsMetaTypeId);
}

void TableDataWorker::resetSortState()
{
    sortCancelIndex = INT_MAX;
    savedRows.clear();
}
