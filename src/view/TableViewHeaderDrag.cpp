// Clicks on the row and column headers of the view and its frozen bands, the top-left corner
// button, and reordering whole rows or columns by Shift-dragging their headers.

#include "view/TableView.h"

#include "core/IndexLists.h"
#include "model/TableModel.h"
#include "view/FrozenTableView.h"
#include "view/HeaderView.h"
#include "view/TLCornerButton.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The header signals count the axis as the headers stand: Axis::Column (0) for the vertical
// headers, whose sections are rows. The helpers here take the lines' axis (Axis::Row for rows).
Axis linesOfHeaderAxis(Axis header_axis) { return otherAxis(header_axis); }
Axis headerAxisOfLines(Axis line_axis) { return otherAxis(line_axis); }

// The whole line (all rows of a column, all columns of a row) at index.
Range wholeLine(Axis axis, int index)
{
    return Range(index, axis == Axis::Row ? RangeKind::Row : RangeKind::Column, IndexModel);
}

// The main cell of a click on a header: the line's first cell.
Range firstCellOfLine(Axis axis, int index)
{
    Range cell = axis == Axis::Row ? Range(index, 0, IndexModel) : Range(0, index, IndexModel);
    cell.setRelativeOffset(cell);
    return cell;
}

// Whether the range covers line index from one end of the grid to the other. The selection
// clips open ends to the grid's last row and column (end), so a whole line ends there.
bool coversWholeLine(const Range& r, Axis axis, int index, int end)
{
    if (r.kind == RangeKind::All || r.kind == RangeKind::Cell)
        return false;
    if (axis == Axis::Row) {
        const int last = r.kind == RangeKind::Column ? r.col1 : r.col2;
        const int lastRow = r.kind == RangeKind::Row ? r.row1 : r.row2;
        return r.col1 <= 0 && last >= end && r.row1 <= index && index <= lastRow;
    }
    const int last = r.kind == RangeKind::Row ? r.row1 : r.row2;
    const int lastCol = r.kind == RangeKind::Column ? r.col1 : r.col2;
    return r.row1 <= 0 && last >= end && r.col1 <= index && index <= lastCol;
}

// The last line of the range along the axis.
int lastLine(const Range& r, Axis axis)
{
    const bool rows = axis == Axis::Row;
    if (r.kind == RangeKind::Cell || r.kind == (rows ? RangeKind::Row : RangeKind::Column))
        return rows ? r.row1 : r.col1;
    return rows ? r.row2 : r.col2;
}

// The lines a whole-line range covers (none when it does not cover whole lines).
void appendWholeLines(const Range& r, Axis axis, int end, int lineEnd, std::vector<int>& out)
{
    const int first = axis == Axis::Row ? r.row1 : r.col1;
    const int last = lastLine(r, axis);
    if (last >= lineEnd || !coversWholeLine(r, axis, first, end))
        return;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
}

} // namespace

