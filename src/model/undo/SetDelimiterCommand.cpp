/*
 * Hands the model's current save delimiter to the shared parameter command as the former value and
 * forwards requested delimiters to the model.
 */
#include "model/undo/SetDelimiterCommand.h"

SetDelimiterCommand::SetDelimiterCommand(TableModel* model, RangeVector selection, QString value, bool set_selection,
                                         QUndoCommand* parent)
    : FileParameterCommand(model, std::move(selection), std::move(value), model->getSaveDelimiter(), set_selection,
                           parent)
{
    // Read at construction, before this command requests anything.
    previousSetByUser = model->delimiter_set_by_user;
}

void SetDelimiterCommand::request(const QString& value)
{
    model->requestDelimiter(value);
}
