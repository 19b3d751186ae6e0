/*
 * Turns the insertion of empty lines into a duplication by supplying different line contents and a
 * different selection. The base constructor works out the anchors and positions, this one reads
 * the anchor lines before anything has been inserted, and the inherited redo then calls newLines
 * and redoSelection. Since the bytes are kept in sourceLines, a repeated redo writes the same
 * copies without reading the table again.
 */
#include "model/undo/DuplicateLinesCommand.h"

#include "model/TableModel.h"
#include "model/undo/LineSelectionRemap.h"

#include <algorithm>

DuplicateLinesCommand::DuplicateLinesCommand(Axis axis, TableModel* model_, RangeVector ranges_, int count_,
                                             bool before_, bool set_selection_, QUndoCommand* parent, bool read_sources)
    : InsertLinesCommand(axis, model_, std::move(ranges_), count_, before_, set_selection_, parent)
{
    const bool rows = axis == Axis::Row;
    // Replaces the insertion's name that the base constructor has already set.
    setText(rows ? QStringLiteral("DuplicateRowsCommand") : QStringLiteral("DuplicateColsCommand"));
    if (!read_sources)
        return;
    const TableData& data = model->tableData();
    std::vector<CharVec> cells;
    sourceLines.resize(storedAnchors().size());
    for (std::size_t k = 0; k < storedAnchors().size(); ++k) {
        const int line = storedAnchors()[k];
        model->readLineCells(axis, rows ? data.rawRowFromModelRow(line) : data.rawColFromModelCol(line), cells);
        for (const CharVec& cell : cells)
            sourceLines[k].append(cell);
        sourceLines[k].shrink();
    }
}

std::vector<std::vector<CharVec>> DuplicateLinesCommand::newLines() const
{
    std::vector<std::vector<CharVec>> out;
    out.reserve(sourceLines.size() * std::size_t(std::max(count, 0)));
    for (const CellBytesBuffer& line : sourceLines) {
        const std::vector<CharVec> cells = line.cells();
        for (int j = 0; j < count; ++j)
            out.push_back(cells);
    }
    return out;
}

// Ranges across the axis and blocks become one piece per duplicated line (only the main
// cell's line when they hold it); then every range lands on the outermost copy of its line.
RangeVector DuplicateLinesCommand::redoSelection() const
{
    const bool rows = m_axis == Axis::Row;
    const LineSelectionRemap remap(m_axis, newPosition);
    const int lineKind = remap.lineKind();
    const int lineCount = rows ? model->rowCountModel() : model->columnCountModel();
    const Range main = model->getMainCell();
    std::vector<Range> out;
    bool mainPlaced = false;
    for (Range r : redo_selection.ranges) {
        if (!remap.isCut(r)) {
            mainPlaced = mainPlaced || r.is_relative;
            out.push_back(r);
            continue;
        }
        int first = rows ? r.row1 : r.col1;
        int last = rows ? r.row2 : r.col2;
        last = last == RangeOpenEnd ? lineCount - 1 : std::min(last, lineCount - 1);
        const bool holdsMain = r.is_relative;
        if (holdsMain) {
            // Narrows the span to the main cell's line; if that line is no anchor, the range
            // yields no piece.
            first = last = rows ? r.row1 + (r.kind == RangeKind::Block ? r.relative_row_offset : r.relative_offset)
                                : r.col1 + (r.kind == RangeKind::Block ? r.relative_col_offset : r.relative_offset);
        }
        remap.forEachAnchor(first, last + 1, [&](int line) {
            Range piece = remap.pieceOnLine(r, line);
            if (holdsMain && r.kind == RangeKind::Block)
                piece.relative_offset = rows ? r.relative_col_offset : r.relative_row_offset;
            piece.is_relative = holdsMain;
            mainPlaced = mainPlaced || holdsMain;
            out.push_back(piece);
        });
    }
    if (out.empty())
        return LineSelectionRemap::firstCell();
    if (!mainPlaced) {
        // The last piece takes over as the main cell; a line range keeps the old main cell's place
        // across it, but not less than 0.
        out.back().is_relative = true;
        if (out.back().kind == lineKind)
            out.back().relative_offset =
                std::max(0, (rows ? main.col1 : main.row1) - (rows ? out.back().col1 : out.back().row1));
    }
    for (Range& r : out) {
        int& first = remap.firstIndex(r);
        const auto it = newPosition.find(first);
        // Anchor 5 behind anchor 2 with count 2 stands at 7 when the copies follow it, and its
        // range goes to 9; with the copies in front it stands at 9 and the range goes to 7.
        if (it != newPosition.end())
            first = it->second + (before ? -count : count);
        if (r.kind == RangeKind::Cell)
            (rows ? r.row2 : r.col2) = first;
    }
    return RangeVector(std::move(out));
}
