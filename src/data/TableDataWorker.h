#pragma once

#include "core/CharVec.h"
#include "core/Worker.h"
#include "data/TableData.h"
#include "data/TableDataTypes.h"

#include <QHash>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

class EditableDataContainer;
class SearchCounter;
class SearchWalk;

// The data layer's background worker. One instance runs on TableData's worker thread, a
// second one serves direct calls on TableData's own thread. Sorting, find and replace and
// the column operations are its slots; each ends by emitting its finished signal, which
// TableData turns into the end of the waiting request.
class TableDataWorker : public Worker
{
    Q_OBJECT

public:
    explicit TableDataWorker(QObject* parent = nullptr);

    // The sort state, kept from one sort to the next until resetSortState: the step at which
    // an in-storage row sort was interrupted (INT_MAX: none) and the rows it had put aside.
    int sortCancelIndex = INT_MAX;
    QHash<int, std::vector<CharVec>> savedRows;
    // The threads a sort reads its keys and sorts numbers on; 0: as many as the processors this
    // process may use allow for the size of the line.
    int sortThreads = 0;

public slots:
    void resetSortState();

    // ---- Sorting (TableDataWorkerSort.cpp) ----
    //
    // Sorts the line at index (stably, by precomputed keys) and fills indexes: for the
    // in-memory store entry i is the new position of the line now at i, for the read-only
    // store entry p is the stored line shown at p. Header lines stay first. Emits
    // getSortIndexesFinishedSignal (false when cancelled or nothing was read; the read-only
    // store's answer is false as well).
    void getSortIndexes(std::vector<int>* indexes, int index, Axis sort_axis, SortType sort_type,
                        int num_header_rows_or_cols, DateOrderingType date_ordering, const TableData* data);
    // Moves the rows in storage so that the row now at i lands at indexes[i]. A cancel keeps
    // the step reached and the rows put aside, for unsortRowsEditable. Emits
    // sortRowsFinishedSignal.
    void sortRowsEditable(std::vector<int>* indexes, EditableDataContainer* data_container);
    // Undoes the steps that an interrupted (or completed) sortRowsEditable made with the same
    // indexes and clears the sort state. Cannot be cancelled. Emits sortRowsFinishedSignal(true).
    void unsortRowsEditable(std::vector<int>* indexes, EditableDataContainer* data_container);

    // ---- Find and replace (TableDataWorkerFind.cpp) ----
    void findNextMatch(Range* result, FindReplaceQuery query, Range reference_cell_raw, bool include_current_cell,
                       std::vector<int>* match_indices, const TableData* data);
    void findNextMatchInSelection(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                                  bool include_current_cell, RangeVector* selection_raw,
                                  std::vector<int>* match_indices, const TableData* data);
    void findPrevMatch(Range* result, FindReplaceQuery query, Range reference_cell_raw, bool include_current_cell,
                       std::vector<int>* match_indices, const TableData* data);
    void findPrevMatchInSelection(Range* result, FindReplaceQuery query, Range reference_cell_raw,
                                  bool include_current_cell, RangeVector* selection_raw,
                                  std::vector<int>* match_indices, const TableData* data);
    void findAll(FindResultVector* result, FindReplaceQuery query, const TableData* data);
    void findAllInSelection(FindResultVector* result, FindReplaceQuery query, RangeVector* selection_raw,
                            const TableData* data);
    // Find All in compact form, found as matchAllCells finds its cells: on several threads, in
    // tasks of whole rows of about cells_per_task cells, the matches kept in the order shown.
    void findAllMatches(FindMatches* result, FindReplaceQuery query, int cells_per_task, const TableData* data);
    void findAllMatchesInSelection(FindMatches* result, FindReplaceQuery query, RangeVector* selection_raw,
                                   int cells_per_task, const TableData* data);
    void replaceAll(FindResultVector* result, FindReplaceQuery query, const TableData* data);
    void replaceAllInSelection(FindResultVector* result, FindReplaceQuery query, RangeVector* selection_raw,
                               const TableData* data);

