#include "model/undo/CellBytesEditCommand.h"

#include "core/IndexLists.h"
#include "data/EditableDataContainer.h"
#include "model/TableModel.h"

#include <algorithm>

namespace {

// Calls at(row, col) for each cell of the range in the range's own indices, as a value write
// of the fetched values visits them.
template <typename At>
void forEachCell(const TableModel& model, const Range& range, const At& at)
{
    const bool inModel = range.index_type == IndexModel;
    const int rows = inModel ? model.rowCount() : model.rowCountRaw();
    const int cols = inModel ? model.columnCount() : model.columnCountRaw();
    switch (range.kind) {
    case RangeKind::Cell:
        at(range.row1, range.col1);
        break;
    case RangeKind::Row:
        for (int c = range.col1; c < rangeSpanEnd(range.col2, cols); ++c)
            if (!containsIndex(range.flagged_cols, c))
                at(range.row1, c);
        break;
    case RangeKind::Column:
        for (int r = range.row1; r < rangeSpanEnd(range.row2, rows); ++r)
            if (!containsIndex(range.flagged_rows, r))
                at(r, range.col1);
        break;
    case RangeKind::Block:
        for (int r = range.row1; r < rangeSpanEnd(range.row2, rows); ++r)
            for (int c = range.col1; c < rangeSpanEnd(range.col2, cols); ++c)
                at(r, c);
        break;
    default:
        break;
    }
}

} // namespace

CellBytesEditCommand::CellBytesEditCommand(TableModel* model, RangeVector ranges_, const RangeVector& selection,
                                           const CellEdit& edit, QUndoCommand* parent)
    : TableUndoCommand(model, RangeVector(), false, parent)
{
    set_selection = true;
    setSelection(selection);

    const TableData& data = model->tableData();
    // The bytes are read where they are stored; another store hands out a copy.
    auto* store = qobject_cast<EditableDataContainer*>(data.container());
    const bool transposed = data.isTransposed();
    CharVec copy;
    const auto stored = [&](int rawRow, int rawCol) -> std::string_view {
        if (!store) {
            data.getCellBytesRaw(&copy, rawRow, rawCol);
            return copy.view();
        }
        if (rawRow < 0 || rawCol < 0 || rawRow >= model->rowCountRaw() || rawCol >= model->columnCountRaw())
            return {};
        return transposed ? store->cellView(rawCol, rawRow) : store->cellView(rawRow, rawCol);
    };
    const auto eachCell = [&](const auto& at) {
        for (Range range : ranges_.ranges) {
            if (range.index_type == IndexHeader)
                range = model->rangeToModel(std::move(range));
            const bool inModel = range.index_type == IndexModel;
            forEachCell(*model, range, [&](int row, int col) {
                const int rawRow = inModel ? data.rawRowFromModelRow(row) : row;
                const int rawCol = inModel ? data.rawColFromModelCol(col) : col;
                at(rawRow, rawCol, stored(rawRow, rawCol));
            });
        }
    };
    // The stored cells are measured first, so that the lists grow once: grown by doubling, a
    // whole column's lists would be copied into fresh memory again and again. The new bytes
    // are mostly as long as the old (a change of case), which is the room they get.
    if (store) {
        std::size_t cells = 0;
        std::size_t bytes = 0;
        eachCell([&](int, int, std::string_view old) {
            ++cells;
            bytes += old.size();
        });
        m_rows.reserve(cells);
        m_cols.reserve(cells);
        m_old.reserveMore(cells, bytes);
        m_new.reserveMore(cells, bytes);
    }
    CharVec next;
    eachCell([&](int rawRow, int rawCol, std::string_view old) {
        if (!edit(old, next))
            return;
        m_rows.push_back(rawRow);
        m_cols.push_back(rawCol);
        m_old.append(old);
        m_new.append(next);
    });
    ranges = model->rangesToModel(std::move(ranges_));
    m_rows.shrink_to_fit();
    m_cols.shrink_to_fit();
    m_old.shrink();
    m_new.shrink();
    has_effect = !m_rows.empty();
}

void CellBytesEditCommand::writeCells(const CellBytesBuffer& cells)
{
    TableData& data = model->tableData();
    CellBytesBuffer::Reader reader = cells.reader();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        data.setCellBytesRaw(m_rows[i], m_cols[i], CharVec(reader.next()));
}

void CellBytesEditCommand::redo()
{
    writeCells(m_new);
    model->enforceAutoFitForRanges(ranges);
    model->setSelection(redo_selection, true);
    model->refreshLayout();
    redoTail();
}

void CellBytesEditCommand::undo()
{
    writeCells(m_old);
    model->enforceAutoFitForRanges(ranges);
    model->setSelection(undo_selection.ranges.empty() ? redo_selection : undo_selection, true);
    undoTail();
}
