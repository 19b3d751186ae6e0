/*
 * Runs the unique values tab: it sends the chosen columns to a worker on its own thread, shows the
 * counted values in a grid and turns selected values into column filters. A request starts in
 * computeColumns, which sets the labels and hands the parameters over by a queued signal; the
 * answer comes back queued to onComputeValuesFinished, which fills the model and sizes the grid.
 * m_columns, m_n and m_titles describe the last request, and refreshing, sorting and filtering all
 * rely on them. Changes of separators or sort order work on the results at hand, without the
 * worker.
 */
#include "analysis/UniqueValuesWidget.h"

#include "analysis/AnalysisTabParts.h"
#include "analysis/AnalysisTabTexts.h"
#include "analysis/AnalysisTableView.h"
#include "analysis/UniqueValuesTableModel.h"
#include "core/ValueCompare.h"
#include "model/TableModel.h"
#include "widgets/ColorUtils.h"
#include "widgets/StyledBackground.h"
#include "widgets/ToggleButton.h"
#include "widgets/WidthFitting.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

// The arrows after the heading of the column the results are sorted by.
constexpr QChar kAscendingArrow(0x2BC5);
constexpr QChar kDescendingArrow(0x2BC6);

} // namespace

UniqueValuesWidget::UniqueValuesWidget(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_tableModel(model)
    , m_settings(std::move(settings))
{
    setupUi();
}

// quit() takes effect only once the worker's current slot has returned, so wait() may block for
// the rest of a computation. It must come before the members go, as the thread is one of them and
// the worker uses the cancel flag and mutex of m_run.
UniqueValuesWidget::~UniqueValuesWidget()
{
    m_thread.quit();
    m_thread.wait();
}

void UniqueValuesWidget::createButtons()
{
    // Named where the groups are titled.
    m_copyAllButton = makeTabButton(QString(), this, &UniqueValuesWidget::onCopyAllButtonClicked);
    m_copySelectedButton = makeTabButton(QString(), this, &UniqueValuesWidget::onCopySelectedButtonClicked);
    m_sameColButton = makeTabButton(QString(), this, &UniqueValuesWidget::onRefreshSameColsButtonClicked);
    m_selColButton = makeTabButton(QString(), this, &UniqueValuesWidget::onRefreshSelColsButtonClicked);
    m_filterInButton = makeTabButton(QString(), this, &UniqueValuesWidget::onFilterInSelValsButtonClicked);
    m_filterOutButton = makeTabButton(QString(), this, &UniqueValuesWidget::onFilterOutSelValsButtonClicked);
    m_removeFilterButton = makeTabButton(QString(), this, &UniqueValuesWidget::onRemoveFilterButtonClicked);
}

void UniqueValuesWidget::setupUi()
{
    m_model = new UniqueValuesTableModel(this);
    m_view = new AnalysisTableView(this);
    setUpResultView(m_view, m_model, Qt::ScrollBarAsNeeded);
    // With no horizontal scroll bar, columns are reachable only if the view is as wide as all of
    // them together, which fitTableToContents sees to.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(255);
    m_view->setSizePolicy(policy);
    auto* gridArea = new QWidget(this);
    auto* outer = new QHBoxLayout(gridArea);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
    column->addStretch();
    outer->addLayout(column);
    outer->addStretch();

    // Kept at 1 or more, because QFont does not accept a point size of 0.
    const int points = std::max(1, scaledPointSize(10, screenScaleFactor()));
    QFont headerFont(QStringLiteral("Lucida Sans Unicode"));
    headerFont.setPointSize(points);
    m_view->horizontalHeader()->setFont(headerFont);
    m_view->verticalHeader()->setFont(headerFont);
    QFont cellFont = m_view->font();
    cellFont.setPointSize(points);
    // The model returns this font for the cells and the headings through Qt::FontRole, so it has
    // to be set there and not only on the view.
    m_model->font = cellFont;

    createButtons();
    // Each switch is built with its text: one built without has no label.
    m_thousandsToggle = makeOptionSwitch(tr("Use Thousands Separators"), this);
    m_excludeToggle = makeOptionSwitch(tr("Exclude Empty Cells"), this);

    QHBoxLayout* bar = makeControlBar(850, this);
    // addButtonGroup hands back a layout, and the group box is the widget that layout sits in. The
    // cast is unchecked, so it holds only while the layout's parent is a QGroupBox.
    const auto groupOf = [](QLayout* layout) { return static_cast<QGroupBox*>(layout->parentWidget()); };
    QGroupBox* copyGroup = groupOf(addButtonGroup(bar, QString(), {m_copyAllButton, m_copySelectedButton}));
    QGroupBox* refreshGroup = groupOf(addButtonGroup(bar, QString(), {m_sameColButton, m_selColButton}));
    QGroupBox* filterGroup =
        groupOf(addButtonGroup(bar, QString(), {m_filterInButton, m_filterOutButton, m_removeFilterButton}));
    QGroupBox* options = addOptionsGroup(bar, QString(), Qt::AlignHCenter, {m_thousandsToggle, m_excludeToggle});
    bar->addStretch();
    layOutTab(this, bar, gridArea, false);
    // The texts are set in a stored function so that changeEvent can run it again after a change
    // of language. The group boxes are locals of this method and are therefore captured by value.
    m_texts.add([this, copyGroup, refreshGroup, filterGroup, options] {
        setButtonGroupTexts(copyGroup, tr("Copy to Clipboard"),
                            {{m_copyAllButton, tr("Whole Table")}, {m_copySelectedButton, tr("Selected Values")}});
        setButtonGroupTexts(refreshGroup, tr("Refresh Data"),
                            {{m_sameColButton, tr("Same Column")}, {m_selColButton, tr("Selected Column")}});
        setButtonGroupTexts(filterGroup, tr("Filter"),
                            {{m_filterInButton, tr("Selected Values In")},
                             {m_filterOutButton, tr("Selected Values Out")},
                             {m_removeFilterButton, tr("Remove Filter")}});
        m_thousandsToggle->setText(tr("Use Thousands Separators"));
        m_excludeToggle->setText(tr("Exclude Empty Cells"));
        // The options group takes at least the width of its title.
        setButtonGroupTexts(options, tr("Options"), {});
        retranslateHeadings();
    });
    applySettings(m_settings);
    m_view->hide();

    m_run = new AnalysisRunState(this);
    connect(m_run, &AnalysisRunState::canceledSignal, this, &UniqueValuesWidget::onProgressUpdateCanceled);
    // Queued connections copy their arguments into an event, which needs these types known to Qt's
    // meta-type system by name.
    qRegisterMetaType<UniqueValueResult>("UniqueValueResult");
    qRegisterMetaType<std::vector<UniqueValueResult>>("std::vector<UniqueValueResult>");
    qRegisterMetaType<UniqueValuesParams>("UniqueValuesParams");
    qRegisterMetaType<UniqueValuesPtr>("UniqueValuesPtr");
    m_worker = new UniqueValuesWidgetWorker(m_run->cancelFlag(), m_run->cancelMutex());
    // Both directions are queued: the request runs in the worker's thread, and the answer is
    // handled in this widget's thread, where the model and view may be touched.
    connect(this, &UniqueValuesWidget::computeUniqueValuesSignal, m_worker,
            &UniqueValuesWidgetWorker::computeUniqueValues, Qt::QueuedConnection);
    connect(m_worker, &UniqueValuesWidgetWorker::finishedSignal, this, &UniqueValuesWidget::onComputeValuesFinished,
            Qt::QueuedConnection);
    startTabWorker(this, m_worker, m_thread);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &UniqueValuesWidget::onHorizontalSectionDoubleClicked);
    connect(m_thousandsToggle, &ToggleButton::toggled, this, &UniqueValuesWidget::thousandsSeparatorsToggledSignal);
    connect(m_excludeToggle, &ToggleButton::toggled, this, &UniqueValuesWidget::excludeEmptyCellsToggledSignal);
}

