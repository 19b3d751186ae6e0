/*
 * Lays out, paints and navigates a list by arithmetic: a row's place is its distance from the
 * first visible row times the fixed row height, and the first visible row is the vertical scroll
 * bar's value. cellRect turns a cell into a rectangle and indexAt turns a point back into a cell;
 * painting, hover and selection regions build on them. The scroll bars hold the scroll state, so
 * updateGeometries must run whenever the row count, row height, first column width or viewport
 * size changes, or their ranges go stale.
 */
#include "panels/FindResultsView.h"

#include <QEvent>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {

// Column 1 keeps at least this width when column 0 is wider than the list.
constexpr int kMinimumTextWidth = 30;

// Pixel positions are computed in 64 bits and cut here to a quarter of the int range, about 536
// million, which leaves room for adding widths and offsets afterwards. At 12 pixels a row the cut
// starts some 44.7 million rows away from the viewport.
int clampedToInt(qint64 value)
{
    constexpr qint64 limit = std::numeric_limits<int>::max() / 4;
    return int(std::clamp(value, -limit, limit));
}

} // namespace

FindResultsView::FindResultsView(QWidget* parent)
    : QAbstractItemView(parent)
{
    setFrameShape(QFrame::NoFrame);
    // One vertical scroll step must be one row, because firstVisibleRow reads the bar's value as a
    // row number; horizontal steps are pixels.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setTabKeyNavigation(true);
    // Makes Qt send the viewport the hover events from which viewportEvent learns the cell under
    // the pointer.
    viewport()->setAttribute(Qt::WA_Hover);
}

void FindResultsView::setModel(QAbstractItemModel* model)
{
    QAbstractItemView::setModel(model);
    if (model) {
        // Inserted rows and model resets arrive through the overridden rowsInserted and reset;
        // removed rows and layout changes are connected here so that the scroll ranges follow them
        // too.
        connect(model, &QAbstractItemModel::rowsRemoved, this, &FindResultsView::updateGeometries);
        connect(model, &QAbstractItemModel::layoutChanged, this, &FindResultsView::updateGeometries);
    }
    updateGeometries();
}

void FindResultsView::setRowHeight(int height)
{
    // Never below 1, because the row calculations divide by this height.
    m_rowHeight = std::max(1, height);
    updateGeometries();
    viewport()->update();
}

int FindResultsView::columnWidth(int column) const
{
    if (column == 0)
        return m_firstColumnWidth;
    return column == 1 ? contentWidth() - m_firstColumnWidth : 0;
}

void FindResultsView::resizeFirstColumnToContents()
{
    int width = 0;
    if (QAbstractItemModel* m = model(); m && itemDelegate()) {
        // Polishing first puts the widget's final style and font in place, so the size hints are
        // measured with what will be drawn.
        ensurePolished();
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // Row 0 is left out because it spans both columns and its text would widen column 0 for
        // nothing. In a list of 5000 rows only rows 1 to 1000 are measured, so a wider label
        // further down does not count; with the header alone the width becomes 0.
        const int last = std::min(rowCount() - 1, kWidthSampleRows);
        for (int row = 1; row <= last; ++row) {
            const QModelIndex index = m->index(row, 0, rootIndex());
            width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width());
        }
    }
    m_firstColumnWidth = width;
    updateGeometries();
    viewport()->update();
}

int FindResultsView::columnSpan(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column > 1)
        return 0;
    return row == 0 ? 2 : 1;
}

int FindResultsView::firstVisibleRow() const { return verticalScrollBar()->value(); }

// Without a model the count is 0, which lets callers return before they use model().
int FindResultsView::rowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

int FindResultsView::fullRowsShown() const { return std::max(1, viewport()->height() / m_rowHeight); }

int FindResultsView::contentWidth() const
{
    // Never narrower than the viewport. With a viewport of 100 pixels and a first column of 90 the
    // content is 120 wide, and the horizontal bar gets a range of 20.
    return std::max(viewport()->width(), m_firstColumnWidth + kMinimumTextWidth);
}

QRect FindResultsView::cellRect(int row, int column) const
{
    // Rows above the first visible one get a negative y: with 12 pixel rows and row 10 on top, row
    // 8 lies at -24. The product is made in 64 bits because a distant row times the height can
    // exceed an int.
    const int y = clampedToInt(qint64(row - firstVisibleRow()) * m_rowHeight);
    const int x = -horizontalOffset();
    if (row == 0)
        return QRect(x, y, contentWidth(), m_rowHeight);
    if (column == 0)
        return QRect(x, y, m_firstColumnWidth, m_rowHeight);
    return QRect(x + m_firstColumnWidth, y, contentWidth() - m_firstColumnWidth, m_rowHeight);
}

