// The view's side of the undo stack: pushing, stepping, the clean state and the overlay.

#include "view/TableView.h"

#include "model/TableModel.h"
#include "model/TableUndoCommand.h"
#include "model/UndoPushProtocol.h"
#include "view/FrozenTableView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QUndoStack>

bool TableView::pushCommand(TableUndoCommand* command)
{
    if (!command)
        return false;
    // A command without effect never reaches the stack: the protocol deletes it.
    m_overlayForStep = command->has_effect && commandCellCount(command) > kOverlayCells;
    const bool pushed = m_undoProtocol->push(command);
    m_overlayForStep = false;
    return pushed;
}

void TableView::undo(bool silent)
{
    const int index = m_undoStack->index() - 1;
    const auto* command = index >= 0 ? dynamic_cast<const TableUndoCommand*>(m_undoStack->command(index)) : nullptr;
    m_overlayForStep = command && commandCellCount(command) > kOverlayCells;
    m_undoProtocol->undo(silent);
    m_overlayForStep = false;
}

void TableView::redo(bool silent)
{
    const int index = m_undoStack->index();
    const auto* command =
        index < m_undoStack->count() ? dynamic_cast<const TableUndoCommand*>(m_undoStack->command(index)) : nullptr;
    m_overlayForStep = command && commandCellCount(command) > kOverlayCells;
    m_undoProtocol->redo(silent);
    m_overlayForStep = false;
}

void TableView::setUndoStackClean() { m_undoStack->setClean(); }
void TableView::clearUndoStack() { m_undoStack->clear(); }

void TableView::onUndoStackCleanChanged(bool is_clean)
{
    if (!m_readOnly)
        emit undoStackCleanChangedSignal(is_clean);
}

void TableView::beforeUndoStep()
{
    // Grabbing four viewports costs more than a small edit takes: only large steps get it.
    if (m_overlayForStep)
        showWaitingOverlay();
}

void TableView::afterUndoStep()
{
    refreshViewport();
    hideWaitingOverlay();
}

long long TableView::commandCellCount(const TableUndoCommand* command) const
{
    if (!m_model)
        return 0;
    const long long rows = m_model->rowCount();
    const long long cols = m_model->columnCount();
    long long cells = 0;
    for (const Range& range : command->ranges.ranges) {
        const long long r2 = range.row2 == RangeOpenEnd ? rows - 1 : range.row2;
        const long long c2 = range.col2 == RangeOpenEnd ? cols - 1 : range.col2;
        switch (range.kind) {
        case RangeKind::Cell:
            cells += 1;
            break;
        case RangeKind::Row:
            cells += std::max(0LL, c2 - range.col1 + 1);
            break;
        case RangeKind::Column:
            cells += std::max(0LL, r2 - range.row1 + 1);
            break;
        default:
            cells += std::max(0LL, r2 - range.row1 + 1) * std::max(0LL, c2 - range.col1 + 1);
            break;
        }
        if (cells > kOverlayCells)
            break;
    }
    return cells;
}

void TableView::showWaitingOverlay()
{
    AbstractTableView* views[] = {this, m_horizontalFrozen, m_verticalFrozen, m_cornerFrozen};
    for (int i = 0; i < 4; ++i) {
        if (!views[i] || !views[i]->viewport())
            continue;
        QWidget* viewport = views[i]->viewport();
        if (!m_overlayLabels[i]) {
            m_overlayLabels[i] = new QLabel(viewport);
            m_overlayLabels[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_overlayLabels[i]->setGeometry(viewport->rect());
        m_overlayLabels[i]->setPixmap(viewport->grab());
        m_overlayLabels[i]->show();
        m_overlayLabels[i]->raise();
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TableView::hideWaitingOverlay()
{
    for (QLabel* label : m_overlayLabels) {
        if (label)
            label->hide();
    }
}
