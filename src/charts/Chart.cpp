// The chart's state, data entry, paint sequence, export rendering, layout pass and value texts.

#include "charts/Chart.h"

#include "charts/ChartPaintCache.h"
#include "charts/ChartPixelMath.h"
#include "charts/ChartSeriesBuilder.h"
#include "charts/ChartText.h"
#include "core/DateTimeUtils.h"
#include "core/NumberUtils.h"

#include <QDateTime>
#include <QPainter>
#include <QRubberBand>
#include <QStyleOption>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Limits are compared exactly, so the smallest zoom or pan step counts as a layout change. The
// default limits and the zoomed flag are left out, and setConfiguration looks at the defaults
// separately for the tick caches.
bool sameAxisLayout(const ChartAxisConfig& a, const ChartAxisConfig& b)
{
    return a.min == b.min && a.max == b.max && a.show_ticks == b.show_ticks && a.show_grid == b.show_grid &&
           a.title == b.title;
}


} // namespace

Chart::Chart(QWidget* parent)
    : QWidget(parent)
    , cache(std::make_unique<ChartPaintCache>())
{
    // Tabulates 255 * sqrt(i / 255) for each 8-bit alpha, which lifts faint values and keeps both
    // ends: 0 stays 0, 64 becomes 127 and 255 stays 255.
    for (int i = 0; i < 256; ++i)
        sqrtAlpha[i] = int(255.0 * std::sqrt(double(i) / 255.0));
    plotRect = QRect();
    updateLayout();
    // The band is a child widget, so Qt deletes it together with the chart.
    rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
    rubberBand->hide();
    dragging = false;
    zoomDrag = false;
    pressModifiers = Qt::NoModifier;
}

// Defaulted here and not in the header, because the unique_ptr to ChartPaintCache needs the
// complete type to delete it and the header only forward-declares it.
Chart::~Chart() = default;

// Both parts are needed: render() passes an invalid size, so a rendering at widget size has a
// device but does not count as exporting.
bool Chart::exporting() const
{
    return renderSize.isValid() && renderDevice;
}

// Factor for vertical measures given in widget pixels: a widget 400 high rendered at 1200 gives 3.
// It is 1 on screen and also for a widget without height, which avoids a division by zero.
double Chart::heightScale() const
{
    if (renderSize.isValid() && height() > 0)
        return double(renderSize.height()) / height();
    return 1.0;
}

double Chart::renderScale(Qt::Orientation side) const
{
    if (!renderSize.isValid())
        return 1.0;
    // -1 along a side the widget has no size on.
    const double byWidth = width() > 0 ? double(renderSize.width()) / width() : -1;
    const double byHeight = height() > 0 ? double(renderSize.height()) / height() : -1;
    // The ratio of the requested side comes first, the other side's stands in when it is -1, and 1
    // is left when the widget has no size at all.
    const double first = side == Qt::Horizontal ? byWidth : byHeight;
    const double second = side == Qt::Horizontal ? byHeight : byWidth;
    return first >= 0 ? first : (second >= 0 ? second : 1.0);
}

int Chart::targetWidth() const
{
    return renderSize.isValid() ? renderSize.width() : width();
}

int Chart::targetHeight() const
{
    return renderSize.isValid() ? renderSize.height() : height();
}

// Text is measured against the export device while exporting, since its resolution can differ from
// the screen's and widths taken from the screen would then not match the drawn text.
QFontMetrics Chart::metricsFor(const QFont& font) const
{
    if (exporting())
        return QFontMetrics(font, renderDevice);
    return QFontMetrics(font);
}

// Called by the data setters and clear() once the new lists are in place. A new way of changing
// the data has to call it too, or paints go on using results counted from the old points.
void Chart::dataChanged()
{
    cache->invalidate();
}

// Series indices refer to a different list for histograms than for the other kinds, so hiding a
// histogram series leaves the same index visible elsewhere.
bool Chart::isHidden(int index) const
{
    const std::vector<int>& hidden = config.chart_type == HistogramChart ? config.hidden_histogram : config.hidden_y;
    return std::find(hidden.begin(), hidden.end(), index) != hidden.end();
}

