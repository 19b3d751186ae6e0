#pragma once

#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

// The shared body of the commands that change one parameter with which the table is saved.
// Redo and undo only ask for the value through the model's request signal (the table view
// applies it); the data, selection and sort states stay, and nothing is saved.
template <typename Value>
class FileParameterCommand : public TableUndoCommand
{
public:
    void redo() override
    {
        request(newValue);
        if (bool* flag = setByUser()) {
            *flag = true;
            emit model->updateFindReplaceMatchesSignal();
        }
    }

    void undo() override
    {
        request(previousValue);
        if (bool* flag = setByUser()) {
            *flag = previousSetByUser;
            emit model->updateFindReplaceMatchesSignal();
        }
    }

    Value newValue;
    Value previousValue;
    bool previousSetByUser = false;

protected:
    FileParameterCommand(TableModel* model, RangeVector selection, Value new_value, Value previous_value,
                         bool set_selection, QUndoCommand* parent)
        : TableUndoCommand(model, std::move(selection), set_selection, parent),
          newValue(std::move(new_value)),
          previousValue(std::move(previous_value))
    {
    }

    virtual void request(const Value& value) = 0;
    // The model's chosen-by-the-user flag of this parameter, if it has one.
    virtual bool* setByUser() { return nullptr; }
};
