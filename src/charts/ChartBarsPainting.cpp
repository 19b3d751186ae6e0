// The painters of the bar chart and the histogram.

#include "charts/Chart.h"

#include "charts/ChartPixelMath.h"
#include "charts/ChartText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// trunc(v) for pixel arithmetic, kept inside the int range.
} // namespace

// Sums are addressed as categorySums[series][category]. Each category gets an equal slot with its
// stacked or side by side bars, and its label is written even when the Y range cannot be mapped
// and no bars are drawn.
void Chart::drawBarChart(QPainter& painter)
{
    const int C = int(categories.size());
    const int N = int(categorySums.size());
    if (C == 0 || N == 0)
        return;
    const double s = renderScale(Qt::Horizontal);
    // The colours are indexed by series further down, so the palette must cover N entries before
    // the first bar is painted.
    ensurePalette(std::size_t(N));
    const QRect& r = plotRect;
    const int G = r.width() / C;
    const int I = G - std::max(G / 10, 2);
    QFont labelFont = painter.font();
    labelFont.setPointSize(9);
    const ChartAxisConfig& ya = config.currentYAxis();
    const double y0 = ya.min, y1 = ya.max;
    const bool bars = isUsableRange(y0, y1);
    const double span = y1 - y0;
    const int floor = r.bottom() - 2;

    painter.save();
    painter.setPen(Qt::NoPen);
    for (int c = 0; c < C; ++c) {
        const int xc = r.left() + c * G + G / 2;
        if (bars && config.bar_stacked) {
            const int M = renderSize.isValid() ? chartmath::rnd(80 * s) : 80;
            const int W = std::max(1, std::min(M, I));
            const int left = xc - W / 2;
            // cursor is the upper edge of the stack so far; each painted segment starts there and
            // moves it up.
            int cursor = floor;
            for (int i = 0; i < N; ++i) {
                if (isHidden(i) || std::size_t(c) >= categorySums[std::size_t(i)].size())
                    continue;
                const double v = categorySums[std::size_t(i)][std::size_t(c)];
                // Written as a negated test so that NaN is skipped along with zero and negative
                // sums, none of which can add height to a stack.
                if (!(v > 0))
                    continue;
                int h = chartmath::pixels(std::round(r.height() * v / span));
                if (h <= 0)
                    continue;
                int top = cursor - h;
                // A segment that crosses the top is cut there. With the top at 100, the cursor at
                // 120 and h = 50, 20 pixels remain; the cursor then stands at 100, and every later
                // segment shrinks to 0 and is skipped.
                if (top < r.top()) {
                    h = std::max(0, cursor - r.top());
                    top = r.top();
                    if (h == 0)
                        continue;
                }
                painter.fillRect(QRect(left, top, W, h), plotColors[std::size_t(i)]);
                cursor = top;
            }
        } else if (bars) {
            // N bars need N - 1 one-pixel gaps: I = 90 and N = 4 give (90 - 3) / 4 = 21. The group
            // is then 22 * 4 - 1 = 87 pixels wide, and half of that is taken off the slot's centre
            // to find the first bar.
            int W = N > 1 ? (I - N + 1) / N : I / N;
            const int M = renderSize.isValid() ? chartmath::rnd(60 * s) : 60;
            W = std::max(1, std::min(M, W));
            const int first = xc - ((W + 1) * N - 1) / 2;
            // Bars span from the zero level (or the nearer edge of the shown range) to the value.
            const int z = chartmath::pixels(r.height() * (std::clamp(0.0, y0, y1) - y0) / span);
            // For a range of -50 to 150 on 400 pixels, zero lies 100 pixels above the floor. For
            // 20 to 120 the clamp picks 20, so bars start on the floor itself.
            const int zeroPixel = floor - z;
            for (int i = 0; i < N; ++i) {
                if (isHidden(i) || std::size_t(c) >= categorySums[std::size_t(i)].size())
                    continue;
                const double v = categorySums[std::size_t(i)][std::size_t(c)];
                if (!std::isfinite(v))
                    continue;
                const int valuePixel = floor - chartmath::pixels(r.height() * (v - y0) / span);
                // Taking the smaller row as the top serves both signs. In the range -50 to 150, a
                // value of -25 gives a bar hanging 50 pixels down from the zero level.
                int top = std::min(zeroPixel, valuePixel);
                int h = std::abs(zeroPixel - valuePixel);
                // Both cuts shorten the bar without moving its other end. A bar lying wholly
                // outside ends with h at or below 0 and is not painted.
                if (top < r.top()) {
                    h -= r.top() - top;
                    top = r.top();
                }
                if (top + h > floor)
                    h = floor - top;
                // The position uses the series index i, so a hidden series leaves its place empty
                // and the other bars do not shift.
                if (h > 0)
                    painter.fillRect(QRect(first + i * (W + 1), top, W, h), plotColors[std::size_t(i)]);
            }
        }
        painter.setFont(labelFont);
        painter.setPen(m_textColor);
        const QFontMetrics fm = painter.fontMetrics();
        const QString& label = categories[c];
        painter.drawText(xc - fm.horizontalAdvance(label) / 2, r.bottom() + 5 + fm.height(), label);
        painter.setPen(Qt::NoPen);
    }
    painter.restore();
}

