// The chart tab: construction, the chart command, the panel's buttons and edits, the chart's
// own changes and the export dialogs.

#include "charts/ChartWidget.h"

#include "charts/Chart.h"
#include "charts/ChartControlsWidget.h"
#include "charts/ChartExportWindow.h"
#include "charts/ChartPixelMath.h"
#include "charts/ChartSeriesBuilder.h"
#include "widgets/ControlsStrip.h"
#include "model/TableModel.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Order counts: the same columns in another order are a different list, and so a dataset change in
// onControlsChanged.
bool sameList(const std::vector<int>& a, const std::vector<int>& b)
{
    return a == b;
}

} // namespace

// The model may be null; the widget is then built without the connections that empty the caches.
ChartWidget::ChartWidget(TableModel* model, Settings settings, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_settings(std::move(settings))
{
    // exec blocks until the dialog closes, which lets the export slots keep their dialogs on the
    // stack.
    m_runExportDialog = [](ChartExportWindow& dialog) { dialog.exec(); };
    buildLayout();
    if (model) {
        // The cached column values follow the table.
        const auto forget = [this] { forgetColumnValues(); };
        // These connections are needed because cacheKey holds only the column, first data row, row
        // count and number format. An edited cell or two swapped columns leave the key as it was,
        // and the old values would be served again.
        connect(model, &QAbstractItemModel::dataChanged, this, forget);
        connect(model, &QAbstractItemModel::modelReset, this, forget);
        connect(model, &QAbstractItemModel::layoutChanged, this, forget);
        connect(model, &QAbstractItemModel::rowsInserted, this, forget);
        connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
        connect(model, &QAbstractItemModel::rowsMoved, this, forget);
        connect(model, &QAbstractItemModel::columnsInserted, this, forget);
        connect(model, &QAbstractItemModel::columnsRemoved, this, forget);
        connect(model, &QAbstractItemModel::columnsMoved, this, forget);
        connect(model, &TableModel::loadFinishedSignal, this, forget);
    }
}

ChartWidget::~ChartWidget() = default;

// Runs once, from the constructor. The settings are applied before the signals are connected, so a
// change the panel reports while taking them over does not reach onControlsChanged.
void ChartWidget::buildLayout()
{
    m_controls = new ChartControlsWidget(m_model, nullptr);
    // As wide as its controls need: the strip asks the window for that width.
    m_controls->setFixedHeight(180);
    m_chart = new Chart(nullptr);
    m_chart->setDecimalComma(m_settings.getNumberFormat() == COMMA_DECIMAL);
    m_controls->applySettings(m_settings);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(6, 6, 6, 6);
    m_layout->addWidget(new ControlsStrip(m_controls, this));
    // The chart was created without a parent; adding it to this widget's layout makes the widget
    // its owner.
    m_layout->addWidget(m_chart);

    connect(m_controls, &ChartControlsWidget::configChangedSignal, this, &ChartWidget::onControlsChanged);
    connect(m_controls, &ChartControlsWidget::addSelectedColumnSignal, this,
            &ChartWidget::onAddSelectedColumnButtonClicked);
    connect(m_controls, &ChartControlsWidget::refreshDataSignal, this, &ChartWidget::onRefreshDataButtonClicked);
    connect(m_controls, &ChartControlsWidget::clearChartsSignal, this, &ChartWidget::onClearChartsButtonClicked);
    connect(m_controls, &ChartControlsWidget::saveAsFileSignal, this, &ChartWidget::onSaveAsFileButtonClicked);
    connect(m_controls, &ChartControlsWidget::copyToClipboardSignal, this, &ChartWidget::onCopyToClipboardButtonClicked);
    connect(m_chart, &Chart::configurationChanged, this, &ChartWidget::onChartConfigurationChanged);
    connect(m_chart, &Chart::requestSaveAsFile, this, &ChartWidget::onSaveAsFileButtonClicked);
    connect(m_chart, &Chart::requestCopyToClipboard, this, &ChartWidget::onCopyToClipboardButtonClicked);
}

// Must pass on the same settings as buildLayout does at the start. The series and m_config are
// left alone.
void ChartWidget::applySettings(Settings settings)
{
    m_settings = std::move(settings);
    m_controls->applySettings(m_settings);
    m_chart->setDecimalComma(m_settings.getNumberFormat() == COMMA_DECIMAL);
}

// Replaces the blocking exec. The runner gets a reference to a dialog that is destroyed when the
// export slot returns, so it must not keep it, and it must not be empty, since calling an empty
// std::function throws.
void ChartWidget::setExportDialogRunner(std::function<void(ChartExportWindow&)> runner)
{
    m_runExportDialog = std::move(runner);
}

// Tests isHidden and not isVisible, so a message already set is reported even while the window
// around it is not on screen.
QString ChartWidget::message() const
{
    return messageLabel && !messageLabel->isHidden() ? messageLabel->text() : QString();
}

std::vector<int> ChartWidget::selectedColumns() const
{
    std::vector<int> columns;
    if (m_model)
        m_model->getSelectedCols(columns, 1, false);
    return columns;
}

// Only fills in m_config; the drawing is left to updateChart. Numeric columns take precedence, and
// text columns are used only if the selection has no numeric one. With none of either, the chart
// type stays as the reset left it.
void ChartWidget::chartSelectedColumns()
{
    // Comes first because the branches below set only some of the fields, and the rest must not
    // carry over from the previous chart.
    m_config.reset();
    // The axes are back at their defaults: each kind of chart fits them to the new columns.
    std::fill(std::begin(m_config.fit_axes_pending), std::end(m_config.fit_axes_pending), true);
    const std::vector<int> selected = selectedColumns();
    registerColumns(selected);
    std::vector<int> numeric, textual;
    for (int column : selected) {
        // Two separate tests, since a column holding both numbers and text is registered in both
        // lists.
        if (chartmath::contains(numericColumns, column))
            numeric.push_back(column);
        if (chartmath::contains(textColumns, column))
            textual.push_back(column);
    }
    if (numeric.size() >= 2) {
        m_config.chart_type = ScatterChart;
        // Selected numeric columns 2, 5, 7 give x column 2 and y columns 5 and 7.
        m_config.x_column = numeric.front();
        m_config.y_columns.assign(numeric.begin() + 1, numeric.end());
    } else if (numeric.size() == 1) {
        m_config.chart_type = ScatterChart;
        m_config.y_columns = numeric;
    } else if (!textual.empty()) {
        m_config.x_column = textual.front();
        for (std::size_t i = 1; i < textual.size(); ++i)
            if (!chartmath::contains(m_config.y_columns, textual[i]))
                m_config.y_columns.push_back(textual[i]);
        // The first text column decides: a detected date format gives a line chart, anything else
        // a bar chart.
        m_config.chart_type = detectDateFormat(m_model, m_config.x_column).isEmpty() ? BarChart : LineChart;
    }
    // Filled whatever the chart type, so the histogram has its columns if the user switches to it.
    m_config.histogram_columns = numeric;
    resetAxisTitles = true;
}

// The rebuild goes first because it fits the axes in m_config; the panel and the chart then
// receive the fitted ranges.
void ChartWidget::updateChart()
{
    rebuildSeries();
    m_controls->setConfiguration(m_config);
    m_chart->setConfiguration(m_config);
}

// Adds the selected columns that the current chart type does not use yet. With x column 0 and y
// column 1, selecting 1 and 2 adds only 2.
void ChartWidget::onAddSelectedColumnButtonClicked()
{
    const std::vector<int> selected = selectedColumns();
    std::vector<int> inUse;
    if (m_config.chart_type == HistogramChart) {
        inUse = m_config.histogram_columns;
    } else {
        if (m_config.x_column >= 0)
            inUse.push_back(m_config.x_column);
        inUse.insert(inUse.end(), m_config.y_columns.begin(), m_config.y_columns.end());
    }
    std::vector<int> adding;
    for (int column : selected)
        if (!chartmath::contains(inUse, column) && !chartmath::contains(adding, column))
            adding.push_back(column);
    // Nothing new to add: the axes and any zoom stay as they are.
    if (adding.empty())
        return;
    registerColumns(adding);
    if (m_config.chart_type == HistogramChart) {
        m_config.histogram_columns.insert(m_config.histogram_columns.end(), adding.begin(), adding.end());
    } else {
        std::size_t from = 0;
        // Without an x column the first addition becomes x and the rest become y: adding 3 and 4
        // gives x 3 and y 4.
        if (m_config.x_column < 0) {
            m_config.x_column = adding.front();
            from = 1;
        }
        m_config.y_columns.insert(m_config.y_columns.end(), adding.begin() + std::ptrdiff_t(from), adding.end());
    }
    // The chart type serves as an index here, so it is clamped into 0 to kChartTypeCount - 1; a
    // type of -1 would mark entry 0.
    m_config.fit_axes_pending[std::clamp(m_config.chart_type, 0, kChartTypeCount - 1)] = true;
    resetAxisTitles = true;
    m_controls->setConfiguration(m_config);
    rebuildSeries();
    m_controls->setConfiguration(m_config);
}

// The cached values must be dropped before the rebuild, or columnValues would answer with what was
// read earlier.
void ChartWidget::onRefreshDataButtonClicked()
{
    m_config.fit_axes_pending[std::clamp(m_config.chart_type, 0, kChartTypeCount - 1)] = true;
    hideMessage();
    forgetColumnValues();
    m_controls->setConfiguration(m_config);
    rebuildSeries();
    // The build fits the axes: the range fields show what is drawn.
    m_controls->setConfiguration(m_config);
}

void ChartWidget::onClearChartsButtonClicked()
{
    m_config.fit_axes_pending[std::clamp(m_config.chart_type, 0, kChartTypeCount - 1)] = true;
    // Raised before the panel empties its lists, so that the changes it reports meanwhile are
    // ignored by onControlsChanged and cannot write old settings back into m_config.
    ignoreControlChanges = true;
    binSettingsChanged = false;
    m_config.reset();
    resetAxisTitles = true;
    m_controls->clearDatasetLists();
    m_chart->clear();
    showMessage(QStringLiteral("Please add datasets to create a chart."));
}

// The chart title wins over the file name. Without a title, a histogram of sales.2024.csv is named
// "sales - Histogram", as the file name is cut at its first dot.
QString ChartWidget::defaultExportName() const
{
    if (!m_model)
        return QStringLiteral("chart");
    if (!m_config.title.isEmpty())
        return m_config.title;
    // Indexed by chart_type, so the order must match the chart type constants and a new type needs
    // an entry here.
    static const char* const kinds[] = {"Scatter Plot", "Line Chart", "Histogram", "Bar Chart", "Pie Chart"};
    const QString kind = m_config.chart_type >= 0 && m_config.chart_type < kChartTypeCount
                             ? QLatin1String(kinds[m_config.chart_type])
                             : QStringLiteral("Chart");
    const QString fileName = m_model->getFileName();
    const QString base = fileName == QLatin1String("untitled") ? fileName : fileName.section(QLatin1Char('.'), 0, 0);
    // The two-argument form fills both places at once, so a "%2" within a file name is not
    // replaced.
    return QStringLiteral("%1 - %2").arg(base, kind);
}

void ChartWidget::onSaveAsFileButtonClicked()
{
    ChartExportWindow dialog(m_chart, m_config.chart_type, defaultExportName(), m_settings, this);
    m_runExportDialog(dialog);
}

void ChartWidget::onCopyToClipboardButtonClicked()
{
    // The constructor without a default name is the one for the clipboard.
    ChartExportWindow dialog(m_chart, m_config.chart_type, m_settings, this);
    m_runExportDialog(dialog);
}

// Compares the panel's configuration with the current one, adjusts zoom, ranges and pending fits
// in the new one, and only then stores it. The series are rebuilt if recompute is set; otherwise
// only the visibility of the points is updated.
void ChartWidget::onControlsChanged(ChartConfiguration config, bool recompute)
{
    if (ignoreControlChanges)
        return;
    // A copy, because m_config is overwritten below and the old values are still compared after
    // that.
    const ChartConfiguration old = m_config;
    const bool datasetsChanged = config.x_column != old.x_column || !sameList(config.y_columns, old.y_columns) ||
                                 !sameList(config.histogram_columns, old.histogram_columns);
    if (config.chart_type == HistogramChart &&
        (config.bin_count != old.bin_count || config.bin_width != old.bin_width ||
         config.use_bin_count != old.use_bin_count || config.cumulative != old.cumulative)) {
        binSettingsChanged = true;
        const bool cumulativeChanged = config.cumulative != old.cumulative;
        if (cumulativeChanged)
            config.currentYAxis().zoomed = false;
        ChartAxisConfig& y = config.currentYAxis();
        // A new bin count or width keeps a y range the user zoomed to; switching cumulative does
        // not. With a default of 0 to 40 and a zoom to 0 to 5, changing the bin count leaves 0 to
        // 5, while switching cumulative returns to 0 to 40.
        if (!(!cumulativeChanged && y.zoomed)) {
            y.min = y.default_min;
            y.max = y.default_max;
        }
    }
    // Stacking changes how high the bars reach, so the y zoom is dropped and the axes are fitted
    // again; the x zoom stays.
    if (config.chart_type == BarChart && config.bar_stacked != old.bar_stacked) {
        config.fit_axes_pending[BarChart] = true;
        config.currentYAxis().zoomed = false;
    }
    // Other columns make both zooms meaningless. A mere change of chart type resets the axis
    // titles but leaves the zooms.
    if (datasetsChanged) {
        config.fit_axes_pending[std::clamp(config.chart_type, 0, kChartTypeCount - 1)] = true;
        config.currentXAxis().zoomed = false;
        config.currentYAxis().zoomed = false;
        resetAxisTitles = true;
    } else if (config.chart_type != old.chart_type) {
        resetAxisTitles = true;
    }
    // config is moved from here on; the code below must read m_config.
    m_config = std::move(config);
    if (recompute)
        rebuildSeries();
    else
        updateDataPointVisibility();
    // The panel gets the configuration back only when a rebuild or one of these changes may affect
    // what it shows; the chart gets it every time.
    if (recompute || datasetsChanged || m_config.chart_type != old.chart_type ||
        m_config.points_allowed != old.points_allowed || m_config.line_show_points != old.line_show_points)
        m_controls->setConfiguration(m_config);
    m_chart->setConfiguration(m_config);
}

// A change made in the chart itself goes to the panel first; m_config is not written here.
void ChartWidget::onChartConfigurationChanged(ChartConfiguration config)
{
    m_controls->adoptChartConfiguration(std::move(config));
}

// Takes the chart's place in the layout. The label is created on first use and reused afterwards,
// so messageLabel is null until then.
void ChartWidget::showMessage(const QString& text)
{
    m_chart->hide();
    if (!messageLabel) {
        messageLabel = new QLabel(this);
        QFont labelFont = messageLabel->font();
        labelFont.setPointSize(14);
        messageLabel->setFont(labelFont);
        messageLabel->setAlignment(Qt::AlignCenter);
        m_layout->addWidget(messageLabel, 1);
    }
    messageLabel->setText(text);
    messageLabel->show();
}

void ChartWidget::hideMessage()
{
    if (messageLabel)
        messageLabel->hide();
    // Outside the test above, so the chart is shown even if no message was ever created.
    m_chart->show();
}

// Sorts columns into numericColumns and textColumns, each listed once, and renews the number range
// on every call. A column can land in both lists.
void ChartWidget::registerColumns(const std::vector<int>& columns)
{
    // The columns not read yet are read together, in one pass over the rows.
    std::vector<int> unread;
    for (int column : columns)
        if (!m_summaryCache.count(cacheKey(column)) && !chartmath::contains(unread, column))
            unread.push_back(column);
    // A single unread column needs no batch: columnSummary reads it in the loop below.
    if (unread.size() > 1) {
        std::vector<std::shared_ptr<std::vector<float>>> values;
        std::vector<std::vector<float>*> targets;
        for (std::size_t k = 0; k < unread.size(); ++k) {
            values.push_back(std::make_shared<std::vector<float>>());
            // The raw pointers stay valid while values grows, since each vector lives on the heap
            // behind its shared_ptr.
            targets.push_back(values.back().get());
        }
        const std::vector<ColumnNumericSummary> summaries = readColumns(m_model, unread, targets);
        for (std::size_t k = 0; k < unread.size(); ++k) {
            const std::array<int, 4> key = cacheKey(unread[k]);
            m_valueCache[key] = std::move(values[k]);
            m_summaryCache.emplace(key, summaries[k]);
        }
    }
    for (int column : columns) {
        // Answered from the cache for the columns read together above.
        const ColumnNumericSummary summary = columnSummary(column);
        if (summary.hasNumbers) {
            if (!chartmath::contains(numericColumns, column))
                numericColumns.push_back(column);
            columnRanges[column] = {summary.min, summary.max};
        }
        if (summary.hasText && !chartmath::contains(textColumns, column))
            textColumns.push_back(column);
    }
}

// The shared pointer keeps the values alive for the caller even after forgetColumnValues has
// emptied the cache.
std::shared_ptr<const std::vector<float>> ChartWidget::columnValues(int column)
{
    const std::array<int, 4> key = cacheKey(column);
    auto found = m_valueCache.find(key);
    if (found != m_valueCache.end())
        return found->second;
    // columnSummary reads the table only if the summary is missing. Left in place, it would be
    // returned at once, and the lookup below would insert a null pointer.
    m_summaryCache.erase(key);
    columnSummary(column);
    return m_valueCache[key];
}

// A change in any of the four parts misses the cache: going from 100 to 101 rows makes every
// column read again. Entries under old keys remain until forgetColumnValues.
std::array<int, 4> ChartWidget::cacheKey(int column) const
{
    return {column, firstDataRow(m_model), m_model ? m_model->rowCountModel() : 0,
            m_model ? int(m_model->number_format) : 0};
}

// On a miss this fills both caches under the same key, which columnValues relies on.
ColumnNumericSummary ChartWidget::columnSummary(int column)
{
    const std::array<int, 4> key = cacheKey(column);
    auto found = m_summaryCache.find(key);
    if (found == m_summaryCache.end()) {
        // One pass gives the column's class and its values for the build.
        auto values = std::make_shared<std::vector<float>>();
        const ColumnNumericSummary summary = readColumn(m_model, column, *values);
        m_valueCache[key] = std::move(values);
        found = m_summaryCache.emplace(key, summary).first;
    }
    return found->second;
}

// Both caches go together, so no summary outlives its values. The column lists and ranges from
// registerColumns are kept.
void ChartWidget::forgetColumnValues()
{
    m_valueCache.clear();
    m_summaryCache.clear();
}