// Colours repeat when there are more series than palette entries: with 5 colours, index 7 takes
// entry 2. The text colour stands in for an empty palette, which also avoids a modulo by zero.
QColor Chart::seriesColour(int index) const
{
    if (plotColors.empty())
        return m_textColor;
    return plotColors[std::size_t(index) % plotColors.size()];
}

// Works out what differs between the old and new configuration first, then stores the new one and
// refreshes only what the differences touch. It emits nothing, so the owner can pass back a copy
// from configurationChanged without starting a loop.
void Chart::setConfiguration(ChartConfiguration next)
{
    // Forced before the comparison below, so the stored and the new value agree and a bar chart's
    // grid setting alone does not count as a layout change.
    if (next.chart_type == BarChart)
        next.bar_x.show_grid = false;
    const ChartConfiguration& old = config;
    const ChartAxisConfig& ox = old.currentXAxis();
    const ChartAxisConfig& oy = old.currentYAxis();
    const ChartAxisConfig& nx = next.currentXAxis();
    const ChartAxisConfig& ny = next.currentYAxis();
    const bool layoutChanged = !sameAxisLayout(ox, nx) || !sameAxisLayout(oy, ny) ||
                               old.x_is_datetime != next.x_is_datetime ||
                               old.datetime_format != next.datetime_format ||
                               old.datetime_offset_ms != next.datetime_offset_ms ||
                               old.datetime_unit_ms != next.datetime_unit_ms;
    bool legendChanged = old.show_legend != next.show_legend;
    // The equation and R switches matter only for the kind about to be shown. A switch of kind is
    // caught by kindChanged.
    if (next.chart_type == ScatterChart)
        legendChanged = legendChanged || old.scatter_equation != next.scatter_equation || old.scatter_r != next.scatter_r;
    if (next.chart_type == LineChart)
        legendChanged = legendChanged || old.line_equation != next.line_equation || old.line_r != next.line_r;
    const bool trendChanged =
        old.scatter_trend_line != next.scatter_trend_line || old.line_trend_line != next.line_trend_line;
    const bool kindChanged = old.chart_type != next.chart_type;
    const bool titleChanged = old.title != next.title;
    // Cached ticks survive zooming and panning, which change min and max only. They are dropped
    // when the kind, the default limits or, for X, the date settings change.
    const bool keepX = !kindChanged && old.x_is_datetime == next.x_is_datetime &&
                       old.datetime_format == next.datetime_format &&
                       old.datetime_offset_ms == next.datetime_offset_ms &&
                       old.datetime_unit_ms == next.datetime_unit_ms && ox.default_min == nx.default_min &&
                       ox.default_max == nx.default_max;
    const bool keepY = !kindChanged && oy.default_min == ny.default_min && oy.default_max == ny.default_max;

    // All comparisons must be finished by here: ox and oy refer into config, which is overwritten,
    // and nx and ny refer into next, which is moved from.
    config = std::move(next);
    if (!keepX)
        xTickCache.valid = false;
    if (!keepY)
        yTickCache.valid = false;
    plotColors = generatePalette(initialPlotColor, int(config.y_columns.size()));
    if (legendChanged || titleChanged || layoutChanged)
        updateLayout();
    if (legendChanged || titleChanged || layoutChanged || trendChanged || kindChanged)
        update();
}

void Chart::setXYData(const QStringList& yTitles, const std::vector<float>& x,
                      const std::vector<std::vector<float>>& yData)
{
    // The explicit copies are temporaries and so select the overload that takes over its buffers.
    // Passing the references on unchanged would call this function again without end.
    setXYData(yTitles, std::vector<float>(x), std::vector<std::vector<float>>(yData));
}