void TableView::connectHeaderSignals()
{
    struct Wiring
    {
        HeaderView* header;
        bool shiftClicks;
    };
    // Each header reaches the slots of its axis; the corner band's headers cannot start a drag.
    const Wiring wirings[] = {
        {horizontalHeaderView(), true},
        {verticalHeaderView(), true},
        {m_horizontalFrozen->verticalHeaderView(), true},
        {m_verticalFrozen->horizontalHeaderView(), true},
        {m_cornerFrozen->horizontalHeaderView(), false},
        {m_cornerFrozen->verticalHeaderView(), false},
    };
    for (const Wiring& wiring : wirings) {
        HeaderView* h = wiring.header;
        if (h->orientation() == Qt::Horizontal) {
            connect(h, &QHeaderView::sectionClicked, this, &TableView::onHorizontalSectionClicked);
            connect(h, &HeaderView::sectionCtrlClicked, this, &TableView::onHorizontalSectionCtrlClicked);
            if (wiring.shiftClicks)
                connect(h, &HeaderView::sectionShiftClicked, this, &TableView::onHorizontalSectionShiftClicked);
            connect(h, &HeaderView::sectionRightClicked, this, &TableView::onHorizontalSectionRightClicked);
            connect(h, &QHeaderView::sectionDoubleClicked, this, &TableView::onHorizontalSectionDoubleClicked);
            connect(h, &QHeaderView::sectionEntered, this, &TableView::onHorizontalSectionEntered);
            connect(h, &HeaderView::mouseReleased, this, &TableView::onHorizontalMouseReleased);
            connect(h, &QHeaderView::geometriesChanged, this, &TableView::onHorizontalGeometryChanged);
        } else {
            connect(h, &QHeaderView::sectionClicked, this, &TableView::onVerticalSectionClicked);
            connect(h, &HeaderView::sectionCtrlClicked, this, &TableView::onVerticalSectionCtrlClicked);
            if (wiring.shiftClicks)
                connect(h, &HeaderView::sectionShiftClicked, this, &TableView::onVerticalSectionShiftClicked);
            connect(h, &HeaderView::sectionRightClicked, this, &TableView::onVerticalSectionRightClicked);
            connect(h, &QHeaderView::sectionDoubleClicked, this, &TableView::onVerticalSectionDoubleClicked);
            connect(h, &QHeaderView::sectionEntered, this, &TableView::onVerticalSectionEntered);
            connect(h, &HeaderView::mouseReleased, this, &TableView::onVerticalMouseReleased);
            connect(h, &QHeaderView::geometriesChanged, this, &TableView::onVerticalGeometryChanged);
        }
        connect(h, &HeaderView::arrayDragStopSignal, this, &TableView::onArrayDragStop);
    }
    connect(horizontalHeaderView(), &HeaderView::headerShiftClickSignal, this, &TableView::onArrayDragStart);

    m_cornerButton = new TLCornerButton(this);
    m_cornerButton->move(0, 0);
    m_cornerButton->setFixedSize(verticalHeader()->width(), horizontalHeader()->height());
    m_cornerButton->installEventFilter(this);
    m_cornerButton->show();
}

bool TableView::selectionHasWholeLine(Axis axis, int index) const
{
    const RangeVector selection = m_model->getSelection();
    const int end = (axis == Axis::Row ? m_model->columnCount() : m_model->rowCount()) - 1;
    return std::any_of(selection.ranges.begin(), selection.ranges.end(),
                       [&](const Range& r) { return coversWholeLine(r, axis, index, end); });
}

// ---- Clicks (Algorithms 1 to 7, told once for both axes) ----

// The model adds a range under the stored selection's limits, which a selection made
// elsewhere leaves unset; the whole selection is stored again with the grid's limits.
void TableView::addBoundedToSelection(Range range)
{
    RangeVector selection = boundedToGrid(m_model->getSelection().ranges);
    selection.ranges.push_back(std::move(range));
    m_model->setSelectionWithMainCell(m_model->getMainCell(), std::move(selection));
}

void TableView::onSectionClicked(Axis axis, int index)
{
    if (!m_model || isPreviewMode() || index < 0)
        return;
    (axis == Axis::Row ? m_rowAnchor : m_colAnchor) = index;
    m_model->setSelection(boundedToGrid({wholeLine(axis, index), firstCellOfLine(axis, index)}), true);
    m_dragBase = m_model->getSelection();
    refreshViewport();
}

void TableView::onSectionCtrlClicked(Axis axis, int index)
{
    if (!m_model || isPreviewMode() || index < 0)
        return;
    int& anchor = axis == Axis::Row ? m_rowAnchor : m_colAnchor;
    if (anchor == -1)
        anchor = index;
    addBoundedToSelection(wholeLine(axis, index));
    m_dragBase = m_model->getSelection();
    refreshViewport();
}

void TableView::onSectionEntered(Axis axis, int index)
{
    const bool rows = axis == Axis::Row;
    if (!m_model || isPreviewMode())
        return;
    if (m_arrayDragAxis == (rows ? ViewAxisRows : ViewAxisColumns)) {
        m_dragCurrentIndex = index;
        showArrayDragTarget();
        refreshViewport();
        return;
    }
    const int anchor = rows ? m_rowAnchor : m_colAnchor;
    if (anchor < 0 || index < 0 || m_arrayDragAxis != ViewAxisNone)
        return;
    m_model->setSelection(m_dragBase, true);
    Range lines = rows ? Range(std::min(anchor, index), 0, std::max(anchor, index), RangeOpenEnd, IndexModel)
                       : Range(0, std::min(anchor, index), RangeOpenEnd, std::max(anchor, index), IndexModel);
    m_model->addRangesToSelection(boundedToGrid({lines}));
    refreshViewport();
}

