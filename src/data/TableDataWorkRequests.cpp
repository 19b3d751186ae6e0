/*
 * Lets callers use the table's sorts, column copies, column deletions and searches like ordinary
 * blocking calls, although the work normally happens on the worker thread. A method passes the
 * address of its result with the request, waits, and then returns that result or a completion
 * flag. The sort and column methods can also run directly on the calling thread; the searches go
 * through the worker. Requests answered by the same finished signal share an end-of-loop signal,
 * so two of one kind must not be waiting at once. Replacing a single match is a search followed by
 * a text step on the calling thread.
 */
#include "data/TableData.h"

#include "data/EditableDataContainer.h"
#include "data/TableDataWorker.h"

// The sort, column and find requests. With the worker, each one is a queued signal to the
// worker's slot of the same name, waited for in runWorkerRequest; without it, the slot runs
// here on directWorker. The result objects live in this frame until the answer is in.

void TableData::getSortIndexes(std::vector<int>* indexes, int index, Axis axis, SortType sortType,
                               int numHeaderRowsOrCols, DateOrderingType dateOrdering, bool useWorker)
{
    // Runs on the calling thread with nothing queued, so the sort has ended when this call
    // returns.
    if (!useWorker) {
        directWorker->getSortIndexes(indexes, index, axis, sortType, numHeaderRowsOrCols, dateOrdering, this);
        return;
    }
    // A cancelled sort ends the wait just as a finished one does, and no result is returned: the
    // caller has to look at the shared cancel flag before using indexes.
    runWorkerRequest(&TableData::getSortIndexesSignal, &TableData::endGetSortIndexesLoopSignal, [&] {
        emit getSortIndexesSignal(indexes, index, axis, sortType, numHeaderRowsOrCols, dateOrdering, this);
    });
}

// Both vectors are passed on by address, so the caller must keep them alive and untouched until
// the call returns. False means a null argument or a worker request that did not report
// completion.
bool TableData::duplicateCols(std::vector<std::vector<CharVec>>* out, const std::vector<int>* sourceColsModel,
                              bool useWorker)
{
    if (!out || !sourceColsModel)
        return false;
    out->clear();
    // No source columns counts as success with an empty out, settled without a request.
    if (sourceColsModel->empty())
        return true;
    if (!useWorker) {
        directWorker->duplicateColsEditable(out, sourceColsModel, this);
        return true;
    }
    // Cleared first because onDuplicateColsFinished stores the answer here: a true left by an
    // earlier request could otherwise pass for this one's.
    duplicateColsCompleted = false;
    runWorkerRequest(&TableData::duplicateColsEditableSignal, &TableData::endDuplicateColsLoopSignal,
                     [&] { emit duplicateColsEditableSignal(out, sourceColsModel, this); });
    return duplicateColsCompleted;
}

// The data must hold one entry for each target column: 3 targets with 2 entries give false before
// anything is sent. Two empty vectors match in size and still make a request.
bool TableData::setDuplicateColsDataRaw(const std::vector<int>* targetColsRaw,
                                        const std::vector<std::vector<CharVec>>* data, bool useWorker)
{
    if (!targetColsRaw || !data || targetColsRaw->size() != data->size())
        return false;
    if (!useWorker) {
        directWorker->setDuplicateColsDataEditableRaw(data, targetColsRaw, this);
        return true;
    }
    duplicateColsCompleted = false;
    // Answered through the same slot as duplicateCols, hence the same flag and end-of-loop signal.
    // If the two overlapped, one's answer would release the other's wait. Note that data comes
    // before the targets here, the reverse of this method's parameters.
    runWorkerRequest(&TableData::setDuplicateColsDataEditableRawSignal, &TableData::endDuplicateColsLoopSignal,
                     [&] { emit setDuplicateColsDataEditableRawSignal(data, targetColsRaw, this); });
    return duplicateColsCompleted;
}

bool TableData::deleteDataCols(const std::vector<int>* dataCols, bool useWorker)
{
    auto* editable = qobject_cast<EditableDataContainer*>(dataContainer);
    // The cast gives null both for a missing container and for one of another type, so either case
    // ends here with false.
    if (!editable || !dataCols)
        return false;
    // The container deletes the columns itself on the calling thread and its own result is
    // returned; directWorker takes no part.
    if (!useWorker)
        return editable->deleteDataCols(*dataCols);
    deleteDataColsCompleted = false;
    // The worker receives the container rather than the table, so dataContainer must not be
    // replaced or destroyed during the wait.
    runWorkerRequest(&TableData::deleteDataColsEditableSignal, &TableData::endDeleteDataColsLoopSignal,
                     [&] { emit deleteDataColsEditableSignal(dataCols, editable); });
    return deleteDataColsCompleted;
}

