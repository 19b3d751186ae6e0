/*
 * Builds the strip and keeps the pivot's setup in the widgets themselves. A list row holds its
 * check box in column 0, a titled item carrying the model column's number in column 1 and the
 * delete button in column 2; getConfig() reads the setup back from there. Edits by the user leave
 * as signals, while setConfig() and clear() block this object's signals, so a setup put in by code
 * does not come back as a change. Drags pass through the overlay to moveItem(), which rebuilds the
 * row with insertItem(). The strip's width decides its layout and height.
 */
#include "analysis/PivotTableControlsWidget.h"

#include "analysis/AnalysisTabParts.h"
#include "charts/ColumnListWidgets.h"
#include "model/TableModel.h"
#include "widgets/CloseButton.h"
#include "widgets/ToggleButton.h"
#include "widgets/WidthFitting.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDropEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The least width of a column list: the check box, a few letters of the name and the delete
// button.
constexpr int kListLeastWidth = 110;
// The strip's height with every group side by side.
constexpr int kRowHeight = 125;
// The buttons' width in English; fitting widens them for longer texts.
constexpr int kButtonWidth = 135;

} // namespace

PivotTableControlsWidget::PivotTableControlsWidget(QWidget* parent)
    : PivotTableControlsWidget(nullptr, parent)
{
}

PivotTableControlsWidget::PivotTableControlsWidget(TableModel* model, QWidget* parent)
    : QWidget(parent)
    , m_tableModel(model)
{
    setupLayout();
}

