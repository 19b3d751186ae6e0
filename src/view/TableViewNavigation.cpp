// Moves of the main cell and selection commands; the selection lives in the model.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "view/FrozenTableView.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

// The last row (rows) or column the ranges reach, open ends cut at the grid's last line. The
// model's findBottomRow and findRightmostCol pass over blocks when asked to ignore whole
// lines, and the keyboard extension leaves blocks; so the edge tests use this instead.
int lastSelectedLine(const RangeVector& ranges, Axis axis, int grid_count)
{
    // For rows, Block and Column ranges stretch from row1 to row2, while Cell and Row ranges sit
    // on a single row, so row1 is their end; for columns the roles of Row and Column swap. In a
    // grid of 100 rows, a Cell on row 7 together with a Column range with an open end gives
    // min(open end, 99) = 99.
    const bool rows = axis == Axis::Row;
    // -1 is the answer for an empty selection or one made of All ranges alone. Callers that test
    // "less than the last line" then still go ahead in a non-empty grid.
    int last = -1;
    for (const Range& r : ranges.ranges) {
        if (r.kind == RangeKind::All)
            continue;
        const bool spans = r.kind == RangeKind::Block || r.kind == (rows ? RangeKind::Column : RangeKind::Row);
        const int end = spans ? (rows ? r.row2 : r.col2) : (rows ? r.row1 : r.col1);
        last = std::max(last, std::min(end, grid_count - 1));
    }
    return last;
}

// One range per run of consecutive lines: a block (or a single line) from `from` to the open
// end across the other axis. The model's normalisation would merge per-line ranges the same.
std::vector<Range> lineRuns(const std::vector<int>& lines, Axis axis, int from)
{
    // Expects the lines in ascending order without duplicates: a run grows only while the next
    // value is exactly one higher, so {2, 3, 4, 7} gives the runs 2 to 4 and 7 to 7, whereas a
    // repeated or unsorted value would start a new range.
    std::vector<Range> out;
    for (std::size_t i = 0; i < lines.size();) {
        std::size_t j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        if (axis == Axis::Row)
            out.emplace_back(lines[i], from, lines[j], RangeOpenEnd, IndexModel);
        else
            out.emplace_back(from, lines[i], RangeOpenEnd, lines[j], IndexModel);
        // Continues after the run just written, so no line lands in two ranges. The inner loop may
        // leave j equal to i, which yields a range of one line.
        i = j + 1;
    }
    return out;
}

} // namespace

// Works on a local copy of the model's main cell, which fetchRangeValues is applied to before it
// is returned. With no model the caller gets a default Range, so the result has to be checked
// before its coordinates are used.
Range TableView::getMainCell() const
{
    if (!m_model)
        return Range();
    Range cell = m_model->getMainCell();
    m_model->fetchRangeValues(cell, true, false);
    return cell;
}

void TableView::setMainCell(Range cell)
{
    if (m_model)
        m_model->setMainCell(cell);
}

void TableView::selectRange(Range range)
{
    if (m_model)
        m_model->setSelectionToCell(range);
}

// The vector is taken by value and moved on to the model, so the caller's own copy stays as it
// was. The viewport is refreshed after the model holds the new selection, not before.
void TableView::selectRanges(RangeVector ranges)
{
    if (!m_model)
        return;
    m_model->setSelection(std::move(ranges), true);
    refreshViewport();
}

void TableView::invertSelection(Axis axis)
{
    if (!m_model)
        return;
    if (axis == Axis::Row)
        m_model->invertSelectionByRows();
    else
        m_model->invertSelectionByColumns();
    refreshViewport();
}

// Keeps the main cell's column and changes just the row, so a jump from row 40, column 6 lands on
// row 0, column 6. The last scrollToCell argument is 0 for the two vertical jumps and 1 for the
// two horizontal ones.
void TableView::goToTop()
{
    Range cell = m_model->getMainCell();
    cell.row1 = cell.row2 = 0;
    m_model->setSelectionToCell(cell);
    scrollToCell(0, 0, true, false, 0);
}

void TableView::goToBottom()
{
    Range cell = m_model->getMainCell();
    // In an empty grid rowCount() - 1 is -1; the max turns that into row 0, so the main cell never
    // gets a negative row here.
    cell.row1 = cell.row2 = std::max(m_model->rowCount() - 1, 0);
    m_model->setSelectionToCell(cell);
    scrollToCell(cell.row1, 0, true, false, 0);
}