QRect FindResultsView::visualRect(const QModelIndex& index) const
{
    // An invalid index, or one of another model or parent, gives an empty rectangle, so that
    // asking for a repaint of it does nothing.
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() || index.column() > 1)
        return {};
    return cellRect(index.row(), index.column());
}

void FindResultsView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.model() != model())
        return;
    const int row = index.row();
    const int shown = fullRowsShown();
    const int first = firstVisibleRow();
    QScrollBar* bar = verticalScrollBar();
    // The scroll bar clamps what it is given, so targets before the start or past the end need no
    // check here. With 16 full rows shown from row 10, making row 30 visible moves the top to row
    // 15, which leaves row 30 as the last full row.
    switch (hint) {
    case EnsureVisible:
        if (row < first)
            bar->setValue(row);
        else if (row >= first + shown)
            bar->setValue(row - shown + 1);
        break;
    case PositionAtTop:
        bar->setValue(row);
        break;
    case PositionAtBottom:
        bar->setValue(row - shown + 1);
        break;
    case PositionAtCenter:
        bar->setValue(row - shown / 2);
        break;
    }
    // Column 1 starts after column 0; bring its start (or column 0) into view.
    const int left = index.column() == 0 || row == 0 ? 0 : m_firstColumnWidth;
    QScrollBar* across = horizontalScrollBar();
    // Scrolls sideways only when the column's start is off screen; a column that begins in view
    // stays put even if its text runs past the right edge.
    if (left < across->value() || left >= across->value() + viewport()->width())
        across->setValue(left);
}

QModelIndex FindResultsView::indexAt(const QPoint& point) const
{
    const int rows = rowCount();
    if (rows == 0 || point.y() < 0 || point.x() < 0)
        return {};
    // With row 10 on top and 12 pixel rows, a y of 30 falls in row 12. The sum is kept in 64 bits
    // until it has been compared with the row count.
    const qint64 row = qint64(firstVisibleRow()) + point.y() / m_rowHeight;
    const int x = point.x() + horizontalOffset();
    if (row >= rows || x >= contentWidth())
        return {};
    // The header answers as column 0 wherever it is hit, the one column paintEvent draws in that
    // row.
    const int column = row == 0 || x < m_firstColumnWidth ? 0 : 1;
    return model()->index(int(row), column, rootIndex());
}

QModelIndex FindResultsView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers);
    const int rows = rowCount();
    // A single row is the header alone, which leaves the cursor nowhere to go.
    if (rows <= 1)
        return {};
    const QModelIndex current = currentIndex();
    // Without a current row, any move goes to the first result.
    if (!current.isValid())
        return model()->index(1, 0, rootIndex());
    // In 64 bits a page step from a row near the int limit cannot overflow before the clamp below.
    qint64 row = current.row();
    int column = current.column();
    switch (cursorAction) {
    case MoveUp:
        --row;
        break;
    case MoveDown:
        ++row;
        break;
    case MovePageUp:
        row -= fullRowsShown();
        break;
    case MovePageDown:
        row += fullRowsShown();
        break;
    case MoveHome:
        row = 1;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
        column = 0;
        break;
    case MoveRight:
        column = 1;
        break;
    // Next and previous walk the cells in reading order: from row 3, column 1, next goes to row 4,
    // column 0.
    case MoveNext:
        if (column == 0)
            column = 1;
        else
            column = 0, ++row;
        break;
    case MovePrevious:
        if (column == 1)
            column = 0;
        else
            column = 1, --row;
        break;
    }
    // The header line is no result: the cursor stays on rows 1 to n.
    row = std::clamp<qint64>(row, 1, rows - 1);
    return model()->index(int(row), column, rootIndex());
}

int FindResultsView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int FindResultsView::verticalOffset() const
{
    // The bar counts rows, so its value is converted to pixels here.
    return clampedToInt(qint64(firstVisibleRow()) * m_rowHeight);
}

bool FindResultsView::isIndexHidden(const QModelIndex& index) const
{
    Q_UNUSED(index);
    return false;
}

void FindResultsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const int rows = rowCount();
    if (!selectionModel() || rows == 0)
        return;
    const QRect area = rect.normalized();
    const auto rowAt = [&](int y) {
        // Rounds down for points above the viewport as well: with 12 pixel rows, y -1 gives -1 and
        // y -13 gives -2. Plain division rounds towards zero and would take -1 for the first
        // visible row.
        const qint64 offset = y >= 0 ? y / m_rowHeight : -((-qint64(y) + m_rowHeight - 1) / m_rowHeight);
        return int(std::clamp<qint64>(firstVisibleRow() + offset, 0, rows - 1));
    };
    const auto columnAt = [&](int x) { return x + horizontalOffset() < m_firstColumnWidth ? 0 : 1; };
    // Only result rows are selected, never the header line.
    const int top = std::max(rowAt(area.top()), std::min(1, rows - 1));
    const int bottom = std::max(rowAt(area.bottom()), top);
    int left = columnAt(area.left());
    int right = std::max(columnAt(area.right()), left);
    if (selectionBehavior() == SelectRows || top == 0)
        left = 0, right = 1;
    const QItemSelection selection(model()->index(top, left, rootIndex()), model()->index(bottom, right, rootIndex()));
    selectionModel()->select(selection, command);
}

