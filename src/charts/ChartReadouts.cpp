// The legend box, the hover box and the read-outs it shows for the data under the mouse.

#include "charts/Chart.h"

#include "charts/ChartPixelMath.h"
#include "charts/ChartText.h"
#include "core/NumberUtils.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>


// The 10 point font has to be set before fm is taken, because the layout, the line height and the
// text baselines all come from those metrics. It is set even when the early return below draws
// nothing.
void Chart::drawLegend(QPainter& painter)
{
    QFont legendFont = painter.font();
    legendFont.setPointSize(10);
    // Left on the painter: the steps after the legend keep its font.
    painter.setFont(legendFont);
    const QFontMetrics fm = painter.fontMetrics();
    const int h = fm.height();
    const LegendEntries entries = buildLegendEntries();
    const LegendLayout layout = layoutLegend(entries, fm, plotRect.height(), exporting());
    const LegendMetrics m = legendMetrics(h, exporting());
    if (entries.names.isEmpty() || !(config.show_legend || entries.hasStats))
        return;
    // The minimum of 120 by 100 only affects where the box is placed: the entries start at its top
    // left, so a legend with one short line stands above the middle of the plot, not on it.
    const int boxWidth = std::max(layout.width, 120);
    const int boxHeight = std::max(layout.height, 100);
    int top = 0, left = 0;
    // A pie chart puts its legend at the top right of the whole target, below the title band if
    // there is a title. On export the 20 and 30 pixel distances scale with the height, and the
    // margin stays at least 1.
    if (config.chart_type == PieChart) {
        const double s = heightScale();
        const int margin = exporting() ? std::max(1, chartmath::rnd(20 * s)) : 20;
        const int band = config.title.isEmpty() ? 0 : (exporting() ? chartmath::rnd(30 * s) : 30);
        top = band + margin;
        // A box wider than the target starts at the left margin, so it runs over on the right and
        // the start of its lines stays visible.
        left = std::max(targetWidth() - margin - boxWidth, margin);
    } else {
        // Centred beside the plot: in a plot 300 high, a box of 100 starts 100 below the plot's
        // top. A box taller than the plot starts at the plot's top edge.
        top = std::max(plotRect.top() + (plotRect.height() - boxHeight) / 2, plotRect.top());
        left = plotRect.right() + 10;
    }
    // Pie colours go by category, those of the other charts by series. The palette must be large
    // enough before plotColors is read below.
    const int needed = config.chart_type == PieChart ? int(categories.size()) : int(seriesNames.size());
    ensurePalette(std::size_t(std::max(needed, 0)));
    int y = top + layout.margin;
    painter.save();
    for (int k = 0; k < int(entries.names.size()); ++k) {
        QColor colour = m_textColor;
        if (config.chart_type == PieChart) {
            // A colour stored for the category's name wins. Otherwise the entry's position picks
            // from the palette, which repeats when there are more entries than colours.
            const auto found = pieCategoryColors.find(entries.names[k]);
            if (found != pieCategoryColors.end())
                colour = found->second;
            else if (!plotColors.empty())
                colour = plotColors[std::size_t(k) % plotColors.size()];
        } else if (!plotColors.empty()) {
            // entries.series gives the series number behind each entry, so an entry keeps its
            // series' colour even where the two numberings differ. An empty list means that entry
            // k is series k.
            const int i = entries.series.empty() ? k : entries.series[std::size_t(k)];
            colour = plotColors[std::size_t(i) % plotColors.size()];
        }
        const QStringList lines = std::size_t(k) < layout.lines.size() ? layout.lines[std::size_t(k)] : QStringList();
        const int n = int(lines.size());
        // The colour bar is as tall as all the wrapped lines of its entry: 3 lines of 14 pixels
        // give 42. An entry without laid out lines still takes one line, in which its plain name
        // is drawn.
        const int e = h * std::max(n, 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(QRect(left + m.margin, y, m.barWidth, e));
        painter.setPen(m_textColor);
        const int x = left + m.barWidth + m.gap + m.margin;
        if (n == 0)
            painter.drawText(x, y + fm.ascent(), entries.names[k]);
        // drawText takes the baseline while y is the top of the line, hence the added ascent.
        for (int j = 0; j < n; ++j)
            painter.drawText(x, y + j * h + fm.ascent(), lines[j]);
        y += e;
        if (k + 1 < int(entries.names.size()))
            y += layout.spacing;
    }
    painter.restore();
}

// Works in two passes, the first adding up the size and the second drawing. Both use the same 4
// pixel gaps and text offsets, so a change to one needs the same change in the other. The 10 point
// font is set before the save and therefore stays on the painter.
void Chart::drawHoverBox(QPainter& painter)
{
    const Readout readout = readoutAt(hoverPos);
    QFont boxFont = painter.font();
    boxFont.setPointSize(10);
    painter.setFont(boxFont);
    const QFontMetrics fm = painter.fontMetrics();
    const int h = fm.height();
    // Distance from the box's left edge to the text of a coloured entry: 10 of padding, 16 of
    // colour square and a gap of h / 8, at least 4. A line height of 16 gives 4 + 26 = 30.
    const int c = std::max(h / 8, 4) + 26;
    int W = 0, H = 0;
    if (!readout.title.isEmpty()) {
        W = fm.horizontalAdvance(readout.title);
        H = h + (readout.entries.empty() ? 0 : 4);
    }
    for (std::size_t k = 0; k < readout.entries.size(); ++k) {
        const ReadoutEntry& entry = readout.entries[k];
        W = std::max(W, fm.horizontalAdvance(entry.text) + (entry.colour.isValid() ? c : 0));
        H += h + (k > 0 ? 4 : 0);
    }
    // A read-out with neither title nor entries means there is nothing to tell, for example a
    // histogram without bins, so no empty box appears.
    if (readout.title.isEmpty() && readout.entries.empty())
        return;
    const int bw = W + 20, bh = H + 20;
    // The box stands 8 pixels right of the mouse and changes to the left side where it would cross
    // the right edge of the widget.
    int x = hoverPos.x() + 8;
    if (x + bw > width())
        x = hoverPos.x() - bw - 8;
    // Centred on the mouse vertically, then kept inside the widget: with a height of 400, a box of
    // 60 and the mouse at 390, y is first 360 and then 340.
    int y = std::max(hoverPos.y() - bh / 2, 0);
    if (y + bh > height())
        y = height() - bh;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 178));
    painter.drawRoundedRect(QRect(x, y, bw, bh), 4, 4);
    int t = y + 10;
    painter.setPen(Qt::white);
    if (!readout.title.isEmpty()) {
        painter.drawText(x + 10, t + fm.ascent(), readout.title);
        t += h + (readout.entries.empty() ? 0 : 4);
    }
    for (std::size_t k = 0; k < readout.entries.size(); ++k) {
        const ReadoutEntry& entry = readout.entries[k];
        const int r = t + (k > 0 ? 4 : 0);
        if (entry.colour.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            // Centres the 16 pixel square in the line; a line height of 20 puts it 2 pixels down.
            painter.drawRect(QRect(x + 10, r + (h - 16) / 2, 16, 16));
            painter.setPen(Qt::white);
            painter.drawText(x + c, r + fm.ascent(), entry.text);
        } else {
            painter.setPen(Qt::white);
            painter.drawText(x + 10, r + fm.ascent(), entry.text);
        }
        t = r + h;
    }
    painter.restore();
}

