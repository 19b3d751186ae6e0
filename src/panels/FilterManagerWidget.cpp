/*
 * Shows a view's filters and its hidden row and column runs in two tables, and turns clicks on
 * them into calls on the view or signals for others to act on. setTableView supplies the view and
 * its model; the populate methods then read the model and rebuild the tables, keeping each row's
 * FilterData or Range in its Location item. Row handlers start from the clicked control, find its
 * row and read that data back. Selecting a row marks the place in the view. Tool buttons exist
 * only in the hovered row, whose index the event filter, the icon update and the rebuilds share.
 */
#include "panels/FilterManagerWidget.h"

#include "model/TableModel.h"
#include "panels/FilterManagerRows.h"
#include "panels/PanelIcons.h"
#include "view/TableView.h"
#include "widgets/ColorUtils.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace filtermanager;

namespace {

// The same column in both tables; its item also carries the row's data, which filterOfRow and
// rangeOfRow read back.
constexpr int kLocationColumn = 1;
const QChar kUpArrow(0x2BC5);
const QChar kDownArrow(0x2BC6);

QFont lucidaFont(int pointSize, int weight = QFont::Normal)
{
    QFont font(QStringLiteral("Lucida Sans Unicode"), scaledPointSize(pointSize, screenScaleFactor()));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// A see-through background lets the table's alternating row colours show behind the controls.
QWidget* transparentCell(QWidget* parent = nullptr)
{
    auto* cell = new QWidget(parent);
    cell->setStyleSheet(QStringLiteral("background-color: transparent;"));
    return cell;
}

} // namespace

FilterManagerWidget::FilterManagerWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
}

QTableWidget* FilterManagerWidget::makeTable(int columns)
{
    auto* table = new QTableWidget(0, columns, this);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // With cell editing off, double clicks are free for this widget's own signals.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setFocusPolicy(Qt::NoFocus);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    table->setContentsMargins(1, 1, 1, 1);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setFont(lucidaFont(10));
    table->verticalHeader()->hide();
    // Without tracking, move events come only while a mouse button is held, and rows would not get
    // their tool buttons on hover.
    table->setMouseTracking(true);
    table->viewport()->setMouseTracking(true);
    // The filter sits on both objects: the viewport gets the mouse moves, while the table itself
    // reports that the mouse has left it or that its window was deactivated.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    return table;
}

QPushButton* FilterManagerWidget::makePushButton(QSize icon_size)
{
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setFixedSize(30, 25);
    button->setIconSize(icon_size);
    return button;
}

