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
                                           CellEdit edit, QUndoCommand* parent)
    : TableUndoCommand(model, RangeVector(), false, parent)
    , m_edit(std::move(edit))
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
    std::vector<Range> covered;
    covered.reserve(ranges_.ranges.size());
    for (const Range& range : ranges_.ranges)
        covered.push_back(range.index_type == IndexHeader ? model->rangeToModel(range) : range);
    // The old bytes go to blocks that never move, so that the cells are read once; their lengths
    // get room for every cell the ranges cover, counted without reading a cell.
    std::size_t cells = 0;
    for (const Range& range : covered)
        forEachCell(*model, range, [&cells](int, int) { ++cells; });
    m_old.reserveCells(cells);
    for (const Range& range : covered) {
        const bool inModel = range.index_type == IndexModel;
        forEachCell(*model, range, [&](int row, int col) {
            const int rawRow = inModel ? data.rawRowFromModelRow(row) : row;
            const int rawCol = inModel ? data.rawColFromModelCol(col) : col;
            const std::string_view old = stored(rawRow, rawCol);
            if (!m_edit(old, nullptr))
                return;
            addChangedCell(rawRow, rawCol);
            m_old.append(old);
        });
    }
    ranges = model->rangesToModel(std::move(ranges_));
    m_old.trim();
    m_runs.shrink_to_fit();
    has_effect = !m_old.empty();
}

void CellBytesEditCommand::addChangedCell(int rawRow, int rawCol)
{
    if (!m_runs.empty()) {
        CellRun& last = m_runs.back();
        const int length = last.count < 0 ? -last.count : last.count;
        if (last.count > 0 && rawCol == last.col && rawRow == last.row + length) {
            ++last.count;
            return;
        }
        if ((last.count < 0 || last.count == 1) && rawRow == last.row && rawCol == last.col + length) {
            last.count = -(length + 1);
            return;
        }
    }
    m_runs.push_back(CellRun{rawRow, rawCol, 1});
}

template <typename Each>
void CellBytesEditCommand::forEachChangedCell(const Each& each) const
{
    for (const CellRun& run : m_runs) {
        if (run.count > 0) {
            for (int k = 0; k < run.count; ++k)
                each(run.row + k, run.col);
        } else {
            for (int k = 0; k < -run.count; ++k)
                each(run.row, run.col + k);
        }
    }
}

void CellBytesEditCommand::redo()
{
    TableData& data = model->tableData();
    ChunkedCellBytes::Reader old = m_old.reader();
    CharVec next;
    forEachChangedCell([&](int rawRow, int rawCol) {
        if (m_edit(old.next(), &next))
            data.setCellBytesRaw(rawRow, rawCol, next);
    });
    model->enforceAutoFitForRanges(ranges);
    model->setSelection(redo_selection, true);
    model->refreshLayout();
    redoTail();
}

void CellBytesEditCommand::undo()
{
    TableData& data = model->tableData();
    ChunkedCellBytes::Reader old = m_old.reader();
    forEachChangedCell([&](int rawRow, int rawCol) { data.setCellBytesRaw(rawRow, rawCol, CharVec(old.next())); });
    model->enforceAutoFitForRanges(ranges);
    model->setSelection(undo_selection.ranges.empty() ? redo_selection : undo_selection, true);
    undoTail();
}
