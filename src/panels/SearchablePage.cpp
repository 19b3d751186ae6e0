#include "panels/SearchablePage.h"

#include "widgets/SearchEdit.h"

void SearchablePage::setTextColor(const QColor& color)
{
    m_markup.setTextColor(color);
    if (isVisible())
        refreshNames();
}

void SearchablePage::setHighlightedTextColor(const QColor& color)
{
    m_markup.setHighlightedTextColor(color);
    if (isVisible())
        refreshNames();
}

void SearchablePage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_searchEdit)
        m_searchEdit->setFocus(Qt::OtherFocusReason);
}
