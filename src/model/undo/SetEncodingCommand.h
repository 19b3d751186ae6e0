#pragma once

#include "core/CellBytesBuffer.h"
#include "model/undo/FileParameterCommand.h"

#include <vector>

// Sets the encoding with which the table is saved. A real change re-encodes the cells
// through text, which loses bytes the old encoding cannot decode and characters the new one
// cannot hold; those cells keep their original bytes here, and undo writes them back once the
// old encoding is in force again.
class SetEncodingCommand : public FileParameterCommand<EncodingType>
{
public:
    SetEncodingCommand(TableModel* model, RangeVector selection, EncodingType value, bool set_selection,
                       QUndoCommand* parent = nullptr);
    ~SetEncodingCommand() override = default;

    void redo() override;
    void undo() override;

    // The cells kept for undo (raw positions and their bytes before the change).
    std::size_t keptCellCount() const { return m_kept_rows.size(); }

protected:
    void request(const EncodingType& value) override;
    bool* setByUser() override { return &model->encoding_set_by_user; }

private:
    void keepLossyCells(EncodingType from, EncodingType to);

    std::vector<int> m_kept_rows;
    std::vector<int> m_kept_cols;
    CellBytesBuffer m_kept_bytes;
};
