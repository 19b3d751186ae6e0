// The chart's layout pass, its value texts and its legend entries.

#include "charts/Chart.h"

#include "charts/ChartPaintCache.h"
#include "charts/ChartPixelMath.h"
#include "charts/ChartText.h"
#include "core/DateTimeUtils.h"
#include "core/NumberUtils.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// The ascending default range of an axis, or its shown range when a default end is not
// finite or both are equal.
void defaultRange(const ChartAxisConfig& axis, double& lo, double& hi)
{
    // Defaults of 10 and 0 give 0 to 10; defaults of 0 and 0 with a shown range of 2 to 8 give 2
    // to 8.
    if (std::isfinite(axis.default_min) && std::isfinite(axis.default_max) && axis.default_min != axis.default_max) {
        lo = axis.default_min;
        hi = axis.default_max;
    } else {
        lo = axis.min;
        hi = axis.max;
    }
    if (lo > hi)
        std::swap(lo, hi);
}

} // namespace

// Works from the outside in: it measures the labels and titles, turns them into four margins,
// takes off the legend, and gives what is left to plotRect.
void Chart::updateLayout()
{
    const QRect area = renderSize.isValid() ? QRect(QPoint(0, 0), renderSize) : rect();
    if (area.width() < 1 || area.height() < 1) {
        // An empty rectangle contains no point, so the mouse handlers ignore the plot until a
        // later pass finds room.
        plotRect = QRect();
        return;
    }
    const double s = heightScale();
    // Measured text scales with k and paddings with s; the two differ only while exporting.
    const double k = exporting() ? 1.0 : s;
    const bool pie = config.chart_type == PieChart;
    const ChartAxisConfig& xAxis = config.currentXAxis();
    const ChartAxisConfig& yAxis = config.currentYAxis();
    const QString xTitle = pie ? QString() : xAxis.title.trimmed();
    const QString yTitle = pie ? QString() : yAxis.title.trimmed();

    QFont tickFont = font();
    tickFont.setPointSize(9);
    QFont titleFont = font();
    titleFont.setPointSize(15);
    const QFontMetrics tickMetrics = metricsFor(tickFont);
    const int tickH = chartmath::trunc(tickMetrics.height() * k);
    const int titleH = chartmath::trunc(metricsFor(titleFont).height() * k);
    const int pad = chartmath::trunc(5 * s);
    const int pad4 = chartmath::trunc(4 * s);

    const bool xTicks = !pie && config.chart_type != HistogramChart && xAxis.show_ticks;
    showYTicks = !pie && yAxis.show_ticks;
    // A bar chart keeps this band even with its ticks switched off. A histogram gets none and
    // reserves binLabelBand instead.
    xLabelBand = xTicks ? tickH + pad : 0;
    if (config.chart_type == BarChart)
        xLabelBand = std::max(xLabelBand, tickH + pad);
    binLabelBand = config.chart_type == HistogramChart ? tickH + pad4 : 0;

    yLabelWidth = 0;
    if (showYTicks) {
        double lo = 0, hi = 0;
        // Measuring the ticks of the default range rather than the shown one keeps the margins
        // steady while the user pans or zooms.
        defaultRange(yAxis, lo, hi);
        const TickSet ticks = computeNiceTicks(lo, hi, yAxisIncludesZero(lo, hi));
        if (ticks.valid)
            for (double t : ticks.values)
                yLabelWidth = std::max(
                    yLabelWidth,
                    chartmath::trunc(k * tickMetrics.horizontalAdvance(formatSignificant(t, 5, decimalPoint, groupSeparator))));
    }
    int half = 0;
    if (xTicks) {
        double lo = 0, hi = 0;
        defaultRange(xAxis, lo, hi);
        const TickSet ticks = computeNiceTicks(lo, hi, xAxisIncludesZero(lo, hi));
        const bool dates = config.x_is_datetime && !config.datetime_format.isEmpty();
        if (ticks.valid)
            for (double t : ticks.values) {
                const QString label = dates ? formatXValue(t) : formatSignificant(t, 5, decimalPoint, groupSeparator);
                // Half a label, rounded up: a width of 41 gives 21. A label centred on an end tick
                // sticks out by that much, which the left and right margins must hold.
                half = std::max(half, (chartmath::trunc(k * tickMetrics.horizontalAdvance(label)) + 1) / 2);
            }
    }
    const int halfX = xTicks ? half + pad : 0;

    const bool rendering = renderSize.isValid();
    // On screen these are minimum margins; when rendering to a given size they start at the bare
    // padding and grow only as the contents need.
    int left = rendering ? pad : 60;
    int right = rendering ? pad : 20;
    int top = rendering ? pad : 20;
    int bottom = rendering ? pad : 40;
    if (!pie) {
        // With a pad of 5, a pad4 of 4, a label band of 19 and a title 22 high, b is 19 + 10 + 4 +
        // 22 = 55, which beats the 40 on screen. Without the title it is 29 and the 40 stands.
        int b = xLabelBand > 0 ? xLabelBand + 2 * pad : pad;
        if (binLabelBand > 0)
            b += binLabelBand;
        if (!xTitle.isEmpty())
            b += pad4 + titleH;
        bottom = std::max(bottom, b);
        int l = showYTicks ? yLabelWidth + 3 * pad : pad;
        if (!yTitle.isEmpty())
            l += pad4 + titleH;
        if (halfX > 0 && halfX > l)
            l = halfX;
        left = std::max(left, l);
    }
    right = std::max(right, halfX);
    // The legend takes its width and a gap from the right of the plot; when nothing is left, the
    // width stops at 0 rather than going negative.
    int w = area.width() - right - left;
    if (legendShown())
        w -= legendWidth() + chartmath::trunc(10 * s);
    w = std::max(w, 0);
    // A chart title replaces the top margin instead of adding to it: 30 instead of 20 on screen at
    // scale 1.
    if (!config.title.isEmpty())
        top = chartmath::trunc(30 * s);
    const int h = std::max(area.height() - bottom - top, 0);
    plotRect = QRect(left, top, w, h);
}