// Takes the points in the order given, without sorting. A title count that does not match returns
// before anything is touched, so the previous data stays on show.
void Chart::setXYData(const QStringList& yTitles, std::vector<float>&& x, std::vector<std::vector<float>>&& yData)
{
    if (std::size_t(yTitles.size()) != yData.size()) {
        qWarning("Y title and data list size mismatch");
        return;
    }
    xValues = std::move(x);
    // Points still waiting from setXYDataInRowOrder must be dropped along with the flag, otherwise
    // pointXs and pointYs would go on returning them in place of the new values.
    xOrderPending = false;
    pendingX.reset();
    pendingY.clear();
    xLabels.clear();
    categories.clear();
    categorySums.clear();
    seriesNames.clear();
    ySeries.clear();
    for (std::size_t i = 0; i < yData.size(); ++i) {
        // A series of the wrong length is skipped together with its name, which keeps seriesNames
        // and ySeries parallel. Later series then move down by one index.
        if (yData[i].size() != xValues.size()) {
            qWarning("X and Y data size mismatch for %s", yTitles[qsizetype(i)].toLocal8Bit().constData());
            continue;
        }
        seriesNames << yTitles[qsizetype(i)];
        ySeries.push_back(std::move(yData[i]));
    }
    dataChanged();
    update();
}

// Keeps references to the caller's buffers and copies no values. The chart's own lists stay empty
// until orderByX fills them, so code that does not depend on order reads through pointXs, pointYs
// and seriesCount.
void Chart::setXYDataInRowOrder(const QStringList& yTitles, SharedValues x, std::vector<SharedValues> yData)
{
    if (std::size_t(yTitles.size()) != yData.size() || !x) {
        qWarning("Y title and data list size mismatch");
        return;
    }
    xValues.clear();
    xLabels.clear();
    categories.clear();
    categorySums.clear();
    seriesNames.clear();
    ySeries.clear();
    // Must be set before the loop, which measures each series against pendingX.
    pendingX = std::move(x);
    pendingY.clear();
    for (std::size_t i = 0; i < yData.size(); ++i) {
        if (!yData[i] || yData[i]->size() != pendingX->size()) {
            qWarning("X and Y data size mismatch for %s", yTitles[qsizetype(i)].toLocal8Bit().constData());
            continue;
        }
        seriesNames << yTitles[qsizetype(i)];
        pendingY.push_back(std::move(yData[i]));
    }
    xOrderPending = true;
    rowOrderShown = false;
    dataChanged();
    update();
}

// Const because getters and painting trigger it on demand; the members it changes are mutable.
// After the first call it returns at once until new points arrive in row order.
void Chart::orderByX() const
{
    if (!xOrderPending)
        return;
    // These are borrowed pointers into buffers held by pendingY, so pendingY may be cleared only
    // after gatherSortedByX has read them.
    std::vector<const std::vector<float>*> sources;
    for (const SharedValues& values : pendingY)
        sources.push_back(values.get());
    gatherSortedByX(*pendingX, nullptr, sources, xValues, ySeries);
    xOrderPending = false;
    pendingX.reset();
    pendingY.clear();
    // Counts already made stay right (the points are the same); the order is checked anew.
    cache->xOrderVersion = 0;
}

