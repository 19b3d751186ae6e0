/*
 * Keeps m_views in step with the tabs, so that a tab's index finds its view and the reverse.
 * Adding, selecting and removing through the methods here block signals, so a view is reported
 * only when the current tab changes another way, such as by a click.
 */
#include "view/TabBar.h"

#include <QSignalBlocker>

#include <algorithm>

TabBar::TabBar(Commands&, QWidget* parent) : QTabBar(parent)
{
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < int(m_views.size()))
            emit tabBarIndexChangedSignal(m_views[std::size_t(index)]);
    });
}

void TabBar::addTableView(TableView* table_view, const QString& title)
{
    const QSignalBlocker block(this);
    m_views.push_back(table_view);
    addTab(title);
}

int TabBar::indexOfTableView(TableView* table_view) const
{
    const auto it = std::find(m_views.begin(), m_views.end(), table_view);
    return it == m_views.end() ? -1 : int(it - m_views.begin());
}

void TabBar::setCurrentTableView(TableView* table_view)
{
    const QSignalBlocker block(this);
    setCurrentIndex(indexOfTableView(table_view));
}

void TabBar::removeTab(TableView* table_view)
{
    const int index = indexOfTableView(table_view);
    if (index < 0)
        return;
    const QSignalBlocker block(this);
    m_views.erase(m_views.begin() + index);
    // Qualified, since this class's own removeTab hides the one that takes an index.
    QTabBar::removeTab(index);
}
