#pragma once

class QWidget;
class TableView;

// The file tab strip a pane shows above its tables. The main window makes it and hands it to
// the pane, which keeps it in step with the current table; the window connects the strip's
// choice of tab to the pane's onTabIndexChanged.
class PaneTabBar
{
public:
    virtual ~PaneTabBar() = default;

    virtual QWidget* tabBarWidget() = 0;
    // Removes the table's tab without emitting anything.
    virtual void removeTab(TableView* table_view) = 0;
    // Selects the table's tab (none when it has none) without emitting anything.
    virtual void setCurrentTableView(TableView* table_view) = 0;
};
