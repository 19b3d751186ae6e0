/*
 * Hands the model's current line ending to the shared parameter command as the former value and
 * forwards requested line endings to the model.
 */
#include "model/undo/SetLineEndingCommand.h"

SetLineEndingCommand::SetLineEndingCommand(TableModel* model, RangeVector selection, LineEndingType value,
                                           bool set_selection, QUndoCommand* parent)
    : FileParameterCommand(model, std::move(selection), std::move(value), model->getLineEnding(), set_selection, parent)
{
}

void SetLineEndingCommand::request(const LineEndingType& value)
{
    model->requestLineEnding(value);
}
