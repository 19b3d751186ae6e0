// Hidden rows and columns and filters: each change builds the complete new list and pushes
// one command that replaces the model's list.

#include "document/TableDocument.h"

#include "core/CellBands.h"
#include "core/FilterPattern.h"
#include "core/IndexLists.h"
#include "model/TableModel.h"
#include "model/undo/ApplyFiltersCommand.h"
#include "model/undo/ApplyHiddenColsCommand.h"
#include "model/undo/ApplyHiddenDisabledColsCommand.h"
#include "model/undo/ApplyHiddenDisabledRowsCommand.h"
#include "model/undo/ApplyHiddenRowsCommand.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

// Returns raw indexes in ascending order without repeats; the walk in hideAllButSelected depends
// on that order. The model is used unchecked, so callers test it first.
std::vector<int> TableDocument::selectedRawLines(Axis axis) const
{
    const bool rows = axis == Axis::Row;
    std::vector<int> lines;
    if (rows)
        m_model->getSelectedRows(lines, IndexRaw);
    else
        m_model->getSelectedCols(lines, IndexRaw, false);
    // Selected cells past the data (the grid's empty margin) have no raw line.
    const int count = rows ? m_model->rowCountRaw() : m_model->columnCountRaw();
    lines.erase(std::remove_if(lines.begin(), lines.end(), [count](int v) { return v < 0 || v >= count; }),
                lines.end());
    std::vector<int> sorted;
    sortedUniqueIndexes(sorted, std::move(lines));
    return sorted;
}

// The list is the complete new state, not an addition: a line left out of it is shown, and an
// empty list shows every line. The model must be set.
void TableDocument::pushHiddenList(Axis axis, std::vector<int> list)
{
    pushHiddenList(axis, std::move(list), m_model->getSelection());
}

// Takes the selection for the command from the caller, where the shorter form uses the model's
// current one.
void TableDocument::pushHiddenList(Axis axis, std::vector<int> list, const RangeVector& selection)
{
    if (axis == Axis::Row)
        pushCommand(new ApplyHiddenRowsCommand(m_model, selection, std::move(list), true));
    else
        pushCommand(new ApplyHiddenColsCommand(m_model, selection, std::move(list), true));
}

void TableDocument::hideSelected(Axis axis)
{
    if (!m_model)
        return;
    // The lines hidden so far have to be in the new list, because it replaces the old one; without
    // them they would reappear. With 2 and 7 hidden and 4 and 7 selected, the result is 2, 4, 7.
    std::vector<int> list = axis == Axis::Row ? m_model->getHiddenRows() : m_model->getHiddenCols();
    const std::vector<int> selected = selectedRawLines(axis);
    list.insert(list.end(), selected.begin(), selected.end());
    std::vector<int> sorted;
    sortedUniqueIndexes(sorted, std::move(list));
    pushHiddenList(axis, std::move(sorted));
}

// The added lines must be raw indexes, since they are merged with the hidden list as they are.
// Order and repeats don't matter, as the merged list is sorted and made unique.
void TableDocument::hideMoreLines(Axis axis, const std::vector<int>& added, const RangeVector& selection)
{
    if (!m_model || added.empty())
        return;
    std::vector<int> list = axis == Axis::Row ? m_model->getHiddenRows() : m_model->getHiddenCols();
    list.insert(list.end(), added.begin(), added.end());
    std::vector<int> sorted;
    sortedUniqueIndexes(sorted, std::move(list));
    pushHiddenList(axis, std::move(sorted), selection);
}

void TableDocument::hideSelectedCols() { hideSelected(Axis::Column); }
void TableDocument::hideSelectedRows() { hideSelected(Axis::Row); }

void TableDocument::hideAllButSelected(Axis axis)
{
    const bool rows = axis == Axis::Row;
    if (!m_model)
        return;
    // The header lines are never in the new list, so hidden header lines come back.
    const std::vector<int> keep = selectedRawLines(axis);
    const int count = rows ? m_model->rowCountRaw() : m_model->columnCountRaw();
    const int first = std::max(rows ? m_model->num_header_rows : m_model->num_header_cols, 0);
    // The list starts empty instead of from the current one, so a selected line that was hidden
    // becomes visible.
    std::vector<int> list;
    list.reserve(std::size_t(std::max(count - first, 0)));
    // Both sequences ascend, so one pass is enough and next never goes back. With 6 lines, 1
    // header line and 0 and 3 kept, next first skips the 0, then the list becomes 1, 2, 4, 5.
    auto next = keep.begin();
    for (int i = first; i < count; ++i) {
        // Kept lines below the current one have to be skipped, above all those in the header,
        // which the loop does not visit.
        while (next != keep.end() && *next < i)
            ++next;
        if (next == keep.end() || *next != i)
            list.push_back(i);
    }
    pushHiddenList(axis, std::move(list));
}

