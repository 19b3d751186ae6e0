/*
 * Moves one widget between the end of a horizontal row and a line of its own below it, as the
 * width allows. Resizes and layout requests both lead to arrangeForWidth(), which compares the
 * width with the least widths and moves the widget only when the answer differs from m_wrapped.
 * The size hint asks only for the wider of the two lines, so that a parent can make the row narrow
 * enough to wrap.
 */
#include "filetools/MergeWrappingRow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

MergeWrappingRow::MergeWrappingRow(int spacing, QWidget* parent)
    : QWidget(parent),
      m_rows(new QVBoxLayout(this)),
      m_row(new QHBoxLayout)
{
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(spacing);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(spacing);
    m_rows->addLayout(m_row);
}

void MergeWrappingRow::addWidget(QWidget* widget, int stretch)
{
    m_row->addWidget(widget, stretch);
}

// Call this after the addWidget() calls, since the row shows its widgets in the order they were
// added.
void MergeWrappingRow::setLastWidget(QWidget* widget, int stretch)
{
    m_last = widget;
    m_lastStretch = stretch;
    m_row->addWidget(widget, stretch);
}

int MergeWrappingRow::leadingMinimumWidth() const
{
    int width = 0;
    int shown = 0;
    for (int i = 0; i < m_row->count(); ++i) {
        QLayoutItem* item = m_row->itemAt(i);
        // Hidden widgets count as empty items, and the spacer has no widget: neither takes width
        // here.
        if (item->widget() && item->widget() != m_last && !item->isEmpty()) {
            width += item->minimumSize().width();
            ++shown;
        }
    }
    // Three shown groups of 100 with a spacing of 8 need 300 + 2 * 8 = 316; with none shown the
    // result is 0.
    return width + std::max(shown - 1, 0) * m_row->spacing();
}

QSize MergeWrappingRow::minimumSizeHint() const
{
    QSize hint = QWidget::minimumSizeHint();
    const int last = m_last ? std::max(m_last->minimumSizeHint().width(), m_last->minimumWidth()) : 0;
    // The layout's own hint would ask for all the groups side by side while unwrapped, and the row
    // could never become narrow enough to wrap.
    hint.setWidth(std::max(leadingMinimumWidth(), last));
    return hint;
}

void MergeWrappingRow::arrangeForWidth()
{
    if (!m_last)
        return;
    const int last = std::max(m_last->minimumSizeHint().width(), m_last->minimumWidth());
    // With 316 for the leading groups, a spacing of 8 and 200 for the last one, the row wraps
    // below 524 and stays whole at 524.
    const bool wrap = width() < leadingMinimumWidth() + m_row->spacing() + last;
    // Moving widgets causes new layout requests, which come back here through event(); this ends
    // the round.
    if (wrap == m_wrapped)
        return;
    m_wrapped = wrap;
    if (wrap) {
        m_row->removeWidget(m_last);
        m_trailingSpace = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
        m_row->addItem(m_trailingSpace);
        m_rows->addWidget(m_last);
        // Under the others it would get only its least height, in a window that scrolls up
        // and down: it keeps the height it wants.
        m_lastMinimumHeight = m_last->minimumHeight();
        m_last->setMinimumHeight(std::clamp(m_last->sizeHint().height(), m_lastMinimumHeight, m_last->maximumHeight()));
    } else {
        m_last->setMinimumHeight(m_lastMinimumHeight);
        m_rows->removeWidget(m_last);
        // removeItem() does not delete the spacer, so it is deleted here. It goes before the last
        // widget returns, which would otherwise stand behind it.
        m_row->removeItem(m_trailingSpace);
        delete m_trailingSpace;
        m_trailingSpace = nullptr;
        m_row->addWidget(m_last, m_lastStretch);
    }
}

bool MergeWrappingRow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A group's least width changed (a language, a font, a choice that shows other options).
    if (event->type() == QEvent::LayoutRequest)
        arrangeForWidth();
    return handled;
}

void MergeWrappingRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeForWidth();
}
