// Scrolling: steps, bringing cells into view, the wheel and snapping to whole lines.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "view/FrozenTableView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

// Moves the view by setting its two scroll bars, whose values are pixel offsets into the table.
// Steps and pages pick a target row or column by adding up section sizes, then turn its header
// position into a bar value that leaves it just past the frozen band. Requests for a cell compute
// the range of values that show it and move only as the flags ask. Wheel input either steps by
// lines or follows the raw delta, and in the second case a timer later snaps the view to a line's
// start.
void TableView::setVerticalPosition(int pos)
{
    QScrollBar* bar = verticalScrollBar();
    // QScrollBar clamps setValue to its range, so the maximum is raised first. Without this a row
    // near the end could not be placed at the top edge.
    if (bar->maximum() < pos)
        bar->setMaximum(pos);
    bar->setValue(pos);
}

void TableView::setHorizontalPosition(int pos)
{
    QScrollBar* bar = horizontalScrollBar();
    if (bar->maximum() < pos)
        bar->setMaximum(pos);
    bar->setValue(pos);
}

// Finds the row that should come first below the frozen band after a step of about page pixels.
// Rows are added while their sum stays under page, and the step is at least one row, even when
// that row is taller than page, unless the table's end stops it. With rows of 30 and a page of 75,
// row 10 leads to row 8 going up and to row 12 going down.
int TableView::rowWalkTarget(bool up, int page) const
{
    const int band = frozenBandHeight();
    // The probe lies one pixel past the band, so that t is the first scrolled row and not a frozen
    // one.
    const int t = rowAt(band > 0 ? band + 1 : 0);
    const int rows = m_model ? m_model->rowCount() : 0;
    if (up) {
        int target = std::max(t - 1, 0);
        int sum = rowHeight(target);
        while (target - 1 >= 0 && sum + rowHeight(target - 1) < page) {
            --target;
            sum += rowHeight(target);
        }
        return target;
    }
    int target = t + 1;
    int sum = rowHeight(t);
    while (target < rows && sum + rowHeight(target) < page) {
        sum += rowHeight(target);
        ++target;
    }
    // With no rows this gives -1, which scroll() tests for before it moves.
    return std::min(target, rows - 1);
}

// Works as rowWalkTarget does, with column widths and the band's width.
int TableView::colWalkTarget(bool left, int page) const
{
    const int band = frozenBandWidth();
    const int t = columnAt(band > 0 ? band + 1 : 0);
    const int cols = m_model ? m_model->columnCount() : 0;
    if (left) {
        int target = std::max(t - 1, 0);
        int sum = columnWidth(target);
        while (target - 1 >= 0 && sum + columnWidth(target - 1) < page) {
            --target;
            sum += columnWidth(target);
        }
        return target;
    }
    int target = t + 1;
    int sum = columnWidth(t);
    while (target < cols && sum + columnWidth(target) < page) {
        sum += columnWidth(target);
        ++target;
    }
    return std::min(target, cols - 1);
}

void TableView::scroll(Direction direction, bool full_screen, int num_ver_pixels, int num_hor_pixels)
{
    // A full-screen step covers 90 percent of the viewport, so some of the old content stays in
    // sight: 540 pixels of a height of 600.
    const int pageV = full_screen ? int(viewport()->height() * 0.9) : num_ver_pixels;
    const int pageH = full_screen ? int(viewport()->width() * 0.9) : num_hor_pixels;
    if (direction == DirectionUp || direction == DirectionDown) {
        const bool up = direction == DirectionUp;
        QScrollBar* bar = verticalScrollBar();
        // Plain pixel steps are used only when snapping is off. Pages go through the walk in
        // either case, so they end on a row's start.
        if (!full_screen && !m_snapToRow) {
            bar->setValue(bar->value() + (up ? -num_ver_pixels : num_ver_pixels));
            return;
        }
        if (up && bar->value() == 0)
            return;
        const int target = rowWalkTarget(up, pageV);
        // Taking off the band's height puts the target right below the frozen rows: a row at 300
        // with a band of 60 needs the value 240.
        if (target >= 0)
            setVerticalPosition(std::max(verticalHeader()->sectionPosition(target) - frozenBandHeight(), 0));
        return;
    }
    const bool left = direction == DirectionLeft;
    QScrollBar* bar = horizontalScrollBar();
    if (!full_screen && !m_snapToCol) {
        bar->setValue(bar->value() + (left ? -num_hor_pixels : num_hor_pixels));
        return;
    }
    if (left && bar->value() == 0)
        return;
    const int target = colWalkTarget(left, pageH);
    if (target >= 0)
        setHorizontalPosition(std::max(horizontalHeader()->sectionPosition(target) - frozenBandWidth(), 0));
}