void TableView::onSectionRightClicked(Axis axis, int index)
{
    if (!m_model || isPreviewMode() || index < 0)
        return;
    // A right click inside the selection leaves it to the context menu.
    if (!selectionHasWholeLine(axis, index))
        onSectionClicked(axis, index);
}

void TableView::onSectionShiftClicked(Axis axis, int index)
{
    const bool rows = axis == Axis::Row;
    if (!m_model || isPreviewMode() || index < 0)
        return;
    const RangeVector selection = m_model->getSelection();
    const int end = (rows ? m_model->columnCount() : m_model->rowCount()) - 1;
    const int lineEnd = (rows ? m_model->rowCount() : m_model->columnCount()) - 1;
    bool otherWholeLine = false;
    for (const Range& r : selection.ranges) {
        std::vector<int> lines;
        appendWholeLines(r, axis, end, lineEnd, lines);
        otherWholeLine = otherWholeLine || std::any_of(lines.begin(), lines.end(), [&](int i) { return i != index; });
    }
    if (selectionHasWholeLine(axis, index) || !otherWholeLine) {
        onArrayDragStart(headerAxisOfLines(axis), index);
        return;
    }
    const Range main = m_model->getMainCell();
    const int mainLine = rows ? main.row1 : main.col1;
    if (!selectionHasWholeLine(axis, mainLine))
        return;
    const int from = std::min(mainLine, index);
    const int to = std::max(mainLine, index);
    const Range lines = rows ? Range(from, 0, to, RangeOpenEnd, IndexModel) : Range(0, from, RangeOpenEnd, to, IndexModel);
    m_model->setSelectionWithMainCell(main, boundedToGrid({lines}));
    refreshViewport();
}

void TableView::onSectionDoubleClicked(Axis axis, int index)
{
    const bool rows = axis == Axis::Row;
    if (!m_model || isPreviewMode())
        return;
    const TableData& data = m_model->tableData();
    const int raw = rows ? data.rawRowFromModelRow(index) : data.rawColFromModelCol(index);
    if (index < 0 || raw < 0)
        return;
    // Rows sorted by a column show their state on the column headers, and the reverse.
    // A sort state's axis counts as SortState does (0: rows reordered by a key column).
    const int sortAxis = rows ? 1 : 0;
    const SortState current = rows ? m_model->getColSortState() : m_model->getRowSortState();
    const bool ascendingHere = current.type == 0 && current.axis == sortAxis && current.index == raw;
    m_document->sort(SortState{ascendingHere ? 1 : 0, sortAxis, raw});
}

void TableView::onHorizontalSectionClicked(int index_model) { onSectionClicked(Axis::Column, index_model); }
void TableView::onVerticalSectionClicked(int index_model) { onSectionClicked(Axis::Row, index_model); }
void TableView::onHorizontalSectionCtrlClicked(int index_model) { onSectionCtrlClicked(Axis::Column, index_model); }
void TableView::onVerticalSectionCtrlClicked(int index_model) { onSectionCtrlClicked(Axis::Row, index_model); }
void TableView::onHorizontalSectionShiftClicked(int index_model) { onSectionShiftClicked(Axis::Column, index_model); }
void TableView::onVerticalSectionShiftClicked(int index_model) { onSectionShiftClicked(Axis::Row, index_model); }
void TableView::onHorizontalSectionRightClicked(int index_model) { onSectionRightClicked(Axis::Column, index_model); }
void TableView::onVerticalSectionRightClicked(int index_model) { onSectionRightClicked(Axis::Row, index_model); }
void TableView::onHorizontalSectionDoubleClicked(int index_model) { onSectionDoubleClicked(Axis::Column, index_model); }
void TableView::onVerticalSectionDoubleClicked(int index_model) { onSectionDoubleClicked(Axis::Row, index_model); }
void TableView::onHorizontalSectionEntered(int index_model) { onSectionEntered(Axis::Column, index_model); }
void TableView::onVerticalSectionEntered(int index_model) { onSectionEntered(Axis::Row, index_model); }