// Stores the rows as given and also sums them per category. categorySums is indexed by series
// first and category second, with the categories in the order of their runs.
void Chart::setCategoryData(const QStringList& yTitles, const QStringList& labels,
                            const std::vector<std::vector<float>>& yData)
{
    if (std::size_t(yTitles.size()) != yData.size()) {
        qWarning("Y title and data list size mismatch");
        return;
    }
    xLabels = labels;
    xValues.clear();
    // With the flag off and xValues empty, computeDataBounds finds no points and takes its X range
    // from the labels.
    xOrderPending = false;
    pendingX.reset();
    pendingY.clear();
    seriesNames.clear();
    ySeries.clear();
    for (std::size_t i = 0; i < yData.size(); ++i) {
        if (yData[i].size() != std::size_t(xLabels.size())) {
            qWarning("X and Y data size mismatch for %s", yTitles[qsizetype(i)].toLocal8Bit().constData());
            continue;
        }
        seriesNames << yTitles[qsizetype(i)];
        ySeries.push_back(yData[i]);
    }
    categories.clear();
    categorySums.assign(ySeries.size(), {});
    if (!xLabels.isEmpty() && !ySeries.empty()) {
        QString current = xLabels.front();
        std::vector<float> sums(ySeries.size(), 0.0f);
        // Ends the current run: adds its label and one sum per series, then sets the sums to zero
        // for the next run.
        const auto close = [&] {
            categories << current;
            for (std::size_t s = 0; s < sums.size(); ++s) {
                categorySums[s].push_back(sums[s]);
                sums[s] = 0;
            }
        };
        for (qsizetype row = 0; row < xLabels.size(); ++row) {
            // Only neighbouring equal labels are joined. Labels A, A, B with values 1, 2, 5 give A
            // = 3 and B = 5, while A, B, A gives three categories, so rows of one category have to
            // arrive together.
            if (xLabels[row] != current) {
                close();
                current = xLabels[row];
            }
            for (std::size_t s = 0; s < ySeries.size(); ++s)
                sums[s] += ySeries[s][std::size_t(row)];
        }
        // The loop closes a run only when the label changes, so the last run has to be closed
        // here.
        close();
    }
    dataChanged();
    update();
}

void Chart::setHistogramData(const QStringList& yTitles, const std::vector<float>& bins,
                             const std::vector<std::vector<int>>& frequencies)
{
    if (std::size_t(yTitles.size()) != frequencies.size()) {
        qWarning("Y title and frequencies list size mismatch");
        return;
    }
    histogramBins = bins;
    seriesNames.clear();
    histogramCounts.clear();
    histogramRunningTotals.clear();
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (frequencies[i].size() != bins.size()) {
            qWarning("Bins and frequencies size mismatch for %s: expected %d frequencies to match %d bins, got %d",
                     yTitles[qsizetype(i)].toLocal8Bit().constData(), int(bins.size()), int(bins.size()),
                     int(frequencies[i].size()));
            continue;
        }
        seriesNames << yTitles[qsizetype(i)];
        histogramCounts.push_back(frequencies[i]);
        // Running totals once per data, so a cumulative paint or read-out is one look-up per bin.
        std::vector<int> totals(frequencies[i].size());
        // Summed in 64 bits and clamped for storage, so large counts stop at the int limit and do
        // not overflow. Counts 3, 0, 2 give totals 3, 3, 5.
        long long sum = 0;
        for (std::size_t b = 0; b < totals.size(); ++b) {
            sum += frequencies[i][b];
            totals[b] = int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
        }
        histogramRunningTotals.push_back(std::move(totals));
    }
    dataChanged();
    update();
}

void Chart::clear()
{
    xValues.clear();
    xOrderPending = false;
    pendingX.reset();
    pendingY.clear();
    xLabels.clear();
    categories.clear();
    histogramBins.clear();
    seriesNames.clear();
    ySeries.clear();
    categorySums.clear();
    histogramCounts.clear();
    histogramRunningTotals.clear();
    pieCategoryColors.clear();
    dataChanged();
    update();
}

// Returns early for an equal colour, so the change signal goes out only for a real change. Without
// series names the palette is left alone, and setConfiguration or ensurePalette builds it from the
// new colour later.
void Chart::setInitialPlotColor(QColor c)
{
    if (c == initialPlotColor)
        return;
    initialPlotColor = c;
    if (!seriesNames.isEmpty())
        plotColors = generatePalette(c, int(seriesNames.size()));
    update();
    emit initialPlotColorChanged();
}

void Chart::setTextColor(QColor c)
{
    if (c == m_textColor)
        return;
    m_textColor = c;
    update();
    emit textColorChanged();
}

// Both separators change together and so never coincide: the decimal comma goes with a dot for
// groups, the decimal point with a comma.
void Chart::setDecimalComma(bool comma)
{
    const char point = comma ? ',' : '.';
    const char group = comma ? '.' : ',';
    if (point == decimalPoint && group == groupSeparator)
        return;
    decimalPoint = point;
    groupSeparator = group;
    update();
}