Readout Chart::readoutAt(QPoint pos) const
{
    switch (config.chart_type) {
    case ScatterChart:
        return scatterReadout(pos);
    case LineChart:
        return lineReadout(pos);
    case HistogramChart:
        return histogramReadout(pos);
    case BarChart:
        return barReadout(pos);
    case PieChart:
        return pieReadout(pos);
    // Other chart types give an empty read-out, for which drawHoverBox draws nothing.
    default:
        return Readout();
    }
}

// Lists up to three points per visible series, the nearest first. The title set at the start is
// the answer for no hit and is cleared once there is an entry.
Readout Chart::scatterReadout(QPoint pos) const
{
    orderByX();
    Readout readout;
    readout.title = QStringLiteral("No nearby points.");
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    if (xValues.empty() || ySeries.empty() || !isUsableRange(xa.min, xa.max) || !isUsableRange(ya.min, ya.max))
        return readout;
    // Only points of the X values within a few pixels of the mouse can be near it.
    const auto [from, to] = visibleWindow(pixelToData(QPoint(pos.x() - 17, pos.y())).x(),
                                          pixelToData(QPoint(pos.x() + 17, pos.y())).x());
    for (std::size_t s = 0; s < ySeries.size(); ++s) {
        if (isHidden(int(s)))
            continue;
        struct Candidate
        {
            int distance;
            std::size_t index;
        };
        std::vector<Candidate> candidates;
        const auto& ys = ySeries[s];
        for (std::size_t i = from; i < to; ++i) {
            if (!std::isfinite(xValues[i]) || !std::isfinite(ys[i]))
                continue;
            const QPoint p = dataToPixel(xValues[i], ys[i]);
            const int dx = std::abs(p.x() - pos.x()), dy = std::abs(p.y() - pos.y());
            // Near means within a square of 15 pixels each way, and the distance is dx + dy, so a
            // point 3 across and 4 down counts as 7. The window of 17 pixels above is slightly
            // wider, which leaves room for the rounding to whole pixels.
            if (dx <= 15 && dy <= 15)
                candidates.push_back({dx + dy, i});
        }
        // The stable sort leaves points at the same distance in index order, so the choice of
        // three does not waver between calls.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
        for (std::size_t k = 0; k < std::min<std::size_t>(candidates.size(), 3); ++k) {
            const std::size_t i = candidates[k].index;
            readout.entries.push_back({seriesColour(int(s)), QStringLiteral("(%1, %2)").arg(
                                                                 formatXValue(floatValue(xValues[i])), formatChartNumber(floatValue(ys[i])))});
        }
    }
    if (!readout.entries.empty())
        readout.title.clear();
    return readout;
}

