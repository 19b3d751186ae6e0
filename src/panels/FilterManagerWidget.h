#pragma once

#include "core/Context.h"
#include "core/QueryRecords.h"
#include "core/Range.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class TableModel;
class TableView;

// The filter manager page of the utilities panel: the active table's filters and its hidden
// row and column ranges, each switchable, editable and removable, with the window's filter and
// hide commands on eight buttons. It owns no table data: both lists are rebuilt from the
// model when the window reports a change, and every change goes to a TableView operation (one
// undo step) or leaves as a signal. The view is held weakly: when it is destroyed both lists
// empty.
class FilterManagerWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor buttonColor READ buttonColor WRITE setButtonColor NOTIFY buttonColorChanged)

public:
    // Columns of the two tables that hold the row buttons.
    static constexpr int kFilterButtonColumn = 3;
    static constexpr int kHiddenButtonColumn = 2;
    // Roles of the Location items.
    static constexpr int kFilterRole = Qt::UserRole;
    static constexpr int kRangeRole = Qt::UserRole + 1;

    explicit FilterManagerWidget(QWidget* parent = nullptr);

    void setTableView(TableView* view);
    TableView* tableView() const;
    void setContext(Context context) { m_context = context; }
    void retranslate();

    QColor buttonColor() const { return m_buttonColor; }
    void setButtonColor(const QColor& color);

    QTableWidget* filtersTable() const { return m_filtersTable; }
    QTableWidget* hiddenTable() const { return m_hiddenTable; }
    // The eight push buttons, in the order of the signals below.
    QList<QPushButton*> pushButtons() const;
    // The row's check box; null outside the table.
    class QCheckBox* rowCheckBox(QTableWidget* table, int row) const;
    // The row's tool buttons (Edit, Duplicate, Remove; Edit, Remove), empty while they are not
    // shown: only the row under the mouse has them.
    QList<QToolButton*> rowButtons(QTableWidget* table, int row) const;
    int hoveredRow(QTableWidget* table) const;

signals:
    void buttonColorChanged();
    void refreshFiltersSignal();
    void removeAllFiltersSignal();
    void filterSelectedColumnsSignal();
    void addFilterSignal();
    void changeFilterLocationSignal(FilterData filter);
    void editFilterPatternSignal(FilterData filter);
    void duplicateFilterSignal(FilterData filter);
    void showAllHiddenSignal();
    void hideSelectedRowsSignal();
    void hideSelectedColsSignal();
    void addHiddenRangeSignal();
    void changeHiddenRangeSignal(Range range);

public slots:
    void onFiltersChanged();
    void clearSelection();

private slots:
    void onRemoveAllFiltersButtonClicked();
    void onRefreshFiltersButtonClicked();
    void onFilterSelectedColumnsButtonClicked();
    void onAddFilterButtonClicked();
    void onShowAllHiddenButtonClicked();
    void onHideSelectedRowsButtonClicked();
    void onHideSelectedColsButtonClicked();
    void onAddHiddenRangeButtonClicked();
    void onFilterHeaderDoubleClicked(int column);
    void onHiddenHeaderDoubleClicked(int column);
    void onFilterTableRowSelectionChanged();
    void onHiddenTableRowSelectionChanged();
    void onFilterTableItemClicked(QTableWidgetItem* item);
    void onHiddenTableItemClicked(QTableWidgetItem* item);
    void onFiltersTableItemDoubleClicked(QTableWidgetItem* item);
    void onFilterCheckBoxStateChanged(int state);
    void onHiddenCheckBoxStateChanged(int state);
    void onEditFilterButtonClicked();
    void onDuplicateFilterButtonClicked();
    void onRemoveFilterButtonClicked();
    void onEditHiddenButtonClicked();
    void onRemoveHiddenButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    QTableWidget* makeTable(int columns);
    QPushButton* makePushButton(QSize icon_size);
    void setHeaderLabels();
    void populateFiltersTable();
    void populateHiddenTable();
    void addHiddenRangeRow(const Range& run, bool checked);
    QWidget* makeCheckBoxCell(bool checked, void (FilterManagerWidget::*slot)(int));
    void emptyTables();
    void updateIcons();
    void sortTable(QTableWidget* table, int column);
    bool letters() const;
    // The row of a row control (check box or tool button) by its cell container; -1 for none.
    int rowOfControl(QTableWidget* table, int column, QObject* control) const;
    FilterData filterOfRow(int row) const;
    Range rangeOfRow(int row) const;
    void setRowButtonsVisible(QTableWidget* table, int column, int row, bool visible);
    void hideAllRowButtons(QTableWidget* table, int column);
    void updateHoveredRow(QTableWidget* table, int column, int row);
    int& hoveredRowRef(QTableWidget* table);
    void onViewDestroyed();

    QLabel* m_filtersTitle = nullptr;
    QLabel* m_hiddenTitle = nullptr;
    QTableWidget* m_filtersTable = nullptr;
    QTableWidget* m_hiddenTable = nullptr;
    QPushButton* m_removeAllFiltersButton = nullptr;
    QPushButton* m_refreshFiltersButton = nullptr;
    QPushButton* m_filterSelectedColumnsButton = nullptr;
    QPushButton* m_addFilterButton = nullptr;
    QPushButton* m_showAllHiddenButton = nullptr;
    QPushButton* m_hideSelectedRowsButton = nullptr;
    QPushButton* m_hideSelectedColsButton = nullptr;
    QPushButton* m_addHiddenRangeButton = nullptr;
    QPointer<TableView> m_view;
    QPointer<TableModel> m_model;
    int m_sortColumn = -1;
    bool m_sortDescending = false;
    Context m_context = Context(0);
    QColor m_buttonColor;
    int m_lastClickedFilterRow = -1;
    int m_lastClickedHiddenRow = -1;
    int m_hoveredFilterRow = -1;
    int m_hoveredHiddenRow = -1;
};
