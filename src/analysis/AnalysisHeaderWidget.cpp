/*
 * Shows nested pivot headers as a read-only table and spreads a selection from a header cell to
 * the cells it covers on the deeper levels. addSpan records which cells belong together, and the
 * selection handler looks these spans up to find how far each selected cell reaches. The result
 * leaves as one signal with the selected ranges and whether they start a new selection, which
 * depends on the Ctrl state kept by the mouse handlers.
 */
#include "analysis/AnalysisHeaderWidget.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace {

// The row fills the upper 32 bits and the column the lower, so row 2, column 3 gives 2 * 2^32 + 3.
// The casts through quint32 keep a sign from spreading into the row's half.
quint64 cellKey(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

} // namespace

AnalysisHeaderWidget::AnalysisHeaderWidget(int kind, QWidget* parent)
    : QTableWidget(parent)
    , m_kind(kind)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(255);
    setSizePolicy(policy);
    horizontalHeader()->setMaximumSectionSize(800);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableWidget::itemSelectionChanged, this, &AnalysisHeaderWidget::onSelectionChanged);
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_menuConnection =
        connect(this, &QWidget::customContextMenuRequested, this, &AnalysisHeaderWidget::onCustomContextMenu);
    m_copyAction = new QAction(QStringLiteral("Copy"), this);
    connect(m_copyAction, &QAction::triggered, this, &AnalysisHeaderWidget::onCopy);
    addAction(m_copyAction);
}

void AnalysisHeaderWidget::addSpan(int row, int column, int length)
{
    // A length below 1 records nothing. Where spans overlap, a cell stays with the first one
    // added.
    if (length < 1)
        return;
    const int index = int(m_spans.size());
    m_spans.push_back({row, column, length});
    for (int i = 0; i < length; ++i) {
        const quint64 key = m_kind == RowHeaders ? cellKey(row + i, column) : cellKey(row, column + i);
        if (!m_spanOfCell.contains(key))
            m_spanOfCell.insert(key, index);
    }
    if (m_kind == RowHeaders)
        setSpan(row, column, length, 1);
    else
        setSpan(row, column, 1, length);
}

// The pointer goes into m_spans, so it holds only until the next addSpan.
const AnalysisHeaderWidget::Span* AnalysisHeaderWidget::spanAt(int row, int column) const
{
    const auto found = m_spanOfCell.constFind(cellKey(row, column));
    return found == m_spanOfCell.constEnd() ? nullptr : &m_spans[std::size_t(*found)];
}

void AnalysisHeaderWidget::scaleColumnWidths(float factor)
{
    // Scales the content's size hint, not the present width, so repeated calls do not compound.
    // Fractions are cut: a hint of 37 at 1.5 gives 55.
    for (int col = 0; col < columnCount(); ++col)
        setColumnWidth(col, int(float(sizeHintForColumn(col)) * factor));
}

void AnalysisHeaderWidget::disableContextMenu()
{
    setContextMenuPolicy(Qt::NoContextMenu);
    disconnect(m_menuConnection);
}

void AnalysisHeaderWidget::onCopy() { emit copySignal(); }

void AnalysisHeaderWidget::onCustomContextMenu(QPoint pos)
{
    QMenu menu(this);
    // The action belongs to the widget, so it outlives this local menu.
    menu.addAction(m_copyAction);
    menu.exec(viewport()->mapToGlobal(pos));
}

void AnalysisHeaderWidget::onSelectionChanged()
{
    {
        // Keeps the selections made below from calling this slot again. The inner scope ends
        // before the final emit, which would otherwise be blocked as well.
        const QSignalBlocker blocker(this);
        // Cells selected here are visited in turn, so a cell of one level spreads to every
        // level below it.
        QHash<quint64, bool> spread;
        // Each pass visits the items selected so far and enters every cell in spread once, so the
        // loop ends when a pass finds no new cell.
        for (bool grew = true; grew;) {
            grew = false;
            const QList<QTableWidgetItem*> items = selectedItems();
            for (const QTableWidgetItem* item : items) {
                const int r = item->row();
                const int c = item->column();
                if (spread.contains(cellKey(r, c)))
                    continue;
                spread.insert(cellKey(r, c), true);
                grew = true;
                const Span* span = spanAt(r, c);
                if (m_kind == ColumnHeaders) {
                    const int c0 = span ? span->column : c;
                    const int c1 = span ? span->column + span->length - 1 : c;
                    // With 3 rows, a span at row 0, column 2 of length 4 selects rows 1 to 2,
                    // columns 2 to 5. Row headers do the same to the right.
                    if (r + 1 < rowCount())
                        setRangeSelected(QTableWidgetSelectionRange(r + 1, c0, rowCount() - 1, c1), true);
                } else {
                    const int r0 = span ? span->row : r;
                    const int r1 = span ? span->row + span->length - 1 : r;
                    if (c + 1 < columnCount())
                        setRangeSelected(QTableWidgetSelectionRange(r0, c + 1, r1, columnCount() - 1), true);
                }
            }
        }
    }
    emit selectionChangedSignal(selectedRanges(), !m_ctrlHeld);
}

void AnalysisHeaderWidget::mousePressEvent(QMouseEvent* event)
{
    // Set before the base class handles the press, since that changes the selection and so reads
    // the flag. Ctrl together with another modifier does not count.
    if (event->modifiers() == Qt::ControlModifier)
        m_ctrlHeld = true;
    QTableWidget::mousePressEvent(event);
}

void AnalysisHeaderWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared last, so a selection change during the release still sees it.
    QTableWidget::mouseReleaseEvent(event);
    m_ctrlHeld = false;
}

// An ignored wheel event goes on to the parent widget.
void AnalysisHeaderWidget::wheelEvent(QWheelEvent* event) { event->ignore(); }