void FilterManagerWidget::setupUi()
{
    m_filtersTitle = new QLabel(this);
    m_hiddenTitle = new QLabel(this);
    for (QLabel* title : {m_filtersTitle, m_hiddenTitle}) {
        title->setFont(lucidaFont(12, 700));
        title->setAlignment(Qt::AlignCenter);
    }
    m_removeAllFiltersButton = makePushButton({17, 17});
    m_refreshFiltersButton = makePushButton({17, 17});
    m_filterSelectedColumnsButton = makePushButton({17, 17});
    m_addFilterButton = makePushButton({17, 17});
    m_showAllHiddenButton = makePushButton({20, 20});
    m_hideSelectedRowsButton = makePushButton({20, 20});
    m_hideSelectedColsButton = makePushButton({20, 20});
    m_addHiddenRangeButton = makePushButton({20, 20});

    m_filtersTable = makeTable(4);
    m_filtersTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView* filters_header = m_filtersTable->horizontalHeader();
    // Fixed columns keep the widths set below, so Pattern alone takes up the rest of the table's
    // width.
    for (int column : {0, 1, 3})
        filters_header->setSectionResizeMode(column, QHeaderView::Fixed);
    filters_header->setSectionResizeMode(2, QHeaderView::Stretch);
    m_filtersTable->setColumnWidth(0, 50);
    m_filtersTable->setColumnWidth(1, 80);
    m_filtersTable->setColumnWidth(3, 80);

    m_hiddenTable = makeTable(3);
    QHeaderView* hidden_header = m_hiddenTable->horizontalHeader();
    hidden_header->setSectionResizeMode(0, QHeaderView::Fixed);
    hidden_header->setSectionResizeMode(1, QHeaderView::Stretch);
    hidden_header->setSectionResizeMode(2, QHeaderView::Fixed);
    m_hiddenTable->setColumnWidth(0, 50);
    m_hiddenTable->setColumnWidth(2, 120);

    // Equal stretches on both sides centre the title; button_row has one only on the left, which
    // pushes its buttons to the right.
    auto title_row = [](QLabel* label) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(label);
        row->addStretch(1);
        return row;
    };
    auto button_row = [](std::initializer_list<QPushButton*> buttons) {
        auto* row = new QHBoxLayout;
        row->setSpacing(5);
        row->setContentsMargins(0, 5, 0, 5);
        row->addStretch(1);
        for (QPushButton* button : buttons)
            row->addWidget(button);
        return row;
    };
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addLayout(title_row(m_filtersTitle));
    layout->addLayout(button_row(
        {m_removeAllFiltersButton, m_refreshFiltersButton, m_filterSelectedColumnsButton, m_addFilterButton}));
    layout->addWidget(m_filtersTable);
    layout->addItem(new QSpacerItem(20, 50, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addLayout(title_row(m_hiddenTitle));
    layout->addLayout(button_row(
        {m_showAllHiddenButton, m_hideSelectedRowsButton, m_hideSelectedColsButton, m_addHiddenRangeButton}));
    layout->addWidget(m_hiddenTable);

    // Both calls touch the buttons and tables, so they must come after all of these are made.
    retranslate();
    updateIcons();

    connect(m_removeAllFiltersButton, &QPushButton::clicked, this, &FilterManagerWidget::onRemoveAllFiltersButtonClicked);
    connect(m_refreshFiltersButton, &QPushButton::clicked, this, &FilterManagerWidget::onRefreshFiltersButtonClicked);
    connect(m_filterSelectedColumnsButton, &QPushButton::clicked, this,
            &FilterManagerWidget::onFilterSelectedColumnsButtonClicked);
    connect(m_addFilterButton, &QPushButton::clicked, this, &FilterManagerWidget::onAddFilterButtonClicked);
    connect(m_showAllHiddenButton, &QPushButton::clicked, this, &FilterManagerWidget::onShowAllHiddenButtonClicked);
    connect(m_hideSelectedRowsButton, &QPushButton::clicked, this,
            &FilterManagerWidget::onHideSelectedRowsButtonClicked);
    connect(m_hideSelectedColsButton, &QPushButton::clicked, this,
            &FilterManagerWidget::onHideSelectedColsButtonClicked);
    connect(m_addHiddenRangeButton, &QPushButton::clicked, this, &FilterManagerWidget::onAddHiddenRangeButtonClicked);
    connect(filters_header, &QHeaderView::sectionDoubleClicked, this, &FilterManagerWidget::onFilterHeaderDoubleClicked);
    connect(hidden_header, &QHeaderView::sectionDoubleClicked, this, &FilterManagerWidget::onHiddenHeaderDoubleClicked);
    connect(m_filtersTable, &QTableWidget::itemSelectionChanged, this,
            &FilterManagerWidget::onFilterTableRowSelectionChanged);
    connect(m_hiddenTable, &QTableWidget::itemSelectionChanged, this,
            &FilterManagerWidget::onHiddenTableRowSelectionChanged);
    connect(m_filtersTable, &QTableWidget::itemClicked, this, &FilterManagerWidget::onFilterTableItemClicked);
    connect(m_hiddenTable, &QTableWidget::itemClicked, this, &FilterManagerWidget::onHiddenTableItemClicked);
    connect(m_filtersTable, &QTableWidget::itemDoubleClicked, this,
            &FilterManagerWidget::onFiltersTableItemDoubleClicked);
}

QList<QPushButton*> FilterManagerWidget::pushButtons() const
{
    return {m_refreshFiltersButton,   m_removeAllFiltersButton, m_filterSelectedColumnsButton,
            m_addFilterButton,        m_showAllHiddenButton,    m_hideSelectedRowsButton,
            m_hideSelectedColsButton, m_addHiddenRangeButton};
}

// Puts back plain headers, so an arrow added by sortTable is gone afterwards. The last column
// holds the row buttons and has no title.
void FilterManagerWidget::setHeaderLabels()
{
    m_filtersTable->setHorizontalHeaderLabels({tr("Enabled"), tr("Location"), tr("Pattern"), QString()});
    m_hiddenTable->setHorizontalHeaderLabels({tr("Enabled"), tr("Location"), QString()});
}

void FilterManagerWidget::retranslate()
{
    m_filtersTitle->setText(tr("Filter Manager"));
    m_hiddenTitle->setText(tr("Hidden Rows and Columns"));
    m_removeAllFiltersButton->setToolTip(tr("Remove All Filters"));
    m_refreshFiltersButton->setToolTip(tr("Refresh Filters"));
    m_filterSelectedColumnsButton->setToolTip(tr("Filter Selected Column(s) with Selected Cell Contents"));
    m_addFilterButton->setToolTip(tr("Add Filter"));
    m_showAllHiddenButton->setToolTip(tr("Show All Ranges (Clear Hidden Range List)"));
    m_hideSelectedRowsButton->setToolTip(tr("Hide Selected Rows"));
    m_hideSelectedColsButton->setToolTip(tr("Hide Selected Columns"));
    m_addHiddenRangeButton->setToolTip(tr("Add Hidden Range"));
    setHeaderLabels();
    // Row texts are translated when the rows are filled, so the tables need a rebuild as well.
    // During construction there is no model yet.
    if (m_model) {
        populateFiltersTable();
        populateHiddenTable();
    }
}

void FilterManagerWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// A null view is ignored and the present one stays. The model is taken from the view at this
// moment, so a view that changes its model has to be set again.
void FilterManagerWidget::setTableView(TableView* view)
{
    if (!view)
        return;
    // Without this, the end of an earlier view would empty tables that already show the new one,
    // and setting the same view twice would connect it twice.
    if (m_view)
        disconnect(m_view, &QObject::destroyed, this, nullptr);
    m_view = view;
    m_model = view->tableModel();
    connect(view, &QObject::destroyed, this, &FilterManagerWidget::onViewDestroyed);
    populateFiltersTable();
    populateHiddenTable();
}

// The destroyed signal comes from the QObject destructor, when the TableView part is already gone,
// so nothing may be called on the view. The pointers are cleared first because emptying the tables
// can change the selection, and the selection handlers call the view while m_view is set.
void FilterManagerWidget::onViewDestroyed()
{
    m_view = nullptr;
    m_model = nullptr;
    emptyTables();
}

// Hovered and last clicked rows are indexes into the tables, so they go back to -1, meaning none,
// together with the rows.
void FilterManagerWidget::emptyTables()
{
    m_filtersTable->setRowCount(0);
    m_hiddenTable->setRowCount(0);
    m_hoveredFilterRow = m_hoveredHiddenRow = -1;
    m_lastClickedFilterRow = m_lastClickedHiddenRow = -1;
}

void FilterManagerWidget::onFiltersChanged()
{
    populateFiltersTable();
    populateHiddenTable();
}

bool FilterManagerWidget::letters() const
{
    return m_view && m_view->representColumnsAsLetters();
}

// The box must stay a direct child of the cell, because rowOfControl goes from a control to its
// parent. The cell has no parent until setCellWidget takes it over.
QWidget* FilterManagerWidget::makeCheckBoxCell(bool checked, void (FilterManagerWidget::*slot)(int))
{
    QWidget* cell = transparentCell();
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QCheckBox(cell);
    // Set before the connection is made, so the first state does not call the slot as if the user
    // had clicked.
    box->setChecked(checked);
    layout->addWidget(box, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    connect(box, &QCheckBox::stateChanged, this, slot);
    return cell;
}

void FilterManagerWidget::populateFiltersTable()
{
    if (!m_model)
        return;
    // Going to zero rows first removes the old cell widgets, tool buttons included; a plain change
    // of the row count would leave them in the rows that stay.
    m_filtersTable->setRowCount(0);
    const std::vector<FilterData> filters = m_model->getFilters();
    const bool use_letters = letters();
    m_filtersTable->setRowCount(int(filters.size()));
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const int row = int(i);
        const FilterData& filter = filters[i];
        m_filtersTable->setCellWidget(
            row, 0, makeCheckBoxCell(filter.option5, &FilterManagerWidget::onFilterCheckBoxStateChanged));
        auto* location = new QTableWidgetItem(
            filterLocationText(filter, m_model->first_row_index, m_model->first_col_index, use_letters));
        location->setTextAlignment(Qt::AlignCenter);
        // A copy of the whole filter travels with the row, so the handlers can act on it without
        // asking the model.
        location->setData(kFilterRole, QVariant::fromValue(filter));
        m_filtersTable->setItem(row, kLocationColumn, location);
        m_filtersTable->setItem(row, 2, new QTableWidgetItem(filterPatternText(filter)));
    }
    updateIcons();
    // Resets the hovered index, so the next mouse move makes buttons for the row under the pointer
    // even when its number is the same as before the rebuild.
    hideAllRowButtons(m_filtersTable, kFilterButtonColumn);
}

void FilterManagerWidget::populateHiddenTable()
{
    if (!m_model)
        return;
    m_hiddenTable->setRowCount(0);
    const std::vector<Range> runs = hiddenRuns(m_model->getHiddenRows(), m_model->getHiddenCols(),
                                               m_model->first_row_index, m_model->first_col_index);
    // These pairs are matched against runs in header numbers: a row run 3 to 5 gets an empty box
    // when rows_off holds (3, 5).
    const std::vector<std::pair<int, int>> rows_off = m_model->getHiddenDisabledRows();
    const std::vector<std::pair<int, int>> cols_off = m_model->getHiddenDisabledCols();
    for (const Range& run : runs)
        addHiddenRangeRow(run, !runSwitchedOff(run, run.kind == RangeKind::Row ? rows_off : cols_off));
    updateIcons();
    hideAllRowButtons(m_hiddenTable, kHiddenButtonColumn);
}

// Appends, so the table keeps the order of hiddenRuns: row runs, then column runs. The Range
// stored with the row is in header numbers, and the buttons and the selection handler work with it
// in that form.
void FilterManagerWidget::addHiddenRangeRow(const Range& run, bool checked)
{
    const int row = m_hiddenTable->rowCount();
    m_hiddenTable->insertRow(row);
    m_hiddenTable->setCellWidget(row, 0, makeCheckBoxCell(checked, &FilterManagerWidget::onHiddenCheckBoxStateChanged));
    auto* location = new QTableWidgetItem(hiddenRangeText(run, letters()));
    location->setTextAlignment(Qt::AlignCenter);
    location->setData(kRangeRole, QVariant::fromValue(run));
    m_hiddenTable->setItem(row, kLocationColumn, location);
}

// Null when the row is out of range or has no cell widget, so callers must test the result.
QCheckBox* FilterManagerWidget::rowCheckBox(QTableWidget* table, int row) const
{
    if (row < 0 || row >= table->rowCount())
        return nullptr;
    QWidget* cell = table->cellWidget(row, 0);
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}

// Finds the row at the moment of the click instead of keeping a number in the control, so it stays
// right after rows were added or dropped. Returns -1 for a null control or one whose cell is no
// longer in that column of the table.
int FilterManagerWidget::rowOfControl(QTableWidget* table, int column, QObject* control) const
{
    auto* widget = qobject_cast<QWidget*>(control);
    QWidget* cell = widget ? widget->parentWidget() : nullptr;
    if (!cell)
        return -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->cellWidget(row, column) == cell)
            return row;
    return -1;
}