void TableDocument::hideAllButSelectedCols() { hideAllButSelected(Axis::Column); }
void TableDocument::hideAllButSelectedRows() { hideAllButSelected(Axis::Row); }

void TableDocument::hideEmpty(Axis axis)
{
    const bool rows = axis == Axis::Row;
    if (!m_model)
        return;
    std::vector<int> empty;
    if (rows)
        m_model->findRowsByContent(empty, true, LineSelection::All, {});
    else
        m_model->findColsByContent(empty, true, LineSelection::All, {});
    // Without an empty line the list would stay the same, so no command is pushed.
    if (empty.empty())
        return;
    // The search answers in model indexes, while the hidden list is in raw ones. They must be
    // converted before the two are joined.
    std::vector<int> list = rows ? m_model->rowsModelToRaw(std::move(empty)) : m_model->colsModelToRaw(std::move(empty));
    const std::vector<int> hidden = rows ? m_model->getHiddenRows() : m_model->getHiddenCols();
    list.insert(list.end(), hidden.begin(), hidden.end());
    std::vector<int> sorted;
    sortedUniqueIndexes(sorted, std::move(list));
    pushHiddenList(axis, std::move(sorted));
}

void TableDocument::hideEmptyCols() { hideEmpty(Axis::Column); }
void TableDocument::hideEmptyRows() { hideEmpty(Axis::Row); }

// Both show-hidden commands, for all lines and for those in the selection, show every line.
void TableDocument::showHiddenCols()
{
    if (m_model)
        pushHiddenList(Axis::Column, {});
}

void TableDocument::showHiddenRows()
{
    if (m_model)
        pushHiddenList(Axis::Row, {});
}

void TableDocument::showAllHidden()
{
    if (!m_model)
        return;
    // Both answers are taken before the first push, which changes the model. The same pair decides
    // on beginMacro and endMacro, so the two always match.
    const bool rows = !m_model->getHiddenRows().empty();
    const bool cols = !m_model->getHiddenCols().empty();
    // Rows and columns come back together: one step to undo.
    if (rows && cols)
        m_undoStack->beginMacro(QStringLiteral("Show All Hidden"));
    if (rows)
        pushHiddenList(Axis::Row, {});
    if (cols)
        pushHiddenList(Axis::Column, {});
    if (rows && cols)
        m_undoStack->endMacro();
}

// Takes the empty lines out of the hidden list and leaves the other hidden lines alone. Unlike in
// hideEmpty, the found indexes are not converted: the search in the table has to answer in raw
// indexes to match the list.
void TableDocument::showEmpty(Axis axis)
{
    const bool rows = axis == Axis::Row;
    if (!m_model)
        return;
    std::vector<int> empty;
    if (rows)
        m_model->findRowsByContentInTable(empty, true, LineSelection::All, {});
    else
        m_model->findColsByContentInTable(empty, true);
    std::vector<int> list = rows ? m_model->getHiddenRows() : m_model->getHiddenCols();
    removeIndexesIn(list, empty);
    pushHiddenList(axis, std::move(list));
}

void TableDocument::showEmptyCols() { showEmpty(Axis::Column); }
void TableDocument::showEmptyRows() { showEmpty(Axis::Row); }

void TableDocument::setHiddenColsEnabled(std::vector<std::pair<int, int>> disabled)
{
    if (m_model)
        pushCommand(new ApplyHiddenDisabledColsCommand(m_model, m_model->getSelection(), std::move(disabled), true));
}

void TableDocument::setHiddenRowsEnabled(std::vector<std::pair<int, int>> disabled)
{
    if (m_model)
        pushCommand(new ApplyHiddenDisabledRowsCommand(m_model, m_model->getSelection(), std::move(disabled), true));
}

