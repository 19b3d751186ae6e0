/*
 * Plugs the parsing standard into FileParameterCommand through two overrides: one requests a given
 * value, the other points at the model's own flag for a standard set by the user.
 */
#pragma once

#include "model/undo/FileParameterCommand.h"

// Sets the parsing standard with which the table is saved.
class SetParsingStandardCommand : public FileParameterCommand<ParsingStandard>
{
public:
    SetParsingStandardCommand(TableModel* model, RangeVector selection, ParsingStandard value, bool set_selection,
                              QUndoCommand* parent = nullptr);
    ~SetParsingStandardCommand() override = default;

protected:
    void request(const ParsingStandard& value) override;
    bool* setByUser() override { return &model->parsing_standard_set_by_user; }
};
