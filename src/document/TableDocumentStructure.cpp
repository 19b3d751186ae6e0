// Structural edits: inserting, removing, moving and duplicating cells, rows and columns, and
// removing duplicate, empty, extraneous, filtered-out and hidden data. Each operation turns
// the selection into one undo command and pushes it.

#include "document/TableDocument.h"

#include "model/DuplicateLines.h"
#include "model/DuplicateLinesWorker.h"
#include "model/TableModel.h"
#include "model/undo/DuplicateCellContentsCommand.h"
#include "model/undo/DuplicateColsCommand.h"
#include "model/undo/DuplicateLinesCommand.h"
#include "model/undo/InsertLinesCommand.h"
#include "model/undo/MoveCellContentsCommand.h"
#include "model/undo/MoveLinesCommand.h"
#include "model/undo/RemoveAllFilteredOutAndHiddenDataCommand.h"
#include "model/undo/RemoveEmptyRowsColsAtEndCommand.h"
#include "model/undo/RemoveLinesCommand.h"
#include "model/undo/SetModelDataCommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// One line (a column when working vertically, else a row) of a cell selection: its index, the
// position of its first selected cell and the runs of selected positions relative to it.
struct SelectedLine
{
    int index = 0;
    int base = 0;
    std::vector<std::pair<int, int>> runs;
};

// The selected cells grouped per line, each line's runs ascending. Bands keep a whole
// column as a few intervals, so no range is built per cell.
std::vector<SelectedLine> selectedLines(const TableModel& model, const RangeVector& cells, bool vertical)
{
    std::vector<SelectedLine> lines;
    for (const CellBand& band : model.selectedCellBands(cells, vertical)) {
        if (band.cols.empty())
            continue;
        const int base = band.cols.front().first;
        std::vector<std::pair<int, int>> runs;
        runs.reserve(band.cols.size());
        for (const auto& [first, last] : band.cols)
            runs.emplace_back(first - base, last - base);
        for (int line = band.rowBegin; line < band.rowEnd; ++line)
            lines.push_back({line, base, runs});
    }
    return lines;
}

// The line from position base to the end of the grid, in model indices.
Range lineFrom(int line, int base, bool vertical)
{
    Range range(line, vertical ? RangeKind::Column : RangeKind::Row, IndexModel);
    if (vertical)
        range.row1 = base;
    else
        range.col1 = base;
    return range;
}

Range cellOnLine(int line, int position, bool vertical)
{
    return vertical ? Range(position, line, IndexModel) : Range(line, position, IndexModel);
}

// Whether the range reaches the end of the grid in the direction of a move of rows (columns).
// The model keeps whole rows and columns of its selection clipped to the grid's last line.
bool openInMoveDirection(const Range& range, Axis axis, int grid_lines)
{
    const bool rows = axis == Axis::Row;
    const bool firstCoordinate = range.kind == RangeKind::Cell || range.kind == (rows ? RangeKind::Row : RangeKind::Column);
    const int tested = rows ? (firstCoordinate ? range.row1 : range.row2) : (firstCoordinate ? range.col1 : range.col2);
    return tested == RangeOpenEnd || (!firstCoordinate && tested >= grid_lines - 1);
}

// The limited offset of a move: an upward (leftward) move stops at line 0; false when refused.
bool limitedMoveOffset(const RangeVector& selection, Axis axis, int grid_lines, int& offset)
{
    if (offset == 0)
        return false;
    for (const Range& range : selection.ranges)
        if (openInMoveDirection(range, axis, grid_lines))
            return false;
    if (offset < 0) {
        int first = RangeOpenEnd;
        for (const Range& range : selection.ranges)
            first = std::min(first, axis == Axis::Row ? range.row1 : range.col1);
        if (first == RangeOpenEnd)
            return false;
        offset = -std::min(first, -offset);
    }
    // A block already at line 0 would move by 0: nothing to push.
    return offset != 0;
}

// The selected model lines across the axis (columns of a row operation), or none.
std::vector<int> linesAcross(const TableModel& model, Axis axis, bool selected_only)
{
    std::vector<int> lines;
    if (selected_only && axis == Axis::Row)
        lines = model.selectedCols(IndexModel, false);
    else if (selected_only)
        model.getSelectedRows(lines, IndexModel);
    return lines;
}

