/*
 * Computes at construction what an insertion changes, so that redo and undo only replay it. The
 * constructor derives the positions of the new lines in model and raw indices and both versions of
 * the stored lists. Redo puts the lines into the data layer and finishRedo then updates the line
 * count, lists and selection; undo takes them out and finishUndo follows the same order.
 * Subclasses change the outcome through newLines and redoSelection, or call the finish methods
 * from their own redo and undo.
 */
#include "model/undo/InsertLinesCommand.h"

#include "model/TableModel.h"
#include "model/undo/LineSelectionRemap.h"

#include <algorithm>

InsertLinesCommand::InsertLinesCommand(Axis axis, TableModel* model_, RangeVector ranges_, int count_, bool before_,
                                       bool set_selection_, QUndoCommand* parent)
    : TableUndoCommand(model_, std::move(ranges_), set_selection_, parent), count(count_), before(before_),
      m_axis(axis)
{
    const bool rows = axis == Axis::Row;
    setText(rows ? QStringLiteral("InsertRowsCommand") : QStringLiteral("InsertColsCommand"));
    std::vector<int> anchors;
    if (rows)
        model->getRowsInRanges(anchors, ranges, IndexModel);
    else
        model->getColsInRanges(anchors, ranges, IndexModel);
    insertAt.reserve(anchors.size());
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const int a = anchors[i];
        // Each anchor is pushed on by the blocks in front of it, and by its own when the lines go
        // before it: anchors 2 and 5 with count 3 placed after give positions 2 and 8 and insertAt
        // 3 and 6.
        newPosition[a] = a + int(i) * count + (before ? count : 0);
        insertAt.push_back(before ? a : a + 1);
    }

    // Where the new lines stand in raw indices after redo: each anchor's block goes in front
    // of the raw line at its model position; blocks past the data are not stored.
    const TableData& data = model->tableData();
    const int total = rows ? model->rowCountRaw() : model->columnCountRaw();
    std::vector<int> rawAt;
    for (std::size_t i = 0; i < insertAt.size(); ++i) {
        const int at = insertAt[i];
        const int raw = rows ? data.rawRowFromModelRow(at) : data.rawColFromModelCol(at);
        // raw equal to total is accepted, as it means appending behind the last stored line.
        if (raw >= 0 && raw <= total) {
            rawAt.push_back(raw);
            m_stored_anchors.push_back(anchors[i]);
        }
    }
    if (count > 0) {
        m_new_raw.reserve(rawAt.size() * std::size_t(count));
        // Earlier blocks have moved the later ones on by then: rawAt 3 and 6 with count 3 become
        // 3, 4, 5 and 9, 10, 11.
        for (std::size_t i = 0; i < rawAt.size(); ++i)
            for (int j = 0; j < count; ++j)
                m_new_raw.push_back(rawAt[i] + int(i) * count + j);
    }

    listsBefore = model->lineLists(axis);
    const int n = count;
    listsAfter = model->remappedLineLists(
        axis,
        [&rawAt, n](int i) {
            const auto k = std::upper_bound(rawAt.begin(), rawAt.end(), i) - rawAt.begin();
            return i + int(k) * n;
        },
        nullptr);
}

void InsertLinesCommand::redo()
{
    if (!m_new_raw.empty())
        model->insertLinesFromDataAt(m_axis, m_new_raw, newLines());
    finishRedo();
}

void InsertLinesCommand::finishRedo()
{
    // Counts the blocks of all anchors, including those past the data that were not stored.
    const int added = int(insertAt.size()) * std::max(count, 0);
    model->notifyLinesInsertedAtEnd(m_axis, added);
    model->setLineLists(m_axis, listsAfter);
    emit model->updateStatusBarSignal();
    if (set_selection)
        model->setSelection(redoSelection(), true);
    if (m_axis == Axis::Row)
        emit model->enforceAutoFitRowHeightsAllSignal();
    else
        emit model->enforceAutoFitColWidthsAllSignal();
    redoTail();
}

void InsertLinesCommand::undo()
{
    model->removeLinesRawAt(m_axis, m_new_raw);
    finishUndo();
}

void InsertLinesCommand::finishUndo()
{
    model->notifyLinesRemovedAtEnd(m_axis, int(insertAt.size()) * std::max(count, 0));
    model->setLineLists(m_axis, listsBefore);
    emit model->updateStatusBarSignal();
    if (set_selection)
        model->setSelection(undo_selection, true);
    undoTail();
}

std::vector<std::vector<CharVec>> InsertLinesCommand::newLines() const
{
    return std::vector<std::vector<CharVec>>(m_new_raw.size());
}

// The selection that followed the old cells: blocks become one line range per anchor line
// and ranges across the axis one cell per anchor line; then every range follows its line.
RangeVector InsertLinesCommand::redoSelection() const
{
    const bool rows = m_axis == Axis::Row;
    std::vector<Range> s = redo_selection.ranges;
    if (s.empty())
        return LineSelectionRemap::firstCell();
    const LineSelectionRemap remap(m_axis, newPosition);
    const int lineCount = rows ? model->rowCountModel() : model->columnCountModel();
    const int crossKind = remap.crossKind();
    bool firstVisited = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A copy, because the erase and insert below would invalidate a reference into s.
        const Range r = s[i];
        // The cell that the range designates as the main cell, if any.
        bool hasMain = false;
        int mainRow = -1;
        int mainCol = -1;
        if (r.is_relative && r.kind == crossKind) {
            hasMain = true;
            mainRow = rows ? r.row1 + r.relative_offset : r.row1;
            mainCol = rows ? r.col1 : r.col1 + r.relative_offset;
        } else if (r.is_relative && r.kind == RangeKind::Block) {
            hasMain = true;
            mainRow = r.row1 + r.relative_row_offset;
            mainCol = r.col1 + r.relative_col_offset;
        }
        bool replaced = false;
        bool flagged = r.is_relative;
        if (remap.isCut(r)) {
            const int first = rows ? r.row1 : r.col1;
            const int last = rows ? r.row2 : r.col2;
            const int end = last == RangeOpenEnd ? lineCount : std::min(last + 1, lineCount);
            std::vector<Range> pieces;
            remap.forEachAnchor(first, end, [&](int line) {
                Range piece = remap.pieceOnLine(r, line);
                if (hasMain && line == (rows ? mainRow : mainCol)) {
                    piece.is_relative = true;
                    if (r.kind == RangeKind::Block)
                        piece.relative_offset = rows ? mainCol - r.col1 : mainRow - r.row1;
                }
                pieces.push_back(piece);
            });
            flagged = std::any_of(pieces.begin(), pieces.end(), [](const Range& x) { return x.is_relative; });
            s.erase(s.begin() + std::ptrdiff_t(i));
            s.insert(s.end(), pieces.begin(), pieces.end());
            replaced = true;
        }
        if (!firstVisited) {
            firstVisited = true;
            // Decided once, by the range visited first: if neither it nor its pieces designate the
            // main cell, the last entry of s does.
            if (!flagged && !s.empty()) {
                const int c = hasMain ? (rows ? mainCol : mainRow) : 0;
                s.back().is_relative = true;
                s.back().relative_offset = std::max(c, 0);
            }
        }
        // The erase moved the next range to index i, so i must be visited again; at 0 the unsigned
        // index wraps and the loop's increment brings it back to 0. Pieces are not cut again, so
        // the loop ends.
        if (replaced)
            --i;
    }
    // Every range follows its line.
    for (Range& r : s) {
        int& first = remap.firstIndex(r);
        first = remap.followingIndex(first);
    }
    return RangeVector(std::move(s));
}
