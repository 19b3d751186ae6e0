/*
 * Plans, once at construction, one copy per selected cell into the neighbouring cell on the side
 * that direction names, and leaves the writing to redo and undo. The constructor fills m_plan and
 * the list of lines to fit; redo applies the plan, moves the selection and measures how far the
 * table grew, and undo reverts the same plan and takes the growth back out. The plan holds fixed
 * positions, so redo needs the table as the constructor saw it.
 */
#include "model/undo/DuplicateCellContentsCommand.h"

#include "model/TableModel.h"

#include <algorithm>

DuplicateCellContentsCommand::DuplicateCellContentsCommand(TableModel* model_, RangeVector ranges_, int direction_,
                                                           bool set_selection_, QUndoCommand* parent)
    : CellContentsCommand(model_, std::move(ranges_), set_selection_, parent), direction(direction_)
{
    const bool vertical = direction == 0 || direction == 1;
    const int step = direction == 0 || direction == 2 ? -1 : 1;
    std::vector<RangeVector> groups;
    if (vertical)
        model->getSelectedValuesVertically(groups, ranges, false, false);
    else
        model->getSelectedValuesHorizontally(groups, ranges, false, false);
    std::vector<int> lines;
    for (const RangeVector& group : groups) {
        // Targets are distinct and their sources are read before any write, so the order of
        // the copies does not matter; the first line gives no target up or left.
        for (const Range& cell : group.ranges) {
            const int along = vertical ? cell.row1 : cell.col1;
            // With direction 0 and cells in rows 0 to 2, row 0 would go to -1 and is skipped, rows
            // 1 and 2 go to rows 0 and 1, and lines ends up as 0 and 1.
            if (along + step < 0)
                continue;
            if (vertical)
                m_plan.add(cell.row1 + step, cell.col1, cell.row1, cell.col1);
            else
                m_plan.add(cell.row1, cell.col1 + step, cell.row1, cell.col1);
            lines.push_back(along + step);
        }
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    (vertical ? fitRows : fitCols) = std::move(lines);
}

void DuplicateCellContentsCommand::redo()
{
    // Taken before the plan is applied, since the differences at the end are the number of lines
    // this run added.
    const int r0 = model->rowCountRaw();
    const int c0 = model->columnCountRaw();
    m_plan.apply(*model);
    // The grid covers a grown table before the selection steps into it.
    if (model->rowCountRaw() != r0 || model->columnCountRaw() != c0)
        model->refreshLayout();
    if (set_selection) {
        model->setSelection(ranges, true);
        const Range main = model->getMainCell();
        if (direction == 0 || direction == 1)
            model->selectVertically(direction, main.row1 == 0, false);
        else
            model->selectHorizontally(direction, main.col1 == 0, false);
        RangeVector now = model->getSelection();
        if (direction == 0)
            emit model->scrollToRowSignal(model->findTopRow(now), true, true);
        else if (direction == 1)
            emit model->scrollToRowSignal(model->findBottomRow(now, true), true, true);
        else if (direction == 2)
            emit model->scrollToColSignal(model->findLeftmostCol(now), true, true);
        else
            emit model->scrollToColSignal(model->findRightmostCol(now, true), true, true);
    }
    fit();
    rows_added = model->rowCountRaw() - r0;
    cols_added = model->columnCountRaw() - c0;
    redoTail(rows_added != 0 || cols_added != 0);
}

void DuplicateCellContentsCommand::undo()
{
    m_plan.revert(*model);
    // The revert comes first because some targets may lie in the lines that are about to go.
    removeAddedLines();
    if (set_selection)
        model->setSelection(ranges, true);
    fit();
    undoTail();
}