// Needs no repaint: renderTo puts these colours in place for the length of one rendering, and the
// widget's own painting keeps its palette.
void Chart::setExportPlotColors(const std::vector<QColor>& colours)
{
    exportPlotColors = colours;
}

void Chart::clearExportPlotColors()
{
    exportPlotColors.clear();
}

// A requested equation or R brings up the legend even when show_legend is off, but only for the
// kind that setting belongs to.
bool Chart::legendShown() const
{
    return config.show_legend || (config.chart_type == ScatterChart && (config.scatter_equation || config.scatter_r)) ||
           (config.chart_type == LineChart && (config.line_equation || config.line_r));
}

void Chart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QStyleOption option;
    // A QWidget subclass with its own paintEvent gets a style sheet's background and border only
    // when it draws PE_Widget itself.
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    paintChart(painter, true);
}

void Chart::paintChart(QPainter& painter, bool onScreen)
{
    // Repeated on each paint because renderTo changes the target size without any resize event.
    // The steps below rely on the plot area found here.
    updateLayout();
    if (!config.title.isEmpty())
        drawTitle(painter);
    drawAxes(painter);
    drawGrid(painter);
    drawTicks(painter);
    // Only a scatter plot's first picture is drawn from points in row order.
    if (config.chart_type != ScatterChart)
        orderByX();
    const auto drawKind = [&] {
        switch (config.chart_type) {
        case ScatterChart:
            drawScatterPlot(painter);
            break;
        case LineChart:
            drawLineChart(painter);
            break;
        case HistogramChart:
            drawHistogram(painter);
            break;
        case BarChart:
            drawBarChart(painter);
            break;
        case PieChart:
            drawPieChart(painter);
            break;
        default:
            break;
        }
    };
    // On screen the legend goes under the data and the hover box on top of everything. An export
    // draws the legend after the data and leaves the hover box out.
    if (onScreen) {
        if (legendShown())
            drawLegend(painter);
        drawKind();
        if (hoverActive)
            drawHoverBox(painter);
    } else {
        drawKind();
        if (legendShown())
            drawLegend(painter);
    }
}

void Chart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

// The invalid size means the widget's own rectangle, with all scale factors at 1.
void Chart::render(QPainter* painter, const QColor& background, const QColor& foreground)
{
    renderTo(painter, background, foreground, QSize());
}

// Paints through the same paintChart as the screen by swapping colours, palette and target size in
// the members for the duration. Anything swapped must be put back at the end, and a return added
// in between would leave the widget with the export's look.
void Chart::renderTo(QPainter* painter, const QColor& background, const QColor& foreground, QSize size)
{
    if (!painter || !painter->isActive())
        return;
    renderSize = size;
    renderDevice = painter->device();
    painter->save();
    const QRect target = size.isValid() ? QRect(QPoint(0, 0), size) : rect();
    if (background.alpha() > 0)
        painter->fillRect(target, background);
    const QColor ink = foreground.isValid() ? foreground : m_textColor;

    const QColor savedText = m_textColor, savedGrid = gridColor, savedTick = tickColor, savedAxis = axisColor;
    const std::vector<QColor> savedPalette = plotColors;
    if (!exportPlotColors.empty()) {
        plotColors = exportPlotColors;
        // Fills up a short export palette to the largest count that any kind may index. With 3
        // colours and 5 needed, it generates 3 from the last colour, skips the first of them and
        // appends 2.
        const std::size_t needed = std::max({std::size_t(seriesNames.size()), std::size_t(categories.size()),
                                             seriesCount(), histogramCounts.size(), exportPlotColors.size()});
        if (plotColors.size() < needed) {
            const std::vector<QColor> more =
                generatePalette(plotColors.back(), int(needed - plotColors.size() + 1));
            plotColors.insert(plotColors.end(), more.begin() + 1, more.end());
        }
    }
    // Assigned directly and not through setTextColor, which would schedule a repaint and emit a
    // change signal for a passing state.
    m_textColor = ink;
    tickColor = ink;
    axisColor = ink;
    gridColor = ink;
    gridColor.setAlpha(200);

    paintChart(*painter, false);

    // Restoring plotColors also discards any palette that ensurePalette built during the
    // rendering.
    m_textColor = savedText;
    gridColor = savedGrid;
    tickColor = savedTick;
    axisColor = savedAxis;
    plotColors = savedPalette;
    renderSize = QSize();
    renderDevice = nullptr;
    painter->restore();
}

