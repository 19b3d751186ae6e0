#pragma once

#include "model/undo/SavedRangeBytes.h"
#include "model/undo/TableUndoCommand.h"

// Writes the values that ranges carry (value set A) and restores the old texts (set B) on
// undo. The two-list form also writes (or only restores) a second list, the targets, first.
// Set B is kept as stored bytes in one buffer per list, not in the ranges.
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

private:
    SavedRangeBytes m_saved_ranges;
    SavedRangeBytes m_saved_targets;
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
