#include "model/undo/SortCommand.h"

#include "core/IndexLists.h"
#include "model/TableModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

namespace {

void mapSortedIndex(int& v, const std::vector<int>& map)
{
    if (v >= 0 && std::size_t(v) < map.size())
        v = map[std::size_t(v)];
}

} // namespace

SortCommand::SortCommand(TableModel* model, SortState sort_state, QUndoCommand* parent)
    : TableUndoCommand(model, parent)
{
    model->resetSortState();
    model->showProgressDialog(QCoreApplication::translate("SortCommand", "Sorting..."), {}, false);
    sortState = sort_state;
    computeSortIndexes();
}

SortCommand::SortCommand(TableModel* model, RangeVector selection, bool set_selection, Axis axis, SortType type,
                         QUndoCommand* parent)
    : TableUndoCommand(model, std::move(selection), set_selection, parent)
{
    model->resetSortState();
    model->showProgressDialog(QCoreApplication::translate("SortCommand", "Sorting..."), {}, false);
    const Range key = model->rangeToRaw(model->getMainCell());
    const bool rows = axis == Axis::Column;
    sortState = {int(type), rows ? 0 : 1, rows ? key.col1 : key.row1};
    computeSortIndexes();
}

void SortCommand::computeSortIndexes()
{
    const bool rows = sortsRows();
    m_read_only = model->tableData().getReadOnlyMode() == ReadOnlyMode::ReadOnly;
    m_previous_order = m_read_only ? model->readOnlyOrder(rows ? Axis::Row : Axis::Column) : std::vector<int>();
    model->progress.nextProgressStage();
    model->getSortIndexes(&sortIndexes, sortState, rows ? model->num_header_rows : model->num_header_cols, true);
    const int lines = rows ? model->rowCountRaw() : model->columnCountRaw();
    if (model->isCancelled() || sortIndexes.size() != std::size_t(lines)) {
        // No undo step: the view drops the command, so its dialog must not stay behind.
        has_effect = false;
        sortIndexes.clear();
        model->closeProgressDialog();
        return;
    }
    snapshotFilters();
}

std::vector<int> SortCommand::positionMap() const
{
    if (!m_read_only)
        return sortIndexes;
    // sortIndexes[p] is the stored line shown at p afterwards; before, p showed previous[p].
    std::vector<int> shownAt;
    invertPermutation(sortIndexes, shownAt);
    std::vector<int> map(sortIndexes.size());
    const bool hadOrder = m_previous_order.size() == sortIndexes.size();
    for (std::size_t p = 0; p < map.size(); ++p)
        map[p] = shownAt[std::size_t(hadOrder ? m_previous_order[p] : int(p))];
    return map;
}

void SortCommand::snapshotFilters()
{
    filtersBefore = model->getFilters();
    std::stable_sort(filtersBefore.begin(), filtersBefore.end(),
                     [](const FilterData& a, const FilterData& b) { return a.location.row1 < b.location.row1; });
    filtersAfter = filtersBefore;
    const std::vector<int> map = positionMap();
    const bool rows = sortsRows();
    for (FilterData& filter : filtersAfter) {
        // A filter on a reordered line moves with it; filters across the reordered lines keep
        // their line, and their exempt lines move (a row filter's exempt list holds columns).
        if (rows && filter.location.kind == RangeKind::Row)
            mapSortedIndex(filter.location.row1, map);
        else if (!rows && filter.location.kind == RangeKind::Column)
            mapSortedIndex(filter.location.col1, map);
        else if ((rows && filter.location.kind == RangeKind::Column) || (!rows && filter.location.kind == RangeKind::Row))
            for (int& line : filter.exemptIndexes)
                mapSortedIndex(line, map);
    }
}

std::vector<int> SortCommand::undoOrder() const
{
    if (!m_read_only) {
        std::vector<int> inverse;
        invertPermutation(sortIndexes, inverse);
        return inverse;
    }
    // The read-only store shows what it showed before: its former order, else the stored one.
    if (m_previous_order.size() == sortIndexes.size())
        return m_previous_order;
    std::vector<int> identity(sortIndexes.size());
    std::iota(identity.begin(), identity.end(), 0);
    return identity;
}

void SortCommand::reorder(const std::vector<int>& order)
{
    if (sortsRows())
        model->setRowOrder(order, SortType(sortState.type), sortState.index, true);
    else
        model->setColOrder(order, SortType(sortState.type), sortState.index);
}

void SortCommand::storeFilters(const std::vector<FilterData>& list)
{
    model->closeProgressDialog();
    model->setFilters(list, false, false);
    if (sortsRows())
        model->enforceAutoFitRowHeightsAll();
    else
        model->enforceAutoFitColWidthsAll();
}

void SortCommand::finish(bool restore_sort_states)
{
    model->setFilters(model->getFilters(), true, false);
    if (restore_sort_states) {
        restoreRowSortState();
        restoreColSortState();
    }
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
    model->closeProgressDialog();
}

void SortCommand::revertInterruptedReorder(const std::vector<int>& applied, const QString& label)
{
    model->showProgressDialog(label, {}, true);
    model->unsortRows(applied, true, true);
    model->enforceAutoFitRowHeightsAll();
    finish(true);
    cancelled = false;
    has_effect = false;
}

void SortCommand::redo()
{
    if (cancelled) {
        // An undo stopped half-way: the sorted order comes back.
        std::vector<int> inverse;
        invertPermutation(sortIndexes, inverse);
        revertInterruptedReorder(inverse, QCoreApplication::translate("SortCommand", "Cancelling unsort..."));
        return;
    }
    model->showProgressDialog(QCoreApplication::translate("SortCommand", "Sorting..."), {}, false);
    model->progress.nextProgressStage();
    reorder(sortIndexes);
    // A reorder that ran to its end is finished whatever the cancel flag says: the filter
    // run below is what makes the hidden lines follow the new order.
    cancelled = sortsRows() && model->isSortCancelled();
    if (cancelled)
        return;
    storeFilters(filtersAfter);
    finish(false);
}

void SortCommand::undo()
{
    if (cancelled) {
        // A redo stopped after rows had moved: the former order comes back.
        revertInterruptedReorder(sortIndexes, QCoreApplication::translate("SortCommand", "Cancelling sort..."));
        return;
    }
    model->showProgressDialog(QCoreApplication::translate("SortCommand", "Undoing sort..."), {}, false);
    model->progress.nextProgressStage();
    if (m_read_only && sortsRows() && m_previous_order.size() != sortIndexes.size())
        model->unsortRows(sortIndexes, true, true);
    else
        reorder(undoOrder());
    cancelled = sortsRows() && model->isSortCancelled();
    if (cancelled)
        return;
    storeFilters(filtersBefore);
    finish(true);
}