// Scope 0 takes the selected columns, or the main cell's column when none is selected. Scope 1
// goes straight to the main cell's column, and another scope computes nothing.
void UniqueValuesWidget::refreshData(int scope)
{
    if (!m_tableModel)
        return;
    std::vector<int> cols;
    if (scope == 0)
        m_tableModel->getSelectedCols(cols, 1, false);
    if (cols.empty()) {
        const int main = m_tableModel->getMainCell().col1;
        if (main >= 0)
            cols.push_back(main);
    }
    if (scope == 0 || scope == 1)
        computeColumns(cols);
}

QStringList UniqueValuesWidget::headerLabels() const
{
    QStringList labels(m_titles.begin(), m_titles.end());
    labels << tr("Count") << tr("Percent") << tr("Histogram");
    return labels;
}

void UniqueValuesWidget::retranslateHeadings()
{
    const int shown = m_model->columnCount();
    if (shown == 0)
        return;
    // The count, percent and histogram headings anew, with the sort arrow where one is shown;
    // the columns' titles are the table's.
    QStringList labels;
    for (int col = 0; col < shown; ++col)
        labels << m_model->headerData(col, Qt::Horizontal).toString();
    const QStringList fresh = headerLabels();
    // Starts behind the value columns and stops at the shorter list: before the first request the
    // model already has four columns while headerLabels gives only the three fixed headings.
    for (qsizetype col = m_n; col < std::min(labels.size(), fresh.size()); ++col) {
        // The arrow is recognised by the last character of the old heading, so a heading sorted in
        // descending order gets its new word followed by the same arrow. The check for an empty
        // text is needed because back() must not be called on one.
        const QChar last = labels[col].isEmpty() ? QChar() : labels[col].back();
        const bool sorted = last == kAscendingArrow || last == kDescendingArrow;
        labels[col] = sorted ? tr("%1 %2").arg(fresh[col], last) : fresh[col];
    }
    m_model->setHeaderLabels(labels);
    fitTableToContents();
}

void UniqueValuesWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_texts.apply();
    QWidget::changeEvent(event);
}

// Remembers the columns for a later refresh, empties the grid, puts up the new labels and then
// sends the request. The old rows go first, so that values of the former columns never stand under
// the new titles. An empty list returns before anything is changed, which makes a refresh without
// an earlier request harmless.
void UniqueValuesWidget::computeColumns(std::vector<int> model_cols)
{
    if (!m_tableModel || model_cols.empty())
        return;
    m_model->clearRows();
    m_columns = model_cols;
    m_n = int(model_cols.size());
    std::vector<int> rawCols;
    m_titles.clear();
    const TableData& data = m_tableModel->tableData();
    for (int col : model_cols) {
        // The worker reads the store by raw column, while m_columns keeps the model positions that
        // the title lookup and the filters start from.
        rawCols.push_back(data.rawColFromModelCol(col, false));
        QString title;
        m_tableModel->fillColumnTitle(title, col);
        m_titles.push_back(title);
    }
    m_model->setColumns(m_n, headerLabels());

    UniqueValuesParams params;
    params.tableData = &m_tableModel->tableData();
    params.columnTitles = m_titles;
    params.rawColumns = rawCols;
    params.headerRows = m_tableModel->num_header_rows;
    params.excludeEmptyCells = m_excludeToggle->isChecked();
    // The worker reads the table's store: the table stays as it is until the answer is in.
    TableModel::BusyScope busy(*m_tableModel);
    requestAndWait(this, m_run, tr("Computing unique values..."), &UniqueValuesWidget::computeUniqueValuesSignal,
                   &UniqueValuesWidget::endComputeValuesLoopSignal, std::move(params));
}

// Takes the worker's answer in the widget's thread. Both ways out emit endComputeValuesLoopSignal,
// which computeColumns gave to requestAndWait as the end of the wait; a new early return has to
// emit it as well.
void UniqueValuesWidget::onComputeValuesFinished(bool completed, UniqueValuesPtr results, int max_count)
{
    m_run->closeDialog();
    // A Cancel pressed after the worker's last check still discards the result.
    if (!completed || m_run->isCancelled()) {
        // The new labels stay over no rows: nothing shown under a label it does not belong to.
        emit endComputeValuesLoopSignal();
        return;
    }
    m_run->clearFlag();
    m_maxCount = max_count;
    const auto [decimal, group] = numberSeparators(int(m_settings.getNumberFormat()));
    // Set before the results, so that the widths measured below come from texts in the current
    // separators.
    m_model->setNumberFormat(decimal, group);
    m_model->setResults(std::move(results));
    m_view->show();
    QHeaderView* header = m_view->horizontalHeader();
    // Each width is the measured one plus some room, but not below a minimum: a value column
    // measured at 20 gets 80, not 70, and one measured at 100 gets 150. The histogram has no text
    // to measure, so its width is fixed.
    for (int c = 0; c < m_n; ++c)
        header->resizeSection(c, std::max(m_view->columnSizeHint(c) + 50, 80));
    header->resizeSection(m_n, std::max(m_view->columnSizeHint(m_n) + 30, 70));
    header->resizeSection(m_n + 1, std::max(m_view->columnSizeHint(m_n + 1) + 30, 80));
    header->resizeSection(m_n + 2, 250);
    // Has to follow the resizing, because the width of the whole view is worked out from the
    // section sizes.
    formatResults();
    m_view->show();
    emit endComputeValuesLoopSignal();
}

