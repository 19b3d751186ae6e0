// The zero lines, axis titles, grid lines, ticks and tick labels of the chart.

#include "charts/Chart.h"

#include "charts/ChartPixelMath.h"
#include "charts/ChartText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The square cap carries a line half its width past both end points, so a thick line still fills
// the corners where it meets the plot's edge.
QPen linePen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// Draws the zero lines first and then the two titles, all placed relative to plotRect, so the
// layout must have set that rectangle beforehand. A pie chart has no axes and leaves at once. The
// outer save and restore keep the pen and font changes away from the caller.
void Chart::drawAxes(QPainter& painter)
{
    if (config.chart_type == PieChart)
        return;
    const double s = heightScale();
    painter.save();
    // The cast cuts off the fraction: a scale of 1.6 gives 3 pixels and 0.4 gives 0. The lower
    // bound of 1 matters because Qt takes width 0 as a hairline that ignores the painter's
    // scaling.
    painter.setPen(linePen(axisColor, std::max(1, int(2 * s))));
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const QRect& r = plotRect;
    // The usable range test protects the division by the span. For a range of -50 to 150 on a plot
    // 400 wide, zero lands 400 * 50 / 200 = 100 pixels right of the left edge.
    if (xAxisIncludesZero(xa.min, xa.max) && isUsableRange(xa.min, xa.max)) {
        const int x = r.left() + chartmath::rnd(r.width() * (0 - xa.min) / (xa.max - xa.min));
        painter.drawLine(x, r.top(), x, r.bottom());
    }
    if (yAxisIncludesZero(ya.min, ya.max) && isUsableRange(ya.min, ya.max)) {
        // Pixel rows grow downwards while values grow upwards, so the offset is taken from the
        // bottom edge.
        const int y = r.bottom() - chartmath::rnd(r.height() * (0 - ya.min) / (ya.max - ya.min));
        painter.drawLine(r.left(), y, r.right(), y);
    }
    const int g = int(3 * s);
    QFont titleFont = painter.font();
    titleFont.setPointSize(15);
    const QString xTitle = xa.title.trimmed();
    if (!xTitle.isEmpty()) {
        painter.setFont(titleFont);
        painter.setPen(m_textColor);
        const QFontMetrics fm = painter.fontMetrics();
        const int w = fm.horizontalAdvance(xTitle);
        const int x = r.left() + (r.width() - w) / 2;
        // Walks down from the plot past the tick label band and the bin label band, each counted
        // only when it has a height. The ascent is added last because drawText expects the
        // baseline, not the top of the text.
        int y = r.bottom() + g;
        if (xLabelBand > 0)
            y += xLabelBand + g;
        if (binLabelBand > 0)
            y += binLabelBand;
        y += fm.ascent();
        // Holds the baseline high enough for descenders to stay inside the image, even if the
        // title then moves into the bands above it.
        y = std::min(y, targetHeight() - fm.descent());
        painter.drawText(x, y, xTitle);
    }
    const QString yTitle = ya.title.trimmed();
    if (!yTitle.isEmpty()) {
        painter.setFont(titleFont);
        painter.setPen(m_textColor);
        const QFontMetrics fm = painter.fontMetrics();
        const int w = fm.horizontalAdvance(yTitle);
        const int h = fm.height();
        const int p4 = int(4 * s), p5 = int(5 * s);
        const int gap = std::max(g, p4);
        // c becomes the centre line of the turned title. With scale 1, left edge 80, label width
        // 30 and font height 24 it is 80 - 10 - 30 - 4 - 12 = 24. The lower bound, here 3 + 12 =
        // 15, keeps half the text height free at the image's left edge.
        int c = r.left() - gap;
        if (showYTicks)
            c = r.left() - 2 * p5 - yLabelWidth - gap;
        c -= h / 2;
        c = std::max(c, std::max(1, g + h / 2));
        painter.save();
        // Moving the origin to the title's centre before turning lets the text box be given
        // symmetrically around 0, and the text reads from bottom to top. The inner save and
        // restore undo only this transform.
        painter.translate(c, r.top() + r.height() / 2);
        painter.rotate(-90);
        painter.drawText(QRect(-w / 2, -h / 2, w, h), Qt::AlignHCenter | Qt::AlignVCenter, yTitle);
        painter.restore();
    }
    painter.restore();
}

