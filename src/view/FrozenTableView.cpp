/*
 * Implements a grid that covers the frozen rows, the frozen columns or their corner, depending on
 * m_frozenPos. That position decides which cells refreshViewport requests and which header the
 * frozen counts limit. Relative moves and deletions are passed on as signals, and colours are
 * stored and handed to the delegate.
 */
#include "view/FrozenTableView.h"

#include "model/TableModel.h"
#include "view/HeaderView.h"
#include "view/TableDelegate.h"

#include <algorithm>

FrozenTableView::FrozenTableView(QWidget* parent) : AbstractTableView(parent)
{
    // With this position refreshViewport requests nothing and the frozen counts limit no header.
    m_frozenPos = FrozenNone;
    // A low precision keeps fitting to contents cheap on large tables, since few cells outside the
    // visible area are measured.
    horizontalHeader()->setResizeContentsPrecision(10);
    verticalHeader()->setResizeContentsPrecision(10);
}

FrozenTableView::FrozenTableView(int orientation, QWidget* parent)
    : AbstractTableView(parent),
      m_numFrozenRows(0),
      m_numFrozenCols(0)
{
    // FrozenMain and values out of range also become FrozenNone, so the index into the names below
    // stays between 1 and 4.
    m_frozenPos = orientation >= FrozenHorizontal && orientation <= FrozenCorner ? orientation : FrozenNone;
    static const char* const names[] = {"none", "horizontal", "vertical", "corner", "none"};
    m_orientation = QString::fromLatin1(names[m_frozenPos]);
    horizontalHeaderView()->setFrozenPos(m_frozenPos);
    verticalHeaderView()->setFrozenPos(m_frozenPos);
}

FrozenTableView::~FrozenTableView() = default;

void FrozenTableView::moveSelectionRelative(int vertical, int horizontal)
{
    emit moveSelectionRelativeSignal(vertical, horizontal);
}

void FrozenTableView::moveSelection(int, int) {}

void FrozenTableView::deleteCells() { emit deleteCellsSignal(); }

void FrozenTableView::refreshViewport()
{
    if (!m_model)
        return;
    const int r = m_numFrozenRows;
    const int c = m_numFrozenCols;
    // columnAt and rowAt return -1 where no cell lies. With 5 columns that end before the right
    // edge, right is -1 and the last column, 4, is used; a missing left or top becomes 0.
    const int left = columnAt(0);
    const int right = columnAt(viewport()->width());
    const int top = rowAt(0);
    const int bottom = rowAt(viewport()->height());
    const int lastRow = m_model->rowCount() - 1;
    const int lastCol = m_model->columnCount() - 1;
    switch (m_frozenPos) {
    case FrozenHorizontal:
        // A band is bounded by its frozen count in one direction and by the visible part in the
        // other: with 2 frozen rows the row bounds are 0 and 2.
        m_model->refreshCells(0, std::max(left, 0), r, right < 0 ? lastCol : right);
        break;
    case FrozenVertical:
        m_model->refreshCells(std::max(top, 0), 0, bottom < 0 ? lastRow : bottom, c);
        break;
    case FrozenCorner:
        m_model->refreshCells(0, 0, r, c);
        break;
    default:
        break;
    }
}

void FrozenTableView::setNumFrozenRows(int count)
{
    m_numFrozenRows = count;
    // Only these two positions stop at the frozen rows; the vertical band runs along all rows, so
    // its row header gets no limit.
    if (m_frozenPos == FrozenHorizontal || m_frozenPos == FrozenCorner)
        verticalHeaderView()->setSectionLimit(count);
}

void FrozenTableView::setNumFrozenCols(int count)
{
    m_numFrozenCols = count;
    // The same rule for columns: the horizontal band runs along all of them and gets no limit.
    if (m_frozenPos == FrozenVertical || m_frozenPos == FrozenCorner)
        horizontalHeaderView()->setSectionLimit(count);
}

void FrozenTableView::setRowLabelWidth(int width)
{
    QHeaderView* labels = verticalHeader();
    width = std::max(width, 0);
    // A fixed width means equal minimum and maximum, so both must match before the layout is
    // skipped.
    if (labels->minimumWidth() == width && labels->maximumWidth() == width)
        return;
    labels->setFixedWidth(width);
    // The table reserves the header's space in its viewport margins, which are worked out again
    // here.
    updateGeometries();
}

void FrozenTableView::setEditorBackgroundColor(const QColor& color)
{
    if (color == m_editorBackgroundColor)
        return;
    m_editorBackgroundColor = color;
    // The cast gives null for a delegate of another class; then only the stored colour changes.
    if (auto* delegate = qobject_cast<TableDelegate*>(itemDelegate()))
        delegate->setEditorBackgroundColor(color);
}

void FrozenTableView::setTextColor(const QColor& color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    if (auto* delegate = qobject_cast<TableDelegate*>(itemDelegate()))
        delegate->setTextColor(color);
}

void FrozenTableView::setOrientation(const QString& orientation)
{
    if (orientation == m_orientation)
        return;
    // Only the text changes here; m_frozenPos, which steers the refresh and the header limits, is
    // left as it was.
    m_orientation = orientation;
    emit orientationChanged();
}