// Shows the hidden lines within a range of whole rows or columns by taking them off the list;
// other kinds of range are ignored. Lines hidden outside the range stay hidden.
void TableDocument::removeOrChangeHiddenRange(Range range)
{
    if (!m_model)
        return;
    const bool rows = range.kind == RangeKind::Row;
    if (!rows && range.kind != RangeKind::Column)
        return;
    // Both ends in raw indices (the model's conversion moves only the first corner).
    Range last = range;
    if (rows)
        last.row1 = range.row2;
    else
        last.col1 = range.col2;
    const Range r = m_model->rangeToRaw(range);
    const Range end = m_model->rangeToRaw(last);
    const int from = rows ? r.row1 : r.col1;
    // An open end has no line to convert, so the marker itself becomes the upper bound of the test
    // below.
    const int to = (rows ? range.row2 : range.col2) == RangeOpenEnd ? RangeOpenEnd : (rows ? end.row1 : end.col1);
    std::vector<int> list = rows ? m_model->getHiddenRows() : m_model->getHiddenCols();
    const std::size_t before = list.size();
    // Both ends belong to the range: with 2, 5, 8 hidden, a range from 4 to 8 leaves 2.
    list.erase(std::remove_if(list.begin(), list.end(), [&](int v) { return v >= from && v <= to; }), list.end());
    // The same size means that no hidden line was in the range, and no undo step is made.
    if (list.size() == before)
        return;
    pushHiddenList(rows ? Axis::Row : Axis::Column, std::move(list));
}

// ---- Filters ----

void TableDocument::pushFilters(std::vector<FilterData> filters)
{
    pushCommand(new ApplyFiltersCommand(m_model, m_model->getSelection(), std::move(filters), true));
}

// For callers that hold the list as it was before their change and hand it to the command along
// with the new one.
void TableDocument::pushFilters(std::vector<FilterData> filters, std::vector<FilterData> previous)
{
    pushCommand(new ApplyFiltersCommand(m_model, m_model->getSelection(), std::move(filters), std::move(previous), true));
}

// Makes one filter per selected line, whose pattern joins the line's distinct texts as
// alternatives. A column with Red, red and Blue selected gets red|blue.
void TableDocument::filterWithSelectedCellContents(Axis axis)
{
    const bool rows = axis == Axis::Row;
    if (!m_model)
        return;
    // The selection walked line by line (columns: bands of columns with their row runs)
    // without a range per cell, which a whole selected column would make millions of.
    const std::vector<CellBand> bands = m_model->selectedCellBands(m_model->getSelection(), !rows);
    std::vector<FilterData> filters;
    for (const CellBand& band : bands) {
        // For columns the bands come with the axes exchanged: rowBegin to rowEnd then count
        // columns, and cols holds runs of rows. rowEnd is exclusive, while the last index of a run
        // is inclusive.
        for (int line = band.rowBegin; line < band.rowEnd; ++line) {
            QStringList texts;
            QSet<QString> seen;
            for (const auto& [first, last] : band.cols) {
                for (int i = first; i <= last; ++i) {
                    const QModelIndex index = rows ? m_model->index(line, i) : m_model->index(i, line);
                    // Lower case comes before the test for repeats, so texts that differ only in
                    // case count as one.
                    QString text = escapeFilterPattern(m_model->data(index).toString()).toLower();
                    if (seen.contains(text))
                        continue;
                    seen.insert(text);
                    texts << std::move(text);
                }
            }
            FilterData filter;
            filter.pattern = texts.join(QLatin1Char('|'));
            const TableData& data = m_model->tableData();
            // Filters are kept on raw lines, so the model index of the line must be converted; a
            // model index would not match a stored location.
            filter.location = rows ? Range(data.rawRowFromModelRow(line), RangeKind::Row, IndexRaw)
                                   : Range(data.rawColFromModelCol(line), RangeKind::Column, IndexRaw);
            // The pattern has to be in place before it is compiled, and the compiled filter is
            // what enters the list.
            compileFilterPattern(filter);
            filters.push_back(std::move(filter));
        }
    }
    if (!filters.empty())
        includeFiltersInList(std::move(filters));
}

void TableDocument::filterSelectedColsWithSelectedCellContents() { filterWithSelectedCellContents(Axis::Column); }
void TableDocument::filterSelectedRowsWithSelectedCellContents() { filterWithSelectedCellContents(Axis::Row); }