void TableView::goToFarLeft()
{
    Range cell = m_model->getMainCell();
    cell.col1 = cell.col2 = 0;
    m_model->setSelectionToCell(cell);
    scrollToCell(0, 0, true, false, 1);
}

void TableView::goToFarRight()
{
    Range cell = m_model->getMainCell();
    // Same guard as in goToBottom: without columns the target is column 0 instead of -1.
    cell.col1 = cell.col2 = std::max(m_model->columnCount() - 1, 0);
    m_model->setSelectionToCell(cell);
    scrollToCell(0, cell.col1, true, false, 1);
}

void TableView::moveSelectionRelativeSlot(int vertical, int horizontal) { moveSelectionRelative(vertical, horizontal); }

// Shifts the selection by a number of rows and columns, then scrolls just far enough to show the
// main cell. An open cell editor is closed first, and that happens even when the move itself is
// refused further down.
void TableView::moveSelectionRelative(int vertical, int horizontal)
{
    if (!m_model)
        return;
    // m_context is a set of bit flags, so Editing is tested with a mask and may be set along with
    // others. The editor pointer is copied before the loop so that the main view and its three
    // frozen views are all handed the same widget, even if m_editor changes while they close it.
    if (int(m_context) & int(Editing)) {
        m_editing = false;
        QWidget* editor = m_editor;
        for (AbstractTableView* view :
             std::initializer_list<AbstractTableView*>{this, m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
            view->closeOpenEditor(editor);
        setFocus(Qt::OtherFocusReason);
        onCellEditingFinished();
        emit removeContextSignal(Editing);
    }
    // The whole selection must stay on the grid, not just the main cell: with ranges starting at
    // rows 0 and 5, a step of -1 gives 0 - 1 < 0 and nothing moves. INT_MAX means no top row or
    // left column was found, and then that axis sets no limit.
    RangeVector selection = m_model->getSelection();
    const int top = m_model->findTopRow(selection);
    const int left = m_model->findLeftmostCol(selection);
    if ((top != INT_MAX && top + vertical < 0) || (left != INT_MAX && left + horizontal < 0))
        return;
    // Read before the move, because the scrolling below compares old and new positions to see
    // whether the main cell has left the header lines.
    const int oldRow = m_model->getMainCell().row1;
    const int oldCol = m_model->getMainCell().col1;
    m_model->moveMainCellBy(vertical, horizontal);
    const Range main = m_model->getMainCell();
    if (vertical != 0 && main.row1 >= 0) {
        const int r = main.row1;
        // The row is fully visible for scroll values between lowest, where its bottom edge touches
        // the viewport's, and highest, where its top edge touches the frozen band. With position
        // 1000, row height 20, viewport 400 and band 50 these are 620 and 950: a scroll value of
        // 500 is raised to 620, one of 980 is lowered to 950, and 700 stays.
        const int position = verticalHeader()->sectionPosition(r);
        const int lowest = position + rowHeight(r) - viewport()->height();
        const int highest = std::max(position - frozenBandHeight(), 0);
        // Stepping out of the frozen header rows into the body puts the target row's top at
        // mid-viewport, for instance 1000 - 400 / 2 = 800. The scroll value is read only after
        // this, so the limits below are applied to the new position.
        if (m_freezeHeaderRows && oldRow < m_numHeaderRows && r >= m_numHeaderRows)
            setVerticalPosition(std::max(position - viewport()->height() / 2, 0));
        const int value = verticalScrollBar()->value();
        if (value < lowest)
            setVerticalPosition(lowest);
        else if (value > highest)
            setVerticalPosition(highest);
    }
    if (horizontal != 0 && main.col1 >= 0) {
        // The same calculation for columns, with widths in place of heights and the frozen columns
        // as the band.
        const int c = main.col1;
        const int position = horizontalHeader()->sectionPosition(c);
        const int lowest = position + columnWidth(c) - viewport()->width();
        const int highest = std::max(position - frozenBandWidth(), 0);
        if (m_freezeHeaderCols && oldCol < m_numHeaderCols && c >= m_numHeaderCols)
            setHorizontalPosition(std::max(position - viewport()->width() / 2, 0));
        const int value = horizontalScrollBar()->value();
        if (value < lowest)
            setHorizontalPosition(lowest);
        else if (value > highest)
            setHorizontalPosition(highest);
    }
    refreshViewport();
}

// Goes to an absolute position, where -1 for one coordinate keeps that of the main cell: (12, -1)
// changes the row and leaves the column. If both are -1 the call has no effect.
void TableView::moveSelection(int row, int col)
{
    if (!m_model || (row == -1 && col == -1))
        return;
    Range cell = m_model->getMainCell();
    if (row != -1)
        cell.row1 = cell.row2 = row;
    if (col != -1)
        cell.col1 = cell.col2 = col;
    // The copied main cell is forced to kind Cell, so the new selection is exactly one cell. The
    // same range then serves as selection and as main cell, which keeps the two in agreement.
    cell.kind = RangeKind::Cell;
    cell.setRelativeOffset(cell);
    m_model->setSelection(RangeVector({cell}), true);
    m_model->setMainCell(cell);
}

// Pages by pixels on the screen, not by a count of rows from the main cell: the target is the line
// in the middle of the next or previous screen, so it depends on the current scroll position. With
// a viewport height of 400 it looks at y = 600 for down and y = -200 for up.
void TableView::moveSelectionOneScreen(Direction direction)
{
    Range cell = m_model->getMainCell();
    const int h = viewport()->height();
    const int w = viewport()->width();
    if (direction == DirectionDown || direction == DirectionUp) {
        const bool down = direction == DirectionDown;
        const int row = verticalHeader()->visualIndexAt(down ? h * 3 / 2 : -h / 2);
        // visualIndexAt returns -1 when no section covers the position, which happens close to the
        // ends of the grid; the move then goes to the last or first row.
        cell.row1 = cell.row2 = row >= 0 ? row : (down ? m_model->rowCount() - 1 : 0);
    } else {
        const bool right = direction == DirectionRight;
        const int col = horizontalHeader()->visualIndexAt(right ? w * 3 / 2 : -w / 2);
        cell.col1 = cell.col2 = col >= 0 ? col : (right ? m_model->columnCount() - 1 : 0);
    }
    m_model->setSelectionToCell(cell);
    scrollToMainCell(true, false);
}

// Moves the whole selection as one rigid group. The edge that leads in the given direction is
// located, the model finds the next data edge from there, and the resulting distance is applied to
// every range and to the main cell.
void TableView::moveSelectionByBlock(Direction direction)
{
    RangeVector selection = m_model->getSelection();
    if (selection.ranges.empty())
        return;
    const bool vertical = direction == DirectionUp || direction == DirectionDown;
    const bool backward = direction == DirectionUp || direction == DirectionLeft;
    const int lastRow = m_model->rowCount() - 1;
    const int lastCol = m_model->columnCount() - 1;
    const auto endOf = [](int first, int last, int cap) { return last == RangeOpenEnd ? cap : last; };
    // crossLo and crossHi collect the extent of the selection across the direction of movement,
    // the columns for a vertical move. They start inverted so that the first range sets both.
    int crossLo = INT_MAX;
    int crossHi = -1;
    int edge = backward ? INT_MAX : -1;
    for (const Range& r : selection.ranges) {
        // Cell and Row ranges lie on one row, so their end is row1 and row2 is not consulted; the
        // next line does the same for columns. An open end is replaced by the grid's last line, as
        // it could not serve as a position to search from.
        const int rowEnd = r.kind == RangeKind::Cell || r.kind == RangeKind::Row ? r.row1 : endOf(r.row1, r.row2, lastRow);
        const int colEnd = r.kind == RangeKind::Cell || r.kind == RangeKind::Column ? r.col1 : endOf(r.col1, r.col2, lastCol);
        const int moveStart = vertical ? r.row1 : r.col1;
        const int moveEnd = vertical ? rowEnd : colEnd;
        crossLo = std::min(crossLo, vertical ? r.col1 : r.row1);
        crossHi = std::max(crossHi, vertical ? colEnd : rowEnd);
        // The leading edge is the smallest start when moving up or left and the largest end when
        // moving down or right. For rows 2 to 4 and 7 to 9 it is 2 going up and 9 going down.
        edge = backward ? std::min(edge, moveStart) : std::max(edge, moveEnd);
    }
    crossHi = std::min(crossHi, vertical ? lastCol : lastRow);
    Range probe = m_model->getMainCell();
    if (vertical)
        probe.row1 = probe.row2 = edge;
    else
        probe.col1 = probe.col2 = edge;
    Range found;
    m_model->findDataEdge(probe, &found, int(direction), crossLo, crossHi);
    // If the search from row 9 ends at row 15, delta is 6, and rows 2 to 4 and 7 to 9 become 8 to
    // 10 and 13 to 15.
    const int delta = (vertical ? found.row1 : found.col1) - edge;
    for (Range& r : selection.ranges) {
        // An open end is a marker and not a line number, so it is left alone; adding delta would
        // turn it into an ordinary coordinate and the range would lose its open end. The other
        // ends are kept at 0 or above.
        const bool lastOpen = vertical ? r.row2 == RangeOpenEnd : r.col2 == RangeOpenEnd;
        int& first = vertical ? r.row1 : r.col1;
        int& last = vertical ? r.row2 : r.col2;
        first = std::max(first + delta, 0);
        if (!lastOpen)
            last = std::max(last + delta, 0);
    }
    Range main = m_model->getMainCell();
    // mainLine is a reference into main, so the assignment below changes main itself, and row2 or
    // col2 is then set to match to keep it a single line.
    int& mainLine = vertical ? main.row1 : main.col1;
    mainLine = std::max(mainLine + delta, 0);
    (vertical ? main.row2 : main.col2) = mainLine;
    m_model->setSelectionWithMainCell(main, selection);
    refreshViewport();
}

// Puts the main cell on the first or last line and drags the selection along by the same offset,
// so the ranges keep their place relative to it. From row 5, going up shifts them by 0 - 5 = -5
// rows and 0 columns.
void TableView::moveSelectionToEdge(Direction direction)
{
    const Range main = m_model->getMainCell();
    Range target = main;
    switch (direction) {
    case DirectionUp:
        target.row1 = target.row2 = 0;
        break;
    case DirectionDown:
        target.row1 = target.row2 = std::max(m_model->rowCount() - 1, 0);
        break;
    case DirectionLeft:
        target.col1 = target.col2 = 0;
        break;
    case DirectionRight:
        target.col1 = target.col2 = std::max(m_model->columnCount() - 1, 0);
        break;
    }
    RangeVector selection = m_model->getSelection();
    translateRanges(selection, target.row1 - main.row1, target.col1 - main.col1, false);
    m_model->setSelectionWithMainCell(target, selection);
    refreshViewport();
}

// Attaches the grid's last row and column to the ranges, since the whole-line selections built
// here have open ends that carry no size themselves. An empty grid gives 0 for both limits;
// without a model they stay as the RangeVector constructor left them.
RangeVector TableView::boundedToGrid(std::vector<Range> ranges) const
{
    RangeVector bounded(std::move(ranges));
    if (m_model) {
        bounded.maxRow = std::max(m_model->rowCount() - 1, 0);
        bounded.maxCol = std::max(m_model->columnCount() - 1, 0);
    }
    return bounded;
}

void TableView::selectRow(int row)
{
    if (isPreviewMode() || !m_model)
        return;
    // The main cell goes to the first column of the chosen row, so it lies inside the new
    // selection.
    m_model->setSelectionWithMainCell(Range(row, 0, IndexModel), boundedToGrid({Range(row, RangeKind::Row, IndexModel)}));
    refreshViewport();
}

void TableView::selectCol(int col)
{
    if (isPreviewMode() || !m_model)
        return;
    m_model->setSelectionWithMainCell(Range(0, col, IndexModel), boundedToGrid({Range(col, RangeKind::Column, IndexModel)}));
    refreshViewport();
}

// Widens the selection to the full rows it touches. The row numbers are gathered first and
// regrouped into runs, so selected cells in rows 2, 3 and 7 produce two ranges; the main cell is
// not moved.
void TableView::selectEntireRows()
{
    if (isPreviewMode() || !m_model)
        return;
    std::vector<int> rows;
    m_model->getSelectedRows(rows, IndexModel);
    m_model->setSelectionWithMainCell(m_model->getMainCell(), boundedToGrid(lineRuns(rows, Axis::Row, 0)));
    emit addContextSignal(EntireLinesSelected);
    refreshViewport();
}

void TableView::selectEntireCols()
{
    if (isPreviewMode() || !m_model)
        return;
    const std::vector<int> cols = m_model->selectedCols(IndexModel, false);
    m_model->setSelectionWithMainCell(m_model->getMainCell(), boundedToGrid(lineRuns(cols, Axis::Column, 0)));
    emit addContextSignal(EntireLinesSelected);
    refreshViewport();
}

// Differs from selectEntireRows in where the ranges start: with 2 header columns they begin at
// column 2. The main cell is passed on unchanged, so if it stands in a header column it lies
// outside the new selection.
void TableView::selectEntireRowsHeaderExcluded()
{
    if (isPreviewMode() || !m_model)
        return;
    std::vector<int> rows;
    m_model->getSelectedRows(rows, IndexModel);
    m_model->setSelectionWithMainCell(m_model->getMainCell(),
                                      boundedToGrid(lineRuns(rows, Axis::Row, m_numHeaderCols)));
    emit addContextSignal(EntireLinesSelected);
    refreshViewport();
}

// Column counterpart: ranges start at row m_numHeaderRows, and with no header rows the result
// equals that of selectEntireCols.
void TableView::selectEntireColsHeaderExcluded()
{
    if (isPreviewMode() || !m_model)
        return;
    const std::vector<int> cols = m_model->selectedCols(IndexModel, false);
    m_model->setSelectionWithMainCell(m_model->getMainCell(),
                                      boundedToGrid(lineRuns(cols, Axis::Column, m_numHeaderRows)));
    emit addContextSignal(EntireLinesSelected);
    refreshViewport();
}

// The selections to the ends of a row or column give one range where the per-cell form
// gives a run of cells or lines; the model's normalisation makes them the same selection.
void TableView::selectUpToTopOfCol()
{
    // The extension stops at the first row below the header rows, not at row 0. With one header
    // row, a cell at row 5, column 3 becomes rows 1 to 5 of column 3, while a range that already
    // starts at or above that row is kept as it is.
    const int h = m_numHeaderRows;
    RangeVector out;
    // r is a copy, so it can be replaced by a new range without touching the selection being
    // walked; the results are collected in out and set in one call.
    for (Range r : m_model->getSelection().ranges) {
        if (r.kind == RangeKind::All)
            continue;
        if (r.kind == RangeKind::Cell && r.row1 > h)
            r = Range(h, r.col1, r.row1, r.col1, IndexModel);
        else if (r.kind == RangeKind::Row && r.row1 > h)
            r = Range(h, r.col1, r.row1, r.col2, IndexModel);
        else if ((r.kind == RangeKind::Column || r.kind == RangeKind::Block) && r.row1 > h)
            r.row1 = h;
        out.ranges.push_back(r);
    }
    m_model->setSelectionWithMainCell(m_model->getMainCell(), out);
    refreshViewport();
}

void TableView::selectLeftToStartOfRow()
{
    // Mirrors selectUpToTopOfCol across the axes: here a Column range is the one-line kind that
    // must be rebuilt, and Row and Block ranges just get an earlier start column.
    const int w = m_numHeaderCols;
    RangeVector out;
    for (Range r : m_model->getSelection().ranges) {
        if (r.kind == RangeKind::All)
            continue;
        if (r.kind == RangeKind::Cell && r.col1 > w)
            r = Range(r.row1, w, r.row1, r.col1, IndexModel);
        else if (r.kind == RangeKind::Column && r.col1 > w)
            r = Range(r.row1, w, r.row2, r.col1, IndexModel);
        else if ((r.kind == RangeKind::Row || r.kind == RangeKind::Block) && r.col1 > w)
            r.col1 = w;
        out.ranges.push_back(r);
    }
    m_model->setSelectionWithMainCell(m_model->getMainCell(), out);
    refreshViewport();
}

void TableView::selectDownToBottomOfCol()
{
    // In a grid of 100 rows last is 99, so a cell on row 5 grows to rows 5 to 99. A cell already
    // on row 99 fails the comparison and is kept unchanged.
    const int last = m_model->rowCount() - 1;
    RangeVector out;
    for (Range r : m_model->getSelection().ranges) {
        if (r.kind == RangeKind::All)
            continue;
        if (r.kind == RangeKind::Cell && r.row1 < last)
            r = Range(r.row1, r.col1, last, r.col1, IndexModel);
        else if (r.kind == RangeKind::Row && r.row1 < last)
            r = Range(r.row1, r.col1, last, r.col2, IndexModel);
        out.ranges.push_back(r);
    }
    m_model->setSelectionWithMainCell(m_model->getMainCell(), out);
    refreshViewport();
}

void TableView::selectRightToEndOfRow()
{
    const int last = m_model->columnCount() - 1;
    RangeVector out;
    for (Range r : m_model->getSelection().ranges) {
        if (r.kind == RangeKind::All)
            continue;
        // A cell keeps its single row and gains the columns up to last; a Column range keeps its
        // row1 to row2 and becomes a range over several columns.
        if (r.kind == RangeKind::Cell && r.col1 < last)
            r = Range(r.row1, r.col1, r.row1, last, IndexModel);
        else if (r.kind == RangeKind::Column && r.col1 < last)
            r = Range(r.row1, r.col1, r.row2, last, IndexModel);
        out.ranges.push_back(r);
    }
    m_model->setSelectionWithMainCell(m_model->getMainCell(), out);
    refreshViewport();
}

// Selects the rectangle between the main cell and a target, with the main cell staying in place as
// the fixed corner. A negative coordinate means "same as the main cell": from (5, 5), the target
// (2, -1) selects rows 2 to 5 of column 5.
void TableView::selectFromMainCellTo(int row, int col)
{
    const Range main = m_model->getMainCell();
    if (row < 0 && col < 0)
        return;
    row = row < 0 ? main.row1 : row;
    col = col < 0 ? main.col1 : col;
    // min and max put the corners in order, so the target may lie on any side of the main cell.
    const Range block(std::min(row, main.row1), std::min(col, main.col1), std::max(row, main.row1),
                      std::max(col, main.col1), IndexModel);
    m_model->setSelectionWithMainCell(main, RangeVector({block}));
    refreshViewport();
}

// Extends or shrinks the selection by one step and returns false when the step is refused. For
// down and right the last line is checked before the model is called; for up the decision has to
// wait until the model has reported whether the selection retracted.
bool TableView::selectStep(Direction direction)
{
    if (!m_model)
        return false;
    const bool vertical = direction == DirectionUp || direction == DirectionDown;
    const Range main = m_model->getMainCell();
    RangeVector before = m_model->getSelection();
    bool proceed = true;
    if (direction == DirectionDown)
        proceed = lastSelectedLine(before, Axis::Row, m_model->rowCount()) < m_model->rowCount() - 1;
    else if (direction == DirectionRight)
        proceed = lastSelectedLine(before, Axis::Column, m_model->columnCount()) < m_model->columnCount() - 1;
    if (!proceed)
        return false;
    // Must be taken before the model changes the selection, as the later test asks whether it
    // already began at the top row.
    const int topBefore = direction == DirectionUp ? m_model->findTopRow(before) : 0;

    bool retracted = false;
    if (vertical)
        m_model->selectVertically(direction, main.row1 == 0, false, &retracted);
    else
        m_model->selectHorizontally(direction, main.col1 == 0, false, &retracted);
    if (direction == DirectionUp && topBefore <= 0 && !retracted)
        return false;

    // Scrolling follows the edge that moved. If a step down retracts rows 5 to 10 to rows 6 to 10,
    // the direction is flipped and row 6 is brought into view instead of row 10.
    RangeVector after = m_model->getSelection();
    // A retracted step shows the selection's other edge.
    const bool towardsStart = (direction == DirectionUp || direction == DirectionLeft) != retracted;
    if (vertical)
        scrollToRow(towardsStart ? m_model->findTopRow(after)
                                 : lastSelectedLine(after, Axis::Row, m_model->rowCount()),
                    true, true);
    else
        scrollToCol(towardsStart ? m_model->findLeftmostCol(after)
                                 : lastSelectedLine(after, Axis::Column, m_model->columnCount()),
                    true, true);
    refreshViewport();
    return true;
}

// Like selectStep but passes true as the third argument to the model and asks for no retraction
// flag, so the view follows the edge in the direction given.
void TableView::selectByBlock(Direction direction)
{
    if (!m_model)
        return;
    const Range main = m_model->getMainCell();
    const bool vertical = direction == DirectionUp || direction == DirectionDown;
    if (vertical)
        m_model->selectVertically(direction, main.row1 == 0, true);
    else
        m_model->selectHorizontally(direction, main.col1 == 0, true);
    RangeVector after = m_model->getSelection();
    switch (direction) {
    case DirectionUp:
        scrollToRow(m_model->findTopRow(after), true, true);
        break;
    case DirectionDown:
        scrollToRow(lastSelectedLine(after, Axis::Row, m_model->rowCount()), true, true);
        break;
    case DirectionLeft:
        scrollToCol(m_model->findLeftmostCol(after), true, true);
        break;
    // DirectionRight is the one left for the default branch.
    default:
        scrollToCol(lastSelectedLine(after, Axis::Column, m_model->columnCount()), true, true);
        break;
    }
    refreshViewport();
}