void UniqueValuesWidget::formatResults()
{
    const auto [decimal, group] = numberSeparators(int(m_settings.getNumberFormat()));
    m_model->setNumberFormat(decimal, group);
    m_model->setUseThousandsSeparators(m_thousandsToggle->isChecked());
    fitTableToContents();
    fitTableToContents();
}

// Sizes the view to its contents. With a header 24 high and ten rows of 20, the last row starts at
// 180 and the height is 24 + 1 + 180 + 20 = 225; without rows it is 26. The height is only a
// maximum, so a small tab can shrink the view and let the rows scroll, whereas the width is fixed.
void UniqueValuesWidget::fitTableToContents()
{
    QHeaderView* vertical = m_view->verticalHeader();
    QHeaderView* horizontal = m_view->horizontalHeader();
    const int rows = m_model->rowCount();
    const int cols = m_model->columnCount();
    int contentHeight = horizontal->height() + 1;
    if (rows > 0)
        contentHeight += vertical->sectionPosition(rows - 1) + vertical->sectionSize(rows - 1);
    else
        contentHeight += 1;
    int screenHeight = contentHeight;
    // A long list is capped at 95 percent of the usable screen height, for example 988 of 1040.
    // Without a screen the content height stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        screenHeight = int(0.95 * screen->availableGeometry().height());
    m_view->setMaximumHeight(std::min(screenHeight, contentHeight));
    int width = vertical->width() + 10;
    if (cols > 0)
        width += horizontal->sectionPosition(cols - 1) + horizontal->sectionSize(cols - 1);
    m_view->setFixedWidth(width);
}

// Stores the settings without redrawing: the separators are read by the next formatResults or
// finished request, the case rule by the next header sort.
void UniqueValuesWidget::applySettings(Settings settings) { m_settings = std::move(settings); }

// Whether empty cells count is decided by the worker, so the shown results follow the switch only
// when recompute is set.
void UniqueValuesWidget::setExcludeEmptyCells(bool exclude, bool recompute)
{
    if (!m_excludeToggle)
        return;
    setSwitchQuietly(this, m_excludeToggle, exclude);
    if (recompute)
        computeColumns(m_columns);
}

// The separators matter only when a count is written out, so a refresh formats the present results
// again and needs no new request.
void UniqueValuesWidget::setUseThousandsSeparators(bool use, bool refresh)
{
    if (!m_thousandsToggle)
        return;
    setSwitchQuietly(this, m_thousandsToggle, use);
    if (refresh)
        formatResults();
}

void UniqueValuesWidget::setPercentChunkColor(QColor color)
{
    if (color == m_percentChunkColor)
        return;
    m_percentChunkColor = color;
    m_view->setPercentBarColor(color);
    update();
}

void UniqueValuesWidget::setPercentBackgroundColor(QColor color)
{
    if (color == m_percentBackgroundColor)
        return;
    m_percentBackgroundColor = color;
    m_view->setPercentBackgroundColor(color);
    update();
}

void UniqueValuesWidget::copySelectedCells() { m_view->copySelectedCells(); }

void UniqueValuesWidget::selectAll() { m_view->onSelectAll(); }

void UniqueValuesWidget::updateProgress(float proportion) { m_run->setValue(proportion); }

// Only marks the run as cancelled. The tab is released when the worker's answer arrives, and
// onComputeValuesFinished then drops the results.
void UniqueValuesWidget::onProgressUpdateCanceled()
{
    if (!m_run->isCancelled())
        m_run->cancel();
}

void UniqueValuesWidget::onProgressUpdateComplete() { m_run->closeDialog(); }

void UniqueValuesWidget::onCopyAllButtonClicked() { m_view->copyAllCells(false); }

void UniqueValuesWidget::onCopySelectedButtonClicked() { m_view->copySelectedCells(); }

void UniqueValuesWidget::onRefreshSameColsButtonClicked() { computeColumns(m_columns); }

void UniqueValuesWidget::onRefreshSelColsButtonClicked() { refreshData(0); }