// ---- Value texts ----

QString Chart::formatChartNumber(double v) const
{
    return formatNumber(v, true, decimalPoint, groupSeparator);
}

QString Chart::formatBinEdge(double edge) const
{
    // The bins are evenly spaced: their width is the span of the starts over their number less
    // one, free of the rounding of any one difference of floats.
    const std::size_t n = histogramBins.size();
    const ChartAxisConfig& xa = config.currentXAxis();
    // Starts of 0, 10, 20 and 30 give 30 / 3 = 10. With fewer than two bins there is no span to
    // divide, so the configured width is used if positive, else the whole shown X range.
    const double width = n > 1 ? (double(histogramBins.back()) - double(histogramBins.front())) / double(n - 1)
                         : config.bin_width > 0 ? config.bin_width
                                                : xa.max - xa.min;
    // The leading :: is needed, because the member of the same name hides the free function.
    return ::formatBinEdge(edge, width, decimalPoint, groupSeparator);
}

QString Chart::formatXValue(double v) const
{
    if (!config.x_is_datetime || config.datetime_format.isEmpty())
        return formatChartNumber(v);
    // The value counts date units from the offset: with an offset of 1000 ms and a unit of 60000
    // ms, 2.5 becomes 151000 ms.
    const double ms = double(config.datetime_offset_ms) + v * effectiveDateUnit(config.datetime_unit_ms);
    // Beyond 64 bits a millisecond count has no date-time: such values stay numbers.
    if (!std::isfinite(ms) || ms < -9223372036854775808.0 || ms >= 9223372036854775808.0)
        return formatChartNumber(v);
    // The upper bound above is exclusive because 2^63 fits a double but is one more than the
    // largest qint64.
    const QDateTime dateTime = QDateTime::fromMSecsSinceEpoch(qint64(std::llround(ms)));
    if (!dateTime.isValid())
        return formatChartNumber(v);
    const QString text = formatDateTime(dateTime, config.datetime_format);
    return text.isEmpty() ? formatChartNumber(v) : text;
}

// ---- Legend entries ----

