// Sorting the table or the selected cells, transposing the table or the selected cells, and
// reshaping the selected cells into a block.

#include "document/TableDocument.h"

#include "core/ValueCompare.h"
#include "model/TableModel.h"
#include "model/undo/SetModelDataCommand.h"
#include "model/undo/SortCommand.h"
#include "model/undo/TransposeTableCommand.h"

#include <algorithm>

namespace {

// Sorts the texts with the program's value rule; the keys are worked out once per text.
void sortTexts(std::vector<QVariant>& values, bool descending)
{
    std::vector<CellSortKey> keys;
    keys.reserve(values.size());
    for (const QVariant& value : values)
        keys.emplace_back(value.toString());
    // A stable sort keeps texts that compare equal in their old order. The direction goes into the
    // comparison instead of reversing the result, which would turn that order round.
    std::stable_sort(keys.begin(), keys.end(),
                     [descending](const CellSortKey& a, const CellSortKey& b) { return compareCellSortKeys(a, b, descending); });
    // Each key carries its own text, so the sorted keys are all that is needed to write the values
    // back.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = std::move(keys[i].text);
}

// The rows may differ in length. A column is made up of the rows that reach it, and the shorter
// ones are passed over both when collecting and when writing back.
void sortBlockColumns(std::vector<std::vector<QVariant>>& block, bool descending)
{
    std::size_t width = 0;
    for (const auto& row : block)
        width = std::max(width, row.size());
    std::vector<QVariant> column;
    for (std::size_t j = 0; j < width; ++j) {
        column.clear();
        for (const auto& row : block)
            if (j < row.size())
                column.push_back(row[j]);
        sortTexts(column, descending);
        // k moves on only for rows that have this column, by the same test as above, so it never
        // passes the end of the sorted column.
        std::size_t k = 0;
        for (auto& row : block)
            if (j < row.size())
                row[j] = column[k++];
    }
}

// Where a cell goes when mirrored about the diagonal through (top, left).
std::pair<int, int> mirrored(int row, int col, int top, int left)
{
    // With the corner at (2, 3), the cell (2, 5) goes to (2 + 5 - 3, 3 + 2 - 2) = (4, 3).
    // Mirroring twice leads back to the start, and the corner stays in place.
    return {top + col - left, left + row - top};
}

// The target of one selected range of a transposition, carrying the range's old texts.
Range transposedTarget(const Range& source, int top, int left)
{
    // The texts are read from the source's previous_ fields, which must have been fetched. The
    // copy keeps the other fields of the range, and its new values are cleared before they are
    // set.
    Range target = source;
    target.value = QVariant();
    target.values.clear();
    target.block_values.clear();
    const auto [row, col] = mirrored(source.row1, source.col1, top, left);
    switch (source.kind) {
    case RangeKind::Cell:
        target.row1 = row;
        target.col1 = col;
        target.value = source.previous_value;
        break;
    case RangeKind::Row:
    case RangeKind::Column: {
        // Only the carried texts are written, so the rest of the new line keeps its cells.
        const int length = std::max(1, int(source.previous_values.size()));
        target.kind = source.kind == RangeKind::Row ? RangeKind::Column : RangeKind::Row;
        target.row1 = row;
        target.col1 = col;
        if (target.kind == RangeKind::Column) {
            // Three texts of a row range whose start is mirrored to row 4 fill rows 4 to 6 of one
            // column.
            target.row2 = row + length - 1;
            target.col2 = col;
        } else {
            target.row2 = row;
            target.col2 = col + length - 1;
        }
        target.values = source.previous_values;
        break;
    }
    case RangeKind::Block: {
        const auto& old = source.previous_block_values;
        std::size_t width = 0;
        for (const auto& r : old)
            width = std::max(width, r.size());
        // Each old column becomes a new row. A short old row adds nothing to the columns it lacks,
        // so the new rows can differ in length as well.
        std::vector<std::vector<QVariant>> block(width);
        for (std::size_t j = 0; j < width; ++j)
            for (const auto& r : old)
                if (j < r.size())
                    block[j].push_back(r[j]);
        target.row1 = row;
        target.col1 = col;
        // A block of 2 rows and 3 columns ends 2 rows and 1 column past its start. The minimum of
        // 1 keeps the end from falling before the start when the block is empty.
        target.row2 = row + std::max(1, int(width)) - 1;
        target.col2 = col + std::max(1, int(old.size())) - 1;
        // The offsets follow their axes, which have changed places.
        std::swap(target.relative_row_offset, target.relative_col_offset);
        target.block_values = std::move(block);
        break;
    }
    default:
        break;
    }
    // These are old texts of the source cells. The target lies elsewhere and must not present them
    // as its own.
    target.previous_value = QVariant();
    target.previous_values.clear();
    target.previous_block_values.clear();
    return target;
}

} // namespace

// The common condition of sort and reapplySort, so a state that one refuses is refused by the
// other as well.
bool TableDocument::canSortBy(const SortState& state) const
{
    return m_model && !m_model->isPreviewMode() && state.type != 2 && state.axis != 3 && state.index >= 0;
}

void TableDocument::sort(SortState state)
{
    if (!canSortBy(state))
        return;
    pushCommand(new SortCommand(m_model, state));
}

void TableDocument::reapplySort(const SortState& state)
{
    if (!canSortBy(state))
        return;
    // The command is run directly and then discarded instead of being pushed, so the sort is
    // repeated without an undo step.
    SortCommand(m_model, state).redo();
}

