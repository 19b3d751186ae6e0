/*
 * Takes a snapshot of the hidden lines, their cells and the filters when constructed, then removes
 * those lines in redo and rebuilds them in undo. Rows are handled before columns in both
 * directions, and the saved buffers are cut to fit that order: rows without the removed columns,
 * columns at full height. The constructor already clears the filters and hidden ranges, so the
 * snapshot must be complete before its last step.
 */
#include "model/undo/RemoveAllFilteredOutAndHiddenDataCommand.h"

#include "model/TableModel.h"

#include <algorithm>

RemoveAllFilteredOutAndHiddenDataCommand::RemoveAllFilteredOutAndHiddenDataCommand(TableModel* model_,
                                                                                   RangeVector ranges_,
                                                                                   bool set_selection_,
                                                                                   QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(ranges_), set_selection_, parent)
{
    setText(QStringLiteral("RemoveAllFilteredOutAndHiddenDataCommand"));
    hiddenRows = model->getHiddenRows();
    hiddenCols = model->getHiddenCols();
    // The switched-off ranges go with clearFiltersAndHiddenRanges below; undo brings them back.
    hiddenDisabledRows = model->getHiddenDisabledRows();
    hiddenDisabledCols = model->getHiddenDisabledCols();
    savedFilters = model->getFilters();
    // These lists, unlike hiddenRows and hiddenCols, decide what is deleted; they are raw indexes,
    // as the removal and restore calls take them.
    model->tableData().getHiddenRows(&removedRows);
    model->tableData().getHiddenCols(&removedCols);
    // The merge over the columns below needs ascending order, and the stored lines and buffers are
    // kept parallel to these sorted lists.
    std::sort(removedRows.begin(), removedRows.end());
    std::sort(removedCols.begin(), removedCols.end());

    std::vector<CharVec> cells;
    savedRows.resize(removedRows.size());
    // Looked up while the lines still exist, since undo has to point at the same stored lines
    // again.
    for (int row : removedRows)
        storedRows.push_back(model->tableData().storedLineOf(Axis::Row, row));
    for (int col : removedCols)
        storedCols.push_back(model->tableData().storedLineOf(Axis::Column, col));
    for (std::size_t k = 0; k < removedRows.size(); ++k) {
        model->readLineCells(Axis::Row, removedRows[k], cells);
        // Undo inserts the rows first, while the removed columns are still gone.
        std::size_t skip = 0;
        // Both the cells and removedCols ascend, so one forward pass finds the cells to leave out.
        // With 5 columns and removed columns 1 and 3, cells 0, 2 and 4 are kept.
        for (std::size_t c = 0; c < cells.size(); ++c) {
            while (skip < removedCols.size() && removedCols[skip] < int(c))
                ++skip;
            if (skip < removedCols.size() && removedCols[skip] == int(c))
                continue;
            savedRows[k].append(cells[c]);
        }
        savedRows[k].shrink();
    }
    // Columns keep the cells of removed rows too, because undo has put those rows back by the time
    // it inserts the columns.
    savedCols.resize(removedCols.size());
    for (std::size_t k = 0; k < removedCols.size(); ++k) {
        model->readLineCells(Axis::Column, removedCols[k], cells);
        for (const CharVec& cell : cells)
            savedCols[k].append(cell);
        savedCols[k].shrink();
    }
    // Changes the model during construction; anything read after this would find no filters or
    // hidden ranges to save.
    model->clearFiltersAndHiddenRanges();
}

void RemoveAllFilteredOutAndHiddenDataCommand::redo()
{
    // Needed again on a redo after an undo, which has brought the filters and hidden ranges back.
    model->clearFiltersAndHiddenRanges();
    model->removeLinesRawAt(Axis::Row, removedRows);
    model->notifyLinesRemovedAtEnd(Axis::Row, int(removedRows.size()));
    model->removeLinesRawAt(Axis::Column, removedCols);
    model->notifyLinesRemovedAtEnd(Axis::Column, int(removedCols.size()));
    redoTail(true);
}

void RemoveAllFilteredOutAndHiddenDataCommand::undo()
{
    // Not the reverse of redo: the rows go in first at the reduced width, then the columns fill in
    // their cells, including those in the restored rows.
    model->restoreLinesRawAt(Axis::Row, removedRows, storedRows, savedRows);
    model->restoreLinesRawAt(Axis::Column, removedCols, storedCols, savedCols);
    model->notifyLinesInsertedAtEnd(Axis::Row, int(removedRows.size()));
    model->notifyLinesInsertedAtEnd(Axis::Column, int(removedCols.size()));
    // The hidden lists and filters refer to the old line positions, so they follow once both axes
    // are complete.
    model->setHiddenRows(hiddenRows, false);
    model->setHiddenCols(hiddenCols, false);
    model->setHiddenDisabledRows(hiddenDisabledRows, false);
    model->setHiddenDisabledCols(hiddenDisabledCols, false);
    // The first flag has the filters run again, where the line moves only store them.
    model->setFilters(savedFilters, true, false);
    if (set_selection)
        model->setSelection(ranges, true);
    emit model->enforceAutoFitColWidthsAllSignal();
    emit model->enforceAutoFitRowHeightsAllSignal();
    restoreRowSortState();
    restoreColSortState();
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}
