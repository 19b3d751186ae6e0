/*
 * Removes a set of raw lines along one axis and can put them back with their contents. Both
 * constructors end in prepare(), which normalises the line list, saves the lines' contents and
 * computes the hidden lists and filters for the shortened table. redo and undo then only apply
 * these stored results, so they rely on the table being as prepare() saw it.
 */
#include "model/undo/RemoveLinesCommand.h"

#include "core/IndexLists.h"
#include "model/TableModel.h"

#include <algorithm>

RemoveLinesCommand::RemoveLinesCommand(Axis axis, TableModel* model_, RangeVector ranges_, std::vector<int> lines_,
                                       bool set_selection_, QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(ranges_), set_selection_, parent),
      lines(std::move(lines_)),
      m_axis(axis)
{
    blocks = groupConsecutiveIndexes(lines);
    blockMode = blocks.size() < 200;
    prepare();
}

RemoveLinesCommand::RemoveLinesCommand(Axis axis, TableModel* model_, RangeVector ranges_, bool set_selection_,
                                       QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(ranges_), set_selection_, parent),
      m_axis(axis)
{
    const bool rows = axis == Axis::Row;
    blockMode = ranges.ranges.size() < 200;
    blocks = rows ? model->getRawRowBlocks(ranges, IndexRaw) : model->getRawColBlocks(ranges, IndexRaw);
    const int total = rows ? model->rowCountRaw() : model->columnCountRaw();
    // Clamping before the loop keeps a block that reaches far past the table from being walked: in
    // a table of 10 rows, a block from 8 to 50 adds only 8 and 9.
    for (const auto& [first, last] : blocks)
        for (int i = std::max(first, 0); i <= std::min(last, total - 1); ++i)
            lines.push_back(i);
    // Grouped again so that the blocks describe the clamped lines.
    blocks = groupConsecutiveIndexes(lines);
    prepare();
}

// The order matters: the list is trimmed, sorted and freed of duplicates before anything is saved,
// because the saved data is parallel to it and the remapping searches it by bisection.
void RemoveLinesCommand::prepare()
{
    const bool rows = m_axis == Axis::Row;
    setText(rows ? QStringLiteral("RemoveRowsCommand") : QStringLiteral("RemoveColsCommand"));
    // Lines outside the table have no cells to keep and nothing to remove.
    const int total = rows ? model->rowCountRaw() : model->columnCountRaw();
    lines.erase(std::remove_if(lines.begin(), lines.end(), [total](int i) { return i < 0 || i >= total; }),
                lines.end());
    // Lists of a million lines mostly come in order already: a sort of them costs more than the
    // rest of the preparation.
    if (!std::is_sorted(lines.begin(), lines.end()))
        std::sort(lines.begin(), lines.end());
    // std::unique drops only neighbouring duplicates, so it depends on the sort. A line listed
    // twice would otherwise be counted twice and shift later indexes too far.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    removedCount = int(lines.size());

    // Copying a million rows' cells costs more than finding them; their stored lines suffice.
    keptAsHandles = model->tableData().storedLineHandles(m_axis, lines, handles);
    // Without handles, undo needs the stored line numbers and a copy of the cell bytes. All lines
    // share one buffer, and savedCellsPerLine tells undo where each line's cells end.
    if (!keptAsHandles) {
        storedLines.resize(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k)
            storedLines[k] = model->tableData().storedLineOf(m_axis, lines[k]);
        savedCellsPerLine = model->tableData().appendLineCells(m_axis, lines, savedCells);
        savedCells.shrink();
    }

    listsBefore = model->lineLists(m_axis);
    const std::vector<int>& removed = lines;
    listsAfter = model->remappedLineLists(
        m_axis,
        [&removed](int i) {
            const auto it = std::lower_bound(removed.begin(), removed.end(), i);
            if (it != removed.end() && *it == i)
                return -1;
            return i - int(it - removed.begin());
        },
        &reapplyFilters);
}

void RemoveLinesCommand::redo()
{
    const bool rows = m_axis == Axis::Row;
    model->removeLinesRawAt(m_axis, lines);
    model->notifyLinesRemovedAtEnd(m_axis, removedCount);
    if (set_selection) {
        // The line count is read after the removal, so a main cell beyond the new end moves to the
        // last line: row 9 becomes 7 when 8 rows are left. The other coordinate is kept.
        const Range main = model->getMainCell();
        Range cell(main.row1, main.col1, IndexModel);
        const int count = rows ? model->rowCountModel() : model->columnCountModel();
        int& at = rows ? cell.row1 : cell.col1;
        if (count > 0 && at >= count)
            at = count - 1;
        // An empty axis, or no main cell yet, leaves no cell to select; the selection stays.
        if (count > 0 && main.kind == RangeKind::Cell && cell.row1 >= 0 && cell.col1 >= 0)
            model->setSelectionToCell(cell);
    }
    // The hidden lists first, so that a filter run sees the lines where they now are.
    model->setLineLists(m_axis, listsAfter);
    model->setFilters(listsAfter.filters, reapplyFilters, false);
    if (rows)
        emit model->enforceAutoFitRowHeightsAllSignal();
    else
        emit model->enforceAutoFitColWidthsAllSignal();
    redoTail(true);
}

void RemoveLinesCommand::undo()
{
    const bool rows = m_axis == Axis::Row;
    // Must match the way prepare() saved the lines, as only one of the two sets of data was
    // filled.
    if (keptAsHandles)
        model->restoreLinesRawAt(m_axis, lines, handles);
    else
        model->restoreLinesRawAt(m_axis, lines, storedLines, savedCells, savedCellsPerLine);
    model->notifyLinesInsertedAtEnd(m_axis, removedCount);
    // Restored after the lines, since these lists hold the raw indexes from before the removal.
    model->setLineLists(m_axis, listsBefore);
    model->setFilters(listsBefore.filters, reapplyFilters, false);
    if (set_selection)
        model->setSelection(ranges, true);
    if (rows)
        emit model->enforceAutoFitRowHeightsAllSignal();
    else
        emit model->enforceAutoFitColWidthsAllSignal();
    model->refreshLayout();
    if (rows) {
        restoreColSortState();
        restoreRowSortState();
    } else {
        restoreRowSortState();
        restoreColSortState();
    }
    emit model->updateFindReplaceMatchesSignal();
    model->notifyTableSizeChanged();
    model->autoSave();
}