// ---- Axes and scales ----

bool Chart::xAxisIncludesZero(double lo, double hi) const
{
    if (config.chart_type == PieChart || config.x_is_datetime)
        return false;
    return rangeIncludesZero(lo, hi);
}

bool Chart::yAxisIncludesZero(double lo, double hi) const
{
    if (config.chart_type == PieChart)
        return false;
    return rangeIncludesZero(lo, hi);
}

// Gives the range that shows all data with some margin. X comes from the first source that has
// values: points, then label positions, then histogram bins. Reading through pointXs and pointYs
// avoids forcing the sort, since limits do not depend on order.
void Chart::computeDataBounds(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    const double big = std::numeric_limits<double>::max();
    // The limits start out inverted, so a range that met no value still has lo > hi and is
    // recognised by widen.
    xMin = yMin = big;
    xMax = yMax = -big;
    if (!pointXs().empty()) {
        for (float v : pointXs()) {
            // The running limit must stay the first argument: a comparison with NaN is false, so
            // std::min and std::max then return the limit and the NaN is skipped.
            xMin = std::min(xMin, double(v));
            xMax = std::max(xMax, double(v));
        }
    } else if (!xLabels.isEmpty()) {
        // Labels sit at positions 0, 1, 2 and so on. Five labels span 0 to 4, which widen turns
        // into -0.2 to 4.2.
        xMin = 0;
        xMax = double(xLabels.size() - 1);
    } else if (!histogramBins.empty()) {
        double lowest = big, highest = -big;
        for (float b : histogramBins) {
            lowest = std::min(lowest, double(b));
            highest = std::max(highest, double(b));
        }
        double width = 0;
        const std::size_t n = histogramBins.size();
        // A bin value is the bar's left edge, so the range has to reach one bin further. Bins 0,
        // 10, 20 end at 30. The last two edges give the width, then the configured width, then 1.
        if (n >= 2 && double(histogramBins[n - 1]) - histogramBins[n - 2] > 0)
            width = double(histogramBins[n - 1]) - histogramBins[n - 2];
        else if (config.bin_width > 0)
            width = config.bin_width;
        else
            width = 1;
        xMin = lowest;
        xMax = highest + width;
    }
    bool yFixed = false;
    if (config.chart_type == BarChart && !categorySums.empty()) {
        // Bars stand on 0 and reach their category sums (or stacks).
        double m = 0;
        for (std::size_t c = 0; c < std::size_t(categories.size()); ++c) {
            double stack = 0;
            for (std::size_t s = 0; s < categorySums.size(); ++s) {
                if (isHidden(int(s)) || c >= categorySums[s].size())
                    continue;
                const double v = categorySums[s][c];
                if (!std::isfinite(v))
                    continue;
                // In a stack only positive sums add height. Side by side, the tallest single bar
                // decides.
                if (config.bar_stacked)
                    stack += v > 0 ? v : 0;
                else
                    m = std::max(m, v);
            }
            if (config.bar_stacked)
                m = std::max(m, stack);
        }
        yMin = 0;
        // Leaves 5 % above the tallest bar, so 200 gives 210. With nothing above 0 the range is 0
        // to 1, never empty.
        yMax = m <= 0 ? 1 : m * 1.05;
        yFixed = true;
    } else if (config.chart_type == HistogramChart && !histogramCounts.empty()) {
        // Bars stand on 0 and reach the largest count (or running total) with the builder's headroom.
        long long largest = 0;
        const auto& lists = config.cumulative ? histogramRunningTotals : histogramCounts;
        for (std::size_t d = 0; d < lists.size(); ++d) {
            if (isHidden(int(d)))
                continue;
            for (int v : lists[d])
                largest = std::max<long long>(largest, v);
        }
        yMin = 0;
        // Headroom is 5 % but at least 1, rounded up: a largest count of 10 gives 11, and 101
        // gives 107. Without any count the axis runs to 10.
        yMax = largest > 0 ? std::ceil(double(largest) + std::max(0.05 * double(largest), 1.0)) : 10;
        // Keeps widen away from Y, which would push the lower limit below 0 and lift the bars off
        // the axis.
        yFixed = true;
    } else {
        // Series count here whether hidden or not, unlike in the bar and histogram branches above.
        for (std::size_t s = 0; s < seriesCount(); ++s)
            for (float v : pointYs(s)) {
                yMin = std::min(yMin, double(v));
                yMax = std::max(yMax, double(v));
            }
        for (const auto& counts : histogramCounts)
            for (int v : counts) {
                yMin = std::min(yMin, double(v));
                yMax = std::max(yMax, double(v));
            }
    }
    // Adds 5 % on both sides. A single value v becomes v - 1 to v + 1, so later divisions by the
    // span do not meet zero, and a range without data becomes 0 to 10.
    const auto widen = [&](double& lo, double& hi) {
        if (lo > hi) {
            lo = 0;
            hi = 10;
            return;
        }
        const double span = hi - lo;
        if (span > 0) {
            lo -= 0.05 * span;
            hi += 0.05 * span;
        } else {
            lo -= 1;
            hi += 1;
        }
    };
    widen(xMin, xMax);
    if (!yFixed)
        widen(yMin, yMax);
}

