/*
 * Gives the grid views their common behaviour: hit testing, preview mode, the cell menu, the
 * return column of a Tab run, and the lines and outlines drawn over the cells. Selection changes
 * go to the table model in m_model, after which refreshViewport(), supplied by the subclasses,
 * shows the result. Until setModel() has been given a usable model, the selection and edit calls
 * return without effect. The setters for lines, outlines and colours only store their value and
 * ask for a repaint; paintEvent() reads that state later.
 */
#include "view/AbstractTableView.h"

#include "model/TableModel.h"
#include "view/HeaderLinesModel.h"
#include "view/HeaderView.h"

#include <QAction>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

AbstractTableView::AbstractTableView(QWidget* parent) : QTableView(parent)
{
    // fillRunning() tests only the kind, so the origin must start as All; any other kind would
    // send the first key press into the fill branch.
    m_fillOrigin = Range(-2, -2, IndexHeader);
    m_fillOrigin.kind = RangeKind::All;
    setTextElideMode(Qt::ElideNone);
    setWordWrap(true);
    m_horizontalHeader = new HeaderView(Qt::Horizontal, this);
    m_verticalHeader = new HeaderView(Qt::Vertical, this);
    setHorizontalHeader(m_horizontalHeader);
    setVerticalHeader(m_verticalHeader);
    // Tab and Backtab are handled in event(), which moves the model's selection, so Qt's own cell
    // navigation has to stay off.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setAcceptDrops(true);
    // A dynamic property that a style sheet can select on. It starts false like m_previewMode, and
    // setPreviewMode() changes both.
    setProperty("preview_mode", false);
}

AbstractTableView::~AbstractTableView() = default;

void AbstractTableView::setModel(QAbstractItemModel* model)
{
    // A band over the header lines shows their model; selections and edits go to the table's.
    if (auto* lines = qobject_cast<HeaderLinesModel*>(model))
        m_model = lines->sourceModel();
    else
        m_model = qobject_cast<TableModel*>(model);
    // The base call comes last, so virtual functions it reaches already find the new m_model. For
    // a model of any other type m_model is null.
    QTableView::setModel(model);
}

void AbstractTableView::setContext(Context context) { m_context = context; }

// The single-line setters and the clear functions here go through setRowLines() and setColLines(),
// so overriding the vector forms also covers them.
void AbstractTableView::setRowLine(int row) { setRowLines({row}); }
void AbstractTableView::setColLine(int col) { setColLines({col}); }

void AbstractTableView::setRowLines(std::vector<int> rows)
{
    m_rowLines = std::move(rows);
    viewport()->update();
}

void AbstractTableView::setColLines(std::vector<int> cols)
{
    m_colLines = std::move(cols);
    viewport()->update();
}

void AbstractTableView::clearRowLines() { setRowLines({}); }
void AbstractTableView::clearColLines() { setColLines({}); }

void AbstractTableView::setOutlinedRanges(RangeVector ranges)
{
    // Ranges of every kind are stored, but paintEvent() draws only those of kind Cell.
    m_outlinedRanges = std::move(ranges);
    viewport()->update();
}

void AbstractTableView::setOutlinedRange(Range range) { setOutlinedRanges(RangeVector({std::move(range)})); }
void AbstractTableView::clearOutlinedRanges() { setOutlinedRanges(RangeVector()); }

void AbstractTableView::setLetEditorPaneConsumeNavigationKeystrokes(bool consume)
{
    m_letEditorPaneConsume = consume;
}