// The removal of the given model lines, in raw indices ascending.
TableUndoCommand* lineRemoval(TableModel& model, Axis axis, const std::vector<int>& model_lines, bool set_selection)
{
    const bool rows = axis == Axis::Row;
    std::vector<int> raw = rows ? model.rowsModelToRaw(model_lines) : model.colsModelToRaw(model_lines);
    // Ascending model lines give ascending raw ones: no sort of a million lines then.
    if (!std::is_sorted(raw.begin(), raw.end()))
        std::sort(raw.begin(), raw.end());
    if (rows)
        return new RemoveRowsCommand(&model, model.getSelection(), std::move(raw), set_selection);
    return new RemoveColsCommand(&model, model.getSelection(), std::move(raw), set_selection);
}

} // namespace

void TableDocument::insertCells(bool vertical)
{
    if (m_model)
        insertCellsAt(m_model->getSelection(), vertical);
}

void TableDocument::insertCellsAt(RangeVector cells, bool vertical)
{
    if (!m_model)
        return;
    const Range main = m_model->getMainCell();
    RangeVector values;
    RangeVector after;
    for (const SelectedLine& line : selectedLines(*m_model, cells, vertical)) {
        Range range = lineFrom(line.index, line.base, vertical);
        m_model->fetchRangeValues(range, true, false);
        for (auto run = line.runs.rbegin(); run != line.runs.rend(); ++run) {
            const std::size_t at = std::min(std::size_t(run->first), range.values.size());
            range.values.insert(range.values.begin() + std::ptrdiff_t(at), std::size_t(run->second - run->first + 1),
                                QVariant(QString()));
        }
        values.ranges.push_back(std::move(range));
        // The inserted empty cells: every selected cell moved on by the runs before its own,
        // one range per run; the main cell's copy stays the main cell.
        const bool mainOnLine = vertical ? main.col1 == line.index : main.row1 == line.index;
        const int mainPosition = (vertical ? main.row1 : main.col1) - line.base;
        int shift = 0;
        for (const auto& [first, last] : line.runs) {
            const Range start = cellOnLine(line.index, line.base + first + shift, vertical);
            const Range end = cellOnLine(line.index, line.base + last + shift, vertical);
            Range run(start.row1, start.col1, end.row1, end.col1, IndexModel);
            if (mainOnLine && mainPosition >= first && mainPosition <= last)
                run.setRelativeOffset(cellOnLine(line.index, line.base + mainPosition + shift, vertical));
            after.ranges.push_back(run);
            shift += last - first + 1;
        }
    }
    auto* command = new SetModelDataCommand(m_model, values, true, true);
    command->setSelectionBeforeAndAfter(after, cells);
    pushCommand(command);
}

void TableDocument::insertCols(int count, bool before)
{
    if (m_model)
        pushCommand(new InsertColsCommand(m_model, m_model->getSelection(), count, before, true));
}

void TableDocument::insertRows(int count, bool before)
{
    if (m_model)
        pushCommand(new InsertRowsCommand(m_model, m_model->getSelection(), count, before, true));
}

void TableDocument::removeSelectedCells(bool vertical, bool select_ranges, RangeVector cells)
{
    if (!m_model)
        return;
    if (cells == RangeVector())
        cells = m_model->getSelection();
    const Range main = m_model->getMainCell();
    RangeVector values;
    RangeVector after;
    for (const SelectedLine& line : selectedLines(*m_model, cells, vertical)) {
        Range range = lineFrom(line.index, line.base, vertical);
        m_model->fetchRangeValues(range, true, false);
        for (auto run = line.runs.rbegin(); run != line.runs.rend(); ++run) {
            const std::size_t first = std::min(std::size_t(run->first), range.values.size());
            const std::size_t end = std::min(std::size_t(run->second) + 1, range.values.size());
            range.values.erase(range.values.begin() + std::ptrdiff_t(first), range.values.begin() + std::ptrdiff_t(end));
        }
        values.ranges.push_back(std::move(range));
        // Each run collapses into the cell that the first value after it moved into.
        const bool mainOnLine = vertical ? main.col1 == line.index : main.row1 == line.index;
        const int mainPosition = (vertical ? main.row1 : main.col1) - line.base;
        int removedBefore = 0;
        for (const auto& [first, last] : line.runs) {
            Range cell = cellOnLine(line.index, line.base + first - removedBefore, vertical);
            if (mainOnLine && mainPosition >= first && mainPosition <= last)
                cell.setRelativeOffset(cell);
            after.ranges.push_back(cell);
            removedBefore += last - first + 1;
        }
    }
    auto* command = new SetModelDataCommand(m_model, values, select_ranges, true);
    command->setSelectionBeforeAndAfter(after, cells);
    pushCommand(command);
}