// Asks for tick values with the same range, cache and zero flag as drawTicks, so that grid lines
// and tick marks belong to the same values.
void Chart::drawGrid(QPainter& painter)
{
    if (config.chart_type == PieChart)
        return;
    painter.save();
    const double s = heightScale();
    painter.setPen(linePen(gridColor, renderSize.isValid() ? std::max(0.25 * s, 1.0) : 1.0));
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const QRect& r = plotRect;
    const bool xZero = xAxisIncludesZero(xa.min, xa.max);
    const bool yZero = yAxisIncludesZero(ya.min, ya.max);
    if (xa.show_grid && isUsableRange(xa.min, xa.max)) {
        const double tol = relativeTolerance(xa.min, xa.max);
        const TickSet ticks = computeStableTicks(xa.min, xa.max, xTickCache, xZero);
        if (ticks.valid)
            for (double t : ticks.values) {
                // The zero line belongs to drawAxes, so no grid line is laid over it. The
                // comparison needs a tolerance because a computed tick may miss 0 by a rounding
                // error.
                if (xZero && std::abs(t) <= tol)
                    continue;
                // Clamping holds a tick that falls slightly outside the range, or is rounded
                // outwards, on the plot's edge.
                const int x = std::clamp(r.left() + chartmath::rnd(r.width() * (t - xa.min) / (xa.max - xa.min)), r.left(),
                                         r.right());
                painter.drawLine(x, r.top(), x, r.bottom());
            }
    }
    if (ya.show_grid && isUsableRange(ya.min, ya.max)) {
        const double tol = relativeTolerance(ya.min, ya.max);
        const TickSet ticks = computeStableTicks(ya.min, ya.max, yTickCache, yZero);
        if (ticks.valid)
            for (double t : ticks.values) {
                if (yZero && std::abs(t) <= tol)
                    continue;
                const int y = std::clamp(r.bottom() - chartmath::rnd(r.height() * (t - ya.min) / (ya.max - ya.min)), r.top(),
                                         r.bottom());
                painter.drawLine(r.left(), y, r.right(), y);
            }
    }
    painter.restore();
}

// Draws the marks outside the plot and writes the labels beyond them. The histogram is left out on
// the X axis because drawHistogram labels its bins itself.
void Chart::drawTicks(QPainter& painter)
{
    if (config.chart_type == PieChart)
        return;
    painter.save();
    const double s = heightScale();
    const int t = int(5 * s);
    QFont tickFont = painter.font();
    tickFont.setPointSize(9);
    painter.setFont(tickFont);
    const QFontMetrics fm = painter.fontMetrics();
    const QPen tickPen = linePen(tickColor, renderSize.isValid() ? std::max(0.25 * s, 1.0) : 1.0);
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const QRect& r = plotRect;
    if (xa.show_ticks && config.chart_type != HistogramChart) {
        const TickSet ticks = computeStableTicks(xa.min, xa.max, xTickCache, xAxisIncludesZero(xa.min, xa.max));
        if (ticks.valid && isUsableRange(xa.min, xa.max)) {
            // Without a date format a date axis falls back to plain numbers.
            const bool dates = config.x_is_datetime && !config.datetime_format.isEmpty();
            for (double v : ticks.values) {
                const int x = std::clamp(r.left() + int(std::round(r.width() * (v - xa.min) / (xa.max - xa.min))),
                                         r.left(), r.right());
                // The pen is set again for each tick because the label before it switched to the
                // text colour.
                painter.setPen(tickPen);
                painter.drawLine(x, r.bottom(), x, r.bottom() + t);
                const QString label = dates ? formatXValue(v) : formatSignificant(v, 5, decimalPoint, groupSeparator);
                painter.setPen(m_textColor);
                painter.drawText(x - fm.horizontalAdvance(label) / 2, r.bottom() + fm.height() + t, label);
            }
        }
    }
    if (ya.show_ticks) {
        const TickSet ticks = computeStableTicks(ya.min, ya.max, yTickCache, yAxisIncludesZero(ya.min, ya.max));
        if (ticks.valid && isUsableRange(ya.min, ya.max)) {
            for (double v : ticks.values) {
                const int y = std::clamp(r.bottom() - int(std::round(r.height() * (v - ya.min) / (ya.max - ya.min))),
                                         r.top(), r.bottom());
                painter.setPen(tickPen);
                painter.drawLine(r.left() - t, y, r.left(), y);
                const QString label = formatSignificant(v, 5, decimalPoint, groupSeparator);
                painter.setPen(m_textColor);
                // The label ends two tick lengths left of the plot, which leaves one tick length
                // free beside the mark. The baseline sits a third of the line height below the
                // tick, so the text looks centred on it.
                painter.drawText(r.left() - fm.horizontalAdvance(label) - 2 * t, y + fm.height() / 3, label);
            }
        }
    }
    painter.restore();
}