void AbstractTableView::closeOpenEditor(QWidget* editor)
{
    // Only the view whose viewport holds the editor owns it.
    if (editor && editor->parentWidget() == viewport())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void AbstractTableView::setHighlightedLineColor(const QColor& color)
{
    // An equal colour stops here, so the change signal and the repaint follow only a real change,
    // even when a style sheet writes the same value again.
    if (color == m_highlightedLineColor)
        return;
    m_highlightedLineColor = color;
    emit highlightedLineColorChanged();
    viewport()->update();
}

void AbstractTableView::setCellBorderColor(const QColor& color)
{
    if (color == m_cellBorderColor)
        return;
    m_cellBorderColor = color;
    emit cellBorderColorChanged();
    viewport()->update();
}

void AbstractTableView::deselectAllButMainCell()
{
    if (!m_model)
        return;
    // The selection is reduced before the scroll request goes out, so a listener already finds the
    // main cell as the selection.
    m_model->setSelectionToCell(m_model->getMainCell());
    emit scrollToMainCellSignal(true, true);
    refreshViewport();
}

void AbstractTableView::editMainCell()
{
    if (!m_model)
        return;
    // The property is reset before the signal, so an editor opened by a listener does not find a
    // value left from an earlier edit. The signal's flag is true only when the cell shows no text.
    if (auto* delegate = itemDelegate())
        delegate->setProperty("blank", false);
    const Range main = m_model->getMainCell();
    const QString text = m_model->data(m_model->index(main.row1, main.col1), Qt::DisplayRole).toString();
    emit startEditingSignal(text.isEmpty());
}

void AbstractTableView::setPreviewMode(bool preview)
{
    // Entering twice would save the preview settings over the real ones, and leaving would then
    // restore the wrong state; this test prevents that.
    if (preview == m_previewMode)
        return;
    setProperty("preview_mode", preview);
    if (preview) {
        // Saved before the calls below overwrite them. The other branch puts the same five
        // settings back, so a setting added here needs its counterpart there.
        m_savedSelectionMode = selectionMode();
        m_savedSelectionBehavior = selectionBehavior();
        m_savedEditTriggers = int(editTriggers());
        m_savedHorizontalClickable = horizontalHeader()->sectionsClickable();
        m_savedVerticalClickable = verticalHeader()->sectionsClickable();
        setSelectionMode(QAbstractItemView::NoSelection);
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        horizontalHeader()->setSectionsClickable(false);
        verticalHeader()->setSectionsClickable(false);
        if (selectionModel())
            selectionModel()->clear();
        if (m_model)
            m_model->setPreviewMode(true);
    } else {
        setSelectionMode(QAbstractItemView::SelectionMode(m_savedSelectionMode));
        setSelectionBehavior(QAbstractItemView::SelectionBehavior(m_savedSelectionBehavior));
        setEditTriggers(QAbstractItemView::EditTriggers(m_savedEditTriggers));
        horizontalHeader()->setSectionsClickable(m_savedHorizontalClickable);
        verticalHeader()->setSectionsClickable(m_savedVerticalClickable);
        if (m_model)
            m_model->setPreviewMode(false);
    }
    m_previewMode = preview;
    // Qt does not apply style sheet rules again when a dynamic property changes; unpolish and
    // polish make it read preview_mode anew.
    style()->unpolish(this);
    style()->polish(this);
    viewport()->update();
}

// Turns a viewport point into a cell, also for points outside the viewport, so that a drag can run
// past the edge. Inside the viewport the row or column is -1 where no line lies, and callers must
// handle that: expandSelection() raises it to 0 and startFill() refuses it.
Range AbstractTableView::cellAt(int x, int y) const
{
    const int rows = m_model ? m_model->rowCount() : 0;
    const int cols = m_model ? m_model->columnCount() : 0;
    const int height = viewport()->height();
    const int width = viewport()->width();
    int row;
    if (y >= height) {
        // With row 11 at the bottom edge, a point below gives row 12. Where the rows end above the
        // edge, rowAt() returns -1, the sum is 0 and the last row is taken: row 4 of 5.
        row = rowAt(height - 1) + 1;
        if (row < 1)
            row = rows - 1;
    } else if (y < 0) {
        // Takes the row before the first one shown, but not below 0: with row 7 at the top the
        // result is 6, with row 0 it stays 0.
        row = std::max(rowAt(0) - 1, 0);
    } else {
        row = rowAt(y);
    }
    int col;
    // Columns follow the same rules as rows, with the left and right edges.
    if (x >= width) {
        col = columnAt(width - 1) + 1;
        if (col < 1)
            col = cols - 1;
    } else if (x < 0) {
        col = std::max(columnAt(0) - 1, 0);
    } else {
        col = columnAt(x);
    }
    Range cell(row, col, IndexModel);
    if (m_model) {
        const Range main = m_model->getMainCell();
        if (main.row1 == row && main.col1 == col)
            cell.setRelativeOffset(cell);
    }
    return cell;
}

void AbstractTableView::expandSelection(Range cell)
{
    if (!m_model)
        return;
    // Mouse moves within one cell end here, which saves a repaint and a signal for each of them.
    const Range pending = m_model->getPendingSelectionCorner();
    if (cell.row1 == pending.row1 && cell.col1 == pending.col1)
        return;
    // mouseReleaseEvent() takes -1 for a corner that is not set, so a -1 from cellAt() must not be
    // stored as one.
    cell.row1 = cell.row2 = std::max(cell.row1, 0);
    cell.col1 = cell.col2 = std::max(cell.col1, 0);
    m_model->setPendingSelectionCorner(cell, false);
    refreshViewport();
    emit selectionExpandingSignal(this);
}

void AbstractTableView::refreshModelLayout()
{
    if (m_model)
        m_model->refreshLayout();
}

void AbstractTableView::nextColumnWithColumnReset()
{
    // The column is read before the move and only at the first Tab of a run; later Tabs keep it,
    // so the run remembers where it began.
    if (m_columnResetAnchor < 0 && m_model)
        m_columnResetAnchor = m_model->getMainCell().col1;
    moveSelectionRelative(0, 1);
    refreshModelLayout();
}

void AbstractTableView::previousColumnWithColumnReset()
{
    // The anchor is left alone, so a step back within a Tab run does not change the column that
    // Enter returns to.
    moveSelectionRelative(0, -1);
    refreshModelLayout();
}

void AbstractTableView::nextRowWithColumnReset()
{
    if (m_columnResetAnchor >= 0 && m_model) {
        // Three Tabs from column 2 lead to column 5; the shift is 2 - 5 = -3, so Enter lands one
        // row down in column 2 again.
        const int shift = m_columnResetAnchor - m_model->getMainCell().col1;
        // Ends the run: the next Enter goes straight down unless a Tab has set a new anchor.
        m_columnResetAnchor = -1;
        moveSelectionRelative(1, shift);
    } else {
        moveSelectionRelative(1, 0);
    }
    refreshModelLayout();
}

void AbstractTableView::onEditorClosed()
{
    if (!m_reopeningEditor)
        m_editing = false;
}

void AbstractTableView::focusInEvent(QFocusEvent* event)
{
    // Focus given without a specific reason is dropped before the base class sees it, unless
    // setAllowOtherReasonFocus() has permitted it.
    if (event->reason() == Qt::OtherFocusReason && !m_allowOtherReasonFocus) {
        event->ignore();
        return;
    }
    // The permission is used up by the next accepted focus-in, whatever its reason.
    m_allowOtherReasonFocus = false;
    QTableView::focusInEvent(event);
}

void AbstractTableView::setupContextMenu(Commands commands)
{
    shareContextMenuCommands(std::make_shared<const Commands>(std::move(commands)));
}

void AbstractTableView::shareContextMenuCommands(std::shared_ptr<const Commands> commands)
{
    // The menu itself is made at the first right click: a table view and its three bands
    // would otherwise make a dozen menus each time a table opens.
    if (!m_commands) {
        // Done only while no table is set: a later call replaces the commands, and a second
        // connection would run the menu handler twice per click.
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, &AbstractTableView::onCustomContextMenu);
    }
    // Both headers get their share before the pointer is moved into m_commands; afterwards it
    // would be null.
    m_horizontalHeader->shareContextMenuCommands(commands);
    m_verticalHeader->shareContextMenuCommands(commands);
    m_commands = std::move(commands);
}

