/*
 * Writes pasted values over the target ranges as one undoable step. The constructor settles the
 * work in model indices: a single value range fills every target with its value, while any other
 * number of ranges shifts as a block to the targets' top row and leftmost column. It then captures
 * the cells about to be overwritten. redo writes and records how far the table grew; undo puts the
 * captured cells back before it calls removeAddedLines.
 */
#include "model/PasteCommand.h"

#include "model/TableModel.h"

PasteCommand::PasteCommand(TableModel* model_, RangeVector targets, RangeVector values, bool set_selection_,
                           QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(targets), set_selection_, parent)
{
    setText(QStringLiteral("PasteCommand"));
    ranges = model->rangesToModel(std::move(ranges));
    // Only the targets' shape is used; the texts that undo writes are those of writeRanges.
    for (Range& target : ranges.ranges) {
        target.value = QVariant();
        target.values.clear();
        target.block_values.clear();
    }
    if (values.ranges.size() != 1) {
        RangeVector shape = ranges;
        const int top = ranges.ranges.empty() ? 0 : model->findTopRow(shape);
        const int left = ranges.ranges.empty() ? 0 : model->findLeftmostCol(shape);
        writeRanges = std::move(values);
        for (Range& range : writeRanges.ranges) {
            range.row1 += top;
            range.col1 += left;
            // An open end is the largest int, so adding the offset would overflow it; with top 3,
            // rows 0 to 1 become 3 to 4.
            if (range.row2 != RangeOpenEnd)
                range.row2 += top;
            if (range.col2 != RangeOpenEnd)
                range.col2 += left;
            range.index_type = IndexModel;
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
    // Counted before the write, so that the differences below are its growth: 10 raw rows that
    // become 12 give 2.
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