void TableDocument::removeSelectedCellsAndRestOfLines(bool vertical)
{
    if (!m_model)
        return;
    const RangeVector selection = m_model->getSelection();
    RangeVector cleared;
    for (const SelectedLine& line : selectedLines(*m_model, selection, vertical))
        cleared.ranges.push_back(lineFrom(line.index, line.base, vertical));
    auto* command = new SetModelDataCommand(m_model, cleared, true, true);
    command->setSelection(selection);
    pushCommand(command);
}

void TableDocument::removeCols()
{
    if (m_model)
        pushCommand(new RemoveColsCommand(m_model, m_model->getSelection(), true));
}

void TableDocument::removeRows()
{
    if (m_model)
        pushCommand(new RemoveRowsCommand(m_model, m_model->getSelection(), true));
}

namespace {

// The label of the table's progress while it searches for duplicate lines.
QString duplicateSearchLabel(Axis axis)
{
    return axis == Axis::Row ? QCoreApplication::translate("TableView", "Finding duplicate rows...")
                             : QCoreApplication::translate("TableView", "Finding duplicate columns...");
}

} // namespace

// The search runs on a worker with the table's progress; nothing when it was cancelled.
std::optional<std::vector<int>> TableDocument::duplicateLines(Axis axis, bool based_on_selected) const
{
    if (!m_model)
        return std::nullopt;
    return findDuplicateLinesOnWorker(
        *m_model, {axis, based_on_selected, linesAcross(*m_model, axis, based_on_selected)}, duplicateSearchLabel(axis));
}

// The search runs on a worker with the table's progress; a cancel pushes nothing. Without
// duplicates the empty list is pushed all the same: one undo step that changes nothing.
void TableDocument::removeDuplicateCols(bool based_on_selected_rows)
{
    removeDuplicateLines(Axis::Column, based_on_selected_rows);
}

void TableDocument::removeDuplicateRows(bool based_on_selected_cols)
{
    removeDuplicateLines(Axis::Row, based_on_selected_cols);
}

void TableDocument::removeDuplicateLines(Axis axis, bool based_on_selected)
{
    if (!m_model)
        return;
    const std::optional<std::vector<int>> lines = duplicateLines(axis, based_on_selected);
    if (lines)
        pushCommand(lineRemoval(*m_model, axis, *lines, false));
}

void TableDocument::removeEmptyCols(bool based_on_selected_rows)
{
    if (!m_model)
        return;
    std::vector<int> empty;
    m_model->findColsByContent(empty, true, based_on_selected_rows ? LineSelection::Listed : LineSelection::All,
                               linesAcross(*m_model, Axis::Column, based_on_selected_rows));
    if (!empty.empty())
        pushCommand(lineRemoval(*m_model, Axis::Column, empty, true));
}

void TableDocument::removeEmptyRows(bool based_on_selected_cols)
{
    if (!m_model)
        return;
    std::vector<int> empty;
    m_model->findRowsByContent(empty, true, based_on_selected_cols ? LineSelection::Listed : LineSelection::All,
                               linesAcross(*m_model, Axis::Row, based_on_selected_cols));
    if (!empty.empty())
        pushCommand(lineRemoval(*m_model, Axis::Row, empty, true));
}

bool TableDocument::keepSelectionWithinTable()
{
    if (!m_model)
        return false;
    bool row_moved = false;
    bool col_moved = false;
    m_model->removeSelectionBeyondLastRow(&row_moved);
    m_model->removeSelectionBeyondLastCol(&col_moved);
    return row_moved || col_moved;
}