void AbstractTableView::onCustomContextMenu(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !m_model || !m_commands)
        return;
    if (!m_contextMenu)
        m_contextMenu = new QMenu(this);
    // A right click outside the selection selects the clicked cell first, so the commands act on
    // it; a click inside keeps the whole selection.
    if (!m_model->isInSelection(Range(index.row(), index.column(), IndexModel))) {
        m_model->setSelectionToCell(Range(index.row(), index.column(), IndexModel));
        refreshViewport();
    }
    using Group = std::vector<const char*>;
    // With the EntireLinesSelected bit set, the menu leaves out editing, plain column filtering
    // and hiding, and offers moving contents and copying the main cell instead.
    const bool many = (int(m_context) & int(EntireLinesSelected)) != 0;
    const Group lines = {"Insert Row(s) Before", "Insert Column(s) Before", "Remove Row(s)", "Remove Column(s)"};
    std::vector<Group> groups;
    if (!many) {
        groups = {{"Edit Selected Cell", "Append Cell Contents", "Clear Cell Contents"},
                  {"Cut Cell(s)", "Copy Cell(s)", "Paste Cell(s)"},
                  lines,
                  {"Filter Selected Column", "Filter Selected Column(s) with Selected Cell Contents",
                   "Remove All Filters"},
                  {"Hide Selected Row(s)", "Hide Selected Column(s)", "Show All Hidden Row(s)",
                   "Show All Hidden Column(s)"}};
    } else {
        Group moved = {"Move Cell Contents To ..."};
        moved.insert(moved.end(), lines.begin(), lines.end());
        groups = {{"Clear Cell Contents", "Copy Main Cell Contents to All Selected Cells"},
                  {"Cut Cell(s)", "Copy Cell(s)", "Paste Cell(s)"},
                  moved,
                  {"Filter Selected Column(s) with Selected Cell Contents", "Remove All Filters"}};
    }
    groups.push_back({"Set Headers to Selected Cell", "Set Header Rows to Selected Row",
                      "Set Header Columns to Selected Column", "Remove All Headers", "Remove Header Rows",
                      "Remove Header Columns"});
    groups.push_back({"Email Selected Email Addresses"});
    // The entries depend on the context, so the menu is refilled at each click. QMenu::clear()
    // deletes only actions the menu itself owns, so actions owned by others survive.
    m_contextMenu->clear();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0)
            m_contextMenu->addSeparator();
        for (const char* name : groups[g]) {
            const QString key = QString::fromLatin1(name);
            // The names must match the keys of the command table exactly; one without an entry or
            // an action is left out silently.
            if (m_commands && m_commands->contains(key) && m_commands->at(key).action)
                m_contextMenu->addAction(m_commands->at(key).action);
        }
    }
    m_contextMenu->popup(viewport()->mapToGlobal(pos));
}