namespace {

// One cell and its viewport measured along one axis, so that rows and columns share the same
// arithmetic. All values are pixels, with top and bottom counted from the start of the table and
// not of the viewport.
struct AxisGeometry
{
    int top;
    int bottom;
    int extent;
    int band;
    // The largest position scrolledPosition may return, at which the last section ends at the
    // viewport's far edge.
    int maxpos;
};

// The new scroll position for one axis, or -1 to leave it.
int scrolledPosition(const AxisGeometry& g, int value, bool only_if_outside_view, bool keep_cell_on_edge)
{
    // Without only_if_outside_view the current value is not looked at, so a cell already in view
    // can move too.
    if (!only_if_outside_view)
        return std::min(std::max(g.top - g.extent / 2 + g.band / 2, 0), g.maxpos);
    // Between lo and hi the cell is wholly visible: lo just shows its bottom, hi puts its top
    // against the band. For top 1000, bottom 1030, extent 400 and band 50 they are 630 and 950. A
    // cell too large to fit makes hi equal to lo, unless maxpos is smaller still.
    const int lo = std::max(g.bottom - g.extent, 0);
    const int hi = std::min(std::max(lo, g.top - g.band), g.maxpos);
    // On the edge means the shortest move: with the range 630 to 950, a value of 300 becomes 630
    // and one of 1200 becomes 950.
    if (keep_cell_on_edge) {
        if (value < lo)
            return std::min(hi, lo);
        if (value > hi)
            return hi;
        return -1;
    }
    // Otherwise the cell is centred in the space beyond the band: in the same example 1015 - 200 -
    // 25 gives 790.
    if (value < lo || value > hi)
        return std::min(hi, std::max((g.top + g.bottom) / 2 - g.extent / 2 - g.band / 2, lo));
    return -1;
}

} // namespace

// The axes argument is 0 for rows only, 1 for columns only and 2 for both. An index out of range
// skips its own axis and leaves the other to work.
void TableView::scrollToCell(int row, int col, bool only_if_outside_view, bool keep_cell_on_edge, int axes)
{
    if (!m_model)
        return;
    if ((axes == 0 || axes == 2) && row >= 0 && row < m_model->rowCount()) {
        const int last = m_model->rowCount() - 1;
        const int top = verticalHeader()->sectionPosition(row);
        const AxisGeometry g{top, top + rowHeight(row), viewport()->height(), frozenBandHeight(),
                             std::max(verticalHeader()->sectionPosition(last) - viewport()->height() + rowHeight(last), 0)};
        const int pos = scrolledPosition(g, verticalScrollBar()->value(), only_if_outside_view, keep_cell_on_edge);
        if (pos >= 0)
            setVerticalPosition(pos);
    }
    if ((axes == 1 || axes == 2) && col >= 0 && col < m_model->columnCount()) {
        const int last = m_model->columnCount() - 1;
        const int left = horizontalHeader()->sectionPosition(col);
        const AxisGeometry g{left, left + columnWidth(col), viewport()->width(), frozenBandWidth(),
                             std::max(horizontalHeader()->sectionPosition(last) - viewport()->width() + columnWidth(last), 0)};
        const int pos = scrolledPosition(g, horizontalScrollBar()->value(), only_if_outside_view, keep_cell_on_edge);
        if (pos >= 0)
            setHorizontalPosition(pos);
    }
    refreshViewport();
}

void TableView::scrollToRow(int row, bool only_if_outside_view, bool keep_cell_on_edge)
{
    scrollToCell(row, 0, only_if_outside_view, keep_cell_on_edge, 0);
}

void TableView::scrollToCol(int col, bool only_if_outside_view, bool keep_cell_on_edge)
{
    scrollToCell(0, col, only_if_outside_view, keep_cell_on_edge, 1);
}

void TableView::scrollToMainCell(bool only_if_outside_view, bool keep_cell_on_edge)
{
    if (!m_model)
        return;
    const Range main = m_model->getMainCell();
    scrollToCell(main.row1, main.col1, only_if_outside_view, keep_cell_on_edge, 2);
}

