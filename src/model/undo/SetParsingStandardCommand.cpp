/*
 * Hands the model's current parsing standard to the shared parameter command as the former value
 * and forwards requested standards to the model.
 */
#include "model/undo/SetParsingStandardCommand.h"

SetParsingStandardCommand::SetParsingStandardCommand(TableModel* model, RangeVector selection, ParsingStandard value,
                                                     bool set_selection, QUndoCommand* parent)
    : FileParameterCommand(model, std::move(selection), std::move(value), model->getParsingStandard(), set_selection,
                           parent)
{
    // Taken before this command's first request.
    previousSetByUser = model->parsing_standard_set_by_user;
}

void SetParsingStandardCommand::request(const ParsingStandard& value)
{
    model->requestParsingStandard(value);
}