// ---- Find and replace ----

FindResultVector TableData::findAll(FindReplaceQuery query)
{
    // onFindAllFinished drops the completed flag, so a search that stopped early returns whatever
    // the vector holds by then.
    FindResultVector result;
    runWorkerRequest(&TableData::findAllSignal, &TableData::endFindAllLoopSignal,
                     [&] { emit findAllSignal(&result, query, this); });
    return result;
}

// The query is copied into the queued call, but the selection travels as a pointer: it must stay
// alive and unchanged until the wait is over.
FindResultVector TableData::findAllInSelection(FindReplaceQuery query, RangeVector* selectionRaw)
{
    FindResultVector result;
    runWorkerRequest(&TableData::findAllInSelectionSignal, &TableData::endFindAllLoopSignal,
                     [&] { emit findAllInSelectionSignal(&result, query, selectionRaw, this); });
    return result;
}

FindMatches TableData::findAllMatches(FindReplaceQuery query, int cellsPerTask)
{
    FindMatches result;
    // Waits on the same end-of-loop signal as findAll, although the request and the result type
    // differ.
    runWorkerRequest(&TableData::findAllMatchesSignal, &TableData::endFindAllLoopSignal,
                     [&] { emit findAllMatchesSignal(&result, query, cellsPerTask, this); });
    return result;
}

FindMatches TableData::findAllMatchesInSelection(FindReplaceQuery query, RangeVector* selectionRaw, int cellsPerTask)
{
    FindMatches result;
    runWorkerRequest(&TableData::findAllMatchesInSelectionSignal, &TableData::endFindAllLoopSignal,
                     [&] { emit findAllMatchesInSelectionSignal(&result, query, selectionRaw, cellsPerTask, this); });
    return result;
}

FindResultVector TableData::replaceAll(FindReplaceQuery query)
{
    FindResultVector result;
    // Replace-all requests have their own finished and end-of-loop signals, so the answer to a
    // find all cannot release this wait.
    runWorkerRequest(&TableData::replaceAllSignal, &TableData::endReplaceAllLoopSignal,
                     [&] { emit replaceAllSignal(&result, query, this); });
    return result;
}

FindResultVector TableData::replaceAllInSelection(FindReplaceQuery query, RangeVector* selectionRaw)
{
    FindResultVector result;
    runWorkerRequest(&TableData::replaceAllInSelectionSignal, &TableData::endReplaceAllLoopSignal,
                     [&] { emit replaceAllInSelectionSignal(&result, query, selectionRaw, this); });
    return result;
}

// Returns the matches as packed lists of cells and bytes instead of one Range for each. It only
// matches, yet it ends through the replace-all signal and so must not overlap with replaceAll or
// replaceAllInSelection.
MatchedCells TableData::matchAllCells(FindReplaceQuery query, RangeVector* selectionRaw, int cellsPerTask)
{
    MatchedCells result;
    runWorkerRequest(&TableData::matchAllCellsSignal, &TableData::endReplaceAllLoopSignal,
                     [&] { emit matchAllCellsSignal(&result, query, selectionRaw, cellsPerTask, this); });
    return result;
}

Range TableData::requestFindNextMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                      std::vector<int>* matchIndices)
{
    Range result;
    std::vector<int> scratch;
    // The worker gets a vector to write to even when the caller passes null; the positions then
    // land in scratch and are dropped on return.
    std::vector<int>* positions = matchIndices ? matchIndices : &scratch;
    runWorkerRequest(&TableData::findNextMatchSignal, &TableData::endFindNextMatchLoopSignal, [&] {
        emit findNextMatchSignal(&result, query, referenceCellRaw, includeCurrentCell, positions, this);
    });
    // The finished slot discards its completed flag, so this Range is the whole answer; it stays
    // default-constructed unless the worker writes to it.
    return result;
}

Range TableData::requestFindPrevMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                      std::vector<int>* matchIndices)
{
    Range result;
    std::vector<int> scratch;
    std::vector<int>* positions = matchIndices ? matchIndices : &scratch;
    // Backward searches have their own end-of-loop signal, so the answer to a forward search does
    // not end this wait.
    runWorkerRequest(&TableData::findPrevMatchSignal, &TableData::endFindPrevMatchLoopSignal, [&] {
        emit findPrevMatchSignal(&result, query, referenceCellRaw, includeCurrentCell, positions, this);
    });
    return result;
}

