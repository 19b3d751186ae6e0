// Splitting the selected cells at positions or a delimiter, and joining runs of selected cells;
// the move-rest-of-row forms shift only the rest of each affected row.

#include "document/TableDocument.h"

#include "core/CellBands.h"
#include "model/TableModel.h"
#include "model/undo/SetModelDataCommand.h"
#include "model/undo/SplitCellsHorizontallyCommand.h"
#include "model/undo/SplitCellsVerticallyCommand.h"

#include <QUndoStack>

#include <algorithm>
#include <functional>

namespace {

// Turns the current selection into undoable split and join edits on the table model. Plain splits
// hand the selection straight to a split command, while joins merge each group's texts through one
// shared helper and write the result as one data command. The forms that move the rest of the row
// chain several commands inside an undo macro, so one undo takes them all back. Their order
// matters: a split must shift the row tails before it writes the pieces, and a join must merge the
// texts before the emptied cells are removed. Without a model every operation does nothing.
const QString kSplitMoveRestText = QStringLiteral("Split Selected Cells Horizontally, Move Rest of Row Right");
const QString kJoinMoveRestText = QStringLiteral("Join Selected Cells Horizontally, Move Rest of Row Left");

// Row row from column first to the end of the grid, with the cells' texts as first values.
Range restOfRow(const TableModel& model, int row, int first)
{
    // A row range with a raised first column: the fetch then covers only the tail of the row, and
    // values[0] is the cell at first.
    Range line(row, RangeKind::Row, IndexModel);
    line.col1 = first;
    model.fetchRangeValues(line, true, false);
    return line;
}

// Selected single cells in reading order, stable.
void sortToReadingOrder(RangeVector& ranges)
{
    // The less important key goes first. The second sort is stable, so cells of the same row keep
    // the column order made here.
    std::stable_sort(ranges.ranges.begin(), ranges.ranges.end(), compareRangesByFirstCol);
    std::stable_sort(ranges.ranges.begin(), ranges.ranges.end(), compareRangesByFirstRow);
}

// Each group's cells joined into its first cell, the others emptied. target gets every cell
// with its new text, firsts one cell per group carrying the main cell when the group had it.
void joinGroups(std::vector<RangeVector>& groups, const QString& separator, RangeVector& targets, RangeVector& firsts)
{
    for (RangeVector& group : groups) {
        // An empty group has no front cell to join into.
        if (group.ranges.empty())
            continue;
        QStringList texts;
        texts.reserve(qsizetype(group.ranges.size()));
        bool holdsMain = false;
        for (Range& cell : group.ranges) {
            // Empty cells count too: "a", "" and "b" joined with "-" give "a--b". The text must be
            // taken before the next line clears the cell.
            texts << cell.value.toString();
            cell.value = QString();
            holdsMain = holdsMain || cell.is_relative;
        }
        group.ranges.front().value = texts.join(separator);
        // Built from the coordinates while the group still owns its cells; the loop below moves
        // them into targets.
        Range first(group.ranges.front().row1, group.ranges.front().col1, IndexModel);
        first.is_relative = holdsMain;
        firsts.ranges.push_back(std::move(first));
        for (Range& cell : group.ranges)
            targets.ranges.push_back(std::move(cell));
    }
}

// Splits across with the rest of each row moved right to make room for the pieces: first the
// rows are moved, then the split command writes the pieces without inserting columns.
void splitMovingRowsRight(TableDocument& document, TableModel* model, const std::function<int(const QString&)>& extraCells,
                          const std::function<TableUndoCommand*(RangeVector)>& makeSplit)
{
    QUndoStack* stack = document.undoStack();
    // The macro makes the move and the split one step on the undo stack.
    stack->beginMacro(kSplitMoveRestText);
    // Copied before anything is pushed, because the move command sets a new selection.
    const RangeVector before = model->getSelection();
    std::vector<RangeVector> rows;
    model->getSelectionValuesHorizontally(rows, true, false);
    RangeVector lines;
    RangeVector targets;
    for (const RangeVector& row : rows) {
        if (row.ranges.empty())
            continue;
        const int first = row.ranges.front().col1;
        // The tail starts at the row's first selected cell, so cells to its left are neither
        // fetched nor rewritten. The offsets below rely on the cells of a row coming in ascending
        // column order.
        Range line = restOfRow(*model, row.ranges.front().row1, first);
        // Counts the cells inserted so far in this row; each later cell of the row sits that much
        // further right.
        int shift = 0;
        for (const Range& cell : row.ranges) {
            Range moved(cell.row1, cell.col1 + shift, IndexModel);
            moved.is_relative = cell.is_relative;
            targets.ranges.push_back(std::move(moved));
            const int extra = extraCells(cell.value.toString());
            if (extra <= 0)
                continue;
            // With cells in columns 2 and 4 that each need 2 extra cells, the first inserts at
            // index 1 and raises shift to 2. The second is then targeted at column 6 and inserts
            // at 4 - 2 + 2 + 1 = 5, just after its own value. The cap keeps the insertion point
            // within the fetched values.
            const std::size_t at = std::min(line.values.size(), std::size_t(cell.col1 - first + shift + 1));
            line.values.insert(line.values.begin() + std::ptrdiff_t(at), std::size_t(extra), QVariant(QString()));
            shift += extra;
        }
        lines.ranges.push_back(std::move(line));
    }
    auto* move = new SetModelDataCommand(model, std::move(lines), false, true);
    move->set_selection = true;
    // The selection after the edit comes first, the one before it second.
    move->setSelectionBeforeAndAfter(targets, before);
    document.pushCommand(move);
    // makeSplit runs only now, so the split command is built on the already moved rows and gets
    // the shifted cell positions.
    document.pushCommand(makeSplit(std::move(targets)));
    stack->endMacro();
}

} // namespace