void PivotTableControlsWidget::setupLayout()
{
    // Buttons, named with the groups' titles.
    m_addButton = makeAnalysisButton(QString(), this, kButtonWidth, 24);
    m_refreshButton = makeAnalysisButton(QString(), this, kButtonWidth, 24);
    m_clearButton = makeAnalysisButton(QString(), this, kButtonWidth, 24);
    m_swapButton = makeAnalysisButton(QString(), this, kButtonWidth, 24);
    connect(m_addButton, &QPushButton::clicked, this, &PivotTableControlsWidget::addSelectedColsSignal);
    connect(m_refreshButton, &QPushButton::clicked, this, &PivotTableControlsWidget::refreshSignal);
    connect(m_clearButton, &QPushButton::clicked, this, &PivotTableControlsWidget::onClearButtonClicked);
    connect(m_swapButton, &QPushButton::clicked, this, &PivotTableControlsWidget::onSwapLeftAndTopClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* buttons = new TitlelessGroupBox(this);
    buttons->setFlat(true);
    buttons->setAlignment(Qt::AlignHCenter);
    auto* buttonLayout = new QVBoxLayout(buttons);
    buttonLayout->setSpacing(6);
    buttonLayout->setContentsMargins(3, 0, 3, 0);
    for (QPushButton* button : {m_addButton, m_refreshButton, m_clearButton, m_swapButton})
        buttonLayout->addWidget(button);
    layout->addWidget(buttons);

    // Lists.
    const auto addList = [&](ColumnListTableWidget*& list) {
        auto* box = new FramelessGroupBox(QString(), this);
        box->setFlat(true);
        box->setAlignment(Qt::AlignHCenter);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setSpacing(0);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        list = new ColumnListTableWidget(170, box);
        // Narrower where the window has not the room for the strip at full width, as the
        // measures and options grow with the font and the language.
        list->setMinimumWidth(kListLeastWidth);
        boxLayout->addWidget(list);
        connect(list, &ColumnListTableWidget::dragStartedSignal, this, &PivotTableControlsWidget::onDragStarted);
        connect(list, &ColumnListTableWidget::dragMoveSignal, this,
                [this](QPoint pos, QPoint line_start_pos, int line_width, bool) {
                    onDragMoved(pos, line_start_pos, line_width);
                });
        connect(list, &ColumnListTableWidget::itemDroppedSignal, this, &PivotTableControlsWidget::onItemDropped);
        layout->addWidget(box);
        return box;
    };
    QGroupBox* leftBox = addList(m_leftList);
    QGroupBox* topBox = addList(m_topList);
    QGroupBox* dataBox = addList(m_dataList);

    // Measures.
    auto* measures = new QGroupBox(this);
    measures->setFlat(true);
    measures->setAlignment(Qt::AlignHCenter);
    auto* grid = new QGridLayout(measures);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(6);
    // The index is the PivotTableDataType value that measureBox() and getConfig() use, so the
    // order here, in the names and in the flags of setConfig() must agree. The grid fills column
    // by column: index 4 goes to row 4 % 3 = 1, column 4 / 3 = 1.
    for (int i = 0; i < 6; ++i) {
        m_measures[i] = new QCheckBox(measures);
        grid->addWidget(m_measures[i], i % 3, i / 3);
        connect(m_measures[i], &QCheckBox::stateChanged, this, &PivotTableControlsWidget::configChangedSignal);
    }
    // Without width fitting the columns are at least 75 px wide; either way the layout widens
    // them to their widest box in the font in effect, which may change after they are built
    // (the theme's font reaches the window once it shows).
    grid->setHorizontalSpacing(widthFittingDisabled() ? 12 : 24);
    if (widthFittingDisabled()) {
        grid->setColumnMinimumWidth(0, 75);
        grid->setColumnMinimumWidth(1, 75);
    }
    // Measures go in first and options second; rowWidth() and minimumSizeHint() fetch them as
    // items 0 and 1, so another item put before them would upset both.
    m_summaryLayout = new QBoxLayout(QBoxLayout::LeftToRight);
    m_summaryLayout->setSpacing(6);
    m_summaryLayout->addWidget(measures);
    layout->addLayout(m_summaryLayout);

    // Options.
    auto* options = new QGroupBox(this);
    options->setFlat(true);
    options->setAlignment(Qt::AlignHCenter);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setSpacing(6);
    // Built with its text: a switch built without one has no label.
    m_thousandsToggle = new ToggleButton(tr("Use Thousands Separators"), options);
    m_thousandsToggle->setFixedHeight(25);
    optionsLayout->addWidget(m_thousandsToggle);
    optionsLayout->addStretch();
    connect(m_thousandsToggle, &ToggleButton::toggled, this,
            &PivotTableControlsWidget::thousandsSeparatorsToggledSignal);
    m_summaryLayout->addWidget(options);
    layout->addStretch();
    setFixedHeight(kRowHeight);

    m_texts.add([this, buttons, buttonLayout, leftBox, topBox, dataBox, measures, options] {
        const std::pair<QPushButton*, QString> named[] = {{m_addButton, tr("Add Selected Columns")},
                                                          {m_refreshButton, tr("Refresh Data")},
                                                          {m_clearButton, tr("Clear Data")},
                                                          {m_swapButton, tr("Swap Left and Top")}};
        // From their first width, widened again with their group where the texts need it.
        for (const auto& [button, text] : named) {
            button->setText(text);
            button->setFixedWidth(kButtonWidth);
        }
        buttons->setMinimumWidth(0);
        fitGroupBoxWidth(buttons, buttonLayout, {m_addButton, m_refreshButton, m_clearButton, m_swapButton},
                         kProcessWidthFittingLanguage);
        leftBox->setTitle(tr("Left Headers"));
        topBox->setTitle(tr("Top Headers"));
        dataBox->setTitle(tr("Data"));
        const QString names[] = {tr("Sum"), tr("Mean"), tr("Median"), tr("Count"), tr("Variance"), tr("Std Dev")};
        for (int i = 0; i < 6; ++i)
            m_measures[i]->setText(names[i]);
        measures->setTitle(tr("Measures"));
        options->setTitle(tr("Options"));
        m_thousandsToggle->setText(tr("Use Thousands Separators"));
    });

    // Made last, so that it lies above its sibling widgets, and left out of the layout, so that it
    // can cover them; resizeEvent() therefore has to give it its size.
    m_overlay = new OverlayWidget(this);
    m_overlay->move(0, 0);
    m_overlay->hide();
}

void PivotTableControlsWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QWidget::changeEvent(event);
}