    // ---- Replace all on several threads (TableDataWorkerReplace.cpp) ----
    //
    // The cells a replace all of the query changes, with their stored bytes and the new bytes
    // the replacement makes of them, in the order of replaceAll's results: the visible cells of the table that match, or of the selection when
    // selection_raw is given.
    // The walk is cut into tasks of whole rows of about cells_per_task cells (0: a size of its
    // own, and at least 64 tasks where the rows allow), done side by side on as many threads as
    // the processors allow (the in-memory store in UTF-8; other tables are read on this thread),
    // their cells kept in task order. Progress counts the cells visited. Emits
    // replaceAllFinishedSignal (false when cancelled, the list then empty).
    void matchAllCells(MatchedCells* result, FindReplaceQuery query, RangeVector* selection_raw, int cells_per_task,
                       const TableData* data);

    // ---- Column duplication and deletion (TableDataWorkerColumns.cpp) ----
    //
    // Copies the cells of the model columns, one inner vector per source in the given order.
    void duplicateColsEditable(std::vector<std::vector<CharVec>>* duplicated_cols_data,
                               const std::vector<int>* source_cols_model, const TableData* data);
    // Writes buffer column k into target column k (raw, or model for the second form).
    void setDuplicateColsDataEditableRaw(const std::vector<std::vector<CharVec>>* duplicated_cols_data,
                                         const std::vector<int>* target_cols_raw, TableData* data);
    void setDuplicateColsDataEditable(const std::vector<std::vector<CharVec>>* duplicated_cols_data,
                                      const std::vector<int>* target_cols_model, TableData* data);
    // Frees the storage of unmapped physical columns, with progress and cancel.
    void deleteDataColsEditable(const std::vector<int>* data_cols, EditableDataContainer* data_container);

signals:
    void getSortIndexesFinishedSignal(bool completed);
    void sortRowsFinishedSignal(bool completed);
    void duplicateColsFinishedSignal(bool completed);
    void deleteDataColsFinishedSignal(bool completed);
    void findNextMatchFinishedSignal(bool completed);
    void findPrevMatchFinishedSignal(bool completed);
    void findAllFinishedSignal(bool completed);
    void replaceAllFinishedSignal(bool completed);

private:
    enum class Walk { Forward, Backward };
    enum class Collect { Find, Replace };
    // Bodies shared by the next and previous searches and by find all and replace all.
    bool searchTable(Walk walk, Range* result, const FindReplaceQuery& query, const Range& reference,
                     bool includeCurrent, std::vector<int>* matchIndices, const TableData& data);
    bool searchSelection(Walk walk, Range* result, const FindReplaceQuery& query, const Range& reference,
                         bool includeCurrent, const RangeVector& selection, std::vector<int>* matchIndices,
                         const TableData& data);
    // The full results of the whole table (selection null) or of the selection.
    bool collectResults(Collect what, FindResultVector* result, const FindReplaceQuery& query,
                        const RangeVector* selection, const TableData& data);
    // The compact matches of the whole table (selection null) or of the selection.
    bool collectMatches(FindMatches* result, const FindReplaceQuery& query, const RangeVector* selection,
                        int cellsPerTask, const TableData& data);
    bool collectMatchedCells(MatchedCells* result, const FindReplaceQuery& query, const RangeVector* selection,
                             int cellsPerTask, const TableData& data);
    // Runs work(task, thread, counter) for every task of the walk, on its threads side by side
    // (thread: below max(walk.threads(), 1)), the cells the counters count moving the progress;
    // false when cancelled.
    bool runSearchTasks(const SearchWalk& walk, const std::function<void(int, int, SearchCounter&)>& work);
    // Counts a visited cell and reports progress when the timer allows; false once cancelled.
    bool countVisited(std::int64_t* visited, std::int64_t total);
    bool writeColumns(const std::vector<std::vector<CharVec>>* buffer, const std::vector<int>* targets,
                      bool targetsAreModel, TableData* data);
};