// Positions outside the plot are not clamped but extrapolated. With the plot's left at 50, a width
// of 200 and an axis from 0 to 10, pixel 150 gives 5. Y counts up from the bottom edge because
// pixels grow downwards.
QPointF Chart::pixelToData(QPoint p) const
{
    if (plotRect.width() <= 0 || plotRect.height() <= 0)
        return QPointF(0, 0);
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const double x = xa.min + double(p.x() - plotRect.left()) / plotRect.width() * (xa.max - xa.min);
    const double y = ya.min + double(plotRect.bottom() - p.y()) / plotRect.height() * (ya.max - ya.min);
    return QPointF(x, y);
}

QPoint Chart::dataToPixel(double x, double y) const
{
    if (plotRect.width() <= 0 || plotRect.height() <= 0)
        return QPoint(0, 0);
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    // A span of zero or a value far outside gives no defined integer: clamp before truncating.
    const auto offset = [](double scaled) {
        // 0 / 0 on an axis without span ends up here. std::clamp would hand NaN through, and
        // converting that to int is undefined.
        if (std::isnan(scaled))
            return 0;
        // The bound is 2^30, half the int range, which leaves room for adding the plot's offset
        // afterwards.
        return int(std::clamp(scaled, -1073741824.0, 1073741824.0));
    };
    const int px = plotRect.left() + offset(plotRect.width() * (x - xa.min) / (xa.max - xa.min));
    const int py = plotRect.bottom() - offset(plotRect.height() * (y - ya.min) / (ya.max - ya.min));
    return QPoint(px, py);
}