// Subtracting the summary's own minimum from the whole leaves a width that does not depend on how
// the two groups stand. With 900 in all and 400 for the groups side by side it is 500; stacked,
// with 750 in all and 250 for the groups, it is 500 again.
int PivotTableControlsWidget::widthOutsideSummary() const
{
    return layout()->minimumSize().width() - m_summaryLayout->minimumSize().width();
}

// Adds up the side-by-side width even while the groups are stacked. Taking the layout's current
// minimum instead would give the narrower stacked width, and fitSummaryToWidth() would switch back
// and forth at widths between the two.
int PivotTableControlsWidget::rowWidth() const
{
    const int measures = m_summaryLayout->itemAt(0)->minimumSize().width();
    const int options = m_summaryLayout->itemAt(1)->minimumSize().width();
    return widthOutsideSummary() + measures + m_summaryLayout->spacing() + options;
}

QSize PivotTableControlsWidget::minimumSizeHint() const
{
    const int measures = m_summaryLayout->itemAt(0)->minimumSize().width();
    const int options = m_summaryLayout->itemAt(1)->minimumSize().width();
    return QSize(widthOutsideSummary() + std::max(measures, options), QWidget::minimumSizeHint().height());
}

// Runs after a resize and after a layout request. Changing the direction or the height can itself
// cause either, so both are set only where they differ from the present state; that is what lets
// the chain come to rest.
void PivotTableControlsWidget::fitSummaryToWidth()
{
    const bool stacked = width() < rowWidth();
    if (stacked != (m_summaryLayout->direction() == QBoxLayout::TopToBottom)) {
        m_summaryLayout->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        // The outer layout keeps its computed sizes; without this the minimum height read below
        // could still be that of the former direction.
        layout()->invalidate();
    }
    // One above the other, the groups' height follows their texts and font.
    const int height = stacked ? std::max(kRowHeight, layout()->minimumSize().height()) : kRowHeight;
    if (minimumHeight() != height || maximumHeight() != height)
        setFixedHeight(height);
}

bool PivotTableControlsWidget::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The texts or the font changed the groups' least widths.
    if (event->type() == QEvent::LayoutRequest)
        fitSummaryToWidth();
    return handled;
}

void PivotTableControlsWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitSummaryToWidth();
    if (m_overlay)
        m_overlay->resize(size());
}

QCheckBox* PivotTableControlsWidget::measureBox(PivotTableDataType type) const
{
    return type >= Sum && type <= StdDev ? m_measures[type] : nullptr;
}

QStringList PivotTableControlsWidget::entryTitles(ColumnListTableWidget* list) const
{
    QStringList titles;
    for (int r = 0; r < list->rowCount(); ++r)
        titles << (list->item(r, 1) ? list->item(r, 1)->text() : QString());
    return titles;
}

void PivotTableControlsWidget::insertItem(ColumnListTableWidget* list, int row, const QString& title, int column,
                                          bool enabled)
{
    // A negative row becomes the end, and one past the end is brought back to it: in a list of
    // three entries -1 and 7 both give 3, while 1 stays 1.
    row = std::clamp(row < 0 ? list->rowCount() : row, 0, list->rowCount());
    list->insertRow(row);
    auto* box = new EnableCheckBox(list);
    box->setFixedSize(15, 15);
    box->setChecked(enabled);
    list->setCellWidget(row, 0, box);
    auto* item = new QTableWidgetItem(title);
    item->setData(Qt::UserRole, column);
    list->setItem(row, 1, item);
    auto* close = new CloseButton(9, list);
    list->setCellWidget(row, 2, close);
    // Rows shift as others are inserted, moved or deleted, so the signals look up the row of their
    // widget when they fire instead of keeping the number given at insertion. The result is -1
    // once the widget is no longer in the list.
    const auto rowOf = [list](QWidget* widget, int col) {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->cellWidget(r, col) == widget)
                return r;
        return -1;
    };
    // Connected after setChecked() above, so the first state of the box is not reported as a
    // change.
    connect(box, &QCheckBox::stateChanged, this, [this, box, rowOf] { emit itemEnabledChangedSignal(rowOf(box, 0)); });
    connect(close, &QPushButton::clicked, this, [this, list, close, rowOf] {
        const int r = rowOf(close, 2);
        if (r < 0)
            return;
        list->removeRow(r);
        list->clearSelection();
        emit itemDeletedSignal(r);
    });
}