FilterData FilterManagerWidget::filterOfRow(int row) const
{
    const QTableWidgetItem* item = m_filtersTable->item(row, kLocationColumn);
    return item ? item->data(kFilterRole).value<FilterData>() : FilterData();
}

Range FilterManagerWidget::rangeOfRow(int row) const
{
    const QTableWidgetItem* item = m_hiddenTable->item(row, kLocationColumn);
    return item ? item->data(kRangeRole).value<Range>() : Range();
}

// sender() gives the box only when its signal called this slot; a plain call from other code ends
// at the row test.
void FilterManagerWidget::onFilterCheckBoxStateChanged(int state)
{
    const int row = rowOfControl(m_filtersTable, 0, sender());
    if (row < 0 || !m_view)
        return;
    FilterData filter = filterOfRow(row);
    filter.option5 = state == Qt::Checked;
    // The manager's own change: the window does not rebuild the lists for it.
    m_view->blockSignals(true);
    m_view->includeFilterInList(filter);
    m_view->blockSignals(false);
}

// The view is given the full list of switched-off runs for one axis, so a click gathers all rows
// of the same kind anew. With rows 3-5 already off and the box of row 8 just cleared, the list is
// (3, 5), (8, 8).
void FilterManagerWidget::onHiddenCheckBoxStateChanged(int state)
{
    const int clicked = rowOfControl(m_hiddenTable, 0, sender());
    if (clicked < 0 || !m_view || !m_model)
        return;
    const bool rows = rangeOfRow(clicked).kind == RangeKind::Row;
    std::vector<std::pair<int, int>> switched_off;
    for (int row = 0; row < m_hiddenTable->rowCount(); ++row) {
        const Range run = rangeOfRow(row);
        if ((run.kind == RangeKind::Row) != rows)
            continue;
        const QCheckBox* box = rowCheckBox(m_hiddenTable, row);
        // The clicked row uses the state that came with the signal; the others are read from their
        // boxes, and a missing box counts as off.
        const bool checked = row == clicked ? state == Qt::Checked : (box && box->isChecked());
        if (!checked)
            switched_off.emplace_back(rows ? run.row1 : run.col1, rows ? run.row2 : run.col2);
    }
    m_model->blockSignals(true);
    if (rows)
        m_view->setHiddenRowsEnabled(std::move(switched_off));
    else
        m_view->setHiddenColsEnabled(std::move(switched_off));
    m_model->blockSignals(false);
    // The silenced model cannot prompt a repaint, so it is asked for here. The viewport is a
    // widget of its own, which a scroll area's update() does not cover.
    m_view->update();
    m_view->viewport()->update();
}

