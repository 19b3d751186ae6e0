/*
 * Shows an analysis result as a read-only grid that can be selected and copied. For each cell the
 * delegate asks the model for a bar fraction and paints either a bar or the standard cell; the
 * view's colour properties read and write the delegate's own colours. The Copy action and
 * copySelectedCells share one path, from the selection through the copy text helpers to the
 * clipboard. Mouse presses and wheel turns are looked at here before the table view handles them.
 */
#include "analysis/AnalysisTableView.h"

#include "analysis/AnalysisClipboard.h"
#include "analysis/AnalysisTableModel.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

PercentBarDelegate::PercentBarDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void PercentBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    bool ok = false;
    const QVariant value = index.data(AnalysisTableModel::BarFractionRole);
    const double fraction = value.isValid() ? value.toDouble(&ok) : 0.0;
    // Still false both when the cell has no fraction and when its value isn't a number, so either
    // case is drawn the standard way.
    if (!ok) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    if (backgroundColor.alpha() != 0)
        painter->fillRect(option.rect, backgroundColor);
    // The width is cut to whole pixels: a fraction of 0.25 in a cell 130 wide gives a bar of 32.
    const QRect bar(option.rect.left(), option.rect.top(), int(option.rect.width() * fraction), option.rect.height());
    painter->fillRect(bar, barColor);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->setPen(Qt::black);
        painter->drawText(option.rect, Qt::AlignCenter, text);
    }
    painter->restore();
}

AnalysisTableView::AnalysisTableView(QWidget* parent)
    : AnalysisTableView(true, false, parent)
{
}

AnalysisTableView::AnalysisTableView(bool resize_to_contents, bool pass_wheel_to_parent, QWidget* parent)
    : QTableView(parent)
    , m_passWheelToParent(pass_wheel_to_parent)
{
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setMaximumSectionSize(800);
    // In this mode the header sets the widths itself, and widths set through setColumnWidth don't
    // take effect.
    if (resize_to_contents)
        horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Kept so that disableContextMenu can cut exactly this connection.
    m_menuConnection = connect(this, &QWidget::customContextMenuRequested, this, &AnalysisTableView::onCustomContextMenu);
    m_copyAction = new QAction(QStringLiteral("Copy"), this);
    connect(m_copyAction, &QAction::triggered, this, &AnalysisTableView::onCopy);
    addAction(m_copyAction);
    m_selectAllAction = new QAction(QStringLiteral("Select All"), this);
    connect(m_selectAllAction, &QAction::triggered, this, &AnalysisTableView::onSelectAll);
    addAction(m_selectAllAction);
    m_delegate = new PercentBarDelegate(this);
    setItemDelegate(m_delegate);
}

void AnalysisTableView::copySelectedCells()
{
    if (!model() || !selectionModel())
        return;
    const QItemSelection selection = selectionModel()->selection();
    // Returns before touching the clipboard, so a copy with nothing selected keeps what was there.
    if (selection.isEmpty())
        return;
    putOnClipboard(selectionCopyTexts(*model(), selection));
}

void AnalysisTableView::copyAllCells(bool include_row_labels)
{
    if (!model()) {
        putOnClipboard({});
        return;
    }
    putOnClipboard(allCellsCopyTexts(*model(), include_row_labels));
}

// Only neighbouring entries are compared: two ranges that both cover rows 2 to 3 give 2, 3, 2, 3,
// while two that cover just row 4 give 4 once.
std::vector<int> AnalysisTableView::getSelectedRows() const
{
    std::vector<int> rows;
    if (!selectionModel())
        return rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (!range.isValid())
            continue;
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (rows.empty() || rows.back() != row)
                rows.push_back(row);
        }
    }
    return rows;
}

void AnalysisTableView::scaleColumnWidths(float factor)
{
    if (!model())
        return;
    // Scales the width the contents ask for, not the current one, so repeated calls don't add up:
    // a hint of 80 at factor 1.5 gives 120 each time.
    for (int col = 0; col < model()->columnCount(); ++col)
        setColumnWidth(col, int(float(sizeHintForColumn(col)) * factor));
}

void AnalysisTableView::disableContextMenu()
{
    setContextMenuPolicy(Qt::NoContextMenu);
    disconnect(m_menuConnection);
}

void AnalysisTableView::setPercentBarColor(QColor color)
{
    if (color == m_delegate->barColor)
        return;
    m_delegate->barColor = color;
    emit percentBarColorChanged();
}

void AnalysisTableView::setPercentBackgroundColor(QColor color)
{
    if (color == m_delegate->backgroundColor)
        return;
    m_delegate->backgroundColor = color;
    emit percentBackgroundColorChanged();
}

void AnalysisTableView::onCopy() { copySelectedCells(); }

void AnalysisTableView::onSelectAll() { selectAll(); }

void AnalysisTableView::onCustomContextMenu(QPoint pos)
{
    QMenu menu(this);
    menu.addAction(m_copyAction);
    menu.addAction(m_selectAllAction);
    // The position of the request is in the viewport's coordinates, not those of the view with its
    // headers.
    menu.exec(viewport()->mapToGlobal(pos));
}

void AnalysisTableView::mousePressEvent(QMouseEvent* event)
{
    // Sent before the base class changes the selection. Just Control alone holds it back; Control
    // with Shift still sends it.
    if (event->modifiers() != Qt::ControlModifier)
        emit clearHeaderSelectionSignal();
    QTableView::mousePressEvent(event);
}

void AnalysisTableView::wheelEvent(QWheelEvent* event)
{
    if (m_passWheelToParent) {
        // An ignored wheel event goes on to the parent widget, which lets an enclosing scroll area
        // scroll.
        event->ignore();
        return;
    }
    QTableView::wheelEvent(event);
}