void AbstractTableView::paintEvent(QPaintEvent* event)
{
    // The cells are painted first, since the lines and outlines have to lie on top of them.
    QTableView::paintEvent(event);
    if (m_rowLines.empty() && m_colLines.empty() && m_outlinedRanges.ranges.empty())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(m_highlightedLineColor, 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int width = viewport()->width();
    const int height = viewport()->height();
    for (int row : m_rowLines) {
        const int y = rowViewportPosition(row);
        // A negative position means the line starts above the viewport or is not shown. The pen is
        // 4 wide and centred, so at y = 0 half of it would be cut off; 2 is the smallest position
        // that shows it whole.
        if (y >= 0)
            painter.drawLine(0, std::max(y, 2), width, std::max(y, 2));
    }
    for (int col : m_colLines) {
        const int x = columnViewportPosition(col);
        if (x >= 0)
            painter.drawLine(std::max(x, 2), 0, std::max(x, 2), height);
    }
    painter.setPen(QPen(m_cellBorderColor, 1, Qt::SolidLine));
    for (const Range& range : m_outlinedRanges.ranges) {
        if (range.kind != RangeKind::Cell)
            continue;
        const int left = columnViewportPosition(range.col1);
        const int top = rowViewportPosition(range.row1);
        if (left < 0 || top < 0)
            continue;
        // A next line that is not shown puts the far edge at the viewport's edge.
        int right = columnViewportPosition(range.col1 + 1);
        int bottom = rowViewportPosition(range.row1 + 1);
        right = right < 0 ? width : right;
        bottom = bottom < 0 ? height : bottom;
        // QRect counts both corners as inside: a column at 100 with the next at 160 gives corners
        // 100 and 159, a width of 60.
        painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    }
}
