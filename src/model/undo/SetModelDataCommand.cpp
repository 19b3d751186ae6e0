#include "model/undo/SetModelDataCommand.h"

#include "model/TableModel.h"

namespace {

// The ranges' coordinates without their values, for the auto-fit requests: a copy of the
// values would cost a second list of every text of a whole column.
RangeVector shapes(const RangeVector& first, const RangeVector& second = RangeVector())
{
    RangeVector out;
    out.ranges.reserve(first.ranges.size() + second.ranges.size());
    for (const RangeVector* list : {&first, &second})
        for (const Range& range : list->ranges) {
            out.ranges.emplace_back();
            out.ranges.back().assignCoordinates(range);
        }
    return out;
}

} // namespace

SetModelDataCommand::SetModelDataCommand(TableModel* model, RangeVector ranges_, bool set_selection_,
                                         bool fetch_values, QUndoCommand* parent)
    : TableUndoCommand(model, std::move(ranges_), set_selection_, parent)
{
    ranges = model->rangesToModel(std::move(ranges));
    m_saved_ranges.capture(*model, ranges, fetch_values);
}

SetModelDataCommand::SetModelDataCommand(TableModel* model, RangeVector ranges_, RangeVector targets_,
                                         bool write_targets_, bool set_selection_, QUndoCommand* parent)
    : TableUndoCommand(model, std::move(ranges_), set_selection_, parent), write_targets(write_targets_)
{
    setText(QStringLiteral("SetModelDataCommand"));
    ranges = model->rangesToModel(std::move(ranges));
    targets = model->rangesToModel(std::move(targets_));
    m_saved_ranges.capture(*model, ranges, true);
    m_saved_targets.capture(*model, targets, true);
}

void SetModelDataCommand::redo()
{
    const int r0 = model->rowCountRaw();
    const int c0 = model->columnCountRaw();
    const Range none(RangeKind::All);
    if (write_targets) {
        model->setRangesValues(targets, false, none, false);
        model->setRangesValues(ranges, false, none, false);
        model->enforceAutoFitForRanges(shapes(ranges, targets));
    } else {
        model->setRangesValues(ranges, false, none, false);
        model->enforceAutoFitForRanges(shapes(ranges));
    }
    if (set_selection)
        model->setSelection(redo_selection, true);
    model->refreshLayout();
    rows_added = model->rowCountRaw() - r0;
    cols_added = model->columnCountRaw() - c0;
    redoTail();
}

void SetModelDataCommand::undo()
{
    if (targets.ranges.empty()) {
        m_saved_ranges.restore(*model, ranges);
        model->enforceAutoFitForRanges(shapes(ranges));
        if (set_selection)
            model->setSelection(undo_selection.ranges.empty() ? redo_selection : undo_selection, true);
    } else {
        m_saved_ranges.restore(*model, ranges);
        m_saved_targets.restore(*model, targets);
        model->enforceAutoFitForRanges(shapes(ranges, targets));
        if (set_selection)
            model->setSelection(undo_selection, true);
    }
    removeAddedLines();
    undoTail();
}

ChangeSelectionCommand::ChangeSelectionCommand(TableModel* model, RangeVector redo_ranges, RangeVector undo_ranges_,
                                               QUndoCommand* parent)
    : TableUndoCommand(model, std::move(redo_ranges), true, parent), undo_ranges(std::move(undo_ranges_))
{
}

void ChangeSelectionCommand::redo() { model->setSelection(ranges, true); }

void ChangeSelectionCommand::undo() { model->setSelection(undo_ranges, true); }
