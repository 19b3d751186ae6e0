/*
 * Joins a results model to its list view and turns a click into a signal carrying the matched
 * cell. The model exists from construction, so settings can be applied early, but the view is made
 * by setupUi and results given before that are dropped. New results pass through setFindMatches,
 * which stores them in the model, refits the first column and sizes the widget to its rows.
 */
#include "panels/FindResultsWidget.h"

#include "panels/FindResultsModel.h"
#include "panels/FindResultsView.h"
#include "view/TableView.h"

#include <QItemSelectionModel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

FindResultsWidget::FindResultsWidget(QWidget* parent)
    : QScrollArea(parent),
      m_model(new FindResultsModel(this))
{
    m_font = m_settings.getFont();
}

void FindResultsWidget::setupUi()
{
    if (m_built)
        return;
    m_table = new FindResultsView;
    m_table->setModel(m_model);
    m_table->setRowHeight(kRowHeight);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->setSpacing(4);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_table);
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::Fixed, QSizePolicy::Expanding));

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The container needs its layout before it is handed over, or QScrollArea would not show its
    // contents. The scroll area then owns the container and, through it, the list.
    setWidget(container);
    setWidgetResizable(true);

    applySettings(m_settings);
    m_built = true;
    connect(m_table, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { onCellClicked(index.row(), index.column()); });
}

void FindResultsWidget::setFindResults(FindResultVector results)
{
    if (m_built)
        setFindMatches(FindMatches::fromResults(results));
}

void FindResultsWidget::setFindMatches(FindMatches matches)
{
    if (!m_built)
        return;
    m_table->clearSelection();
    m_model->setMatches(std::move(matches));
    m_table->scrollToTop();

    // Column 0 fits the position labels alone (row 0 spans both columns); the text column
    // takes the rest.
    m_table->resizeFirstColumnToContents();

    // The table view scrolls its own rows, so the list is as tall as its rows need up to
    // kMaximumListHeight, and the table fills it.
    const double wanted = double(m_model->rowCount()) * kRowHeight * kRowHeightFactor;
    // A row counts as 12 * 2.1 = 25.2 pixels: 3 matches and the header want 100.8 and get 100,
    // while 7 matches want 201.6 and stop at 200. Working in double keeps a huge row count from
    // overflowing before the cap.
    const int height = int(std::min(wanted, double(kMaximumListHeight)));
    m_table->setFixedHeight(height);
    resize(width(), height);
    setFixedHeight(height);
    m_table->show();
}

void FindResultsWidget::setSearchedTable(TableView* table)
{
    m_searchedTable = table;
}

TableView* FindResultsWidget::searchedTable() const
{
    return m_searchedTable;
}

void FindResultsWidget::applySettings(Settings settings)
{
    m_settings = settings;
    m_font = m_settings.getFont();
    // The font reaches the cells through the model's font role, which also makes the view repaint
    // them.
    m_model->setFont(m_font);
}

void FindResultsWidget::onCellClicked(int row, int col)
{
    Q_UNUSED(col);
    const std::optional<FindResult> result = m_model->resultAt(row);
    // The header line and rows outside the list have no result, so they neither change the
    // selection nor emit the signal.
    if (!result)
        return;
    m_table->selectionModel()->select(m_model->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    emit findAllResultSelected(result->cell);
}
