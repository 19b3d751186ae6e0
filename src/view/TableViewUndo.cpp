// The waiting overlay over the view while a large undo step of its document runs.

#include "view/TableView.h"

#include "view/FrozenTableView.h"

#include <QCoreApplication>
#include <QLabel>

void TableView::onUndoStepStarting(bool large)
{
    // Grabbing four viewports costs more than a small edit takes: only large steps get it, and
    // only in a view on screen (a hidden one has no picture to hold).
    if (large && isVisible())
        showWaitingOverlay();
}

void TableView::onUndoStepFinished()
{
    refreshViewport();
    hideWaitingOverlay();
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