// Editing and duplicating are left to whoever listens to the signals, so they need no view; the
// remove handlers call the view directly and test for it.
void FilterManagerWidget::onEditFilterButtonClicked()
{
    const int row = rowOfControl(m_filtersTable, kFilterButtonColumn, sender());
    if (row >= 0)
        emit editFilterPatternSignal(filterOfRow(row));
}

void FilterManagerWidget::onDuplicateFilterButtonClicked()
{
    const int row = rowOfControl(m_filtersTable, kFilterButtonColumn, sender());
    if (row >= 0)
        emit duplicateFilterSignal(filterOfRow(row));
}

void FilterManagerWidget::onRemoveFilterButtonClicked()
{
    const int row = rowOfControl(m_filtersTable, kFilterButtonColumn, sender());
    if (row >= 0 && m_view)
        m_view->removeFilter(filterOfRow(row).location);
}

void FilterManagerWidget::onEditHiddenButtonClicked()
{
    const int row = rowOfControl(m_hiddenTable, kHiddenButtonColumn, sender());
    if (row >= 0)
        emit changeHiddenRangeSignal(rangeOfRow(row));
}

void FilterManagerWidget::onRemoveHiddenButtonClicked()
{
    const int row = rowOfControl(m_hiddenTable, kHiddenButtonColumn, sender());
    if (row >= 0 && m_view)
        m_view->removeOrChangeHiddenRange(rangeOfRow(row));
}