// Works in three stages: collect the datasets that are not hidden, cut the bins to the shown X
// range, then paint each remaining bin with its datasets side by side. Unlike in the bar chart,
// hidden datasets give up their place.
void Chart::drawHistogram(QPainter& painter)
{
    const int B = int(histogramBins.size());
    const int D = int(histogramCounts.size());
    if (B == 0 || D == 0)
        return;
    if (int(plotColors.size()) < D)
        plotColors = generatePalette(initialPlotColor, D);
    std::vector<int> shown;
    for (int d = 0; d < D; ++d)
        if (!isHidden(d))
            shown.push_back(d);
    const int K = int(shown.size());
    if (K == 0)
        return;
    const ChartAxisConfig& xa = config.currentXAxis();
    const ChartAxisConfig& ya = config.currentYAxis();
    const double x0 = xa.min, x1 = xa.max, y0 = ya.min, y1 = ya.max;
    // The negated comparisons also reject NaN, and the finite checks catch a span that overflows,
    // before either span is used as a divisor.
    if (!(x1 > x0) || !(y1 > y0) || !std::isfinite(x1 - x0) || !std::isfinite(y1 - y0))
        return;
    const double xSpan = x1 - x0, ySpan = y1 - y0;

    // a and b are the bin's ends cut to the shown range; left keeps the uncut edge for the label,
    // and bin the index into the counts.
    struct Visible
    {
        int bin;
        double a, b, left;
    };
    std::vector<Visible> visible;
    for (int i = 0; i < B; ++i) {
        const double L = histogramBins[std::size_t(i)];
        double w = 0;
        if (B == 1) {
            w = config.bin_width > 0 ? config.bin_width : xSpan;
        } else {
            // Only left edges are stored, so a width is the distance to the next edge, and the
            // last bin borrows the one before it. Edges 0, 10, 20 give three widths of 10. Edges
            // closer than 1e-9 count as equal and lead to the configured width or an even share of
            // the range.
            const double next = i + 1 < B ? double(histogramBins[std::size_t(i + 1)] - histogramBins[std::size_t(i)]) : 0;
            const double previous =
                i > 0 ? double(histogramBins[std::size_t(i)] - histogramBins[std::size_t(i - 1)]) : 0;
            if (i + 1 < B && std::abs(next) > 1e-9)
                w = next;
            else if (i > 0 && std::abs(previous) > 1e-9)
                w = previous;
            else
                w = config.bin_width > 0 ? config.bin_width : xSpan / B;
        }
        const double R = L + w;
        // Bins that merely touch the range are dropped. With edges 0, 10, 20 and a range of 5 to
        // 25, the kept parts are 5 to 10, 10 to 20 and 20 to 25.
        if (x0 >= R || L >= x1)
            continue;
        const double a = std::max(x0, L), b = std::min(x1, R);
        if (a >= b)
            continue;
        visible.push_back({i, a, b, L});
    }
    if (visible.empty())
        return;
    const QRect& r = plotRect;
    const auto px = [&](double x) { return r.left() + chartmath::rnd(r.width() * std::clamp((x - x0) / xSpan, 0.0, 1.0)); };
    QFont labelFont = painter.font();
    labelFont.setPointSize(9);
    // Thins out the labels: 35 visible bins give a step of 3, so every third bin is labelled.
    const int step = std::max(1, int(visible.size()) / 10);

    painter.save();
    for (std::size_t k = 0; k < visible.size(); ++k) {
        const Visible& bin = visible[k];
        const int p0 = px(bin.a);
        int p1 = px(bin.b);
        if (p1 <= p0)
            p1 = p0 + 1;
        const int spanPixels = p1 - p0;
        // The gap is about 5% of the bin, at least 1 pixel and at most half the bin. A bin of 40
        // pixels loses 2, one on each side. A bin of 1 pixel would lose everything, so the test
        // below gives it back its full width.
        const int gap = std::min(std::max(spanPixels / 2, 1), std::max(chartmath::rnd(spanPixels * 0.05), 1));
        const int half = gap / 2;
        const int start = p0 + half;
        int end = p1 - gap + half;
        if (end <= start)
            end = p1;
        const int inner = std::max(end - start, 1);
        const double q = double(inner) / K;
        painter.setPen(Qt::NoPen);
        for (int j = 0; j < K; ++j) {
            const int d = shown[std::size_t(j)];
            // Each edge is computed from j * q rather than by adding widths, so rounding errors do
            // not pile up. The last bar ends exactly at start + inner, and neighbours share an
            // edge.
            const int xa0 = j == 0 ? start : start + chartmath::rnd(j * q);
            const int xb = j == K - 1 ? start + inner : start + chartmath::rnd((j + 1) * q);
            const int barWidth = std::max(xb - xa0, 1);
            // The original bin index is needed here because visible may lack the bins left of the
            // range.
            const double value = config.cumulative ? histogramRunningTotals[std::size_t(d)][std::size_t(bin.bin)]
                                                   : histogramCounts[std::size_t(d)][std::size_t(bin.bin)];
            const double f = std::clamp((std::max(y0, value) - y0) / ySpan, 0.0, 1.0);
            const int h = chartmath::rnd(r.height() * f);
            if (h > 0)
                painter.fillRect(QRect(xa0, r.bottom() - 2 - h, barWidth, h), plotColors[std::size_t(d)]);
        }
        if (int(k) % step == 0) {
            painter.setFont(labelFont);
            painter.setPen(m_textColor);
            const QFontMetrics fm = painter.fontMetrics();
            // The text is centred on the visible part of the bin but names its true left edge,
            // even when that lies outside the range.
            const QString text = formatBinEdge(bin.left);
            painter.drawText((p0 + p1) / 2 - fm.horizontalAdvance(text) / 2, r.bottom() + 5 + fm.height(), text);
        }
    }
    painter.restore();
}