// Only the mouse's X matters: each visible series reports its value at the one sample nearest in
// X, however far its line is from the mouse vertically.
Readout Chart::lineReadout(QPoint pos) const
{
    // The binary search and the front and back comparisons below need xValues in ascending order.
    orderByX();
    Readout readout;
    const double x = pixelToData(pos).x();
    readout.title = QStringLiteral("X: %1").arg(formatXValue(x));
    if (!xValues.empty() && !ySeries.empty() && x >= xValues.front() && x <= xValues.back()) {
        const auto it = std::partition_point(xValues.begin(), xValues.end(), [&](float v) { return double(v) < x; });
        std::size_t index = std::size_t(it - xValues.begin());
        if (index >= xValues.size()) {
            index = xValues.size() - 1;
        } else if (index > 0) {
            // The search gives the first sample not below x, and the one before it may be closer.
            // With samples 1, 2 and 4, x = 2.5 lands on 4 and steps back to 2; at x = 3 the tie
            // stays with 4.
            const double before = x - xValues[index - 1], after = xValues[index] - x;
            if (before < after)
                index -= 1;
        }
        for (std::size_t s = 0; s < ySeries.size(); ++s)
            if (!isHidden(int(s)))
                readout.entries.push_back({seriesColour(int(s)), formatChartNumber(floatValue(ySeries[s][index]))});
    }
    // The invalid colour tells drawHoverBox to draw this entry without a colour square.
    if (readout.entries.empty())
        readout.entries.push_back({QColor(), QStringLiteral("No nearby plots.")});
    return readout;
}

Readout Chart::histogramReadout(QPoint pos) const
{
    Readout readout;
    if (histogramBins.empty() || histogramCounts.empty())
        return readout;
    const double x = pixelToData(pos).x();
    const std::size_t n = histogramBins.size();
    int found = -1;
    double foundStart = 0, foundEnd = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double w = 0;
        // histogramBins holds only the start of each bin, so the width comes from the next start.
        // A single bin takes the configured width or else the whole axis range, and the last bin
        // borrows the width of the one before it.
        if (n == 1) {
            const ChartAxisConfig& xa = config.currentXAxis();
            w = config.bin_width > 0 ? config.bin_width : (xa.max - xa.min) / double(n);
        } else if (i + 1 < n) {
            w = double(histogramBins[i + 1]) - histogramBins[i];
        } else {
            w = double(histogramBins[i]) - histogramBins[i - 1];
        }
        const double start = histogramBins[i];
        // Bins are half open: with starts 0, 10 and 20, x = 10 belongs to the second bin and x =
        // 30 to none.
        if (start <= x && x < start + w) {
            found = int(i);
            foundStart = start;
            foundEnd = start + w;
            break;
        }
    }
    if (found < 0) {
        readout.title = QStringLiteral("No bin.");
        return readout;
    }
    readout.title = QStringLiteral("Bin: [%1, %2)").arg(formatBinEdge(foundStart), formatBinEdge(foundEnd));
    for (std::size_t d = 0; d < histogramCounts.size(); ++d) {
        if (isHidden(int(d)))
            continue;
        // The running totals are indexed just like the counts, so they must have the same shape
        // whenever cumulative is on.
        const int value = config.cumulative ? histogramRunningTotals[d][std::size_t(found)]
                                            : histogramCounts[d][std::size_t(found)];
        readout.entries.push_back({seriesColour(int(d)), formatInteger(value, true, decimalPoint, groupSeparator)});
    }
    return readout;
}