// The box and button columns hold widgets and no items, so double clicks there do not arrive here.
// One on Pattern sends the same signal as the Edit button.
void FilterManagerWidget::onFiltersTableItemDoubleClicked(QTableWidgetItem* item)
{
    if (!item || item->row() < 0)
        return;
    if (item->column() == kLocationColumn)
        emit changeFilterLocationSignal(filterOfRow(item->row()));
    else if (item->column() == 2)
        emit editFilterPatternSignal(filterOfRow(item->row()));
}

void FilterManagerWidget::onFilterTableRowSelectionChanged()
{
    const QList<QTableWidgetItem*> selected = m_filtersTable->selectedItems();
    if (selected.isEmpty()) {
        if (m_view)
            m_view->clearHighlights();
        // With no selection, the next click on the same row has to count as a first click.
        m_lastClickedFilterRow = -1;
        return;
    }
    // The table allows one selected row and selects it whole, so the first item is enough to find
    // it.
    if (m_view)
        m_view->setHighlightedRange(filterOfRow(selected.first()->row()).location);
}

// Shows where the selected run lies by marking the first line after it that is not hidden: rows 3
// to 5 mark row 6. The other axis is cleared first, so the marks belong to either rows or columns.
void FilterManagerWidget::onHiddenTableRowSelectionChanged()
{
    const QList<QTableWidgetItem*> selected = m_hiddenTable->selectedItems();
    if (selected.isEmpty()) {
        if (m_view) {
            m_view->clearRowLines();
            m_view->clearColLines();
        }
        m_lastClickedHiddenRow = -1;
        return;
    }
    if (!m_view || !m_model)
        return;
    const Range run = rangeOfRow(selected.first()->row());
    if (run.kind == RangeKind::Row) {
        m_view->clearColLines();
        // A run that reaches the end of the table has no line after it; the list is then empty.
        m_view->setRowLines(linesAfterHidden(run.row1, run.row2, m_model->getHiddenRows(), m_model->first_row_index,
                                             m_model->rowCountRaw()));
    } else {
        m_view->clearRowLines();
        m_view->setColLines(linesAfterHidden(run.col1, run.col2, m_model->getHiddenCols(), m_model->first_col_index,
                                             m_model->columnCountRaw()));
    }
}

