#pragma once

#include "model/undo/FileParameterCommand.h"

// Sets the line ending with which the table is saved.
class SetLineEndingCommand : public FileParameterCommand<LineEndingType>
{
public:
    SetLineEndingCommand(TableModel* model, RangeVector selection, LineEndingType value, bool set_selection,
                         QUndoCommand* parent = nullptr);
    ~SetLineEndingCommand() override = default;

protected:
    void request(const LineEndingType& value) override;
};