// Merges by location: a given filter takes the place of one on the same line, otherwise it is
// added at the end. If two given filters share a location, the later one wins, because the earlier
// is in the list by then. In preview mode nothing happens.
void TableDocument::includeFiltersInList(std::vector<FilterData> filters)
{
    if (!m_model || m_model->isPreviewMode())
        return;
    // Brings each current filter's list of lines to keep up to date before the copy.
    m_model->computeFilteredRows();
    std::vector<FilterData> list = m_model->getFilters();
    for (FilterData& given : filters) {
        bool replaced = false;
        for (FilterData& filter : list) {
            if (filter.location != given.location)
                continue;
            // A copy, not a move: the loop runs on after a match, and a second entry with this
            // location would otherwise receive an emptied filter.
            filter = given;
            // Exemptions belong to the filter that was applied before; the new one starts without
            // them.
            filter.exemptIndexes.clear();
            replaced = true;
        }
        if (!replaced)
            list.push_back(std::move(given));
    }
    pushFilters(std::move(list));
}

void TableDocument::includeFilterInList(FilterData filter)
{
    if (!m_model->isPreviewMode())
        includeFiltersInList({std::move(filter)});
}

void TableDocument::changeFilterLocation(Range from, Range to)
{
    if (!m_model)
        return;
    // Two copies are needed: previous stays as it is for the command, and the other takes the
    // change. The location is compared unconverted, so from must be given in the form in which
    // filters are stored.
    std::vector<FilterData> previous = m_model->getFilters();
    std::vector<FilterData> list = previous;
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const FilterData& filter) { return filter.location == from; });
    // An unchanged list would be an undo step without effect.
    if (found == list.end())
        return;
    found->location = to;
    pushFilters(std::move(list), std::move(previous));
}

void TableDocument::duplicateFilter(Range from, Range to)
{
    if (!m_model)
        return;
    std::vector<FilterData> previous = m_model->getFilters();
    const auto found = std::find_if(previous.begin(), previous.end(),
                                    [&](const FilterData& filter) { return filter.location == from; });
    if (found == previous.end())
        return;
    // The copy is added to a second list, so found, which points into previous, stays valid. The
    // new filter differs from its source only in location.
    std::vector<FilterData> list = previous;
    FilterData copy = *found;
    copy.location = to;
    list.push_back(std::move(copy));
    pushFilters(std::move(list), std::move(previous));
}

// Brings a caller's location into the stored form, so that removeFilter and getFilterAtLocation
// can compare it with ==.
Range TableDocument::filterLocationToRaw(const Range& location) const
{
    // Filters sit on whole raw lines; only the index of the line is converted, so a location
    // in header numbers or model indices finds its filter whatever its other corner says.
    const Range raw = m_model->rangeToRaw(location);
    if (location.kind == RangeKind::Column)
        return Range(raw.col1, RangeKind::Column, IndexRaw);
    if (location.kind == RangeKind::Row)
        return Range(raw.row1, RangeKind::Row, IndexRaw);
    return raw;
}

void TableDocument::removeFilter(Range location)
{
    if (!m_model)
        return;
    const Range r = filterLocationToRaw(location);
    std::vector<FilterData> list = m_model->getFilters();
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const FilterData& filter) { return filter.location == r; });
    if (found == list.end())
        return;
    // Only the first filter at this location is removed.
    list.erase(found);
    pushFilters(std::move(list));
}

void TableDocument::clearFilters()
{
    // The signal goes out on every call, even without a model or filters.
    emit removeContextSignal(FiltersApplied);
    // Without filters the empty list changes nothing and makes no undo step.
    if (m_model && !m_model->getFilters().empty())
        pushFilters({});
}

// Sets the model's list directly instead of pushing a command, so this cannot be undone as a step
// of its own.
void TableDocument::dropFiltersAfterReload()
{
    if (m_model && !m_model->getFilters().empty())
        m_model->setFilters({}, true, false);
}

void TableDocument::refreshFilters()
{
    if (!m_model)
        return;
    // This must run before the copy below, so that the list handed over as previous is up to date.
    m_model->computeFilteredRows();
    std::vector<FilterData> previous = m_model->getFilters();
    std::vector<FilterData> list = previous;
    // With no exemptions left, each line is judged by its filters again.
    for (FilterData& filter : list)
        filter.exemptIndexes.clear();
    pushFilters(std::move(list), std::move(previous));
}

// Returns a copy, so changing it does not affect the model. Without a model or a filter at the
// location, the answer is a default FilterData.
FilterData TableDocument::getFilterAtLocation(Range location) const
{
    if (!m_model)
        return FilterData();
    const Range r = filterLocationToRaw(location);
    for (const FilterData& filter : m_model->getFilters()) {
        if (filter.location == r)
            return filter;
    }
    return FilterData();
}