// Computes new limits on a copy and emits it; config itself changes only when the copy comes back
// through setConfiguration. A factor below 1 zooms in.
void Chart::zoomAt(double factor, QPoint position, bool zoomX, bool zoomY)
{
    if (!zoomX && !zoomY)
        return;
    ChartConfiguration copy = config;
    const QPointF anchor = pixelToData(position);
    // Returns 0 for a width that is not finite or too small to divide by, and the caller takes 0
    // as unusable.
    const auto usableWidth = [](double w) { return std::isfinite(w) && w > 0 && w > 1e-12 ? w : 0.0; };
    const auto zoomAxis = [&](ChartAxisConfig& axis, double a) {
        double r = usableWidth(axis.max - axis.min);
        const double d = usableWidth(axis.default_max - axis.default_min);
        // A collapsed axis starts again from its default width, or from 1 when that is unusable
        // too.
        if (r == 0)
            r = d > 0 ? d : 1;
        // A factor that gives no positive finite width leaves the width as it was.
        double r2 = r * factor;
        if (!std::isfinite(r2) || r2 <= 0)
            r2 = r;
        double t = 0.5;
        const double width = axis.max - axis.min;
        if (std::isfinite(width) && width > 1e-12 && std::isfinite(a)) {
            // t is the anchor's share of the axis, and keeping it holds the value under the mouse
            // in place. Axis 0 to 10, anchor 2, factor 0.5: t is 0.2, the new width 5 and the
            // result 1 to 6.
            t = (a - axis.min) / width;
            if (!std::isfinite(t))
                t = 0.5;
        }
        // For a mouse position outside the plot, the new range starts or ends exactly at the
        // anchor.
        t = std::clamp(t, 0.0, 1.0);
        double lo = a - t * r2, hi = a + (1 - t) * r2;
        if (!std::isfinite(lo) || !std::isfinite(hi)) {
            lo = a - r2 / 2;
            hi = a + r2 / 2;
        }
        if (lo > hi)
            std::swap(lo, hi);
        // Keeps at least some span, as dataToPixel divides by it.
        if (std::abs(hi - lo) <= 1e-12) {
            lo -= 0.5;
            hi += 0.5;
        }
        return std::pair<double, double>(lo, hi);
    };
    if (zoomX) {
        ChartAxisConfig& axis = copy.currentXAxis();
        const auto [lo, hi] = zoomAxis(axis, anchor.x());
        axis.min = lo;
        axis.max = hi;
        axis.zoomed = true;
    }
    if (zoomY) {
        ChartAxisConfig& axis = copy.currentYAxis();
        const double heldMin = config.currentYAxis().min;
        const double heldWidth = config.currentYAxis().max - heldMin;
        auto [lo, hi] = zoomAxis(axis, anchor.y());
        // Bars stand on 0, so a Y axis that starts there keeps its base and only the width is
        // used: 0 to 40 with factor 0.5 becomes 0 to 20 wherever the mouse is. Once the base has
        // moved off 0, the axis zooms around the anchor.
        if ((config.chart_type == HistogramChart || config.chart_type == BarChart) && std::abs(heldMin) <= 1e-12) {
            double w = hi - lo;
            if (!std::isfinite(w) || w <= 0)
                w = heldWidth;
            if (!std::isfinite(w) || w <= 0)
                w = 1;
            lo = 0;
            hi = w;
        }
        axis.min = lo;
        axis.max = hi;
        axis.zoomed = true;
    }
    emit configurationChanged(copy);
}

// ---- Title ----

void Chart::drawTitle(QPainter& painter)
{
    if (config.title.isEmpty())
        return;
    QFont titleFont = painter.font();
    titleFont.setPointSize(12);
    titleFont.setWeight(QFont::Bold);
    // Left on the painter: the later steps build their fonts from it and so are bold too.
    painter.setFont(titleFont);
    // Measured after the bold font is set, or the width would be that of another font. A title
    // wider than the target gets a negative left edge and so overhangs equally on both sides.
    const int w = painter.fontMetrics().horizontalAdvance(config.title);
    const int available = targetWidth();
    const double s = heightScale();
    painter.setPen(m_textColor);
    painter.drawText(QRect((available - w) / 2, 0, w, chartmath::trunc(30 * s)), Qt::AlignHCenter | Qt::AlignVCenter,
                     config.title);
}

// Only ever replaces a palette that is too short. A longer one stays, so export colours filled up
// by renderTo are not overwritten as long as they cover the count.
void Chart::ensurePalette(std::size_t count)
{
    if (count > 0 && plotColors.size() < count)
        plotColors = generatePalette(initialPlotColor, int(count));
}

std::uint64_t Chart::dataVersion() const
{
    return cache->version;
}