// A second click on the selected row takes the selection away. The selection changes on the press,
// before this click arrives, so two clicks on row 2 take the last clicked row from -1 to 2 and
// back to -1, and a third selects the row again.
void FilterManagerWidget::onFilterTableItemClicked(QTableWidgetItem* item)
{
    int row = item && item->tableWidget() ? item->row() : -1;
    if (row == m_lastClickedFilterRow && m_filtersTable->currentRow() == row) {
        m_filtersTable->clearSelection();
        if (m_view)
            m_view->clearHighlights();
        // The selection handler has already set the field to -1; row must follow, or the
        // assignment below would bring the old number back.
        row = -1;
    }
    m_lastClickedFilterRow = row;
}

// The same toggle for hidden ranges, with row and column lines in place of the highlight.
void FilterManagerWidget::onHiddenTableItemClicked(QTableWidgetItem* item)
{
    int row = item && item->tableWidget() ? item->row() : -1;
    if (row == m_lastClickedHiddenRow && m_hiddenTable->currentRow() == row) {
        m_hiddenTable->clearSelection();
        if (m_view) {
            m_view->clearRowLines();
            m_view->clearColLines();
        }
        row = -1;
    }
    m_lastClickedHiddenRow = row;
}

// The view is cleared directly as well, because a table with nothing selected sends no change
// signal and the view's marks would stay.
void FilterManagerWidget::clearSelection()
{
    m_filtersTable->clearSelection();
    m_hiddenTable->clearSelection();
    if (m_view) {
        m_view->clearHighlights();
        m_view->clearRowLines();
        m_view->clearColLines();
    }
}

// These buttons belong to no row, so the click is only passed on as a signal.
void FilterManagerWidget::onRemoveAllFiltersButtonClicked() { emit removeAllFiltersSignal(); }
void FilterManagerWidget::onRefreshFiltersButtonClicked() { emit refreshFiltersSignal(); }
void FilterManagerWidget::onFilterSelectedColumnsButtonClicked() { emit filterSelectedColumnsSignal(); }
void FilterManagerWidget::onAddFilterButtonClicked() { emit addFilterSignal(); }
void FilterManagerWidget::onShowAllHiddenButtonClicked() { emit showAllHiddenSignal(); }
void FilterManagerWidget::onHideSelectedRowsButtonClicked() { emit hideSelectedRowsSignal(); }
void FilterManagerWidget::onHideSelectedColsButtonClicked() { emit hideSelectedColsSignal(); }
void FilterManagerWidget::onAddHiddenRangeButtonClicked() { emit addHiddenRangeSignal(); }

void FilterManagerWidget::onFilterHeaderDoubleClicked(int column) { sortTable(m_filtersTable, column); }
void FilterManagerWidget::onHiddenHeaderDoubleClicked(int column) { sortTable(m_hiddenTable, column); }