void TableDocument::splitSelectedCellsHorizontallyByIndex(std::vector<int> positions)
{
    if (m_model)
        pushCommand(new SplitCellsHorizontallyCommand(m_model, m_model->getSelection(), std::move(positions), true, true));
}

void TableDocument::splitSelectedCellsHorizontallyByDelimiter(QString delimiter)
{
    if (m_model)
        pushCommand(new SplitCellsHorizontallyCommand(m_model, m_model->getSelection(), std::move(delimiter), true, true));
}

void TableDocument::splitSelectedCellsVerticallyByIndex(std::vector<int> positions)
{
    if (m_model)
        pushCommand(new SplitCellsVerticallyCommand(m_model, m_model->getSelection(), std::move(positions), true));
}

void TableDocument::splitSelectedCellsVerticallyByDelimiter(QString delimiter)
{
    if (m_model)
        pushCommand(new SplitCellsVerticallyCommand(m_model, m_model->getSelection(), std::move(delimiter), true));
}

void TableDocument::splitSelectedCellsHorizontallyByIndexMoveRestOfRow(std::vector<int> positions)
{
    if (!m_model)
        return;
    // Counting the extra cells and the split itself both read this one sorted list, so the room
    // made and the pieces written follow the same positions.
    std::sort(positions.begin(), positions.end());
    splitMovingRowsRight(
        *this, m_model,
        [&positions](const QString& text) { return SplitCellsCommand::newCellCount(text, positions, {}, false); },
        [this, &positions](RangeVector targets) {
            return new SplitCellsHorizontallyCommand(m_model, std::move(targets), positions, false, true);
        });
}

void TableDocument::splitSelectedCellsHorizontallyByDelimiterMoveRestOfRow(QString delimiter)
{
    if (!m_model)
        return;
    // The lambdas may hold the delimiter by reference because both are called before this call
    // returns.
    splitMovingRowsRight(
        *this, m_model,
        [&delimiter](const QString& text) { return SplitCellsCommand::newCellCount(text, {}, delimiter, true); },
        [this, &delimiter](RangeVector targets) {
            return new SplitCellsHorizontallyCommand(m_model, std::move(targets), delimiter, false, true);
        });
}

