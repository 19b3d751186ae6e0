/*
 * Keeps a page's name colours, hands keyboard focus on to the search field and stacks that field
 * over a scroll area. A subclass must create m_searchEdit before it calls layOutPage, and its
 * refreshNames runs on a colour change only while the page is visible.
 */
#include "panels/SearchablePage.h"

#include "widgets/SearchEdit.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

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

QWidget* SearchablePage::layOutPage(QLayout* column, QScrollArea* scrollArea)
{
    auto* container = new QWidget;
    auto* outer = new QHBoxLayout(container);
    outer->addLayout(column);
    // The stretch takes the spare width, so column stays at the left.
    outer->addStretch();
    scrollArea->setWidget(container);
    scrollArea->setWidgetResizable(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(10);
    layout->addWidget(m_searchEdit);
    layout->addWidget(scrollArea, 1);
    return container;
}