// Repeated double clicks on a column swap the arrow: coming from another column the first gives
// up, the second down, the third up again. One column and one direction are kept for both tables.
void FilterManagerWidget::sortTable(QTableWidget* table, int column)
{
    const bool filters = table == m_filtersTable;
    if ((filters && (column == 0 || column == kFilterButtonColumn)) || (!filters && column == kHiddenButtonColumn))
        return;
    m_sortDescending = column == m_sortColumn && !m_sortDescending;
    m_sortColumn = column;
    const QString arrow = m_sortDescending ? QString(kDownArrow) : QString(kUpArrow);
    // The arrow is shown; the rows keep the model's order.
    if (filters) {
        QStringList labels{QString(), tr("Location"), tr("Pattern"), QString()};
        labels[column] = column == kLocationColumn ? tr("Location %1").arg(arrow) : tr("Pattern %1").arg(arrow);
        m_filtersTable->setHorizontalHeaderLabels(labels);
        // Rebuilding the rows leaves the headers alone, so the arrow stays until setHeaderLabels
        // or the next double click replaces it.
        populateFiltersTable();
    } else {
        QStringList labels{QString(), tr("Location"), QString()};
        labels[column] = QStringLiteral("%1 %2").arg(labels[column], arrow);
        m_hiddenTable->setHorizontalHeaderLabels(labels);
        populateHiddenTable();
    }
}

void FilterManagerWidget::setButtonColor(const QColor& color)
{
    m_buttonColor = color;
    // The icons are renewed before the signal goes out, which happens even when the colour is the
    // same.
    updateIcons();
    emit buttonColorChanged();
}

// The fixed buttons come first, then the tool buttons of each table's hovered row, as no other row
// has them.
void FilterManagerWidget::updateIcons()
{
    const QColor color = m_buttonColor;
    auto icon = [&color](const char* pattern) { return themedIcon(QString::fromLatin1(pattern), color); };
    m_removeAllFiltersButton->setIcon(icon(":images/Remove - %1.png"));
    m_refreshFiltersButton->setIcon(icon(":images/Refresh - %1.png"));
    m_filterSelectedColumnsButton->setIcon(icon(":images/Filter Selected Column - %1.png"));
    m_addFilterButton->setIcon(icon(":images/Add - %1.png"));
    m_showAllHiddenButton->setIcon(icon(":images/Remove - %1.png"));
    m_hideSelectedRowsButton->setIcon(icon(":images/Hide Selected Rows - %1.png"));
    m_hideSelectedColsButton->setIcon(icon(":images/Hide Selected Columns - %1.png"));
    m_addHiddenRangeButton->setIcon(icon(":images/Add - %1.png"));
    for (QTableWidget* table : {m_filtersTable, m_hiddenTable}) {
        const bool filters = table == m_filtersTable;
        // The images stand in the same order as the buttons made in setRowButtonsVisible, so the
        // two lists must change together.
        const QList<const char*> images =
            filters ? QList<const char*>{":images/Edit - %1.png", ":images/Duplicate - %1.png", ":images/Remove - %1.png"}
                    : QList<const char*>{":images/Edit - %1.png", ":images/Remove - %1.png"};
        const int row = filters ? m_hoveredFilterRow : m_hoveredHiddenRow;
        const QList<QToolButton*> buttons = rowButtons(table, row);
        for (int i = 0; i < std::min(buttons.size(), images.size()); ++i)
            buttons[i]->setIcon(icon(images[i]));
    }
}

// The buttons come back in the order they were made, which is what pairs them with their icons. A
// row without buttons gives an empty list.
QList<QToolButton*> FilterManagerWidget::rowButtons(QTableWidget* table, int row) const
{
    const int column = table == m_filtersTable ? kFilterButtonColumn : kHiddenButtonColumn;
    if (row < 0 || row >= table->rowCount())
        return {};
    QWidget* cell = table->cellWidget(row, column);
    return cell ? cell->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly) : QList<QToolButton*>();
}

int FilterManagerWidget::hoveredRow(QTableWidget* table) const
{
    return table == m_filtersTable ? m_hoveredFilterRow : m_hoveredHiddenRow;
}

int& FilterManagerWidget::hoveredRowRef(QTableWidget* table)
{
    return table == m_filtersTable ? m_hoveredFilterRow : m_hoveredHiddenRow;
}

