/*
 * Hands the base class the new encoding with the model's current one, and passes requested values
 * to the model.
 */
#include "model/SetEncodingCommand.h"

SetEncodingCommand::SetEncodingCommand(TableModel* model, RangeVector selection, EncodingType value, bool set_selection,
                                       QUndoCommand* parent)
    : FileParameterCommand(model, std::move(selection), std::move(value), model->getEncoding(), set_selection, parent)
{
    // Keeps the flag as it stood at construction.
    previousSetByUser = model->encoding_set_by_user;
}

void SetEncodingCommand::request(const EncodingType& value)
{
    model->requestEncoding(value);
}
