#pragma once

#include "core/Context.h"
#include "data/TableDataTypes.h"
#include "model/undo/SavedRangeBytes.h"
#include "model/undo/TableUndoCommand.h"

#include <utility>
#include <vector>

// Writes the values that ranges carry (value set A) and restores the old texts (set B) on
// undo. The two-list form also writes (or only restores) a second list, the targets, first.
// Set B is kept as stored bytes in one buffer per list, not in the ranges. Fetched ranges that
// empty whole columns of the in-memory store keep no bytes: each column points at a new empty
// stored column, and undo points it back at the old one, whose cells stayed as they were.
class SetModelDataCommand : public TableUndoCommand
{
public:
    SetModelDataCommand(TableModel* model, RangeVector ranges, bool set_selection, bool fetch_values,
                        QUndoCommand* parent = nullptr);
    SetModelDataCommand(TableModel* model, RangeVector ranges, RangeVector targets, bool write_targets,
                        bool set_selection, QUndoCommand* parent = nullptr);
    ~SetModelDataCommand() override = default;

    void redo() override;
    void undo() override;

    RangeVector targets;
    bool write_targets = false;

    const SavedRangeBytes& savedRanges() const { return m_saved_ranges; }
    const SavedRangeBytes& savedTargets() const { return m_saved_targets; }
    // Whether the ranges are emptied as whole lines, their cells kept where they are stored.
    bool emptiesWholeLines() const { return !m_whole_lines.empty(); }

private:
    // Redo's write of the ranges as whole lines emptied by reference; false when they are not
    // (then their old bytes have been captured, and the values are written as usual).
    bool emptyWholeLines();
    void restoreWholeLines();

    SavedRangeBytes m_saved_ranges;
    SavedRangeBytes m_saved_targets;
    // The raw lines the ranges empty as wholes, in range order, and what each emptying kept.
    std::vector<std::pair<Axis, int>> m_whole_lines;
    std::vector<EmptiedLine> m_emptied;
};

// Changes only the selection (the last step of some groups of the table view).
class ChangeSelectionCommand : public TableUndoCommand
{
public:
    ChangeSelectionCommand(TableModel* model, RangeVector redo_ranges, RangeVector undo_ranges,
                           QUndoCommand* parent = nullptr);
    ~ChangeSelectionCommand() override = default;

    void redo() override;
    void undo() override;

    RangeVector undo_ranges;
};
