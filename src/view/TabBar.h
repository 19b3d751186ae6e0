#pragma once

#include "commands/Commands.h"

#include <QTabBar>

#include <vector>

class TableView;

// Stand-in for the main window's file tab strip until the workspace lands: one tab per
// table view, reporting the view of the tab the user picks.
class TabBar : public QTabBar
{
    Q_OBJECT

public:
    TabBar(Commands& commands, QWidget* parent = nullptr);

    // Adds a tab for the view (the workspace adds tabs when it opens files).
    void addTableView(TableView* table_view, const QString& title);
    // Selects the view's tab, none when it has none, without signals.
    void setCurrentTableView(TableView* table_view);
    // Removes the view's tab and its entry, without signals.
    void removeTab(TableView* table_view);
    int indexOfTableView(TableView* table_view) const;

signals:
    void tabBarIndexChangedSignal(TableView* table_view);

private:
    std::vector<TableView*> m_views;
};