Readout Chart::barReadout(QPoint pos) const
{
    Readout readout;
    if (categories.isEmpty() || categorySums.empty())
        return readout;
    const int slot = plotRect.width() / int(categories.size());
    // With more categories than pixels the slot width is 0, which the division below could not
    // take.
    if (slot < 1)
        return readout;
    // The whole-number slot leaves spare pixels on the right, which the clamp gives to the last
    // category: 100 pixels for 3 categories make slots of 33, and pixel 99 yields 3, clamped to 2.
    // Positions beside the plot go to the nearest end category.
    const int c = std::clamp((pos.x() - plotRect.left()) / slot, 0, int(categories.size()) - 1);
    readout.title = categories[c];
    for (std::size_t s = 0; s < categorySums.size(); ++s)
        if (!isHidden(int(s)) && std::size_t(c) < categorySums[s].size())
            readout.entries.push_back({seriesColour(int(s)), formatChartNumber(floatValue(categorySums[s][std::size_t(c)]))});
    return readout;
}

// Finds the pie whose circle holds the mouse, then the slice by its angle. The first circle hit
// decides, and "No slice." remains the title on every path that finds none.
Readout Chart::pieReadout(QPoint pos) const
{
    Readout readout;
    readout.title = QStringLiteral("No slice.");
    if (categories.isEmpty() || categorySums.empty())
        return readout;
    // The grid is measured with these two fonts, so another size here can move the circles tested
    // below.
    QFont labelFont = font();
    labelFont.setPointSize(9);
    QFont nameFont = font();
    nameFont.setPointSize(10);
    nameFont.setWeight(QFont::Bold);
    const PieGrid grid = pieGrid(QFontMetrics(labelFont), QFontMetrics(nameFont));
    if (grid.shown.empty())
        return readout;
    const int r = grid.radius;
    for (std::size_t k = 0; k < grid.shown.size(); ++k) {
        const int col = int(k) % grid.cols, row = int(k) / grid.cols;
        const int X0 = grid.margin + col * (grid.cellWidth + grid.gap);
        const int Y0 = grid.margin + grid.titleBand + row * (grid.cellHeight + grid.gap);
        const int cx = X0 + grid.cellWidth / 2;
        const int cy = Y0 + grid.nameBand + (grid.cellHeight - grid.nameBand) / 2;
        const long long dx = pos.x() - cx, dy = pos.y() - cy;
        // Compares squares, in long long so that distant positions do not overflow. Pies with a
        // radius below 30 react within 30 pixels (900 is 30 squared), which keeps tiny ones easy
        // to hit.
        const long long limit = r < 30 ? 900 : (long long)r * r;
        if (dx * dx + dy * dy > limit)
            continue;
        const auto& sums = categorySums[std::size_t(grid.shown[k])];
        // Shares are taken of the sum of the positive values; a pie without any has no slice to
        // report.
        double total = 0;
        for (float v : sums)
            if (v > 0)
                total += v;
        if (total <= 0)
            return readout;
        const std::vector<std::pair<int, float>> slices = pieSlices(sums);
        // Screen Y grows downwards, so the Y difference is turned round to make angles grow
        // anticlockwise from three o'clock. A mouse straight above the centre gives 90, and
        // negative results move into 0 to 360.
        double angle = std::atan2(double(cy - pos.y()), double(pos.x() - cx)) * 180 / std::numbers::pi;
        if (angle < 0)
            angle += 360;
        double start = 0;
        for (const auto& [j, v] : slices) {
            const double sweep = v / total * 360;
            if (start <= angle && angle < start + sweep) {
                const QColor colour =
                    plotColors.empty() ? m_textColor : plotColors[std::size_t(j) % plotColors.size()];
                readout.title.clear();
                readout.entries.push_back({colour, j < int(categories.size()) ? categories[j] : QStringLiteral("?")});
                readout.entries.push_back({colour, formatChartNumber(floatValue(v))});
                // The percentage is cut off, not rounded: two thirds shows as 66%.
                readout.entries.push_back({colour, QStringLiteral("%1%").arg(int(v / total * 100))});
                return readout;
            }
            start += sweep;
        }
        return readout;
    }
    return readout;
}