void TableView::onHorizontalMouseReleased()
{
    m_colAnchor = -1;
    m_dragBase = RangeVector();
}

void TableView::onVerticalMouseReleased()
{
    m_rowAnchor = -1;
    m_dragBase = RangeVector();
}

void TableView::onHorizontalGeometryChanged()
{
    if (m_cornerButton)
        m_cornerButton->setFixedHeight(horizontalHeader()->height());
}

void TableView::onVerticalGeometryChanged()
{
    if (m_cornerButton)
        m_cornerButton->setFixedWidth(verticalHeader()->width());
}

// ---- Array drag (Algorithms 8 to 10) ----

void TableView::setArrayDragFlags(Axis axis, bool on)
{
    // The headers of the axis on which the drag may end.
    if (axis == Axis::Row) {
        for (HeaderView* h : {verticalHeaderView(), m_horizontalFrozen->verticalHeaderView(),
                              m_cornerFrozen->verticalHeaderView()})
            h->setArrayDragFlag(on);
    } else {
        for (HeaderView* h : {horizontalHeaderView(), m_verticalFrozen->horizontalHeaderView(),
                              m_cornerFrozen->horizontalHeaderView()})
            h->setArrayDragFlag(on);
    }
}

void TableView::onArrayDragStart(Axis header_axis, int index)
{
    if (!m_model || isPreviewMode() || index < 0)
        return;
    const Axis axis = linesOfHeaderAxis(header_axis);
    const bool rows = axis == Axis::Row;
    const bool frozen = rows ? m_freezeHeaderRows : m_freezeHeaderCols;
    if (frozen && index < (rows ? m_numHeaderRows : m_numHeaderCols))
        return;
    (rows ? m_rowAnchor : m_colAnchor) = index;
    m_arrayDragAxis = rows ? ViewAxisRows : ViewAxisColumns;
    m_dragStartIndex = m_dragCurrentIndex = index;
    setArrayDragFlags(axis, true);

    const int end = (rows ? m_model->columnCount() : m_model->rowCount()) - 1;
    const int lineEnd = (rows ? m_model->rowCount() : m_model->columnCount()) - 1;
    std::vector<int> lines;
    for (const Range& r : m_model->getSelection().ranges)
        appendWholeLines(r, axis, end, lineEnd, lines);
    lines.push_back(index);
    m_draggedIndices.clear();
    sortedUniqueIndexes(m_draggedIndices, std::move(lines));
    RangeVector selection = boundedToGrid({});
    for (int line : m_draggedIndices)
        selection.ranges.push_back(wholeLine(axis, line));
    m_model->setSelectionWithMainCell(firstCellOfLine(axis, index), std::move(selection));
    showArrayDragTarget();
}

void TableView::onArrayDragIndexChanged(Axis header_axis, int index)
{
    const Axis axis = linesOfHeaderAxis(header_axis);
    if (m_arrayDragAxis == (axis == Axis::Row ? ViewAxisRows : ViewAxisColumns))
        onSectionEntered(axis, index);
}

std::vector<int> TableView::arrayDragTargets(const std::vector<int>& dragged, int delta)
{
    if (delta == 0 || dragged.empty())
        return {};
    // A relative move lands every dragged line at its index plus the shift (the first line
    // stops at index 0), so each run keeps its length and the gaps between runs stay.
    const int shift = std::max(delta, -dragged.front());
    std::vector<int> targets;
    for (const auto& [first, last] : groupConsecutiveIndexes(dragged))
        targets.push_back(shift < 0 ? first + shift : last + shift + 1);
    return targets;
}

void TableView::showArrayDragTarget()
{
    const std::vector<int> targets = arrayDragTargets(m_draggedIndices, m_dragCurrentIndex - m_dragStartIndex);
    if (targets.empty() || !m_model) {
        clearRowLines();
        clearColLines();
        refreshViewport();
        return;
    }
    if (m_arrayDragAxis == ViewAxisRows)
        setRowLines(m_model->rowsModelToHeader(targets));
    else
        setColLines(m_model->colsModelToHeader(targets));
    refreshViewport();
}