Range TableData::requestFindNextMatchInSelection(FindReplaceQuery query, Range referenceCellRaw,
                                                 bool includeCurrentCell, RangeVector* selectionRaw,
                                                 std::vector<int>* matchIndices)
{
    Range result;
    std::vector<int> scratch;
    std::vector<int>* positions = matchIndices ? matchIndices : &scratch;
    // Shares its end-of-loop signal with requestFindNextMatch; only the request signal and the
    // selection pointer differ.
    runWorkerRequest(&TableData::findNextMatchInSelectionSignal, &TableData::endFindNextMatchLoopSignal, [&] {
        emit findNextMatchInSelectionSignal(&result, query, referenceCellRaw, includeCurrentCell, selectionRaw,
                                            positions, this);
    });
    return result;
}

Range TableData::requestFindPrevMatchInSelection(FindReplaceQuery query, Range referenceCellRaw,
                                                 bool includeCurrentCell, RangeVector* selectionRaw,
                                                 std::vector<int>* matchIndices)
{
    Range result;
    std::vector<int> scratch;
    std::vector<int>* positions = matchIndices ? matchIndices : &scratch;
    runWorkerRequest(&TableData::findPrevMatchInSelectionSignal, &TableData::endFindPrevMatchLoopSignal, [&] {
        emit findPrevMatchInSelectionSignal(&result, query, referenceCellRaw, includeCurrentCell, selectionRaw,
                                            positions, this);
    });
    return result;
}

Range TableData::findNextMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell)
{
    // Null drops the match positions, leaving only the cell. The query can be moved because
    // nothing here reads it again, unlike in the replace forms.
    return requestFindNextMatch(std::move(query), std::move(referenceCellRaw), includeCurrentCell, nullptr);
}

Range TableData::findPrevMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell)
{
    return requestFindPrevMatch(std::move(query), std::move(referenceCellRaw), includeCurrentCell, nullptr);
}

Range TableData::findNextMatchInSelection(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                          RangeVector* selectionRaw)
{
    return requestFindNextMatchInSelection(std::move(query), std::move(referenceCellRaw), includeCurrentCell,
                                           selectionRaw, nullptr);
}

Range TableData::findPrevMatchInSelection(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell,
                                          RangeVector* selectionRaw)
{
    return requestFindPrevMatchInSelection(std::move(query), std::move(referenceCellRaw), includeCurrentCell,
                                           selectionRaw, nullptr);
}

// The replace forms find the cell on the worker and build its new text here; the cell itself
// is changed by the caller, through an edit that can be undone.
Range TableData::replaceNextMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell)
{
    std::vector<int> positions;
    // The query is copied, not moved, because replaceInText reads it again below.
    const Range found = requestFindNextMatch(query, std::move(referenceCellRaw), includeCurrentCell, &positions);
    // The positions belong to the text of this very cell, so found and positions must come from
    // the same search.
    return replaceInText(query, found, std::move(positions), false);
}

Range TableData::replacePrevMatch(FindReplaceQuery query, Range referenceCellRaw, bool includeCurrentCell)
{
    std::vector<int> positions;
    const Range found = requestFindPrevMatch(query, std::move(referenceCellRaw), includeCurrentCell, &positions);
    return replaceInText(query, found, std::move(positions), false);
}

Range TableData::replaceNextMatchInSelection(FindReplaceQuery query, Range referenceCellRaw,
                                             bool includeCurrentCell, RangeVector* selectionRaw)
{
    std::vector<int> positions;
    const Range found = requestFindNextMatchInSelection(query, std::move(referenceCellRaw), includeCurrentCell,
                                                        selectionRaw, &positions);
    return replaceInText(query, found, std::move(positions), false);
}

Range TableData::replacePrevMatchInSelection(FindReplaceQuery query, Range referenceCellRaw,
                                             bool includeCurrentCell, RangeVector* selectionRaw)
{
    std::vector<int> positions;
    const Range found = requestFindPrevMatchInSelection(query, std::move(referenceCellRaw), includeCurrentCell,
                                                        selectionRaw, &positions);
    // The selection matters only to the search; the text step works from the cell and its
    // positions alone.
    return replaceInText(query, found, std::move(positions), false);
}