// Sorts by the double-clicked column, ascending at first and in the other direction when the same
// column is clicked again. The headings are rebuilt without arrows first, which removes the arrow
// of the column sorted before.
void UniqueValuesWidget::onHorizontalSectionDoubleClicked(int col)
{
    const int n = m_n;
    const int order = (col == m_sortColumn && m_sortOrder == 0) ? 1 : 0;
    m_sortColumn = col;
    m_sortOrder = order;
    QStringList labels = headerLabels();
    m_model->setHeaderLabels(labels);
    const UniqueValuesPtr results = m_model->results();
    if (!results || col < 0 || col > n + 2)
        return;
    const bool descending = order == 1;
    // The sort begins with the order now shown, so rows with equal keys keep it: after a sort by
    // value, a sort by count leaves equal counts in value order.
    std::vector<int> rows(std::size_t(m_model->rowCount()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = m_model->resultAt(int(i));
    // Stable merge sorts: the value order is not a strict weak order, and results with equal
    // keys may come in any order.
    if (col < n) {
        const bool caseSensitive = m_settings.getBool(SettingId::CaseSensitiveSorting);
        // Keys are built once per result instead of in each comparison. They are indexed by result
        // number, not by row, because the entries of rows that the comparison receives are result
        // numbers.
        std::vector<CellSortKey> keys(std::size_t(results->size()));
        for (int r : rows) {
            const QString text = results->text(r, col);
            keys[std::size_t(r)] = CellSortKey(caseSensitive ? text : text.toLower());
        }
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return compareCellSortKeys(keys[std::size_t(a)], keys[std::size_t(b)], descending);
        });
    } else if (col == n) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return descending ? results->count(a) > results->count(b) : results->count(a) < results->count(b);
        });
    } else {
        // Percent; the histogram reads the other way round (largest first when ascending).
        const bool largestFirst = (col == n + 1) == descending;
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return largestFirst ? results->percent(a) > results->percent(b)
                                : results->percent(a) < results->percent(b);
        });
    }
    const QChar arrow = descending ? kDescendingArrow : kAscendingArrow;
    labels[col] = tr("%1 %2").arg(labels[col], arrow);
    m_model->setHeaderLabels(labels);
    // Changing the style tells the views nothing, so it comes before setOrder, whose dataChanged
    // covers all cells and brings in the new percent texts too.
    m_model->setPercentStyle(UniqueValuesTableModel::PercentStyle::Significant);
    m_model->setOrder(std::move(rows));
    formatResults();
}

// Builds one filter per value column, not one per selected row: with A/1 and B/2 selected, the
// first column gets a|b and the second 1|2. Rows are looked up through the model's current order,
// so this also works after a sort.
void UniqueValuesWidget::filterSelectedValues(bool out)
{
    const std::vector<int> rows = m_view->getSelectedRows();
    if (rows.empty() || m_columns.empty() || m_n < 1 || !m_tableModel)
        return;
    const TableData& data = m_tableModel->tableData();
    for (int j = 0; j < m_n && j < int(m_columns.size()); ++j) {
        QStringList items;
        for (int row : rows) {
            if (row < 0 || row >= m_model->rowCount())
                continue;
            const QString item = escapeFilterPattern(m_model->valueText(row, j).toLower());
            items << (out ? QStringLiteral("!") + item : item);
        }
        if (items.isEmpty())
            continue;
        FilterData filter;
        filter.location = Range(data.rawColFromModelCol(m_columns[std::size_t(j)], false), RangeKind::Column,
                                IndexRaw);
        // Selecting Red and Blue gives red|blue to keep them and !red&!blue to leave them out. The
        // negated items need '&', since with '|' a cell holding red would already pass by not
        // being blue.
        filter.pattern = items.join(out ? QLatin1Char('&') : QLatin1Char('|'));
        compileFilterPattern(filter);
        emit includeFilterInListSignal(filter);
    }
}

void UniqueValuesWidget::onFilterInSelValsButtonClicked() { filterSelectedValues(false); }

void UniqueValuesWidget::onFilterOutSelValsButtonClicked() { filterSelectedValues(true); }

void UniqueValuesWidget::onRemoveFilterButtonClicked()
{
    if (m_columns.empty() || m_n < 1)
        return;
    // The columns go out as model positions, marked IndexModel, whereas filterSelectedValues sends
    // raw ones marked IndexRaw; the mark has to match the number passed.
    for (int j = 0; j < m_n && j < int(m_columns.size()); ++j)
        emit removeFilterSignal(Range(m_columns[std::size_t(j)], RangeKind::Column, IndexModel));
}

// destroyedSignal is sent on closing, while the widget still exists, so receivers can still call
// it; the worker thread is stopped later, in the destructor.
void UniqueValuesWidget::closeEvent(QCloseEvent* event)
{
    emit destroyedSignal();
    event->accept();
}

void UniqueValuesWidget::paintEvent(QPaintEvent*) { paintStyledBackground(this); }