QRegion FindResultsView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    const int first = firstVisibleRow();
    // Reaches beyond the row cut by the bottom edge, so no visible row is lost. With row 10 on top
    // and 16 full rows, a selection of rows 1 to 1000000 shrinks to rows 10 to 27.
    const int last = first + fullRowsShown() + 1;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        // Only the rows on screen count: a selection of a million rows costs one rectangle.
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top > bottom)
            continue;
        region += cellRect(top, range.left()).united(cellRect(bottom, std::min(range.right(), 1)));
    }
    return region;
}

void FindResultsView::initViewItemOption(QStyleOptionViewItem* option) const
{
    QAbstractItemView::initViewItemOption(option);
    // Lets the selection highlight cover an item's decoration area as well as its text.
    option->showDecorationSelected = true;
}

void FindResultsView::drawCell(QPainter* painter, const QStyleOptionViewItem& base, const QModelIndex& index,
                               const QRect& rect)
{
    // Each cell changes its own copy, otherwise the selected or hovered state of one cell would
    // carry over to the next.
    QStyleOptionViewItem option = base;
    option.rect = rect;
    if (selectionModel() && selectionModel()->isSelected(index))
        option.state |= QStyle::State_Selected;
    if (index == m_hover)
        option.state |= QStyle::State_MouseOver;
    if (option.state & QStyle::State_Enabled) {
        QPalette::ColorGroup group = QPalette::Normal;
        // A cell the model does not enable, such as the header line, is drawn disabled even while
        // the view itself is enabled.
        if (!(model()->flags(index) & Qt::ItemIsEnabled)) {
            option.state &= ~QStyle::State_Enabled;
            group = QPalette::Disabled;
        }
        option.palette.setCurrentColorGroup(group);
    }
    if (index == currentIndex() && (hasFocus() || viewport()->hasFocus()))
        option.state |= QStyle::State_HasFocus;
    // The row background goes first, since the delegate paints the cell's content on top of it.
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, painter, this);
    itemDelegateForIndex(index)->paint(painter, option, index);
}

void FindResultsView::paintEvent(QPaintEvent* event)
{
    const int rows = rowCount();
    if (rows == 0 || !itemDelegate())
        return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int first = firstVisibleRow();
    // Covers the row cut by the bottom edge without passing the last row: 200 pixels at 12 a row
    // give 16, so the loop ends at first + 17 at the latest. The cost of painting depends on the
    // viewport's height, not on the size of the model.
    const int last = int(std::min<qint64>(rows - 1, qint64(first) + viewport()->height() / m_rowHeight + 1));
    const QRegion area = event->region();
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < (row == 0 ? 1 : 2); ++column) {
            const QRect rect = cellRect(row, column);
            if (area.intersects(rect))
                drawCell(&painter, option, model()->index(row, column, rootIndex()), rect);
        }
    }
}

void FindResultsView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

bool FindResultsView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        const QModelIndex hovered = event->type() == QEvent::HoverLeave
                                        ? QModelIndex()
                                        : indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        // Moves within one cell repaint nothing; a change repaints just the old and the new cell.
        // The old rectangle has to be taken before m_hover is replaced.
        if (hovered != m_hover) {
            const QRect before = visualRect(m_hover);
            m_hover = hovered;
            viewport()->update(before);
            viewport()->update(visualRect(m_hover));
        }
        break;
    }
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void FindResultsView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    // Vertical steps count rows, so dy is no pixel distance to shift the picture by; everything is
    // painted anew from the scroll bars' values.
    viewport()->update();
}

void FindResultsView::updateGeometries()
{
    const int rows = rowCount();
    const int shown = fullRowsShown();
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(shown);
    // The largest value is the top row at which the last row is still shown in full: 1001 rows
    // with 16 shown give 985, and rows 985 to 1000 fill the view. A list that fits gets the range
    // 0 to 0.
    bar->setRange(0, std::max(0, rows - shown));
    QScrollBar* across = horizontalScrollBar();
    across->setSingleStep(std::max(1, m_rowHeight));
    across->setPageStep(viewport()->width());
    across->setRange(0, std::max(0, contentWidth() - viewport()->width()));
    QAbstractItemView::updateGeometries();
}

void FindResultsView::reset()
{
    // The hovered cell belongs to the old contents, so it is forgotten before the base class
    // resets; the scroll ranges follow afterwards from the new row count.
    m_hover = QPersistentModelIndex();
    QAbstractItemView::reset();
    updateGeometries();
}

void FindResultsView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    viewport()->update();
}