void TableView::resetArrayDrag()
{
    m_arrayDragAxis = ViewAxisNone;
    m_draggedIndices.clear();
    m_dragStartIndex = m_dragCurrentIndex = -1;
    clearRowLines();
    clearColLines();
    refreshViewport();
}

void TableView::onArrayDragStop(Axis header_axis, int index)
{
    const Axis axis = linesOfHeaderAxis(header_axis);
    const bool rows = axis == Axis::Row;
    if (!m_model || m_arrayDragAxis != (rows ? ViewAxisRows : ViewAxisColumns)) {
        // A stop without a running drag on this axis (its start was refused) only resets.
        setArrayDragFlags(Axis::Row, false);
        setArrayDragFlags(Axis::Column, false);
        resetArrayDrag();
        return;
    }
    setArrayDragFlags(axis, false);
    // A release past the last section drops where the target was last shown.
    const int at = index >= 0 ? index : m_dragCurrentIndex;
    int delta = at - m_dragStartIndex;
    RangeVector selection = m_model->getSelection();
    const int lineEnd = (rows ? m_model->rowCount() : m_model->columnCount()) - 1;
    if (delta != 0) {
        // A range that reaches the grid's end along the drag (a whole column while rows are
        // dragged) cannot move.
        const bool open = std::any_of(selection.ranges.begin(), selection.ranges.end(), [&](const Range& r) {
            return r.kind != RangeKind::All && lastLine(r, axis) >= lineEnd;
        });
        if (!open) {
            RangeVector copy = selection;
            const int first = rows ? m_model->findTopRow(copy) : m_model->findLeftmostCol(copy);
            delta = std::max(delta, -first);
            m_document->moveLinesRelative(axis, selection, delta);
        }
    }
    // The moved lines stay marked by their first cells (rows: column 0, columns: row 0).
    RangeVector cells;
    for (const Range& r : m_model->getSelection().ranges) {
        if (r.kind == RangeKind::All)
            continue;
        const int first = rows ? r.row1 : r.col1;
        int last = lastLine(r, axis);
        if (last >= lineEnd)
            last = first;
        Range line = rows ? Range(first, 0, last, 0, IndexModel) : Range(0, first, 0, last, IndexModel);
        if (r.is_relative)
            line.setRelativeOffset(rows ? Range(first, 0, IndexModel) : Range(0, first, IndexModel));
        cells.ranges.push_back(std::move(line));
    }
    if (!cells.ranges.empty())
        m_model->setSelection(std::move(cells), true);
    resetArrayDrag();
}

// ---- Corner button, context menus and the band events ----

void TableView::onTopLeftCornerButtonClicked()
{
    if (!m_model || isPreviewMode())
        return;
    if (m_fileAnalysisWindow && !hasFocus()) {
        m_fileAnalysisWindow->selectAll();
        return;
    }
    m_model->setSelectionWithMainCell(m_model->getMainCell(),
                                      boundedToGrid({Range(0, 0, RangeOpenEnd, RangeOpenEnd, IndexModel)}));
    refreshViewport();
}

void TableView::onTopLeftCornerButtonCtrlClicked()
{
    if (!m_model || isPreviewMode())
        return;
    addBoundedToSelection(Range(0, 0, RangeOpenEnd, RangeOpenEnd, IndexModel));
    refreshViewport();
}

void TableView::shareContextMenuCommands(std::shared_ptr<const Commands> commands)
{
    for (FrozenTableView* view : {m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen})
        view->shareContextMenuCommands(commands);
    AbstractTableView::shareContextMenuCommands(std::move(commands));
}

bool TableView::headerEventFilter(QObject* object, QEvent* event)
{
    // The press does the work; its release and double click end there too.
    if (object == m_cornerButton &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick))
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (object == m_cornerButton && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        if (press->modifiers() == Qt::NoModifier)
            onTopLeftCornerButtonClicked();
        else if (press->modifiers() == Qt::ControlModifier)
            onTopLeftCornerButtonCtrlClicked();
        setFocus();
        return true;
    }
    if (event->type() == QEvent::Wheel &&
        (object == m_horizontalFrozen->viewport() || object == m_verticalFrozen->viewport())) {
        // The plain scroll-area wheel, without the main grid's snapping.
        QAbstractScrollArea::wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return false;
}