TableDocument::RetainedView TableDocument::retainedView() const
{
    return RetainedView{m_model->getRowSortState(), m_model->getColSortState(), m_model->getFilters()};
}

// Puts back what retainedView collected: the filters first, then the row sort, then the column
// sort. Neither part makes an undo step.
void TableDocument::reapplyView(const RetainedView& view)
{
    if (!view.filters.empty())
        m_model->setFilters(view.filters, true, false);
    for (const SortState& state : {view.rowSort, view.colSort}) {
        // A state equal to the default one stands for no sort and is skipped.
        if (!(state == SortState()))
            reapplySort(state);
    }
}

// Sorts through a command like sort() does, but gives it the selection, an axis and a direction
// instead of a SortState. sortSelectedCells is the one that rearranges texts within the selection.
void TableDocument::sortSelected(Axis axis, bool descending)
{
    if (!m_model || m_model->isPreviewMode())
        return;
    pushCommand(new SortCommand(m_model, m_model->getSelection(), true, axis,
                                descending ? SortType::Descending : SortType::Ascending));
}

// Sorts the texts inside each selected line or block line; nothing outside the selection moves.
void TableDocument::sortSelectedCells(Axis axis, bool descending)
{
    if (!m_model || m_model->isPreviewMode())
        return;
    RangeVector ranges = m_model->getSelection();
    // Fills the values themselves, which are then sorted in place and written back.
    m_model->fetchRangesValues(ranges, true, false);
    const bool alongRows = axis == Axis::Row;
    for (Range& range : ranges.ranges) {
        // A range is sorted only along its own direction. A row sorted by columns has one cell per
        // column, so it keeps its texts, as do single cells.
        if (range.kind == RangeKind::Row && alongRows)
            sortTexts(range.values, descending);
        else if (range.kind == RangeKind::Column && !alongRows)
            sortTexts(range.values, descending);
        else if (range.kind == RangeKind::Block && alongRows)
            for (auto& row : range.block_values)
                sortTexts(row, descending);
        else if (range.kind == RangeKind::Block)
            sortBlockColumns(range.block_values, descending);
    }
    pushCommand(new SetModelDataCommand(m_model, ranges, true, true));
}

void TableDocument::transposeTable()
{
    if (m_model)
        pushCommand(new TransposeTableCommand(m_model, m_model->getSelection(), true));
}

// Mirrors the selected cells about the diagonal through the selection's top-left corner.
void TableDocument::transposeSelectedCells()
{
    if (!m_model)
        return;
    RangeVector sources = m_model->getSelection();
    if (sources.ranges.empty())
        return;
    RangeVector shape = sources;
    const int top = m_model->findTopRow(shape);
    const int left = m_model->findLeftmostCol(shape);
    // Fills the previous_ fields, from which transposedTarget takes its texts.
    m_model->fetchRangesValues(sources, false, true);
    RangeVector targets;
    targets.ranges.reserve(sources.ranges.size());
    for (Range& source : sources.ranges) {
        // The target has to be built first, because the lines below empty the fields it reads.
        targets.ranges.push_back(transposedTarget(source, top, left));
        // The old places become empty unless a target covers them.
        source.value = QVariant();
        source.values.clear();
        source.block_values.clear();
        source.previous_value = QVariant();
        source.previous_values.clear();
        source.previous_block_values.clear();
    }
    // Emptying the old places and writing the new ones go into a single command, and so into one
    // undo step.
    pushCommand(new SetModelDataCommand(m_model, targets, sources, true, true));
}

void TableDocument::reshapeSelectedCellsColWise(int rows) { reshapeSelectedCells(true, rows); }
void TableDocument::reshapeSelectedCellsRowWise(int cols) { reshapeSelectedCells(false, cols); }

// Lays the selected cells, read row by row, out again as a block at the selection's top-left
// cell: down each column (col_wise, size rows per column) or along each row (size per row).
void TableDocument::reshapeSelectedCells(bool col_wise, int size)
{
    // A size below 1 would mean dividing by zero further down.
    if (!m_model || size < 1)
        return;
    const int top = m_model->findTopRowOfSelection();
    const int left = m_model->findLeftmostColOfSelection();
    std::vector<RangeVector> groups;
    m_model->getSelectionValuesHorizontally(groups, true, false);
    RangeVector sources;
    m_model->rangesFromBlocks(groups, sources);
    if (sources.ranges.empty())
        return;
    // Copied while the sources still hold their texts; they are blanked only after the new places
    // are set.
    RangeVector targets = sources;
    for (std::size_t i = 0; i < targets.ranges.size(); ++i) {
        Range& cell = targets.ranges[i];
        // major counts full lines and minor the place within one. With size 2, the fifth cell (i =
        // 4) has major 2 and minor 0: column by column it goes to (top, left + 2), row by row to
        // (top + 2, left).
        const int major = int(i / std::size_t(size));
        const int minor = int(i % std::size_t(size));
        cell.row1 = top + (col_wise ? minor : major);
        cell.col1 = left + (col_wise ? major : minor);
    }
    // The old places are given an empty text, so a cell that no target covers ends up blank.
    for (Range& cell : sources.ranges)
        cell.value = QVariant(QString());
    pushCommand(new SetModelDataCommand(m_model, targets, sources, true, true));
}