void TableDocument::removeExtraneousRowsAndCols()
{
    if (!m_model)
        return;
    auto* command = new RemoveEmptyRowsColsAtEndCommand(m_model, m_model->getSelection(), false);
    if (command->numEmptyRows == 0 && command->numEmptyCols == 0) {
        delete command;
        return;
    }
    pushCommand(command);
}

void TableDocument::removeAllFilteredOutAndHiddenData()
{
    if (m_model)
        pushCommand(new RemoveAllFilteredOutAndHiddenDataCommand(m_model, m_model->getSelection(), true));
}

// The commands copy stored bytes and restore them themselves, so the selection's old texts
// are not fetched: that would build one value per cell of a whole-column selection.
void TableDocument::moveCellContentsRelative(int rows, int cols)
{
    if (m_model && (rows == 0 || cols == 0))
        pushCommand(new MoveCellContentsCommand(m_model, m_model->getSelection(), rows, cols, true));
}

void TableDocument::moveCellContentsTo(int row, int col)
{
    if (m_model)
        moveCellContents(m_model->getSelection(), m_model->getMainCell(), row, col);
}

void TableDocument::moveCellContents(RangeVector cells, Range main_cell, int row, int col)
{
    if (!m_model || (row == -1 && col == -1))
        return;
    const int d_row = (row == -1 ? main_cell.row1 : row) - main_cell.row1;
    const int d_col = (col == -1 ? main_cell.col1 : col) - main_cell.col1;

    // The main cell inside a larger selected range hands its flag to that range.
    std::vector<Range>& list = cells.ranges;
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        const Range& cell = list[std::size_t(i)];
        if (cell.kind != RangeKind::Cell || !cell.is_relative)
            continue;
        for (std::size_t j = 0; j < list.size(); ++j) {
            if (int(j) != i && list[j].kind != RangeKind::Cell && list[j].contains(cell)) {
                list[j].setRelativeOffset(cell);
                list.erase(list.begin() + i);
                break;
            }
        }
    }

    RangeVector targets;
    for (const Range& range : list) {
        Range target;
        target.assignCoordinates(range);
        targets.ranges.push_back(std::move(target));
    }
    RangeVector sources = cells;
    m_model->fetchRangesValues(sources, true, false);
    translateRanges(sources, d_row, d_col, true);
    const auto flagFirst = [](RangeVector& ranges) {
        const bool flagged =
            std::any_of(ranges.ranges.begin(), ranges.ranges.end(), [](const Range& r) { return r.is_relative; });
        if (!flagged && !ranges.ranges.empty())
            ranges.ranges.front().is_relative = true;
    };
    flagFirst(sources);
    flagFirst(targets);
    pushCommand(new SetModelDataCommand(m_model, sources, targets, true, true));
}

void TableDocument::moveCols(int offset)
{
    if (!m_model)
        return;
    const RangeVector selection = m_model->getSelection();
    if (limitedMoveOffset(selection, Axis::Column, m_model->columnCount(), offset))
        pushCommand(new MoveColsRelativeCommand(m_model, selection, offset, true));
}

void TableDocument::moveRows(int offset)
{
    if (!m_model)
        return;
    const RangeVector selection = m_model->getSelection();
    if (limitedMoveOffset(selection, Axis::Row, m_model->rowCount(), offset))
        pushCommand(new MoveRowsRelativeCommand(m_model, selection, offset, true));
}

void TableDocument::moveColContentsTo(int col)
{
    if (m_model && col != -1)
        pushCommand(new MoveColsAbsoluteCommand(m_model, m_model->getSelection(), col, true));
}

void TableDocument::moveRowContentsTo(int row)
{
    if (m_model && row != -1)
        pushCommand(new MoveRowsAbsoluteCommand(m_model, m_model->getSelection(), row, true));
}

void TableDocument::duplicateSelectedCellContents(EdgeDirection direction)
{
    if (m_model)
        pushCommand(new DuplicateCellContentsCommand(m_model, m_model->getSelection(), int(direction), true));
}

void TableDocument::duplicateCols(bool flag, int times)
{
    if (m_model)
        pushCommand(new DuplicateColsCommand(m_model, m_model->getSelection(), times, flag, true));
}

void TableDocument::duplicateRows(bool flag, int times)
{
    if (m_model)
        pushCommand(new DuplicateRowsCommand(m_model, m_model->getSelection(), times, flag, true));
}