LegendEntries Chart::buildLegendEntries() const
{
    // The key holds the settings that shape the entries, while changes of data are covered by the
    // cache version. A new option that affects the entries must be added here, or an outdated
    // legend would be returned.
    QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|")
                      .arg(config.chart_type)
                      .arg(config.show_legend)
                      .arg(config.scatter_equation)
                      .arg(config.scatter_r)
                      .arg(config.line_equation)
                      .arg(config.line_r)
                      .arg(config.cumulative);
    // The comma keeps lists apart: hidden series 1 and 2 give "1,2," and series 12 gives "12,".
    for (int h : config.chart_type == HistogramChart ? config.hidden_histogram : config.hidden_y)
        key += QString::number(h) + QLatin1Char(',');
    if (cache->legendValid && cache->legendVersion == cache->version && cache->legendKey == key)
        return cache->legend;

    LegendEntries entries;
    const int kind = config.chart_type;
    const bool showFit = (kind == ScatterChart && config.scatter_equation) || (kind == LineChart && config.line_equation);
    const bool showR = (kind == ScatterChart && config.scatter_r) || (kind == LineChart && config.line_r);
    entries.hasStats = showFit || showR;
    if (entries.hasStats)
        orderByX(); // the sums of the fit are taken in X order
    if (kind == PieChart) {
        // Each category gets an element in lines even with the legend off, an empty one, so names
        // and lines keep matching indexes.
        entries.names = categories;
        for (const QString& name : categories)
            entries.lines.push_back(config.show_legend ? QStringList{name} : QStringList());
    } else {
        const bool xy = kind == ScatterChart || kind == LineChart;
        for (int s = 0; s < int(seriesNames.size()); ++s) {
            if (isHidden(s))
                continue;
            // The index test comes first, since there may be more names than series and pointYs
            // must not be asked for one that does not exist. A series without a single finite pair
            // gets no entry.
            if (xy && (std::size_t(s) >= seriesCount() || finitePairCount(pointXs(), pointYs(std::size_t(s))) == 0))
                continue;
            entries.names << seriesNames[s];
            // Keeps the original index next to the name: with series 1 of 0 to 2 hidden, series
            // holds 0 and 2, so entry 1 stands for series 2.
            entries.series.push_back(s);
        }
        // Three significant digits: 0.012345 is shown as 0.0123 and 12345 as 1.23e+04.
        const auto number = [](double v) { return QString::number(v, 'g', 3); };
        for (std::size_t k = 0; k < entries.series.size(); ++k) {
            const int s = entries.series[k];
            QStringList lines;
            if (config.show_legend)
                lines << entries.names[qsizetype(k)];
            // A line needs at least two finite pairs; a series with fewer gets no statistics.
            if (entries.hasStats && std::size_t(s) < ySeries.size() && !xValues.empty() &&
                finitePairCount(xValues, ySeries[std::size_t(s)]) >= 2) {
                const auto& ys = ySeries[std::size_t(s)];
                if (showFit) {
                    const auto [slope, intercept] = leastSquares(xValues, ys);
                    lines << QStringLiteral("y = %1x + %2").arg(number(slope), number(intercept));
                    lines << QStringLiteral("R² = %1").arg(number(rSquared(xValues, ys, slope, intercept)));
                }
                if (showR)
                    lines << QStringLiteral("R = %1").arg(number(pearsonCorrelation(xValues, ys)));
            }
            // With the legend off and no statistics the name still goes in, so no series entry is
            // left without a line.
            if (lines.isEmpty())
                lines << entries.names[qsizetype(k)];
            entries.lines.push_back(lines);
        }
    }
    cache->legendValid = true;
    cache->legendVersion = cache->version;
    cache->legendKey = key;
    cache->legend = entries;
    return entries;
}

int Chart::legendWidth() const
{
    QFont legendFont = font();
    legendFont.setPointSize(10);
    const QFontMetrics metrics = metricsFor(legendFont);
    // On screen the height comes from plotRect as it stands at the call. During updateLayout that
    // is the result of the previous pass, and while it is still empty the widget's own height is
    // used.
    int available = renderSize.isValid() ? renderSize.height() : plotRect.height();
    if (!renderSize.isValid() && available < 1)
        available = height();
    return layoutLegend(buildLegendEntries(), metrics, available, exporting()).width;
}

