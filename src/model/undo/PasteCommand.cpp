#include "model/undo/PasteCommand.h"

#include "core/TableLimits.h"
#include "model/TableModel.h"

#include <algorithm>

namespace {

// The model cell where the block's top-left cell lands: the targets' top-left cell.
std::pair<qint64, qint64> pasteCorner(const TableModel& model, RangeVector shape)
{
    if (shape.ranges.empty())
        return {0, 0};
    const int top = model.findTopRow(shape);
    return {top, model.findLeftmostCol(shape)};
}

// The last row or column of a pasted range, relative to the block (an open end as its first).
qint64 lastOf(int first, int last)
{
    return last == RangeOpenEnd || last < first ? first : last;
}

// Moves a range of the block by the corner, in 64 bits; false, and the range unchanged, when
// a shifted line would pass the last one an int can address (the command refuses such a
// paste first, see fitsTable).
bool shiftIntoTable(Range& range, qint64 top, qint64 left)
{
    const auto fits = [](int index, qint64 by) { return index == RangeOpenEnd || index + by < RangeOpenEnd; };
    if (!fits(range.row1, top) || !fits(range.col1, left) || !fits(range.row2, top) || !fits(range.col2, left))
        return false;
    const auto shift = [](int& index, qint64 by) {
        if (index != RangeOpenEnd)
            index = int(index + by);
    };
    shift(range.row1, top);
    shift(range.col1, left);
    shift(range.row2, top);
    shift(range.col2, left);
    range.index_type = IndexModel;
    return true;
}

} // namespace

bool PasteCommand::fitsTable(const TableModel& model, const RangeVector& targets, const RangeVector& values)
{
    // One value fills the selected cells and adds no line.
    if (values.ranges.size() == 1)
        return true;
    const auto [top, left] = pasteCorner(model, model.rangesToModel(targets));
    qint64 bottom = -1;
    qint64 right = -1;
    for (const Range& range : values.ranges) {
        bottom = std::max(bottom, top + lastOf(range.row1, range.row2));
        right = std::max(right, left + lastOf(range.col1, range.col2));
    }
    // Past the shown lines every added line is a new raw line.
    const qint64 rows = model.rowCountRaw();
    const qint64 cols = model.columnCountRaw();
    const qint64 newRows = rows + std::max<qint64>(0, bottom + 1 - model.rowCountModel());
    const qint64 newCols = cols + std::max<qint64>(0, right + 1 - model.columnCountModel());
    return tableGrowthFits(rows, cols, newRows, newCols);
}

PasteCommand::PasteCommand(TableModel* model_, RangeVector targets, RangeVector values, bool set_selection_,
                           QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(targets), set_selection_, parent)
{
    setText(QStringLiteral("PasteCommand"));
    // The limits hold whoever builds the command: a block that would grow the table past them
    // writes nothing, and the command is dropped instead of pushed.
    const bool fits = fitsTable(*model, ranges, values);
    ranges = model->rangesToModel(std::move(ranges));
    // Only the targets' shape is used; the texts that undo writes are those of writeRanges.
    for (Range& target : ranges.ranges) {
        target.value = QVariant();
        target.values.clear();
        target.block_values.clear();
    }
    if (!fits) {
        has_effect = false;
        return;
    }
    if (values.ranges.size() != 1) {
        const auto [top, left] = pasteCorner(*model, ranges);
        writeRanges = std::move(values);
        std::vector<Range> block = std::move(writeRanges.ranges);
        writeRanges.ranges.clear();
        writeRanges.ranges.reserve(block.size());
        for (Range& range : block) {
            if (shiftIntoTable(range, top, left))
                writeRanges.ranges.push_back(std::move(range));
        }
    } else {
        writeRanges = ranges;
        for (Range& range : writeRanges.ranges)
            range.value = values.ranges.front().value;
    }
    m_saved.capture(*model, writeRanges, true);
}

void PasteCommand::redo()
{
    const int r0 = model->rowCountRaw();
    const int c0 = model->columnCountRaw();
    model->setRangesValues(writeRanges, false, Range(RangeKind::All), false);
    model->setSelection(ranges, true);
    model->enforceAutoFitAll();
    model->refreshLayout();
    model->setRowSortState(SortState());
    model->setColSortState(SortState());
    rows_added = model->rowCountRaw() - r0;
    cols_added = model->columnCountRaw() - c0;
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}

void PasteCommand::undo()
{
    m_saved.restore(*model, writeRanges);
    model->setSelection(ranges, true);
    removeAddedLines();
    model->enforceAutoFitAll();
    model->refreshLayout();
    restoreRowSortState();
    restoreColSortState();
    emit model->updateFindReplaceMatchesSignal();
    model->autoSave();
}