// Moves an entry as a removal and an insertion, carrying over its title, column number and check
// state. A negative source row means the last entry and a negative target the end; others are
// clamped. An empty source list or a move onto the same row changes nothing and emits nothing.
void PivotTableControlsWidget::moveItem(ColumnListTableWidget* from_list, int from_row, ColumnListTableWidget* to_list,
                                        int to_row)
{
    if (!from_list || !to_list || from_list->rowCount() == 0)
        return;
    if (from_row < 0)
        from_row = from_list->rowCount() - 1;
    if (to_row < 0)
        to_row = to_list->rowCount();
    from_row = std::clamp(from_row, 0, from_list->rowCount() - 1);
    to_row = std::clamp(to_row, 0, to_list->rowCount());
    if (from_list == to_list && from_row == to_row)
        return;
    // Read before the row is removed, as the item and the check box go with it. A row without an
    // item moves with column -1, and one without a box counts as enabled.
    const QTableWidgetItem* item = from_list->item(from_row, 1);
    const QString title = item ? item->text() : QString();
    const int column = item ? item->data(Qt::UserRole).toInt() : -1;
    const auto* box = qobject_cast<const QCheckBox*>(from_list->cellWidget(from_row, 0));
    const bool enabled = !box || box->isChecked();
    if (from_list != to_list || from_row >= to_row) {
        from_list->removeRow(from_row);
        insertItem(to_list, to_row, title, column, enabled);
    } else {
        // Down within one list: lands just above the row it was dropped on.
        insertItem(to_list, to_row, title, column, enabled);
        // With A, B, C, D, moving row 0 to row 2 gives A, B, A, C, D after the insertion and B, A,
        // C, D after the removal. The source lies above the target, so its number still holds when
        // it is removed.
        from_list->removeRow(from_row);
    }
    emit colsChangedSignal();
}

void PivotTableControlsWidget::onDragStarted(QString str)
{
    m_overlay->startDrag(str, qobject_cast<ColumnListTableWidget*>(sender()));
}

void PivotTableControlsWidget::onDragMoved(QPoint pos, QPoint line_start_pos, int line_width)
{
    m_overlay->onDragMoved(pos, line_start_pos, line_width, true);
}

// The overlay turns the event and the list it came from into source and target rows. Where it
// returns no drop, the event is left unaccepted here and the lists stay as they are.
void PivotTableControlsWidget::onItemDropped(QDropEvent* event)
{
    const std::optional<ColumnListDrop> drop = m_overlay->takeDrop(event, sender());
    if (!drop)
        return;
    moveItem(drop->source, drop->sourceRow, drop->target, drop->targetRow);
    event->acceptProposedAction();
}

// Works from the rows as they stand, so it includes edits that m_config, written by setConfig()
// alone, does not know of. Entries switched off are left out, and a row without a box counts as
// on; the order in a list becomes the order of its columns.
PivotTableConfig PivotTableControlsWidget::getConfig() const
{
    PivotTableConfig config;
    const auto read = [](ColumnListTableWidget* list, std::vector<int>& cols) {
        for (int r = 0; r < list->rowCount(); ++r) {
            const auto* box = qobject_cast<const QCheckBox*>(list->cellWidget(r, 0));
            const QTableWidgetItem* item = list->item(r, 1);
            if (item && (!box || box->isChecked()))
                cols.push_back(item->data(Qt::UserRole).toInt());
        }
    };
    read(m_leftList, config.left_header_cols);
    read(m_topList, config.top_header_cols);
    read(m_dataList, config.data_cols);
    config.fillPositions();
    config.sum_enabled = m_measures[Sum]->isChecked();
    config.mean_enabled = m_measures[Mean]->isChecked();
    config.median_enabled = m_measures[Median]->isChecked();
    config.count_enabled = m_measures[Count]->isChecked();
    config.variance_enabled = m_measures[Variance]->isChecked();
    config.std_dev_enabled = m_measures[StdDev]->isChecked();
    return config;
}

