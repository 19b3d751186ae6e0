/*
 * Swaps the model's filter list on redo and swaps it back on undo, both through apply. The
 * constructor collects the filtered lines of both lists and stores the selection in raw indices
 * before anything changes. After a finished run the dialog is closed, the selection set, the
 * filtered lines fitted again and the sort states reset or restored. After a cancelled run each
 * direction puts the opposite list back inline.
 */
#include "model/undo/ApplyFiltersCommand.h"

#include "model/RawSelection.h"
#include "model/TableModel.h"

#include <QCoreApplication>

#include <algorithm>

ApplyFiltersCommand::ApplyFiltersCommand(TableModel* model, RangeVector selection, std::vector<FilterData> new_filters,
                                         std::vector<FilterData> previous_filters, bool set_selection,
                                         QUndoCommand* parent)
    : TableUndoCommand(model, std::move(selection), set_selection, parent),
      newFilters(std::move(new_filters)),
      previousFilters(std::move(previous_filters))
{
    setText(QStringLiteral("ApplyFiltersCommand"));
    gatherFilterLines();
    // Reads the base's ranges, as the selection parameter has been moved from. Raw indices still
    // name the same lines once the filters change which rows are hidden.
    rawSelection = selectionToRaw(*model, ranges);
}

// Takes the model's list at construction, so the command must be built before the new filters are
// set.
ApplyFiltersCommand::ApplyFiltersCommand(TableModel* model, RangeVector selection, std::vector<FilterData> new_filters,
                                         bool set_selection, QUndoCommand* parent)
    : ApplyFiltersCommand(model, std::move(selection), std::move(new_filters), model->getFilters(), set_selection,
                          parent)
{
}

void ApplyFiltersCommand::gatherFilterLines()
{
    std::vector<int> rows;
    std::vector<int> cols;
    // Both lists count: a line that loses its filter needs a new fit as much as one that gains it.
    for (const auto* list : {&newFilters, &previousFilters}) {
        for (const FilterData& filter : *list) {
            if (filter.location.kind == RangeKind::Row)
                rows.push_back(filter.location.row1);
            else if (filter.location.kind == RangeKind::Column)
                cols.push_back(filter.location.col1);
        }
    }
    sortedUniqueIndexes(filterRows, std::move(rows));
    sortedUniqueIndexes(filterCols, std::move(cols));
}

bool ApplyFiltersCommand::runsOnWorker() const
{
    return std::any_of(newFilters.begin(), newFilters.end(),
                       [](const FilterData& filter) { return filter.location.kind == RangeKind::Column; });
}

bool ApplyFiltersCommand::apply(const std::vector<FilterData>& list, const QString& label)
{
    const bool threaded = runsOnWorker();
    if (threaded)
        model->showProgressDialog(label, {}, false);
    model->setFilters(list, true, threaded);
    // The cancel state is asked only after a threaded run, so it cannot turn an inline run into a
    // failure.
    return !(threaded && model->isCancelled());
}

void ApplyFiltersCommand::redo()
{
    if (!apply(newFilters, QCoreApplication::translate("ApplyFiltersCommand", "Applying Filters..."))) {
        // The model has kept the former list and its results; the step stays without effect.
        has_effect = false;
        // The clean-up happens right here, so the pusher is not to revert the step again.
        cancelled = false;
        model->clearHighlightedRanges();
        model->closeProgressDialog();
        model->setFilters(previousFilters, false, false);
        return;
    }
    model->closeProgressDialog();
    selectFromRaw(*model, rawSelection);
    emit model->scrollToMainCellSignal(true, false);
    model->enforceAutoFit(filterRows, filterCols);
    // Redo clears the sort states; undo brings them back with the restore calls.
    model->setRowSortState(SortState());
    model->setColSortState(SortState());
    emit model->updateFindReplaceMatchesSignal();
}

void ApplyFiltersCommand::undo()
{
    // Unlike in redo, has_effect stays as it is, because the step remains applied.
    if (!apply(previousFilters, QCoreApplication::translate("ApplyFiltersCommand", "Undoing Filters..."))) {
        // Back to the redone state, inline and without a dialog.
        cancelled = false;
        model->clearHighlightedRanges();
        model->closeProgressDialog();
        model->setFilters(newFilters, true, false);
        return;
    }
    model->closeProgressDialog();
    model->setSelection(ranges, true);
    emit model->scrollToMainCellSignal(true, false);
    model->enforceAutoFit(filterRows, filterCols);
    restoreRowSortState();
    restoreColSortState();
    emit model->updateFindReplaceMatchesSignal();
}
