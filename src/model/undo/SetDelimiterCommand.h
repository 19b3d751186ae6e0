#pragma once

#include "model/undo/FileParameterCommand.h"

// Sets the delimiter; undo asks for the former delimiter for saving (for loading and saving alike).
class SetDelimiterCommand : public FileParameterCommand<QString>
{
public:
    SetDelimiterCommand(TableModel* model, RangeVector selection, QString value, bool set_selection,
                        QUndoCommand* parent = nullptr);
    ~SetDelimiterCommand() override = default;

protected:
    void request(const QString& value) override;
    bool* setByUser() override { return &model->delimiter_set_by_user; }
};