void PivotTableControlsWidget::setConfig(PivotTableConfig config)
{
    // The blocker in clear() restores the state it found, so signals stay blocked through the
    // filling and the checking that follow it. Without this one, a measure being checked would
    // emit configChangedSignal().
    const QSignalBlocker blocker(this);
    clear();
    m_config = std::move(config);
    populateLists();
    const bool flags[] = {m_config.sum_enabled,   m_config.mean_enabled,     m_config.median_enabled,
                          m_config.count_enabled, m_config.variance_enabled, m_config.std_dev_enabled};
    for (int i = 0; i < 6; ++i)
        m_measures[i]->setChecked(flags[i]);
}

// Appends the columns in their order. Where the model supplies no title the entry is kept with an
// empty one, so the configuration read back still has the column.
void PivotTableControlsWidget::populateLists()
{
    const auto fill = [this](ColumnListTableWidget* list, const std::vector<int>& cols) {
        const QStringList titles = m_tableModel ? m_tableModel->getColumnTitles(cols) : QStringList();
        for (std::size_t i = 0; i < cols.size(); ++i)
            insertItem(list, -1, int(i) < titles.size() ? titles.at(int(i)) : QString(), cols[i], true);
    };
    fill(m_leftList, m_config.left_header_cols);
    fill(m_topList, m_config.top_header_cols);
    fill(m_dataList, m_config.data_cols);
}

void PivotTableControlsWidget::clear()
{
    const QSignalBlocker blocker(this);
    for (ColumnListTableWidget* list : {m_leftList, m_topList, m_dataList}) {
        list->clearContents();
        list->setRowCount(0);
    }
    for (QCheckBox* box : m_measures)
        box->setChecked(false);
}

void PivotTableControlsWidget::onClearButtonClicked()
{
    clear();
    emit clearSignal();
}

// Keeps the order and the check states of both lists. With A, B on the left and C, D, E on top,
// the first loop takes row 0 twice and makes the top list A, B, C, D, E; the second takes row 2
// three times and moves C, D, E to the left. The counts are taken beforehand because the moves
// change them.
void PivotTableControlsWidget::swapLeftAndTop()
{
    // moveItem() reports a move itself; with that blocked, the swap is reported once by
    // onSwapLeftAndTopClicked(), and no listener reads half-swapped lists.
    const QSignalBlocker blocker(this);
    const int leftCount = m_leftList->rowCount();
    const int topCount = m_topList->rowCount();
    for (int i = 0; i < leftCount; ++i)
        moveItem(m_leftList, 0, m_topList, i);
    // The former top entries now follow the moved ones.
    for (int i = 0; i < topCount; ++i)
        moveItem(m_topList, leftCount, m_leftList, i);
}

void PivotTableControlsWidget::onSwapLeftAndTopClicked()
{
    swapLeftAndTop();
    emit configChangedSignal();
}

bool PivotTableControlsWidget::getUseThousandsSeparators() const
{
    return !m_thousandsToggle || m_thousandsToggle->isChecked();
}

void PivotTableControlsWidget::setUseThousandsSeparators(bool use)
{
    const QSignalBlocker blocker(this);
    const QSignalBlocker toggleBlocker(m_thousandsToggle);
    m_thousandsToggle->setChecked(use);
}

// The lists take the font of the settings but a fixed size of 8 points, whatever size the settings
// ask for.
void PivotTableControlsWidget::applySettings(Settings settings)
{
    m_settings = std::move(settings);
    QFont font = m_settings.getFont();
    font.setPointSize(8);
    for (ColumnListTableWidget* list : {m_leftList, m_topList, m_dataList})
        list->setFont(font);
}

void PivotTableControlsWidget::setMouseDragColor(QColor color)
{
    m_mouseDragColor = color;
    m_overlay->textColor = color;
}

void PivotTableControlsWidget::setHighlightedLineColor(QColor color)
{
    m_highlightedLineColor = color;
    m_overlay->lineColor = color;
}