void TableDocument::joinSelectedCellsHorizontally(QString separator, bool select)
{
    if (!m_model)
        return;
    std::vector<RangeVector> runs;
    m_model->getSelectionJoinedValues(runs, true, false);
    RangeVector before = m_model->getSelection();
    sortToReadingOrder(before);
    RangeVector targets;
    RangeVector firsts;
    joinGroups(runs, separator, targets, firsts);
    auto* command = new SetModelDataCommand(m_model, std::move(targets), false, true);
    command->set_selection = select;
    command->setSelectionBeforeAndAfter(firsts, before);
    pushCommand(command);
}

void TableDocument::joinSelectedCellsVertically(QString separator)
{
    if (!m_model)
        return;
    std::vector<RangeVector> columns;
    m_model->getSelectionValuesVertically(columns, true, false);
    RangeVector before = m_model->getSelection();
    // Row first and column second, the reverse of the reading order used for horizontal joins, so
    // the cells end up column by column.
    std::stable_sort(before.ranges.begin(), before.ranges.end(), compareRangesByFirstRow);
    std::stable_sort(before.ranges.begin(), before.ranges.end(), compareRangesByFirstCol);
    RangeVector targets;
    RangeVector firsts;
    joinGroups(columns, separator, targets, firsts);
    auto* command = new SetModelDataCommand(m_model, std::move(targets), false, true);
    command->set_selection = true;
    command->setSelectionBeforeAndAfter(firsts, before);
    pushCommand(command);
}

void TableDocument::joinSelectedCellsHorizontallyMoveRestOfRow(QString separator)
{
    if (!m_model)
        return;
    const RangeVector before = m_model->getSelection();
    std::vector<RangeVector> runs;
    m_model->getJoinedValues(runs, before, false, false);
    // Runs of one cell each leave every cell where it is: no step at all.
    if (std::all_of(runs.begin(), runs.end(), [](const RangeVector& run) { return run.ranges.size() <= 1; }))
        return;
    m_undoStack->beginMacro(kJoinMoveRestText);
    // Leaves the selection alone, as the last command of the macro sets it. The runs were
    // collected beforehand and keep the positions from before the join.
    joinSelectedCellsHorizontally(separator, false);
    RangeVector firsts;
    RangeVector removed;
    int row = -1;
    int removedInRow = 0;
    for (const RangeVector& run : runs) {
        if (run.ranges.empty())
            continue;
        const Range& head = run.ranges.front();
        // The count restarts on a new row, which relies on the runs of one row following each
        // other from left to right.
        if (head.row1 != row) {
            row = head.row1;
            removedInRow = 0;
        }
        // Where the joined cell lands after the removal. Runs in columns 1 to 3 and 5 to 6 of one
        // row drop columns 2, 3 and 6, so the second head moves from 5 to 5 - 2 = 3.
        Range first(head.row1, head.col1 - removedInRow, IndexModel);
        first.is_relative = std::any_of(run.ranges.begin(), run.ranges.end(), [](const Range& r) { return r.is_relative; });
        firsts.ranges.push_back(std::move(first));
        // These keep their columns from before the removal, unlike firsts. The list can't end up
        // empty, since the early return left at least one run of two cells; removeSelectedCells
        // would take an empty list to mean the current selection.
        removed.ranges.insert(removed.ranges.end(), run.ranges.begin() + 1, run.ranges.end());
        removedInRow += int(run.ranges.size()) - 1;
    }
    // Only the rows move here; the selection is set by the step after.
    removeSelectedCells(false, false, removed);
    pushCommand(new ChangeSelectionCommand(m_model, firsts, before));
    m_undoStack->endMacro();
}

// A band whose rows hold two cells is a row group of two (a column group along columns).
bool TableDocument::selectionHasJoinGroup(Axis axis) const
{
    if (!m_model)
        return false;
    for (const CellBand& band : m_model->selectedCellBands(m_model->getSelection(), axis == Axis::Column)) {
        // Two separate intervals such as 2 to 2 and 5 to 5 are enough, and so is a single one from
        // 3 to 4; a lone 3 to 3 is not.
        if (band.cols.size() > 1 || (band.cols.size() == 1 && band.cols.front().second > band.cols.front().first))
            return true;
    }
    return false;
}
