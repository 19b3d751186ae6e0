#pragma once

#include "core/QueryRecords.h"
#include "model/undo/SetModelDataCommand.h"
#include "model/TableModel.h"
#include "model/undo/TableUndoCommand.h"

#include <memory>
#include <utility>
#include <vector>

// Writes the cells of a column lookup as one undo step, after inserting as many empty
// columns in front of the destination as values are copied per key when asked to.
class ColumnLookupCommand : public TableUndoCommand
{
public:
    ColumnLookupCommand(TableModel* model, RangeVector values, RangeVector selection, bool insert_columns,
                        bool set_selection, QUndoCommand* parent = nullptr);
    ~ColumnLookupCommand() override = default;

    void redo() override;
    void undo() override;

    bool insertColumns = false;
    RangeVector selection;
    std::unique_ptr<SetModelDataCommand> valueWriter;

private:
    void insertNewColumns();
    void removeNewColumns();

    // The inserted columns: n in front of raw column c, with the filters and stored lists
    // before and after.
    std::vector<std::pair<int, int>> m_insertion;
    std::vector<FilterData> m_filters_before;
    std::vector<FilterData> m_filters_after;
    TableModel::LineLists m_lists_before;
};