void TableView::scrollToTopLeft()
{
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void TableView::scrollToEdge(Direction direction)
{
    if (!m_model)
        return;
    switch (direction) {
    case DirectionUp:
        scrollToRow(0, true, false);
        break;
    case DirectionDown:
        // The edge is taken from rowCountModel, not from rowCount, which may also count rows past
        // the model's own. An empty model falls back to row 0.
        scrollToRow(std::max(0, m_model->rowCountModel() - 1), true, false);
        break;
    case DirectionLeft:
        scrollToCol(0, true, false);
        break;
    case DirectionRight:
        scrollToCol(std::max(0, m_model->columnCountModel() - 1), true, false);
        break;
    }
}

void TableView::wheelScroll(Axis axis, int num_pixels)
{
    // An axis other than 0 or 1 gives no bar, and the call does nothing.
    QScrollBar* bar = int(axis) == 0 ? verticalScrollBar() : int(axis) == 1 ? horizontalScrollBar() : nullptr;
    if (bar)
        bar->setValue(std::max(bar->value() + num_pixels, 0));
}

void TableView::wheelEvent(QWheelEvent* event)
{
    const QPoint d = event->angleDelta();
    const int dx = d.x();
    const int dy = d.y();
    // A common wheel reports 120 per notch, so any other remainder points to a touchpad or a
    // fine-grained wheel.
    const bool highResolution = dx % 120 != 0 || dy % 120 != 0;
    const Qt::KeyboardModifiers mods = event->modifiers();
    event->accept();
    // For left and right only the 250 counts as the step; the 75 belongs to the vertical
    // directions.
    const auto sideways = [this, dx](bool full) {
        if (dx > 0)
            scroll(DirectionLeft, full, 75, 250);
        else if (dx < 0)
            scroll(DirectionRight, full, 75, 250);
    };
    if (mods == Qt::NoModifier) {
        if (highResolution) {
            if (std::abs(dy) > std::abs(dx))
                verticalScrollBar()->setValue(std::max(verticalScrollBar()->value() - dy, 0));
            else
                horizontalScrollBar()->setValue(std::max(horizontalScrollBar()->value() - dx, 0));
            // Starting a running QTimer restarts it, so closely spaced events keep putting off the
            // snap until the movement ends.
            m_wheelSnapTimer->start();
        } else if (dy > 0 || dy < 0) {
            const bool up = dy > 0;
            if (!m_snapToRow)
                verticalScrollBar()->setValue(verticalScrollBar()->value() + (up ? -75 : 75));
            else if (!(up && verticalScrollBar()->value() == 0))
                setVerticalPosition(
                    std::max(verticalHeader()->sectionPosition(rowWalkTarget(up, 75)) - frozenBandHeight(), 0));
        } else {
            sideways(false);
        }
    } else if (mods == Qt::ShiftModifier) {
        if (highResolution) {
            horizontalScrollBar()->setValue(std::max(horizontalScrollBar()->value() - dy, 0));
            m_wheelSnapTimer->start();
        } else {
            sideways(false);
        }
    } else if (mods == Qt::ControlModifier) {
        // The pixel arguments play no part here, since a full-screen step takes its size from the
        // viewport.
        if (dy > 0)
            scroll(DirectionUp, true, 75, 250);
        else if (dy < 0)
            scroll(DirectionDown, true, 75, 250);
    } else {
        sideways(true);
    }
}

void TableView::onWheelSnapTimerStopped()
{
    // Stopped so that the timeout does not repeat; the next fine-grained wheel event starts it
    // again.
    m_wheelSnapTimer->stop();
    snapToRowOrColumn(2);
}

void TableView::snapToRowOrColumn(int axes)
{
    if (int(m_context) & int(Editing))
        return;
    // At the maximum no snap is made, as moving back to a row's start would push the end of the
    // table out of view.
    if ((axes == 0 || axes == 2) && m_snapToRow && verticalScrollBar()->value() < verticalScrollBar()->maximum()) {
        const int band = frozenBandHeight();
        // The row found is the one cut by the band or the top edge, and the view goes back to its
        // start. With rows of 30, no band and a value of 100, row 3 is found and the value becomes
        // 90.
        const int r = rowAt(band > 0 ? band + 1 : 1);
        const int position = verticalHeader()->sectionPosition(r);
        if (r >= 0 && position != verticalScrollBar()->value() + band)
            verticalScrollBar()->setValue(position - band);
    }
    if ((axes == 1 || axes == 2) && m_snapToCol
        && horizontalScrollBar()->value() < horizontalScrollBar()->maximum()) {
        const int band = frozenBandWidth();
        const int c = columnAt(band > 0 ? band + 1 : 1);
        const int position = horizontalHeader()->sectionPosition(c);
        if (c >= 0 && position != horizontalScrollBar()->value() + band)
            horizontalScrollBar()->setValue(position - band);
    }
}
