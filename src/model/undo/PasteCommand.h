#pragma once

#include "model/undo/SavedRangeBytes.h"
#include "model/undo/TableUndoCommand.h"

// Writes pasted cells at the selection: a copied block lands with its top-left cell on the
// selection's top-left cell; one copied cell fills every selected cell. The old cells are
// kept as stored bytes; undo also takes away the lines the paste appended.
class PasteCommand : public TableUndoCommand
{
public:
    PasteCommand(TableModel* model, RangeVector targets, RangeVector values, bool set_selection,
                 QUndoCommand* parent = nullptr);
    ~PasteCommand() override = default;

    // Whether the values, placed at the targets' top-left cell, keep the table within its
    // limits (TableLimits.h). Clipboard data comes from any program: a record far down would
    // otherwise grow the table until memory runs out. A command past them has no effect; a
    // caller asks first to say why nothing is pasted.
    static bool fitsTable(const TableModel& model, const RangeVector& targets, const RangeVector& values);

    void redo() override;
    void undo() override;

    RangeVector writeRanges;

    const SavedRangeBytes& savedCells() const { return m_saved; }

private:
    SavedRangeBytes m_saved;
};
