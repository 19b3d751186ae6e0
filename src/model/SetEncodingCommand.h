/*
 * Ties the generic file parameter command to the encoding through two overrides.
 */
#pragma once

#include "model/FileParameterCommand.h"

// Sets the encoding with which the table is saved.
class SetEncodingCommand : public FileParameterCommand<EncodingType>
{
public:
    SetEncodingCommand(TableModel* model, RangeVector selection, EncodingType value, bool set_selection,
                       QUndoCommand* parent = nullptr);
    ~SetEncodingCommand() override = default;

protected:
    void request(const EncodingType& value) override;
    // Points at the model's own flag, so a write through it changes the model.
    bool* setByUser() override { return &model->encoding_set_by_user; }
};
