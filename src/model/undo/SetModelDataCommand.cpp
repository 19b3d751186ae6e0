#include "model/undo/SetModelDataCommand.h"

#include "model/TableModel.h"

namespace {

// The ranges' coordinates without their values, for the auto-fit requests: a copy of the
// values would cost a second list of every text of a whole column.
RangeVector shapes(const RangeVector& first, const RangeVector& second = RangeVector())
{
    RangeVector out;
    out.ranges.reserve(first.ranges.size() + second.ranges.size());
    for (const RangeVector* list : {&first, &second})
        for (const Range& range : list->ranges) {
            out.ranges.emplace_back();
            out.ranges.back().assignCoordinates(range);
        }
    return out;
}

// The raw lines that fetched ranges empty as wholes: each range a column (row) that writes no
// text over every row (column) of the table, none hidden or flagged. Empty unless every range
// is one; a line twice is emptied twice and restored in reverse.
std::vector<std::pair<Axis, int>> wholeLinesEmptied(const TableModel& model, const RangeVector& ranges)
{
    const TableData& data = model.tableData();
    std::vector<std::pair<Axis, int>> lines;
    for (const Range& range : ranges.ranges) {
        const bool column = range.kind == RangeKind::Column;
        if ((!column && range.kind != RangeKind::Row) || range.index_type != IndexModel || !range.values.empty()
            || !range.value.toString().isEmpty())
            return {};
        const int across = column ? model.rowCountModel() : model.columnCountModel();
        const int acrossRaw = column ? model.rowCountRaw() : model.columnCountRaw();
        const int first = column ? range.row1 : range.col1;
        const int end = rangeSpanEnd(column ? range.row2 : range.col2, column ? model.rowCount() : model.columnCount());
        const int line = column ? range.col1 : range.row1;
        const int lines_along = column ? model.columnCountModel() : model.rowCountModel();
        if (first != 0 || end < across || across != acrossRaw || line < 0 || line >= lines_along
            || !(column ? range.flagged_rows : range.flagged_cols).empty())
            return {};
        lines.emplace_back(column ? Axis::Column : Axis::Row,
                           column ? data.rawColFromModelCol(line) : data.rawRowFromModelRow(line));
    }
    return lines;
}

// Drops value set B from the ranges, as a capture does: none is kept for whole lines.
void dropOldValues(RangeVector& ranges)
{
    for (Range& range : ranges.ranges) {
        range.previous_value = QVariant();
        std::vector<QVariant>().swap(range.previous_values);
        std::vector<std::vector<QVariant>>().swap(range.previous_block_values);
    }
}

} // namespace

SetModelDataCommand::SetModelDataCommand(TableModel* model, RangeVector ranges_, bool set_selection_,
                                         bool fetch_values, QUndoCommand* parent)
    : TableUndoCommand(model, std::move(ranges_), set_selection_, parent)
{
    ranges = model->rangesToModel(std::move(ranges));
    if (fetch_values)
        m_whole_lines = wholeLinesEmptied(*model, ranges);
    if (m_whole_lines.empty())
        m_saved_ranges.capture(*model, ranges, fetch_values);
    else
        dropOldValues(ranges);
}

SetModelDataCommand::SetModelDataCommand(TableModel* model, RangeVector ranges_, RangeVector targets_,
                                         bool write_targets_, bool set_selection_, QUndoCommand* parent)
    : TableUndoCommand(model, std::move(ranges_), set_selection_, parent), write_targets(write_targets_)
{
    setText(QStringLiteral("SetModelDataCommand"));
    ranges = model->rangesToModel(std::move(ranges));
    targets = model->rangesToModel(std::move(targets_));
    m_saved_ranges.capture(*model, ranges, true);
    m_saved_targets.capture(*model, targets, true);
}

void SetModelDataCommand::redo()
{
    const int r0 = model->rowCountRaw();
    const int c0 = model->columnCountRaw();
    const Range none(RangeKind::All);
    if (write_targets) {
        model->setRangesValues(targets, false, none, false);
        model->setRangesValues(ranges, false, none, false);
        model->enforceAutoFitForRanges(shapes(ranges, targets));
    } else {
        if (!emptyWholeLines())
            model->setRangesValues(ranges, false, none, false);
        model->enforceAutoFitForRanges(shapes(ranges));
    }
    if (set_selection)
        model->setSelection(redo_selection, true);
    model->refreshLayout();
    rows_added = model->rowCountRaw() - r0;
    cols_added = model->columnCountRaw() - c0;
    redoTail();
}

void SetModelDataCommand::undo()
{
    if (targets.ranges.empty()) {
        if (emptiesWholeLines())
            restoreWholeLines();
        else
            m_saved_ranges.restore(*model, ranges);
        model->enforceAutoFitForRanges(shapes(ranges));
        if (set_selection)
            model->setSelection(undo_selection.ranges.empty() ? redo_selection : undo_selection, true);
    } else {
        m_saved_ranges.restore(*model, ranges);
        m_saved_targets.restore(*model, targets);
        model->enforceAutoFitForRanges(shapes(ranges, targets));
        if (set_selection)
            model->setSelection(undo_selection, true);
    }
    removeAddedLines();
    undoTail();
}

bool SetModelDataCommand::emptyWholeLines()
{
    if (m_whole_lines.empty())
        return false;
    TableData& data = model->tableData();
    m_emptied.assign(m_whole_lines.size(), EmptiedLine());
    for (std::size_t k = 0; k < m_whole_lines.size(); ++k) {
        if (data.emptyLineKeepingCells(m_whole_lines[k].first, m_whole_lines[k].second, m_emptied[k]))
            continue;
        // A stored row (a transposed table) or another store: the lines emptied so far point
        // back, and the cells are kept as bytes, read now as they are before this redo.
        for (std::size_t j = k; j-- > 0;)
            data.restoreEmptiedLine(m_whole_lines[j].first, m_whole_lines[j].second, m_emptied[j]);
        m_whole_lines.clear();
        m_emptied.clear();
        m_saved_ranges.capture(*model, ranges, true);
        return false;
    }
    return true;
}

void SetModelDataCommand::restoreWholeLines()
{
    TableData& data = model->tableData();
    for (std::size_t k = m_emptied.size(); k-- > 0;)
        data.restoreEmptiedLine(m_whole_lines[k].first, m_whole_lines[k].second, m_emptied[k]);
    // What undo needed goes; redo empties the lines again.
    m_emptied.clear();
}

ChangeSelectionCommand::ChangeSelectionCommand(TableModel* model, RangeVector redo_ranges, RangeVector undo_ranges_,
                                               QUndoCommand* parent)
    : TableUndoCommand(model, std::move(redo_ranges), true, parent), undo_ranges(std::move(undo_ranges_))
{
}

void ChangeSelectionCommand::redo() { model->setSelection(ranges, true); }

void ChangeSelectionCommand::undo() { model->setSelection(undo_ranges, true); }