// Only the row under the mouse has tool buttons: they are made when the mouse enters a row and
// dropped when it leaves, so a list of many hidden ranges costs no buttons per row.
void FilterManagerWidget::setRowButtonsVisible(QTableWidget* table, int column, int row, bool visible)
{
    if (row < 0 || row >= table->rowCount())
        return;
    if (!visible) {
        table->removeCellWidget(row, column);
        return;
    }
    // Buttons that are already there stay, so asking twice does not make a second set.
    if (table->cellWidget(row, column))
        return;
    const bool filters = table == m_filtersTable;
    QWidget* cell = transparentCell();
    auto* layout = new QHBoxLayout(cell);
    if (filters) {
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    } else {
        layout->setSpacing(2);
        layout->setContentsMargins(2, 0, 2, 0);
    }
    using Handler = void (FilterManagerWidget::*)();
    struct RowButton
    {
        const char* tooltip;
        Handler handler;
    };
    // The marked literals stay untranslated here and go through tr() below, in the language of
    // that moment.
    const char* const edit = QT_TRANSLATE_NOOP("FilterManagerWidget", "Edit");
    const char* const duplicate = QT_TRANSLATE_NOOP("FilterManagerWidget", "Duplicate");
    const char* const remove = QT_TRANSLATE_NOOP("FilterManagerWidget", "Remove");
    const QList<RowButton> buttons =
        filters ? QList<RowButton>{{edit, &FilterManagerWidget::onEditFilterButtonClicked},
                                   {duplicate, &FilterManagerWidget::onDuplicateFilterButtonClicked},
                                   {remove, &FilterManagerWidget::onRemoveFilterButtonClicked}}
                : QList<RowButton>{{edit, &FilterManagerWidget::onEditHiddenButtonClicked},
                                   {remove, &FilterManagerWidget::onRemoveHiddenButtonClicked}};
    for (const RowButton& description : buttons) {
        auto* button = new QToolButton(cell);
        button->setIconSize(QSize(17, 17));
        button->setFixedSize(25, 20);
        button->setAutoRaise(true);
        button->setToolTip(tr(description.tooltip));
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, description.handler);
    }
    if (!filters)
        layout->addSpacing(25);
    // The cell has to be in the table before updateIcons runs, since that finds the buttons
    // through cellWidget.
    table->setCellWidget(row, column, cell);
    updateIcons();
}

// Only the hovered row can have buttons, so clearing that one clears the table. After a rebuild
// the old index may lie past the last row, which setRowButtonsVisible ignores.
void FilterManagerWidget::hideAllRowButtons(QTableWidget* table, int column)
{
    const int hovered = hoveredRowRef(table);
    if (hovered >= 0)
        setRowButtonsVisible(table, column, hovered, false);
    hoveredRowRef(table) = -1;
}

// Returns early while the mouse stays in one row, so moves inside it do not make the buttons
// again.
void FilterManagerWidget::updateHoveredRow(QTableWidget* table, int column, int row)
{
    int& hovered = hoveredRowRef(table);
    if (row == hovered)
        return;
    const int old = hovered;
    // Stored before the buttons are made, because updateIcons looks up the hovered row; stored
    // later, new buttons would have no icons. Moving from row 2 to 5 stores 5, strips row 2, then
    // fills row 5.
    hovered = row;
    if (old >= 0)
        setRowButtonsVisible(table, column, old, false);
    if (row >= 0)
        setRowButtonsVisible(table, column, row, true);
}

// Only watches: events go on to the table, which still needs them for its own selection and
// scrolling.
bool FilterManagerWidget::eventFilter(QObject* watched, QEvent* event)
{
    for (QTableWidget* table : {m_filtersTable, m_hiddenTable}) {
        const int column = table == m_filtersTable ? kFilterButtonColumn : kHiddenButtonColumn;
        if (watched == table->viewport()) {
            // Here position() is relative to the viewport, as rowAt expects. Below the last row
            // rowAt returns -1, so empty space also takes the buttons away.
            if (event->type() == QEvent::MouseMove)
                updateHoveredRow(table, column,
                                 table->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y()));
            else if (event->type() == QEvent::Leave)
                updateHoveredRow(table, column, -1);
        } else if (watched == table
                   && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
            updateHoveredRow(table, column, -1);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The zero timer waits until control is back in the event loop, then drops buttons left from
// before the widget was hidden. With this as its context, the call is cancelled if the widget is
// deleted first.
void FilterManagerWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        hideAllRowButtons(m_filtersTable, kFilterButtonColumn);
        hideAllRowButtons(m_hiddenTable, kHiddenButtonColumn);
    });
}

TableView* FilterManagerWidget::tableView() const
{
    return m_view;
}
