#pragma once

#include "data/FindMatches.h"
#include "settings/Settings.h"

#include <QPointer>
#include <QScrollArea>

class FindResultsModel;
class FindResultsView;
class TableView;

// The list of a Find All request under the find bar: a header line with the number of
// matches, then one line per matching cell with its position and its text. Clicking a match
// asks the window to go to that cell. The list is a view over FindResultsModel, which keeps
// the results and makes the texts as they are shown; the view keeps nothing per row.
class FindResultsWidget : public QScrollArea
{
    Q_OBJECT

public:
    // Rows are this tall; the list grows with its rows up to kMaximumListHeight.
    static constexpr int kRowHeight = 12;
    static constexpr double kRowHeightFactor = 2.1;
    static constexpr int kMaximumListHeight = 200;

    explicit FindResultsWidget(QWidget* parent = nullptr);

    // Builds the table once; later calls do nothing.
    void setupUi();
    bool isBuilt() const { return m_built; }
    void setFindResults(FindResultVector results);
    // The same for results in compact form (what the window's Find All gives).
    void setFindMatches(FindMatches matches);
    // The table the results were found in: a result names a cell of that table only. Null once
    // the table is closed.
    void setSearchedTable(TableView* table);
    TableView* searchedTable() const;
    void applySettings(Settings settings);

    FindResultsView* table() const { return m_table; }
    FindResultsModel* resultsModel() const { return m_model; }

signals:
    void findAllResultSelected(Range range);

public slots:
    void onCellClicked(int row, int col);

private:
    FindResultsModel* m_model = nullptr;
    FindResultsView* m_table = nullptr;
    QPointer<TableView> m_searchedTable;
    Settings m_settings;
    QFont m_font;
    bool m_built = false;
};
